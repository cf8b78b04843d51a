#include "FakeView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTest>

class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void freshRecordHasDefaultsAndOneZeroPerHistory()
    {
        FakeView view;
        CTarvelDoc doc;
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
        for (const History& h : doc.m_scores)
            QCOMPARE(h, History{0});
        QCOMPARE(doc.GamesInMode(), 1);
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.IsModified(), false);
        QCOMPARE(view.m_calls, QStringList({"pos 3", "game", "stats"}));
    }

    void queriesAfterAGameInModeFour()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        doc.m_scores[2].push_back(5);
        doc.m_nCircles = 4;
        QCOMPARE(doc.m_scores[2], History({0, 5}));
        QCOMPARE(doc.GamesInMode(), 2);
        QCOMPARE(doc.MaxScore(), 5);
        doc.m_bCurrentMode = true;
        QCOMPARE(doc.GamesInMode(), 2);
        QCOMPARE(doc.MaxScore(), 5);
        doc.m_nCircles = 3;
        QCOMPARE(doc.MaxScore(), 0);
        QCOMPARE(doc.GamesInMode(), 1);
    }

    void allModesMaximumIncludesTheLastHistory()
    {
        CTarvelDoc doc;
        doc.OnNewDocument();
        doc.m_scores[26].push_back(9);
        doc.m_scores[0].push_back(4);
        QCOMPARE(doc.MaxScore(), 9);
        doc.m_bCurrentMode = true;
        doc.m_nCircles = 2;
        QCOMPARE(doc.MaxScore(), 4);
    }

    void emptyHistoriesGiveZero()
    {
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
        doc.ResetRecord();
        QCOMPARE(doc.m_bGridLines, true);
        QCOMPARE(doc.m_dPause, 0.3);
        QCOMPARE(doc.m_bCurrentMode, false);
        QCOMPARE(doc.m_bInGame, false);
        QCOMPARE(doc.m_nCircles, 3);
        QCOMPARE(doc.m_nTurnLength, 7);
        QCOMPARE(doc.m_nTimerId, 4);
        QCOMPARE(doc.m_nSequence[0], 6);
        for (const History& h : doc.m_scores)
            QVERIFY(h.empty());
    }

    void modeScrollPosition_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("position");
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
        view.m_bChildren = false;
        CTarvelDoc doc;
        doc.SetView(&view);
        doc.m_nCircles = 27;
        doc.SyncModeScrollBar();
        QCOMPARE(view.m_calls, QStringList({"game", "stats"}));
        view.m_bChildren = true;
        doc.SyncModeScrollBar();
        QCOMPARE(view.m_calls.mid(2), QStringList({"pos 92", "game", "stats"}));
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
