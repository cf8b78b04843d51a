/*
 * Checks how AfterWaylandKey() brings what is known of the lock keys up to date from one key
 * event. The state goes in through FromWords() and comes out through Words() as three words, each
 * on, off or ? for not known. The first is Caps Lock and the second Num Lock; the third stays ? in
 * every row. Each row holds for a press and a release alike.
 */
#include "LockKeyWords.h"
#include "LockKeys.h"
#include "TestRegistry.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// The xkb modifiers as Qt's Wayland platform hands them on.
constexpr quint32 kShift = 1u << 0;
// Of these bits only kLock, for Caps Lock, and kMod2, for Num Lock, may decide a word.
constexpr quint32 kLock = 1u << 1;
constexpr quint32 kControl = 1u << 2;
constexpr quint32 kMod1 = 1u << 3;
constexpr quint32 kMod2 = 1u << 4;
constexpr quint32 kMod3 = 1u << 5;
constexpr quint32 kMod4 = 1u << 6;
constexpr quint32 kMod5 = 1u << 7;

}  // namespace

// What a key event from the Wayland platform tells of the lock keys.
class LockKeysTest : public QObject {
    Q_OBJECT

private slots:
    void afterWaylandKey_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("scanCode");  // 0: not from the compositor
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("after");
        // A bit that is not set means off, not unknown.
        QTest::newRow("no lock") << "? ? ?" << int(Qt::Key_A) << 38u << 0u << false << "off off ?";
        QTest::newRow("Caps Lock") << "? ? ?" << int(Qt::Key_A) << 38u << kLock << false << "on off ?";
        QTest::newRow("Num Lock") << "? ? ?" << int(Qt::Key_A) << 38u << kMod2 << false << "off on ?";
        QTest::newRow("both, Shift and Control held") << "? ? ?" << int(Qt::Key_A) << 38u
                                                       << (kShift | kLock | kControl | kMod2) << false << "on on ?";
        // Starting from on shows that the other bits do not keep a lock on.
        QTest::newRow("the other modifiers are no locks") << "on on ?" << int(Qt::Key_A) << 38u
                                                           << (kMod1 | kMod3 | kMod4 | kMod5) << false << "off off ?";
        // On a lock's own key the event cannot settle that lock, so its word becomes ? even with
        // the bit set. The other lock is still read.
        QTest::newRow("Caps Lock's own key") << "off off ?" << int(Qt::Key_CapsLock) << 66u << (kLock | kMod2)
                                              << false << "? on ?";
        QTest::newRow("Num Lock's own key") << "off off ?" << int(Qt::Key_NumLock) << 77u << (kLock | kMod2)
                                             << false << "on ? ?";
        QTest::newRow("Scroll Lock's own key") << "? ? ?" << int(Qt::Key_ScrollLock) << 78u << kMod2 << false
                                                << "off on ?";
        // These modifiers may be out of date, so the state stays; taken at their word they would
        // give "on off ?".
        QTest::newRow("a repeat, with the first press's modifiers") << "off on ?" << int(Qt::Key_A) << 38u << kLock
                                                                    << true << "off on ?";
        // Without a scan code the empty modifiers say nothing; otherwise both locks would wrongly
        // turn off.
        QTest::newRow("a key not from the compositor") << "on on ?" << int(Qt::Key_A) << 0u << 0u << false
                                                        << "on on ?";
        QTest::newRow("not known, and a key not from the compositor")
            << "? ? ?" << int(Qt::Key_A) << 0u << 0u << false << "? ? ?";
    }

    void afterWaylandKey()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, modifiers);
        QFETCH(bool, repeat);
        QFETCH(QString, after);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The state is built anew for each event, so the release does not build on the press.
            // Qt's own modifiers stay empty, leaving the native ones as the source.
            const QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, modifiers, QString(), repeat);
            QCOMPARE(Words(AfterWaylandKey(FromWords(before), event)), after);
        }
    }
};

TARVEL_REGISTER_TEST(LockKeysTest);
#include "LockKeysTest.moc"
