#pragma once

#include <QStringList>

// The program's profile, QSettings' file for the organisation and the
// application the program names: every key it holds is read and written
// here, and nowhere else.
namespace Profile {

// "Recent File List", "File1" to "File4": the recent files, newest first.
QStringList RecentFiles();
void SetRecentFiles(const QStringList& paths);

// "Settings", "PreviewPages": the pages print preview shows at first; 0
// when none is kept.
int PreviewPages();
void SetPreviewPages(int pages);

// "Settings", "Sound": whether the game sounds; on at first.
bool Sound();
void SetSound(bool on);

// "Settings", "ColourMarks": whether a wrong press is marked by shape; off
// at first.
bool ColourMarks();
void SetColourMarks(bool on);

// Removes the whole profile, its file too; false when some of it stays.
bool Remove();

}  // namespace Profile
