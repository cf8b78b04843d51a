#pragma once

#include <QString>
#include <QStringList>

// The most recently opened or saved player files, newest first.
class RecentFileList {
public:
    static constexpr int kSize = 4;
    static constexpr int kMaxDisplayLength = 30;

    void Add(const QString& path);
    void Remove(int index);
    int Count() const { return static_cast<int>(m_files.size()); }
    QString Path(int index) const { return m_files.value(index); }
    // "&1 " and the path shortened to at most 30 characters where it can be.
    QString MenuText(int index) const;

    // The list as the profile keeps it.
    const QStringList& Paths() const { return m_files; }
    void SetPaths(const QStringList& paths) { m_files = paths.mid(0, kSize); }

private:
    QStringList m_files;
};

// The path shortened to at most maxLength characters by leaving out folders
// after the first, shown as "...": /home/.../games/Bob. The file name is
// always kept whole.
QString AbbreviateName(const QString& path, int maxLength);
