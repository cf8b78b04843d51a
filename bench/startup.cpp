// Start-up time, from process start to the first painted main window, and
// peak memory: the program with a fresh record and with a record of
// 1,000,000 scores given on its command line, beside a minimal Qt program
// with one empty main window and a Qt application skeleton with menus,
// toolbar and status bar. Each is started 25 times, interleaved, on the
// offscreen platform.
#include "TarvelDoc.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 25;

struct Run {
    double ms = 0;
    long maxRssKb = 0;
};

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts a probe with these arguments and waits for it to report its first
// paint and end.
Run Start(const std::string& probe, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(probe.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const long long started = Now();
    pid_t pid = 0;
    if (posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        std::exit(1);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "the probe failed\n");
        std::exit(1);
    }
    return {(std::atoll(text.c_str()) - started) / 1e6, usage.ru_maxrss};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Series {
    const char* name;
    std::string probe;
    std::vector<std::string> args;
    std::vector<double> ms;
    std::vector<double> rss;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string folderOfProbes = QCoreApplication::applicationDirPath().toStdString();
    const std::string probe = folderOfProbes + "/startup_probe";
    const std::string skeleton = folderOfProbes + "/startup_skeleton";
    QTemporaryDir folder;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
    if (chdir(folder.path().toLocal8Bit().constData()) != 0)
        return 1;

    // A record of 1,000,000 scores, 40 at most, spread over the modes.
    CTarvelDoc record;
    record.OnNewDocument();
    for (int i = 0; i < 1000000; ++i)
        record.AppendScore(i % 26, static_cast<int>((i * 7919LL) % 41));
    const std::string largeRecord = folder.filePath("Large").toStdString();
    if (!record.OnSaveDocument(QString::fromStdString(largeRecord)))
        return 1;

    Series series[] = {{"minimal", probe, {"minimal"}, {}, {}},
                       {"skeleton", skeleton, {}, {}, {}},
                       {"fresh", probe, {"tarvel"}, {}, {}},
                       {"large", probe, {"tarvel", largeRecord}, {}, {}}};
    for (const Series& s : series)
        Start(s.probe, s.args);  // a first start of each fills the caches
    for (int run = 0; run < kRuns; ++run) {
        for (Series& s : series) {
            const Run r = Start(s.probe, s.args);
            s.ms.push_back(r.ms);
            s.rss.push_back(r.maxRssKb / 1024.0);
        }
    }
    std::printf("%-8s %10s %10s %10s %12s\n", "start", "median ms", "min ms", "max ms", "max RSS MB");
    for (const Series& s : series)
        std::printf("%-8s %10.1f %10.1f %10.1f %12.1f\n", s.name, Median(s.ms),
                    *std::min_element(s.ms.begin(), s.ms.end()), *std::max_element(s.ms.begin(), s.ms.end()),
                    Median(s.rss));
    const double minimal = Median(series[0].ms);
    const double fresh = Median(series[2].ms);
    const double large = Median(series[3].ms);
    std::printf("large - fresh max RSS: %.1f MB\n", Median(series[3].rss) - Median(series[2].rss));
    std::printf("fresh / minimal: %.2fx\n", fresh / minimal);
    std::printf("large / minimal: %.2fx\n", large / minimal);
    std::printf("fresh / skeleton: %.2fx\n", fresh / Median(series[1].ms));
    std::printf("large / fresh: %.2fx\n", large / fresh);
    return 0;
}
