#include "GameAccessible.h"

#include "GameWindow.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"
#include "Translate.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>

#include <array>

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
class DrawnPart : public QAccessibleInterface {
public:
    explicit DrawnPart(GameWindow* window) : m_pWindow(window) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pWindow ? m_pWindow->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pWindow); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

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

    QPointer<GameWindow> m_pWindow;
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
// which screen readers speak as it shows whatever has the focus.
class AnnouncementAccessible : public DrawnPart {
public:
    using DrawnPart::DrawnPart;

    bool isValid() const override { return m_pWindow; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_pWindow ? m_pWindow->m_strAnnouncement : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_pWindow || m_pWindow->m_strAnnouncement.isEmpty() || Hidden();
        return state;
    }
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
        for (QAccessible::Id id : {m_counter, m_announcement})
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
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
            return Interface(m_announcement, [this] { return new AnnouncementAccessible(Window()); });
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
        if (m_announcement == id)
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

    mutable std::array<QAccessible::Id, kMaxCircles> m_circles{};
    mutable QAccessible::Id m_counter = 0;
    mutable QAccessible::Id m_announcement = 0;
};

QAccessibleInterface* GameAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GameWindow") && object && object->isWidgetType())
        return new GameWindowAccessible(static_cast<GameWindow*>(object));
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
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* announcement = QAccessible::queryAccessibleInterface(window)->child(Circles() + 1);
    // The new text first, for a tool that reads it; then shown anew, which
    // is what a screen reader speaks.
    QAccessibleEvent named(announcement, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
