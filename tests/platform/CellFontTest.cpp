#include "CellFont.h"
#include "FontConfig.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>
#include <sys/time.h>

// The faces and sizes a start finds are kept in the cache folder while the
// machine's fonts stay as they were.
class CellFontTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_cache;
    QByteArray m_oldCache;

    QString KeptFile() const
    {
        return m_cache.path() + QStringLiteral("/") + QCoreApplication::organizationName() + QStringLiteral("/")
               + QCoreApplication::applicationName() + QStringLiteral("/cell-fonts.ini");
    }

private slots:
    void init()
    {
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    }

    void cleanup() { qputenv("XDG_CACHE_HOME", m_oldCache); }

    void aKeptSizeIsUsedUntilTheFontsChange()
    {
        const QFont measured = CellHeightFont(QStringLiteral("Courier"), 24);
        const QString key = QStringLiteral("Courier 24 0 1");
        {
            QSettings kept(KeptFile(), QSettings::IniFormat);
            QCOMPARE(kept.value(key).toStringList(),
                     (QStringList{measured.family(), QString::number(measured.pixelSize())}));
            kept.setValue(key, QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("7")});
        }
        const QFont keptFont = CellHeightFont(QStringLiteral("Courier"), 24);
        QCOMPARE(keptFont.family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(keptFont.pixelSize(), 7);

        // Kept under other fonts: measured again, and kept anew.
        const QString fingerprint = QSettings(KeptFile(), QSettings::IniFormat).value("fonts").toString();
        QSettings(KeptFile(), QSettings::IniFormat).setValue("fonts", "other fonts");
        const QFont again = CellHeightFont(QStringLiteral("Courier"), 24);
        QCOMPARE(again.family(), measured.family());
        QCOMPARE(again.pixelSize(), measured.pixelSize());
        QCOMPARE(QSettings(KeptFile(), QSettings::IniFormat).value("fonts").toString(), fingerprint);
    }

    // Whatever the file says, a size outside what measuring gives, or a face
    // that is not there, is measured again and kept anew.
    void aKeptEntryIsAHintNotATruth_data()
    {
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("taller than the cell") << QStringList{"DejaVu Sans Mono", "400"};
        QTest::newRow("far taller") << QStringList{"DejaVu Sans Mono", "100000"};
        QTest::newRow("no size") << QStringList{"DejaVu Sans Mono", "0"};
        QTest::newRow("below nothing") << QStringList{"DejaVu Sans Mono", "-3"};
        QTest::newRow("not a number") << QStringList{"DejaVu Sans Mono", "big"};
        QTest::newRow("a face that is not there") << QStringList{"No Such Face At All", "7"};
        QTest::newRow("one field") << QStringList{"DejaVu Sans Mono"};
    }

    void aKeptEntryIsAHintNotATruth()
    {
        QFETCH(QStringList, entry);
        const QFont measured = CellHeightFont(QStringLiteral("Courier"), 16, true);
        const QString key = QStringLiteral("Courier 16 1 1");
        QSettings(KeptFile(), QSettings::IniFormat).setValue(key, entry);
        const QFont font = CellHeightFont(QStringLiteral("Courier"), 16, true);
        QCOMPARE(font.family(), measured.family());
        QCOMPARE(font.pixelSize(), measured.pixelSize());
        QVERIFY(QFontMetrics(font).height() <= 16);
        QCOMPARE(QSettings(KeptFile(), QSettings::IniFormat).value(key).toStringList(),
                 (QStringList{measured.family(), QString::number(measured.pixelSize())}));
    }

    // A font folder whose contents change, or a font setting changed (each
    // moves the time of change), tells of other fonts.
    void aChangeOfFontsIsNoticed_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::newRow("font folder") << "fonts";
        QTest::newRow("configuration file") << "fonts.conf";
    }

    void aChangeOfFontsIsNoticed()
    {
        QFETCH(QString, changed);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("fonts")));
        const QString settings = folder.filePath(QStringLiteral("fonts.conf"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<fontconfig><dir>" + folder.filePath(QStringLiteral("fonts")).toUtf8() + "</dir></fontconfig>");
        file.close();
        QVERIFY(FcConfigParseAndLoad(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(settings.toUtf8().constData()),
                                     FcTrue));
        const QString before = FontsFingerprint();
        QCOMPARE(FontsFingerprint(), before);
        const timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
        QCOMPARE(utimes(folder.filePath(changed).toLocal8Bit().constData(), later), 0);
        QVERIFY(FontsFingerprint() != before);
    }
};

TARVEL_REGISTER_TEST(CellFontTest);
#include "CellFontTest.moc"
