#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

// Two copies of the program on one record: each save adds its own new
// games to whatever the other saved since, so that no game is lost.
class TwoCopiesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void alternatingGamesAreAllKept()
    {
        const QString path = m_dir.filePath("Ann");
        SaveRecordWithScore(path, 1);
        CTarvelDoc a;
        CTarvelDoc b;
        QVERIFY(a.OpenRecord(path) && b.OpenRecord(path));
        a.AppendScore(1, 2);
        QVERIFY(a.OnSaveDocument(path));
        b.AppendScore(1, 3);
        b.AppendScore(4, 7);
        b.m_nCircles = 6;
        QVERIFY(b.OnSaveDocument(path));
        QCOMPARE(b.Scores(1), History({0, 1, 2, 3}));
        a.AppendScore(1, 4);
        QVERIFY(a.OnSaveDocument(path));
        // The settings are the saving copy's; the games are everyone's, in
        // the order each copy played them.
        CTarvelDoc read;
        QVERIFY(read.OpenRecord(path));
        QCOMPARE(read.Scores(1), History({0, 1, 2, 3, 4}));
        QCOMPARE(read.Scores(4), History({0, 7}));
        QCOMPARE(read.m_nCircles, 3);
        QCOMPARE(a.Scores(1), read.Scores(1));
        QCOMPARE(a.Census(1), TakeCensus(read.Scores(1)));
        QCOMPARE(a.Census(4).highest, 7);
        // Unchanged since: saved as it stands.
        a.AppendScore(1, 5);
        QVERIFY(a.OnSaveDocument(path));
        QCOMPARE(FileBytes(path), Bytes(a));
    }

    // Another copy that named its new record as this one's file, with the
    // player's leave: that copy's games stay, and this one's new games
    // follow them.
    void aRecordPutInTheFilesPlaceKeepsItsGamesAndGetsThese()
    {
        const QString path = m_dir.filePath("Bea");
        SaveRecordWithScore(path, 1);
        CTarvelDoc a;
        QVERIFY(a.OpenRecord(path));
        a.AppendScore(1, 2);
        QVERIFY(a.OnSaveDocument(path));
        CTarvelDoc b;
        b.OnNewDocument();
        b.AppendScore(1, 9);
        b.AppendScore(5, 4);
        QVERIFY(b.OnSaveDocument(path));
        a.AppendScore(1, 3);
        QVERIFY(a.OnSaveDocument(path));
        QCOMPARE(a.Scores(1), History({0, 9, 3}));
        QCOMPARE(a.Scores(5), History({0, 4}));
        QCOMPARE(a.Census(1), TakeCensus(a.Scores(1)));
        QCOMPARE(FileBytes(path), Bytes(a));
    }

    // A file that no longer holds a record is replaced by this one whole.
    void aFileThatIsNoRecordAnyMoreIsReplaced()
    {
        const QString path = m_dir.filePath("Cal");
        SaveRecordWithScore(path, 1);
        CTarvelDoc a;
        QVERIFY(a.OpenRecord(path));
        Write(path, "notes\n");
        a.AppendScore(1, 2);
        QVERIFY(a.OnSaveDocument(path));
        QCOMPARE(a.Scores(1), History({0, 1, 2}));
        QCOMPARE(FileBytes(path), Bytes(a));
    }

    // Save As onto the file another copy has open is that copy's file, not
    // this one's: it is replaced.
    void saveAsOntoAnotherFileReplacesIt()
    {
        const QString mine = m_dir.filePath("Cy");
        const QString theirs = m_dir.filePath("Di");
        SaveRecordWithScore(mine, 1);
        SaveRecordWithScore(theirs, 2);
        CTarvelDoc a;
        QVERIFY(a.OpenRecord(mine));
        QVERIFY(a.SaveRecordAs(theirs));
        QCOMPARE(a.Scores(1), History({0, 1}));
        QCOMPARE(FileBytes(theirs), Bytes(a));
    }
};

TARVEL_REGISTER_TEST(TwoCopiesTest);
#include "TwoCopiesTest.moc"
