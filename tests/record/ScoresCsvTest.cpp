/*
 * Tests the CSV export of scores, both from ScoresCsv as text and from ExportScores as a file.
 * Each game gives a line with its circles, its number within that mode counted from 1, and its
 * score. The circles are the history index plus 2; history 26 belongs to no mode and is left out.
 * The last test parses an exported file and rebuilds the histories from it.
 */
#include "RecordFiles.h"
#include "ScoresCsv.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

using Histories = std::array<History, kHistoryCount>;

QByteArray Csv(const Histories& scores)
{
    const std::string csv = ScoresCsv(scores);
    return QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
}

}  // namespace

class ScoresCsvTest : public QObject {
    Q_OBJECT

private slots:
    void aSmallRecordLineByLine()
    {
        Histories scores;
        // Index 0 is written as 2 circles, index 3 as 5 and index 25 as 27. Histories without
        // games give no line, and the 9 in history 26 must not appear.
        scores[0] = {2, 0};
        scores[3] = {5, -3};
        scores[25] = {1, 7, 13};
        scores[26] = {9};
        QCOMPARE(Csv(scores), QByteArray("circles,game,score\n"
                                         "2,1,2\n"
                                         "2,2,0\n"
                                         "5,1,5\n"
                                         "5,2,-3\n"
                                         "27,1,1\n"
                                         "27,2,7\n"
                                         "27,3,13\n"));
    }

    void aRecordAfterOneGame()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        // History 1 already holds its first 0, so the 4 becomes game 2 of mode 3.
        doc.AppendScore(1, 4);
        QByteArray expected("circles,game,score\n2,1,0\n3,1,0\n3,2,4\n");
        for (const char* circles : {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})
            expected += QByteArray(circles) + ",1,0\n";
        QCOMPARE(Csv(doc.AllScores()), expected);
    }

    void noGamesAtAllIsTheHeaderAlone()
    {
        QCOMPARE(Csv(Histories{}), QByteArray("circles,game,score\n"));
    }

    void readBackGivesTheSameHistories()
    {
        std::mt19937 random(2026);
        CTarvelDoc doc;
        for (int i = 0; i < kHistoryCount; ++i) {
            History h(random() % 60);
            for (int& score : h)
                score = int(random() % 250);
            doc.SetScores(i, h);
        }
        doc.SetScores(7, {});
        // The history that belongs to no mode is left out.
        doc.SetScores(26, {1, 2});
        QTemporaryDir dir;
        QVERIFY(doc.ExportScores(dir.filePath("scores.csv")));

        const QList<QByteArray> lines = FileBytes(dir.filePath("scores.csv")).split('\n');
        QCOMPARE(lines.first(), QByteArray("circles,game,score"));
        QCOMPARE(lines.last(), QByteArray());
        Histories back;
        // The file ends in a newline, so the split leaves an empty last piece; this takes the
        // lines between it and the header.
        for (const QByteArray& line : lines.mid(1, lines.size() - 2)) {
            const QList<QByteArray> fields = line.split(',');
            QCOMPARE(fields.size(), 3);
            History& h = back.at(std::size_t(fields[0].toInt() - 2));
            // The number must be one more than the games already read for that mode, which proves
            // the lines are in playing order with none missing.
            QCOMPARE(fields[1].toInt(), int(h.size()) + 1);
            h.push_back(fields[2].toInt());
        }
        Histories played = doc.AllScores();
        played[26].clear();
        QCOMPARE(back, played);
    }
};

TARVEL_REGISTER_TEST(ScoresCsvTest);
#include "ScoresCsvTest.moc"
