"""What Orca said during check-orca's game, and whether it said what a
player needs to hear.

Usage: heard.py WORK          prints what Orca said, with the game's keys
                              and circles, in seconds from the game's start
       heard.py --check WORK  checks it, one line a thing to hear; exits 1
                              when one was not heard

WORK holds spoken (say-to-log's lines) and game.json (play.py's).
"""

import json
import os
import re
import sys

LAG = 2.0  # longest from a circle lighting to Orca saying its number


def load(work):
    with open(os.path.join(work, "game.json")) as f:
        game = json.load(f)
    spoken = []
    try:
        with open(os.path.join(work, "spoken"), encoding="utf-8", errors="replace") as f:
            for line in f:
                stamp, _, text = line.rstrip("\n").partition("\t")
                spoken.append((float(stamp), text.strip()))
    except FileNotFoundError:
        pass
    return game, spoken


def report(game, spoken):
    zero = game["start"] or (spoken[0][0] if spoken else 0)
    lines = [(t, 0, '"%s"' % text) for t, text in spoken]
    lines += [(t, 1, "  [key %s]" % name) for t, name in game["keys"]]
    lines += [(t, 2, "  [circle %d lit%s]" % (c + 1, " " + colour if colour else ""))
              for t, c, on, colour in game["circles"] if on]
    print("What Orca said (quoted), the keys pressed and the circles lit, in seconds from the start of the game:")
    for t, _, text in sorted(lines):
        print("%8.2f  %s" % (t - zero, text))
    if game.get("error"):
        print("The game did not go to its end: " + game["error"])


def plain(text):
    """The text without the role Orca may say before it, nor end stops."""
    text = re.sub(r"^(notification|alert)\b\s*", "", text.strip(), flags=re.I)
    return text.strip(" .,;:!").lower()


def expected(game):
    """What a player must hear, in order: (what, earliest, latest, test).
    A turn's things come before the player's next key, and a member within
    LAG of its lighting."""
    things = []
    keys = [t for t, _ in game["keys"]]
    presses = game["presses"]
    turn_start = game["start"]
    done = 0
    for turn, showing in enumerate(game["showings"], 1):
        next_key = min([t for t in keys if t > showing["lit"][-1]], default=None)
        things.append(("Turn %d" % turn, turn_start, next_key,
                       lambda text, n=turn: re.search(r"\bturn %d\b" % n, text, re.I)))
        for member, lit in zip(showing["members"], showing["lit"]):
            things.append(("  circle %d, as it lights" % member, lit, min(lit + LAG, next_key or lit + LAG),
                           lambda text, n=member: re.fullmatch(r"(circle )?%d( of \d+)?" % n, plain(text))))
        things.append(("  Your turn", showing["lit"][-1], next_key, lambda text: "your turn" in text.lower()))
        done += len(showing["members"])
        if done <= len(presses):
            turn_start = presses[done - 1]["time"]
    if game.get("started_by") == "menu":
        # The menus as the keys walk them to Game > New, before the game.
        alt = max([t for t, name in game["keys"] if name == "alt" and t < game["start"]], default=None)
        menus = [("menu " + name, alt, game["start"], lambda text, n=name: plain(text) == n.lower())
                 for name in ("File", "View", "Game", "New")]
        things = menus + things
    wrong = game["wrong"]
    if wrong:
        sentence = "Game over: score %d. You pressed circle %d; circle %d was expected." % (
            wrong["score"], wrong["pressed"], wrong["expected"])
        things.append((sentence, wrong["time"], None, lambda text: sentence in text))
        things.append(("Enter the player's name: (after it)", wrong["time"], None,
                       lambda text: "Enter the player's name:" in text))
    if game.get("help"):
        # Say All on the help topic: its heading, then its text.
        things.append(("Help > the Game by Say All: its heading", game["help"], None,
                       lambda text: plain(text) == "the game"))
        things.append(("  then its text", game["help"], None,
                       lambda text: text.startswith("Tarvel is fundamentally a game")))
    return things


def check(game, spoken):
    """Each thing to hear, found in what Orca said after the last one found
    and within its times. True when all were heard."""
    zero = game["start"]
    things = expected(game)
    if not things:
        print("FAIL: no game was played, nothing to check")
        return False
    print()
    print("%-66s %7s %7s  %s" % ("What a player must hear", "after", "heard", ""))
    at = 0
    missing = 0
    for what, earliest, latest, test in things:
        found = None
        for i in range(at, len(spoken)):
            t, text = spoken[i]
            if t >= earliest and (latest is None or t <= latest) and test(text):
                found = i
                break
        if found is None:
            missing += 1
            print("%-66s %7.2f %7s  MISSING" % (what, earliest - zero, "-"))
        else:
            at = found + 1
            print("%-66s %7.2f %7.2f  ok" % (what, earliest - zero, spoken[found][0] - zero))
    print("%d heard, %d missing" % (len(things) - missing, missing))
    return missing == 0


def main():
    args = sys.argv[1:]
    checking = args[:1] == ["--check"]
    game, spoken = load(args[-1])
    if not checking:
        report(game, spoken)
        return
    sys.exit(0 if check(game, spoken) else 1)


if __name__ == "__main__":
    main()
