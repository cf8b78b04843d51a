/*
 * Turns the arguments into one CommandLineInfo, which the other two public functions only read.
 * ParseCommandLine walks the list once and collects a mode, names and mistakes without stopping at
 * a mistake. RunsWithoutWindow and UsageError then judge the finished record, so they are of use
 * only after the whole list has been parsed.
 */
#include "CommandLine.h"

#include "StringTable.h"
#include "Translate.h"

#include <optional>

namespace {

// The switch an argument names, if any.
std::optional<CommandLineInfo::Shell> Switch(const QString& flag)
{
    if (flag == QLatin1String("pt"))
        return CommandLineInfo::FilePrintTo;
    if (flag == QLatin1String("p"))
        return CommandLineInfo::FilePrint;
    if (flag.compare(QLatin1String("Unregister"), Qt::CaseInsensitive) == 0 ||
        flag.compare(QLatin1String("Unregserver"), Qt::CaseInsensitive) == 0)
        return CommandLineInfo::AppUnregister;
    if (flag == QLatin1String("dde"))
        return CommandLineInfo::FileDDE;
    return std::nullopt;
}

}  // namespace

CommandLineInfo ParseCommandLine(const QStringList& args)
{
    CommandLineInfo info;
    // A second mode is a mistake the first one's usage tells of.
    const auto take = [&info](CommandLineInfo::Shell mode) {
        // FileNew stands for no mode chosen yet. The first mode is kept and may be given again:
        // "-p -p" is one mode, while "-p -pt" sets m_bSecondMode and stays FilePrint.
        if (info.m_nShellCommand != CommandLineInfo::FileNew && info.m_nShellCommand != mode)
            info.m_bSecondMode = true;
        else
            info.m_nShellCommand = mode;
    };
    bool options = true;
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& arg = args[k];
        if (options && arg == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (options && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            take(CommandLineInfo::AppHelp);
            continue;
        }
        if (options && (arg == QLatin1String("--version") || arg == QLatin1String("-v"))) {
            take(CommandLineInfo::AppVersion);
            continue;
        }
        if (options && arg == QLatin1String("--export")) {
            take(CommandLineInfo::FileExport);
            // The next argument is taken whatever it looks like, even "-p". With none left the
            // name stays empty, which UsageError reports.
            if (k + 1 < args.size())
                info.m_strExportName = args[++k];
            continue;
        }
        // The first character is cut off before the look-up: "/p" gives "p", a switch, but
        // "/home/a" gives "home/a", which is none and so becomes a file name.
        const std::optional<CommandLineInfo::Shell> flag = Switch(arg.mid(1));
        // An absolute path begins with / too: only a known switch is one.
        if (options && ((arg.startsWith(u'-') && arg.size() > 1) || (arg.startsWith(u'/') && flag))) {
            if (flag)
                take(*flag);
            else if (info.m_strUnknownOption.isEmpty())
                info.m_strUnknownOption = arg;
        } else if (info.m_strFileName.isEmpty()) {
            info.m_strFileName = arg;
        } else if (info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
            // Names after the first count only once -pt has been seen: "-pt a b c d" gives file a,
            // printer b, driver c and port d. Others are dropped.
            if (info.m_strPrinterName.isEmpty())
                info.m_strPrinterName = arg;
            else if (info.m_strDriverName.isEmpty())
                info.m_strDriverName = arg;
            else if (info.m_strPortName.isEmpty())
                info.m_strPortName = arg;
        }
    }
    // Done last, since a switch may follow the name: "a -p" must stay FilePrint.
    if (info.m_nShellCommand == CommandLineInfo::FileNew && !info.m_strFileName.isEmpty())
        info.m_nShellCommand = CommandLineInfo::FileOpen;
    return info;
}

bool RunsWithoutWindow(const CommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CommandLineInfo::FilePrint:
    case CommandLineInfo::FilePrintTo:
    case CommandLineInfo::FileExport:
    case CommandLineInfo::AppUnregister:
    case CommandLineInfo::AppHelp:
    case CommandLineInfo::AppVersion:
        return true;
    default:
        return false;
    }
}

QString UsageError(const CommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CommandLineInfo::FilePrint:
        return info.m_strFileName.isEmpty() || info.m_bSecondMode ? Tr(Strings::PrintUsage) : QString();
    case CommandLineInfo::FilePrintTo:
        // The port is filled last, so when it is there the file, printer and driver are too.
        return info.m_strPortName.isEmpty() || info.m_bSecondMode ? Tr(Strings::PrintToUsage) : QString();
    case CommandLineInfo::FileExport:
        return info.m_strFileName.isEmpty() || info.m_strExportName.isEmpty() || info.m_bSecondMode
                   ? Tr(Strings::ExportUsage)
                   : QString();
    default:
        return {};
    }
}
