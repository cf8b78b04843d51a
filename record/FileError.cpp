/*
 * Picks the player's message for a failed file operation from the error number and a fresh look at
 * the disk; a name that is empty or leads to a folder settles the message before the number is
 * read.
 */
#include "FileError.h"

#include "StringTable.h"
#include "Translate.h"

#include "FileNames.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool IsFolder(const QByteArray& path)
{
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char* MessageFor(const QString& name, int error)
{
    if (name.isEmpty())
        return Strings::FileInvalidPath;
    const QByteArray path = EncodeName(name);
    if (IsFolder(path))
        return Strings::FileAccessDenied;
    switch (error) {
    case ENOENT:
        // ENOENT comes for a missing file and a missing folder alike, so the folder is looked up:
        // if it exists, only the file is missing.
        return IsFolder(SplitName(path).first) ? Strings::FileNotFound : Strings::FileInvalidPath;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return Strings::FileInvalidPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return Strings::FileAccessDenied;
    case EBUSY:
    case ETXTBSY:
        return Strings::FileSharingViolation;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return Strings::FileDiskFull;
    case EMFILE:
    case ENFILE:
        return Strings::FileTooManyOpen;
    default:
        return Strings::FileUnknownError;
    }
}

}  // namespace

QString FileErrorMessage(const QString& name, int error)
{
    return Tr(MessageFor(name, error)).arg(name);
}
