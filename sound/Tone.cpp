/*
 * Computes the pitch, length and samples of tones; each function depends on its arguments alone
 * and keeps no state.
 */
#include "Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double CircleFrequency(int circle)
{
    return 220.0 * std::pow(2.0, circle / 6.0);
}

int ShowingToneMs(int intervalMs)
{
    // 500 ms gives 400 ms; from 1250 ms on the tone stays at 1000.
    return std::min(intervalMs * 4 / 5, 1000);
}

std::vector<qint16> MakeTone(double frequency, int milliseconds, int sampleRate)
{
    // Multiplied in 64 bits, since milliseconds times the rate can pass an int; 150 ms at 48000
    // give 7200 samples.
    const int count = static_cast<int>(static_cast<long long>(milliseconds) * sampleRate / 1000);
    // At 48000 this is 240 samples, so sample 120 has half the gain.
    const double fade = sampleRate * kFadeMs / 1000.0;
    std::vector<qint16> samples(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        // A linear ramp from silence at the first and the last sample.
        const double gain = std::min({1.0, k / fade, (count - 1 - k) / fade});
        const double phase = 2.0 * std::numbers::pi * frequency * k / sampleRate;
        samples[std::size_t(k)] = static_cast<qint16>(std::lround(kToneAmplitude * gain * std::sin(phase)));
    }
    return samples;
}
