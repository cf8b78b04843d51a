/*
 * Presents the statistics window to accessibility tools as a chart whose description is the
 * graph's text and whose last child is the cell under the cursor. The factory makes the chart's
 * interface for a window; the chart makes cell interfaces on demand and keeps their ids. The two
 * Notify functions send events when the text or the cursor changes, and do nothing while no one
 * listens. InstallStatsAccessibility has to run before NotifyCursorCell, which counts on the
 * factory's own type.
 */
#include "StatsAccessible.h"

#include "DrawnAccessible.h"
#include "GraphText.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"

#include <QAccessibleWidget>

#include <deque>

namespace {

// While set, it receives the events in place of Qt's own delivery, and counts as a listener even
// when accessibility is inactive.
QAccessible::UpdateHandler s_handler = nullptr;

bool ToolsListen()
{
    return s_handler || QAccessible::isActive();
}

void Tell(QAccessibleEvent& event)
{
    if (s_handler)
        s_handler(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// The cell under the cursor, as it was when the cursor came to it: a cell
// whose text changes is a new one, so that no tool holds on to an old
// text.
class CellAccessible : public DrawnAccessible<StatsWindow> {
public:
    CellAccessible(StatsWindow* window, bool currentMode, const GraphCursor& cell, QString text)
        : DrawnAccessible(window), m_bCurrentMode(currentMode), m_cell(cell), m_strText(std::move(text))
    {
    }

    // Text is compared along with mode and place, so a new count in the same cell calls for a new
    // interface.
    bool Is(bool currentMode, const GraphCursor& cell, const QString& text) const
    {
        return currentMode == m_bCurrentMode && cell == m_cell && text == m_strText;
    }

    bool isValid() const override { return m_pWindow; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_strText : QString(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    // On screen while the cursor is on it.
    QRect rect() const override
    {
        if (!Current())
            return {};
        const QWidget* area = m_pWindow->Client();
        // The cell's box is cut to the client area first and moved to screen coordinates after, as
        // tools expect global positions.
        const QRect cell = CellOnSurface(CursorBox(m_pWindow->Cells(), m_cell), area->width(), area->height());
        return QRect(area->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = Current();
        state.invisible = !Current();
        return state;
    }

private:
    // A hidden cursor gives an empty optional, which equals no cell, so the cell then turns
    // invisible and unfocused and its rectangle empty.
    bool Current() const
    {
        return m_pWindow && g_pDoc && g_pDoc->m_bCurrentMode == m_bCurrentMode &&
               m_pWindow->CursorCell() == m_cell;
    }

    bool m_bCurrentMode;
    GraphCursor m_cell;
    QString m_strText;
};

// The window's own children come first, then the cursor's cell while it is
// shown.
class StatsWindowAccessible : public QAccessibleWidget {
public:
    explicit StatsWindowAccessible(StatsWindow* window)
        : QAccessibleWidget(window, QAccessible::Chart, window->windowTitle())
    {
    }

    // The cells were registered by hand, so Qt's cache holds them until they are deleted by id
    // here.
    ~StatsWindowAccessible() override
    {
        for (QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return g_pDoc ? GraphText(*g_pDoc) : QString();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (Cursor() ? 1 : 0); }

    // With three children of the window's own, indexes 0 to 2 go to the base class and 3 is the
    // cursor's cell. childCount and indexOfChild have to keep the same order.
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        return index == own ? Cursor() : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because Cursor returns the same object while mode, cell and
        // text stay the same.
        const QAccessibleInterface* cursor = child ? Cursor() : nullptr;
        return cursor && cursor == child ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* focusChild() const override
    {
        if (QAccessibleInterface* cursor = Cursor())
            return cursor;
        return QAccessibleWidget::focusChild();
    }

    // The cursor's cell while it is shown. The last few stay alive a while:
    // the tools may still ask about the one they had.
    QAccessibleInterface* Cursor() const
    {
        const std::optional<GraphCursor> cell = Window()->CursorCell();
        if (!cell || !g_pDoc)
            return nullptr;
        const bool current = g_pDoc->m_bCurrentMode;
        QString text = CellText(*g_pDoc, *cell);
        // Only the newest cell is tried for reuse; a cursor that goes back to an earlier cell gets
        // a new interface. The lookup by id may give null, hence the check before Is.
        if (!m_cells.empty()) {
            auto* last = static_cast<CellAccessible*>(QAccessible::accessibleInterface(m_cells.front()));
            if (last && last->Is(current, *cell, text))
                return last;
        }
        auto* made = new CellAccessible(Window(), current, *cell, std::move(text));
        m_cells.push_front(QAccessible::registerAccessibleInterface(made));
        // The ninth cell pushes out the oldest, whose interface is deleted before its id is
        // dropped.
        if (m_cells.size() > kKept) {
            QAccessible::deleteAccessibleInterface(m_cells.back());
            m_cells.pop_back();
        }
        return made;
    }

private:
    static constexpr std::size_t kKept = 8;

    StatsWindow* Window() const { return static_cast<StatsWindow*>(widget()); }

    // Mutable because const queries such as childCount may create the cell through Cursor.
    mutable std::deque<QAccessible::Id> m_cells;  // the newest first
};

QAccessibleInterface* StatsAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("StatsWindow") && object && object->isWidgetType())
        return new StatsWindowAccessible(static_cast<StatsWindow*>(object));
    return nullptr;
}

StatsWindowAccessible* Chart(StatsWindow* window)
{
    // The cast holds only for an interface that StatsAccessibleFactory made for this window.
    return static_cast<StatsWindowAccessible*>(QAccessible::queryAccessibleInterface(window));
}

}  // namespace

void InstallStatsAccessibility()
{
    QAccessible::installFactory(StatsAccessibleFactory);
}

void NotifyGraphText(StatsWindow* window)
{
    // Checked first, so that the text is not built when nobody would hear of it.
    if (!ToolsListen() || !g_pDoc)
        return;
    QString text = GraphText(*g_pDoc);
    // The window remembers the last text announced, so repeated calls with an unchanged graph send
    // one event only.
    if (text == window->m_strGraphText)
        return;
    window->m_strGraphText = std::move(text);
    QAccessibleEvent event(window, QAccessible::DescriptionChanged);
    Tell(event);
}

void NotifyCursorCell(StatsWindow* window)
{
    if (!ToolsListen())
        return;
    // A hidden cursor or an absent document gives null, and no focus event is sent.
    if (QAccessibleInterface* cell = Chart(window)->Cursor()) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        Tell(event);
    }
}

// Passing null gives delivery back to Qt.
void SetStatsEventHandler(QAccessible::UpdateHandler handler)
{
    s_handler = handler;
}
