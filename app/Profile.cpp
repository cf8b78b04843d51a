/*
 * Reads and writes settings through a QSettings made afresh in each call, so nothing is cached
 * between calls. The organisation and application names choose the file and must be set before the
 * first call.
 */
#include "Profile.h"

#include "RecentFileList.h"

#include <QFile>
#include <QSettings>

namespace {

const QString kRecentFiles = QStringLiteral("Recent File List");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");
const QString kSound = QStringLiteral("Settings/Sound");
const QString kColourMarks = QStringLiteral("Settings/ColourMarks");

}  // namespace

namespace Profile {

QStringList RecentFiles()
{
    QSettings settings;
    settings.beginGroup(kRecentFiles);
    QStringList paths;
    for (int i = 1; i <= RecentFileList::kSize; ++i) {
        const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // Gaps are skipped: File1 and File3 alone give a list of two.
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void SetRecentFiles(const QStringList& paths)
{
    QSettings settings;
    // Without this, going from four paths to two would leave the old File3 and File4 behind.
    settings.remove(kRecentFiles);
    settings.beginGroup(kRecentFiles);
    for (qsizetype i = 0; i < paths.size() && i < RecentFileList::kSize; ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), paths.at(i));
}

int PreviewPages()
{
    return QSettings().value(kPreviewPages, 0).toInt();
}

void SetPreviewPages(int pages)
{
    QSettings().setValue(kPreviewPages, pages);
}

bool Sound()
{
    return QSettings().value(kSound, true).toBool();
}

void SetSound(bool on)
{
    QSettings().setValue(kSound, on);
}

bool ColourMarks()
{
    return QSettings().value(kColourMarks, false).toBool();
}

void SetColourMarks(bool on)
{
    QSettings().setValue(kColourMarks, on);
}

bool Remove()
{
    QSettings settings;
    const QString file = settings.fileName();
    settings.clear();
    // Must come before the file is deleted: a change still pending would be written when settings
    // is destroyed and could bring the file back.
    settings.sync();
    // A file that is already gone counts as removed.
    if (QFile::exists(file) && !QFile::remove(file))
        return false;
    return settings.status() == QSettings::NoError;
}

}  // namespace Profile
