#pragma once

#include <QCoreApplication>
#include <QString>

// A text marked QT_TRANSLATE_NOOP("Tarvel", ...) in the player's language;
// the text itself where there is no translation for it.
inline QString Tr(const char* text)
{
    return QCoreApplication::translate("Tarvel", text);
}
