#include "FileNames.h"
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Files of this many bytes, holes but for what is written.
void Sparse(const QString& path, qint64 size, const QByteArray& head, const QByteArray& tail = {})
{
    Write(path, head);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(size));
    QVERIFY(file.seek(size - tail.size()));
    QCOMPARE(file.write(tail), tail.size());
}

}  // namespace

// What a save keeps of the file it replaces, what it clears away beside
// it, and records too large to hold.
class FileAccessTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString At(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void aSaveKeepsTheFilesMode_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::newRow("shared with the group") << 0640u;
        QTest::newRow("private") << 0600u;
        QTest::newRow("read-only, saved by root") << 0444u;
    }

    void aSaveKeepsTheFilesMode()
    {
        QFETCH(uint, mode);
        if (mode == 0444u && geteuid() != 0)
            QSKIP("only root may write a read-only file");
        const QString path = At("Ann");
        QFile::remove(path);
        SaveRecordWithScore(path, 2);
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode), 0);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(path));
        doc.AppendScore(1, 6);
        QVERIFY(doc.OnSaveDocument(path));
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(uint(st.st_mode & 07777), mode);
        QCOMPARE(doc.Scores(1), History({0, 2, 6}));
        QCOMPARE(FileBytes(path), Bytes(doc));
    }

    // Leftovers of a killed save: the record's name, ".tarvel-save-" and six
    // letters or digits.
    void aSaveRemovesWhatKilledSavesLeftBesideIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("older");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed save's file") << "Bob.tarvel-save-Qx3twA" << true << true << true;
        QTest::newRow("one cut short") << "Bob.tarvel-save-Qx3twB" << false << true << true;
        QTest::newRow("one newer than the record") << "Bob.tarvel-save-Qx3twC" << true << false << false;
        QTest::newRow("not six of them") << "Bob.tarvel-save-Qx3tw" << true << true << false;
        QTest::newRow("another player's") << "Bobby.tarvel-save-Qx3twA" << true << true << false;
        QTest::newRow("the player's own copy") << "Bob.backup" << true << true << false;
    }

    void aSaveRemovesWhatKilledSavesLeftBesideIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, record);
        QFETCH(bool, older);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath("Bob");
        SaveRecordWithScore(path, 1);
        if (record)
            SaveRecordWithScore(dir.filePath(name), 3);
        else
            Write(dir.filePath(name), Ints({3, 1, 1, 1127}));
        // Older than the record, or newer even than the record once saved.
        const timeval when[2] = {{older ? 1000000000 : 2100000000, 0}, {older ? 1000000000 : 2100000000, 0}};
        QCOMPARE(utimes(QFile::encodeName(dir.filePath(name)).constData(), when), 0);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(path));
        doc.AppendScore(1, 5);
        QVERIFY(doc.OnSaveDocument(path));
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QCOMPARE(FileBytes(path), Bytes(doc));
    }

    // Bytes that are no UTF-8 name the file all the same: it is read, and
    // saved into, and no other file appears.
    void aFileNamedWithBytesThatAreNoUtf8OpensAndSaves()
    {
        QTemporaryDir dir;
        const QByteArray raw = QFile::encodeName(dir.path()) + "/Zo\xe9";
        const QByteArray bytes = Ints({3, 1, 1, 1127, 1, 0, 6, 1128});
        {
            QFile file;
            FILE* out = fopen(raw.constData(), "wb");
            QVERIFY(out && file.open(out, QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            fclose(out);
        }
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(DecodeName(raw)));
        QCOMPARE(doc.Scores(1), History({0, 6}));
        doc.AppendScore(1, 2);
        QVERIFY(doc.OnSaveDocument(doc.GetPathName()));
        FILE* in = fopen(raw.constData(), "rb");
        QVERIFY(in);
        QFile saved;
        QVERIFY(saved.open(in, QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), Bytes(doc));
        saved.close();
        fclose(in);
        // Qt lists no name that is not UTF-8: the folder as the system has it.
        const std::filesystem::directory_iterator files(QFile::encodeName(dir.path()).toStdString());
        QCOMPARE(std::distance(begin(files), end(files)), 1);
        QCOMPARE(unlink(raw.constData()), 0);
    }

    // Every history's length is an int: a file of more scores than that is
    // refused before it is read, and leaves a fresh record as a failed read
    // does.
    void aFileOfMoreScoresThanAnIntCountsIsTooLarge()
    {
        const QString path = At("huge");
        Sparse(path, (qint64(1) << 33) + 64, Ints({3, 1, 1, 1127, 1}), Ints({1128}));
        SaveRecordWithScore(At("kept"), 8);
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(At("kept")));
        QSignalSpy messages(&doc, &CTarvelDoc::fileMessage);
        QVERIFY(!doc.OpenRecord(path));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), path + " is too large to open.");
        QCOMPARE(doc.GetTitle(), QStringLiteral("Untitled"));
        QCOMPARE(doc.Scores(1), History{0});
        QFile::remove(path);
    }

    // Half a billion scores, all zeros but the last, in one history.
    void aTwoGigabyteRecordOpens()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("two gigabytes under the address sanitizer take too long");
#endif
        const QString path = At("big");
        const qint64 size = qint64(1) << 31;
        Sparse(path, size, Ints({5, 1, 2, 1127, 3}), Ints({9, 1128}));
        CTarvelDoc doc;
        QVERIFY(doc.OpenRecord(path));
        const std::size_t scores = std::size_t(size / 4 - 5 - 1);
        QCOMPARE(doc.Scores(3).size(), scores);
        QCOMPARE(doc.Scores(3).back(), 9);
        QCOMPARE(doc.Scores(3)[scores / 2], 0);
        QCOMPARE(doc.m_nCircles, 5);
        QCOMPARE(doc.m_nGamesPerColor, 2);
        QCOMPARE(doc.Census(3).highest, 9);
        QFile::remove(path);
    }
};

TARVEL_REGISTER_TEST(FileAccessTest);
#include "FileAccessTest.moc"
