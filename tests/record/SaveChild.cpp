// Saves a record of 100,000 scores over a player file when told to on its
// standard input, so that a test can kill it part way through.
#include "TarvelDoc.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    CTarvelDoc doc;
    doc.OnNewDocument();
    const int seed = std::atoi(argv[2]);
    for (int i = 0; i < 100000; ++i)
        doc.AppendScore(i % 26, (i * 7 + seed) % 41);
    std::puts("ready");
    std::fflush(stdout);
    char go = 0;
    if (read(STDIN_FILENO, &go, 1) != 1)
        return 2;
    QElapsedTimer clock;
    clock.start();
    const bool saved = doc.OnSaveDocument(QString::fromLocal8Bit(argv[1]));
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    return saved ? 0 : 1;
}
