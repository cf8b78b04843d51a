/*
 * Drives the program through its main window as a player would and compares menus, toolbar,
 * caption, status bar, record and profile file with what is expected. Tests start it with Start(),
 * act through Trigger() or through key and mouse events, and read the outcome from Frame(), View()
 * and Doc(). Dialogs run inside the step that opens them, so AnswerNextModal() or
 * AcceptNextMessage() has to be called before that step. cleanup() stops the program and deletes
 * the profile after every test, so settings and recent files don't reach the next one.
 */
#include "AppUnderTest.h"
#include "CommandIds.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "Mnemonics.h"
#include "ModalAnswer.h"
#include "PrintPreviewPane.h"
#include "RecordFiles.h"
#include "StatsWindow.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QLineEdit>
#include <QToolButton>
#include <QWindow>
#include <QWhatsThis>

#include <memory>

namespace {

// What the player sees of a menu or toolbar: each visible item's text (or
// the tooltip, for a button), then its prompt; "-" for a separator.
QStringList Items(const QList<QAction*>& actions, bool tooltips)
{
    QStringList items;
    for (QAction* a : actions) {
        // A hidden action takes no place in the result, not even as a dash, so the expected lists
        // hold just what is on screen.
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
            items << QStringLiteral("-");
        else
            items << (tooltips ? a->toolTip() : a->text()) + QStringLiteral(" | ") + a->statusTip();
    }
    return items;
}

// The index counts from the left, from 0: File, View, Game, Statistics, Help, the order
// menusAsThePlayerSeesThem() checks. at() needs an index that exists.
QMenu* Menu(CMainFrame* frame, int index)
{
    return frame->menuBar()->actions().at(index)->menu();
}

}  // namespace

// QTest runs the private slots as tests, in the order they are declared. Slots ending in _data
// fill the table for the test of the same name, which then runs once for each row.
class AppTest : public QObject, public AppUnderTest {
    Q_OBJECT

private slots:
    // Runs once, before the first test. When it fails, QTest skips the tests of this class, so
    // none runs without the folders set up here.
    void initTestCase()
    {
        QVERIFY(UseOwnFolders());
    }

    // Runs after every test and every data row, also when a check failed halfway. The program has
    // to stop first: it can still write its profile while ending, as
    // aPreviewOpenAtTheEndKeepsItsPageCount() shows, and would bring the deleted file back.
    void cleanup()
    {
        Stop();
        QFile::remove(ProfileFile());
    }

