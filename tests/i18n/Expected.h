#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <map>

// What a player sees under each locale these tests run in, as the
// translators wrote it.
struct Expected {
    QString pause;         // the configuration dialog's 0.3
    QString caption;       // "Game configuration"
    QString cancel;        // its Cancel button
    QString pauseRange;    // the refusal of a pause out of range
    QString firstHeading;  // the heading of help topic 1
    QStringList menus;     // the menu bar, mnemonics marked
    QString noDisplay;     // a plain start without a display
    QString exportUsage;   // --export without its files
    QString notFound;      // --export of a file that is not there
    QString turnOne;       // the announcement of a game's first turn
};

// The entry for the locale the environment gives, or null.
inline const Expected* ExpectedForSystemLocale()
{
    static const std::map<QString, Expected> byLocale = {
        {QStringLiteral("de_DE"),
         {QStringLiteral("0,3"), QStringLiteral("Spielkonfiguration"), QStringLiteral("Abbrechen"),
          QStringLiteral("Geben Sie bitte eine Zahl zwischen 0,01 und 10 ein."), QStringLiteral("Das Spiel\n"),
          {"&Datei", "&Ansicht", "&Spiel", "S&tatistik", "&Hilfe"},
          QStringLiteral("Tarvel hat keinen Bildschirm gefunden, auf dem es sein Fenster öffnen kann (weder DISPLAY "
                         "noch WAYLAND_DISPLAY ist gesetzt): Starten Sie es in einer Desktop-Sitzung, unter "
                         "xvfb-run oder mit QT_QPA_PLATFORM=offscreen oder QT_QPA_PLATFORM=vnc."),
          QStringLiteral("Aufruf: tarvel --export DATEI.csv SPIELERDATEI"),
          QStringLiteral("missing wurde nicht gefunden."), QStringLiteral("Runde 1")}},
        {QStringLiteral("fr_FR"),
         {QStringLiteral("0,3"), QStringLiteral("Configuration du jeu"), QStringLiteral("Annuler"),
          QStringLiteral("Veuillez entrer un nombre compris entre 0,01 et 10."), QStringLiteral("Le jeu\n"),
          {"&Fichier", "&Affichage", "&Jeu", "&Statistiques", "Aid&e"},
          QStringLiteral("Tarvel n'a trouvé aucun affichage où ouvrir sa fenêtre (ni DISPLAY ni WAYLAND_DISPLAY "
                         "ne sont définis)\u00a0: lancez-le dans une session de bureau, sous xvfb-run, ou avec "
                         "QT_QPA_PLATFORM=offscreen ou QT_QPA_PLATFORM=vnc."),
          QStringLiteral("Utilisation\u00a0: tarvel --export FICHIER.csv FICHIER_JOUEUR"),
          QStringLiteral("missing est introuvable."), QStringLiteral("Tour 1")}},
    };
    const auto it = byLocale.find(QLocale::system().name());
    return it == byLocale.end() ? nullptr : &it->second;
}
