#pragma once

#include "ChildWindow.h"
#include "Rect.h"
#include "RecordGame.h"
#include "RingLayout.h"
#include "TonePlayer.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QString>

class CmdUI;
class DC;

#include <array>

// The ring of circles: shows the sequence on the playback timer, judges the
// player's presses and picks the mode with its vertical scroll bar. The
// record's commands start and stop it through RecordGame.
class GameWindow : public ChildWindow, public RecordGame {
    Q_OBJECT

public:
    static constexpr int kTimerId = 1;
    static constexpr int kNoHighlight = kMaxCircles + 1;  // no circle has this index

    explicit GameWindow(QWidget* parent);

    bool m_bPlayback = false;    // the sequence is being shown
    bool m_bLit = false;         // the next tick turns off what the last one lit
    bool m_bDrawUnlit = true;    // for one repaint: every small circle plain
    bool m_bFlashRing = false;   // the large circle blue: every turn starts so
    bool m_bClearRing = false;   // the large circle white again after the flash
    bool m_bShowMistake = false; // the wrong circle red, the expected one green
    int m_nShown = 0;
    int m_nEntered = 0;
    int m_nHighlight = kNoHighlight;
    QPoint m_ptCentre;
    int m_nRadius = 0;
    int m_nWrongCircle = 0;
    int m_nRightCircle = 0;
    Rect m_rcRing;
    Rect m_rcText;
    std::array<QPoint, kMaxCircles> m_ptCircle{};
    // What the last paint showed, for accessibility tools: the circles drawn
    // green and red, and the counter's text (empty when none was drawn).
    struct Shown {
        int circles = 0;  // in the ring, whose circles are named "Circle 2 of 3"
        int helpTopic = 0;  // none: the game
        int green = kNoHighlight;
        int red = kNoHighlight;
        QString counter;
    };
    Shown m_shown;
    // The start of the turn or the end of the game, as last told to
    // accessibility tools.
    QString m_strAnnouncement;
    // Each lit circle sounds its tone; a wrong press sounds a low one.
    bool m_bSound = true;
    // A wrong press marks the two circles by shape as well as by colour.
    bool m_bColourMarks = false;

    // The two flags above are the profile's, which the program reads at
    // start and writes at once after these commands.
    void OnGameSound();
    void OnUpdateGameSound(CmdUI* cmdUI);
    void OnViewColourMarks();
    void OnUpdateViewColourMarks(CmdUI* cmdUI);

    void BeginShowing() override;
    int SetPlaybackTimer(int interval) override;
    void KillPlaybackTimer(int id) override;
    bool AskPlayerName(QString& name) override;
    bool AskSettings(double& pause, bool& showLength, int& gamesPerColor) override;
    void UnderWaitCursor(const std::function<void()>& work) override;

    void ComputeLayout();
    int HitTest(int x, int y) const;

    void OnPaint() override;
    void OnTimer(int id) override;
    void OnLButtonDown(QPoint point) override;
    void OnLButtonUp(QPoint point) override;
    void OnVScroll(int code, int pos) override;
    void OnMove() override;
    // The keys 1 to 9 and A to R press and release circles 1 to 27.
    void OnKeyDown(QKeyEvent* event) override;
    void OnKeyUp(QKeyEvent* event) override;

private:
    // Tells accessibility tools what the game has come to.
    void Announce(const QString& text);
    // The end of the game, after the last press.
    void EndGame();

    // The circle a key stands for, or -1.
    int CircleOfKey(const QKeyEvent* event) const;

    // The last key press that counted, to tell the second of a quick pair.
    int m_nLastKeyCircle = -1;
    QElapsedTimer m_lastKeyPress;

    // Every small circle plain, whatever the state says.
    void PlainRepaint();
    // The help topic, and the topics after it as far as they fit.
    void PaintHelp(DC& dc);

    // A tone, unless the sound is off.
    void Sound(double frequency, int milliseconds);
    TonePlayer m_tones;
};