    void startsMaximisedWithAFreshRecord()
    {
        QVERIFY(Start());
        // The state is a set of flags, so the one flag is tested rather than the whole value
        // compared.
        QVERIFY(Frame()->windowState() & Qt::WindowMaximized);
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("Untitled - Tarvel"));
        QCOMPARE(g_pDoc, &Doc());
        // A fresh level holds a single score of 0, not an empty history. Later scores come after
        // it, so one game of 6 reads {0, 6}.
        QCOMPARE(Doc().Scores(1), History{0});
        QCOMPARE(Frame()->centralWidget(), &View());
        QCOMPARE(Frame()->statusBar()->currentMessage(), QString());
    }

    void cannotBeMadeSmallerThan700By550()
    {
        QVERIFY(Start());
        // The window starts maximised, so it has to be a normal one before a resize can put the
        // lower limit to the test.
        Frame()->showNormal();
        Frame()->resize(300, 200);
        // The limit of 700 by 550 is for the window with its frame, while minimumSize() leaves the
        // frame out. The difference between the two geometries is added back: with a frame taking
        // 8 by 30, the minimum size would have to be 692 by 520.
        const QSize outer = Frame()->minimumSize() + (Frame()->frameGeometry().size() - Frame()->size());
        QCOMPARE(outer, QSize(700, 550));
        QVERIFY(Frame()->width() >= Frame()->minimumWidth());
    }

    void menusAsThePlayerSeesThem()
    {
        QVERIFY(Start());
        QStringList titles;
        for (QAction* a : Frame()->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&File", "&View", "&Game", "&Statistics", "&Help"}));
        // An empty string means that no two menus share a letter.
        QCOMPARE(MnemonicClash(Frame()->menuBar()), QString());
        // The part of a text after the tab is the shortcut shown at the right of the menu. With no
        // recent files, one entry named "Recent File" holds their place.
        QCOMPARE(Items(Menu(Frame(), 0)->actions(), false),
                 QStringList({"&New\tCtrl+N | Create a new document",
                              "&Open...\tCtrl+O | Open an existing document",
                              "Save &As... | Save the active document with a new name",
                              "&Export Scores... | Export the scores as a CSV file",
                              "-",
                              "&Print...\tCtrl+P | Print the active document",
                              "Print Pre&view | Display full pages",
                              "P&rint Setup... | Change the printer and printing options",
                              "-",
                              "Recent File | Open this document",
                              "-",
                              "E&xit | Quit the application; prompts to save documents"}));
        QCOMPARE(Items(Menu(Frame(), 1)->actions(), false),
                 QStringList({"Toolbar | Show or hide the toolbar",
                              "Status Bar | Show or hide the status bar",
                              "Game window | Show or hide the game window",
                              "Statistics window | Show or hide the statistics window",
                              "Marks for Colours | Mark a wrong press with a white cross in the red circle "
                              "and a white ring in the green one"}));
        QCOMPARE(Items(Menu(Frame(), 2)->actions(), false),
                 QStringList({"New  | Begin a new game", "Abort | Abort the current game",
                              "Configure | Configure game",
                              "Sound | Play each circle's tone as it lights or is pressed, and a low tone "
                              "for a wrong press"}));
        QCOMPARE(Items(Menu(Frame(), 3)->actions(), false),
                 QStringList({"for ALL integers | Show statistics for ALL integers",
                              "for CURRENT integer | Show statistics for CURRENT integer",
                              "Show grid lines | Show grid lines on statistics graph"}));
        QCOMPARE(Items(Menu(Frame(), 4)->actions(), false),
                 QStringList({"&About Tarvel ... | Display program information, version number and copyright",
                              "-",
                              "the Game | Help on the game",
                              "the Windows | Help on the windows",
                              "the Menus | Help on the menus",
                              "Memory concepts | Some concepts about memory"}));
        // The placeholder for recent files is the one visible entry that may be disabled; the loop
        // below lets it through and asks that the others be enabled, Abort included although no
        // game is running.
        QVERIFY(!Frame()->Action(ID_FILE_MRU_FILE1)->isEnabled());
        for (QMenu* menu : Frame()->menuBar()->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                QVERIFY2(!a->isVisible() || a->isSeparator() || a->isEnabled() ||
                             a == Frame()->Action(ID_FILE_MRU_FILE1),
                         qPrintable(a->text()));
    }

    void accelerators()
    {
        QVERIFY(Start());
        QCOMPARE(Frame()->Action(ID_FILE_NEW)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(Frame()->Action(ID_FILE_OPEN)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Frame()->Action(ID_FILE_PRINT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(Frame()->Action(ID_GAME_NEW)->shortcut(), QKeySequence(Qt::Key_F2));
        // Counting the shortcuts catches an extra one that the four comparisons above would miss.
        int withShortcut = 0;
        for (QAction* a : Frame()->actions())
            withShortcut += a->shortcut().isEmpty() ? 0 : 1;
        QCOMPARE(withShortcut, 4);

        // Shortcuts work only in the active window, so the test waits for that before it sends
        // keys.
        Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frame()));
        QTest::keyClick(Frame(), Qt::Key_F2);
        QVERIFY(Doc().m_bInGame);
        Trigger(ID_GAME_ABORT);
        // The extra score makes the record differ from a new one; otherwise the check after Ctrl+N
        // would pass even if the key did nothing.
        Doc().AppendScore(1, 7);
        QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Doc().Scores(1), History{0});
        QString title;
        // The answer is set up before the key is sent, as the dialog opens and closes within
        // keyClick(). By the time that returns, title is filled.
        AnswerNextModal([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Open"));
    }

    // A keyboard player opens a menu by its letter.
    void theMenusOpenByTheirLetters_data()
    {
        // The second column is the place of the menu in the menu bar, as Menu() counts it: 0 is
        // File, 2 is Game and 3 is Statistics.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("menu");
        QTest::newRow("File") << int(Qt::Key_F) << 0;
        QTest::newRow("Game") << int(Qt::Key_G) << 2;
        QTest::newRow("Statistics") << int(Qt::Key_S) << 3;
    }

    void theMenusOpenByTheirLetters()
    {
        QFETCH(int, key);
        QFETCH(int, menu);
        QVERIFY(Start());
        Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frame()));
        QTest::keyClick(Frame(), Qt::Key(key), Qt::AltModifier);
        // The popup may open a little after the key, so this checks repeatedly until it is there
        // or the time runs out.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), Menu(Frame(), menu));
        // An open popup takes the keyboard and mouse for itself, so it is closed before the test
        // ends.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void toolbarAsThePlayerSeesIt()
    {
        QVERIFY(Start());
        QToolBar* bar = Frame()->ToolBar();
        // The toolbar is compared by its tooltips, which differ from the menu texts of the same
        // actions: "Show grid" here is "Show grid lines" in the Statistics menu.
        QCOMPARE(Items(bar->actions(), true),
                 QStringList({"New | Create a new document",
                              "Open | Open an existing document",
                              "Print | Print the active document",
                              "-",
                              "Help | Display help for clicked on buttons, menus and windows",
                              "-",
                              "Begin a new game | Begin a new game",
                              "Abort | Abort the current game",
                              "-",
                              "Configure game | Configure game",
                              "-",
                              "Toggle game window visibility | Show or hide the game window",
                              "Toggle statistics window visibility | Show or hide the statistics window",
                              "-",
                              "Show statistics for CURRENT integer | Show statistics for CURRENT integer",
                              "Show statistics for ALL integers | Show statistics for ALL integers",
                              "Show grid | Show grid lines on statistics graph"}));
        QVERIFY(bar->isMovable() && bar->isFloatable());
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(Frame()->toolBarArea(bar), Qt::TopToolBarArea);

        // Button k shows picture k of the strip, light grey left out.
        const QImage strip(QStringLiteral(":/res/toolbar.png"));
        // Twelve pictures of 29 by 21 side by side: 12 * 29 = 348.
        QCOMPARE(strip.size(), QSize(348, 21));
        int k = 0;
        for (QAction* a : bar->actions()) {
            // Separators have no picture in the strip, so k moves on only for buttons.
            if (a->isSeparator())
                continue;
            const QImage shown = a->icon().pixmap(QSize(29, 21)).toImage();
            // The size has to match before the pixels are read, or the loops below would reach
            // outside the picture.
            QCOMPARE(shown.size(), QSize(29, 21));
            for (int y = 0; y < 21; ++y) {
                for (int x = 0; x < 29; ++x) {
                    // Picture k begins at column k * 29. For Print, the third button, k is 2 and
                    // the columns run from 58 to 86.
                    const QColor expected = strip.pixelColor(k * 29 + x, y);
                    const QColor got = shown.pixelColor(x, y);
                    // A light grey pixel of the strip has to be fully transparent on the button.
                    // Only its alpha is compared, since the colour of a transparent pixel is not
                    // seen.
                    if (expected == QColor(192, 192, 192))
                        QCOMPARE(got.alpha(), 0);
                    else
                        QCOMPARE(got.rgb(), expected.rgb());
                }
            }
            ++k;
        }
        // Confirms that the buttons use up the strip exactly, with no picture left over.
        QCOMPARE(k, 12);
        for (QAction* a : bar->actions()) {
            // Context help shows the What's This text of the button clicked, so a button without
            // one would have nothing to say.
            QVERIFY(a->isSeparator() || !a->whatsThis().isEmpty());
            // The button is 7 pixels larger than its 29 by 21 picture in both directions.
            if (!a->isSeparator())
                QCOMPARE(bar->widgetForAction(a)->size(), QSize(36, 28));
        }
    }

    // One run of the program goes through the commands in turn, and the state left by one step is
    // the start of the next. Moving a block can therefore change what later checks see.
    void commandsReachTheirHandlers()
    {
        QVERIFY(Start());
        Trigger(ID_GAME_NEW);
        QVERIFY(Doc().m_bInGame);
        // The game timer has to run while a game is on and stop when it is aborted.
        QVERIFY(View().m_pGameWnd->HasTimer(GameWindow::kTimerId));
        Trigger(ID_GAME_ABORT);
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(!View().m_pGameWnd->HasTimer(GameWindow::kTimerId));

        Trigger(ID_STATS_CURRENT);
        QVERIFY(Doc().m_bCurrentMode);
        QVERIFY(Frame()->Action(ID_STATS_CURRENT)->isChecked());
        QVERIFY(!Frame()->Action(ID_STATS_ALL)->isChecked());
        // CURRENT and ALL work as a pair of choices: picking the one already picked leaves it
        // checked, where a plain checkable action would switch itself off.
        Trigger(ID_STATS_CURRENT);
        QVERIFY(Frame()->Action(ID_STATS_CURRENT)->isChecked());
        Trigger(ID_STATS_ALL);
        QVERIFY(!Doc().m_bCurrentMode);
        QVERIFY(Frame()->Action(ID_STATS_ALL)->isChecked());
        // The starting value is read rather than assumed, so the two triggers test the switch in
        // both directions whatever the default is.
        const bool grid = Doc().m_bGridLines;
        Trigger(ID_STATS_GRID);
        QCOMPARE(Doc().m_bGridLines, !grid);
        QCOMPARE(Frame()->Action(ID_STATS_GRID)->isChecked(), !grid);
        Trigger(ID_STATS_GRID);
        QCOMPARE(Doc().m_bGridLines, grid);

        // Hiding the statistics window leaves the game window as the only one shown, which the
        // refusal below depends on. The last trigger of this block brings the statistics window
        // back.
        Trigger(ID_VIEW_STATS_WINDOW);
        QVERIFY(!View().m_bShowStats);
        QVERIFY(!Frame()->Action(ID_VIEW_STATS_WINDOW)->isChecked());
        Trigger(ID_VIEW_GAME_WINDOW);  // the only window shown stays
        QVERIFY(View().m_bShowGame);
        QVERIFY(Frame()->Action(ID_VIEW_GAME_WINDOW)->isChecked());
        Trigger(ID_VIEW_STATS_WINDOW);

        Trigger(ID_VIEW_TOOLBAR);
        QVERIFY(!Frame()->ToolBar()->isVisible());
        QVERIFY(!Frame()->Action(ID_VIEW_TOOLBAR)->isChecked());
        Trigger(ID_VIEW_TOOLBAR);
        QVERIFY(Frame()->ToolBar()->isVisible());
        QVERIFY(Frame()->Action(ID_VIEW_TOOLBAR)->isChecked());
        Trigger(ID_VIEW_STATUS_BAR);
        QVERIFY(!Frame()->statusBar()->isVisible());
        QVERIFY(!Frame()->Action(ID_VIEW_STATUS_BAR)->isChecked());
        Trigger(ID_VIEW_STATUS_BAR);
        QVERIFY(Frame()->statusBar()->isVisible());

        // The last three commands open the same topic as help on the game, topic 1.
        const struct {
            int id;
            int topic;
        } help[] = {{ID_HELP_GAME, 1},   {ID_HELP_WINDOWS, 2}, {ID_HELP_MENUS, 3}, {ID_HELP_CONCEPTS, 4},
                    {ID_HELP_FINDER, 1}, {ID_HELP, 1},         {ID_DEFAULT_HELP, 1}};
        for (const auto& h : help) {
            // Topic 0 is none of those expected. Without this reset, a command that did nothing
            // would pass whenever the row before it had the same topic, as the last rows do.
            View().m_nHelpTopic = 0;
            Trigger(h.id);
            QVERIFY(View().m_bHelpMode);
            QCOMPARE(View().m_nHelpTopic, h.topic);
        }
        // The commands below are tried from the normal view, not from help mode.
        View().LeaveHelpMode();

        QString about;
        AnswerNextModal([&about](QWidget* dialog) {
            // The version line is the last label of the dialog, so a label added after it would
            // change what is read here.
            about = dialog->windowTitle() + " / " + dialog->findChildren<QLabel*>().last()->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Trigger(ID_APP_ABOUT);
        QCOMPARE(about, QStringLiteral("About Tarvel / Tarvel 1.0"));

        QString saveAs;
        AnswerNextModal([&saveAs](QWidget* dialog) {
            saveAs = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Trigger(ID_FILE_SAVE_AS);
        QCOMPARE(saveAs, QStringLiteral("Save As"));

        Doc().AppendScore(1, 3);
        // No answer is set up for a dialog here: the new record replaces the one with the score
        // without a question.
        Trigger(ID_FILE_NEW);
        QCOMPARE(Doc().Scores(1), History{0});
        // Exit comes last, because it closes the main window the other steps work on.
        Trigger(ID_APP_EXIT);
        QVERIFY(!Frame()->isVisible());
    }

    void exportFromTheFileMenu()
    {
        QVERIFY(Start());
        // The fourth entry of the File menu, after New, Open and Save As.
        QAction* item = Menu(Frame(), 0)->actions().at(3);
        QCOMPARE(item, Frame()->Action(ID_FILE_EXPORT));
        QCOMPARE(item->toolTip(), QStringLiteral("Export Scores"));
        // Index 0 is the level with 2 circles, so index 26 is the one with 28. The first gets two
        // games, to show how games are numbered, and the last gets none, to show that an empty
        // history writes no line.
        Doc().SetScores(0, {0, 1});
        Doc().SetScores(26, {});
        QString offered;
        AnswerNextModal([&](QWidget* modal) {
            // This is the name Qt gives the name field in its own file dialog.
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            name->setText(File("all.csv"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        Trigger(ID_FILE_EXPORT);
        QCOMPARE(offered, QStringLiteral("Untitled.csv"));
        QByteArray expected("circles,game,score\n2,1,0\n2,2,1\n");
        for (int circles = 3; circles <= 27; ++circles)
            expected += QByteArray::number(circles) + ",1,0\n";
        QCOMPARE(FileBytes(File("all.csv")), expected);

        // A failure is told in a warning.
        AnswerNextModal([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The folder "nowhere" does not exist, so the file cannot be created.
            name->setText(File("nowhere/all.csv"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QString message;
        // Both answers are set up before the command, since the file dialog and then the warning
        // open before Trigger() returns.
        AcceptNextMessage(&message);
        Trigger(ID_FILE_EXPORT);
        QCOMPARE(message, File("nowhere/all.csv") + " contains an invalid path.");
    }

    void checkMarksAreSetWhenAMenuOpens()
    {
        QVERIFY(Start());
        QVERIFY(!Frame()->Action(ID_STATS_GRID)->isChecked());
        // Setting the fields directly bypasses the commands, so the check marks are out of date
        // until the menu asks for them again.
        Doc().m_bGridLines = true;
        Doc().m_bCurrentMode = true;
        // QMenu sends this signal just before it shows itself. Sending it by hand tests the update
        // without opening a popup.
        emit Menu(Frame(), 3)->aboutToShow();
        QVERIFY(Frame()->Action(ID_STATS_GRID)->isChecked());
        QVERIFY(Frame()->Action(ID_STATS_CURRENT)->isChecked());
        QVERIFY(!Frame()->Action(ID_STATS_ALL)->isChecked());
    }

    void theToolbarFollowsEveryChangeAtOnce()
    {
        QVERIFY(Start());
        QToolBar* bar = Frame()->ToolBar();
        // The button itself is looked at, not only its action, because that is what the player
        // sees.
        const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Frame()->Action(ID_VIEW_STATS_WINDOW)));
        QVERIFY(button->isChecked());
        // Help takes the place of the two windows, so the button for the statistics window has to
        // come up within the same command.
        Trigger(ID_HELP_GAME);
        QVERIFY(!button->isChecked());
        // Leaving help mode is no command: the toolbar learns of it once the
        // program is idle.
        QTest::mouseClick(View().m_pGameWnd->Client(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!View().m_bHelpMode);
        // A short event loop of 50 ms gives the program time to run out of events and do its idle
        // work.
        QEventLoop idle;
        QTimer::singleShot(50, &idle, &QEventLoop::quit);
        idle.exec();
        QVERIFY(button->isChecked());
    }

    void theCaptionShowsTheTitleAsItIs()
    {
        QVERIFY(Start());
        // Qt takes "[*]" in a window title as the place for its modified mark and leaves it out of
        // the caption; doubled, it stands for itself. Passed on unchanged, "a[*]b" would show as
        // "ab" and "[*][*]" as "[*]". The caption is therefore read from the native window rather
        // than from windowTitle().
        Doc().SetTitle(QStringLiteral("a[*]b"));
        QCOMPARE(Frame()->windowHandle()->title(), QStringLiteral("a[*]b - Tarvel"));
        Doc().SetTitle(QStringLiteral("[*][*]"));
        QCOMPARE(Frame()->windowHandle()->title(), QStringLiteral("[*][*] - Tarvel"));
    }

    void contextHelpKeepsItsPromptWhereverThePointerGoes()
    {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QToolBar* bar = Frame()->ToolBar();
        const QWidget* button = bar->widgetForAction(Frame()->Action(ID_GAME_NEW));
        // The mouse events go to the native window of the frame, so both points are given in the
        // frame's coordinates.
        const QPoint onButton = button->mapTo(Frame(), button->rect().center());
        const QPoint inView = View().mapTo(Frame(), QPoint(200, 200));
        // Without context help the pane shows the button's prompt, then
        // nothing.
        QTest::mouseMove(Frame()->windowHandle(), onButton);
        QTRY_COMPARE(Frame()->statusBar()->currentMessage(), QStringLiteral("Begin a new game"));
        QTest::mouseMove(Frame()->windowHandle(), inView);
        QTRY_COMPARE(Frame()->statusBar()->currentMessage(), QString());

        Trigger(ID_CONTEXT_HELP);
        QTest::mouseMove(Frame()->windowHandle(), onButton);
        // A repeated check would pass at once here, as the message is already up. The fixed wait
        // gives a wrong change the time to show itself.
        QTest::qWait(20);
        QCOMPARE(Frame()->statusBar()->currentMessage(), QStringLiteral("Select an object on which to get Help"));
        QTest::mouseMove(Frame()->windowHandle(), inView);
        QTest::qWait(20);
        QCOMPARE(Frame()->statusBar()->currentMessage(), QStringLiteral("Select an object on which to get Help"));
        // What's This mode belongs to the whole application, so left on it would swallow the
        // clicks of later tests.
        QWhatsThis::leaveWhatsThisMode();
    }

    void contextHelpShowsItsMessage()
    {
        QVERIFY(Start());
        Trigger(ID_CONTEXT_HELP);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QCOMPARE(Frame()->statusBar()->currentMessage(), QStringLiteral("Select an object on which to get Help"));
        // The button stays down as long as the mode lasts and comes up when it ends, although the
        // mode is left here by Qt's own call and not by a command.
        QVERIFY(Frame()->Action(ID_CONTEXT_HELP)->isChecked());
        QWhatsThis::leaveWhatsThisMode();
        QCOMPARE(Frame()->statusBar()->currentMessage(), QString());
        QVERIFY(!Frame()->Action(ID_CONTEXT_HELP)->isChecked());
        QVERIFY(!View().m_pGameWnd->whatsThis().isEmpty());
        QVERIFY(!View().m_pStatsWnd->whatsThis().isEmpty());
    }

    void theNameIsAskedOverTheMainWindowWhichKeepsTheKeyboard()
    {
        const QString oldCurrent = QDir::currentPath();
        // The record is saved under the player's name in the current folder, so that has to be the
        // test's folder. The setting holds for the whole process and is put back at the end.
        QVERIFY(QDir::setCurrent(m_files.path()));
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(Frame()));
        GameWindow* game = View().m_pGameWnd;
        QWidget* parent = nullptr;
        // The name is asked for when the wrong press ends the game, so the answer has to be
        // waiting by then.
        AnswerNextModal([&parent](QWidget* dialog) {
            parent = dialog->parentWidget();
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Cy");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Trigger(ID_GAME_NEW);
        // Calls the timer handler directly to get through the playback without waiting for real
        // time. The bound of 100 ends the loop should the playback not finish.
        for (int i = 0; i < 100 && game->m_bPlayback; ++i)
            game->OnTimer(GameWindow::kTimerId);
        // Picks the circle after the right one, wrapping at the end: with 5 circles and circle 4
        // first in the sequence, (4 + 1) % 5 gives circle 0. With at least 2 circles this is a
        // wrong one.
        const int wrong = (Doc().m_nSequence[0] + 1) % Doc().m_nCircles;
        QTest::mouseClick(game->Client(), Qt::LeftButton, {}, game->m_ptCircle[wrong]);
        // The dialog belongs to the main window, not to the game window that was clicked, so that
        // focus goes back there when it closes.
        QCOMPARE(parent, Frame());
        QCOMPARE(Doc().GetTitle(), QStringLiteral("Cy"));
        // The window system may return the focus a moment after the dialog closes, hence the
        // repeated check.
        QTRY_COMPARE(QGuiApplication::focusWindow(), Frame()->windowHandle());
        // Ctrl+N reaches the program at once.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Doc().GetTitle(), QStringLiteral("Untitled"));
        QDir::setCurrent(oldCurrent);
    }

    void filesOpenUnderTheWaitCursorAndTheirMessagesWithout()
    {
        SaveRecordWithScore(File("eve"), 6);
        QVERIFY(Start());
        // Opening the file once puts it at the head of the recent files, where the menu command
        // below finds it.
        QVERIFY(m_app->OpenDocumentFile(File("eve")));
        int shape = -1;
        // The signal comes while the file is still being opened, which is the moment to look at
        // the cursor; after the command it is already back to normal.
        connect(&Doc(), &CTarvelDoc::recentFileAdded, this,
                [&shape] { shape = QGuiApplication::overrideCursor()->shape(); });
        // A new record clears the score, so the 6 seen below can only come from opening the file
        // again.
        Trigger(ID_FILE_NEW);
        Trigger(ID_FILE_MRU_FILE1);
        QCOMPARE(Doc().Scores(1), History({0, 6}));
        QCOMPARE(shape, int(Qt::WaitCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        QVERIFY(QFile::remove(File("eve")));
        // Clears the shape seen before, so that the check below cannot pass on an old value.
        shape = -1;
        AnswerNextModal([&shape](QWidget* box) {
            // A message that waits for the player must not show the wait cursor, so an arrow
            // covers it while the box is open.
            shape = QGuiApplication::overrideCursor()->shape();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Trigger(ID_FILE_MRU_FILE1);
        QCOMPARE(shape, int(Qt::ArrowCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void recentFilesInTheMenuAndTheProfile()
    {
        // At 32 characters the name alone is over the limit of 30 for a menu entry. It is then
        // shown whole, without its folder.
        const QString longName = File("a-player-with-a-rather-long-name");
        SaveRecordWithScore(File("ann"), 1);
        SaveRecordWithScore(File("bea"), 2);
        SaveRecordWithScore(File("cy"), 3);
        SaveRecordWithScore(File("dot"), 4);
        SaveRecordWithScore(longName, 5);
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        // The profile is written only once the window has been painted, so the checks of the file
        // below depend on this wait.
        QTRY_VERIFY(Frame()->Painted());
        QVERIFY(Doc().OpenRecord(File("ann")));
        QCOMPARE(Frame()->Action(ID_FILE_MRU_FILE1)->text(), "&1 " + AbbreviateName(File("ann"), 30));
        QVERIFY(Frame()->Action(ID_FILE_MRU_FILE1)->isEnabled());
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("ann - Tarvel"));
        for (const char* name : {"bea", "cy", "dot"})
            QVERIFY(Doc().OpenRecord(File(name)));
        QVERIFY(Doc().OpenRecord(longName));
        QStringList shown;
        // The digit after the ampersand tells the recent files from entries such as "&New".
        for (QAction* a : Menu(Frame(), 0)->actions())
            if (a->isVisible() && a->text().startsWith('&') && a->text().at(1).isDigit())
                shown << a->text();
        // Newest first, and only four are kept: the fifth file opened has pushed out "ann".
        QCOMPARE(shown, QStringList({"&1 a-player-with-a-rather-long-name",
                                     "&2 " + AbbreviateName(File("dot"), 30),
                                     "&3 " + AbbreviateName(File("cy"), 30),
                                     "&4 " + AbbreviateName(File("bea"), 30)}));
        {
            QSettings profile(ProfileFile(), QSettings::IniFormat);
            QCOMPARE(profile.value("Recent File List/File1").toString(), longName);
            QCOMPARE(profile.value("Recent File List/File4").toString(), File("bea"));
            // Opening files writes just the list; settings the player has not touched add no group
            // of their own.
            QCOMPARE(profile.childGroups(), QStringList{"Recent File List"});
        }

        // A recent file opens from the menu; one that is gone leaves it.
        Trigger(ID_FILE_MRU_FILE3);
        QCOMPARE(Doc().GetTitle(), QStringLiteral("cy"));
        QCOMPARE(Doc().Scores(1), History({0, 3}));
        QVERIFY(QFile::remove(File("dot")));
        QString message;
        AcceptNextMessage(&message);
        Trigger(ID_FILE_MRU_FILE3);
        QCOMPARE(message, File("dot") + " was not found.");
        QCOMPARE(m_app->m_recentFiles.Count(), 3);

        // Saved under a player's name, the record heads the list.
        QVERIFY(QDir::setCurrent(m_files.path()));
        // The name given becomes a file in the current folder, set just above to the test's own.
        Doc().NewRecord();
        Doc().SaveUnderPlayerName("Eve");
        QCOMPARE(m_app->m_recentFiles.Path(0), File("Eve"));
    }

    void aCheckableSettingIsKeptInTheProfile_data()
    {
        // The last column is the value at a first start, with no profile: Sound is on and the
        // marks are off.
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("Game > Sound") << 2 << "Sound" << "Settings/Sound" << true;
        QTest::newRow("View > Marks for Colours") << 1 << "Marks for Colours" << "Settings/ColourMarks" << false;
    }

    // Clicked in its menu as the player clicks it; the next start reads it.
    void aCheckableSettingIsKeptInTheProfile()
    {
        QFETCH(int, menu);
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(bool, fresh);
        // Looks the game window up at every call, because each Start() below brings a new one.
        const auto setting = [&] {
            GameWindow* game = View().m_pGameWnd;
            return item == "Sound" ? game->m_bSound : game->m_bColourMarks;
        };
        // Returns the check mark after the click, or an invalid QVariant when the entry is missing
        // or the menu does not open. An invalid value equals neither true nor false, so the
        // comparison fails instead of passing by chance.
        const auto click = [&] {
            QMenu* popup = Menu(Frame(), menu);
            QAction* action = nullptr;
            for (QAction* a : popup->actions())
                if (a->text() == item)
                    action = a;
            if (!action)
                return QVariant();
            // The popup has to be on screen before actionGeometry() can say where to click.
            popup->popup(Frame()->mapToGlobal(QPoint(10, 10)));
            if (!QTest::qWaitForWindowExposed(popup))
                return QVariant();
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            return QVariant(action->isChecked());
        };
        QVERIFY(Start());
        QCOMPARE(setting(), fresh);
        QCOMPARE(click(), QVariant(!fresh));
        QCOMPARE(setting(), !fresh);
        // The setting is in the file as soon as it is clicked, before the program ends.
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value(key).toBool(), !fresh);
        m_app->ExitInstance();

        // The value other than the default is what proves that the profile is read; the third
        // start then shows that going back to the default is kept as well.
        QVERIFY(Start());
        QCOMPARE(setting(), !fresh);
        Frame()->UpdateCommandUI();
        QCOMPARE(click(), QVariant(fresh));
        QCOMPARE(setting(), fresh);
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value(key).toBool(), fresh);
        m_app->ExitInstance();
        QVERIFY(Start());
        QCOMPARE(setting(), fresh);
    }

    void profileComesBackAtTheNextStart()
    {
        {
            // The settings object lives in a block of its own, so that its values are written to
            // the file before the program starts and reads them.
            QSettings profile(ProfileFile(), QSettings::IniFormat);
            profile.setValue("Recent File List/File1", File("x"));
            profile.setValue("Settings/PreviewPages", 2);
        }
        QVERIFY(Start());
        // The list keeps "x" although there is no such file: whether a file exists matters only
        // when it is opened.
        QCOMPARE(m_app->m_recentFiles.Count(), 1);
        QCOMPARE(m_app->m_nPreviewPages, 2);
        Stop();
        QSettings profile(ProfileFile(), QSettings::IniFormat);
        QCOMPARE(profile.value("Recent File List/File1").toString(), File("x"));
        QCOMPARE(profile.value("Settings/PreviewPages").toInt(), 2);
        // Still the two keys written above: starting and stopping adds no defaults to the profile.
        QCOMPARE(profile.allKeys().size(), 2);
    }

    // As a screen reader names them: the menu's words without the shortcut,
    // the tip for the button in no menu.
    void theBarsPartsHaveNames()
    {
        QVERIFY(Start());
        QStringList buttons;
        for (QAction* action : Frame()->ToolBar()->actions())
            if (!action->isSeparator())
                buttons << QAccessible::queryAccessibleInterface(Frame()->ToolBar()->widgetForAction(action))
                               ->text(QAccessible::Name);
        // The names come from the menu texts with the ampersand, the shortcut and spaces at the
        // end removed, so the buttons for a new document and a new game are both "New". Help
        // stands in no menu and takes its tooltip.
        QCOMPARE(buttons, QStringList({"New", "Open", "Print", "Help", "New", "Abort", "Configure", "Game window",
                                       "Statistics window", "for CURRENT integer", "for ALL integers",
                                       "Show grid lines"}));
        // The name Qt gives the button that shows what does not fit on the toolbar.
        auto* more = Frame()->ToolBar()->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QCOMPARE(QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name), QStringLiteral("More buttons"));
        QStringList panes;
        for (QLabel* pane : Frame()->statusBar()->findChildren<QLabel*>())
            panes << QAccessible::queryAccessibleInterface(pane)->text(QAccessible::Name);
        QCOMPARE(panes, QStringList({"Caps Lock", "Num Lock", "Scroll Lock"}));
    }

    void aPreviewOpenAtTheEndKeepsItsPageCount()
    {
        QVERIFY(Start());
        Trigger(ID_FILE_PRINT_PREVIEW);
        // The preview takes the place of the view as the central widget while it is open.
        auto* pane = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(pane);
        for (QAction* action : pane->findChildren<QAction*>())
            if (action->text() == QStringLiteral("&Two Page"))
                action->trigger();
        QCOMPARE(pane->Pages(), 2);
        // The program ends with the preview still open, so the page count has to reach the profile
        // without the preview being closed first.
        Stop();
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value("Settings/PreviewPages").toInt(), 2);
    }

    // Not before the window is first on screen: writing waits for the disk.
    void theFileOfTheStartJoinsTheProfileOnceTheWindowIsPainted()
    {
        SaveRecordWithScore(File("Hal"), 2);
        QVERIFY(Start({File("Hal")}));
        // The list in memory has the file at once; only the writing of it waits.
        QCOMPARE(m_app->m_recentFiles.Path(0), File("Hal"));
        QVERIFY(!Frame()->Painted());
        // A missing key reads as an empty string, so this shows that nothing has been written yet.
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value("Recent File List/File1").toString(),
                 QString());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QTRY_COMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value("Recent File List/File1").toString(),
                     File("Hal"));
    }

    // The font sizes a first start measures wait for the window too.
    void theFontSizesFoundAreKeptOnceTheWindowIsPainted()
    {
        // A cache folder of its own makes sure that the file looked for was not left by an earlier
        // start. The variable has to be set before Start(), where the sizes are measured.
        const QTemporaryDir cache;
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const QString kept = cache.filePath("Local AppWizard-Generated Applications/Tarvel/cell-fonts");
        QVERIFY(Start());
        QVERIFY(!Frame()->Painted());
        // This result and the next are stored and checked after the variable is put back, because
        // a failing QVERIFY leaves the test at once.
        const bool keptEarly = QFile::exists(kept);
        const bool exposed = QTest::qWaitForWindowExposed(Frame());
        QTRY_VERIFY(Frame()->Painted());
        QTRY_VERIFY(QFile::exists(kept));
        qputenv("XDG_CACHE_HOME", oldCache);
        QVERIFY(!keptEarly);
        QVERIFY(exposed);
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The fingerprint, then the window's four fonts.
        QCOMPARE(file.readAll().count('\n'), 5);
    }

    void startsWithTheFileOnTheCommandLine()
    {
        SaveRecordWithScore(File("Gus"), 9);
        QVERIFY(Start({File("Gus")}));
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("Gus - Tarvel"));
        QCOMPARE(Doc().Scores(1), History({0, 9}));
    }

    // A player named "-x" is a file like any other.
    void aFileNamedWithADashOpens_data()
    {
        QTest::addColumn<QStringList>("args");
        // "--" ends the options, so what follows is a file name; "./-x" does not begin with a dash
        // and needs no such help.
        QTest::newRow("after --") << QStringList{"--", "-x"};
        QTest::newRow("as a path") << QStringList{"./-x"};
    }

    void aFileNamedWithADashOpens()
    {
        QFETCH(QStringList, args);
        SaveRecordWithScore(File("-x"), 7);
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_files.path()));
        // Both names are relative, so the current folder has to be the test's during the start.
        // The result is stored so that the folder is put back before a failing check can leave the
        // test.
        const bool started = Start(args);
        QDir::setCurrent(oldCurrent);
        QVERIFY(started);
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("-x - Tarvel"));
        QCOMPARE(Doc().Scores(1), History({0, 7}));
    }

    void anUnreadableFileEndsTheStart()
    {
        QString message;
        // The message comes up during Start() itself, so its answer is set up first.
        AcceptNextMessage(&message);
        QVERIFY(!Start({File("nobody")}));
        QCOMPARE(message, File("nobody") + " was not found.");
        // The main window already exists when the start fails, but it must not have been shown.
        QVERIFY(!Frame()->isVisible());
    }

    void emptyFileAtStartUpStillSetsTheRecord()
    {
        QFile empty(File("empty"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(Start({File("empty")}));
        QCOMPARE(g_pDoc, &Doc());
        // An empty file gives a record with no games, unlike a new record, whose levels begin with
        // a score of 0.
        QCOMPARE(Doc().GamesInMode(), 0);
    }
};

// Adds a function that creates the class to the list main goes through. This happens while static
// variables are set up, before main begins, and the list is made at its first use, so the order of
// the source files does not matter.
TARVEL_REGISTER_TEST(AppTest);
#include "AppTest.moc"
