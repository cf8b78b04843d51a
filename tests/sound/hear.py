"""The game's tones as they reach a speaker.

Records the monitor of the private PulseAudio server's null sink with parec
while the program plays a game that a screen reader's client follows (the
helpers of tests/reader/listen.py): it starts the game from the menu with
the keyboard, repeats the first two turns, hears the third and presses a
wrong circle. With Sound on, the recording must hold each lit circle's tone
in the order and at the pace of the showing, each right press's tone and
the low tone of the wrong press; with Sound off, nothing. With no sound
server to play on (none), or one that goes away after the first showing
(lost, the server's process id in PULSE_PID), the game must play as
before, silently, without a message.

Usage: hear.py TARVEL FOLDER on|off|none|lost; FOLDER holds the record and
the recording, and XDG_CONFIG_HOME lies in it.
"""

import array
import math
import os
import signal
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # nothing of the tests' own in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reader"))
import listen  # noqa: E402
from listen import HEARD, fail  # noqa: E402
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

RATE = 48000
PAUSE_MS = 300                       # a fresh record's pause
SHOWN_MS = PAUSE_MS * 4 // 5         # a lit circle's tone
PRESS_MS = 150
WRONG_HZ, WRONG_MS = 110.0, 500
WINDOW = RATE // 200                 # 5 ms
LOUD = 1000                          # of 32767; the tones reach 16000
SILENT = 50


def circle_hz(index):
    return 220.0 * 2.0 ** (index / 6.0)


def goertzel(samples, hz):
    w = 2.0 * math.pi * hz / RATE
    c = 2.0 * math.cos(w)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + c * s1 - s2, s1
    return s1 * s1 + s2 * s2 - c * s1 * s2


def crossing_hz(samples):
    """The frequency from the rising zero crossings, interpolated."""
    ups = [k - 1 + (-samples[k - 1]) / (samples[k] - samples[k - 1])
           for k in range(1, len(samples)) if samples[k - 1] < 0 <= samples[k]]
    return (len(ups) - 1) * RATE / (ups[-1] - ups[0]) if len(ups) > 1 else 0.0


def tones(samples):
    """(start ms, length ms, measured Hz, nearest of the game's tones) of each stretch of sound."""
    loud = [max(map(abs, samples[i:i + WINDOW])) > LOUD for i in range(0, len(samples) - WINDOW + 1, WINDOW)]
    found = []
    i = 0
    while i < len(loud):
        if not loud[i]:
            i += 1
            continue
        j = i
        while j < len(loud) and loud[j]:
            j += 1
        middle = samples[i * WINDOW + 2 * WINDOW:j * WINDOW - 2 * WINDOW]
        candidates = [WRONG_HZ] + [circle_hz(c) for c in range(27)]
        best = max(candidates, key=lambda hz: goertzel(middle, hz)) if middle else 0.0
        found.append((i * WINDOW * 1000 / RATE, (j - i) * WINDOW * 1000 / RATE, crossing_hz(middle), best))
        i = j
    return found


LIT = []      # (monotonic s, circle index) of each circle as it lit, green or red
ALERTS = {}   # monotonic s of each alert, by its text


def on_event(event):
    try:
        if event.type.startswith("object:state-changed:checked") and event.detail1:
            LIT.append((time.monotonic(), listen.circle_index(event.source.name)))
        elif event.type.startswith("object:property-change:accessible-name") and \
                event.source.getRoleName() == "notification":
            ALERTS.setdefault(event.source.name, time.monotonic())
    except Exception:  # gone while the event travelled
        pass
    listen.on_event(event)


class Clock:
    """Where the recording's first sample lies on the monotonic clock: the
    earliest that the file's length allows, watched while it grows."""

    def __init__(self, path):
        self.path = path
        self.origin = float("inf")
        self.running = True
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while self.running:
            now = time.monotonic()
            self.origin = min(self.origin, now - os.path.getsize(self.path) / 2 / RATE)
            time.sleep(0.01)

    def stop(self):
        self.running = False
        self.thread.join()


def name(hz):
    return "the low tone" if hz == WRONG_HZ else "circle %d" % (round(6 * math.log2(hz / 220.0)) + 1)


