/*
 * Checks printing from the command line, through the program's menus and in the preview. Jobs go
 * to two queues of a print server of the tests' own, and the PDFs they produce are turned into
 * pictures and examined pixel by pixel. Each printing test notes the jobs or PDFs there are before
 * it prints, so that it can tell what is new. Without the server these tests are skipped, while
 * the preview test still runs. cleanup() stops the program and removes its profile, so no settings
 * pass from one test to the next.
 */
#include "AppUnderTest.h"
#include "CommandIds.h"
#include "DC.h"
#include "MainFrame.h"
#include "ModalAnswer.h"
#include "PrintPreviewPane.h"
#include "PrivateCups.h"
#include "ProgramRun.h"
#include "RecordFiles.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "GameWindow.h"
#include "StatsWindow.h"
#include "TestRegistry.h"
#include "stats/StandInGraphView.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {

// The /p row names no printer and expects its job here, so this queue has to be the default one.
const char kQueue[] = "tarvel";
const char kSecondQueue[] = "tarvel-second";
// Painted into a window's picture to find out later whether the window was drawn again.
const QColor kMarker(1, 2, 3);

// The action of a toolbar with this text.
QAction* ActionNamed(const QWidget* parent, const QString& text)
{
    // Searches toolbars at any depth below the parent. The text must match with its ampersand, as
    // in "Pre&v Page"; without a match the result is null.
    for (const QToolBar* bar : parent->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

}  // namespace

// QObject has to stay the first base class, as moc requires.
class PrintTest : public QObject, public AppUnderTest {
    Q_OBJECT

    PrivateCups m_cups;
    // Empty while the print server runs, otherwise the reason it does not, which the skipped tests
    // show.
    QString m_strNoServer;
    QTemporaryDir m_runtime;

    // The real program printing from its command line, with no display.
    ProgramRun RunProgram(const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A Wayland client looks for its socket in this folder, so pointing it at an empty one
        // keeps the program away from the session the tests run in.
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        return RunWithoutDisplay(args, m_files.path(), env);
    }

    // The printed page of a record whose mode 2 holds the games 0, 3 and 3,
    // every other mode the one 0 of a new record. Worked out from the page's
    // printable area W x H in screen pixels: M 3, CH 60 (943 / 3 capped),
    // YB = H - 109, YE 240, CW = (W - 109) / 27, X0 79; the cell of mode 2,
    // score 3 (two games: palette entry 2) at x 80 to 80 + CW, y YB - 240 to
    // YB - 180; the score axis at x 79 from YB - 240 to YB; the heading at
    // y 15 from x 79 + (26 CW - 120) / 2.
    void CheckPrintedPage(const QString& pdf, const QString& queue)
    {
        // Nothing is printed with this printer; it only supplies the printable area in the units
        // of the page.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPrinterName(queue);
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        const int W = area.width();
        const int H = area.height();
        const int yb = H - 109;
        const int cw = (W - 109) / 27;
        // Guards the fixed heights used below. Before the cap a cell is (H - 154) / 3 high: with H
        // 1097 that is 943 / 3 = 314, so 60 applies. On paper so small that this fails, 240, 210
        // and 30 would point at the wrong cells.
        QVERIFY(cw < 60 && (H - 154) / 3 > 60);
        // Two picture pixels to a page pixel, so that a line of one pixel
        // shows whole.
        const QImage page = PrivateCups::PdfPage(pdf, 2 * printer.resolution());
        QVERIFY(!page.isNull());
        // Takes page pixels counted from the printable area's corner, while the picture begins at
        // the paper's corner, so the margins are added before doubling. An x of 79.5 gives the
        // second of the two picture pixels of column 79.
        const auto at = [&](double x, double y) {
            return page.pixelColor(static_cast<int>(2 * (area.left() + x)), static_cast<int>(2 * (area.top() + y)));
        };
        // Leaves each channel a little room for rounding on the way through the PDF.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
                   std::abs(a.blue() - b.blue()) <= 3;
        };
        const QColor entry2(236, 79, 74);
        const QColor entry1(169, 18, 14);
        // The middle of the cell for score 3, which reaches from 240 to 180 above yb. On failure
        // the colour found is printed.
        QVERIFY2(near(at(80 + cw / 2.0, yb - 210), entry2), qPrintable(at(80 + cw / 2.0, yb - 210).name()));
        QVERIFY(near(at(80 + cw / 2.0, yb - 30), entry1));             // score 0, one game
        QVERIFY(near(at(80 + cw + cw / 2.0, yb - 210), Qt::white));    // mode 3, score 3: none
        QVERIFY(near(at(79.5, yb - 100), Qt::black));                   // the score axis
        QVERIFY(near(at(74, yb - 100), Qt::white) && near(at(78, yb - 100), Qt::white));
        QVERIFY(near(at(79.5, yb - 244), Qt::white));                   // above its end
        // Centres a heading 120 wide over the 26 mode columns. With cw 24 that is 79 + (624 - 120)
        // / 2 = 331.
        const int left = 79 + (26 * cw - 120) / 2;
        const QString heading = PrintedTextDiffers(page, queue, left, 15, QStringLiteral("N-Circle Games"),
                                                   StandInGraphView().m_fontHeading);
        QVERIFY2(heading.isEmpty(), qPrintable(heading));
        // Row 8 lies above the heading's top at 15 and must be empty beyond both of its ends.
        for (int x = left - 20; x < left + 140; ++x)
            QVERIFY(near(at(x, 8), Qt::white));
    }

    // Where a printed page, as PdfPage gives it at twice the printer's
    // resolution, differs inside the text's cell from the same text printed
    // alone by our drawing context at (x, y) on the same queue; empty when
    // it does not.
    QString PrintedTextDiffers(const QImage& page, const QString& queue, int x, int y, const QString& text,
                               const QFont& font)
    {
        // Taken before printing, so that the new file can be told from those already there.
        const PrivateCups::PdfList before = PrivateCups::Pdfs();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPrinterName(queue);
        {
            // The block destroys the drawing context before the wait below, since a QPrinter's job
            // goes out only once painting on it has ended.
            DC dc(printer);
            dc.SetFont(font);
            dc.TextOut(x, y, text);
        }
        const QString pdf = PrivateCups::WaitForNewPdf(before);
        if (pdf.isEmpty())
            return QStringLiteral("cups-pdf wrote no file for %1").arg(text);
        // The same scale as the page, so one pair of coordinates fits both pictures.
        const QImage alone = PrivateCups::PdfPage(pdf, 2 * printer.resolution());
        QFile::remove(pdf);
        if (alone.size() != page.size())
            return QStringLiteral("%1 came on a page of another size").arg(text);
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        // Measured for the printer and not the screen, so that the cell has the size of the
        // printed text.
        const QFontMetrics metrics(font, &printer);
        const QRect cell(2 * (area.left() + x), 2 * (area.top() + y), 2 * metrics.horizontalAdvance(text),
                         2 * metrics.height());
        // bottom() and right() of a QRect are the last pixels inside it, hence <= in both loops.
        for (int py = cell.top(); py <= cell.bottom(); ++py)
            for (int px = cell.left(); px <= cell.right(); ++px)
                if (page.pixelColor(px, py) != alone.pixelColor(px, py))
                    return QStringLiteral("%1 at (%2, %3) of the picture").arg(text).arg(px).arg(py);
        return {};
    }

    // Every job on both queues so far.
    int AllJobs() const { return PrivateCups::Jobs(kQueue) + PrivateCups::Jobs(kSecondQueue); }

private slots:
    void initTestCase()
    {
        QVERIFY(UseOwnFolders());
        // A missing server is no failure here; the reason is kept and each printing test skips
        // itself.
        m_strNoServer = m_cups.Start({kQueue, kSecondQueue});
        if (!m_strNoServer.isEmpty())
            qWarning("No print server for these tests: %s", qPrintable(m_strNoServer));
    }

    void cleanup()
    {
        // ExitInstance() writes the profile, as the preview test shows, so the file is removed
        // only after the program has stopped.
        Stop();
        QFile::remove(ProfileFile());
    }

    void theCommandLinePrintsOnePageAndEnds_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("queue");
        QTest::newRow("p, the default printer") << QStringList{"/p"} << kQueue;
        // The second argument only holds the place of the record's path, which the test fills in.
        QTest::newRow("pt, a named printer") << QStringList{"/pt", "<file>", kSecondQueue, "driver", "port"}
                                             << kSecondQueue;
    }

    void theCommandLinePrintsOnePageAndEnds()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QFETCH(QStringList, switches);
        QFETCH(QString, queue);
        {
            CTarvelDoc record;
            record.OnNewDocument();
            // Index 0 is mode 2, the first column. The two games with score 3 give its top cell
            // palette entry 2, the single 0 gives the bottom cell entry 1.
            record.SetScores(0, {0, 3, 3});
            QVERIFY(record.OnSaveDocument(File("Dan")));
        }
        QStringList args = switches;
        // /p stands alone in its row, so the path is appended; /pt already has a place for it.
        if (args.size() == 1)
            args << File("Dan");
        else
            args[1] = File("Dan");
        const int completed = PrivateCups::CompletedJobs(queue);
        const PrivateCups::PdfList before = PrivateCups::Pdfs();

        // The real program, with no display at all.
        const ProgramRun run = RunProgram(args);
        // Compared before the exit code, so that a failing run shows what it complained of.
        QCOMPARE(run.errors, QByteArray());
        QCOMPARE(run.exitCode, 0);

        const QString pdf = PrivateCups::WaitForNewPdf(before);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(PrivateCups::PdfPages(pdf), 1);
        // Must come before CheckPrintedPage(), which prints a heading on the same queue and so
        // adds a job of its own. The server may mark the job completed only after the PDF has
        // appeared, hence the waiting.
        QTRY_COMPARE_WITH_TIMEOUT(PrivateCups::CompletedJobs(queue), completed + 1, 30000);
        CheckPrintedPage(pdf, queue);
        QFile::remove(pdf);
    }

    void aFailedPrintFromTheCommandLineSaysSo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString missing = m_files.filePath("nobody");
        QTest::newRow("a missing file") << QStringList{"/p", missing} << missing + " was not found.";
        QTest::newRow("an unknown printer") << QStringList{"/pt", "<record>", "no-such-printer", "d", "p"}
                                            << "The printer no-such-printer was not found.";
        // Not the default printer in place of the one left out.
        QTest::newRow("pt without its printer") << QStringList{"/pt", "<record>"}
                                                << "Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT";
    }

    void aFailedPrintFromTheCommandLineSaysSo()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        SaveRecordWithScore(File("Eve"), 2);
        args.replaceInStrings("<record>", File("Eve"));
        // Both queues are counted, so a job sent to the default printer instead would be noticed.
        const int jobs = AllJobs();
        const ProgramRun run = RunProgram(args);
        QCOMPARE(run.exitCode, 1);
        // The whole error output must be this one line.
        QCOMPARE(QString::fromLocal8Bit(run.errors), message + '\n');
        QCOMPARE(AllJobs(), jobs);
    }

    void printSetupChoosesThePrinterOfLaterJobs()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QVERIFY(Start());
        // The answer is set up before the command, because Trigger() returns only after the modal
        // dialog has closed.
        AnswerNextModal([](QWidget* dialog) {
            // The box is recognized by the queue it lists, so the test does not depend on the
            // dialog's object names.
            for (QComboBox* box : dialog->findChildren<QComboBox*>())
                if (box->findText(kSecondQueue) >= 0)
                    box->setCurrentIndex(box->findText(kSecondQueue));
            static_cast<QDialog*>(dialog)->accept();
        });
        Trigger(ID_FILE_PRINT_SETUP);
        QCOMPARE(m_app->Printer().printerName(), QString(kSecondQueue));

        const int second = PrivateCups::Jobs(kSecondQueue);
        const PrivateCups::PdfList before = PrivateCups::Pdfs();
        // File > Print asks, and prints where Print Setup said.
        QString title;
        // Accepts the dialog unchanged, so the second queue can come only from Print Setup. The
        // title shows afterwards that a dialog did appear.
        AnswerNextModal([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->accept();
        });
        Trigger(ID_FILE_PRINT);
        QVERIFY(!title.isEmpty());
        QCOMPARE(PrivateCups::Jobs(kSecondQueue), second + 1);
        const QString pdf = PrivateCups::WaitForNewPdf(before);
        QCOMPARE(PrivateCups::PdfPages(pdf), 1);
        QFile::remove(pdf);
    }

    void previewStandsInPlaceOfTheView()
    {
        QVERIFY(Start());
        QCOMPARE(m_app->m_nPreviewPages, 0);
        // A QPointer turns null if the view is deleted, which tells a hidden view from a destroyed
        // one.
        QPointer<CTarvelView> view(&View());
        // References, not copies: the markers set through them further down must land in the
        // windows' own pictures.
        QImage& game = View().m_pGameWnd->Picture();
        QImage& stats = View().m_pStatsWnd->Picture();

        Trigger(ID_FILE_PRINT_PREVIEW);
        auto* pane = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(pane);
        QVERIFY(view && !view->isVisible());
        QCOMPARE(view->parentWidget(), Frame());
        // The preview may lay out its page only once events are handled, so the count is waited
        // for.
        QTRY_COMPARE(pane->Preview()->pageCount(), 1);
        QCOMPARE(pane->Preview()->viewMode(), QPrintPreviewWidget::SinglePageView);
        // With a single page there is nowhere to turn to.
        QVERIFY(!ActionNamed(pane, "&Next Page")->isEnabled());
        QVERIFY(!ActionNamed(pane, "Pre&v Page")->isEnabled());
        for (const char* button : {"&Print...", "Zoom &In", "Zoom &Out", "&Close"})
            QVERIFY2(ActionNamed(pane, button) && ActionNamed(pane, button)->isEnabled(), button);
        // The frame's own commands that would act on the hidden view wait.
        QVERIFY(!Frame()->ToolBar()->isVisible());
        for (int id : {ID_GAME_NEW, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_VIEW_GAME_WINDOW, ID_HELP_GAME, ID_FILE_OPEN})
            QVERIFY(!Frame()->Action(id)->isEnabled());
        QVERIFY(Frame()->Action(ID_APP_EXIT)->isEnabled());

        ActionNamed(pane, "&Two Page")->trigger();
        QCOMPARE(pane->Preview()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        // The button now offers the way back, so its text has changed.
        QVERIFY(ActionNamed(pane, "&One Page"));

        // Marked while the view is hidden; only a new painting of each window on closing can
        // remove the marker.
        game.setPixelColor(5, 5, kMarker);
        stats.setPixelColor(5, 5, kMarker);
        ActionNamed(pane, "&Close")->trigger();
        QCOMPARE(Frame()->centralWidget(), view.data());
        QVERIFY(view->isVisible() && Frame()->ToolBar()->isVisible());
        QVERIFY(Frame()->Action(ID_GAME_NEW)->isEnabled());
        // Both windows were painted again.
        QVERIFY(View().m_pGameWnd->Picture().pixelColor(5, 5) != kMarker);
        QVERIFY(View().m_pStatsWnd->Picture().pixelColor(5, 5) != kMarker);
        // The mode chosen in the preview is kept as a number of pages when it closes: 2 for facing
        // pages, 1 for a single one.
        QCOMPARE(m_app->m_nPreviewPages, 2);

        // The next start opens the preview with two pages.
        m_app->ExitInstance();
        // A separate QSettings reads the file itself, so the number must really have been written.
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value("Settings/PreviewPages").toInt(), 2);
        QVERIFY(Start());
        Trigger(ID_FILE_PRINT_PREVIEW);
        // The second start has a new frame and pane, so the pointer from the first may not be used
        // any more.
        pane = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(pane);
        QCOMPARE(pane->Preview()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        // Going back to one page shows that the kept 2 is replaced and not merely set once.
        ActionNamed(pane, "&One Page")->trigger();
        ActionNamed(pane, "&Close")->trigger();
        QCOMPARE(m_app->m_nPreviewPages, 1);
    }
};

TARVEL_REGISTER_TEST(PrintTest);
#include "PrintTest.moc"
