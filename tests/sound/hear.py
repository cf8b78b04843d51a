"""The game's tones as they reach a speaker.

Records the monitor of the private PulseAudio server's null sink with parec
while the program plays a game that a screen reader's client follows (the
helpers of tests/reader/listen.py). The sink renders without rewinds, so
the recording holds every sample of every stream as the sink mixed it, and
each tone can be told apart to the sample: the test knows what each one
must be (its circle's sine, 16000 loud, faded in and out over 5 ms, as long
as its kind of tone lasts), finds where it begins and takes it away from
the recording; what is left shows where a tone was cut short, and how.

It checks that every tone of the game sounds, in order, and begins no later
than 10 ms after its circle lit (the first one, which loads the audio
module, within 150 ms); that a tone stops before its end only when the next
one is asked for or Sound goes off, and then fades out over 5 ms instead of
stopping mid-wave; and that nothing else is heard.

Modes:
  on    a fresh record's pause (0.3 s) and three circles: repeats the first
        two turns with a key every 0.6 s, hears the third, presses a wrong
        circle and at once turns Sound off, which must fade the low tone out
  fast  the configuration dialog's pause of 0.05 s and nine circles:
        repeats five turns pressing the keys 50 ms apart, so that each press
        cuts the tone before it short and the last one still sounds as the
        next showing begins, then presses a wrong circle
  off   Sound off in the profile: nothing is heard
  none  no sound server to play on: the game plays silently
  lost  the server goes away after the first showing (its process id in
        PULSE_PID): the game plays on, silently, without a message

Usage: hear.py TARVEL FOLDER MODE; FOLDER holds the record, and
XDG_CONFIG_HOME lies in it.
"""

import array
import math
import os
import signal
import struct
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # nothing of the tests' own in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reader"))
import listen  # noqa: E402
from listen import HEARD, fail  # noqa: E402
import pyatspi  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

RATE = 48000
AMPLITUDE = 16000
FADE = RATE // 200                   # 5 ms
PRESS_MS = 150
WRONG_HZ, WRONG_MS = 110.0, 500
ONSET_MS = 10                        # from a circle lighting to its tone
FIRST_ONSET_MS = 150                 # the first tone loads the audio module
EARLY_MS = 30                        # a tone before the paint that lights its circle
CUT_MS = 60                          # from what cuts a tone short to its fade
NOISE = 2                            # rounding, in a sample of a sum of tones
FAST_GAP = 0.05                      # between the keys of a fast turn

FRESH_PAUSE = 0.3
GAMES = {  # mode: circles, pause, turns repeated
    "on": (3, FRESH_PAUSE, 2),
    "fast": (9, 0.05, 5),
}


def circle_hz(index):
    return 220.0 * 2.0 ** (index / 6.0)


def name(hz):
    return "the low tone" if hz == WRONG_HZ else "circle %d" % (round(6 * math.log2(hz / 220.0)) + 1)


def lround(x):
    return int(math.floor(x + 0.5)) if x >= 0 else -int(math.floor(-x + 0.5))


MODELS = {}


def model(hz, ms):
    """The samples of a whole tone: a sine faded in and out over 5 ms."""
    if (hz, ms) not in MODELS:
        count = ms * RATE // 1000
        MODELS[hz, ms] = [lround(AMPLITUDE * min(1.0, k / FADE, (count - 1 - k) / FADE)
                                 * math.sin(2.0 * math.pi * hz * k / RATE)) for k in range(count)]
    return MODELS[hz, ms]


def steepest(hz):
    """The largest step between two samples of a tone, fades included."""
    return AMPLITUDE * (2 * math.pi * hz / RATE + 1.0 / FADE) + NOISE


class Tone:
    def __init__(self, kind, circle, ms):
        self.kind, self.circle = kind, circle
        self.hz = WRONG_HZ if kind == "wrong" else circle_hz(circle)
        self.samples = model(self.hz, ms)
        self.lit = None      # monotonic s of its circle lighting
        self.onset = None    # sample of the recording where it begins
        self.cut = None      # sample where it begins to fade out early
        self.gone = None     # sample where that fade has ended
        self.step = 0        # the largest step of its last 5 ms

    def label(self):
        return "%s (%s)" % (name(self.hz), self.kind)


