/*
 * Runs tarvel with --export as a child process and checks its exit code, its messages and the
 * bytes it leaves behind. initTestCase builds one folder of records, links, a FIFO and a
 * subfolder, which all the tests share, so a test must leave those files as it found them for the
 * next. Success is measured against kDanCsv, the export of the record Dan. The failing runs must
 * also leave an existing target as it was.
 */
#include "ProgramRun.h"
#include "RecordFiles.h"
#include "TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The real program exporting from its command line, with no display.
class ExportCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QTemporaryDir m_runtime;
    // Kept apart from the other two folders so that exportsThePlayerFile can require it to be
    // still empty after an export.
    QTemporaryDir m_config;

    // The full path, for use by the test itself. The program runs inside the folder and is mostly
    // given bare names.
    QString File(const QString& name) const { return m_files.filePath(name); }

    QProcessEnvironment Env() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        env.insert("XDG_CONFIG_HOME", m_config.path());
        return env;
    }

    // Runs tarvel with these arguments in the files' folder, with no
    // display; its exit status, and what it wrote on standard error.
    int Run(const QStringList& args, QByteArray* errors)
    {
        // What the program wrote on standard output is dropped here; a test that needs it calls
        // RunWithoutDisplay itself. The errors pointer must not be null.
        const ProgramRun run = RunWithoutDisplay(args, m_files.path(), Env());
        *errors = run.errors;
        return run.exitCode;
    }

    // The 5 and 7 after index 0 in Dan come out as games 1 and 2 with 2 circles. The block with
    // index 26 adds no line.
    static constexpr char kDanCsv[] = "circles,game,score\n2,1,5\n2,2,7\n";

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid() && m_runtime.isValid() && m_config.isValid());
        // Mode 3, histories 0 and 26 only, the others without a block.
        Write(File("Dan"), Ints({3, 1, 1, 1127, 0, 5, 7, 1127, 26, 2, 1128}));
        // Dan's beginning, ending after the first score. As a record to export from it is refused
        // as an unexpected format.
        Write(File("cut"), Ints({3, 1, 1, 1127, 0, 5}));
        Write(File("Eve"), Ints({4, 0, 2, 1127, 2, 8, 1128}));
        // A record cut short is still a record: its head is a player file's.
        Write(File("Dam"), Ints({3, 1, 1, 1127, 0, 5, 7, 1127, 1}));
        QCOMPARE(mkfifo(QFile::encodeName(File("fifo")).constData(), 0600), 0);
        // The link holds the relative name Dan, which is resolved from the folder the link is in.
        QVERIFY(QFile::link("Dan", File("link")));
        // QFile::link makes symbolic links on Unix, so the second name needs the system call. Both
        // names are then equal entries for one file, which comparing resolved paths cannot show.
        QVERIFY(::link(QFile::encodeName(File("Dan")).constData(), QFile::encodeName(File("hard")).constData()) == 0);
        QDir(m_files.path()).mkdir("folder");
        // An empty file opens as a fresh record: only its being the record's
        // own file keeps the scores off it.
        Write(File("empty"), {});
        QVERIFY(QFile::link("empty", File("emptylink")));
        QVERIFY(::link(QFile::encodeName(File("empty")).constData(), QFile::encodeName(File("emptyhard")).constData()) == 0);
    }

    void exportsThePlayerFile()
    {
        // Removed first, so that a file found afterwards comes from this run.
        QFile::remove(File("out.csv"));
        QByteArray errors;
        QCOMPARE(Run({"--export", "out.csv", "Dan"}, &errors), 0);
        QCOMPARE(errors, QByteArray());
        QCOMPARE(FileBytes(File("out.csv")), QByteArray(kDanCsv));
        // Nothing but the file: no profile, no recent-file list.
        QCOMPARE(QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void replacesAnEarlierExport()
    {
        // The old text has 44 bytes and the new export 31, so a target written over without being
        // cut would keep a visible tail.
        Write(File("again.csv"), "an older and longer export than the new one\n");
        QByteArray errors;
        QCOMPARE(Run({"Dan", "--export", File("again.csv")}, &errors), 0);
        QCOMPARE(FileBytes(File("again.csv")), QByteArray("circles,game,score\n2,1,5\n2,2,7\n"));
    }

    // The victim is the file whose bytes must survive. For a link it is the file behind it, not
    // the target named on the command line.
    void neverWritesOverAPlayerFile_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("victim");
        QTest::newRow("the player file itself") << "Dan" << "Dan" << "Dan";
        QTest::newRow("the same by another spelling") << "Dan" << "./Dan" << "Dan";
        QTest::newRow("the same by its full path") << "Dan" << "<folder>/Dan" << "Dan";
        QTest::newRow("a symbolic link to it") << "Dan" << "link" << "Dan";
        QTest::newRow("a second name of the file") << "Dan" << "hard" << "Dan";
        // Here record and target are different files, so the target can only be recognised as a
        // player file by what it contains.
        QTest::newRow("another player's file") << "Dan" << "Eve" << "Eve";
        QTest::newRow("a damaged player file") << "Dan" << "Dam" << "Dam";
        QTest::newRow("an empty record by a symbolic link") << "empty" << "emptylink" << "empty";
        QTest::newRow("an empty record by a second name") << "empty" << "emptyhard" << "empty";
        QTest::newRow("an empty record through a folder") << "empty" << "folder/../empty" << "empty";
    }

    void neverWritesOverAPlayerFile()
    {
        QFETCH(QString, record);
        QFETCH(QString, target);
        QFETCH(QString, victim);
        // The temporary folder's real path is put in at this point.
        target.replace("<folder>", m_files.path());
        const QByteArray before = FileBytes(File(victim));
        QByteArray errors;
        QCOMPARE(Run({"--export", target, record}, &errors), 1);
        // The message names the target as it was given, not the file it leads to.
        QCOMPARE(QString::fromLocal8Bit(errors), target + " is a player file: the scores are not written over it.\n");
        QCOMPARE(FileBytes(File(victim)), before);
        // Comparing bytes would miss an export that replaced the link itself: the link would
        // become a plain file while the victim behind it stayed unchanged.
        QVERIFY(QFileInfo(File("link")).isSymLink() && QFileInfo(File("emptylink")).isSymLink());
    }

    void aFailureSaysWhyAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("a missing player file")
            << QStringList{"--export", "old.csv", "nobody"} << "nobody was not found.";
        QTest::newRow("a damaged player file")
            << QStringList{"--export", "old.csv", "cut"} << "Unexpected file format.";
        QTest::newRow("a folder as the player file")
            << QStringList{"--export", "old.csv", "folder"} << "Access to folder was denied.";
        QTest::newRow("a target in a missing folder")
            << QStringList{"--export", "nowhere/old.csv", "Dan"}
            << "nowhere/old.csv contains an invalid path.";
        QTest::newRow("a folder as the target")
            << QStringList{"--export", "folder", "Dan"} << "Access to folder was denied.";
        // The parser accepts both incomplete forms as an export with an empty name, so it is the
        // program that has to answer them with its usage line.
        QTest::newRow("no target") << QStringList{"Dan", "--export"}
                                   << "Usage: tarvel --export FILE.csv PLAYERFILE";
        QTest::newRow("no player file") << QStringList{"--export", "old.csv"}
                                        << "Usage: tarvel --export FILE.csv PLAYERFILE";
    }

    void aFailureSaysWhyAndKeepsTheOldFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QByteArray old("circles,game,score\n3,1,0\n");
        // Written afresh for each row, so one row's damage cannot hide in the next.
        Write(File("old.csv"), old);
        QByteArray errors;
        QCOMPARE(Run(args, &errors), 1);
        QCOMPARE(QString::fromLocal8Bit(errors), message + '\n');
        QCOMPARE(FileBytes(File("old.csv")), old);
        // A missing folder in the target's path must not be created on the way to the failure.
        QVERIFY(!QFile::exists(File("nowhere")));
        // Nor may a half-written file stay behind in the folder that was named as the target.
        QCOMPARE(QDir(File("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Standard output, named or as "-", is written into.
    void exportsToStandardOutput_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("/dev/stdout") << "/dev/stdout";
        QTest::newRow("-") << "-";
    }

    void exportsToStandardOutput()
    {
        QFETCH(QString, target);
        // Called directly because Run does not pass on standard output.
        const ProgramRun run = RunWithoutDisplay({"--export", target, "Dan"}, m_files.path(), Env());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray(kDanCsv));
        QCOMPARE(run.errors, QByteArray());
    }

    // Written into as cp would, and left a FIFO.
    void exportsIntoAFifoWithAReader()
    {
        QByteArray read;
        // Opening a FIFO for reading blocks until someone opens it for writing. On the test's own
        // thread that would happen before tarvel is started, and neither side would go on.
        std::thread reader([&] {
            QFile in(File("fifo"));
            if (in.open(QIODevice::ReadOnly))
                read = in.readAll();
        });
        QByteArray errors;
        QElapsedTimer took;
        took.start();
        const int status = Run({"--export", "fifo", "Dan"}, &errors);
        const qint64 ms = took.elapsed();
        if (status != 0) {
            // The reader waits for a writer that never came.
            QFile out(File("fifo"));
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        // The join comes before the checks for two reasons. A failing QCOMPARE returns at once,
        // and destroying a thread that has not been joined ends the whole test program. The bytes
        // in read are also shared without a lock, so they may be looked at only once the reader
        // has finished.
        reader.join();
        QCOMPARE(status, 0);
        QVERIFY2(ms < 5000, qPrintable(QString::number(ms) + " ms"));
        QCOMPARE(read, QByteArray(kDanCsv));
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(File("fifo")).constData(), &st), 0);
        // An export that put a new file in the target's place would leave a regular file here.
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void aFullDeviceSaysTheDiskIsFull()
    {
        QByteArray errors;
        // Linux lets /dev/full be opened but fails every write with no space left, so the error
        // comes while writing and not on opening.
        QCOMPARE(Run({"--export", "/dev/full", "Dan"}, &errors), 1);
        QCOMPARE(errors, QByteArray("Disk full while accessing /dev/full.\n"));
        struct stat st {};
        QCOMPARE(stat("/dev/full", &st), 0);
        // The device must still be a character device and not have been replaced by a file.
        QVERIFY(S_ISCHR(st.st_mode));
    }

    // Refused at once: opening a FIFO for the record would wait for a
    // writer that never comes.
    void aFifoAsTheRecordIsRefusedAtOnce()
    {
        QElapsedTimer clock;
        // The time includes starting the program, so the refusal has to come well within a second.
        clock.start();
        const ProgramRun run = RunWithoutDisplay({"--export", "out.csv", "fifo"}, m_files.path(), Env(), 5000);
        QCOMPARE_LT(clock.elapsed(), 1000);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QByteArray("fifo is not a regular file, so it cannot hold a record.\n"));
    }

    // Gigabytes of scores after a record's head, with less memory than
    // they take: a message, and no abort.
    void aRecordLargerThanMemoryIsTooLargeToOpen()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer needs more address space than the limit leaves");
