#pragma once

// Accessibility tools read the statistics window as a chart named after
// its title, whose description is the graph as text. Installing twice does
// no harm.
void InstallStatsAccessibility();

class StatsWindow;

// Tells the tools, when any listen, that the graph's text has changed
// since they were last told.
void NotifyGraphText(StatsWindow* window);
