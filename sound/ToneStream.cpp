/*
 * Keeps the samples in one vector with an index to the first one not taken: taking moves the index
 * on, and a release drops what lies before it and cuts the rest to a fading tail.
 */
#include "ToneStream.h"

#include "Tone.h"

#include <algorithm>
#include <cstddef>

void ToneStream::Play(const std::vector<qint16>& samples)
{
    // Leaves at most 240 old samples ahead of the new ones.
    Release();
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
}

void ToneStream::Release()
{
    m_samples.erase(m_samples.begin(), m_samples.begin() + std::ptrdiff_t(m_next));
    m_next = 0;
    // A straight ramp from the level where the tone stands down to silence.
    const std::size_t fade = std::min(m_samples.size(), std::size_t(kSampleRate * kFadeMs / 1000));
    // With 240 samples left, the first keeps its level, sample 120 half of it and the last 1/240.
    for (std::size_t k = 0; k < fade; ++k)
        m_samples[k] = qint16(m_samples[k] * double(fade - k) / double(fade));
    m_samples.resize(fade);
}

std::vector<qint16> ToneStream::Take(std::size_t count)
{
    const auto from = m_samples.begin() + std::ptrdiff_t(m_next);
    count = std::min(count, m_samples.size() - m_next);
    m_next += count;
    return {from, from + std::ptrdiff_t(count)};
}
