#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <sys/types.h>

#include <optional>

// How the program's files are opened and written. A record lives only in
// a regular file; a special file (a device, a FIFO) that is named as the
// target of an export is written into as cp would, never replaced.
// Paths are names as DecodeName gives them (FileNames.h), so that a name
// that is no UTF-8 still names its file. Failures come back as the message
// for the player, empty on success.

// Opens a regular file for reading, without blocking on a FIFO or device.
QString OpenRegularFile(QFile& file, const QString& path);

// Whether the file at path starts as a player file does, whatever follows:
// a damaged record is still one.
bool HoldsPlayerRecord(const QString& path);

// Puts a file of these bytes in place of path once all are written, so
// that a failure leaves the old file as it was. The new file keeps the old
// one's permission bits, and its owner where that is allowed; through a
// symbolic link, the file it leads to is replaced. Files that killed saves
// left beside it are removed.
QString ReplaceFile(const QString& path, QByteArrayView bytes);

// An export's write: "-" is standard output, an existing file that is not
// a regular one is written into, anything else is replaced.
QString WriteOrReplace(const QString& path, QByteArrayView bytes);

// A file as it stands on the disk: another stamp means it was changed or
// replaced.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const QString& path);
FileStamp StampOf(const QFile& open);

// Held while a copy of the program reads a record, adds its games and
// saves it, so that two copies saving at once take turns. Nothing is held
// for a file that does not exist yet.
class RecordLock {
public:
    explicit RecordLock(const QString& path);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    int m_fd = -1;
};
