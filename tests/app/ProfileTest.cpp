#include "Profile.h"
#include "RecordFiles.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A profile as the program wrote it before its keys had a room of their
// own: every key it keeps.
const QByteArray kEarlierProfile = "[Recent%20File%20List]\n"
                                   "File1=/home/ann/Ann\n"
                                   "File2=/home/ann/games/Bob\n"
                                   "File3=/tmp/Cy\n"
                                   "\n"
                                   "[Settings]\n"
                                   "ColourMarks=true\n"
                                   "PreviewPages=2\n"
                                   "Sound=false\n";

}  // namespace

// The profile's keys, values and file, read and written.
class ProfileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

    // The file this process's profile is kept in: Qt keeps the first
    // folder a process names.
    QString File() const { return QSettings().fileName(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(!File().startsWith(QDir::homePath() + "/.config/"));
    }

    void cleanup() { QVERIFY(Profile::Remove()); }

    void readsWhatAnEarlierStartWrote()
    {
        QVERIFY(Profile::Remove());
        QVERIFY(QDir().mkpath(QFileInfo(File()).path()));
        Write(File(), kEarlierProfile);
        QCOMPARE(Profile::RecentFiles(), (QStringList{"/home/ann/Ann", "/home/ann/games/Bob", "/tmp/Cy"}));
        QCOMPARE(Profile::PreviewPages(), 2);
        QCOMPARE(Profile::Sound(), false);
        QCOMPARE(Profile::ColourMarks(), true);
    }

    void writesTheSameKeysAndValues()
    {
        QVERIFY(Profile::Remove());
        Profile::SetRecentFiles({"/home/ann/Ann", "/home/ann/games/Bob", "/tmp/Cy"});
        Profile::SetPreviewPages(2);
        Profile::SetSound(false);
        Profile::SetColourMarks(true);
        QSettings().sync();
        QCOMPARE(FileBytes(File()), kEarlierProfile);
    }

    // With nothing kept: no recent files, no page count, Sound on and no
    // marks; and a shorter list leaves no entry of the longer one.
    void anEmptyProfileGivesTheFirstSettings()
    {
        QVERIFY(Profile::Remove());
        QCOMPARE(Profile::RecentFiles(), QStringList());
        QCOMPARE(Profile::PreviewPages(), 0);
        QCOMPARE(Profile::Sound(), true);
        QCOMPARE(Profile::ColourMarks(), false);
        Profile::SetRecentFiles({"a", "b", "c", "d"});
        Profile::SetRecentFiles({"e"});
        QCOMPARE(Profile::RecentFiles(), QStringList{"e"});
        QVERIFY(Profile::Remove());
        QVERIFY(!QFile::exists(File()));
    }
};

TARVEL_REGISTER_TEST(ProfileTest);
#include "ProfileTest.moc"
