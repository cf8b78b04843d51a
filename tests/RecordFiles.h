#pragma once

#include "TarvelDoc.h"

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <vector>

// Player-file bytes as the tests compare them.
inline QByteArray Bytes(const std::vector<unsigned char>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

inline QByteArray Bytes(const CTarvelDoc& doc)
{
    return Bytes(doc.Serialize());
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Saves a fresh record after one game in mode 3 with this score.
inline void SaveRecordWithScore(const QString& path, int score)
{
    CTarvelDoc doc;
    doc.OnNewDocument();
    doc.AppendScore(1, score);
    QVERIFY(doc.OnSaveDocument(path));
}
