// The module that plays tones over Qt Multimedia.
#include "Tone.h"
#include "ToneOutput.h"
#include "ToneStream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A sink plays what is written to it in order and cannot take it back: a
// tone cut short still plays what it has queued before it fades out. So
// the writing keeps only this far ahead of what plays, which outlasts the
// stalls of a busy machine (a longer one would break a tone up).
constexpr qint64 kAheadSamples = kSampleRate * 40 / 1000;
constexpr auto kFeedPeriod = 5ms;
constexpr auto kIdleClose = 10s;

QAudioFormat ToneFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// One stream to the sound server, opened with its first tone and closed
// after ten seconds of silence.
class Voice {
public:
    explicit Voice(const QAudioDevice& device) : m_sink(device, ToneFormat())
    {
        m_feed.setTimerType(Qt::PreciseTimer);
        m_feed.setInterval(kFeedPeriod);
        QObject::connect(&m_feed, &QTimer::timeout, [this] { Feed(); });
        m_idle.setSingleShot(true);
        m_idle.setInterval(kIdleClose);
        QObject::connect(&m_idle, &QTimer::timeout, [this] {
            m_sink.stop();
            m_device = nullptr;
        });
    }

    // Whether what it has written has yet to play, or it has more to write.
    bool Sounding() const { return !m_stream.Empty() || Played() < m_written; }

    // After what it has queued; what it had still to write fades out.
    void Play(const std::vector<qint16>& samples)
    {
        if (!Sounding()) {
            // Nothing queued: what is written now plays at once.
            m_clock.start();
            m_written = 0;
        }
        m_stream.Play(samples);
        if (m_sink.state() == QAudio::StoppedState) {
            // Asked for at every start: Qt 6.4's PulseAudio output would
            // shrink it at each.
            m_sink.setBufferSize(qsizetype(kAheadSamples) * qsizetype(sizeof(qint16)));
            m_device = m_sink.start();
        }
        m_idle.stop();
        Feed();
    }

    void Release() { m_stream.Release(); }

private:
    qint64 Played() const { return m_clock.isValid() ? m_clock.nsecsElapsed() * kSampleRate / 1'000'000'000 : 0; }

    void Feed()
    {
        // Closed by the sink when its server went away, device and all.
        if (m_sink.state() == QAudio::StoppedState)
            m_device = nullptr;
        if (!m_device) {
            m_feed.stop();
            return;
        }
        const qint64 room = Played() + kAheadSamples - m_written;
        if (room > 0) {
            std::vector<qint16> chunk = m_stream.Take(std::size_t(room));
            // The server starts a stream once its buffer is full: a tone
            // shorter than that comes with silence after it.
            if (m_written == 0)
                chunk.resize(std::size_t(room));
            m_device->write(reinterpret_cast<const char*>(chunk.data()), qint64(chunk.size() * sizeof(qint16)));
            m_written += qint64(chunk.size());
        }
        if (m_stream.Empty()) {
            m_feed.stop();
            m_idle.start();
        } else if (!m_feed.isActive()) {
            m_feed.start();
        }
    }

    QAudioSink m_sink;
    QIODevice* m_device = nullptr;  // the sink's, while it is open
    ToneStream m_stream;
    QTimer m_feed;
    QTimer m_idle;
    QElapsedTimer m_clock;  // since what plays began
    qint64 m_written = 0;   // samples written since then
};

// A new tone starts at once in a voice with nothing queued while the
// other fades out what it still has; two tones at once stay within full
// scale. When both still sound, the new tone follows the fade of the older.
class AudioOutput : public ToneOutput {
public:
    explicit AudioOutput(const QAudioDevice& device) : m_voices{Voice(device), Voice(device)} {}

    void Play(const std::vector<qint16>& samples) override
    {
        if (m_voices[m_current].Sounding()) {
            m_voices[m_current].Release();
            m_current = 1 - m_current;
        }
        m_voices[m_current].Play(samples);
    }

    void Stop() override { m_voices[m_current].Release(); }

private:
    Voice m_voices[2];
    int m_current = 0;
};

}  // namespace

extern "C" Q_DECL_EXPORT ToneOutput* TarvelOpenToneOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : new AudioOutput(device);
}
