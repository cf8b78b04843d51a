/*
 * Checks how an argument list becomes a CommandLineInfo, how a path is shortened for display, and
 * how the list of recent files keeps its order. Most checks are tables: a slot ending in _data
 * fills the rows, and Qt Test runs the slot of the same name once for each row, which fetches its
 * columns by name. The paths are plain strings here; the tests create none of them.
 */
#include "CommandLine.h"
#include "RecentFileList.h"
#include "TestRegistry.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The command travels as an int, cast on both sides, so the enum is compared as a plain
    // number.
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("shell");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("printer");
        using I = CommandLineInfo;
        QTest::newRow("nothing") << QStringList{} << int(I::FileNew) << "" << "";
        QTest::newRow("a file") << QStringList{"Bob"} << int(I::FileOpen) << "Bob" << "";
        // Later file names are dropped: a and b give a.
        QTest::newRow("two files: the first") << QStringList{"a", "b"} << int(I::FileOpen) << "a" << "";
        QTest::newRow("print") << QStringList{"/p", "Bob"} << int(I::FilePrint) << "Bob" << "";
        QTest::newRow("print with dash") << QStringList{"-p", "Bob"} << int(I::FilePrint) << "Bob" << "";
        // The words after /pt are taken in order as file, printer, driver and port. This table has
        // columns for the first two only; printToTakesDriverAndPort checks the rest.
        QTest::newRow("print to") << QStringList{"/pt", "Bob", "Laser", "drv", "port"}
                                  << int(I::FilePrintTo) << "Bob" << "Laser";
        // The print switch minds its case. -P is passed over and Bob is still opened, while
        // unknownOption_data expects the same -P to be reported as unknown.
        QTest::newRow("P is not p") << QStringList{"-P", "Bob"} << int(I::FileOpen) << "Bob" << "";
        QTest::newRow("unregister") << QStringList{"/Unregister"} << int(I::AppUnregister) << "" << "";
        QTest::newRow("unregserver any case") << QStringList{"-UNREGSERVER"} << int(I::AppUnregister)
                                              << "" << "";
        QTest::newRow("dde") << QStringList{"/dde"} << int(I::FileDDE) << "" << "";
        // A leading slash does not make a switch by itself, or no absolute path could be opened.
        // Only the known words, such as /p, count.
        QTest::newRow("absolute path") << QStringList{"/home/ann/Bob"} << int(I::FileOpen)
                                       << "/home/ann/Bob" << "";
        QTest::newRow("after --, a dash begins a name") << QStringList{"--", "-x"} << int(I::FileOpen) << "-x" << "";
        // The -- ends the switches but does not undo those before it: /p still selects printing,
        // and the second -p is the file.
        QTest::newRow("a switch before --") << QStringList{"/p", "--", "-p"} << int(I::FilePrint) << "-p" << "";
        QTest::newRow("help") << QStringList{"--help"} << int(I::AppHelp) << "" << "";
        QTest::newRow("version, short") << QStringList{"-v"} << int(I::AppVersion) << "" << "";
        QTest::newRow("a file named --help") << QStringList{"--", "--help"} << int(I::FileOpen) << "--help" << "";
        QTest::newRow("a dash inside a path") << QStringList{"./-x"} << int(I::FileOpen) << "./-x" << "";
        QTest::newRow("print an absolute path") << QStringList{"/p", "/home/ann/Bob"}
                                                << int(I::FilePrint) << "/home/ann/Bob" << "";
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, shell);
        QFETCH(QString, file);
        QFETCH(QString, printer);
        const CommandLineInfo info = ParseCommandLine(args);
        QCOMPARE(int(info.m_nShellCommand), shell);
        QCOMPARE(info.m_strFileName, file);
        QCOMPARE(info.m_strPrinterName, printer);
    }

    // The first argument that looks like an option and is none; a file
    // whose name begins with - is given after -- or as ./-name.
    void unknownOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("one dash") << QStringList{"-x", "Bob"} << "-x";
        // A file name does not end the search for options, so one after Bob is still found.
        QTest::newRow("two dashes") << QStringList{"Bob", "--frobnicate"} << "--frobnicate";
        QTest::newRow("the first of two") << QStringList{"-P", "-q"} << "-P";
        // Export is known only with two dashes.
        QTest::newRow("export with one dash") << QStringList{"-export", "out.csv", "Bob"} << "-export";
        QTest::newRow("besides a known switch") << QStringList{"/p", "Bob", "--color"} << "--color";
        QTest::newRow("a dash alone is a file") << QStringList{"-"} << "";
        QTest::newRow("after --") << QStringList{"--", "-x"} << "";
        // The word after --export is taken as its value whatever it looks like, so -x is not
        // examined as an option.
        QTest::newRow("the export's target") << QStringList{"--export", "-x", "Bob"} << "";
        // With a slash, an unknown word is a path and not an unknown option.
        QTest::newRow("a path beginning with /") << QStringList{"/x"} << "";
        QTest::newRow("known ones") << QStringList{"-p", "-pt", "-UNREGISTER", "--help", "-v", "Bob"} << "";
    }

    void unknownOption()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, unknown);
        // An empty string stands for no unknown option.
        QCOMPARE(ParseCommandLine(args).m_strUnknownOption, unknown);
    }

    void exportSwitch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("shell");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("csv");
        using I = CommandLineInfo;
        QTest::newRow("export first") << QStringList{"--export", "out.csv", "Bob"} << int(I::FileExport)
                                      << "Bob" << "out.csv";
        QTest::newRow("player first") << QStringList{"Bob", "--export", "out.csv"} << int(I::FileExport)
                                      << "Bob" << "out.csv";
        QTest::newRow("a target that looks like a switch") << QStringList{"--export", "-p", "Bob"}
                                                           << int(I::FileExport) << "Bob" << "-p";
        // The parser still answers FileExport when a name is missing and leaves that name empty.
        // Refusing it with a usage message is left to the program, which ExportCommandLineTest
        // checks.
        QTest::newRow("no player file") << QStringList{"--export", "out.csv"} << int(I::FileExport) << ""
                                        << "out.csv";
        QTest::newRow("nothing after it") << QStringList{"Bob", "--export"} << int(I::FileExport) << "Bob"
                                          << "";
        QTest::newRow("one dash is another switch") << QStringList{"-export", "Bob"} << int(I::FileOpen)
                                                    << "Bob" << "";
    }

    void exportSwitch()
    {
        QFETCH(QStringList, args);
        QFETCH(int, shell);
        QFETCH(QString, file);
        QFETCH(QString, csv);
        const CommandLineInfo info = ParseCommandLine(args);
        QCOMPARE(int(info.m_nShellCommand), shell);
        QCOMPARE(info.m_strFileName, file);
        QCOMPARE(info.m_strExportName, csv);
    }

    void printToTakesDriverAndPort()
    {
        const CommandLineInfo info = ParseCommandLine({"/pt", "Bob", "Laser", "drv", "port"});
        QCOMPARE(info.m_strDriverName, QStringLiteral("drv"));
        QCOMPARE(info.m_strPortName, QStringLiteral("port"));
    }

    void abbreviation_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "/home/ann/Bob" << "/home/ann/Bob";
        // The limit counts as fitting: this path has exactly 30 characters and stays as it is.
        QTest::newRow("exactly 30") << "/home/ann/games/records/Bob.tv" << "/home/ann/games/records/Bob.tv";
        // Folders go from the front until the rest fits. The path has 34 characters; with /... in
        // place of /home/ann it has 29, while keeping /ann as well would make 33.
        QTest::newRow("folders left out") << "/home/ann/games/tarvel/records/Bob"
                                          << "/.../games/tarvel/records/Bob";
        QTest::newRow("only the last folder fits") << "/home/ann/long-folder-name-xx/Bob"
                                                   << "/.../long-folder-name-xx/Bob";
        // Even the last folder is too much here: /.../ with it and Bob would take 39 characters.
        QTest::newRow("only the name") << "/home/ann/a-very-long-folder-name-indeed/Bob"
                                       << "/.../Bob";
        // The name alone has 41 characters. It is never cut, and the /.../ before it goes too.
        QTest::newRow("long name kept whole") << "/home/a-name-much-longer-than-thirty-characters"
                                              << "a-name-much-longer-than-thirty-characters";
    }

    void abbreviation()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(AbbreviateName(path, 30), shown);
        // The limit may be passed only by a bare file name, the part after the last slash.
        QVERIFY(shown.size() <= 30 || shown == path.section('/', -1));
    }

    void recentListKeepsFourNewestFirst()
    {
        RecentFileList list;
        // After /e the list is e, d, c, b, as /a fell off the end. Adding /c again moves it to the
        // front, giving c, e, d, b; were it added as a new entry, /b would be pushed out.
        for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"})
            list.Add(path);
        QCOMPARE(list.Count(), 4);
        QCOMPARE(list.Path(0), QStringLiteral("/c"));
        QCOMPARE(list.Path(1), QStringLiteral("/e"));
        QCOMPARE(list.Path(2), QStringLiteral("/d"));
        QCOMPARE(list.Path(3), QStringLiteral("/b"));
        // The menu numbers from 1 while the index starts at 0, so index 1 shows 2. The & makes
        // that digit the item's shortcut key.
        QCOMPARE(list.MenuText(1), QStringLiteral("&2 /e"));
    }
};

TARVEL_REGISTER_TEST(CommandLineTest);
#include "CommandLineTest.moc"
