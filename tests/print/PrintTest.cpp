#include "CommandIds.h"
#include "MainFrame.h"
#include "ModalAnswer.h"
#include "PrintPreviewPane.h"
#include "PrivateCups.h"
#include "RecordFiles.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "GameWindow.h"
#include "StatsWindow.h"
#include "TestRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

const char kQueue[] = "tarvel";
const char kSecondQueue[] = "tarvel-second";
const QColor kMarker(1, 2, 3);

// The action of a toolbar with this text.
QAction* ActionNamed(const QWidget* parent, const QString& text)
{
    for (const QToolBar* bar : parent->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QTemporaryDir m_files;
    PrivateCups m_cups;
    QString m_strNoServer;
    std::unique_ptr<CTarvelApp> m_app;

    CMainFrame* Frame() const { return m_app->MainFrame(); }
    CTarvelView& View() const { return *Frame()->View(); }
    void Trigger(int id) { Frame()->Action(id)->trigger(); }
    QString File(const QString& name) const { return m_files.filePath(name); }

    bool Start(const QStringList& args = {})
    {
        m_app = std::make_unique<CTarvelApp>();
        return m_app->InitInstance(args);
    }

    QString ProfileFile() const
    {
        return m_config.filePath("Local AppWizard-Generated Applications/Tarvel.conf");
    }

    // Every job on both queues so far.
    int AllJobs() const { return PrivateCups::Jobs(kQueue) + PrivateCups::Jobs(kSecondQueue); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid() && m_files.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        m_strNoServer = m_cups.Start({kQueue, kSecondQueue});
        if (!m_strNoServer.isEmpty())
            qWarning("No print server for these tests: %s", qPrintable(m_strNoServer));
    }

    void cleanup()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        QFile::remove(ProfileFile());
    }

    void theCommandLinePrintsOnePageAndEnds_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("queue");
        QTest::newRow("p, the default printer") << QStringList{"/p"} << kQueue;
        QTest::newRow("pt, a named printer") << QStringList{"/pt", "<file>", kSecondQueue, "driver", "port"}
                                             << kSecondQueue;
    }

    void theCommandLinePrintsOnePageAndEnds()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QFETCH(QStringList, switches);
        QFETCH(QString, queue);
        SaveRecordWithScore(File("Dan"), 4);
        QStringList args = switches;
        if (args.size() == 1)
            args << File("Dan");
        else
            args[1] = File("Dan");
        const int completed = PrivateCups::CompletedJobs(queue);
        const QStringList before = PrivateCups::Pdfs();

        // The real program, with no display at all.
        QProcess tarvel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        tarvel.setProcessEnvironment(env);
        tarvel.start(TARVEL_BINARY, args);
        QVERIFY(tarvel.waitForFinished(60000));
        QCOMPARE(tarvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tarvel.exitCode(), 0);

        const QString pdf = PrivateCups::WaitForNewPdf(before);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(PrivateCups::PdfPages(pdf), 1);
        QTRY_COMPARE_WITH_TIMEOUT(PrivateCups::CompletedJobs(queue), completed + 1, 30000);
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
    }

    void aFailedPrintFromTheCommandLineSaysSo()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        SaveRecordWithScore(File("Eve"), 2);
        args.replaceInStrings("<record>", File("Eve"));
        const int jobs = AllJobs();
        QString shown;
        AcceptNextMessage(&shown);
        QVERIFY(!Start(args));
        QCOMPARE(shown, message);
        QVERIFY(!Frame()->isVisible());
        QCOMPARE(m_app->ExitInstance(), 1);
        m_app.reset();
        QCOMPARE(AllJobs(), jobs);
    }

    void printSetupChoosesThePrinterOfLaterJobs()
    {
        if (!m_strNoServer.isEmpty())
            QSKIP(qPrintable(m_strNoServer));
        QVERIFY(Start());
        AnswerNextModal([](QWidget* dialog) {
            for (QComboBox* box : dialog->findChildren<QComboBox*>())
                if (box->findText(kSecondQueue) >= 0)
                    box->setCurrentIndex(box->findText(kSecondQueue));
            static_cast<QDialog*>(dialog)->accept();
        });
        Trigger(ID_FILE_PRINT_SETUP);
        QCOMPARE(m_app->Printer().printerName(), QString(kSecondQueue));

        const int second = PrivateCups::Jobs(kSecondQueue);
        const QStringList before = PrivateCups::Pdfs();
        // File > Print asks, and prints where Print Setup said.
        QString title;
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
        QPointer<CTarvelView> view(&View());
        QImage& game = View().m_pGameWnd->Picture();
        QImage& stats = View().m_pStatsWnd->Picture();

        Trigger(ID_FILE_PRINT_PREVIEW);
        auto* pane = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(pane);
        QVERIFY(view && !view->isVisible());
        QCOMPARE(view->parentWidget(), Frame());
        QTRY_COMPARE(pane->Preview()->pageCount(), 1);
        QCOMPARE(pane->Preview()->viewMode(), QPrintPreviewWidget::SinglePageView);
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
        QVERIFY(ActionNamed(pane, "&One Page"));

        game.setPixelColor(5, 5, kMarker);
        stats.setPixelColor(5, 5, kMarker);
        ActionNamed(pane, "&Close")->trigger();
        QCOMPARE(Frame()->centralWidget(), view.data());
        QVERIFY(view->isVisible() && Frame()->ToolBar()->isVisible());
        QVERIFY(Frame()->Action(ID_GAME_NEW)->isEnabled());
        // Both windows were painted again.
        QVERIFY(View().m_pGameWnd->Picture().pixelColor(5, 5) != kMarker);
        QVERIFY(View().m_pStatsWnd->Picture().pixelColor(5, 5) != kMarker);
        QCOMPARE(m_app->m_nPreviewPages, 2);

        // The next start opens the preview with two pages.
        m_app->ExitInstance();
        QCOMPARE(QSettings(ProfileFile(), QSettings::IniFormat).value("Settings/PreviewPages").toInt(), 2);
        QVERIFY(Start());
        Trigger(ID_FILE_PRINT_PREVIEW);
        pane = qobject_cast<PrintPreviewPane*>(Frame()->centralWidget());
        QVERIFY(pane);
        QCOMPARE(pane->Preview()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        ActionNamed(pane, "&One Page")->trigger();
        ActionNamed(pane, "&Close")->trigger();
        QCOMPARE(m_app->m_nPreviewPages, 1);
    }
};

TARVEL_REGISTER_TEST(PrintTest);
#include "PrintTest.moc"
