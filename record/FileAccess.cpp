#include "FileAccess.h"

#include "FileError.h"
#include "PlayerFile.h"
#include "StringTable.h"
#include "Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString MessageForType(const QString& path, mode_t mode)
{
    // A folder is refused as it always was.
    return S_ISDIR(mode) ? FileErrorMessage(path, EISDIR) : Tr(Strings::NotRegularFile).arg(path);
}

QString WriteAll(QFileDevice& file, const QString& path, QByteArrayView bytes)
{
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) == bytes.size())
        return {};
    return errno != 0 ? FileErrorMessage(path, errno) : Tr(Strings::FailedToSave);
}

FileStamp Stamp(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

// A save that was killed between naming its new file and putting it in
// place leaves it beside the record, named as the record followed by a
// dot and six letters. One older than the record just saved, and holding
// a record, is such a leftover.
void RemoveLeftovers(const QString& saved)
{
    const QFileInfo record(saved);
    const QDir folder = record.dir();
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(record.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    struct stat now {};
    if (::stat(QFile::encodeName(saved).constData(), &now) != 0)
        return;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && Stamp(st).modifiedNs < Stamp(now).modifiedNs && HoldsPlayerRecord(path))
            QFile::remove(path);
    }
}

}  // namespace

QString OpenRegularFile(QFile& file, const QString& path)
{
    // Not blocking: a FIFO with no writer would otherwise hold the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileErrorMessage(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return MessageForType(path, st.st_mode);
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Tr(Strings::FailedToOpen);
    }
    return {};
}

bool HoldsPlayerRecord(const QString& path)
{
    QFile file;
    unsigned char head[PlayerFile::kHeadBytes];
    return OpenRegularFile(file, path).isEmpty() &&
           file.read(reinterpret_cast<char*>(head), sizeof head) == qint64(sizeof head) && PlayerFile::IsHead(head);
}

QString ReplaceFile(const QString& path, QByteArrayView bytes)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return MessageForType(path, old.st_mode);
    // The new file would take the place of one the player may not write.
    if (existed && ::access(native.constData(), W_OK) != 0)
        return FileErrorMessage(path, errno);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorMessage(path, errno);
    if (existed) {
        // Only root may give a file away; elsewhere the new file is the
        // saver's. A change of owner clears the set-id bits: the mode last.
        [[maybe_unused]] const int owner = ::fchown(file.handle(), old.st_uid, old.st_gid);
        ::fchmod(file.handle(), old.st_mode & 07777);
    }
    if (QString failed = WriteAll(file, path, bytes); !failed.isEmpty()) {
        file.cancelWriting();
        file.commit();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return errno != 0 ? FileErrorMessage(path, errno) : Tr(Strings::FailedToSave);
    RemoveLeftovers(QFileInfo(path).canonicalFilePath());
    return {};
}

QString WriteOrReplace(const QString& path, QByteArrayView bytes)
{
    QFile file;
    if (path == QLatin1String("-")) {
        if (!file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return FileErrorMessage(path, EBADF);
        return WriteAll(file, path, bytes);
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return ReplaceFile(path, bytes);
    // A device or a FIFO: written into, as cp writes into one.
    file.setFileName(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorMessage(path, errno);
    return WriteAll(file, path, bytes);
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Stamp(st);
}

FileStamp StampOf(const QFile& open)
{
    struct stat st {};
    ::fstat(open.handle(), &st);
    return Stamp(st);
}

RecordLock::RecordLock(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // A copy that hangs while it holds the lock must not hang this one:
    // after five seconds the save goes ahead without it.
    for (int attempt = 0; attempt < 500; ++attempt) {
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return;
        }
        // The file the name leads to once the lock is had: another copy may
        // have put a new one in its place meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(native.constData(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            m_fd = fd;
            return;
        }
        ::close(fd);
        QThread::msleep(10);
    }
}

RecordLock::~RecordLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
