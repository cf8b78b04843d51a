#pragma once

#include "GameWindow.h"

// The game window's timer, ticked by hand.
inline void TickGame(GameWindow* game, int n = 1)
{
    for (int i = 0; i < n; ++i)
        game->OnTimer(GameWindow::kTimerId);
}

// Ticks until the showing ends; how many it took.
inline int ShowWholeTurn(GameWindow* game)
{
    int ticks = 0;
    for (; game->m_bPlayback && ticks < 1000; ++ticks)
        TickGame(game);
    return ticks;
}
