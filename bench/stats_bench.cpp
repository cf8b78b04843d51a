// Painting the statistics graphs at 1000 x 299: the cost follows what can
// be seen, not the length of the histories or the height of the scores.
#include "CellPalette.h"
#include "DC.h"
#include "GraphPaint.h"
#include "StandInGraphView.h"
#include "TarvelDoc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 299;

// Games spread over the modes, scores up to 40, the highest 40.
std::unique_ptr<CTarvelDoc> SpreadRecord(int games)
{
    auto doc = std::make_unique<CTarvelDoc>();
    std::mt19937 random(5);
    for (int i = 0; i < games; ++i)
        doc->AppendScore(random() % 26, int(random() % 41));
    doc->AppendScore(5, 40);
    return doc;
}

// Each paint after what comes before it in a player's session, if anything.
void Paint(benchmark::State& state, CTarvelDoc& doc, int scrollPos, const std::function<void()>& before = {})
{
    StandInGraphView view;
    const Palette palette = CellPalette();
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        if (before)
            before();
        int pos = scrollPos, max = 0;
        DC dc(picture);
        PaintGraph(dc, kWidth, kHeight, kScreenCap, doc, view, palette, pos, max);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void AllModes(benchmark::State& state)
{
    auto doc = SpreadRecord(int(state.range(0)));
    Paint(state, *doc, 0);
}

// The paint after a game: its score joins the record first.
void AllModesAfterGame(benchmark::State& state)
{
    auto doc = SpreadRecord(int(state.range(0)));
    int game = 0;
    Paint(state, *doc, 0, [&] { doc->AppendScore(game++ % 26, 7); });
}

void AllModesHugeScore(benchmark::State& state)
{
    auto doc = SpreadRecord(999);
    doc->AppendScore(2, 2000000000);
    Paint(state, *doc, 0);
}

// One mode of many games, SP 3, scrolled to the middle: for a million the
// maximum is 2999997 + 109 - 1000.
void CurrentMode(benchmark::State& state)
{
    auto doc = std::make_unique<CTarvelDoc>();
    std::mt19937 random(9);
    for (int i = 0; i < state.range(0); ++i)
        doc->AppendScore(1, int(random() % 41));
    doc->m_nCircles = 3;
    doc->m_bCurrentMode = true;
    doc->m_bGraphScrolls = true;
    const int max = 3 * int(state.range(0) - 1) + 109 - kWidth;
    Paint(state, *doc, max / 2);
}

}  // namespace

BENCHMARK(AllModes)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllModesAfterGame)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllModesHugeScore)->Unit(benchmark::kMicrosecond);
BENCHMARK(CurrentMode)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