class Recorder:
    """parec on the sink's monitor, read as it arrives: the recording's first
    sample lies on the monotonic clock where the most promptly delivered
    block puts it, as no block arrives before it was played. At 2 ms of
    latency the sink renders no more than that ahead of the clock."""

    def __init__(self):
        self.proc = subprocess.Popen(
            ["timeout", "100", "parec", "--device=tarvel_test.monitor", "--raw", "--format=s16le",
             "--rate=%d" % RATE, "--channels=1", "--latency-msec=2"], stdout=subprocess.PIPE, bufsize=0)
        self.data = bytearray()
        self.origin = float("inf")
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        while True:
            block = os.read(self.proc.stdout.fileno(), 65536)
            now = time.monotonic()
            if not block:
                return
            self.data += block
            self.origin = min(self.origin, now - len(self.data) // 2 / RATE)

    def wait_running(self):
        for _ in range(100):  # the monitor delivers once the stream runs
            if len(self.data) > RATE // 5:
                return
            time.sleep(0.1)
        fail("parec recorded nothing")

    def stop(self):
        self.proc.send_signal(signal.SIGINT)
        self.proc.wait(10)
        self.thread.join(10)
        samples = array.array("h")
        samples.frombytes(bytes(self.data[:len(self.data) // 2 * 2]))
        return samples

    def time(self, sample):
        return self.origin + sample / RATE


class Lighting:
    """When each circle's lighting reached the accessibility bus. The
    program tells it from the paint that lights the circle, just after it
    asked for the circle's tone. The reader's client hears of it later: it
    handles the events one after the other and asks the program about each,
    and an answer waits while the program is busy. So a connection of its
    own notes the time of every "checked" signal as the bus delivers it, in
    the connection's own thread, and asks nothing."""

    def __init__(self, address):
        self.signals = []  # (monotonic s, object path) of each object checked
        self.renamed = {}  # monotonic s of each object's first name change, by its path
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.bus.add_filter(self.arrived)
        # Only a match rule makes the bus send the signals here.
        for member, detail in (("StateChanged", "checked"), ("PropertyChange", "accessible-name")):
            self.bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", member, None, detail,
                                      Gio.DBusSignalFlags.NONE, lambda *args: None)

    def arrived(self, connection, message, incoming):
        now = time.monotonic()
        body = message.get_body() if incoming and message.get_interface() == "org.a11y.atspi.Event.Object" else None
        if body is not None and body.get_type_string().startswith("(siiv"):
            detail, detail1, _, _, _ = body.unpack()
            if message.get_member() == "StateChanged" and detail == "checked" and detail1 == 1:
                self.signals.append((now, message.get_path()))
            elif message.get_member() == "PropertyChange" and detail == "accessible-name":
                self.renamed.setdefault(message.get_path(), now)
        return message


LIT = []      # (circle index, object path) of each circle as it lit, green or red
ALERTS = {}   # the object path of each alert, by its text


def on_event(event):
    try:
        if event.type.startswith("object:state-changed:checked") and event.detail1:
            circle = listen.circle_index(event.source.name)
            if circle is not None:  # not the configuration dialog's check box
                LIT.append((circle, event.source.path))
        elif event.type.startswith("object:property-change:accessible-name") and \
                event.source.getRoleName() == "notification":
            ALERTS.setdefault(event.source.name, event.source.path)
    except Exception:  # gone while the event travelled
        pass
    listen.on_event(event)


def record(circles):
    """A player file's bytes: a fresh record of the number of circles."""
    ints = [circles, 1, 1]
    for history in range(27):
        ints += [1127, history, 0]
    return struct.pack("<%di" % (len(ints) + 1), *ints, 1128)


def find_in_program(predicate):
    desktop = pyatspi.Registry.getDesktop(0)
    app = listen.find(desktop, lambda o: o.getRoleName() == "application" and o.name == "Tarvel")
    return listen.find(app, predicate) if app is not None else None


def configure_pause(pause):
    """Game > Configure by the keyboard: the pause typed into its box, OK."""
    if not listen.APP_READY.wait(20):
        fail("never saw the program")
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Ann - Tarvel$", "windowfocus", "--sync", "%1"],
                   check=True, timeout=20)
    for wait in (0.3, 0.6, 1.2):
        listen.key("alt")
        time.sleep(wait)
        listen.key("Right", "Right")
        time.sleep(wait)
        listen.key("Down", "Down", "Down", "Return")
        time.sleep(wait * 2)
        box = find_in_program(lambda o: o.getRoleName() == "text" and o.parent is not None
                              and o.parent.getRoleName() == "dialog")
        if box is not None:
            break
        listen.key("Escape", "Escape")
    else:
        fail("the configuration dialog never opened")
    # The box comes after OK and Cancel; Tab selects its text.
    listen.key("Tab", "Tab")
    listen.key("ctrl+a")
    subprocess.run(["xdotool", "type", str(pause)], check=True)
    listen.key("Return")
    for _ in range(50):
        if find_in_program(lambda o: o.getRoleName() == "dialog") is None:
            return
        time.sleep(0.1)
    fail("the configuration dialog did not take the pause of %s s" % pause)


def press_fast(members):
    """The turn's keys 50 ms apart, each let go at once: the last one's tone
    still sounds when the next showing begins. The same circle twice in a
    row waits, or the second press would be the second half of a double
    press."""
    runs = [[members[0]]]
    for member in members[1:]:
        if member == runs[-1][-1]:
            runs.append([])
        runs[-1].append(member)
    for run in runs:
        time.sleep(listen.PRESS_GAP)
        lit = len(LIT)
        keys = []
        for member in run:
            keys += ["sleep", str(FAST_GAP)] if keys else []
            keys += ["keydown", "--delay", "0", str(member + 1), "keyup", "--delay", "0", str(member + 1)]
        subprocess.run(["xdotool"] + keys, check=True)
        deadline = time.monotonic() + 3
        while len(LIT) < lit + len(run) and time.monotonic() < deadline:
            time.sleep(0.01)
        if [c for c, _ in LIT[lit:lit + len(run)]] != run:
            fail("the keys %s lit %s" % ([m + 1 for m in run], [c + 1 for c, _ in LIT[lit:]]))


def play(mode):
    """Plays the game of the mode. Gives the tones it should have sounded, in
    order, the circles of each showing, and when Sound went off: after the
    first and before the second of two times, or None."""
    circles, pause, repeated = GAMES.get(mode, GAMES["on"])
    shown_ms = min(int(pause * 1000) * 4 // 5, 1000)
    if pause != FRESH_PAUSE:
        configure_pause(pause)
    start = listen.start_game()
    plan = []
    showings = []
    for turn in range(1, repeated + 2):
        start = listen.wait_announcement(start, "Turn %d" % turn)
        members = listen.showing(start, turn)
        showings.append(members)
        plan += [Tone("shown", m, shown_ms) for m in members]
        if turn == 1 and mode == "lost":
            os.kill(int(os.environ["PULSE_PID"]), signal.SIGTERM)
        if turn > repeated:
            break
        listen.wait_announcement(start, "Your turn", 5)
        start = HEARD.count()  # the next turn may begin as the last key comes up
        if mode == "fast":
            press_fast(members)
        else:
            for member in members:
                if listen.press(member) != member:
                    fail("key %d lit another circle" % (member + 1))
        plan += [Tone("press", m, PRESS_MS) for m in members]
    if mode == "on":  # found before the low tone begins, to be turned off at once
        sound_item = find_in_program(lambda o: o.name == "Sound" and o.getRoleName().endswith("menu item"))
        if sound_item is None:
            fail("found no Sound in the Game menu")
    # Once the showing is over; a key before that is ignored.
    expected = showings[-1][0]
    wrong = (expected + 1) % circles
    off = None
    for _ in range(5):
        time.sleep(listen.PRESS_GAP)
        start = HEARD.count()
        listen.key(str(wrong + 1))
        try:
            listen.wait_announcement(start, "Game over: score %d. You pressed circle %d; circle %d was expected." % (
                repeated, wrong + 1, expected + 1), 1.5)
            break
        except SystemExit:
            continue
    else:
        fail("the wrong press never ended the game")
    plan.append(Tone("wrong", wrong, WRONG_MS))
    if mode == "on":
        before = time.monotonic()
        sound_item.queryAction().doAction(0)
        off = (before, time.monotonic())
    time.sleep(WRONG_MS / 1000 + 0.5)
    return plan, showings, off


def light(plan, lighting):
    """Gives each tone the time its circle lit: a tone for each circle lit,
    but one for the two of a wrong press."""
    paths = {path for _, path in LIT}
    signals = [(t, path) for t, path in lighting.signals if path in paths]
    if [path for _, path in signals] != [path for _, path in LIT]:
        fail("the bus delivered the circles' lighting other than the reader heard it")
    i = 0
    for tone in plan:
        if i >= len(LIT):
            fail("%d circles lit where the game sounds %d tones" % (len(LIT), len(plan)))
        circle = LIT[i][0]
        tone.lit = signals[i][0]
        i += 2 if tone.kind == "wrong" else 1
        if tone.kind != "wrong" and circle != tone.circle:
            fail("circle %d lit where circle %d was due" % (circle + 1, tone.circle + 1))


def check_pace(lit, alert, pause):
    """The third showing lit its first member two ticks of the timer after
    the flash that said "Turn 3", and then one every two ticks: each no later
    than 60 ms after its tick (a busy machine makes a tick late, never early,
    and one late tick does not move the next)."""
    period = 2 * pause
    times = [alert] + lit
    origin = min(t - k * period for k, t in enumerate(times))
    late = [(t - origin - k * period) * 1000 for k, t in enumerate(times)]
    print("the flash and the third showing's members lit %s ms after their ticks, one every %.0f ms" % (
        ", ".join("%.0f" % d for d in late), period * 1000))
    for d in late:
        if d > 60:
            fail("the showing lit a member %.0f ms after its tick" % d)


class Heard:
    """Where each tone of the plan lies in the recording. What each one must
    be is taken away from a copy of the recording as the tone is found; what
    stays is where a tone stopped before its end, and how."""

    def __init__(self, samples, plan):
        self.left = list(samples)
        self.plan = plan
        self.sounding = []
        self.faults = []

    def matches(self, at, want, span, tolerance=NOISE):
        if at < 0 or at + span > len(self.left):
            return False
        return all(abs(self.left[at + k] - want(k)) <= tolerance for k in range(span))

    def begins(self, tone, at):
        """The tone's first 5 ms from a sample at or a little before at."""
        for onset in range(at, at - 6, -1):
            if self.matches(onset, lambda k: tone.samples[k], FADE):
                return onset
        return None

    def take(self, tone, onset):
        tone.onset = onset
        for k, x in enumerate(tone.samples[:len(self.left) - onset]):
            self.left[onset + k] -= x
        self.sounding.append(tone)

    def fades(self, tone, at):
        """The tone fading out from about at, over 5 ms or what it had left."""
        for cut in range(at, at - 4, -1):
            i = cut - tone.onset
            rest = len(tone.samples) - i
            if i <= FADE or rest <= 0:
                continue
            fade = min(FADE, rest)
            if self.matches(cut, lambda k: -tone.samples[i + k] * k / fade, fade, NOISE + 1):
                return cut, fade
        return None

    def stops(self, tone, at):
        """The tone stopping at once at about at."""
        for cut in (at, at - 1):
            i = cut - tone.onset
            if 0 < i < len(tone.samples) and \
                    self.matches(cut, lambda k: -tone.samples[i + k], min(48, len(tone.samples) - i)):
                return cut
        return None

    def end(self, tone, cut, fade):
        """Puts back what the tone no longer plays from cut on: all of it
        after its fade, and what the fade took away."""
        i = cut - tone.onset
        own = [tone.samples[i + k] * (1 - k / fade) for k in range(fade)]
        for k in range(len(tone.samples) - i):
            if cut + k < len(self.left):
                self.left[cut + k] += tone.samples[i + k] - (own[k] if k < fade else 0)
        tail = tone.samples[max(0, i - FADE):i] + own + [0]
        tone.step = max(abs(b - a) for a, b in zip(tail, tail[1:]))
        tone.cut, tone.gone = cut, cut + fade
        self.sounding.remove(tone)

    def run(self):
        at = 0
        upcoming = list(self.plan)
        while True:
            at = next((n for n in range(at, len(self.left)) if abs(self.left[n]) > NOISE), None)
            if at is None:
                break
            self.sounding = [t for t in self.sounding if t.onset + len(t.samples) > at]
            if upcoming:
                onset = self.begins(upcoming[0], at)
                if onset is not None:
                    self.take(upcoming.pop(0), onset)
                    continue
            for tone in list(self.sounding):
                found = self.fades(tone, at)
                if found is not None:
                    self.end(tone, *found)
                    break
                cut = self.stops(tone, at)
                if cut is not None:
                    self.end(tone, cut, 0)
                    break
            else:
                self.describe(at, upcoming)
                return
        for tone in upcoming:
            self.faults.append("never heard %s" % tone.label())

    def describe(self, at, upcoming):
        """What sounds at a place that no tone explains."""
        what = "at %.1f ms a sound that is no tone of the game" % (at * 1000 / RATE)
        if upcoming:
            tone = upcoming[0]
            for skipped in range(1, 2 * FADE):
                if self.matches(at, lambda k: tone.samples[skipped + k], FADE):
                    what = "%s began %.1f ms into its fade-in, at %.1f ms: its first samples are missing" % (
                        tone.label(), skipped * 1000 / RATE, at * 1000 / RATE)
                    break
            else:
                what += ", where %s was due next" % tone.label()
        self.faults.append(what)


def check(plan, samples, recorder, off):
    heard = Heard(samples, plan)
    heard.run()
    print("%9s %-22s %7s %9s %10s" % ("at ms", "tone", "length", "after lit", "last step"))
    for k, tone in enumerate(plan):
        if tone.onset is None:
            break
        lag = (recorder.time(tone.onset) - tone.lit) * 1000
        end = tone.cut if tone.cut is not None else tone.onset + len(tone.samples)
        print("%9.1f %-22s %7.1f %+8.1f ms %10s" % (
            tone.onset * 1000 / RATE, tone.label(), (end - tone.onset) * 1000 / RATE, lag,
            "%d of %.0f" % (tone.step, steepest(tone.hz)) if tone.cut is not None else "whole"))
        # The program asks for a tone and then paints its circle lit, and
        # a busy machine may hold up the paint: a tone may come first.
        if lag > (FIRST_ONSET_MS if k == 0 else ONSET_MS):
            heard.faults.append("%s began %.1f ms after its circle lit" % (tone.label(), lag))
        elif lag < -EARLY_MS:
            heard.faults.append("%s began %.1f ms before its circle lit" % (tone.label(), -lag))
        if tone.cut is not None:
            if tone.step > steepest(tone.hz):
                heard.faults.append("%s stopped mid-wave at %.1f ms: a step of %d, beyond its sine's %.0f" % (
                    tone.label(), tone.cut * 1000 / RATE, tone.step, steepest(tone.hz)))
            # Cut short by the next tone asked for, or by Sound going off.
            cut = recorder.time(tone.cut)
            following = plan[k + 1] if k + 1 < len(plan) else None
            if following is not None and following.lit < cut:
                cause, what = following.lit, "the next circle lit"
            elif following is None and off is not None and off[0] < cut:
                cause, what = off[1], "Sound went off"
            else:
                heard.faults.append("%s stopped before its end with nothing to cut it short" % tone.label())
                continue
            delay = (cut - cause) * 1000
            print("%9s %s stops %.1f ms after %s, over %.1f ms" % (
                "", tone.label(), delay, what, (tone.gone - tone.cut) * 1000 / RATE))
            if delay > CUT_MS:
                heard.faults.append("%s faded out %.0f ms after %s" % (tone.label(), delay, what))
    if off is not None and plan[-1].onset is not None and plan[-1].cut is None:
        heard.faults.append("Sound went off and %s played to its end" % plan[-1].label())
    for fault in heard.faults:
        print("FAIL: " + fault)
    if heard.faults:
        sys.exit(1)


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


def main():
    tarvel, folder, mode = sys.argv[1], sys.argv[2], sys.argv[3]
    sound = mode != "off"
    lighting = Lighting(listen.check_bus())
    profile = os.path.join(os.environ["XDG_CONFIG_HOME"], "Local AppWizard-Generated Applications")
    os.makedirs(profile, exist_ok=True)
    with open(os.path.join(profile, "Tarvel.conf"), "w") as conf:
        conf.write("[Settings]\nSound=%s\n" % ("true" if sound else "false"))
    if mode == "none":
        os.environ["PULSE_SERVER"] = "unix:" + os.path.join(folder, "no-server")
    path = os.path.join(folder, "Ann")
    with open(path, "wb") as out:
        out.write(record(GAMES.get(mode, GAMES["on"])[0]))
    recorder = program = None
    try:
        if mode in ("on", "fast", "off"):  # only a server that stays can be recorded
            recorder = Recorder()
            recorder.wait_running()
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
        samples = recorder.stop() if recorder is not None else None
        if program is not None:
            program.terminate()
            program.wait(10)
    plan, showings, off = result[0]
    print("the showings: %s" % " | ".join(" ".join("circle %d" % (m + 1) for m in s) for s in showings))
    light(plan, lighting)
    if mode != "fast":
        third = [t.lit for t in plan if t.kind == "shown"][-3:]
        check_pace(third, lighting.renamed[ALERTS["Turn 3"]], FRESH_PAUSE)
    if samples is not None and not sound:
        loudest = max(map(abs, samples)) if samples else 0
        print("sound off: %.1f s recorded, loudest sample %d" % (len(samples) / RATE, loudest))
        if loudest > 0:
            fail("with Sound off the game was heard, up to %d" % loudest)
    elif samples is not None:
        check(plan, samples, recorder, off)
    print("PASS: sound %s" % mode, flush=True)


if __name__ == "__main__":
    main()
