#include "AppUnderTest.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

// What one of Weston's tools printed, run in folder, or nothing when it
// failed.
QByteArray WestonTool(const QString& tool, const QStringList& args, const QString& folder = QDir::currentPath())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(tool, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// Where the compositor placed this process's window, from its scene graph.
std::optional<QPoint> PlaceOfOwnWindow()
{
    const QString graph = QString::fromUtf8(WestonTool(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}));
    const QRegularExpression view(
        QStringLiteral(R"(role xdg_toplevel, PID %1,[^\n]*\n\s*position: \((-?\d+), (-?\d+)\))")
            .arg(QCoreApplication::applicationPid()));
    const QRegularExpressionMatch match = view.match(graph);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// The compositor's whole output as it shows it now.
QImage Screenshot()
{
    QTemporaryDir folder;
    WestonTool(QStringLiteral("weston-screenshooter"), {}, folder.path());
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.size() == 1 ? QImage(folder.filePath(shots.first())) : QImage();
}

}  // namespace

// The whole program, started as main starts it, on the headless Weston that
// check-wayland started, on the record Ann in the working folder. That
// Weston has no seat: the test gives the window the keyboard, as a
// compositor with one would, and its keys as window-system events, the path
// the compositor's keys take after Qt's platform plugin. What it shows is
// read back from the compositor's screen.
class WaylandGameTest : public QObject, public AppUnderTest {
    Q_OBJECT

    QPoint m_origin;  // of the game window's client area on the screen

    QWindow* Window() const { return Frame()->windowHandle(); }
    int Member(int index) const { return Doc().m_nSequence[index]; }

    void Key(int circle) { QTest::keyClick(Window(), Qt::Key(Qt::Key_1 + circle)); }

    // What the compositor's screen shows at the circles' centres, unless
    // it is the lit circle green and every other white.
    QString ScreenShowsLit(int lit) const
    {
        const QImage screen = Screenshot();
        if (screen.isNull())
            return QStringLiteral("weston-screenshooter took no picture");
        for (int i = 0; i < Doc().m_nCircles; ++i) {
            const QPoint at = m_origin + Game()->m_ptCircle[i];
            const QColor expected = i == lit ? QColor(0, 128, 0) : QColor(Qt::white);
            if (screen.pixelColor(at) != expected)
                return QStringLiteral("circle %1 at (%2, %3) of the screen is %4, not %5")
                    .arg(i + 1)
                    .arg(at.x())
                    .arg(at.y())
                    .arg(screen.pixelColor(at).name(), expected.name());
        }
        return {};
    }

    // Whether a wrong first key, once the sequence has been shown, ended
    // the game.
    bool EndedByAWrongKey()
    {
        if (!QTest::qWaitFor([this] { return !Game()->m_bPlayback; }, 10000))
            return false;
        Key((Member(0) + 1) % Doc().m_nCircles);
        return !Doc().m_bInGame;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(UseOwnFolders());
    }

    void aGameOnTheCompositorToTheEnd()
    {
        QVERIFY(Start({QStringLiteral("Ann")}));
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        // What a compositor with a keyboard does when it gives the window
        // the keyboard, and shortcuts such as F2 need.
        QApplication::setActiveWindow(Frame());
        std::optional<QPoint> place;
        QTRY_VERIFY((place = PlaceOfOwnWindow()).has_value());
        m_origin = *place + QPoint(Window()->frameMargins().left(), Window()->frameMargins().top()) +
                   Game()->Client()->mapTo(Frame(), QPoint(0, 0));

        // Long enough for the compositor to show the first member lit, and
        // silent, as nothing listens.
        Doc().m_dPause = 2;
        Game()->m_bSound = false;
        QTest::keyClick(Window(), Qt::Key_F2);
        QVERIFY(Doc().m_bInGame);
        QTRY_VERIFY_WITH_TIMEOUT(Game()->m_shown.green == Member(0), 10000);
        QString shown;
        QTRY_VERIFY2((shown = ScreenShowsLit(Member(0))).isEmpty(), qPrintable(shown));

        QVERIFY(EndedByAWrongKey());

        // One more, at the usual pace, to its end at the second turn; its
        // showing outlasts a double-click, so that its first key counts even
        // when it is the last game's.
        Doc().m_dPause = 0.3;
        QTest::keyClick(Window(), Qt::Key_F2);
        WaitForTheShowingToEnd();
        Key(Member(0));
        QCOMPARE(Doc().m_nTurnLength, 2);
        QVERIFY(EndedByAWrongKey());
        QCOMPARE(Doc().Scores(1), History({0, 2, 0, 1}));
        qInfo("the games are saved");

        // Now check-wayland takes the compositor away, and Qt ends the
        // program.
        QTest::qWait(30000);
        QFAIL("still running 30 s after the games were saved");
    }
};

TARVEL_REGISTER_TEST(WaylandGameTest);
#include "WaylandGameTest.moc"
