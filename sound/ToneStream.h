#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

// The samples that one audio output has still to write: its tone and,
// when that is cut short, the next one. A tone cut short fades out over
// 5 ms from where the writing stands instead of stopping mid-wave.
class ToneStream {
public:
    // What is still to come fades out, and the samples follow it.
    void Play(const std::vector<qint16>& samples);

    // What is still to come fades out, and nothing follows.
    void Release();

    // The next samples, at most count of them; they are gone from the stream.
    std::vector<qint16> Take(std::size_t count);

    bool Empty() const { return m_next == m_samples.size(); }

private:
    std::vector<qint16> m_samples;
    std::size_t m_next = 0;  // the first sample not taken
};
