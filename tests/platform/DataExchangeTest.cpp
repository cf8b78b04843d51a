/*
 * Checks how the text of an edit becomes a number and how a number becomes text again.
 * ReadDouble() and ReadInt() parse, CheckMinMaxDouble() and CheckMinMaxInt() hold the result
 * against a range, and FormatDouble() writes it out. The readers and range checks answer with a
 * message for the user, and an empty one means success. Most tests come in pairs: a _data method
 * fills a table, and QtTest runs the method of the same name once for each row. The tests share
 * only the constants below, so their order does not matter.
 */
#include "DataExchange.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The messages are spelled out here and compared whole, so a change of wording in the program must
// be made here too.
const QString kNumber = QStringLiteral("Please enter a number.");
const QString kInteger = QStringLiteral("Please enter an integer.");
// This text and the next belong to the bounds the tests pass in, 0.01 to 10.0 and 1 to 50. The
// bound 10.0 appears as 10, the way FormatDouble() writes it.
const QString kPauseRange = QStringLiteral("Please enter a number between 0.01 and 10.");
const QString kGamesRange = QStringLiteral("Please enter an integer between 1 and 50.");
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// QtTest finds its tests among the private slots, so a new one must be declared there. Since the
// class with Q_OBJECT stands in a .cpp file, the .moc file included at the end has to supply its
// meta-object code.
class DataExchangeTest : public QObject {
    Q_OBJECT

private slots:
    // In the refused rows the value column is only filler: readDouble() then expects the number it
    // started with.
    void readDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "0.3" << true << 0.3;
        QTest::newRow("integer") << "10" << true << 10.0;
        QTest::newRow("no leading digit") << ".5" << true << 0.5;
        QTest::newRow("no digit after the point") << "5." << true << 5.0;
        QTest::newRow("plus sign") << "+2" << true << 2.0;
        QTest::newRow("minus sign") << "-1.5" << true << -1.5;
        QTest::newRow("exponent") << "1e1" << true << 10.0;
        QTest::newRow("blanks and tabs around") << " \t 2.01\t  " << true << 2.01;
        // A result of zero is accepted when the text, after its blanks, begins with the digit 0.
        // The refused rows .0, -0, +0.0 and 1e-400 also come to zero but begin with another
        // character.
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("zero with a point") << "0.0" << true << 0.0;
        QTest::newRow("zeros") << "000" << true << 0.0;
        QTest::newRow("zero after blanks") << "   0" << true << 0.0;
        // 1 times 2 to the power 1, hence 2.
        QTest::newRow("hex float") << "0x1p1" << true << 2.0;
        QTest::newRow("infinity") << "inf" << true << kInf;
        QTest::newRow("minus infinity") << "-INFINITY" << true << -kInf;
        // Larger than any finite double, yet read without a message. Turning infinity down is left
        // to the range check; see the infinity rows of checkMinMaxDouble_data().
        QTest::newRow("overflow is infinite") << "1e400" << true << kInf;
        // Thirty blanks and a digit: 31 characters, the longest text that is still read whole.
        QTest::newRow("31 characters") << QString(30, ' ') + "5" << true << 5.0;
        // The x is cut off before the text is judged. Within the first 31 characters it would have
        // the text refused, like .5x below.
        QTest::newRow("the 32nd character is not read")
            << "2.00000000000000000000000000000x" << true << 2.0;
        // The 5 and thirty blanks fill the 31 characters, and blanks at the end are allowed.
        QTest::newRow("nor are blanks before it") << "5" + QString(30, ' ') + "x" << true << 5.0;

        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << " \t " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("something after") << ".5x" << false << 0.0;
        QTest::newRow("two numbers") << "0 5" << false << 0.0;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("hex prefix only") << "0x" << false << 0.0;
        QTest::newRow("zero without a leading 0") << ".0" << false << 0.0;
        QTest::newRow("minus zero") << "-0" << false << 0.0;
        QTest::newRow("plus zero") << "+0.0" << false << 0.0;
        // Too small for a double, so it becomes zero although the user typed something else; it is
        // refused instead of passing as 0.
        QTest::newRow("underflow to zero") << "1e-400" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("minus nan") << "-NAN" << false << 0.0;
        QTest::newRow("nan with payload") << "nan(12)" << false << 0.0;
        QTest::newRow("newline after") << "5\n" << false << 0.0;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x95") << false << 0.0;
        QTest::newRow("accented letter after") << QString::fromUtf8("5\xc3\xa9") << false << 0.0;
        // The null must not end the text as it would a C string, or the 5 before it would be read.
        QTest::newRow("a null character inside") << QString("5") + QChar(0) + "x" << false << 0.0;
        // The blanks alone use up the 31 characters, which leaves the same case as blanks only.
        QTest::newRow("32 characters: the 5 is not read") << QString(31, ' ') + "5" << false << 0.0;
    }

    void readDouble()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(double, value);
        // No row expects 7.25, so a value stored in spite of a refusal shows.
        double got = 7.25;
        const QString message = ReadDouble(text, got);
        // The message is checked before the number, so a wrongly refused text fails with its
        // message. For the number, QCOMPARE allows doubles a tiny relative difference and takes
        // infinities of the same sign as equal.
        QCOMPARE(message, read ? QString() : kNumber);
        // A refused text leaves the value alone.
        QCOMPARE(got, read ? value : 7.25);
    }

    void readInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // Wider than int, so that the rows beyond its limits can be held.
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("one") << "1" << true << 1LL;
        QTest::newRow("fifty") << "50" << true << 50LL;
        QTest::newRow("blanks and tabs around") << "\t 7 \t" << true << 7LL;
        QTest::newRow("plus sign") << "+5" << true << 5LL;
        QTest::newRow("minus sign") << "-5" << true << -5LL;
        QTest::newRow("zero") << "0" << true << 0LL;
        QTest::newRow("zeros") << "00" << true << 0LL;
        QTest::newRow("leading zeros") << "007" << true << 7LL;
        QTest::newRow("int's largest") << "2147483647" << true << 2147483647LL;
        QTest::newRow("int's smallest") << "-2147483648" << true << -2147483648LL;
        // This is 2^32 + 1. Cut to 32 bits it would be 1 and pass a range of 1 to 50, so it must
        // come back whole for the range check to refuse it. The next row, -2^32 + 1, would wrap to
        // 1 as well.
        QTest::newRow("past int, not wrapped") << "4294967297" << true << 4294967297LL;
        QTest::newRow("below int, not wrapped") << "-4294967295" << true << -4294967295LL;
        QTest::newRow("31 characters") << QString(29, ' ') + "12" << true << 12LL;
        // The digits fill the first 31 characters and come to 12; the x after them is not looked
        // at.
        QTest::newRow("the 32nd character is not read")
            << "0000000000000000000000000000012x" << true << 12LL;

        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("blanks only") << "  " << false << 0LL;
        QTest::newRow("sign only") << "-" << false << 0LL;
        QTest::newRow("sign and blank") << "- 5" << false << 0LL;
        QTest::newRow("letters") << "abc" << false << 0LL;
        QTest::newRow("something after") << "5x" << false << 0LL;
        // A whole value is not enough: a point or an exponent makes the text no integer.
        QTest::newRow("point") << "1.0" << false << 0LL;
        QTest::newRow("exponent") << "1e1" << false << 0LL;
        QTest::newRow("hex") << "0x10" << false << 0LL;
        QTest::newRow("two numbers") << "1 2" << false << 0LL;
        // As with ReadDouble(), a zero must begin with the digit 0: 0 and 00 are read, -0 and +00
        // are not.
        QTest::newRow("minus zero") << "-0" << false << 0LL;
        QTest::newRow("plus zero") << "+00" << false << 0LL;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x95") << false << 0LL;
        QTest::newRow("32 characters: the 7 is not read") << QString(31, ' ') + "7" << false << 0LL;
    }

    void readInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(qlonglong, value);
        // No row expects 99, so a write on refusal would be noticed.
        long long got = 99;
        const QString message = ReadInt(text, got);
        QCOMPARE(message, read ? QString() : kInteger);
        QCOMPARE(qlonglong(got), read ? value : 99LL);
    }

    // However many digits, a number past int is refused by any int range.
    void integersFarBeyondIntAreRefusedByTheRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("2^32 + 1 would wrap to 1") << "4294967297";
        QTest::newRow("2^32 + 50 would wrap to 50") << "4294967346";
        // From here on the numbers do not fit into a long long either, whose largest value is
        // 9223372036854775807. The table has no value column because the test asks only that the
        // stored number lies outside int.
        QTest::newRow("2^64 + 1 would wrap to 1") << "18446744073709551617";
        QTest::newRow("thirty digits") << "100000000000000000000000000001";
        QTest::newRow("minus thirty digits") << "-99999999999999999999999999999";
    }

    void integersFarBeyondIntAreRefusedByTheRange()
    {
        QFETCH(QString, text);
        long long value = 0;
        // The text is accepted as an integer, so the user is told the range and not that the entry
        // is no integer.
        QCOMPARE(ReadInt(text, value), QString());
        QCOMPARE(CheckMinMaxInt(value, 1, 50), kGamesRange);
        // With all of int as the range, a message can come only if the stored number is below
        // -2147483648 or above 2147483647.
        QCOMPARE(CheckMinMaxInt(value, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max()),
                 QStringLiteral("Please enter an integer between -2147483648 and 2147483647."));
    }

    void checkMinMaxDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        // Both bounds belong to the range.
        QTest::newRow("lower bound") << 0.01 << QString();
        QTest::newRow("upper bound") << 10.0 << QString();
        QTest::newRow("between") << 0.3 << QString();
        QTest::newRow("below") << 0.009 << kPauseRange;
        // The check compares without a tolerance: even this tiny shortfall is refused.
        QTest::newRow("just below") << 0.0099999999999 << kPauseRange;
        QTest::newRow("above") << 10.5 << kPauseRange;
        QTest::newRow("zero") << 0.0 << kPauseRange;
        QTest::newRow("negative") << -1.5 << kPauseRange;
        QTest::newRow("infinity") << kInf << kPauseRange;
        QTest::newRow("minus infinity") << -kInf << kPauseRange;
        // Comparisons of nan with < and > are false, so a check that asked only whether the value
        // is below or above the bounds would let it through.
        QTest::newRow("nan") << std::nan("") << kPauseRange;
    }

    void checkMinMaxDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, message);
        QCOMPARE(CheckMinMaxDouble(value, 0.01, 10.0), message);
    }

    void rangeMessagesShowTheBoundsAsTheEditsShowNumbers()
    {
        // The value 0.0 lies outside the range only to bring the message out; the bounds in the
        // text are what is tested.
        QCOMPARE(CheckMinMaxDouble(0.0, 1.0 / 3, 2.5),
                 QStringLiteral("Please enter a number between 0.333333333333333 and 2.5."));
        QCOMPARE(CheckMinMaxInt(8, -3, 7), QStringLiteral("Please enter an integer between -3 and 7."));
    }

    void checkMinMaxInt_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("lower bound") << 1LL << QString();
        QTest::newRow("upper bound") << 50LL << QString();
        QTest::newRow("zero") << 0LL << kGamesRange;
        QTest::newRow("above") << 51LL << kGamesRange;
        QTest::newRow("negative") << -5LL << kGamesRange;
    }

    void checkMinMaxInt()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, message);
        QCOMPARE(CheckMinMaxInt(value, 1, 50), message);
    }

    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The expected form has up to fifteen significant digits, no zeros at the end and no point
        // after a whole number.
        QTest::newRow("default pause") << 0.3 << "0.3";
        QTest::newRow("2.01") << 2.01 << "2.01";
        QTest::newRow("lower bound") << 0.01 << "0.01";
        QTest::newRow("upper bound") << 10.0 << "10";
        QTest::newRow("a third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds rounds") << 2.0 / 3 << "0.666666666666667";
        // As a double the sum is slightly more than 0.3, about 0.30000000000000004; rounding to
        // fifteen digits hides that.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("large") << 1e20 << "1e+20";
        // Sixteen digits before the point are more than the fifteen shown, so the exponent form is
        // used and the end 3456 rounds to 346. The fifteen digits of the next row still fit and
        // stay plain.
        QTest::newRow("sixteen digits") << 1234567890123456.0 << "1.23456789012346e+15";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    }

    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatDouble(value), text);
    }

    // What the edits show, they read back as the same value.
    void formattedNumbersReadBack_data()
    {
        // These values need few digits. A third would come back as 0.333333333333333, which is a
        // slightly different double.
        QTest::addColumn<double>("value");
        QTest::newRow("0.3") << 0.3;
        QTest::newRow("2.01") << 2.01;
        QTest::newRow("0.01") << 0.01;
        QTest::newRow("10") << 10.0;
    }

    void formattedNumbersReadBack()
    {
        QFETCH(double, value);
        // No row is 0, so a reader that stored nothing would fail.
        double read = 0;
        QCOMPARE(ReadDouble(FormatDouble(value), read), QString());
        QCOMPARE(read, value);
    }
};

TARVEL_REGISTER_TEST(DataExchangeTest);
#include "DataExchangeTest.moc"
