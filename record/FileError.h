#pragma once

#include <QString>

// The message for a file that could not be opened, created or written, from
// the system's error number; name is the file's name as it was given.
QString FileErrorMessage(const QString& name, int error);
