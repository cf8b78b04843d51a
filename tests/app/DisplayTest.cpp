/*
 * Runs the tarvel binary as a separate process against an Xvfb server that is started before each
 * test and stopped after it. The display number the server reports is kept in m_strDisplay, and
 * Environment hands it to both tarvel and xdotool, so that they meet on the same screen. Windows
 * are found by polling their titles, and the outcome is judged by exit status, exit code and
 * standard error.
 */
#include "TestRegistry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program on a display of its own: a private X server that the
// test can take away under it.
class DisplayTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_server;
    QString m_strDisplay;

    // Usable only once init has set m_strDisplay. The two variables removed could otherwise lead
    // Qt to another platform than the private X server.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("DISPLAY", m_strDisplay);
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        return env;
    }

    // xdotool on the private display; what it printed.
    QString XDoTool(const QStringList& args) const
    {
        QProcess tool;
        tool.setProcessEnvironment(Environment());
        tool.start("xdotool", args);
        if (!tool.waitForFinished(10000))
            tool.kill();
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    // The first shown window whose title matches, waited for a while.
    QString ShownWindow(const QString& title) const
    {
        // The wait sits in the loop's step, so a window already there is returned without delay.
        // The title is a regular expression, which is why callers anchor it with ^ and $.
        for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QTest::qWait(100)) {
            const QString found = XDoTool({"search", "--onlyvisible", "--name", title});
            if (!found.isEmpty())
                return found.section('\n', 0, 0);
        }
        return {};
    }

    void StartProgram(QProcess& tarvel, const QStringList& args) const
    {
        tarvel.setProcessEnvironment(Environment());
        tarvel.setWorkingDirectory(m_home.path());
        tarvel.start(TARVEL_BINARY, args);
    }

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        // The server tells on standard output which display it took.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY2(m_server.waitForStarted(10000), "Xvfb does not start");
        QVERIFY2(m_server.waitForReadyRead(15000), "Xvfb names no display");
        // A reported "99\n" becomes ":99".
        m_strDisplay = ':' + QString::fromLatin1(m_server.readAllStandardOutput()).trimmed();
    }

    void cleanup()
    {
        m_server.terminate();
        // When a test has already ended the server, there is nothing left to wait for or kill.
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }

    void losingTheDisplayEndsTheProgramCleanly()
    {
        QProcess tarvel;
        StartProgram(tarvel, {});
        // The program must be connected before the server goes, or this would test a start without
        // a display instead.
        QVERIFY2(!ShownWindow("^Untitled - Tarvel$").isEmpty(), "the main window never showed");
        m_server.terminate();
        QVERIFY(m_server.waitForFinished(10000));
        QVERIFY2(tarvel.waitForFinished(20000), "still running without its display");
        // Tells an exit with a code from a death by signal.
        QCOMPARE(tarvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tarvel.exitCode(), 1);
        QVERIFY(tarvel.readAllStandardError().contains("The X11 connection broke"));
    }

    void withADisplayAFailedPrintWaitsForItsMessageToBeRead()
    {
        QProcess tarvel;
        StartProgram(tarvel, {"/p", "nobody"});
        // The anchors keep the main window, whose title only ends in Tarvel, from matching.
        const QString box = ShownWindow("^Tarvel$");
        QVERIFY2(!box.isEmpty(), "no message box showed");
        QVERIFY(!tarvel.waitForFinished(500));
        // No window manager runs here to give the box the keyboard, so it is focused first; --sync
        // holds the key back until that has happened.
        XDoTool({"windowfocus", "--sync", box, "key", "Return"});
        QVERIFY2(tarvel.waitForFinished(20000), "the message box did not close");
        QCOMPARE(tarvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tarvel.exitCode(), 1);
        // With a display the message belongs in the box and is not written to standard error as
        // well.
        QVERIFY(!tarvel.readAllStandardError().contains("nobody was not found."));
    }
};

TARVEL_REGISTER_TEST(DisplayTest);
#include "DisplayTest.moc"
