/*
 * Carries each tone request from the caller's thread to a worker thread, where one object makes
 * the samples and hands them to an output loaded from a library. Requests are queued to the
 * worker's event loop, so they run in the order they were made and the caller does not wait for
 * them.
 */
#include "TonePlayer.h"

#include "Tone.h"
#include "ToneOutput.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

// The audio output and the module it comes from, on the player's thread.
class ToneSink : public QObject {
public:
    void Play(double frequency, int milliseconds)
    {
        if (!m_output && !Open())
            return;
        m_output->Play(MakeTone(frequency, milliseconds));
    }

    void Stop()
    {
        if (m_output)
            m_output->Stop();
    }

private:
    // False when there is no output; the next tone looks again.
    bool Open()
    {
        m_module.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVEL_AUDIO_MODULE));
        // Resolving loads the library if need be and gives null when that fails, which leaves the
        // output empty.
        const auto open = reinterpret_cast<OpenToneOutput>(m_module.resolve(kOpenToneOutput));
        if (open)
            m_output.reset(open());
        return m_output != nullptr;
    }

    QLibrary m_module;
    std::unique_ptr<ToneOutput> m_output;  // goes before its module
};

TonePlayer::~TonePlayer()
{
    // A QThread must not be destroyed while it runs. The sink's deferred deletion is carried out
    // on the worker as it finishes, before the wait ends.
    m_thread.quit();
    m_thread.wait();
}

void TonePlayer::Play(double frequency, int milliseconds)
{
    if (!m_pSink) {
        m_thread.setObjectName(QStringLiteral("Tarvel tones"));
        m_pSink = new ToneSink;
        // Only an object without a parent can change threads, so the sink's deletion is tied to
        // the thread's end instead.
        m_pSink->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_pSink, &QObject::deleteLater);
        m_thread.start();
    }
    // The values are captured by copy, as the call runs after this method has returned.
    QMetaObject::invokeMethod(
        m_pSink, [sink = m_pSink, frequency, milliseconds] { sink->Play(frequency, milliseconds); },
        Qt::QueuedConnection);
}

void TonePlayer::Stop()
{
    if (m_pSink)
        QMetaObject::invokeMethod(m_pSink, [sink = m_pSink] { sink->Stop(); }, Qt::QueuedConnection);
}