#endif
        Write(File("zeros"), Ints({3, 1, 1, 1127, 1}));
        // Growing the file this way adds 3 GiB that read as zeros, without writing them. The cast
        // matters: 3 shifted by 30 does not fit a 32-bit int.
        QVERIFY(QFile(File("zeros")).resize(qint64(3) << 30));
        const ProgramRun run = RunWithoutDisplay({"--export", "out.csv", "zeros"}, m_files.path(), Env(), 60000, [] {
            // 1 GiB of address space against a file of 3 GiB, so holding it all in memory must
            // fail however much the machine has.
            const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
            setrlimit(RLIMIT_AS, &memory);
        });
        // Removed before the comparisons, since a failing one returns and would leave the huge
        // file for the tests that follow.
        QFile::remove(File("zeros"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QByteArray("zeros is too large to open.\n"));
    }

    // A display that is named but cannot be reached is as none at all.
    void exportsWhenTheDisplayCannotBeReached()
    {
        // RunProgram is used here because a display has to be named. With the two other variables
        // gone, Qt has only DISPLAY to go by.
        QProcessEnvironment env = Env();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", ":98");
        QFile::remove(File("out.csv"));
        const ProgramRun run = RunProgram({"--export", "out.csv", "Dan"}, m_files.path(), env);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QByteArray());
        QCOMPARE(FileBytes(File("out.csv")), QByteArray(kDanCsv));
    }

    // A name of bytes that are no UTF-8, as a shell passes it.
    void exportsAFileWhoseNameIsNoUtf8()
    {
        // The byte e9 is a letter in Latin-1 but no complete UTF-8 sequence. The file is made with
        // fopen, as a QString name would not keep that byte.
        const QByteArray raw = QFile::encodeName(m_files.path()) + "/Zo\xe9";
        FILE* out = fopen(raw.constData(), "wb");
        QVERIFY(out);
        const QByteArray dan = FileBytes(File("Dan"));
        QCOMPARE(fwrite(dan.constData(), 1, std::size_t(dan.size()), out), std::size_t(dan.size()));
        fclose(out);
        QProcessEnvironment env = Env();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(m_files.path());
        // QProcess takes its arguments as QString and could not carry the raw byte, so the shell's
        // printf makes it: octal 351 is hex e9. The word after the script becomes $0, here the
        // program, and exec puts it in the shell's place, so the exit code read below is its own.
        shell.start("/bin/sh", {"-c", "exec \"$0\" --export - \"$(printf 'Zo\\351')\"", TARVEL_BINARY});
        QVERIFY(shell.waitForFinished(20000));
        // Qt cannot name it to take the folder away.
        QCOMPARE(unlink(raw.constData()), 0);
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(shell.readAllStandardOutput(), QByteArray(kDanCsv));
    }

    void aPrintSwitchBesideTheExportIsAUsageError()
    {
        QFile::remove(File("out.csv"));
        QByteArray errors;
        // The two switches ask for different commands. Neither wins: the run fails, and the last
        // check makes sure that no export was written first.
        QCOMPARE(Run({"--export", "out.csv", "/p", "Dan"}, &errors), 1);
        QCOMPARE(errors, QByteArray("Usage: tarvel --export FILE.csv PLAYERFILE\n"));
        QVERIFY(!QFile::exists(File("out.csv")));
    }
};

TARVEL_REGISTER_TEST(ExportCommandLineTest);
#include "ExportCommandLineTest.moc"
