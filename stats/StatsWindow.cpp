#include "StatsWindow.h"

#include "StringTable.h"
#include "TarvelViewBase.h"

StatsWindow::StatsWindow(QWidget* parent) : ChildWindow(ScrollBar::Horizontal, true, parent)
{
    setWindowTitle(Strings::StatsWindowTitle);
    setWhatsThis(QStringLiteral("The statistics window: your record as a graph. Drag it by its "
                                "title bar and it returns to its place."));
}

// The window stays white, and the page blank, until the graphs are drawn.
void StatsWindow::PrintGraph(QPaintDevice&) {}

void StatsWindow::OnMove()
{
    ChildMoved();
}
