"""Reads Tarvel's menu bar over AT-SPI, once for each locale.

Starts the program with no locale at all, with LANGUAGE=de and with
LANGUAGE=fr, and each time compares the names of the menu bar's items and
of the Game menu's items, as a screen reader reads them, with the language's
own words.

Usage: menubar.py TARVEL
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

RUNS = [
    ({}, ["File", "View", "Game", "Statistics", "Help"], ["New", "Abort", "Configure", "Sound"]),
    ({"LANGUAGE": "de"}, ["Datei", "Ansicht", "Spiel", "Statistik", "Hilfe"],
     ["Neues Spiel", "Spiel abbrechen", "Konfigurieren", "Ton"]),
    ({"LANGUAGE": "fr"}, ["Fichier", "Affichage", "Jeu", "Statistiques", "Aide"],
     ["Nouvelle partie", "Abandonner", "Configurer", "Son"]),
]


def find(node, role, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRoleName() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def names(node):
    out = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.name:
            out.append(child.name.strip())
    return out


def menu_bar(program):
    """The program's menu bar, once the reader can see it."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and program.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name == "Tarvel" and app.get_process_id() == program.pid:
                    bar = find(app, "menu bar")
                    if bar is not None and bar.childCount == 5:
                        return bar
            except Exception:  # gone or not ready yet
                pass
        time.sleep(0.2)
    return None


def main():
    tarvel = sys.argv[1]
    failed = False
    for env, titles, game_items in RUNS:
        what = " ".join("%s=%s" % kv for kv in env.items()) or "no locale"
        program = subprocess.Popen([tarvel], env={**os.environ, **env})
        try:
            bar = menu_bar(program)
            if bar is None:
                print("FAIL: %s: never saw the menu bar" % what, flush=True)
                failed = True
                continue
            heard = names(bar)
            game = bar.getChildAtIndex(2)
            heard_game = names(game.getChildAtIndex(0)) if game.childCount == 1 else names(game)
            print("%s: %s | %s" % (what, ", ".join(heard), ", ".join(heard_game)), flush=True)
            if heard != titles:
                print("FAIL: %s: the menu bar reads %s, not %s" % (what, heard, titles), flush=True)
                failed = True
            if heard_game != game_items:
                print("FAIL: %s: the Game menu reads %s, not %s" % (what, heard_game, game_items), flush=True)
                failed = True
        finally:
            program.terminate()
            program.wait(10)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
