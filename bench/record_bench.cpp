// Decoding and encoding a record of 1,000,000 scores, beside a plain copy of
// the same bytes, and how many copies each is worth.
#include "PlayerFile.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <random>

namespace {

constexpr int kScores = 1'000'000;

const std::array<History, kHistoryCount>& Histories()
{
    static const auto histories = [] {
        std::array<History, kHistoryCount> h;
        std::mt19937 random(7);
        for (int i = 0; i < kScores; ++i)
            h[random() % kHistoryCount].push_back(static_cast<int>(random() % 40));
        return h;
    }();
    return histories;
}

const std::vector<unsigned char>& FileBytes()
{
    static const auto bytes = PlayerFile::Write(3, 1, 1, Histories());
    return bytes;
}

void Memcpy(benchmark::State& state)
{
    const auto& bytes = FileBytes();
    std::vector<unsigned char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void Decode(benchmark::State& state)
{
    const auto& bytes = FileBytes();
    for (auto _ : state) {
        auto contents = PlayerFile::Read(bytes);
        benchmark::DoNotOptimize(contents);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void Encode(benchmark::State& state)
{
    const auto& histories = Histories();
    for (auto _ : state) {
        auto bytes = PlayerFile::Write(3, 1, 1, histories);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(FileBytes().size()));
}

BENCHMARK(Memcpy);
BENCHMARK(Decode);
BENCHMARK(Encode);

// Prints the usual table, then each run's time as a multiple of memcpy's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double copy = m_times["Memcpy"];
        for (const char* name : {"Decode", "Encode"})
            std::cout << name << " / memcpy: " << m_times[name] / copy << "x\n";
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
