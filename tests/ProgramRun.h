#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// How the program itself ended when run from a shell.
struct ProgramRun {
    // -1 when it crashed or did not end by itself in time.
    int exitCode = -1;
    QByteArray errors;
};

// Runs the program in folder as a shell on a machine with no display
// would: env less DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, nobody to
// answer it, and killed when it outlives the time limit.
inline ProgramRun RunWithoutDisplay(const QStringList& args, const QString& folder,
                                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                                    int msecs = 20000)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(TARVEL_BINARY, args);
    ProgramRun run;
    if (!program.waitForFinished(msecs)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.errors = program.readAllStandardError();
    if (program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    return run;
}
