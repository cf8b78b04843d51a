#pragma once

// Accessibility tools read the statistics window as a chart named after
// its title, whose description is the graph as text. Installing twice does
// no harm.
void InstallStatsAccessibility();
