/*
 * Tests CTarvelDoc, the record, without real windows: FakeView logs what the record asks of it in
 * m_calls and gives back the answers a test has set. Histories are indexed by circles less 2, so
 * modes 2 to 27 use 0 to 25, and history 26 belongs to no mode. The tests cover the defaults, the
 * census kept beside each history, the queries over scores, the conversions for scroll bar and
 * timer, and the order of calls a command makes. Most tests build their own record; g_pDoc is the
 * global shared state and follows the record that OnNewDocument was called on.
 */
#include "FakeView.h"
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class RecordTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void freshRecordHasDefaultsAndOneZeroPerHistory()
    {
        FakeView view;
        CTarvelDoc doc;
        // The view is set before OnNewDocument, so that the calls made for the fresh record are
        // logged and can be compared below.
        doc.SetView(&view);
        QVERIFY(doc.OnNewDocument());
        QCOMPARE(g_pDoc, &doc);
        QCOMPARE(doc.m_nCircles, 3);
        QCOMPARE(doc.m_dPause, 0.3);
        QCOMPARE(doc.m_bShowLength, true);
        QCOMPARE(doc.m_nGamesPerColor, 1);
        QCOMPARE(doc.m_bCurrentMode, false);
        QCOMPARE(doc.m_bInGame, false);
        QCOMPARE(doc.m_bGraphScrolls, false);
        QCOMPARE(doc.m_bGridLines, false);
        for (const History& h : doc.AllScores())
            QCOMPARE(h, History{0});
        // The single 0 that each fresh history starts with counts as a game.
        QCOMPARE(doc.GamesInMode(), 1);
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.IsModified(), false);
        QCOMPARE(view.m_calls, QStringList({"pos 3", "game", "stats"}));
    }

    // The census the record keeps as it changes, against one taken of the
    // histories afresh; each step: "new", "append H S", "fill H N" (N
    // games of scores 0 to 36 in turn), "set H", "reset", "open FILE".
    void theKeptCensusFollowsEveryChange_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("games") << QStringList{"new", "append 1 4", "append 1 0", "append 25 7"};
        QTest::newRow("past the counted rows") << QStringList{"new", "append 2 1023", "append 2 1024", "append 2 3"};
        QTest::newRow("a huge score") << QStringList{"new", "append 0 2000000000", "append 0 1"};
        QTest::newRow("negative scores") << QStringList{"new", "append 4 -3", "append 4 -2000000000"};
        QTest::newRow("set and reset") << QStringList{"new", "set 1", "append 1 2", "reset", "append 1 6"};
        QTest::newRow("open") << QStringList{"new", "append 1 9", "open good", "append 0 5"};
        QTest::newRow("damaged open") << QStringList{"new", "append 1 9", "open cut", "append 1 1"};
        QTest::newRow("new after games") << QStringList{"new", "append 1 9", "append 26 12", "new"};
        QTest::newRow("a long history")
            << QStringList{"new", "fill 5 3000", "append 5 5000", "append 5 -1", "fill 5 10"};
    }

    void theKeptCensusFollowsEveryChange()
    {
        QFETCH(QStringList, steps);
        // The first file fills history 3 with 0, 2, 70000, 2 and history 26 with -1. The second
        // has no end marker, so it cannot be read.
        Write(m_dir.filePath("good"), Ints({5, 1, 1, 1127, 3, 0, 2, 70000, 2, 1127, 26, -1, 1128}));
        Write(m_dir.filePath("cut"), Ints({5, 1, 1, 1127, 3, 0, 2}));
        CTarvelDoc doc;
        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            if (words[0] == "new")
                doc.NewRecord();
            else if (words[0] == "append")
                doc.AppendScore(words[1].toInt(), words[2].toInt());
            else if (words[0] == "fill")
                for (int k = 0; k < words[2].toInt(); ++k)
                    doc.AppendScore(words[1].toInt(), k % 37);
            else if (words[0] == "set")
                doc.SetScores(words[1].toInt(), {3, 3, 0, 100000});
            else if (words[0] == "reset")
                doc.ResetRecord();
            else
                doc.OpenRecord(m_dir.filePath(words[1]));
            // All histories are checked after each step, so a change to one that upsets the census
            // of another shows at once, with the step that did it.
            for (int i = 0; i < kHistoryCount; ++i)
                QVERIFY2(doc.Census(i) == TakeCensus(doc.Scores(i)), qPrintable(step + " in history " + QString::number(i)));
        }
    }

    // Worked by hand: the rows end at the highest score below the limit.
    void aCensusByHand()
    {
        CTarvelDoc doc;
        // Row n counts the games that scored n: one 0, no 1, two 2s, no 3 or 4, one 5. The scores
        // 70000 and -1 have no row and make up the 2 in beyond.
        doc.SetScores(3, {2, 0, 2, 70000, -1, 5});
        const HistoryCensus& census = doc.Census(3);
        QCOMPARE(census.rows, std::vector<std::uint32_t>({1, 0, 2, 0, 0, 1}));
        QCOMPARE(census.beyond, std::uint64_t{2});
        QCOMPARE(census.highest, 70000);
        // With no scores the highest is the smallest int, so that the first score added, even a
        // negative one, can replace it.
        QCOMPARE(doc.Census(4).highest, std::numeric_limits<int>::min());
        QVERIFY(doc.Census(4).rows.empty());
    }

    // A census taken with another row limit keeps it for the games added
    // after: each is counted as a census taken afresh would count it.
    void aCensusGrowsByItsOwnRowLimit_data()
    {
        QTest::addColumn<unsigned>("limit");
        QTest::newRow("below the kept one") << 4u;
        QTest::newRow("the kept one") << kCensusRows;
        QTest::newRow("above the kept one") << 4 * kCensusRows;
    }

    void aCensusGrowsByItsOwnRowLimit()
    {
        QFETCH(unsigned, limit);
        // With the limit at 4, the scores 2 and 0 get rows while 3000 and 5 fall beyond; adding 1
        // later must still land in a row, and 2000, 4000 and -3 must not.
        History scores{2, 0, 3000, 5};
        HistoryCensus census = TakeCensus(scores, limit);
        for (int score : {2000, 1, 4000, -3}) {
            census.Add(score);
            scores.push_back(score);
            QVERIFY(census == TakeCensus(scores, limit));
        }
    }

    void queriesAfterAGameInModeFour()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        // History 2 belongs to mode 4, as the index is the number of circles less 2.
        doc.AppendScore(2, 5);
        doc.m_nCircles = 4;
        QCOMPARE(doc.Scores(2), History({0, 5}));
        QCOMPARE(doc.GamesInMode(), 2);
        QCOMPARE(doc.MaxScore(), 5);
        // The switch narrows MaxScore from all histories to that of the current mode. GamesInMode
        // follows m_nCircles with the switch on or off.
        doc.m_bCurrentMode = true;
        QCOMPARE(doc.GamesInMode(), 2);
        QCOMPARE(doc.MaxScore(), 5);
        // Mode 3 has only its first 0, so the 5 scored in mode 4 no longer counts.
        doc.m_nCircles = 3;
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.GamesInMode(), 1);
    }

    void allModesMaximumIncludesTheLastHistory()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        // No mode reaches history 26, yet the maximum over all modes includes it. With the switch
        // on and two circles, only history 0 with its 0 and 4 is asked.
        doc.AppendScore(26, 9);
        doc.AppendScore(0, 4);
        QCOMPARE(doc.MaxScore(), 9);
        doc.m_bCurrentMode = true;
        doc.m_nCircles = 2;
        QCOMPARE(doc.MaxScore(), 4);
    }

    void emptyHistoriesGiveZero()
    {
        // Without OnNewDocument the histories are empty. MaxScore must then give 0 and not the
        // smallest int that an empty census holds as its highest.
        CTarvelDoc doc;
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.GamesInMode(), 0);
        doc.m_bCurrentMode = true;
        QCOMPARE(doc.MaxScore(), 0);
    }

    void resetKeepsGridLinesAndGameScratch()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        doc.m_bGridLines = true;
        doc.m_dPause = 2.5;
        doc.m_bCurrentMode = true;
        doc.m_bInGame = true;
        doc.m_nCircles = 9;
        doc.m_nTurnLength = 7;
        doc.m_nTimerId = 4;
        doc.m_nSequence[0] = 6;
        // Settings and the in-game flag go back to their defaults, while grid lines, turn length,
        // timer id and sequence stay.
        doc.ResetRecord();
        QCOMPARE(doc.m_bGridLines, true);
        QCOMPARE(doc.m_dPause, 0.3);
        QCOMPARE(doc.m_bCurrentMode, false);
        QCOMPARE(doc.m_bInGame, false);
        QCOMPARE(doc.m_nCircles, 3);
        QCOMPARE(doc.m_nTurnLength, 7);
        QCOMPARE(doc.m_nTimerId, 4);
        QCOMPARE(doc.m_nSequence[0], 6);
        // A reset leaves the histories empty, unlike OnNewDocument, which gives each a first 0.
        for (const History& h : doc.AllScores())
            QVERIFY(h.empty());
    }

    void modeScrollPosition_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("position");
        // The positions match 3.7 for each mode above 2 with the fraction dropped: mode 12 gives
        // 37, and mode 27 gives 92 from 92.5.
        const int positions[] = {0,  3,  7,  11, 14, 18, 22, 25, 29, 33, 37, 40, 44,
                                 48, 51, 55, 59, 62, 66, 70, 74, 77, 81, 85, 88, 92};
        for (int mode = 2; mode <= 27; ++mode)
            QTest::addRow("mode %d", mode) << mode << positions[mode - 2];
    }

    void modeScrollPosition()
    {
        QFETCH(int, mode);
        QFETCH(int, position);
        QCOMPARE(ModeScrollPosition(mode), position);
    }

    void playbackInterval_data()
    {
        QTest::addColumn<double>("pause");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("default") << 0.3 << 300;
        // As a double, 2.01 * 1000 comes out just below 2010, and the fraction is dropped and not
        // rounded.
        QTest::newRow("2.01 truncates") << 2.01 << 2009;
        QTest::newRow("shortest") << 0.01 << 10;
        QTest::newRow("longest") << 10.0 << 10000;
    }

    void playbackInterval()
    {
        QFETCH(double, pause);
        QFETCH(int, milliseconds);
        QCOMPARE(PlaybackInterval(pause), milliseconds);
    }

    void syncSkipsTheScrollBarUntilChildrenExist()
    {
        FakeView view;
        // As long as the view has no child windows there is no scroll bar to move, but both
        // redraws are still asked for.
        view.m_bChildren = false;
        CTarvelDoc doc;
        doc.SetView(&view);
        doc.m_nCircles = 27;
        doc.SyncModeScrollBar();
        QCOMPARE(view.m_calls, QStringList({"game", "stats"}));
        view.m_bChildren = true;
        doc.SyncModeScrollBar();
        // The first two entries are from the sync before, so only the later ones are compared.
        QCOMPARE(view.m_calls.mid(2), QStringList({"pos 92", "game", "stats"}));
    }

    // The record's commands, with the record alone: what each asks of the
    // view and its game window, in order.
    void theCommandsAskTheViewInTheirOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QStringList>("calls");
        const QStringList started{"show", "timer 1 every 300"};
        QTest::newRow("new") << "new" << false << true << false << true << false << started;
        QTest::newRow("new in help mode")
            << "new" << true << true << false << true << false << (QStringList{"leave help"} + started);
        // Help mode is left even though no game can start while the game window is hidden, so no
        // timer follows.
        QTest::newRow("new, game window hidden")
            << "new" << true << false << false << true << false << QStringList{"leave help"};
        QTest::newRow("abort") << "abort" << false << true << true << true << false << QStringList{"kill 7"};
        QTest::newRow("end, with a file")
            << "end" << false << true << true << true << true << QStringList{"kill 7", "stats", "wait", "done"};
        // Without a file the record asks for a name, and a refusal ends the command there. The
        // score is kept all the same, as the check on history 3 shows.
        QTest::newRow("end, name cancelled")
            << "end" << false << true << true << false << false << QStringList{"kill 7", "stats", "ask name"};
        // A running timer must be killed and started again to take on the new pause: 2.01 seconds
        // give 2009 milliseconds.
        QTest::newRow("configure in a game")
            << "configure" << false << true << true << true << false
            << QStringList{"ask settings", "kill 7", "timer 1 every 2009", "stats"};
        QTest::newRow("configure between games")
            << "configure" << false << true << false << true << false << QStringList{"ask settings", "stats"};
        QTest::newRow("configure cancelled")
            << "configure" << false << true << true << false << false << QStringList{"ask settings"};
    }

    void theCommandsAskTheViewInTheirOrder()
    {
        QFETCH(QString, command);
        QFETCH(bool, help);
        QFETCH(bool, shown);
        QFETCH(bool, inGame);
        QFETCH(bool, answer);
        QFETCH(bool, hasFile);
        QFETCH(QStringList, calls);
        FakeView view;
        CTarvelDoc doc;
        doc.SetView(&view);
        QVERIFY(doc.OnNewDocument());
        const QString path = m_dir.filePath("Ann");
        if (hasFile)
            QVERIFY(doc.SaveRecordAs(path));
        // Five circles make history 3 the one that gets the score, and a turn length of 4 makes
        // the score 3, one less than the turn that was being played.
        doc.m_nCircles = 5;
        doc.m_bInGame = inGame;
        doc.m_nTimerId = 7;
        doc.m_nTurnLength = 4;
        view.m_bHelp = help;
        view.m_bGameShown = shown;
        view.m_bAnswer = answer;
        view.m_dPause = 2.01;
        // Making and saving the record has already logged calls; only those of the command are to
        // be compared.
        view.m_calls.clear();

        if (command == "new")
            doc.OnGameNew();
        else if (command == "abort")
            doc.OnGameAbort();
        else if (command == "end")
            doc.EndGame();
        else
            doc.OnConfigure();

        QCOMPARE(view.m_calls, calls);
        if (command == "new") {
            QCOMPARE(doc.m_bInGame, shown);
            // A started game begins with turn length 1. With the window hidden the 4 set above
            // must remain.
            QCOMPARE(doc.m_nTurnLength, shown ? 1 : 4);
            // Each member names one of the five circles, so it lies in 0 to 4.
            for (int member : doc.m_nSequence)
                QVERIFY(member >= 0 && member < 5);
        }
        if (command == "end") {
            QCOMPARE(doc.m_bInGame, false);
            QCOMPARE(doc.Scores(3), History({0, 3}));
            // The game just ended must already be in the file, without a separate save.
            if (hasFile)
                QCOMPARE(FileBytes(path), Bytes(doc));
        }
        if (command == "configure")
            QCOMPARE(doc.m_dPause, answer ? 2.01 : 0.3);
    }

    void windowOperationsDoNothingWithoutAView()
    {
        CTarvelDoc doc;
        doc.SyncModeScrollBar();
        doc.RedrawGameWindow();
        doc.RedrawStatsWindow();
        QVERIFY(doc.OnNewDocument());
    }

    void destructorClearsTheGlobal()
    {
        {
            CTarvelDoc doc;
            doc.OnNewDocument();
            QCOMPARE(g_pDoc, &doc);
        }
        QCOMPARE(g_pDoc, nullptr);
    }
};

TARVEL_REGISTER_TEST(RecordTest);
#include "RecordTest.moc"
