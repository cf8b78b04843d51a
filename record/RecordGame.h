#pragma once

#include <QString>

#include <functional>

// What the record's commands need of the game window: its showing, its
// playback timer, and the dialogs and wait cursor of the main window that
// holds it.
class RecordGame {
public:
    // A showing from the flash: only the showing's own flags and count
    // start again; the rest of the game window keeps its state.
    virtual void BeginShowing() = 0;
    // The playback timer at the interval in milliseconds, replacing any
    // running one; the id it gives is the one to kill.
    virtual int SetPlaybackTimer(int interval) = 0;
    virtual void KillPlaybackTimer(int id) = 0;
    // The player name and configuration dialogs, modal over the main window:
    // false when the player cancels, and then nothing was changed.
    virtual bool AskPlayerName(QString& name) = 0;
    virtual bool AskSettings(double& pause, bool& showLength, int& gamesPerColor) = 0;
    // Work done under the wait cursor.
    virtual void UnderWaitCursor(const std::function<void()>& work) = 0;

protected:
    ~RecordGame() = default;
};
