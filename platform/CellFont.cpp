#include "CellFont.h"

#include "FontConfig.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return font(SfntFamily(family), 0);
    QSettings kept(folder + QStringLiteral("/cell-fonts.ini"), QSettings::IniFormat);
    static const QString fingerprint = FontsFingerprint();
    if (kept.value(QStringLiteral("fonts")).toString() != fingerprint) {
        kept.clear();
        kept.setValue(QStringLiteral("fonts"), fingerprint);
    }
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(family).arg(cellHeight).arg(bold).arg(int(strategy));
    // A kept entry is a hint: only a size that measuring could have found,
    // of a face that is there, is taken.
    const QStringList face = kept.value(key).toStringList();
    bool isNumber = false;
    const int size = face.size() == 2 ? face[1].toInt(&isNumber) : 0;
    if (isNumber && size >= 1 && size <= cellHeight && QFontDatabase::hasFamily(face[0]))
        return font(face[0], size);
    const QFont measured = font(SfntFamily(family), 0);
    kept.setValue(key, QStringList{measured.family(), QString::number(measured.pixelSize())});
    return measured;
}
