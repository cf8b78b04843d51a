#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// File names as the system has them: bytes, which need not be UTF-8. A
// QString holds them without loss this way: each byte that is not part of
// valid UTF-8 becomes the lone surrogate U+DC00 + byte (as Python's
// "surrogateescape" does), and goes back to that byte.
QString DecodeName(const QByteArray& bytes);
QByteArray EncodeName(const QString& name);

// The folder and the name of a path, as bytes: "." for a path without one.
std::pair<QByteArray, QByteArray> SplitName(const QByteArray& path);
