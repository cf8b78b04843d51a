// Start-up time, from process start to the first painted main window, and
// peak memory: the program with a fresh record, its first start from an
// empty home (no font-size cache, no profile) and a warm one from a home a
// start has filled, and with a record of 1,000,000 scores given on its
// command line, beside a minimal Qt program with one empty main window and
// a Qt application skeleton with menus, toolbar and status bar. Each is
// started 25 times, interleaved, on the offscreen platform unless
// QT_QPA_PLATFORM names another; `taskset -c 0,1` pins it to two cores.
#include "TarvelDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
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

// The environment with a home, and the XDG folders in it, of its own.
std::vector<std::string> WithHome(const std::string& home)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("HOME=", 0) != 0 && var.rfind("XDG_CACHE_HOME=", 0) != 0 &&
            var.rfind("XDG_CONFIG_HOME=", 0) != 0 && var.rfind("XDG_DATA_HOME=", 0) != 0)
            env.push_back(var);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_CACHE_HOME=" + home + "/.cache");
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    return env;
}

// Starts a probe with these arguments and this home, and waits for it to
// report its first paint and end.
Run Start(const std::string& probe, const std::vector<std::string>& args, const std::string& home)
{
    std::vector<std::string> env = WithHome(home);
    std::vector<char*> envp;
    for (std::string& var : env)
        envp.push_back(var.data());
    envp.push_back(nullptr);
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
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const long long started = Now();
    pid_t pid = 0;
    if (posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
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
    std::vector<std::string> args = {};
    bool freshHome = false;  // an empty home for each start
    std::vector<double> ms = {};
    std::vector<double> rss = {};
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string folderOfProbes = QCoreApplication::applicationDirPath().toStdString();
    const std::string probe = folderOfProbes + "/startup_probe";
    const std::string skeleton = folderOfProbes + "/startup_skeleton";
    QTemporaryDir folder;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (chdir(folder.path().toLocal8Bit().constData()) != 0)
        return 1;
    const std::string warmHome = folder.filePath("home").toStdString();
    QDir().mkpath(QString::fromStdString(warmHome));

    // A record of 1,000,000 scores, 40 at most, spread over the modes.
    CTarvelDoc record;
    record.OnNewDocument();
    for (int i = 0; i < 1000000; ++i)
        record.AppendScore(i % 26, static_cast<int>((i * 7919LL) % 41));
    const std::string largeRecord = folder.filePath("Large").toStdString();
    if (!record.OnSaveDocument(QString::fromStdString(largeRecord)))
        return 1;

    Series series[] = {{.name = "minimal", .probe = probe, .args = {"minimal"}},
                       {.name = "skeleton", .probe = skeleton},
                       {.name = "first", .probe = probe, .args = {"tarvel"}, .freshHome = true},
                       {.name = "warm", .probe = probe, .args = {"tarvel"}},
                       {.name = "large", .probe = probe, .args = {"tarvel", largeRecord}}};
    for (const Series& s : series)
        Start(s.probe, s.args, warmHome);  // fills the system's caches, and the warm home
    int firstHomes = 0;
    for (int run = 0; run < kRuns; ++run) {
        for (Series& s : series) {
            const std::string home =
                s.freshHome ? folder.filePath(QStringLiteral("first%1").arg(++firstHomes)).toStdString() : warmHome;
            QDir().mkpath(QString::fromStdString(home));
            const Run r = Start(s.probe, s.args, home);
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
    const double skeletonMs = Median(series[1].ms);
    const double first = Median(series[2].ms);
    const double warm = Median(series[3].ms);
    const double large = Median(series[4].ms);
    // "fresh" is a new record, on a warm start.
    std::printf("large - fresh max RSS: %.1f MB\n", Median(series[4].rss) - Median(series[3].rss));
    std::printf("warm / minimal: %.2fx\n", warm / minimal);
    std::printf("first / skeleton: %.2fx\n", first / skeletonMs);
    std::printf("warm / skeleton: %.2fx\n", warm / skeletonMs);
    std::printf("large / fresh: %.2fx\n", large / warm);
    return 0;
}
