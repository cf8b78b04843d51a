/*
 * Plays whole sessions against the running program and compares window titles, record contents,
 * drawn pixels and the exact bytes of the saved files. The helpers inherited from AppUnderTest
 * start and stop the program, play games and reach its windows. An answer to a dialog is always
 * set up before the action that opens it, since the action returns only when the dialog is gone.
 * Each session builds on its own earlier steps, so their order matters, while the current folder
 * is changed once for all tests and restored at the end.
 */
#include "AppUnderTest.h"
#include "CommandIds.h"
#include "DialogInput.h"
#include "DrawnText.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "ModalAnswer.h"
#include "PrintPreviewPane.h"
#include "RecordFiles.h"
#include "StandardScrollBar.h"
#include "StatsWindow.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <map>
#include <memory>
#include <vector>

namespace {

// A player file as its ints: the settings, then each history's marker,
// index and scores, then the end marker; histories not given hold the one
// 0 of a new record.
QByteArray PlayerFileBytes(int circles, const std::map<int, std::vector<int>>& scores)
{
    // The size follows from the layout: a new record has 3 settings, 27 histories of 3 ints each
    // and the end marker, 85 ints or 340 bytes. Each further score adds 4 bytes.
    QByteArray bytes;
    const auto put = [&bytes](qint32 v) {
        // Writes the lowest byte first whatever the machine's own order: 1127 is 0x0467 and
        // becomes 67 04 00 00.
        for (int k = 0; k < 4; ++k)
            bytes.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    // The number of circles is the setting that the tests vary. The pause is not among these ints,
    // so the session can change it and still expect the same two 1s.
    put(circles);
    put(1);
    put(1);
    // History i belongs to the game with i + 2 circles, so scores of 3 circles are under key 1.
    for (int i = 0; i < 27; ++i) {
        put(1127);
        put(i);
        const auto it = scores.find(i);
        // The conditional gives a temporary copy in both cases, and the range-for keeps it alive
        // for the whole loop.
        for (int s : it == scores.end() ? std::vector<int>{0} : it->second)
            put(s);
    }
    put(1128);
    return bytes;
}

}  // namespace

// The whole program as a player uses it, started as main starts it, with a
// profile and a working folder of its own.
class EndToEndTest : public QObject, public AppUnderTest {
    Q_OBJECT

    QString m_oldCurrent;

    StatsWindow* Stats() const { return View().m_pStatsWnd; }
    // Reads the title of the native window rather than the widget's property. The handle is null
    // until that window exists, so the program has to be started first.
    QString Title() const { return Frame()->windowHandle()->title(); }

