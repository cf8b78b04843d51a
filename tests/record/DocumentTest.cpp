/*
 * Drives CTarvelDoc through opening, saving, naming and exporting records on a real file system,
 * and judges it by the bytes on disk, its getters and the signals it sends. Failures are provoked
 * rather than simulated: missing folders, a FIFO, a device, and a process-wide file size limit
 * that makes writes fail. A file that cannot be opened must leave the current record alone, while
 * one that opens but cannot be read must leave a fresh record. Files lie in one temporary folder
 * shared by the tests, or in a test's own folder where the working folder matters.
 */
#include "FakeView.h"
#include "FileError.h"
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A record with one game of score 4 in mode 3, saved under name.
QByteArray SavedRecord(const QString& path, int score = 4)
{
    // Returning the bytes lets a test cut them short for a damaged file, or compare them with the
    // file after a failed save.
    SaveRecordWithScore(path, score);
    return FileBytes(path);
}

bool IsFresh(const CTarvelDoc& doc)
{
    // A fresh history holds a single 0. An empty file opens with histories that have no entries at
    // all, so such a record does not count as fresh here.
    for (const History& h : doc.AllScores())
        if (h != History{0})
            return false;
    return doc.GetTitle() == QLatin1String("Untitled") && doc.GetPathName().isEmpty() &&
           doc.m_nCircles == 3 && !doc.IsModified();
}

// Keeps files from growing past a few bytes while it lives, so that writes
// fail as they would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with EFBIG instead and the code under test gets an error to
        // report. The destructor leaves the signal ignored.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered. A process without privileges could not raise a lowered
        // hard limit again, and the destructor has to restore both.
        rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the slot it is named after. m_dir outlives them all, so files written by one test or
