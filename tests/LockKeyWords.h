#pragma once

#include "LockKeys.h"

#include <QString>
#include <QStringList>

// Caps, Num and Scroll Lock as the tests write them: "on off ?", where "?"
// is a lock not known.
inline QString Words(const LockKeys& keys)
{
    const auto word = [](std::optional<bool> lock) {
        return !lock ? QStringLiteral("?") : *lock ? QStringLiteral("on") : QStringLiteral("off");
    };
    return word(keys.caps) + u' ' + word(keys.num) + u' ' + word(keys.scroll);
}

inline LockKeys FromWords(const QString& words)
{
    const auto lock = [](const QString& word) -> std::optional<bool> {
        if (word == QLatin1String("?"))
            return std::nullopt;
        return word == QLatin1String("on");
    };
    const QStringList w = words.split(u' ');
    return {lock(w.value(0)), lock(w.value(1)), lock(w.value(2))};
}