    void AnswerFileDialog(const QString& name)
    {
        // The name is captured by value because this function returns before the dialog opens; a
        // reference to the parameter could be dangling by then.
        AnswerNextModal([this, name](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            dialog->setDirectory(m_files.path());
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->clear();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // Histories are compared as whole lists: History{0} matches those of a new record, History{}
    // those without a single score.
    bool EveryHistoryIs(const History& h) const
    {
        for (const History& scores : Doc().AllScores())
            if (scores != h)
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseOwnFolders());
        // Stored before the change, so that cleanupTestCase can go back to it.
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_files.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    // Qt Test calls this after every test function and data row, failed ones included, so the next
    // one can start the program afresh.
    void cleanup()
    {
        Stop();
    }

    void aPlayersSession()
    {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QCOMPARE(Title(), QStringLiteral("Untitled - Tarvel"));

        // A short pause, set as the player sets it.
        AnswerNextModal([](QWidget* dialog) {
            QLineEdit* pause = nullptr;
            // The edit is recognised by its text, 0.3, the pause of a new record; another default
            // would leave the pointer null.
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                if (edit->text() == QLatin1String("0.3"))
                    pause = edit;
            QVERIFY(pause);
            Retype(pause, QStringLiteral("0.01"));
            QTest::mouseClick(Button(dialog, QStringLiteral("OK")), Qt::LeftButton);
        });
        ClickButton(ID_GAME_CONFIGURE);
        QCOMPARE(Doc().m_dPause, 0.01);

        // Three turns in mode 3, then a wrong press: score 3, and the name.
        AnswerNextModal([](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("Bob"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        PlayGame(3);
        // The history starts with the 0 of a new record, and the game's score of 3 is added after
        // it.
        const QByteArray first = PlayerFileBytes(3, {{1, {0, 3}}});
        QCOMPARE(FileBytes(File("Bob")), first);
        QCOMPARE(Title(), QStringLiteral("Bob - Tarvel"));
        QCOMPARE(QSettings().value("Recent File List/File1").toString(), File("Bob"));
        // Mode 3's cell of score 3 in the all-modes graph, one game: M 3,
        // CH 30, YB 190, so rows 70 to 99, in column 1 of width CW.
        const int cw = std::min((View().m_rcStats.Width() - 109) / 27, 30);
        const QImage& graph = Stats()->Picture();
        // Samples near the middle of the cell, away from its edges: with cw 30, x is 125 here and
        // 95 in the next check, one column to the left.
        QCOMPARE(graph.pixelColor(79 + cw + 1 + cw / 2, 85), QColor(169, 18, 14));
        QCOMPARE(graph.pixelColor(79 + 1 + cw / 2, 85), QColor(Qt::white));  // mode 2: none

        // The next game saves without asking.
        PlayGame(0);
        QCOMPARE(FileBytes(File("Bob")), PlayerFileBytes(3, {{1, {0, 3, 0}}}));
        QCOMPARE(FileBytes(File("Bob")).size(), first.size() + 4);

        // File > New, and back through the recent-file entry.
        QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Title(), QStringLiteral("Untitled - Tarvel"));
        QVERIFY(EveryHistoryIs(History{0}));
        QMenu* fileMenu = Frame()->menuBar()->actions().at(0)->menu();
        // Runs what opening the menu would run, without popping it up, before the state of the
        // recent-file entry is read.
        emit fileMenu->aboutToShow();
        QAction* recent = Frame()->Action(ID_FILE_MRU_FILE1);
        QVERIFY(recent->isVisible() && recent->isEnabled());
        recent->trigger();
        QCOMPARE(Title(), QStringLiteral("Bob - Tarvel"));
        QCOMPARE(Doc().Scores(1), History({0, 3, 0}));

        // One more circle, by the scroll bar's lower arrow.
        StandardScrollBar* bar = Game()->ScrollBarWidget();
        // Three pixels above the bottom edge, which lies inside the lower arrow.
        const QPoint arrow(bar->width() / 2, bar->height() - 3);
        QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        QCOMPARE(Doc().m_nCircles, 4);
        QCOMPARE(bar->value(), 7);

        // The current-mode graph of mode 4: one game, XE 30, the heading at
        // X0 + 90.
        ClickButton(ID_STATS_CURRENT);
        QVERIFY(Doc().m_bCurrentMode);
        // Gives an empty string when the heading is drawn as expected; otherwise its text becomes
        // the failure message.
        const QString differs = TextDiffers(Stats()->Picture(), 169, 15, QStringLiteral("4-Circle Game"),
                                            View().m_fontHeading, Qt::black);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // Help, and back with a click in the game window.
        Frame()->Action(ID_HELP_GAME)->trigger();
        QVERIFY(View().m_bHelpMode && !Stats()->isVisible());
        QTest::mouseClick(Game()->Client(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!View().m_bHelpMode && Stats()->isVisible());

        // Save As under a new name.
        AnswerFileDialog(QStringLiteral("Carol"));
        Frame()->Action(ID_FILE_SAVE_AS)->trigger();
        // The first setting is now 4 because of the scroll bar click, while the scores stay with 3
        // circles. "Carol" was typed without an extension and is saved as Carol.tvl.
        QCOMPARE(FileBytes(File("Carol.tvl")), PlayerFileBytes(4, {{1, {0, 3, 0}}}));
        QCOMPARE(Title(), QStringLiteral("Carol.tvl - Tarvel"));

        // Print preview, in the frame and closed again.
        Frame()->Action(ID_FILE_PRINT_PREVIEW)->trigger();
        // Gives null when the central widget is something else, so the next check also proves that
        // the preview has opened.
        auto* preview = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(preview);
        // Polled, because the page count need not be ready as soon as the preview opens.
        QTRY_COMPARE(preview->Preview()->pageCount(), 1);
        preview->findChild<QToolBar*>()->actions().last()->trigger();  // Close
        QCOMPARE(Frame()->centralWidget(), &View());
    }

    void namingAfterAnExistingFileAsksFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("a player file") << "Ann" << "Ann already holds a player record. Replace it with this one?";
        QTest::newRow("another file") << "notes" << "notes already exists and is not a player record. Replace it?";
    }

    void namingAfterAnExistingFileAsksFirst()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        const QByteArray ann = PlayerFileBytes(5, {{3, {0, 6, 2}}});
        // Both files are written before the program starts, and their bytes are compared again at
        // the end to show that a No changes neither.
        Write(File("Ann"), ann);
        Write(File("notes"), "milk, eggs\n");
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QString asked;
        bool askedAgain = false;
        AnswerNextModal([&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            QTest::keyClicks(edit, name);
            AnswerNextMessage([&](QMessageBox* box) {
                asked = box->text();
                // QMessageBox matches a plain letter to the mnemonics of its buttons, so Alt is
                // not needed.
                QTest::keyClick(box, Qt::Key_N);  // No
            });
            QTest::keyClick(dialog, Qt::Key_Return);
            // Read after the question has closed and before Cancel: the name dialog must still be
            // open with the whole name selected.
            askedAgain = dialog->isVisible() && edit->selectedText() == name;
            QTest::mouseClick(Button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        });
        PlayGame(0);
        QCOMPARE(asked, question);
        QVERIFY(askedAgain);
        QCOMPARE(FileBytes(File("Ann")), ann);
        QCOMPARE(FileBytes(File("notes")), QByteArray("milk, eggs\n"));
        QCOMPARE(Title(), QStringLiteral("Untitled - Tarvel"));
        QVERIFY(Doc().GetPathName().isEmpty());
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("circles");  // of the record opened
        const QByteArray whole = PlayerFileBytes(5, {{3, {0, 4, 7}}});
        // The whole file has 87 ints, 348 bytes. Without the last 10, the end marker, the last
        // score and half of the last index are gone. The 3 circles expected are those of a fresh
        // record, not the 5 in the file.
        QTest::newRow("cut short") << whole.left(whole.size() - 10) << "Unexpected file format." << false << 3;
        // A file of 0 bytes is not read: the record keeps its defaults.
        QTest::newRow("empty, 0 bytes") << QByteArray() << QString() << true << 3;
        QByteArray noHistories;
        // Just the settings and the end marker, 16 bytes with no history between them: a valid
        // file, so its 5 circles are taken.
        for (qint32 v : {5, 1, 1, 1128})
            noHistories.append(reinterpret_cast<const char*>(&v), 4);
        QTest::newRow("every history empty") << noHistories << QString() << true << 5;
    }

    // Each from the command line and from File > Open.
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, opens);
        QFETCH(int, circles);
        const QString path = File("Damaged");
        Write(path, bytes);

        QString shown;
        if (!message.isEmpty())
            AcceptNextMessage(&shown);
        QCOMPARE(Start({path}), opens);
        QCOMPARE(shown, message);
        if (!opens) {
            // A start that failed on its file must end with exit code 1. That program object is
            // then dropped, and a new one started without a file for the second half.
            QCOMPARE(m_app->ExitInstance(), 1);
            m_app.reset();
            QVERIFY(Start());
        } else {
            QCOMPARE(Title(), QStringLiteral("Damaged - Tarvel"));
            // A file without histories leaves the lists empty, unlike a new record, where each
            // holds one 0.
            QVERIFY(EveryHistoryIs(History{}));
            QCOMPARE(Doc().m_nCircles, circles);
        }

        Frame()->Action(ID_FILE_NEW)->trigger();
        // Changes the record first, so that the checks below can tell an opened or fresh record
        // from one left as it was.
        Doc().m_nCircles = 7;
        Doc().AppendScore(1, 9);
        // Cleared so that the message from the command-line start can't pass for the one expected
        // from File > Open.
        shown.clear();
        if (!message.isEmpty())
            AcceptNextMessage(&shown);
        // The message and the file dialog both appear as a result of the trigger below, so both
        // answers are set up ahead of it.
        AnswerFileDialog(QStringLiteral("Damaged"));
        Frame()->Action(ID_FILE_OPEN)->trigger();
        QTRY_COMPARE(shown, message);
        if (opens) {
            QCOMPARE(Title(), QStringLiteral("Damaged - Tarvel"));
            QVERIFY(EveryHistoryIs(History{}));
            QCOMPARE(Doc().m_nCircles, circles);
        } else {
            // A fresh record in place of the spoilt one.
            QCOMPARE(Title(), QStringLiteral("Untitled - Tarvel"));
            QVERIFY(EveryHistoryIs(History{0}));
            QCOMPARE(Doc().m_nCircles, circles);
        }
    }
};

TARVEL_REGISTER_TEST(EndToEndTest);
#include "EndToEndTest.moc"
