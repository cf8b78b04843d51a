#include "GameAccessible.h"

#include "DrawnAccessible.h"
#include "GameWindow.h"
#include "HelpTexts.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"
#include "Translate.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <deque>

namespace {

int Circles()
{
    return g_pDoc ? g_pDoc->m_nCircles : 0;
}

// Drawn green or red.
bool Lit(const GameWindow::Shown& shown, int circle)
{
    return shown.green == circle || shown.red == circle;
}

// The colour a circle is drawn in, as its description says it.
QString Colour(const GameWindow::Shown& shown, int circle)
{
    return shown.green == circle ? Tr(Strings::CircleGreen) : shown.red == circle ? Tr(Strings::CircleRed) : QString();
}

// What only the picture shows, the circles and the counter: they have no
// widget of their own.
class DrawnPart : public DrawnAccessible<GameWindow> {
public:
    using DrawnAccessible::DrawnAccessible;

protected:
    // On screen, from a rectangle of the client area.
    QRect Global(const QRect& client) const
    {
        const QWidget* area = m_pWindow->Client();
        return QRect(area->mapToGlobal(client.topLeft()), client.size());
    }
    // Hidden with its window, and while the window shows a help topic.
    bool Hidden() const
    {
        const CTarvelViewBase* view = TheView();
        return !m_pWindow->isVisible() || (view && view->m_bHelpMode);
    }
};

class CircleAccessible : public DrawnPart {
public:
    CircleAccessible(GameWindow* window, int index) : DrawnPart(window), m_nIndex(index) {}

    bool isValid() const override { return m_pWindow && m_nIndex < Circles(); }
    // Its name, and as its description the colour it is drawn in.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return Tr(Strings::CircleName).arg(m_nIndex + 1).arg(Circles());
        if (t != QAccessible::Description)
            return {};
        return Colour(m_pWindow->m_shown, m_nIndex);
    }
    // Where a press lands on the circle: its centre, give or take the radius.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QPoint c = m_pWindow->m_ptCircle[m_nIndex];
        const int r = m_pWindow->m_nRadius;
        return Global(QRect(c - QPoint(r, r), c + QPoint(r, r)));
    }
    // Lit is checked; AT-SPI hears that a thing can be checked only from
    // its role.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = Hidden();
        state.checkable = true;
        state.checked = Lit(m_pWindow->m_shown, m_nIndex);
        return state;
    }

private:
    int m_nIndex;
};

class CounterAccessible : public DrawnPart {
public:
    using DrawnPart::DrawnPart;

    bool isValid() const override { return m_pWindow; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_pWindow ? m_pWindow->m_shown.counter : QString();
    }
    QRect rect() const override
    {
        const CTarvelViewBase* view = TheView();
        if (!m_pWindow || !view || m_pWindow->m_shown.counter.isEmpty())
            return {};
        const QFontMetrics metrics(view->m_fontLarge, m_pWindow->Client());
        return Global(QRect(50, m_pWindow->m_ptCentre.y() - 13,
                            metrics.horizontalAdvance(m_pWindow->m_shown.counter), metrics.height()));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_pWindow || m_pWindow->m_shown.counter.isEmpty() || Hidden();
        return state;
    }
};

// What the picture tells only by its flashes and colours: a turn begins,
// each member of the sequence as it lights, the player's turn, the end of
// the game. Not drawn, so it has no place on screen. A notification,
// which screen readers speak as it shows whatever has the focus; one of
// its own for each text, as a reader that falls behind speaks only the
// last of the showings of one object.
class AnnouncementAccessible : public DrawnPart {
public:
    AnnouncementAccessible(GameWindow* window, QString text) : DrawnPart(window), m_strText(std::move(text)) {}

    bool isValid() const override { return m_pWindow; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_strText : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_pWindow || m_strText.isEmpty() || Hidden();
        return state;
    }

private:
    const QString m_strText;
};

// The window's own children come after the circles and the counter.
class GameWindowAccessible : public QAccessibleWidget {
public:
    explicit GameWindowAccessible(GameWindow* window)
        : QAccessibleWidget(window, QAccessible::Pane, window->windowTitle())
    {
    }

