#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <map>

// The letter after the one & of a menu text, lower case; none for a text
// without one.
inline QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The first two texts that share a mnemonic, among the menu bar's titles or
// within one of its menus; empty when every mnemonic is its text's own.
inline QString MnemonicClash(const QMenuBar* bar)
{
    const auto clash = [](const QList<QAction*>& actions) -> QString {
        std::map<QChar, QString> taken;
        for (const QAction* action : actions) {
            const QChar letter = Mnemonic(action->text());
            if (letter.isNull())
                continue;
            const auto [it, fresh] = taken.emplace(letter, action->text());
            if (!fresh)
                return it->second + " and " + action->text();
        }
        return {};
    };
    if (QString found = clash(bar->actions()); !found.isEmpty())
        return found;
    for (const QAction* title : bar->actions())
        if (QString found = title->menu() ? clash(title->menu()->actions()) : QString(); !found.isEmpty())
            return found;
    return {};
}
