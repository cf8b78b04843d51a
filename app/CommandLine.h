#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Switches begin with - or /; "p" and "pt"
// are matched exactly, "Unregister" and "Unregserver" in any case. An
// argument beginning with / that names no switch is a path. "--export"
// takes the argument after it as the file to export the scores to. After
// "--" every argument names a file. "--help" or "-h" asks for the usage,
// "--version" or "-v" for the version. Any other argument beginning with -
// is an unknown option; "-" alone is a file's name.
struct CommandLineInfo {
    enum Shell { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileExport, AppHelp, AppVersion };

    Shell m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strExportName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;
    bool m_bSecondMode = false;  // another switch asked for other work too
    QString m_strUnknownOption;  // the first one given, which makes the whole line a mistake
};

// args: the arguments after the program's name.
CommandLineInfo ParseCommandLine(const QStringList& args);

// Whether the command line asks for work done without a window: printing,
// exporting, removing the profile.
bool RunsWithoutWindow(const CommandLineInfo& info);

// How the command line should have been given when it leaves out what its
// switch needs; empty when nothing is missing.
QString UsageError(const CommandLineInfo& info);