def play(mode):
    """Plays two turns and the start of a third, then a wrong press. Gives
    the showings heard and the times the third one lit its circles."""
    start = listen.start_game()
    shown = []
    for turn in (1, 2, 3):
        start = listen.wait_announcement(start, "Turn %d" % turn)
        lit_before = len(LIT)
        members = listen.showing(start, turn)
        shown.append(members)
        if turn == 1 and mode == "lost":
            os.kill(int(os.environ["PULSE_PID"]), signal.SIGTERM)
        if turn < 3:
            for member in members:
                if listen.press(member) != member:
                    fail("key %d lit another circle" % (member + 1))
            start = HEARD.count()
    # Once the showing is over; a key before that is ignored.
    wrong = (shown[-1][0] + 1) % listen.CIRCLES
    for _ in range(5):
        time.sleep(listen.PRESS_GAP)
        start = HEARD.count()
        listen.key(str(wrong + 1))
        try:
            listen.wait_announcement(start, "Game over: score 2. You pressed circle %d; circle %d was expected." % (
                wrong + 1, shown[-1][0] + 1), 1.5)
            break
        except SystemExit:
            continue
    else:
        fail("the wrong press never ended the game")
    time.sleep(WRONG_MS / 1000 + 0.5)
    return shown, [t for t, _ in LIT[lit_before:lit_before + 3]]


def expected_tones(shown, wrong):
    """(Hz, ms, circle lit with it) of every tone the game should have sounded, in order."""
    out = []
    for turn, members in enumerate(shown):
        out += [(circle_hz(m), SHOWN_MS, m) for m in members]
        if turn < 2:
            out += [(circle_hz(m), PRESS_MS, m) for m in members]
    return out + [(WRONG_HZ, WRONG_MS, wrong)]


def check_pace(lit):
    """The third showing lit its first member two ticks of the timer after
    the flash that said "Turn 3", and then one every two ticks."""
    gaps = [(b - a) * 1000 for a, b in zip([ALERTS["Turn 3"]] + lit, lit)]
    print("the third showing lit its circles %s ms after the flash and one another" % ", ".join(
        "%.0f" % g for g in gaps))
    for gap in gaps:
        if abs(gap - 2 * PAUSE_MS) > 60:
            fail("the showing lit its members %.0f ms apart, not %d" % (gap, 2 * PAUSE_MS))


def check_alone(program):
    """Still running, with its main window and nothing else: no message."""
    if program.poll() is not None:
        fail("the program ended with %s" % program.returncode)
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tarvel":
            windows = [app.getChildAtIndex(k).name for k in range(app.childCount)]
            print("the program's windows: %s" % windows)
            if windows != ["Ann - Tarvel"]:
                fail("the program showed more than its main window: %s" % windows)
            return
    fail("the program is gone")


def check(sound, shown, samples, origin):
    print("the showings heard: %s" % " | ".join(" ".join("circle %d" % (m + 1) for m in s) for s in shown))
    if not sound:
        loudest = max(map(abs, samples)) if samples else 0
        print("sound off: %.1f s recorded, loudest sample %d" % (len(samples) / RATE, loudest))
        if loudest > SILENT:
            fail("with Sound off the game was heard, up to %d" % loudest)
        return
    heard = tones(samples)
    want = expected_tones(shown, (shown[-1][0] + 1) % listen.CIRCLES)
    print("%9s %9s %10s  %-13s %s" % ("start ms", "length", "measured", "tone", "after its circle lit"))
    for start, length, measured, best in heard:
        at = origin + start / 1000
        lit = min(LIT, key=lambda e: abs(e[0] - at))
        print("%9.0f %9.0f %8.1f Hz  %-13s %+.0f ms (circle %d)" % (
            start, length, measured, name(best), (at - lit[0]) * 1000, lit[1] + 1))
    if len(heard) != len(want):
        fail("heard %d tones where the game sounds %d" % (len(heard), len(want)))
    for (start, length, measured, best), (hz, ms, circle) in zip(heard, want):
        if best != hz or abs(measured - hz) > hz * 0.01:
            fail("at %.0f ms heard %.1f Hz (%s) where %s was due" % (start, measured, name(best), name(hz)))
        if abs(length - ms) > 25:
            fail("at %.0f ms a tone of %.0f ms where %d ms were due" % (start, length, ms))
        # The reader hears of the change and the recording has its own
        # delays: both well under a tick.
        at = origin + start / 1000
        lag = min(((at - t) * 1000 for t, c in LIT if c == circle), key=abs, default=float("inf"))
        if abs(lag) > 150:
            fail("the tone at %.0f ms came %+.0f ms from circle %d lighting" % (start, lag, circle + 1))
    # The third showing: one member every two ticks of the timer.
    third = heard[-1 - len(shown[2]):-1]
    starts = [t[0] for t in third]
    print("third showing: %s, starting at %s ms after its first" % (
        ", ".join(name(t[3]) for t in third), ", ".join("%.0f" % (s - starts[0]) for s in starts)))
    for a, b in zip(starts, starts[1:]):
        if abs(b - a - 2 * PAUSE_MS) > 40:
            fail("members of the showing sounded %.0f ms apart, not %d" % (b - a, 2 * PAUSE_MS))


