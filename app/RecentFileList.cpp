#include "RecentFileList.h"

void RecentFileList::Add(const QString& path)
{
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < Count())
        m_files.removeAt(index);
}

QString RecentFileList::MenuText(int index) const
{
    QString name = AbbreviateName(m_files.value(index), kMaxDisplayLength);
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name.replace(u'&', QStringLiteral("&&")));
}

QString AbbreviateName(const QString& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const QString ellipsis = QStringLiteral("...");
    const QStringList parts = path.split(u'/');
    const QString name = parts.last();
    // Keep the first component (empty for the root), then as many of the
    // last folders as fit, at least one folder being left out.
    if (parts.size() > 2) {
        const QString head = parts.first() + u'/' + ellipsis + u'/';
        for (qsizetype keep = parts.size() - 3; keep >= 0; --keep) {
            const QString candidate = head + parts.mid(parts.size() - 1 - keep).join(u'/');
            if (candidate.size() <= maxLength)
                return candidate;
        }
    }
    return name;
}