// row are still there for the next: names meant to be missing, such as nobody, nowhere and no,
// must not be created in it.
class DocumentTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_oldCurrent;

    QString At(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
    }

    // Runs after each test and each data row. Some tests make a temporary folder the working
    // folder, and that folder is deleted when the test returns, so without this step the next test
    // would start in a folder that no longer exists.
    void cleanup() { QDir::setCurrent(m_oldCurrent); }

    void newRecordIsUntitled()
    {
        CTarvelDoc doc;
        QSignalSpy titles(&doc, &CTarvelDoc::titleChanged);
        doc.NewRecord();
        QVERIFY(IsFresh(doc));
        QCOMPARE(titles.takeLast().at(0).toString(), QStringLiteral("Untitled"));
    }

    void openTakesPathTitleAndRecentEntry()
    {
        SavedRecord(At("Alice"), 6);
        FakeView view;
        CTarvelDoc doc;
        doc.SetView(&view);
        doc.NewRecord();
        // Both settings are given values first, so that the checks below can tell them apart:
        // opening is expected to put the pause back to 0.3 but to keep the grid lines switched on.
        doc.m_dPause = 3.0;
        doc.m_bGridLines = true;
        QSignalSpy recent(&doc, &CTarvelDoc::recentFileAdded);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        // Drops whatever the steps above asked of the view, so that the list compared at the end
        // holds only what opening did.
        view.m_calls.clear();
        QVERIFY(doc.OpenRecord(At("Alice")));
        // Scores takes an index, not a number of circles: index 1 is the history for 3 circles.
        QCOMPARE(doc.Scores(1), History({0, 6}));
        QCOMPARE(doc.GetPathName(), At("Alice"));
        QCOMPARE(doc.GetTitle(), QStringLiteral("Alice"));
        QCOMPARE(doc.m_dPause, 0.3);
        QCOMPARE(doc.m_bGridLines, true);
        QCOMPARE(doc.IsModified(), false);
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.at(0).at(0).toString(), At("Alice"));
        QCOMPARE(messages.size(), 0);
        QCOMPARE(view.m_calls, QStringList({"pos 3", "game", "stats"}));
    }

    void emptyFileOpensWithEmptyHistories()
    {
        Write(At("empty"), {});
        FakeView view;
        CTarvelDoc doc;
        doc.SetView(&view);
        // Creating the record and giving it a view must not set g_pDoc; opening does. The check
        // also relies on the records of earlier tests having cleared the pointer when they were
        // destroyed.
        QCOMPARE(g_pDoc, nullptr);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        QVERIFY(doc.OpenRecord(At("empty")));
        QCOMPARE(g_pDoc, &doc);
        QCOMPARE(messages.size(), 0);
        for (const History& h : doc.AllScores())
            QVERIFY(h.empty());
        QCOMPARE(doc.m_nCircles, 3);
        QCOMPARE(doc.m_nGamesPerColor, 1);
        QCOMPARE(doc.GamesInMode(), 0);
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.GetTitle(), QStringLiteral("empty"));
        QCOMPARE(doc.GetPathName(), At("empty"));
        // Nothing read, yet both windows leave the record they showed before.
        QCOMPARE(view.m_calls, QStringList({"pos 3", "game", "stats"}));
    }

    void theOpenRecordIsNotReadAgain()
    {
        SavedRecord(At("Same"), 2);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("Same")));
        // The 9 exists only in memory. If one of the three opens below read the file again, the
        // history would fall back to {0, 2}.
        doc.AppendScore(1, 9);
        QVERIFY(doc.OpenRecord(At("Same")));
        QVERIFY(doc.OpenRecord(m_dir.path() + "/./Same"));
        // The link has a different path but leads to the same file, so comparing tidied path texts
        // would not be enough to recognise it. The record keeps the path it was first opened by.
        QVERIFY(QFile::link(At("Same"), At("SameLink")));
        QVERIFY(doc.OpenRecord(At("SameLink")));
        QCOMPARE(doc.Scores(1), History({0, 2, 9}));
        QCOMPARE(doc.GetPathName(), At("Same"));
    }

    void namesDifferingInCaseAreTwoPlayers()
    {
        // This needs a file system that tells upper from lower case. The scores 7 and 3 show which
        // of the two files was read.
        SavedRecord(At("Bob"), 7);
        SavedRecord(At("bob"), 3);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("Bob")));
        QVERIFY(doc.OpenRecord(At("bob")));
        QCOMPARE(doc.Scores(1), History({0, 3}));
        QCOMPARE(doc.GetTitle(), QStringLiteral("bob"));
    }

    void failedReadLeavesAFreshRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray saved = SavedRecord(At("whole"));
        // 332 is a multiple of the four bytes that each stored number takes, so this cut falls
        // between numbers, while 6 falls in the middle of the second one. Both must be refused
        // with the same message.
        QTest::newRow("cut after the last marker") << saved.left(332) << "Unexpected file format.";
        QTest::newRow("cut inside the settings") << saved.left(6) << "Unexpected file format.";
        QTest::newRow("history index 30")
            << QByteArray::fromHex("030000000100000001000000670400001e00000068040000")
            << "Unexpected file format.";
    }

    void failedReadLeavesAFreshRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Write(At("bad"), bytes);
        // A good record is opened first so that the failure has something to wipe: its path, title
        // and score of 5 must all be gone afterwards.
        SavedRecord(At("good"), 5);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("good")));
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        QVERIFY(!doc.OpenRecord(At("bad")));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QVERIFY(IsFresh(doc));
        QCOMPARE(g_pDoc, &doc);
    }

    void fileThatCannotBeOpenedLeavesTheRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "nobody" << "nobody was not found.";
        QTest::newRow("missing folder") << "nowhere/Bob" << "nowhere/Bob contains an invalid path.";
        QTest::newRow("a folder") << "folder" << "Access to folder was denied.";
        // Refused at once: opening a FIFO would wait for a writer.
        QTest::newRow("a FIFO with no writer") << "fifo" << "fifo is not a regular file, so it cannot hold a record.";
        QTest::newRow("a device") << "/dev/zero" << "/dev/zero is not a regular file, so it cannot hold a record.";
    }

    void fileThatCannotBeOpenedLeavesTheRecord()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // This runs once per row in the same folder. From the second row on, mkdir finds the
        // folder there and its result is ignored, while mkfifo would fail with EEXIST and is
        // called only when needed.
        QDir(m_dir.path()).mkdir("folder");
        if (!QFile::exists(At("fifo")))
            QCOMPARE(mkfifo(QFile::encodeName(At("fifo")).constData(), 0600), 0);
        SavedRecord(At("kept"), 8);
        // All rows but the device give relative names, which resolve against this folder. The
        // messages repeat the name as it was passed, so they contain no temporary path.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("kept")));
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!doc.OpenRecord(name));
        // Reading /dev/zero never reaches an end, so the refusal has to come from the kind of file
        // and not from its contents.
        QCOMPARE_LT(clock.elapsed(), 1000);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QCOMPARE(doc.GetPathName(), At("kept"));
        QCOMPARE(doc.GetTitle(), QStringLiteral("kept"));
        QCOMPARE(doc.Scores(1), History({0, 8}));
    }

    void saveAsSuggestion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suggestion");
        // Without a path, the title is cut at the first space, #, %, ;, / or backslash, and .tvl
        // is added. "x%y z" has its first such character at position 1, which gives "x.tvl"; "
        // lead" has it at position 0, so only ".tvl" is left. A path is returned unchanged, spaces
        // included.
        QTest::newRow("new record") << "" << "Untitled" << "Untitled.tvl";
        QTest::newRow("space") << "" << "Bob Smith" << "Bob.tvl";
        QTest::newRow("hash") << "" << "a#b" << "a.tvl";
        QTest::newRow("percent") << "" << "x%y z" << "x.tvl";
        QTest::newRow("semicolon") << "" << "p;q" << "p.tvl";
        QTest::newRow("slash") << "" << "d/e" << "d.tvl";
        QTest::newRow("backslash") << "" << "d\\e" << "d.tvl";
        QTest::newRow("first character") << "" << " lead" << ".tvl";
        QTest::newRow("dots kept") << "" << "v1.2" << "v1.2.tvl";
        QTest::newRow("path wins") << "/home/p/Bob Smith" << "Bob Smith" << "/home/p/Bob Smith";
    }

    void saveAsSuggestion()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, suggestion);
        CTarvelDoc doc;
        doc.SetPathName(path);
        doc.SetTitle(title);
        QCOMPARE(doc.SaveAsSuggestion(), suggestion);
    }

    void saveAsTakesTheNewName()
    {
        CTarvelDoc doc;
        doc.NewRecord();
        doc.AppendScore(4, 11);
        QSignalSpy recent(&doc, &CTarvelDoc::recentFileAdded);
        QVERIFY(doc.SaveRecordAs(At("Carol.tvl")));
        QCOMPARE(FileBytes(At("Carol.tvl")), Bytes(doc));
        QCOMPARE(doc.GetPathName(), At("Carol.tvl"));
        // The title is the whole file name, extension included.
        QCOMPARE(doc.GetTitle(), QStringLiteral("Carol.tvl"));
        QCOMPARE(recent.size(), 1);
    }

    void failedSaveAsKeepsTheFormerPath()
    {
        SavedRecord(At("former"));
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("former")));
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        // The folder is missing, so the record must go on belonging to its former file. Naming a
        // record after a player differs: there the new name stays even when the save fails.
        QVERIFY(!doc.SaveRecordAs(At("nowhere/Dan")));
        QCOMPARE(messages.at(0).at(0).toString(), At("nowhere/Dan") + " contains an invalid path.");
        QCOMPARE(doc.GetPathName(), At("former"));
        QCOMPARE(doc.GetTitle(), QStringLiteral("former"));
    }

    void namingAfterAPlayerUsesTheWorkingFolder()
    {
        QTemporaryDir work;
        QVERIFY(QDir::setCurrent(work.path()));
        // A file of that name is already there. Saving under a player's name is expected to
        // replace it, with no message sent.
        Write(work.filePath("Bob"), "someone else's bytes");
        CTarvelDoc doc;
        doc.NewRecord();
        doc.AppendScore(1, 4);
        QSignalSpy recent(&doc, &CTarvelDoc::recentFileAdded);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        doc.SaveUnderPlayerName("Bob");
        QCOMPARE(messages.size(), 0);
        QCOMPARE(FileBytes(work.filePath("Bob")), Bytes(doc));
        QCOMPARE(FileBytes(work.filePath("Bob")).size(), 344);
        // The name passed is relative, but the record must hold a full path, or it would point
        // elsewhere once the working folder changed. canonicalPath is used because the temporary
        // folder may itself be reached through a symbolic link.
        QCOMPARE(doc.GetPathName(), QDir(work.path()).canonicalPath() + "/Bob");
        QCOMPARE(doc.GetTitle(), QStringLiteral("Bob"));
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.at(0).at(0).toString(), doc.GetPathName());
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList{"Bob"});
    }

    void playerNameKeepsSpacesAndTitle()
    {
        QTemporaryDir work;
        QVERIFY(QDir::setCurrent(work.path()));
        CTarvelDoc doc;
        doc.NewRecord();
        // The name is used as typed, trailing space included. The cut at the first space belongs
        // to SaveAsSuggestion.
        doc.SaveUnderPlayerName("Bob Smith ");
        QVERIFY(QFile::exists(work.filePath("Bob Smith ")));
        QCOMPARE(doc.GetTitle(), QStringLiteral("Bob Smith "));
    }

    void emptyPlayerNameLeavesNoPath()
    {
        QTemporaryDir work;
        QVERIFY(QDir::setCurrent(work.path()));
        CTarvelDoc doc;
        doc.NewRecord();
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        doc.SaveUnderPlayerName("");
        QVERIFY(doc.GetPathName().isEmpty());
        QCOMPARE(messages.size(), 1);
        // The message starts with a space because the empty name stands before it.
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral(" contains an invalid path."));
        QVERIFY(QDir(work.path()).entryList(QDir::Files).isEmpty());
    }

    void failedSaveKeepsTheOldFile()
    {
        const QByteArray old = SavedRecord(At("Eve"), 3);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("Eve")));
        // With the 0 and 3 from the file this makes 102 scores, or 408 bytes at four bytes each,
        // well over the limit of 200 below.
        for (int i = 0; i < 100; ++i)
            doc.AppendScore(1, i);
        // Set by hand so that the check after the save can show that a failed save does not clear
        // the flag.
        doc.SetModifiedFlag(true);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        bool saved = true;
        {
            // The limit covers the whole process, so the checks wait until the block has lifted
            // it: a test log written to a file would run into it too.
            const FileSizeLimit limit(200);
            saved = doc.OnSaveDocument(At("Eve"));
        }
        QVERIFY(!saved);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Disk full while accessing %1.").arg(At("Eve")));
        QCOMPARE(FileBytes(At("Eve")), old);
        QCOMPARE(doc.IsModified(), true);
        QCOMPARE(doc.Scores(1).size(), std::size_t(102));
        // A save that first writes to a file beside the record must clear that file away when it
        // fails. Its name would begin with the record's own, hence the pattern.
        const QStringList left = QDir(m_dir.path()).entryList({"Eve*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{"Eve"});
    }

    void failedExportKeepsTheOldFile()
    {
        const QByteArray old("circles,game,score\n3,1,0\n3,2,4\n");
        Write(At("old.csv"), old);
        CTarvelDoc doc;
        doc.NewRecord();
        // Each row takes at least six bytes, as "3,2,0" and its line end do, so a hundred rows
        // exceed the limit of 200.
        for (int i = 0; i < 100; ++i)
            doc.AppendScore(1, i);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        bool exported = true;
        {
            const FileSizeLimit limit(200);
            exported = doc.ExportScores(At("old.csv"));
        }
        QVERIFY(!exported);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Disk full while accessing %1.").arg(At("old.csv")));
        QCOMPARE(FileBytes(At("old.csv")), old);
        const QStringList left = QDir(m_dir.path()).entryList({"old.csv*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{"old.csv"});
        // The record itself is untouched, and the next try can succeed.
        QCOMPARE(doc.Scores(1).size(), std::size_t(101));
        QVERIFY(doc.ExportScores(At("old.csv")));
        // Rows start with the history for 2 circles, and games are numbered from 1. The untouched
        // history {0} gives 2,1,0. The one for 3 circles begins 0, 0, 1, its first 0 followed by
        // the loop's 0 and 1, and so gives 3,1,0 then 3,2,0 then 3,3,1.
        QVERIFY(FileBytes(At("old.csv")).startsWith("circles,game,score\n2,1,0\n3,1,0\n3,2,0\n3,3,1\n"));
    }

    void exportSuggestion_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("suggestion");
        // Only a .tvl extension gives way to .csv; another one stays, as in notes.txt.csv. The
        // suggestion for an opened record lies in that record's folder, while a new record has no
        // folder to offer.
        QTest::newRow("new record") << "" << "Untitled.csv";
        QTest::newRow("named after a player") << "Bob" << At("Bob.csv");
        QTest::newRow("player file extension left out") << "Frank.tvl" << At("Frank.csv");
        QTest::newRow("another extension kept") << "notes.txt" << At("notes.txt.csv");
    }

    void exportSuggestion()
    {
        QFETCH(QString, open);
        QFETCH(QString, suggestion);
        CTarvelDoc doc;
        doc.NewRecord();
        if (!open.isEmpty()) {
            SavedRecord(At(open));
            QVERIFY(doc.OpenRecord(At(open)));
        }
        QCOMPARE(doc.ExportSuggestion(), suggestion);
    }

    void fileErrorMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        const QString inDir = At("x");
        // ENOENT alone does not say whether the file or its folder is missing, so the message
        // depends on what exists: x would lie in m_dir, which is there, but no/x in a folder that
        // is not.
        QTest::newRow("missing file") << inDir << ENOENT << inDir + " was not found.";
        QTest::newRow("missing folder") << At("no/x") << ENOENT << At("no/x") + " contains an invalid path.";
        QTest::newRow("not a folder") << inDir << ENOTDIR << inDir + " contains an invalid path.";
        QTest::newRow("empty name") << "" << ENOENT << " contains an invalid path.";
        QTest::newRow("denied") << inDir << EACCES << "Access to " + inDir + " was denied.";
        QTest::newRow("read-only disk") << inDir << EROFS << "Access to " + inDir + " was denied.";
        // The error is 0 here: that the name belongs to a folder is enough for this message.
        QTest::newRow("a folder") << m_dir.path() << 0 << "Access to " + m_dir.path() + " was denied.";
        QTest::newRow("busy") << inDir << EBUSY
                              << "A sharing violation occurred while accessing " + inDir + ".";
        QTest::newRow("disk full") << inDir << ENOSPC << "Disk full while accessing " + inDir + ".";
        // EFBIG shares its text with ENOSPC, which is why the tests using FileSizeLimit expect
        // "Disk full".
        QTest::newRow("too large") << inDir << EFBIG << "Disk full while accessing " + inDir + ".";
        QTest::newRow("too many files") << inDir << EMFILE
                                        << "Too many files were open while accessing " + inDir + ".";
        QTest::newRow("anything else") << inDir << EIO
                                       << "An unknown error occurred while accessing " + inDir + ".";
    }

    void fileErrorMessages()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, message);
        QCOMPARE(FileErrorMessage(name, error), message);
    }

    void aJustNamedRecordKeepsItsNameWhenTheSaveFails()
    {
        QTemporaryDir work;
        QVERIFY(QDir::setCurrent(work.path()));
        CTarvelDoc doc;
        doc.NewRecord();
        for (int i = 0; i < 100; ++i)
            doc.AppendScore(1, i);
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        {
            const FileSizeLimit limit(64);
            doc.SaveUnderPlayerName("Bob");
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Disk full while accessing Bob."));
        // The message carries the name as given, while the record already holds the full path, so
        // the player's name is not lost with the failed save.
        QCOMPARE(doc.GetPathName(), QDir(work.path()).canonicalPath() + "/Bob");
        QCOMPARE(doc.GetTitle(), QStringLiteral("Bob"));
        QVERIFY(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A record is saved only as a regular file: nothing takes the place of
    // a folder or a special file.
    void savingOverWhatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The test puts the full path in place of %1, since the rows hold only the short name.
        QTest::newRow("a folder") << "folder2" << "Access to %1 was denied.";
        QTest::newRow("a FIFO") << "fifo2" << "%1 is not a regular file, so it cannot hold a record.";
    }

    void savingOverWhatIsNoRegularFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QDir(m_dir.path()).mkdir("folder2");
        if (!QFile::exists(At("fifo2")))
            QCOMPARE(mkfifo(QFile::encodeName(At("fifo2")).constData(), 0600), 0);
        CTarvelDoc doc;
        doc.NewRecord();
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        QVERIFY(!doc.OnSaveDocument(At(name)));
        QCOMPARE(messages.at(0).at(0).toString(), message.arg(At(name)));
        const QFileInfo after(At(name));
        // A record that had taken the FIFO's place would make isFile true and fail here. So would
        // a FIFO that was removed, because exists would then be false.
        QVERIFY(after.isDir() || (!after.isFile() && after.exists()));
    }
};

TARVEL_REGISTER_TEST(DocumentTest);
#include "DocumentTest.moc"
