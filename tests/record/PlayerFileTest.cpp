/*
 * Tests the player file format through PlayerFile::Read, the piecewise Reader and
 * CTarvelDoc::Serialize, which gives the bytes when called without an argument and reads them when
 * given a span. A file is a row of 32-bit little-endian ints: three settings, then blocks of
 * marker 1127, history index and scores, then the end marker 1128. Files are built by hand with
 * Ints or taken from ExampleFile, and read whole, misaligned and in pieces. A file that cannot be
 * read must leave the record as it was.
 */
#include "PlayerFile.h"
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QByteArray>
#include <QTest>

#include <random>

namespace {

// The span only points into the array, which must outlive it. A temporary passed as the argument
// lives until the end of the full expression, long enough for the call that reads it.
std::span<const unsigned char> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// A record after one game in mode 3 that scored 4, byte for byte.
QByteArray ExampleFile()
{
    // The bytes 67040000 are the int 0x467, or 1127, and 68040000 is 1128. Each history starts
    // with a 0, and history 1 alone has the 4 after it.
    QByteArray file = QByteArray::fromHex(
        "03000000" "01000000" "01000000"
        "67040000" "00000000" "00000000"
        "67040000" "01000000" "00000000" "04000000"
        "67040000" "02000000" "00000000");
    for (int i = 3; i <= 25; ++i)
        file += Ints({1127, i, 0});
    file += QByteArray::fromHex("67040000" "1A000000" "00000000" "68040000");
    return file;
}

using Histories = std::array<History, kHistoryCount>;

// The file as the disk may hand it over: in pieces of a few bytes each.
std::optional<PlayerFile::Contents> ReadInPieces(std::span<const unsigned char> file, std::size_t piece)
{
    // A false from Feed only ends the feeding; whether the file was readable is for Finish to say.
    // The last piece is cut to what remains.
    PlayerFile::Reader reader;
    for (std::size_t at = 0; at < file.size(); at += piece)
        if (!reader.Feed(file.subspan(at, std::min(piece, file.size() - at))))
            break;
    return reader.Finish();
}

}  // namespace

class PlayerFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleRecord()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        doc.AppendScore(1, 4);
        const QByteArray bytes = Bytes(doc.Serialize());
        // Three settings, 27 blocks of marker, index and one 0, the extra score 4 and the end
        // marker make 3 + 81 + 1 + 1 = 86 ints, or 344 bytes.
        QCOMPARE(bytes.size(), 344);
        QCOMPARE(bytes.toHex(), ExampleFile().toHex());
    }

    void readsTheExampleRecord()
    {
        CTarvelDoc doc;
        doc.m_dPause = 4.0;
        QVERIFY(doc.Serialize(Span(ExampleFile())));
        QCOMPARE(doc.m_nCircles, 3);
        QCOMPARE(doc.m_bShowLength, true);
        QCOMPARE(doc.m_nGamesPerColor, 1);
        for (int i = 0; i < kHistoryCount; ++i)
            QCOMPARE(doc.Scores(i), i == 1 ? History({0, 4}) : History{0});
    }

    void largeRandomRecordRoundTrips()
    {
        // A fixed seed gives the same record on every run. Scores stay below 1127, since a score
        // equal to either marker would be read back as a marker.
        std::mt19937 random(1234);
        CTarvelDoc written;
        written.m_nCircles = 17;
        written.m_bShowLength = false;
        written.m_nGamesPerColor = 42;
        for (int i = 0; i < kHistoryCount; ++i) {
            History h(random() % 5000);
            for (int& score : h)
                score = static_cast<int>(random() % 1127);
            written.SetScores(i, h);
        }
        // An empty history must survive the trip too, as a block with no scores.
        written.SetScores(8, {});

        CTarvelDoc read;
        // The file holds neither the pause nor the mode switch. ResetRecord brings them back to
        // 0.3 and false, and reading must leave them there.
        read.m_dPause = 1.5;
        read.m_bCurrentMode = true;
        read.ResetRecord();
        QVERIFY(read.Serialize(Span(Bytes(written.Serialize()))));
        QCOMPARE(read.m_nCircles, 17);
        QCOMPARE(read.m_bShowLength, false);
        QCOMPARE(read.m_nGamesPerColor, 42);
        QVERIFY(read.AllScores() == written.AllScores());
        QCOMPARE(read.m_dPause, 0.3);
        QCOMPARE(read.m_bCurrentMode, false);
    }

    void readerVariants_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("index");
        QTest::addColumn<History>("history");
        QTest::addColumn<int>("total");

        // A repeated index adds to its history: block 5 gives 7 and 8, block 2 gives 9, and the
        // second block 5 gives 10, four scores in all.
        QTest::newRow("blocks out of order, one twice")
            << Ints({3, 1, 1, 1127, 5, 7, 8, 1127, 2, 9, 1127, 5, 10, 1128}) << 5 << History{7, 8, 10} << 4;
        QTest::newRow("settings and end marker only") << Ints({3, 1, 1, 1128}) << 0 << History{} << 0;
        QTest::newRow("empty block") << Ints({3, 1, 1, 1127, 4, 1127, 6, 1, 1128}) << 4 << History{} << 1;
        QTest::newRow("bytes after the end ignored")
            << Ints({3, 1, 1, 1127, 0, 5, 1128, 99, 1127}) + QByteArray("xy") << 0 << History{5} << 1;
        // Only 1127 and 1128 are markers. Their neighbours 1126 and 1129, negative numbers and the
        // largest int are plain scores.
        QTest::newRow("negative and large scores kept")
            << Ints({3, 1, 1, 1127, 26, -4, 1126, 1129, 2147483647, 1128}) << 26
            << History{-4, 1126, 1129, 2147483647} << 4;
        // The run from the sixth int is scanned eight at a time from the
        // seventh: its marker is the fifth of the second eight.
        QTest::newRow("runs longer than eight, a marker amid eight")
            << Ints({3, 1, 1, 1127, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1127, 2, 0, 1127, 1, 14, 15, 16,
                     17, 18, 19, 20, 1128})
            << 1 << History{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << 21;
    }

    void readerVariants()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, index);
        QFETCH(History, history);
        QFETCH(int, total);
        // The same bytes where an int cannot be read in place, and in
        // pieces that cut ints, runs and markers anywhere.
        const QByteArray shifted = "x" + file;
        std::vector<std::optional<PlayerFile::Contents>> reads{PlayerFile::Read(Span(file)),
                                                               PlayerFile::Read(Span(shifted).subspan(1))};
        // The odd sizes cut through ints; 36 bytes are nine whole ints, so those pieces cut runs
        // between ints instead.
        for (std::size_t piece : {1, 3, 5, 7, 36})
            reads.push_back(ReadInPieces(Span(file), piece));
        for (const auto& contents : reads) {
            QVERIFY(contents);
            QCOMPARE(contents->scores[index], history);
            // The total over all histories shows a score that was lost, doubled or put into
            // another history than the one compared.
            int count = 0;
            for (const History& h : contents->scores)
                count += static_cast<int>(h.size());
            QCOMPARE(count, total);
        }
    }

    void settingsAreBroughtIntoRange_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("showLength");
        QTest::addColumn<int>("gamesPerColor");
        // Circles are held to 2 to 27 and games per color to 1 to 50, while any nonzero
        // show-length value counts as true. So 28, 7, 51 is read as 27, true, 50, and the read
        // still succeeds.
        QTest::newRow("in range") << Ints({27, 0, 50, 1128}) << 27 << 0 << 50;
        QTest::newRow("lowest") << Ints({2, 1, 1, 1128}) << 2 << 1 << 1;
        QTest::newRow("too small") << Ints({1, 0, 0, 1128}) << 2 << 0 << 1;
        QTest::newRow("too large") << Ints({28, 7, 51, 1128}) << 27 << 1 << 50;
        QTest::newRow("negative") << Ints({-5, -1, -9, 1128}) << 2 << 1 << 1;
        QTest::newRow("extremes") << Ints({INT32_MAX, INT32_MIN, INT32_MIN, 1128}) << 27 << 1 << 1;
    }

    void settingsAreBroughtIntoRange()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, circles);
        QFETCH(int, showLength);
        QFETCH(int, gamesPerColor);
        CTarvelDoc doc;
        QVERIFY(doc.Serialize(Span(file)));
        QCOMPARE(doc.m_nCircles, circles);
        QCOMPARE(doc.m_bShowLength, showLength != 0);
        QCOMPARE(doc.m_nGamesPerColor, gamesPerColor);
    }

    void unreadableFilesTakeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("score before the first marker") << Ints({3, 1, 1, 5, 1127, 0, 1128});
        QTest::newRow("index 27") << Ints({3, 1, 1, 1127, 27, 5, 1128});
        QTest::newRow("index -1") << Ints({3, 1, 1, 1127, -1, 1128});
        // Right after a marker the next int is taken as an index whatever its value, so this 1127
        // is an index out of range and not a second marker.
        QTest::newRow("index 1127") << Ints({3, 1, 1, 1127, 1127, 1128});
        QTest::newRow("no end marker") << Ints({3, 1, 1, 1127, 0, 5});
        QTest::newRow("end marker as index") << Ints({3, 1, 1, 1127, 1128});
        QTest::newRow("one setting") << Ints({3});
        // The length is given because a plain C string would end at the first zero byte and leave
        // one byte, not three.
        QTest::newRow("three bytes") << QByteArray("\x03\x00\x00", 3);
        // 332 bytes are 83 of the 86 ints: the last index, its score and the end marker are
        // missing.
        QTest::newRow("cut after the last marker") << ExampleFile().left(332);
    }

    void unreadableFilesTakeNothing()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!PlayerFile::Read(Span(file)));
        for (std::size_t piece : {1, 3, 5})
            QVERIFY(!ReadInPieces(Span(file), piece));
        CTarvelDoc doc;
        doc.OnNewDocument();
        // The files that get as far as settings say 3, so a 5 still there afterwards shows that
        // nothing was taken over before the failure.
        doc.m_nCircles = 5;
        QVERIFY(!doc.Serialize(Span(file)));
        QCOMPARE(doc.m_nCircles, 5);
        for (const History& h : doc.AllScores())
            QCOMPARE(h, History{0});
    }

    // Inside the settings, right after a marker, inside a value, just
    // before the end marker: wherever the file ends early.
    void everyShorterCutOfTheExampleFails()
    {
        const QByteArray example = ExampleFile();
        // Starts with the empty file and stops one byte short of the whole. The end marker is the
        // last int, so no shorter cut holds all of it.
        for (int cut = 0; cut < example.size(); ++cut)
            QVERIFY2(!PlayerFile::Read(Span(example.left(cut))), qPrintable(QString::number(cut)));
    }
};

TARVEL_REGISTER_TEST(PlayerFileTest);
#include "PlayerFileTest.moc"
