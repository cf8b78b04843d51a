/*
 * Loads two translators, the program's own from its resources and Qt's from the library's folder,
 * and installs each one that loads.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void Install(const QString& name, const QString& folder)
{
    // The application object must exist by now: as the parent, it keeps an installed translator
    // alive and frees it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations()
{
    Install(QStringLiteral("tarvel"), QStringLiteral(":/i18n"));
    // Debian's qt6-translations-l10n.
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
