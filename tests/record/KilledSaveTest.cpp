/*
 * Kills a child process at moments spread over a save and checks that the file then holds either
 * the whole old record or the whole new one. The child builds its record, prints ready and waits
 * for a byte, so the measured time covers the save alone. One undisturbed save of seed 1 gives
 * both the duration and the old file; later children save seed 2 over it.
 */
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// The bytes the child saves for a seed, worked out here by the record
// itself in this process.
QByteArray RecordBytes(int seed)
{
    CTarvelDoc doc;
    doc.OnNewDocument();
    // Must stay the same loop as in the child, or neither record would match what the child saves.
    for (int i = 0; i < 100000; ++i)
        doc.AppendScore(i % 26, (i * 7 + seed) % 41);
    return Bytes(doc);
}

}  // namespace

class KilledSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Starts a child that saves the record of seed over path once told to;
    // gives it ready.
    bool StartChild(QProcess& child, const QString& path, int seed)
    {
        child.start(SAVE_CHILD, {path, QString::number(seed)});
        return child.waitForStarted(10000) && child.waitForReadyRead(30000) &&
               child.readLine().trimmed() == "ready";
    }

private slots:
    void aKilledSaveLeavesTheOldRecordOrTheNew()
    {
        const QString path = m_dir.filePath("Bob");
        const QByteArray older = RecordBytes(1);
        const QByteArray newer = RecordBytes(2);
        QVERIFY(older != newer && older.size() == newer.size());

        // How long a save takes when nothing stops it.
        QProcess whole;
        QVERIFY(StartChild(whole, path, 1));
        whole.write("x");
        QVERIFY(whole.waitForFinished(30000));
        QCOMPARE(whole.exitCode(), 0);
        const long long duration = whole.readLine().trimmed().toLongLong();
        QVERIFY(duration > 0);
        QCOMPARE(FileBytes(path), older);

        int sawOld = 0;
        int sawNew = 0;
        const int kills = 40;
        for (int k = 0; k <= kills; ++k) {
            QProcess child;
            QVERIFY(StartChild(child, path, 2));
            child.write("x");
            // QProcess buffers what is written; without this wait the child might not get its byte
            // before the kill.
            child.waitForBytesWritten(1000);
            // The delay grows from nothing to the full duration: for a save of 8000 us, k = 10
            // waits 2000 us.
            QThread::usleep(static_cast<unsigned long>(duration * k / kills));
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            const QByteArray now = FileBytes(path);
            QVERIFY2(now == older || now == newer, qPrintable(QStringLiteral("kill %1 of %2").arg(k).arg(kills)));
            if (now == older) {
                ++sawOld;
            } else {
                ++sawNew;
                // The new record landed, so the old one is put back for the next kill to have
                // something to lose.
                QFile::remove(path);
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
            }
        }
        qInfo("save of %lld us; kills left the old record %d times, the new one %d times; beside it: %s",
              duration, sawOld, sawNew,
              qPrintable(QDir(m_dir.path()).entryList(QDir::Files).join(u' ')));
        QVERIFY(sawOld > 0);
    }
};

TARVEL_REGISTER_TEST(KilledSaveTest);
#include "KilledSaveTest.moc"
