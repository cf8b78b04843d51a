#pragma once

#include <QtGlobal>

#include <vector>

// The audio output, in a module of its own that the tone player loads on
// the first tone: starting the program then loads none of the sound
// system's libraries.
class ToneOutput {
public:
    virtual ~ToneOutput() = default;

    // Plays the samples (kSampleRate, mono, signed 16-bit); the tone still
    // playing is cut short and fades out.
    virtual void Play(const std::vector<qint16>& samples) = 0;

    // Fades out the tone that plays.
    virtual void Stop() = 0;
};

// The module's one entry: the default output, or null when there is none.
using OpenToneOutput = ToneOutput* (*)();
inline constexpr char kOpenToneOutput[] = "TarvelOpenToneOutput";
