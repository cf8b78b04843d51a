// Decoding and encoding a record of 1,000,000 scores, beside a plain copy of
// the same bytes, and how many copies each is worth; and opening it as a
// file, beside reading the file's bytes alone.
#include "PlayerFile.h"
#include "TarvelDoc.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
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

// The same record as a file, twice, so that each open reads it anew.
const std::array<QString, 2>& RecordFiles()
{
    static QTemporaryDir dir;
    static const auto paths = [] {
        std::array<QString, 2> p{dir.filePath("a"), dir.filePath("b")};
        for (const QString& path : p) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(reinterpret_cast<const char*>(FileBytes().data()), qint64(FileBytes().size()));
        }
        return p;
    }();
    return paths;
}

// As File > Open opens a record: read, decoded, its census taken.
void Open(benchmark::State& state)
{
    const auto& paths = RecordFiles();
    CTarvelDoc doc;
    std::size_t k = 0;
    for (auto _ : state) {
        if (!doc.OpenRecord(paths[k++ % 2]))
            state.SkipWithError("the record did not open");
        benchmark::DoNotOptimize(doc.Census(0));
    }
}

// The file's bytes and nothing else, from the same page cache.
void ReadAll(benchmark::State& state)
{
    const auto& paths = RecordFiles();
    std::size_t k = 0;
    for (auto _ : state) {
        QFile file(paths[k++ % 2]);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
}

BENCHMARK(Memcpy);
BENCHMARK(Decode);
BENCHMARK(Encode);
BENCHMARK(ReadAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(Open)->Unit(benchmark::kMicrosecond);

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
        Ratio("Decode / memcpy", "Decode", "Memcpy");
        Ratio("Encode / memcpy", "Encode", "Memcpy");
        Ratio("Open / read", "Open", "ReadAll");
    }

private:
    // Only where both ran: a filter may have left either out.
    void Ratio(const char* title, const std::string& name, const std::string& base) const
    {
        const std::optional<double> time = Time(name);
        const std::optional<double> baseTime = Time(base);
        if (time && baseTime)
            std::cout << title << ": " << *time / *baseTime << "x\n";
    }

    // The median of repeated runs where there are any.
    std::optional<double> Time(const std::string& name) const
    {
        for (const std::string& key : {name + "_median", name})
            if (const auto found = m_times.find(key); found != m_times.end())
                return found->second;
        return std::nullopt;
    }

    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // The ratios go with the console's table; JSON or CSV come as asked.
    const bool console = std::none_of(argv + 1, argv + argc, [](const char* arg) {
        return std::strncmp(arg, "--benchmark_format=", 19) == 0 && std::strcmp(arg + 19, "console") != 0;
    });
    benchmark::Initialize(&argc, argv);
    if (console) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
}
