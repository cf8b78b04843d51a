/*
 * Starts the real program with an environment prepared for it and compares its exit code, standard
 * output and standard error with fixed texts. The set-up case writes a good record and a damaged
 * file into one temporary folder, and the runs name them by bare file names. A second temporary
 * folder stands in for the user's runtime and configuration folders, so the user's own profile is
 * neither read nor changed. Most cases go through one helper that settles the display and printer
 * variables; the case about those variables builds its environment itself. The exit codes expected
 * are 0 for work done, 1 for a start that failed and 2 for an unknown option.
 */
#include "ProgramRun.h"
#include "RecordFiles.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Compared byte for byte, so its line breaks and indentation count. Help prints it alone on
// standard output; an unknown option gets it on standard error after a line of its own. The print
// commands have shorter usage lines and do not use it.
inline const QByteArray kUsage = "Usage: tarvel [FILE]\n       tarvel /p FILE\n       tarvel /pt FILE PRINTER DRIVER "
                                 "PORT\n       tarvel --export FILE.csv FILE\n       tarvel /Unregister\n       tarvel "
                                 "--help | --version\nFILE is a player file; after -- every argument names a file.\n";

// The real program on a machine with no display and nobody to click:
// every start ends by itself and says why on standard error.
class NoDisplayTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    // Shared by all cases, so a profile left here by one run would be found by the next. It is
    // kept apart from the player files, which are looked up by name.
    QTemporaryDir m_home;

    // The full path, for the test's own reading and writing; the runs are given the bare name.
    QString File(const QString& name) const { return m_files.filePath(name); }

    // No print server either: one that is not there. A display, when
    // given, is named but never there.
    ProgramRun Run(const QStringList& args, const QString& display = {}) const
    {
        // The rest of the machine's environment is kept, since the program may need such things as
        // its library path; insert replaces a value that is already there.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        // A path, which CUPS takes as a local socket. Nothing creates it, so the printer messages
        // do not depend on the queues of the machine the test runs on.
        env.insert("CUPS_SERVER", m_home.filePath("no-cups.sock"));
        // An empty string and an omitted argument are the same here, which lets the data tables
        // write "" for no display.
        if (display.isEmpty())
            return RunWithoutDisplay(args, m_files.path(), env);
        // Either of these, if inherited, could give the program a way to open its window after
        // all: a Wayland session that answers, or the offscreen platform. With both gone, DISPLAY
        // alone decides.
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        // The name must belong to no running server; the cases use :98.
        env.insert("DISPLAY", display);
        return RunProgram(args, m_files.path(), env);
    }

