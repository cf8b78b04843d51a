// 100 ticks of the playback timer at 20 ms on the event loop: the mean
// period and the 95th percentile of how far a period strays from 20 ms.
#include "ChildWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPeriodMs = 20;
constexpr int kTicks = 100;

class TickRecorder : public ChildWindow {
public:
    TickRecorder() : ChildWindow(ScrollBar::Vertical, false, nullptr) {}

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
        if (static_cast<int>(m_times.size()) == kTicks) {
            KillTimer(id);
            QApplication::quit();
        }
    }

private:
    QElapsedTimer m_clock;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TickRecorder window;
    window.resize(300, 200);
    window.show();
    window.Start();
    app.exec();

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
    std::printf("ticks: %zu at %d ms\n", periods.size(), kPeriodMs);
    std::printf("mean period: %.3f ms (%+.2f%%)\n", mean, (mean - kPeriodMs) * 100.0 / kPeriodMs);
    std::printf("95th percentile deviation: %.3f ms\n", p95);
    return 0;
}
