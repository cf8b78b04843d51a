#include "CellFont.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace {

int CellHeight(QFont& font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

bool IsSfnt(const FcPattern* face)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) != FcResultMatch)
        return false;
    const QByteArray name(reinterpret_cast<const char*>(format));
    return name == "TrueType" || name == "CFF";
}

// Qt takes any face of a family, and where a family comes both as Type 1
// and as OpenType, the Type 1 face costs far more to load. So the family is
// named with the foundry of its OpenType or TrueType faces where it has
// them: the first family fontconfig puts in the name's place that has faces
// at all is the one it would draw with.
QString SfntFamily(const QString& family)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    using Fields = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;
    using Faces = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    const Fields fields(FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr), FcObjectSetDestroy);
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(wanted.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const Pattern one(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(one.get(), FC_FAMILY, name);
        const Faces faces(FcFontList(nullptr, one.get(), fields.get()), FcFontSetDestroy);
        if (!faces || faces->nfont == 0)
            continue;
        for (int f = 0; f < faces->nfont; ++f) {
            FcChar8* foundry = nullptr;
            if (IsSfnt(faces->fonts[f]) && FcPatternGetString(faces->fonts[f], FC_FOUNDRY, 0, &foundry) == FcResultMatch)
                return QStringLiteral("%1 [%2]").arg(QString::fromUtf8(reinterpret_cast<const char*>(name)),
                                                      QString::fromUtf8(reinterpret_cast<const char*>(foundry)));
        }
        break;
    }
    return family;
}

}  // namespace

QFont CellHeightFont(const QString& family, int cellHeight, bool bold, QFont::StyleStrategy strategy)
{
    QFont font(SfntFamily(family));
    font.setStyleHint(QFont::TypeWriter, strategy);
    font.setBold(bold);
    // Whole-pixel advances, so that a line drawn a word at a time lands
    // where the same line drawn whole does.
    font.setHintingPreference(QFont::PreferFullHinting);
    // A line is about as much taller than the glyphs at every size, so one
    // measure gives a first guess, and a step or two from there the size.
    // Each size measured loads the face anew, which costs at start-up.
    const int atCell = CellHeight(font, cellHeight);
    int size = std::max(1, cellHeight * cellHeight / std::max(1, atCell));
    while (size > 1 && CellHeight(font, size) > cellHeight)
        --size;
    while (size < cellHeight && CellHeight(font, size + 1) <= cellHeight)
        ++size;
    font.setPixelSize(size);
    return font;
}
