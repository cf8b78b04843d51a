#pragma once

#include <QtGlobal>

#include <vector>

// The game's tones: mono signed 16-bit samples, made by the program.
inline constexpr int kSampleRate = 48000;
inline constexpr int kFadeMs = 5;
inline constexpr int kToneAmplitude = 16000;  // about half of full scale
inline constexpr int kPressToneMs = 150;
inline constexpr double kWrongToneHz = 110.0;
inline constexpr int kWrongToneMs = 500;

// The tone of circle index i (0 for the first circle): whole tones up
// from 220 Hz, 220 x 2^(i / 6).
double CircleFrequency(int circle);

// How long a member's tone lasts in the showing: 80% of the timer's
// period, at most a second.
int ShowingToneMs(int intervalMs);

// A sine of the frequency, milliseconds long, faded in and out over 5 ms.
std::vector<qint16> MakeTone(double frequency, int milliseconds, int sampleRate = kSampleRate);
