#include "FileAccess.h"

#include "FileError.h"
#include "FileNames.h"
#include "PlayerFile.h"
#include "StringTable.h"
#include "Translate.h"

#include <QThread>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a save names its new file until it takes the record's place.
constexpr char kSaveInfix[] = ".tarvel-save-";
constexpr std::size_t kSaveRandom = 6;  // mkstemp's XXXXXX

QString MessageForType(const QString& path, mode_t mode)
{
    // A folder is refused as it always was.
    return S_ISDIR(mode) ? FileErrorMessage(path, EISDIR) : Tr(Strings::NotRegularFile).arg(path);
}

// Every byte, or the message for the first write that failed.
QString WriteAll(int fd, const QString& path, QByteArrayView bytes)
{
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, next, std::size_t(std::min<qsizetype>(left, qsizetype{1} << 30)));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return FileErrorMessage(path, wrote < 0 ? errno : ENOSPC);
        next += wrote;
        left -= wrote;
    }
    return {};
}

FileStamp Stamp(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

long long ModifiedNs(const struct stat& st)
{
    return Stamp(st).modifiedNs;
}

bool IsSaveLeftover(const QByteArray& name, const QByteArray& record)
{
    const QByteArray prefix = record + kSaveInfix;
    if (name.size() != prefix.size() + qsizetype(kSaveRandom) || !name.startsWith(prefix))
        return false;
    return std::all_of(name.end() - kSaveRandom, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A save that was killed before its new file took the record's place left
// that file behind; one older than the record just saved is such a
// leftover.
void RemoveLeftovers(const QByteArray& saved)
{
    struct stat now {};
    if (::stat(saved.constData(), &now) != 0)
        return;
    const auto [folder, record] = SplitName(saved);
    struct Close {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, Close> dir(::opendir(folder.constData()));
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (!IsSaveLeftover(name, record))
            continue;
        struct stat st {};
        if (::fstatat(dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && ModifiedNs(st) < ModifiedNs(now))
            ::unlinkat(dirfd(dir.get()), entry->d_name, 0);
    }
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

QString OpenRegularFile(QFile& file, const QString& path)
{
    // Not blocking: a FIFO with no writer would otherwise hold the open.
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    QByteArray target = EncodeName(path);
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return MessageForType(path, old.st_mode);
    // The new file would take the place of one the player may not write.
    if (existed && ::access(target.constData(), W_OK) != 0)
        return FileErrorMessage(path, errno);
    // Through a symbolic link, the file it leads to is replaced.
    if (existed) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(target.constData(), nullptr), std::free);
        if (real)
            target = real.get();
    }
    // The new file is written whole beside the old one, and only then takes
    // its place, so that a failure at any point leaves the old file.
    QByteArray temp = target + kSaveInfix + QByteArray(kSaveRandom, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return FileErrorMessage(path, errno);
    if (existed) {
        // Only root may give a file away; elsewhere the new file is the
        // saver's. A change of owner clears the set-id bits: the mode last.
        [[maybe_unused]] const int owner = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        ::fchmod(fd, NewFileMode());
    }
    QString failure = WriteAll(fd, path, bytes);
    if (failure.isEmpty() && ::fdatasync(fd) != 0)
        failure = FileErrorMessage(path, errno);
    if (::close(fd) != 0 && failure.isEmpty())
        failure = FileErrorMessage(path, errno);
    if (failure.isEmpty() && ::rename(temp.constData(), target.constData()) != 0)
        failure = FileErrorMessage(path, errno);
    if (!failure.isEmpty()) {
        ::unlink(temp.constData());
        return failure;
    }
    RemoveLeftovers(target);
    return {};
}

QString WriteOrReplace(const QString& path, QByteArrayView bytes)
{
    if (path == QLatin1String("-"))
        return WriteAll(STDOUT_FILENO, path, bytes);
    const QByteArray native = EncodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return ReplaceFile(path, bytes);
    // A device or a FIFO: written into, as cp writes into one.
    const int fd = ::open(native.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return FileErrorMessage(path, errno);
    QString failure = WriteAll(fd, path, bytes);
    if (::close(fd) != 0 && failure.isEmpty())
        failure = FileErrorMessage(path, errno);
    return failure;
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat st {};
    if (::stat(EncodeName(path).constData(), &st) != 0)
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
    const QByteArray native = EncodeName(path);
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
