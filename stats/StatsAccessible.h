#pragma once

#include <QAccessible>

// Accessibility tools read the statistics window as a chart named after
// its title, whose description is the graph as text. While the chart has
// the focus, the cell its cursor stands on is a child of it, named by the
// cell's text, and focused. Installing twice does no harm.
void InstallStatsAccessibility();

class StatsWindow;

// Tells the tools, when any listen, that the graph's text has changed
// since they were last told.
void NotifyGraphText(StatsWindow* window);

// Tells them, when any listen, that the cell the cursor has come to has
// the focus.
void NotifyCursorCell(StatsWindow* window);

// The tests have no tools: with a handler the events go to it instead, as
// if tools listened. nullptr gives them to the tools again.
void SetStatsEventHandler(QAccessible::UpdateHandler handler);
