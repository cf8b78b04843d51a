#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ints as a player file stores them: 4 bytes each, little-endian.
QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((quint32(v) >> shift) & 0xFF));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

// The real program exporting from its command line, with no display.
class ExportCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;

    QString File(const QString& name) const { return m_files.filePath(name); }

    // Runs tarvel with these arguments in the files' folder; its exit
    // status, and what it wrote on standard error.
    int Run(const QStringList& args, QByteArray* errors)
    {
        QProcess tarvel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        env.insert("XDG_CONFIG_HOME", m_config.path());
        tarvel.setProcessEnvironment(env);
        tarvel.setWorkingDirectory(m_files.path());
        tarvel.start(TARVEL_BINARY, args);
        if (!tarvel.waitForFinished(60000) || tarvel.exitStatus() != QProcess::NormalExit)
            return -1;
        *errors = tarvel.readAllStandardError();
        return tarvel.exitCode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid() && m_runtime.isValid() && m_config.isValid());
        // Mode 3, histories 0 and 26 only, the others without a block.
        Write(File("Dan"), Ints({3, 1, 1, 1127, 0, 5, 7, 1127, 26, 2, 1128}));
        Write(File("cut"), Ints({3, 1, 1, 1127, 0, 5}));
        QDir(m_files.path()).mkdir("folder");
    }

    void exportsThePlayerFile()
    {
        QFile::remove(File("out.csv"));
        QByteArray errors;
        QCOMPARE(Run({"--export", "out.csv", "Dan"}, &errors), 0);
        QCOMPARE(errors, QByteArray());
        QCOMPARE(Read(File("out.csv")), QByteArray("circles,game,score\n2,1,5\n2,2,7\n"));
        // Nothing but the file: no profile, no recent-file list.
        QCOMPARE(QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void replacesAnEarlierExport()
    {
        Write(File("again.csv"), "an older and longer export than the new one\n");
        QByteArray errors;
        QCOMPARE(Run({"Dan", "--export", File("again.csv")}, &errors), 0);
        QCOMPARE(Read(File("again.csv")), QByteArray("circles,game,score\n2,1,5\n2,2,7\n"));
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
        Write(File("old.csv"), old);
        QByteArray errors;
        QCOMPARE(Run(args, &errors), 1);
        QCOMPARE(QString::fromLocal8Bit(errors), message + '\n');
        QCOMPARE(Read(File("old.csv")), old);
        QVERIFY(!QFile::exists(File("nowhere")));
        QCOMPARE(QDir(File("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

TARVEL_REGISTER_TEST(ExportCommandLineTest);
#include "ExportCommandLineTest.moc"
