#include "FileError.h"

#include "StringTable.h"
#include "Translate.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

const char* MessageFor(const QString& name, int error)
{
    const QFileInfo info(name);
    if (name.isEmpty())
        return Strings::FileInvalidPath;
    // Qt refuses a folder without setting errno.
    if (info.isDir())
        return Strings::FileAccessDenied;
    switch (error) {
    case ENOENT:
        return info.dir().exists() ? Strings::FileNotFound : Strings::FileInvalidPath;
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
