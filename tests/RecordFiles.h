#pragma once

#include "TarvelDoc.h"

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <initializer_list>
#include <vector>

// Ints as a player file stores them: 4 bytes each, little-endian.
inline QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        const auto u = static_cast<quint32>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((u >> shift) & 0xFF));
    }
    return bytes;
}

// A file holding exactly these bytes.
inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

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
