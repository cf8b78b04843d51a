#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

// How the program itself ended when run from a shell.
struct ProgramRun {
    // -1 when it crashed or did not end by itself in time.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the program in folder as a shell would, with env, nobody to answer
// it, and killed when it outlives the time limit; inChild runs in the
// child before the program starts.
inline ProgramRun RunProgram(const QStringList& args, const QString& folder, const QProcessEnvironment& env,
                             int msecs = 20000, const std::function<void()>& inChild = {})
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    if (inChild)
        program.setChildProcessModifier(inChild);
    program.start(TARVEL_BINARY, args);
    ProgramRun run;
    if (!program.waitForFinished(msecs)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.output = program.readAllStandardOutput();
    run.errors = program.readAllStandardError();
    if (program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    return run;
}

// The same on a machine with no display: env less DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM.
inline ProgramRun RunWithoutDisplay(const QStringList& args, const QString& folder,
                                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                                    int msecs = 20000, const std::function<void()>& inChild = {})
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return RunProgram(args, folder, env, msecs, inChild);
}