    ~GameWindowAccessible() override
    {
        for (QAccessible::Id id : m_circles)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : m_announcements)
            QAccessible::deleteAccessibleInterface(id);
        if (m_counter != 0)
            QAccessible::deleteAccessibleInterface(m_counter);
    }

    // The window's announcement as a new child in the place of the last;
    // the last few stay for a reader that has yet to speak them.
    QAccessibleInterface* NewAnnouncement() const
    {
        m_announcements.push_back(
            QAccessible::registerAccessibleInterface(new AnnouncementAccessible(Window(), Window()->m_strAnnouncement)));
        if (m_announcements.size() > kKeptAnnouncements) {
            QAccessible::deleteAccessibleInterface(m_announcements.front());
            m_announcements.pop_front();
        }
        return QAccessible::accessibleInterface(m_announcements.back());
    }

    int childCount() const override { return Drawn() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < Circles())
            return Interface(m_circles[std::size_t(index)],
                             [this, index] { return new CircleAccessible(Window(), index); });
        if (index == Circles())
            return Interface(m_counter, [this] { return new CounterAccessible(Window()); });
        if (index == Circles() + 1)
            return m_announcements.empty() ? NewAnnouncement() : QAccessible::accessibleInterface(m_announcements.back());
        return QAccessibleWidget::child(index - Drawn());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (int i = 0; i < Circles(); ++i)
            if (m_circles[std::size_t(i)] == id)
                return i;
        if (m_counter == id)
            return Circles();
        if (!m_announcements.empty() && m_announcements.back() == id)
            return Circles() + 1;
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : own + Drawn();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = Window()->Client()->mapFromGlobal(QPoint(x, y));
        if (g_pDoc && Window()->Client()->rect().contains(point)) {
            const int circle = Window()->HitTest(point.x(), point.y());
            if (circle >= 0)
                return child(circle);
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    GameWindow* Window() const { return static_cast<GameWindow*>(widget()); }
    int Drawn() const { return Circles() + 2; }

    // The part's interface, made the first time it is asked for.
    template <typename Make>
    static QAccessibleInterface* Interface(QAccessible::Id& id, Make make)
    {
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    static constexpr std::size_t kKeptAnnouncements = 16;

    mutable std::array<QAccessible::Id, kMaxCircles> m_circles{};
    mutable QAccessible::Id m_counter = 0;
    mutable std::deque<QAccessible::Id> m_announcements;  // the newest last
};

// The help topic the window shows, heading first; empty while it shows the
// game.
QString HelpTopicText()
{
    const CTarvelViewBase* view = TheView();
    if (!view || !view->m_bHelpMode || view->m_nHelpTopic < 1 || view->m_nHelpTopic > kHelpTopics)
        return {};
    const auto& blocks = HelpBlocks();
    const std::size_t heading = 2 * std::size_t(view->m_nHelpTopic - 1);
    QString text = Tr(blocks[heading]) + Tr(blocks[heading + 1]);
    // The blank lines that part it from the next topic are the picture's.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The area that has the keyboard: the game by its name, and while a help
// topic is shown, the topic as read-only text that a screen reader's
// reading commands go through.
class GameAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit GameAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Tr(Strings::GameAreaName) : QAccessibleWidget::text(t);
    }
    // One role and one set of interfaces always: a screen reader keeps
    // them from when it first met the area. The text is empty during a game.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return HelpTopicText().mid(start, end - start); }
    int characterCount() const override { return int(HelpTopicText().size()); }
    int cursorPosition() const override { return m_nCursor; }
    void setCursorPosition(int position) override { m_nCursor = std::clamp(position, 0, characterCount()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Around(offset, boundary, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        Around(offset, boundary, start, end);
        return *start > 0 ? Around(*start - 1, boundary, start, end) : Nothing(start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        Around(offset, boundary, start, end);
        // The next piece begins past the separator that ends this one.
        const int after = std::max(*end, *start + 1);
        for (int next = after; next < characterCount(); ++next) {
            QString found = Around(next, boundary, start, end);
            if (*start >= after)
                return found;
        }
        return Nothing(start, end);
    }
    // Not drawn as a text that can be selected or pointed into.
    void selection(int, int* start, int* end) const override { Nothing(start, end); }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // The word, sentence, line or paragraph around offset, as Qt's own
    // text widgets find them.
    QString Around(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
    {
        const QString text = HelpTopicText();
        if (boundary == QAccessible::NoBoundary) {
            *start = 0;
            *end = int(text.size());
            return text;
        }
        QTextDocument document(text);
        QTextCursor cursor(&document);
        cursor.setPosition(std::clamp(offset, 0, int(text.size())));
        const auto [from, to] = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
        *start = from;
        *end = to;
        return text.mid(from, to - from);
    }
    static QString Nothing(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }

    int m_nCursor = 0;
};

QAccessibleInterface* GameAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("GameWindow"))
        return new GameWindowAccessible(static_cast<GameWindow*>(object));
    auto* window = qobject_cast<GameWindow*>(object->parent());
    if (window && object == window->Client())
        return new GameAreaAccessible(window->Client());
    return nullptr;
}

}  // namespace

void InstallGameAccessibility()
{
    QAccessible::installFactory(GameAccessibleFactory);
}

// Only when a tool listens: the showing's timer must not wait for events
// nobody reads.
void NotifyShownChanges(GameWindow* window, const GameWindow::Shown& before)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* parts = QAccessible::queryAccessibleInterface(window);
    const GameWindow::Shown& now = window->m_shown;
    // A help topic shown or gone changes what the area with the keyboard
    // reads: told as the focus arriving anew.
    if (before.helpTopic != now.helpTopic && window->Client()->hasFocus()) {
        QAccessibleEvent focus(window->Client(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    // Another number of circles renames every one ("Circle 2 of 5").
    if (before.circles != now.circles) {
        for (int circle = 0; circle < Circles(); ++circle) {
            QAccessibleEvent renamed(parts->child(circle), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    for (int circle = 0; circle < Circles(); ++circle) {
        if (Colour(before, circle) == Colour(now, circle))
            continue;
        // The colour first: a tool reads it when it hears the state.
        QAccessibleEvent colour(parts->child(circle), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&colour);
        if (Lit(before, circle) == Lit(now, circle))
            continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent lit(parts->child(circle), changed);
        QAccessible::updateAccessibility(&lit);
    }
    if (before.counter != now.counter) {
        QAccessibleEvent event(parts->child(Circles()), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyAnnouncement(GameWindow* window)
{
    // Made whether or not a tool listens, so that the window's tree always
    // holds the announcement it shows.
    auto* parts = dynamic_cast<GameWindowAccessible*>(QAccessible::queryAccessibleInterface(window));
    if (!parts)
        return;
    QAccessibleInterface* announcement = parts->NewAnnouncement();
    if (!QAccessible::isActive())
        return;
    // The text first, for a tool that reads it; then shown, which is what
    // a screen reader speaks.
    QAccessibleEvent named(announcement, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
