"""A blind player's session with Tarvel: a screen reader's view over AT-SPI.

Starts the program on a record it is given, starts a game from the menu
with the keyboard, and plays it by ear: each turn it hears which circles
light up, presses their keys in that order, and after three turns presses
a wrong one. It checks what it heard against the game's rules and prints
everything it heard, one line each.

Usage: listen.py TARVEL RECORD, RECORD a file it makes: a fresh record of
three circles.
"""

import struct
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

CIRCLES = 3
TURNS_PLAYED = 3
PRESS_GAP = 0.6  # longer than a double-click, so that a key twice counts twice


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check_bus():
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        return reply.unpack()[0]
    except GLib.Error as error:
        fail("the accessibility bus did not start: " + error.message)


class Heard:
    """What the reader has heard, in order, for the player's thread to read."""

    def __init__(self):
        self.lock = threading.Condition()
        self.lines = []   # as a reader would say them
        self.events = []  # (kind, name, value)

    def add(self, kind, name, value):
        with self.lock:
            self.events.append((kind, name, value))
            self.lines.append("%7.2f  %s: %s" % (time.monotonic() - START, name or "(no name)", value))
            self.lock.notify_all()

    def wait(self, predicate, seconds, what=None):
        """What predicate finds within seconds; failing without it, or None
        when there is nothing to say (what is None)."""
        deadline = time.monotonic() + seconds
        with self.lock:
            while True:
                found = predicate(self.events)
                if found is not None:
                    return found
                left = deadline - time.monotonic()
                if left <= 0:
                    if what is None:
                        return None
                    fail("never heard " + what)
                self.lock.wait(left)

    def count(self):
        with self.lock:
            return len(self.events)


START = time.monotonic()
HEARD = Heard()


def circle_index(name):
    # "Circle 2 of 3" -> 1
    if name and name.startswith("Circle "):
        return int(name.split()[1]) - 1
    return None


def on_event(event):
    source = event.source
    try:
        name = source.name
        role = source.getRoleName()
    except Exception:  # gone while the event travelled
        return
    if event.type.startswith("object:state-changed:checked"):
        colour = source.description if event.detail1 else ""
        HEARD.add("checked", name, "%s%s" % ("checked" if event.detail1 else "not checked",
                                              ", " + colour if colour else ""))
    elif event.type.startswith("object:property-change:accessible-name"):
        HEARD.add(role, name, "name")
    elif event.type.startswith("object:property-change:accessible-description"):
        text = source.description
        HEARD.add("description of " + role, name,
                  "described anew: " + (text.split("\n")[0] + " ..." if "\n" in text else text or "(nothing)"))


def since(start, kind=None):
    return lambda events: events[start:] if kind is None else [e for e in events[start:] if e[0] == kind]


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def wait_announcement(start, text, seconds=15):
    def found(events):
        for i, (kind, name, _) in enumerate(events[start:], start):
            if kind == "notification" and name == text:
                return i
        return None
    return HEARD.wait(found, seconds, '"%s"' % text)


def showing(start, length):
    """The circles lit in one showing of this many members, in order."""
    def done(events):
        lit = [circle_index(n) for k, n, v in events[start:] if k == "checked" and v.startswith("checked")]
        out = [e for e in events[start:] if e[0] == "checked" and e[2] == "not checked"]
        return lit if len(lit) >= length and len(out) >= length else None
    return HEARD.wait(done, 15, "a showing of %d circles" % length)


def press(circle):
    """Presses a circle's key as a player does, and waits to hear it light."""
    for _ in range(3):  # a key while the showing ends is not yet a press
        time.sleep(PRESS_GAP)
        start = HEARD.count()
        key(str(circle + 1))

        def lit(events):
            for k, n, v in events[start:]:
                if k == "checked" and v.startswith("checked"):
                    return circle_index(n)
            return None
        try:
            return HEARD.wait(lit, 1.5, "a press")
        except SystemExit:
            continue
    fail("circle %d never lit on its key" % (circle + 1))


def find(root, predicate):
    """The first object below root, depth first, that predicate takes."""
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        if predicate(child):
            return child
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def rename():
    """One circle more by the mode scroll bar's lower arrow, and back by its
    upper one: each time the reader must hear the circles renamed."""
    desktop = pyatspi.Registry.getDesktop(0)
    app = find(desktop, lambda o: o.getRoleName() == "application" and o.name == "Tarvel")

    def extents(o):
        return o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    bar = find(app, lambda o: o.getRoleName() == "scroll bar" and extents(o).height > extents(o).width)
    if bar is None:
        fail("found no mode scroll bar")
    box = extents(bar)
    for circles, y in ((CIRCLES + 1, box.y + box.height - 4), (CIRCLES, box.y + 4)):
        start = HEARD.count()
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(y), "click", "1"], check=True)
        name = "Circle %d of %d" % (circles, circles)
        HEARD.wait(lambda events: True if any(k == "check box" and n == name for k, n, _ in events[start:])
                   else None, 5, '"%s" after the scroll bar' % name)


