#include "CommandLine.h"

CommandLineInfo ParseCommandLine(const QStringList& args)
{
    CommandLineInfo info;
    for (const QString& arg : args) {
        if (arg.startsWith(u'-') || arg.startsWith(u'/')) {
            const QString flag = arg.mid(1);
            if (flag == QLatin1String("pt"))
                info.m_nShellCommand = CommandLineInfo::FilePrintTo;
            else if (flag == QLatin1String("p"))
                info.m_nShellCommand = CommandLineInfo::FilePrint;
            else if (flag.compare(QLatin1String("Unregister"), Qt::CaseInsensitive) == 0 ||
                     flag.compare(QLatin1String("Unregserver"), Qt::CaseInsensitive) == 0)
                info.m_nShellCommand = CommandLineInfo::AppUnregister;
            else if (flag == QLatin1String("dde"))
                info.m_nShellCommand = CommandLineInfo::FileDDE;
        } else if (info.m_strFileName.isEmpty()) {
            info.m_strFileName = arg;
        } else if (info.m_nShellCommand == CommandLineInfo::FilePrintTo) {
            if (info.m_strPrinterName.isEmpty())
                info.m_strPrinterName = arg;
            else if (info.m_strDriverName.isEmpty())
                info.m_strDriverName = arg;
            else if (info.m_strPortName.isEmpty())
                info.m_strPortName = arg;
        }
    }
    if (info.m_nShellCommand == CommandLineInfo::FileNew && !info.m_strFileName.isEmpty())
        info.m_nShellCommand = CommandLineInfo::FileOpen;
    return info;
}
