/*
 * Checks how CellHeightFont and KeepCellFonts share a file of measured fonts in the cache folder.
 * The first line of that file is the fingerprint of the machine's fonts; each further line holds a
 * key, a family and a pixel size, split by tabs. The tests measure a font, have it kept, alter the
 * file and ask again, to see whether the file or a new measurement decides. XDG_CACHE_HOME steers
 * all of this: init gives each test a folder of its own, and StartAgain and Measured switch the
 * variable for a moment and must set it back.
 */
#include "CellFont.h"
#include "FontConfig.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>
#include <memory>
#include <sys/time.h>

// The faces and sizes a start finds are kept in the cache folder while the
// machine's fonts stay as they were.
class CellFontTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_cache;
    QByteArray m_oldCache;

    // Put together the way Qt builds its cache location: cache folder, organization, application.
    QString KeptFile() const
    {
        return m_cache->path() + QStringLiteral("/") + QCoreApplication::organizationName() + QStringLiteral("/")
               + QCoreApplication::applicationName() + QStringLiteral("/cell-fonts");
    }

    // The kept file's lines, each split at its tabs.
    QList<QStringList> KeptLines() const
    {
        QFile file(KeptFile());
        // A missing file gives no lines, so callers check the size or use value(), which yields an
        // empty entry instead of reading out of range.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QStringList> lines;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                lines << QString::fromUtf8(line).split(u'\t');
        return lines;
    }

    // Opening a file does not create its folder, so KeepCellFonts must have written there before.
    // A failing check here leaves only this helper, not the test that called it.
    void WriteKept(const QList<QStringList>& lines) const
    {
        QByteArray text;
        for (const QStringList& line : lines)
            text += line.join(u'\t').toUtf8() + '\n';
        QFile file(KeptFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }

    // What a new start reads: the file as it is now.
    void StartAgain()
    {
        // One KeepCellFonts call with an empty folder comes between the old state and the next
        // lookup. The tests that alter the file depend on this: without it, a size already in
        // memory could answer instead of the edited line.
        const QTemporaryDir elsewhere;
        qputenv("XDG_CACHE_HOME", elsewhere.path().toLocal8Bit());
        KeepCellFonts();
        qputenv("XDG_CACHE_HOME", m_cache->path().toLocal8Bit());
    }

    // The size measuring finds, with no kept file to go by.
    QFont Measured(int cellHeight, bool bold)
    {
        // The folder is new and empty, so no kept size can answer, and the result does not reach
        // the file in m_cache.
        const QTemporaryDir elsewhere;
        qputenv("XDG_CACHE_HOME", elsewhere.path().toLocal8Bit());
        const QFont font = CellHeightFont(QStringLiteral("Courier"), cellHeight, bold);
        qputenv("XDG_CACHE_HOME", m_cache->path().toLocal8Bit());
        return font;
    }

private slots:
    void init()
    {
        m_cache = std::make_unique<QTemporaryDir>();
        // Has to be read before the next line overwrites it.
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache->path().toLocal8Bit());
    }

    // If the variable was unset before, it is now empty, which the XDG rules treat the same way.
    void cleanup() { qputenv("XDG_CACHE_HOME", m_oldCache); }

    // Measuring writes nothing; keeping writes what was measured, once.
    void sizesAreKeptOnlyWhenAsked()
    {
        const QFont measured = CellHeightFont(QStringLiteral("Courier"), 24);
        QVERIFY(!QFile::exists(KeptFile()));
        KeepCellFonts();
        const QList<QStringList> lines = KeptLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringList{FontsFingerprint()});
        // The key in front is skipped; only the family and the size have to match.
        QCOMPARE(lines[1].mid(1), (QStringList{measured.family(), QString::number(measured.pixelSize())}));

        // Nothing new: nothing written.
        QVERIFY(QFile::remove(KeptFile()));
        // With the file removed, a needless write would show as the file being there again.
        CellHeightFont(QStringLiteral("Courier"), 24);
        KeepCellFonts();
        QVERIFY(!QFile::exists(KeptFile()));
    }

    void aKeptSizeIsUsedUntilTheFontsChange()
    {
        const QFont measured = CellHeightFont(QStringLiteral("Courier"), 24);
        KeepCellFonts();
        QList<QStringList> lines = KeptLines();
        QCOMPARE(lines.size(), 2);
        // A size of 7 is far from what measuring gives for a height of 24, so the result shows
        // where it came from. The entry must still be plausible, a face that exists and a size
        // that fits the cell, or it would be measured again.
        lines[1][1] = QStringLiteral("DejaVu Sans Mono");
        lines[1][2] = QStringLiteral("7");
        WriteKept(lines);
        StartAgain();
        const QFont keptFont = CellHeightFont(QStringLiteral("Courier"), 24);
        QCOMPARE(keptFont.family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(keptFont.pixelSize(), 7);

        // Kept under other fonts: measured again, and kept anew.
        lines[0][0] = QStringLiteral("other fonts");
        WriteKept(lines);
        StartAgain();
        const QFont again = CellHeightFont(QStringLiteral("Courier"), 24);
        QCOMPARE(again.family(), measured.family());
        QCOMPARE(again.pixelSize(), measured.pixelSize());
        KeepCellFonts();
        // The file is written as a whole: the current fingerprint replaces "other fonts", and the
        // old key holds the measured values again.
        QCOMPARE(KeptLines(), (QList<QStringList>{{FontsFingerprint()}, lines[1].mid(0, 1) + QStringList{
                                  measured.family(), QString::number(measured.pixelSize())}}));
    }

    // The bold and the regular font of one height each keep a size of
    // their own.
    void boldAndRegularAreKeptApart()
    {
        // Measured apart from m_cache, so that only the bold font is kept below and the file has
        // exactly two lines.
        const QFont regular = Measured(16, false);
        CellHeightFont(QStringLiteral("Courier"), 16, true);
        KeepCellFonts();
        QList<QStringList> lines = KeptLines();
        QCOMPARE(lines.size(), 2);
        lines[1][2] = QStringLiteral("7");
        WriteKept(lines);
        StartAgain();
        // If both weights shared one key, this would return the 7 written for the bold font.
        const QFont regularAgain = CellHeightFont(QStringLiteral("Courier"), 16, false);
        QCOMPARE(regularAgain.pixelSize(), regular.pixelSize());
        QCOMPARE(CellHeightFont(QStringLiteral("Courier"), 16, true).pixelSize(), 7);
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
        // The line then has only the key and a family, so the size field is absent altogether.
        QTest::newRow("one field") << QStringList{"DejaVu Sans Mono"};
    }

    void aKeptEntryIsAHintNotATruth()
    {
        QFETCH(QStringList, entry);
        const QFont measured = CellHeightFont(QStringLiteral("Courier"), 16, true);
        KeepCellFonts();
        // The key is taken from a real line, so the altered entry is found by the same lookup and
        // the test needs no knowledge of the key's form.
        const QString key = KeptLines().value(1).value(0);
        QVERIFY(!key.isEmpty());
        WriteKept({{FontsFingerprint()}, QStringList{key} + entry});
        StartAgain();
        const QFont font = CellHeightFont(QStringLiteral("Courier"), 16, true);
        QCOMPARE(font.family(), measured.family());
        QCOMPARE(font.pixelSize(), measured.pixelSize());
        QVERIFY(QFontMetrics(font).height() <= 16);
        KeepCellFonts();
        QCOMPARE(KeptLines().value(1),
                 (QStringList{key, measured.family(), QString::number(measured.pixelSize())}));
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
        // Closing writes the buffered text out; fontconfig reads the file by its path in the next
        // step.
        file.close();
        QVERIFY(FcConfigParseAndLoad(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(settings.toUtf8().constData()),
                                     FcTrue));
        const QString before = FontsFingerprint();
        // Two calls with nothing changed must agree, or the difference checked at the end would
        // prove nothing.
        QCOMPARE(FontsFingerprint(), before);
        // Access and modification time are set to a fixed value, so the change does not depend on
        // the clock having moved on since the files were made.
        const timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
        QCOMPARE(utimes(folder.filePath(changed).toLocal8Bit().constData(), later), 0);
        QVERIFY(FontsFingerprint() != before);
    }
};

TARVEL_REGISTER_TEST(CellFontTest);
#include "CellFontTest.moc"
