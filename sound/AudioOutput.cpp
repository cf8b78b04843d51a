// The module that plays tones over Qt Multimedia.
#include "Tone.h"
#include "ToneOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

namespace {

class AudioOutput : public ToneOutput {
public:
    explicit AudioOutput(const QAudioDevice& device)
    {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
    }

    void Play(const std::vector<qint16>& samples) override
    {
        m_sink->stop();
        m_buffer.close();
        m_buffer.setData(reinterpret_cast<const char*>(samples.data()),
                         static_cast<qsizetype>(samples.size() * sizeof(qint16)));
        m_buffer.open(QIODevice::ReadOnly);
        // A tenth of a second, asked for at every start: left to itself,
        // Qt 6.4's PulseAudio output shrinks its buffer at each restart
        // until the tones break up.
        m_sink->setBufferSize(kSampleRate / 10 * qsizetype(sizeof(qint16)));
        m_sink->start(&m_buffer);
    }

private:
    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;  // stops before its buffer goes
};

}  // namespace

extern "C" Q_DECL_EXPORT ToneOutput* TarvelOpenToneOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : new AudioOutput(device);
}
