#include "TonePlayer.h"

#include "Tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

// The audio output and the samples it reads, on the player's thread.
class ToneSink : public QObject {
public:
    void Play(double frequency, int milliseconds)
    {
        if (!m_sink && !Open())
            return;
        m_sink->stop();
        m_buffer.close();
        const std::vector<qint16> samples = MakeTone(frequency, milliseconds);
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
    // False when there is no output; the next tone looks again.
    bool Open()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        return true;
    }

    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;  // stops before its buffer goes
};

TonePlayer::~TonePlayer()
{
    m_thread.quit();
    m_thread.wait();
}

void TonePlayer::Play(double frequency, int milliseconds)
{
    if (!m_pSink) {
        m_thread.setObjectName(QStringLiteral("Tarvel tones"));
        m_pSink = new ToneSink;
        m_pSink->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_pSink, &QObject::deleteLater);
        m_thread.start();
    }
    QMetaObject::invokeMethod(
        m_pSink, [sink = m_pSink, frequency, milliseconds] { sink->Play(frequency, milliseconds); },
        Qt::QueuedConnection);
}