def main():
    tarvel, folder, mode = sys.argv[1], sys.argv[2], sys.argv[3]
    sound = mode != "off"
    listen.check_bus()
    profile = os.path.join(os.environ["XDG_CONFIG_HOME"], "Local AppWizard-Generated Applications")
    os.makedirs(profile, exist_ok=True)
    with open(os.path.join(profile, "Tarvel.conf"), "w") as conf:
        conf.write("[Settings]\nSound=%s\n" % ("true" if sound else "false"))
    if mode == "none":
        os.environ["PULSE_SERVER"] = "unix:" + os.path.join(folder, "no-server")
    path = os.path.join(folder, "Ann")
    with open(path, "wb") as out:
        out.write(listen.record([0]))
    # Only a server that stays can be recorded.
    recording = os.path.join(folder, "sound-%s.raw" % mode) if mode in ("on", "off") else None
    parec = program = clock = None
    try:
        if recording:
            with open(recording, "wb") as out:
                parec = subprocess.Popen(["timeout", "100", "parec", "--device=tarvel_test.monitor", "--raw",
                                          "--format=s16le", "--rate=%d" % RATE, "--channels=1",
                                          "--latency-msec=20"], stdout=out)
            for _ in range(100):  # the monitor delivers once the stream runs
                if os.path.getsize(recording) > RATE // 5:
                    break
                time.sleep(0.1)
            else:
                fail("parec recorded nothing")
            clock = Clock(recording)
        pyatspi.Registry.registerEventListener(
            on_event, "object:state-changed:checked", "object:property-change:accessible-name",
            "object:property-change:accessible-description")
        program = subprocess.Popen(["timeout", "90", tarvel, path])

        def find_program():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Tarvel" and app.childCount > 0:
                    listen.APP_READY.set()
                    return False
            return program.poll() is None
        GLib.timeout_add(100, find_program)
        result = []

        def player():
            try:
                played = play(mode)
                check_alone(program)
                result.append(played)
            except SystemExit:
                pass
            finally:
                GLib.idle_add(pyatspi.Registry.stop)
        threading.Thread(target=player, daemon=True).start()
        GLib.timeout_add_seconds(80, pyatspi.Registry.stop)
        pyatspi.Registry.start()
        if not result:
            fail("the game was not played to its end")
    finally:
        if clock is not None:
            clock.stop()
        if parec is not None:
            parec.send_signal(signal.SIGINT)
            parec.wait(10)
        if program is not None:
            program.terminate()
            program.wait(10)
    shown, lit = result[0]
    check_pace(lit)
    if recording:
        samples = array.array("h")
        with open(recording, "rb") as raw:
            samples.frombytes(raw.read())
        check(sound, shown, samples, clock.origin)
    else:
        print("the showings heard: %s" % " | ".join(" ".join("circle %d" % (m + 1) for m in s) for s in shown))
    print("PASS: sound %s" % mode, flush=True)


if __name__ == "__main__":
    main()
