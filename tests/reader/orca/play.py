"""One game of Tarvel with Orca listening, inside the private session that
check-orca makes.

Starts speech-dispatcher (its configuration is check-orca's), Orca in a PID
namespace of its own and the program on its new record of three circles,
then plays by keys through xdotool: Game > New, the sequence repeated for
a few turns, then a wrong circle, and Escape to the player-name dialog;
then Help > the Game and Orca's Say All.
It watches the circles over AT-SPI only to know the sequence and when each
member lit; what Orca said is WORK/spoken, written by say-to-log. Writes
WORK/game.json for heard.py.

Usage: play.py TARVEL WORK ORCA-PREFIX...
ORCA-PREFIX: the command that makes Orca's namespace (unshare ...).
"""

import json
import os
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

CIRCLES = 3
RIGHT_TURNS = 2   # turns repeated in full; the one after ends on a wrong key
PRESS_GAP = 0.6   # longer than a double-click, so that a key twice counts twice
HOLD = 0.1        # how long a key is down
QUIET = 1.5       # Orca has finished when it has said nothing for this long


class Failed(Exception):
    pass


def note(message):
    print("play: " + message, flush=True)


def check_bus():
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                      None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        raise Failed("the accessibility bus did not start: " + error.message)


class Circles:
    """The circles' lit and unlit events as AT-SPI reports them, in order."""

    def __init__(self):
        self.lock = threading.Condition()
        self.events = []  # (time, circle from 0, lit, colour)

    def on_event(self, event):
        try:
            name = event.source.name
            colour = event.source.description if event.detail1 else ""
        except Exception:  # gone while the event travelled
            return
        if not (name or "").startswith("Circle "):
            return
        with self.lock:
            self.events.append((time.time(), int(name.split()[1]) - 1, bool(event.detail1), colour))
            self.lock.notify_all()

    def count(self):
        with self.lock:
            return len(self.events)

    def wait(self, predicate, seconds):
        """What predicate finds in the events within seconds, or None."""
        deadline = time.monotonic() + seconds
        with self.lock:
            while True:
                found = predicate(self.events)
                if found is not None:
                    return found
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.lock.wait(left)


