/*
 * Checks that DecodeName turns the bytes of a file name into a QString and that EncodeName turns
 * the string back into the same bytes. Valid UTF-8 decodes as usual; a byte that fits no valid
 * sequence becomes one lone surrogate, 0xDC00 plus the byte, so 0xE9 gives 0xDCE9. One test body
 * runs over a table of such names.
 */
#include "FileNames.h"
#include "TestRegistry.h"

#include <QTest>

#include <initializer_list>

namespace {

// A string of these UTF-16 units, lone surrogates among them.
QString Units(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), qsizetype(units.size()));
}

}  // namespace

// File names as bytes in a QString and back, whatever the bytes.
class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void aNameComesBackAsTheBytesItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << QByteArray("Ann") << QStringLiteral("Ann");
        QTest::newRow("UTF-8") << QByteArray("Zo\xc3\xa9") << QStringLiteral("Zo\u00e9");
        QTest::newRow("beyond the first plane") << QByteArray("\xf0\x9f\x8e\xb2") << QStringLiteral("\U0001F3B2");
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("Zo\xe9") << Units({u'Z', u'o', 0xDCE9});
        QTest::newRow("two stray bytes") << QByteArray("a\xff\xfe" "b") << Units({u'a', 0xDCFF, 0xDCFE, u'b'});
        QTest::newRow("a sequence cut short") << QByteArray("x\xe2\x82") << Units({u'x', 0xDCE2, 0xDC82});
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << Units({0xDCC0, 0xDCAF});
        // These bytes would spell U+DCFF, the very unit that means a stray 0xFF. Decoded as one
        // unit, they would encode back to that single byte, so each is escaped by itself.
        QTest::newRow("a surrogate in UTF-8's form") << QByteArray("\xed\xb3\xbf")
                                                      << Units({0xDCED, 0xDCB3, 0xDCBF});
        QTest::newRow("past Unicode") << QByteArray("\xf4\x90\x80\x80")
                                      << Units({0xDCF4, 0xDC90, 0xDC80, 0xDC80});
    }

    void aNameComesBackAsTheBytesItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(DecodeName(bytes), name);
        QCOMPARE(EncodeName(name), bytes);
    }
};

TARVEL_REGISTER_TEST(FileNamesTest);
#include "FileNamesTest.moc"