def player():
    try:
        if not APP_READY.wait(20):
            fail("never saw the program")
        rename()
        play()
        RESULT.append(0)
    except SystemExit:
        RESULT.append(1)
    finally:
        GLib.idle_add(pyatspi.Registry.stop)


def start_game():
    """Once the reader can see the frame: Game > New from the menu, by keys.
    Keys that a busy machine's menu was not yet open for are tried again.
    Gives where in what was heard the first turn is announced."""
    if not APP_READY.wait(20):
        fail("never saw the program")
    # The keyboard to the main window, as a window manager gives it.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Ann - Tarvel$", "windowfocus", "--sync", "%1"],
                   check=True, timeout=20)
    for pause in (0.3, 0.6, 1.2):
        start = HEARD.count()
        key("alt")
        time.sleep(pause)
        key("Right", "Right")
        time.sleep(pause)
        key("Down")
        time.sleep(pause)
        key("Return")
        if HEARD.wait(lambda events: True if any(k == "notification" and n == "Turn 1" for k, n, _ in events[start:])
                      else None, 5) is not None:
            return start
        key("Escape", "Escape")  # a menu left open
    fail('never heard "Turn 1" after Game > New')


def play():
    start = start_game()
    previous = []
    for turn in range(1, TURNS_PLAYED + 2):
        start = wait_announcement(start, "Turn %d" % turn)
        members = showing(start, turn)
        if len(members) != turn or members[:-1] != previous:
            fail("turn %d showed %s after %s" % (turn, members, previous))
        if not all(m is not None and 0 <= m < CIRCLES for m in members):
            fail("turn %d lit no circle of the ring: %s" % (turn, members))
        # Told as they light, then the player's turn.
        wait_announcement(start, "Your turn", 5)
        told = [n for k, n, _ in HEARD.events[start:] if k == "notification"]
        expected = ["Turn %d" % turn] + [str(m + 1) for m in members] + ["Your turn"]
        if told[:len(expected)] != expected:
            fail("turn %d was told as %s, not %s" % (turn, told, expected))
        counter = "%d / %d" % (turn, turn)
        if not any(k == "label" and n == counter for k, n, _ in HEARD.events[start:]):
            fail("the counter never said %s in turn %d" % (counter, turn))
        previous = members
        if turn <= TURNS_PLAYED:
            for member in members:
                heard = press(member)
                if heard != member:
                    fail("key %d lit circle %s" % (member + 1, heard))
            start = HEARD.count()
    wrong = (previous[0] + 1) % CIRCLES
    start = HEARD.count()
    time.sleep(PRESS_GAP)
    key(str(wrong + 1))
    end = "Game over: score %d. You pressed circle %d; circle %d was expected." % (
        TURNS_PLAYED, wrong + 1, previous[0] + 1)
    wait_announcement(start, end, 5)
    colours = [v for k, n, v in HEARD.events[start:] if k == "checked" and v.startswith("checked")]
    if sorted(colours) != ["checked, green", "checked, red"]:
        fail("the mistake was heard as %s" % colours)
    HEARD.wait(lambda events: True if any(k == "description of chart" for k, _, _ in events[start:]) else None,
               5, "the graph change")


def record(scores_of_mode_3):
    """A player file's bytes: mode 3, the counter shown, one game a colour."""
    ints = [3, 1, 1]
    for history in range(27):
        ints += [1127, history] + (scores_of_mode_3 if history == 1 else [0])
    return struct.pack("<%di" % (len(ints) + 1), *ints, 1128)


APP_READY = threading.Event()
RESULT = []


def main():
    tarvel, path = sys.argv[1], sys.argv[2]
    print("accessibility bus at " + check_bus(), flush=True)
    with open(path, "wb") as out:
        out.write(record([0]))
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:checked", "object:property-change:accessible-name",
        "object:property-change:accessible-description")
    program = subprocess.Popen([tarvel, path])

    def find_program():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tarvel" and app.childCount > 0:
                APP_READY.set()
                return False
        return program.poll() is None
    GLib.timeout_add(100, find_program)
    threading.Thread(target=player, daemon=True).start()
    GLib.timeout_add_seconds(90, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    program.terminate()
    program.wait(10)
    print("\n".join(HEARD.lines), flush=True)
    if not RESULT:
        fail("the game did not end in time")
    if RESULT[0] == 0:
        with open(path, "rb") as saved:
            if saved.read() != record([0, TURNS_PLAYED]):
                fail("the record does not hold the game's score of %d" % TURNS_PLAYED)
    sys.exit(RESULT[0])


if __name__ == "__main__":
    main()