class Player:
    def __init__(self, work):
        self.work = work
        self.spoken_path = os.path.join(work, "spoken")
        self.circles = Circles()
        self.app_ready = threading.Event()
        self.keys = []   # (time, key)
        self.game = {"start": None, "showings": [], "presses": [], "wrong": None,
                     "dialog": None, "escape": None, "keys": self.keys}
        self.error = None
        self.program = None

    def key(self, *names):
        """Keys pressed one after the other, each held as a hand holds it:
        with Orca listening, a Qt menu bar that gets Alt only for
        milliseconds (xdotool key) closes again on its release."""
        for name in names:
            self.keys.append((time.time(), name))
            subprocess.run(["xdotool", "keydown", name, "sleep", str(HOLD), "keyup", name], check=True, timeout=10)

    def key_told(self, keys, told, seconds=10):
        """Keys pressed, then True once Orca has said something with told
        in it."""
        said = len(self.spoken())
        self.key(*keys)
        return self.wait_spoken(lambda text: told in text.lower(), seconds, said)

    def spoken(self):
        try:
            with open(self.spoken_path, encoding="utf-8", errors="replace") as log:
                return [line.rstrip("\n").split("\t", 1)[1] for line in log if "\t" in line]
        except FileNotFoundError:
            return []

    def wait_spoken(self, predicate, seconds, start=0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(predicate(text) for text in self.spoken()[start:]):
                return True
            time.sleep(0.1)
        return False

    def wait_quiet(self, longest):
        """Until Orca has been silent for QUIET seconds, longest at most."""
        deadline = time.monotonic() + longest
        said, since = len(self.spoken()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < QUIET:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != said:
                said, since = now, time.monotonic()

    def start_game(self):
        """Game > New from the menu by keys, or F2, tried in turn until a
        circle lights. Gives where in the circles' events the game begins."""
        for how in ("menu", "F2", "menu"):
            start = self.circles.count()
            if how == "menu":
                # Each key once Orca has told what the one before it did,
                # however busy the machine.
                if not (self.key_told(["alt"], "file") and self.key_told(["Right", "Right"], "game")
                        and self.key_told(["Down"], "new")):
                    note("Orca did not follow the keys to Game > New")
                self.game["start"] = time.time()
                self.key("Return")
            else:
                self.game["start"] = time.time()
                self.key("F2")
            if self.circles.wait(lambda events: True if any(e[2] for e in events[start:]) else None, 8):
                self.game["started_by"] = how
                return start
            note("no game began after " + how)
            self.key("Escape", "Escape")  # a menu left open
        raise Failed("no game began after Game > New by the menu or F2")

    def showing(self, start, length):
        """The members of one showing of this many, with when each lit."""
        def done(events):
            lit = [(t, c) for t, c, on, _ in events[start:] if on]
            out = [c for _, c, on, _ in events[start:] if not on]
            return lit if len(lit) >= length and len(out) >= length else None
        lit = self.circles.wait(done, 20)
        if lit is None:
            raise Failed("turn %d showed no %d circles" % (length, length))
        return lit[:length]

    def press(self, circle):
        """A circle's key as a player presses it; gives the circle that lit
        and where its lighting ends in the events."""
        for _ in range(3):  # a key while the showing ends is not yet a press
            time.sleep(PRESS_GAP)
            start = self.circles.count()
            pressed_at = time.time()
            self.key(str(circle + 1))

            def lit(events):
                for i, (_, c, on, colour) in enumerate(events[start:], start):
                    if on:
                        return i, c, colour
                return None
            found = self.circles.wait(lit, 1.5)
            if found is None:
                continue
            index, heard, colour = found
            self.game["presses"].append({"time": pressed_at, "key": circle + 1,
                                         "lit": heard + 1, "colour": colour})
            # Its lighting over, so that the next showing starts clean.
            self.circles.wait(lambda events: True if any(
                not on and c == heard for _, c, on, _ in events[index + 1:]) else None, 1.5)
            return heard
        raise Failed("circle %d never lit on its key" % (circle + 1))

    def play(self):
        deadline = time.monotonic() + 30
        while not self.app_ready.wait(0.2):
            if self.program.poll() is not None:
                raise Failed("the program ended at once: see servers.log")
            if time.monotonic() > deadline:
                raise Failed("the program never came onto the accessibility bus")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Untitled - Tarvel$", "windowfocus", "--sync", "%1"],
                       check=True, timeout=20)
        if not self.wait_spoken(lambda text: "Tarvel" in text, 20):
            raise Failed("Orca never spoke the program's window")
        self.wait_quiet(5)
        start = self.start_game()
        members = []
        for turn in range(1, RIGHT_TURNS + 2):
            said = len(self.spoken())
            lit = self.showing(start, turn)
            members = [c for _, c in lit]
            self.game["showings"].append({"members": [c + 1 for c in members], "lit": [t for t, _ in lit]})
            if turn > RIGHT_TURNS:
                break
            # As a player waits to hear that it is their turn.
            self.wait_spoken(lambda text: "your turn" in text.lower(), 3, said)
            for member in members:
                heard = self.press(member)
                if heard != member:
                    raise Failed("key %d lit circle %d" % (member + 1, heard + 1))
            start = self.circles.count()
        wrong = (members[0] + 1) % CIRCLES
        self.wait_spoken(lambda text: "your turn" in text.lower(), 3, said)
        time.sleep(PRESS_GAP)
        said = len(self.spoken())
        self.game["wrong"] = {"time": time.time(), "pressed": wrong + 1, "expected": members[0] + 1,
                              "score": RIGHT_TURNS}
        self.key(str(wrong + 1))
        dialog = subprocess.run(["xdotool", "search", "--sync", "--name", "^Player name$"],
                                timeout=15, capture_output=True)
        if dialog.returncode != 0:
            raise Failed("no player-name dialog after the wrong key")
        self.game["dialog"] = time.time()
        # Answered once heard, as a player would; Orca may take its time.
        self.wait_spoken(lambda text: "player" in text.lower(), 8, said)
        self.wait_quiet(4)
        self.game["escape"] = time.time()
        self.key("Escape")
        self.wait_quiet(4)

    def read_help(self):
        """Help > the Game by keys, then Orca's Say All (keypad plus) on the
        area that shows it."""
        # By Alt and the arrows, as the game's menu walk: with Orca's key
        # listener between, a busy machine loses the mnemonic Alt+H.
        for keys, told in ((["alt"], "file"), (["Left"], "help"), (["Down"], "about tarvel"),
                           (["Down"], "the game"), (["Return"], "tarvel game")):
            if not self.key_told(keys, told):
                raise Failed("Orca said nothing of %r after %s" % (told, "+".join(keys)))
        self.wait_quiet(3)
        self.game["help"] = time.time()
        self.key("KP_Add")
        if not self.wait_spoken(lambda text: text.startswith("Tarvel is fundamentally a game"), 10):
            note("Say All did not read the help topic")

    def run(self):
        try:
            self.play()
            self.read_help()
        except (Failed, subprocess.SubprocessError) as error:
            self.error = str(error)
        finally:
            GLib.idle_add(pyatspi.Registry.stop)


def start(command, log, **options):
    """A server with a time limit of its own, in this session's process
    group so that check-orca's clean-up reaches it too."""
    return subprocess.Popen(["timeout", "--foreground", "-k", "2", "110", *command],
                            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **options)


def main():
    tarvel, work, orca_prefix = sys.argv[1], sys.argv[2], sys.argv[3:]
    player = Player(work)
    servers = []
    try:
        check_bus()
        log = open(os.path.join(work, "servers.log"), "w")
        conf = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.mkdir(os.path.join(work, "speechd-log"))
        servers.append(start(["speech-dispatcher", "-s", "-t", "0", "-C", conf,
                              "-L", os.path.join(work, "speechd-log")], log))
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        for _ in range(100):
            if os.path.exists(socket) or servers[-1].poll() is not None:
                break
            time.sleep(0.1)
        if not os.path.exists(socket):
            raise Failed("speech-dispatcher did not start: see servers.log")
        debug = ["--debug-file", os.path.join(work, "orca-debug.out")] if os.environ.get("ORCA_DEBUG") else []
        servers.append(start([*orca_prefix, "orca", *debug], log))
        if not player.wait_spoken(lambda text: text.startswith("Screen reader on"), 30):
            raise Failed("Orca never said it was on: see servers.log")
        note("Orca is on")

        # No file named: the program's new record, of three circles, whose
        # first game ends in the player-name dialog.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        servers.append(start([tarvel], log, cwd=work, env=env))
        program = player.program = servers[-1]

        pyatspi.Registry.registerEventListener(player.circles.on_event, "object:state-changed:checked")

        def find_program():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Tarvel" and app.childCount > 0:
                    player.app_ready.set()
                    return False
            return program.poll() is None
        GLib.timeout_add(100, find_program)
        # Stopping on check-orca's clean-up as on the end of the game.
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, 15, lambda: pyatspi.Registry.stop() or False)
        threading.Thread(target=player.run, daemon=True).start()
        GLib.timeout_add_seconds(95, pyatspi.Registry.stop)
        pyatspi.Registry.start()
    except Failed as error:
        player.error = str(error)
    finally:
        for server in reversed(servers):
            server.terminate()
        for server in reversed(servers):
            try:
                server.wait(5)
            except subprocess.TimeoutExpired:
                server.kill()
    if player.error is None and player.game["escape"] is None:
        player.error = "the game did not end in time"
    player.game["error"] = player.error
    player.game["circles"] = player.circles.events
    with open(os.path.join(work, "game.json"), "w") as out:
        json.dump(player.game, out, indent=1)
    if player.error:
        note("FAIL: " + player.error)
    sys.exit(1 if player.error else 0)


if __name__ == "__main__":
    main()
