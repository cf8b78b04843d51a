#include "CellFont.h"

#include "FontConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

int CellHeight(QFont& font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

int MeasuredSize(QFont& font, int cellHeight)
{
    // A line is about as much taller than the glyphs at every size, so one
    // measure gives a first guess, and a step or two from there the size.
    const int atCell = CellHeight(font, cellHeight);
    int size = std::max(1, cellHeight * cellHeight / std::max(1, atCell));
    while (size > 1 && CellHeight(font, size) > cellHeight)
        --size;
    while (size < cellHeight && CellHeight(font, size + 1) <= cellHeight)
        ++size;
    return size;
}

struct KeptFace {
    QString face;
    int size = 0;
};

// The faces and sizes in the cache file, read once, and those measured
// since, written back only when KeepCellFonts asks. The file is the
// fingerprint of the machine's fonts on its first line, then a line per
// font: its key, face and size, separated by tabs.
class KeptSizes {
public:
    static KeptSizes& Of(const QString& file)
    {
        static KeptSizes kept;
        if (kept.m_file != file)
            kept.Read(file);
        return kept;
    }

    const KeptFace* Find(const QString& key) const
    {
        const auto found = m_faces.constFind(key);
        return found == m_faces.cend() ? nullptr : &*found;
    }

    void Keep(const QString& key, const KeptFace& face)
    {
        m_faces.insert(key, face);
        m_bChanged = true;
    }

    // A plain write: a lost or torn file only means measuring again.
    void Write()
    {
        if (!std::exchange(m_bChanged, false))
            return;
        QByteArray text = Fingerprint().toUtf8() + '\n';
        for (auto it = m_faces.cbegin(); it != m_faces.cend(); ++it)
            text += (it.key() + u'\t' + it->face + u'\t' + QString::number(it->size)).toUtf8() + '\n';
        QFile file(m_file);
        if (QDir().mkpath(QFileInfo(m_file).path()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

private:
    static const QString& Fingerprint()
    {
        static const QString fingerprint = FontsFingerprint();
        return fingerprint;
    }

    void Read(const QString& file)
    {
        m_file = file;
        m_faces.clear();
        m_bChanged = false;
        QFile kept(file);
        if (!kept.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> lines = kept.readAll().split('\n');
        if (QString::fromUtf8(lines.front()) != Fingerprint())
            return;
        for (const QByteArray& line : lines) {
            const QStringList fields = QString::fromUtf8(line).split(u'\t');
            if (fields.size() == 3)
                m_faces.insert(fields[0], {fields[1], fields[2].toInt()});
        }
    }

    QString m_file;
    QHash<QString, KeptFace> m_faces;
    bool m_bChanged = false;
};

// Whether the machine has the face, as the face is named in the kept file
// ("DejaVu Sans Mono [PfEd]"): one look-up in the families, where
// QFontDatabase::hasFamily asks fontconfig for aliases at every call.
bool FaceIsThere(const QString& face)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(face, Qt::CaseInsensitive) ||
           families.contains(face.left(face.indexOf(QStringLiteral(" ["))), Qt::CaseInsensitive);
}

// Empty where there is no cache folder.
QString KeptFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/cell-fonts");
}

}  // namespace

QFont CellHeightFont(const QString& family, int cellHeight, bool bold, QFont::StyleStrategy strategy)
{
    const auto font = [&](const QString& face, int size) {
        QFont styled(face);
        styled.setStyleHint(QFont::TypeWriter, strategy);
        styled.setBold(bold);
        // Whole-pixel advances, so that a line drawn a word at a time lands
        // where the same line drawn whole does.
        styled.setHintingPreference(QFont::PreferFullHinting);
        styled.setPixelSize(size > 0 ? size : MeasuredSize(styled, cellHeight));
        return styled;
    };
    // Each size measured loads the face at that size, which costs at every
    // start; so the faces and sizes found are kept in the cache folder for
    // as long as the machine's fonts stay as they were.
    const QString file = KeptFile();
    if (file.isEmpty())
        return font(SfntFamily(family), 0);
    KeptSizes& kept = KeptSizes::Of(file);
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(family).arg(cellHeight).arg(bold).arg(int(strategy));
    // A kept entry is a hint: only a size that measuring could have found,
    // of a face that is there, is taken.
    const KeptFace* face = kept.Find(key);
    if (face && face->size >= 1 && face->size <= cellHeight && FaceIsThere(face->face))
        return font(face->face, face->size);
    const QFont measured = font(SfntFamily(family), 0);
    kept.Keep(key, {measured.family(), measured.pixelSize()});
    return measured;
}

void KeepCellFonts()
{
    if (const QString file = KeptFile(); !file.isEmpty())
        KeptSizes::Of(file).Write();
}
