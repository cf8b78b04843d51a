/*
 * Asks fontconfig about the installed fonts in two separate ways. One lookup follows fontconfig's
 * substitutions for a family name to the first family with faces, and adds a foundry to the name
 * if one of those faces is in an accepted format. The other condenses the state of the font setup
 * into one hex string, to be compared with an earlier one.
 */
#include "FontConfig.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

QString Utf8(const FcChar8* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

bool IsSfnt(const FcPattern* face)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) != FcResultMatch)
        return false;
    const QString name = Utf8(format);
    return name == u"TrueType" || name == u"CFF";
}

}  // namespace

QString SfntFamily(const QString& family)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    using Fields = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;
    using Faces = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    // Applies the configuration's substitutions, which may put further families beside the
    // requested one; the loop below tries them in order of preference.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    // Only these two properties are listed, so each entry stands for a foundry and format pair,
    // not for a single face.
    const Fields fields(FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr), FcObjectSetDestroy);
    // The first family in the name's place that has faces at all is the
    // one fontconfig would draw with.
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
                return QStringLiteral("%1 [%2]").arg(Utf8(name), Utf8(foundry));
        }
        // A family with faces ends the search even if none qualifies: a later one is not what
        // fontconfig would draw with.
        break;
    }
    return family;
}

QString FontsFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(qVersion());
    // The pixel ratio comes from the application object, which must exist by now.
    hash.addData(QByteArray::number(qGuiApp->devicePixelRatio()));
    for (FcStrList* paths : {FcConfigGetConfigFiles(nullptr), FcConfigGetFontDirs(nullptr)}) {
        if (!paths)
            continue;
        while (const FcChar8* path = FcStrListNext(paths)) {
            hash.addData(reinterpret_cast<const char*>(path));
            const QFileInfo file(Utf8(path));
            hash.addData(QByteArray::number(file.lastModified().toMSecsSinceEpoch()));
        }
        // The list must be released here, but the paths it gave out are not freed one by one.
        FcStrListDone(paths);
    }
    return QString::fromLatin1(hash.result().toHex());
}
