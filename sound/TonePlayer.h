#pragma once

#include <QThread>

class ToneSink;

// Plays tones on the default audio output, from a thread of its own so
// that the game never waits for the sound system. The output is opened on
// the first tone; a new tone cuts the one playing short, which fades out.
// Without an output, or when it fails, tones are dropped without a word.
class TonePlayer {
public:
    TonePlayer() = default;
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;
    ~TonePlayer();

    void Play(double frequency, int milliseconds);

    // Fades out the tone that plays.
    void Stop();

private:
    QThread m_thread;
    ToneSink* m_pSink = nullptr;  // lives on m_thread
};
