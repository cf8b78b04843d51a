#include "AppUnderTest.h"
#include "LockKeyWords.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The lock-key panes of the whole program, started as main starts it, on
// the X server or the Weston that check-lock-keys started, while xdotool
// presses real keys on that X server: Weston there takes them from its X
// window, as from a keyboard, and passes them on with its modifiers.
class LockKeyPanesTest : public QObject, public AppUnderTest {
    Q_OBJECT

    std::unique_ptr<LockKeyWatch> m_watch;  // the panes' reading, unknown told apart from off
    int m_nReleased = 0;                     // the last key the window system released

    bool OnWayland() const { return QGuiApplication::platformName() == QLatin1String("wayland"); }

    void XDoTool(const QStringList& args)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
    }

    QLabel* Pane(const QString& name) const
    {
        for (QLabel* label : Frame()->findChildren<QLabel*>())
            if (label->accessibleName() == name)
                return label;
        return nullptr;
    }

    QString PaneTexts() const
    {
        return Pane(QStringLiteral("Caps Lock"))->text() + u'|' + Pane(QStringLiteral("Num Lock"))->text() + u'|' +
               Pane(QStringLiteral("Scroll Lock"))->text();
    }

    // What the panes show for the locks expected: the text of those on.
    static QString PaneTextsFor(const QString& words)
    {
        const LockKeys keys = FromWords(words);
        return (keys.caps.value_or(false) ? QStringLiteral("CAP") : QString()) + u'|' +
               (keys.num.value_or(false) ? QStringLiteral("NUM") : QString()) + u'|' +
               (keys.scroll.value_or(false) ? QStringLiteral("SCRL") : QString());
    }

    // Once the panes have been read again after all that came before.
    void WaitForThePanes()
    {
        QTimer* poll = nullptr;
        for (QTimer* timer : Frame()->findChildren<QTimer*>())
            if (timer->isActive() && timer->interval() == 250)
                poll = timer;
        QVERIFY(poll);
        QSignalSpy read(poll, &QTimer::timeout);
        QVERIFY(read.wait(5000));
    }

    // A key pressed and released on the X server, and its release come.
    void Press(const QString& key, int qtKey)
    {
        m_nReleased = 0;
        XDoTool({QStringLiteral("key"), key});
        QTRY_COMPARE(m_nReleased, qtKey);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->nativeScanCode() != 0)
            m_nReleased = static_cast<QKeyEvent*>(event)->key();
        return QObject::eventFilter(watched, event);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseOwnFolders());
        QVERIFY(Start());
        // Weston gives a new window the keyboard by itself; X without a
        // window manager, when asked.
        if (!OnWayland())
            Frame()->activateWindow();
        QTRY_VERIFY(Frame()->isActiveWindow());
        m_watch = std::make_unique<LockKeyWatch>(nullptr);
        qApp->installEventFilter(this);
    }

    void cleanupTestCase()
    {
        m_watch.reset();
        m_app->ExitInstance();
    }

    void theLocksAsTheKeysLeaveThem_data()
    {
        // Each step's locks: Caps, Num and Scroll Lock, on X11 and Wayland.
        // All start off.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::newRow("a") << "a" << int(Qt::Key_A) << "off off off" << "off off ?";
        QTest::newRow("Caps Lock on: the key itself") << "Caps_Lock" << int(Qt::Key_CapsLock) << "on off off"
                                                       << "? off ?";
        QTest::newRow("Caps Lock on: the next key") << "a" << int(Qt::Key_A) << "on off off" << "on off ?";
        QTest::newRow("Num Lock on: the key itself") << "Num_Lock" << int(Qt::Key_NumLock) << "on on off"
                                                      << "on ? ?";
        QTest::newRow("Num Lock on: the next key") << "a" << int(Qt::Key_A) << "on on off" << "on on ?";
        QTest::newRow("Caps Lock off: the key itself") << "Caps_Lock" << int(Qt::Key_CapsLock) << "off on off"
                                                        << "? on ?";
        QTest::newRow("Caps Lock off: the next key") << "b" << int(Qt::Key_B) << "off on off" << "off on ?";
        QTest::newRow("Num Lock off: the key itself") << "Num_Lock" << int(Qt::Key_NumLock) << "off off off"
                                                       << "off ? ?";
        QTest::newRow("Num Lock off: the next key") << "a" << int(Qt::Key_A) << "off off off" << "off off ?";
        // No keymap puts Scroll Lock on a modifier, so its light stays off.
        QTest::newRow("Scroll Lock") << "Scroll_Lock" << int(Qt::Key_ScrollLock) << "off off off" << "off off ?";
    }

    // The rows run in order, each from the locks the last left.
    void theLocksAsTheKeysLeaveThem()
    {
        QFETCH(QString, key);
        QFETCH(int, qtKey);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        const QString expected = OnWayland() ? wayland : x11;
        Press(key, qtKey);
        QCOMPARE(Words(m_watch->Read()), expected);
        WaitForThePanes();
        QCOMPARE(PaneTexts(), PaneTextsFor(expected));
    }

    // Another program with the keyboard may change the locks unseen.
    void anotherProgramWithTheKeyboard()
    {
        if (!OnWayland())
            QSKIP("X11 tells the locks whoever has the keyboard");
        Press(QStringLiteral("Caps_Lock"), Qt::Key_CapsLock);
        Press(QStringLiteral("a"), Qt::Key_A);
        WaitForThePanes();
        QCOMPARE(PaneTexts(), QStringLiteral("CAP||"));
        QProcess other;
        other.start(QStringLiteral("weston-flower"));
        QTRY_VERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);
        QCOMPARE(Words(m_watch->Read()), QStringLiteral("? ? ?"));
        WaitForThePanes();
        QCOMPARE(PaneTexts(), QStringLiteral("||"));

        // Back to this one: not known until the next key.
        other.kill();
        other.waitForFinished();
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QCOMPARE(Words(m_watch->Read()), QStringLiteral("? ? ?"));
        Press(QStringLiteral("a"), Qt::Key_A);
        QCOMPARE(Words(m_watch->Read()), QStringLiteral("on off ?"));
        WaitForThePanes();
        QCOMPARE(PaneTexts(), QStringLiteral("CAP||"));
    }
};

TARVEL_REGISTER_TEST(LockKeyPanesTest);
#include "LockKeyPanesTest.moc"
