// 100 ticks of the playback timer at 20 ms on the event loop: the mean
// period and the 95th percentile of how far a period strays from 20 ms,
// silent and then sounding a circle's tone every 300 ms as the showing
// does at its first pause, on the default audio output (PULSE_SERVER's if
// it is set).
#include "ChildWindow.h"
#include "Tone.h"
#include "TonePlayer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPeriodMs = 20;
constexpr int kTicks = 100;
constexpr int kTonePeriodMs = 300;

class TickRecorder : public ChildWindow {
public:
    explicit TickRecorder(TonePlayer* tones) : ChildWindow(ScrollBar::Vertical, false, nullptr), m_pTones(tones) {}

    std::vector<qint64> m_times;  // nanoseconds since start

    void Start()
    {
        m_clock.start();
        SetTimer(1, kPeriodMs);
    }

protected:
    void OnTimer(int id) override
    {
        m_times.push_back(m_clock.nsecsElapsed());
        const int tick = static_cast<int>(m_times.size());
        if (m_pTones && tick % (kTonePeriodMs / kPeriodMs) == 1)
            m_pTones->Play(CircleFrequency(tick % 27), ShowingToneMs(kTonePeriodMs));
        if (static_cast<int>(m_times.size()) == kTicks) {
            KillTimer(id);
            QApplication::quit();
        }
    }

private:
    QElapsedTimer m_clock;
    TonePlayer* m_pTones;
};

void Report(const char* title, TonePlayer* tones)
{
    TickRecorder window(tones);
    window.resize(300, 200);
    window.show();
    window.Start();
    QApplication::exec();

    std::vector<double> periods;
    qint64 previous = 0;
    for (qint64 t : window.m_times) {
        periods.push_back((t - previous) / 1e6);
        previous = t;
    }
    double sum = 0;
    std::vector<double> deviations;
    for (double p : periods) {
        sum += p;
        deviations.push_back(std::abs(p - kPeriodMs));
    }
    std::sort(deviations.begin(), deviations.end());
    const double mean = sum / periods.size();
    const double p95 = deviations[static_cast<std::size_t>(std::ceil(0.95 * deviations.size())) - 1];
    std::printf("%s\nticks: %zu at %d ms\n", title, periods.size(), kPeriodMs);
    std::printf("mean period: %.3f ms (%+.2f%%)\n", mean, (mean - kPeriodMs) * 100.0 / kPeriodMs);
    std::printf("95th percentile deviation: %.3f ms\n", p95);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Report("silent", nullptr);
    TonePlayer tones;
    Report("with a tone every 300 ms", &tones);
    return 0;
}