private slots:
    void initTestCase()
    {
        // A failure here ends the set-up, and Qt Test then runs none of the cases, which all need
        // both folders.
        QVERIFY(m_files.isValid() && m_home.isValid());
        SaveRecordWithScore(File("Dan"), 3);
        // The length is passed because the bytes after the first are zeros, at which a C string
        // would end. The file is closed when it goes out of scope, before the first run reads it.
        // Printing it must give "Unexpected file format."
        QFile cut(File("cut"));
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write("\3\0\0\0", 4) == 4);
    }

    void aPlainStartNamesTheMissingDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        // With and without a file the message is the same, so an existing player file does not
        // change how a missing display is reported.
        QTest::newRow("a new record") << QStringList{};
        QTest::newRow("a player file") << QStringList{"Dan"};
    }

    void aPlainStartNamesTheMissingDisplay()
    {
        QFETCH(QStringList, args);
        const ProgramRun run = Run(args);
        QCOMPARE(run.exitCode, 1);
        // The whole of standard error is compared, so an extra line, such as one from Qt about its
        // platform plugins, would fail the case.
        QCOMPARE(run.errors, QByteArray("Tarvel found no display to open its window on (neither DISPLAY nor "
                                        "WAYLAND_DISPLAY is set): run it in a desktop session, under xvfb-run, "
                                        "or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.\n"));
    }

    // The usage and the version on standard output, with or without a
    // display, as a shell's user expects them.
    void helpAndVersionNeedNoWindow_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QByteArray>("printed");
        QTest::newRow("--help") << "--help" << "" << kUsage;
        QTest::newRow("-h") << "-h" << "" << kUsage;
        // Had the program tried :98 before answering, it would have ended with 1 and the message
        // about an unreachable display.
        QTest::newRow("--help, a display out of reach") << "--help" << ":98" << kUsage;
        QTest::newRow("--version") << "--version" << "" << QByteArray("tarvel 1.0\n");
        QTest::newRow("-v") << "-v" << "" << QByteArray("tarvel 1.0\n");
    }

    void helpAndVersionNeedNoWindow()
    {
        QFETCH(QString, arg);
        QFETCH(QString, display);
        QFETCH(QByteArray, printed);
        const ProgramRun run = Run({arg}, display);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, printed);
        QCOMPARE(run.errors, QByteArray());
    }

    // A mistyped option is refused, with the usage, as getopt's programs
    // refuse one, before anything opens.
    void anUnknownOptionIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("two dashes") << QStringList{"--frobnicate"} << ""
                                    << QByteArray("tarvel: unknown option --frobnicate\n");
        // Dan exists, so the option alone is the reason for the refusal.
        QTest::newRow("one dash, before a file") << QStringList{"-x", "Dan"} << ""
                                                 << QByteArray("tarvel: unknown option -x\n");
        // The unknown option wins although --help stands before it: help must not be printed until
        // the other arguments have been looked at.
        QTest::newRow("beside --help") << QStringList{"--help", "-q"} << ""
                                       << QByteArray("tarvel: unknown option -q\n");
        QTest::newRow("a display out of reach") << QStringList{"-q"} << ":98"
                                                << QByteArray("tarvel: unknown option -q\n");
    }

    void anUnknownOptionIsAUsageError()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, display);
        QFETCH(QByteArray, message);
        const ProgramRun run = Run(args, display);
        QCOMPARE(run.exitCode, 2);
        // Nothing goes to standard output, unlike the same usage text when it is asked for.
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.errors, message + kUsage);
    }

    // Each variable that can name a display counts, and an empty one is
    // none.
    void theEnvironmentNamesTheDisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QByteArray>("message");
        const QByteArray none = "Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                                "set): run it in a desktop session, under xvfb-run, or with "
                                "QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.\n";
        // The value is put in as it stands, without the variable it came from: DISPLAY=:98 gives
        // "the display :98".
        const auto unreachable = [](const QByteArray& display) {
            return "Tarvel cannot reach the display " + display +
                   " that the environment names: run it in a desktop session, under xvfb-run, or with "
                   "QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.\n";
        };
        QTest::newRow("none") << QStringList{} << none;
        QTest::newRow("both empty") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << none;
        QTest::newRow("DISPLAY") << QStringList{"DISPLAY=:98"} << unreachable(":98");
        QTest::newRow("WAYLAND_DISPLAY") << QStringList{"WAYLAND_DISPLAY=tarvel-nowhere"}
                                         << unreachable("tarvel-nowhere");
        // Only the X display is named in the message, though neither can be reached.
        QTest::newRow("both, X tried first") << QStringList{"DISPLAY=:98", "WAYLAND_DISPLAY=tarvel-nowhere"}
                                             << unreachable(":98");
        // Choosing a platform that needs a display does not count as naming one.
        QTest::newRow("a platform and no display") << QStringList{"QT_QPA_PLATFORM=xcb"} << none;
    }

    void theEnvironmentNamesTheDisplay()
    {
        QFETCH(QStringList, variables);
        QFETCH(QByteArray, message);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The rows must be the only source of these names, so the inherited ones go first.
        // XDG_SESSION_TYPE goes too, because Qt may consult it when it chooses between Wayland and
        // X.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        // Split at the first equals sign: "DISPLAY=:98" gives DISPLAY and ":98". "DISPLAY=" gives
        // an empty value, so the variable is set but empty, which is what the second row is about.
        for (const QString& variable : variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const ProgramRun run = RunProgram({"Dan"}, m_files.path(), env);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, message);
    }

    // As with no display at all, but for the sentence that names it.
    void aDisplayThatCannotBeReachedIsAsNone()
    {
        ProgramRun run = Run({"Dan"}, ":98");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QByteArray("Tarvel cannot reach the display :98 that the environment names: run it "
                                        "in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen "
                                        "or QT_QPA_PLATFORM=vnc.\n"));
        // Printing needs no window, so the unreachable display goes unmentioned and the missing
        // printer is reported, as in a run with no display.
        run = Run({"/p", "Dan"}, ":98");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QByteArray("There is no printer to print on.\n"));
    }

    void aFailedPrintSaysWhyAndEnds_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("a missing file") << QStringList{"/p", "nobody"} << "nobody was not found.";
        QTest::newRow("a damaged file") << QStringList{"/p", "cut"} << "Unexpected file format.";
        QTest::newRow("no printer at all") << QStringList{"/p", "Dan"} << "There is no printer to print on.";
        QTest::newRow("an unknown printer") << QStringList{"/pt", "Dan", "NoSuchPrinter", "d", "p"}
                                            << "The printer NoSuchPrinter was not found.";
        QTest::newRow("p without a file") << QStringList{"/p"} << "Usage: tarvel /p PLAYERFILE";
        QTest::newRow("pt with the file alone") << QStringList{"/pt", "Dan"}
                                                << "Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT";
        // A dash does for the slash. Three values follow where four are needed, and the usage line
        // is still written with /pt.
        QTest::newRow("pt without the port") << QStringList{"-pt", "Dan", "Laser", "drv"}
                                             << "Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT";
    }

    void aFailedPrintSaysWhyAndEnds()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Read before the run, so that the last comparison shows that a failed print leaves the
        // player's file as it was.
        const QByteArray before = FileBytes(File("Dan"));
        const ProgramRun run = Run(args);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.errors), message + '\n');
        QCOMPARE(FileBytes(File("Dan")), before);
    }

    void unregisterSaysSoAndEnds()
    {
        const QString profile = m_home.filePath("config/Local AppWizard-Generated Applications/Tarvel.conf");
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the program finds the profile on disk.
        QSettings(profile, QSettings::IniFormat).setValue("Recent File List/File1", File("Dan"));
        // Without this check the last one would also pass if the profile had been written
        // somewhere else.
        QVERIFY(QFile::exists(profile));
        const ProgramRun run = Run({"/Unregister"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QByteArray("System registry entries have been removed and the INI file (if any) "
                                        "was deleted.\n"));
        QVERIFY(!QFile::exists(profile));
    }
};

// The .moc file included next holds the meta-object code that Q_OBJECT needs for a class defined
// in a .cpp file; it has to come after the class.
TARVEL_REGISTER_TEST(NoDisplayTest);
#include "NoDisplayTest.moc"
