#pragma once

// Accessibility tools see the game window's circles, each with its name
// ("Circle 3 of 6"), its place on screen and, as its checked state, whether
// it is lit; and the turn counter as text while it is shown. Installing
// twice does no harm.
void InstallGameAccessibility();

