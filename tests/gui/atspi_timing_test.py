#!/usr/bin/python3
"""Time everyone can hear coming, as a screen reader meets it: the real
program on Xvfb with a window manager, a patron's program started by a run,
and a listener on the accessibility bus as Orca 43 (Debian 12) listens.

    atspi_timing_test.py KESTRIX PATRON_PROGRAM alert|more-time|keys

alert      every notice (60, 45, 30 and 15 minutes, the custom one) is heard
           as a notification with its text, in front of the patron's program
           with its "ok" in the focus; the clock's time is readable at any
           moment and follows the countdown.
more-time  the last notice offers more time; taken there and on the clock it
           moves the clock, writes the slot's log and counts in the usage
           record; used up it is refused with the reason; off, not offered.
keys       with "disable keys", the screen reader's keys (Insert, keypad
           Insert, Caps Lock, Alt+Super+S) reach its key listener through the
           patron's program; Super and Alt+Tab are Kestrix's.

Every wait is for an event or a state (a clock tick, a key heard), never a
fixed time. Run with Debian's /usr/bin/python3.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_lib import Desktop, Failure  # noqa: E402

TIME = re.compile(r"^\d\d:\d\d:\d\d$")
PATRON_TEXT = "patron's text"


def seconds_of(clock):
    h, m, s = (int(x) for x in clock.split(":"))
    return h * 3600 + m * 60 + s


def slot_settings(patron, hours=0, minutes=0, seconds=0, fixed=(), custom=None, extend=None,
                  extra_text="", extra_control=""):
    """Kestrix.ini for slot I offering the patron's program for the time
    given; FIXED: the notices (60, 45, 30, 15) that are on; CUSTOM: (seconds
    left, message); EXTEND: (minutes, times, on)."""
    text = [f"txtHoursText={hours:02d}", f"txtMinutesText={minutes:02d}",
            f"txtSecondsText={seconds:02d}", f"txtProgramText={patron}", "txtTitleText=Patron"]
    control = ["chkStartProgramValue=1", "chkProgramVisible=True", "lblTitleVisible=True",
               "picProgramsVisible=True"]
    for notice in (60, 45, 30, 15):
        control.append(f"Check{notice}Value={1 if notice in fixed else 0}")
    if custom is not None:
        left, message = custom
        text += ["txtHourText=0", f"txtMinuteText={left // 60}", f"txtSecondText={left % 60}",
                 f"txtMessageText={message}"]
        control.append("chkActivateValue=1")
    else:
        control.append("chkActivateValue=0")
    if extend is not None:
        each, times, on = extend
        text += [f"txtExtendMinutesText={each}", f"txtExtendTimesText={times}"]
        control.append(f"chkExtendValue={1 if on else 0}")
    return ("[TextSettings]\n" + "\n".join(text) + "\n" + extra_text + "[ControlSettings]\n" +
            "\n".join(control) + "\n" + extra_control)


class Session:
    """One desktop: Kestrix, the patron's program its run starts, and what
    the accessibility bus says of them."""

    def __init__(self, desktop, kestrix_binary, patron_binary):
        self.d = desktop
        self.kestrix_binary = kestrix_binary
        self.patron_binary = patron_binary
        self.pyatspi = desktop.pyatspi
        self.events = []
        for kind in ("object:state-changed:showing", "object:state-changed:focused",
                     "window:activate", "object:property-change:accessible-name"):
            self.pyatspi.Registry.registerEventListener(self._heard, kind)

    def _heard(self, event):
        try:
            pid = event.source.get_process_id()
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:
            pid, role, name = 0, "", ""
        self.events.append((event.type, event.detail1, pid, role, name, event.source))

    def serve_until(self, condition, seconds, what):
        """As Desktop.until, answering the bus more often: a key listener
        must answer before the program's bridge stops waiting for it."""
        return self.d.until(condition, seconds, what, poll=0.005)

    # -- the programs --------------------------------------------------------

    def start_kestrix(self, settings):
        self.kestrix = self.d.start(self.kestrix_binary, settings=settings)
        return self.kestrix

    def start_run(self):
        """Ticks slot I and presses "start" as a screen reader's user does;
        waits for the patron's program to have the keyboard."""
        k = self.kestrix
        self.run_started = len(self.events)
        self.d.press(k.wait_for(role="check box", name="Patron"))
        self.d.press(k.wait_for(role="push button", name="start"))
        self.patron_text = self.d.until(self._patron_text, 30, "the patron's program on the bus")
        self.d.until(lambda: self.focused(self.patron_text), 30,
                     "the keyboard in the patron's program")
        self.patron_pid = self.patron_text.get_process_id()
        self.patron_focused = len(self.events)

    def stop(self):
        """Ends Kestrix and the patron's program its run started."""
        self.kestrix.stop()
        pid = getattr(self, "patron_pid", None)
        if pid:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.d.until(lambda: self.patron_app() is None, 30, "the patron's program gone")

    def patron_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name == os.path.basename(self.patron_binary):
                    return app
            except Exception:
                pass
        return None

    def _patron_text(self):
        app = self.patron_app()
        if app is None:
            return None
        hits = self.d.find_all(app, role="text", name=PATRON_TEXT)
        return hits[0] if hits else None

    def focused(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_FOCUSED)

    def windows_of(self, accessible_app):
        return [accessible_app.getChildAtIndex(i) for i in range(accessible_app.childCount)]

    # -- the clock -----------------------------------------------------------

    def clock(self):
        """The clock window's label: the time in the window that offers no
        "start"."""
        app = self.d.application(self.kestrix.pid)
        for window in self.windows_of(app) if app else []:
            if self.d.find_all(window, role="push button", name="start"):
                continue
            labels = self.d.find_all(window, role="label", name=lambda n: TIME.match(n or ""))
            if labels:
                return labels[0]
        return None

    def clock_window(self):
        app = self.d.application(self.kestrix.pid)
        for window in self.windows_of(app):
            if self.d.find_all(window, role="push button", name="start"):
                continue
            if self.d.find_all(window, role="label", name=lambda n: TIME.match(n or "")):
                return window
        raise Failure("no clock window")

    def read_clock(self):
        """The clock's time as a screen reader reads it: its name, which is
        also its text."""
        label = self.d.until(self.clock, 30, "the clock on the bus")
        name = label.name
        if not TIME.match(name):
            raise Failure(f"the clock reads {name!r}")
        # Qt's label offers its text as its name (no Text interface); where a
        # Text interface is offered, it says the same.
        if "Text" in label.get_interfaces():
            text = self.d.text_of(label)
            if text != name:
                raise Failure(f"the clock reads {name!r} by its name and {text!r} by its text")
        return name

    def next_tick(self, after, seconds=10):
        """Waits for the clock to show a time other than AFTER; returns it."""
        return self.d.until(lambda: (lambda t: t if t != after else None)(self.read_clock()),
                            seconds, f"the clock to move on from {after}")

    # -- the notice ----------------------------------------------------------

    def notice_heard(self, since, seconds=30):
        """The notification Kestrix showed after event number SINCE."""
        def heard():
            for kind, detail, pid, role, name, source in self.events[since:]:
                if (kind == "object:state-changed:showing" and detail == 1 and
                        pid == self.kestrix_pid() and role == "notification"):
                    return source
            return None
        return self.d.until(heard, seconds, "a notification from Kestrix")

    def kestrix_pid(self):
        app = self.d.application(self.kestrix.pid)
        return app.get_process_id() if app else -1

    def stacking(self):
        out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"],
                             capture_output=True, text=True, check=True).stdout
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def x_windows(self, pid):
        """The managed windows of the process, by their _NET_WM_PID."""
        found = []
        for window in self.stacking():
            out = subprocess.run(["xprop", "-id", str(window), "_NET_WM_PID"],
                                 capture_output=True, text=True).stdout
            if out.strip().endswith(f"= {pid}"):
                found.append(window)
        return found


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


# -- the notices -----------------------------------------------------------------

# Each notice comes 8 s into its run: time for the patron's program to start
# and take the keyboard first on a busy machine.

NOTICE_ROWS = [
    # what, (hours, minutes, seconds), fixed notices, custom, the text heard
    ("60 minutes", (1, 0, 8), (60,), None, "There are 60 minutes remaining!"),
    ("45 minutes", (0, 45, 8), (45, 15), None, "There are 45 minutes remaining!"),
    ("30 minutes", (0, 30, 8), (30,), None, "There are 30 minutes remaining!"),
    ("15 minutes, the last", (0, 15, 8), (15,), None, "There are 15 minutes remaining!"),
    ("custom", (0, 0, 45), (), (37, "Please save your work: the time is nearly up."),
     "Please save your work: the time is nearly up."),
]


def test_alert(d, kestrix, patron):
    for what, (h, m, s), fixed, custom, text in NOTICE_ROWS:
        print(f"--- the {what} notice")
        session = Session(d, kestrix, patron)
        session.start_kestrix(slot_settings(patron, h, m, s, fixed, custom))
        session.start_run()
        started = session.read_clock()
        # Not what it showed before the run (00:00:00), though a busy machine
        # may take some seconds to start the patron's program.
        allowance = h * 3600 + m * 60 + s
        check(allowance - 8 < seconds_of(started) <= allowance,
              f"the clock reads {started} as the run starts")

        notice = session.notice_heard(session.run_started)
        at_notice = session.read_clock()
        check(notice.name == "notice", f"a notification named {notice.name!r} was heard")
        check(notice.description == text, f"its description, spoken with it: {notice.description!r}")
        shown_texts = [session.d.text_of(t) for t in session.d.find_all(notice, role="text")]
        check(text in [t.strip() for t in shown_texts], f"its text box shows {text!r}")
        left = seconds_of(at_notice)
        due = (fixed[0] * 60) if not custom else custom[0]
        check(due - 5 <= left <= due, f"the clock read {at_notice} as it came")

        # The main window comes to the foreground with the notice's "ok" in
        # the keyboard's focus, so a patron on the keyboard alone answers it.
        later = session.next_tick(at_notice)
        check(seconds_of(later) < left, f"the clock counts on: {later}")
        kestrix_pid = session.kestrix_pid()
        ok = session.d.until(
            lambda: [b for b in session.d.find_all(notice, role="push button")
                     if session.focused(b)], 10, "the notice's button in the focus")[0]
        check(ok.name == "ok", f"the notice's {ok.name!r} has the keyboard")
        check(not session.focused(session.patron_text), "the patron's text box gave it up")
        order = session.stacking()
        patron_windows = [w for w in session.x_windows(session.patron_pid) if w in order]
        kestrix_windows = [w for w in session.x_windows(kestrix_pid) if w in order]
        check(patron_windows and kestrix_windows, "both programs' windows are managed")
        check(min(order.index(w) for w in kestrix_windows) >
              max(order.index(w) for w in patron_windows),
              "the notice stands in front of the patron's program")
        # The patron goes back into their program (a click, a window list):
        # the main window is on top during a run, the notice stays in front.
        subprocess.run(["xdotool", "windowactivate", "--sync", str(patron_windows[0])],
                       check=True)
        session.next_tick(session.read_clock())
        order = session.stacking()
        check(min(order.index(w) for w in kestrix_windows) >
              max(order.index(w) for w in patron_windows),
              "it stays in front when the patron's program is made active")
        session.stop()


# -- more time -------------------------------------------------------------------

def data_dir(program):
    return os.path.join(program.home, ".local", "share", "Kestrix")


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


GUARD_METHODS = [
    # name, in signature, out signature (as the guard's bus service has them)
    ("Register", "", ""), ("Alive", "", ""), ("SetGuarded", "b", ""), ("SetLockout", "b", ""),
    ("RunStarted", "iu", ""), ("RunTitle", "is", ""), ("RunDeadline", "ix", ""),
    ("RunEnded", "i", ""),
]


class GuardStandIn:
    """A stand-in for the guard on a bus of its own, which Kestrix takes for
    the system bus (python3-dbusmock): it answers as the guard does and logs
    every call. The guard's own handling of a deadline is tests/guard's."""

    def __init__(self, d):
        bus = d._spawn("system-bus", ["dbus-daemon", "--session", "--nofork", "--print-address"])
        log = os.path.join(d.work, "system-bus.log")
        def address():
            lines = [x for x in read(log).splitlines() if x.startswith("unix:")]
            return lines[0] if lines and bus.poll() is None else None
        self.address = d.until(address, 20, "the stand-in system bus")
        self.calls = os.path.join(d.work, "guard-calls.txt")
        d._spawn("guard-stand-in",
                 ["/usr/bin/python3", "-m", "dbusmock", "-l", self.calls, "org.kestrix.Guard1",
                  "/org/kestrix/Guard1", "org.kestrix.Guard1"],
                 env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address))
        import dbus
        connection = dbus.bus.BusConnection(self.address)
        d.until(lambda: connection.name_has_owner("org.kestrix.Guard1"), 20, "the stand-in guard")
        mock = dbus.Interface(connection.get_object("org.kestrix.Guard1", "/org/kestrix/Guard1"),
                              "org.freedesktop.DBus.Mock")
        mock.AddMethods("org.kestrix.Guard1",
                        [(name, args, out, "") for name, args, out in GUARD_METHODS])

    def deadlines(self):
        """The remaining seconds of slot I told in each RunDeadline."""
        told = []
        for line in read(self.calls).splitlines():
            parts = line.split()
            if len(parts) >= 4 and parts[1] == "RunDeadline" and parts[2] == "1":
                told.append(int(parts[3]))
        return told


def take_more_time(session, guard, log, button, what, nth):
    """Presses BUTTON for a minute more, the NTH of two: the clock moves on
    by a minute, the slot's log says so and the guard is told the deadline."""
    before = seconds_of(session.read_clock())
    session.d.press(button)
    after = session.d.until(
        lambda: (lambda t: t if seconds_of(t) > before else None)(session.read_clock()), 10,
        "the clock to move on by a minute")
    check(before + 60 - 5 <= seconds_of(after) <= before + 60,
          f"{what} moved the clock from {before} s to {after}")
    line = f"more time: 1 minutes, {nth} of 2"
    session.d.until(lambda: line in read(log), 10, "the log line")
    check(True, f"the slot's log says \"{line}\"")
    moved = session.d.until(lambda: [t for t in guard.deadlines() if t > 60 * nth], 10,
                            "the moved deadline told to the guard")[0]
    check(abs(moved - seconds_of(after)) <= 5,
          f"the guard's deadline moved with it: {moved} s left")


def test_more_time(d, kestrix, patron):
    print("--- more time on: 1 minute, 2 times")
    guard = GuardStandIn(d)
    session = Session(d, kestrix, patron)
    k = session.d.start(kestrix, settings=slot_settings(
        patron, 0, 0, 35, custom=(27, "Your time is nearly up."), extend=(1, 2, True)),
        env={"DBUS_SYSTEM_BUS_ADDRESS": guard.address})
    session.kestrix = k
    session.start_run()
    first = d.until(guard.deadlines, 20, "the run's deadline told to the guard")[-1]
    check(27 < first <= 35, f"the guard was told the run's deadline: {first} s")
    log = os.path.join(data_dir(k), "kestrix.log")
    clock_window = session.clock_window()
    on_clock = k.desktop.until(
        lambda: session.d.find_all(clock_window, role="push button", name="1 more minute"), 30,
        "the clock's more time")[0]
    check(on_clock.name == "1 more minute", "the clock offers more time for the whole run")

    notice = session.notice_heard(session.run_started)
    offer = session.d.until(
        lambda: session.d.find_all(notice, role="push button", name="1 more minute"), 10,
        "the last notice's more time")[0]
    check(True, "the last notice offers \"1 more minute\"")

    take_more_time(session, guard, log, offer, "the notice's button", 1)
    session.d.until(lambda: not notice.getState().contains(session.pyatspi.STATE_SHOWING), 10,
                    "the notice to go")
    check(True, "the notice went as \"ok\" sends it")

    take_more_time(session, guard, log, on_clock, "the clock's button", 2)
    told = len(guard.deadlines())

    # Used up: the press is refused with its reason, and nothing moves.
    refusal = ("No more time can be given: this run has had all the extra time the timer "
               "allows.")
    before = seconds_of(session.read_clock())
    session.d.press(on_clock)
    said = k.wait_for(role="label", name=refusal, seconds=10)
    check(said is not None, "used up, the press is refused with the reason")
    box = said.parent
    session.d.press(session.d.find_all(box, role="push button", name="OK")[0])
    k.wait_gone(role="label", name=refusal, seconds=10)
    now = seconds_of(session.read_clock())
    check(now <= before, f"the refused press left the clock alone ({before} s, then {now} s)")
    check(read(log).count("more time:") == 2, "no log line for the refusal")
    check(len(guard.deadlines()) == told, "nor a deadline told to the guard")

    # The run's usage record counts the two.
    usage = os.path.join(data_dir(k), "usage.csv")
    os.kill(k.pid, signal.SIGTERM)
    k.process.wait(30)
    line = read(usage).strip().splitlines()[-1]
    check(line.endswith(",2"), f"the run's usage record counts 2 extensions: {line}")
    session.stop()

    print("--- more time off")
    session = Session(d, kestrix, patron)
    k = session.start_kestrix(slot_settings(
        patron, 0, 0, 35, custom=(27, "Your time is nearly up."), extend=(1, 2, False)))
    session.start_run()
    notice = session.notice_heard(session.run_started)
    buttons = [b.name for b in session.d.find_all(notice, role="push button")]
    check(buttons == ["ok"], f"the notice offers only {buttons}")
    clock_window = session.clock_window()
    clock_buttons = [b.name for b in session.d.find_all(clock_window, role="push button")]
    check(clock_buttons == [], f"the clock offers nothing: {clock_buttons}")
    check("more time" not in read(os.path.join(data_dir(k), "kestrix.log")), "no log line")
    session.stop()


# -- the screen reader's keys ----------------------------------------------------

class KeyListener:
    """A key listener as Orca 43 registers it: every modifier combination,
    presses and releases, synchronous, not global. The programs' bridges
    send it the keys their focused window gets."""

    def __init__(self, session):
        self.session = session
        self.heard = []
        pyatspi = session.pyatspi
        pyatspi.Registry.registerKeystrokeListener(
            self._key, mask=list(range(256)),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
            preemptive=True)
        self.pressed = pyatspi.KEY_PRESSED_EVENT

    def _key(self, event):
        if event.type == self.pressed:
            self.heard.append(event.id)  # the key symbol
        return False  # never consumed: the program gets its key

    def press(self, keys, sentinel="space"):
        """Presses KEYS with xdotool, then the SENTINEL, which every program
        hears; returns the key symbols heard before the sentinel."""
        start = len(self.heard)
        subprocess.run(["xdotool", "key", keys], check=True)
        subprocess.run(["xdotool", "key", sentinel], check=True)
        sentinel_sym = KEYSYM[sentinel]
        self.session.serve_until(lambda: sentinel_sym in self.heard[start:], 10,
                                 f"the listener to hear {sentinel!r} after {keys}")
        heard = self.heard[start:]
        return heard[:heard.index(sentinel_sym)]


KEYSYM = {"Insert": 0xff63, "KP_Insert": 0xff9e, "Caps_Lock": 0xffe5, "Alt_L": 0xffe9,
          "Super_L": 0xffeb, "s": 0x73, "S": 0x53, "Tab": 0xff09, "Escape": 0xff1b,
          "Control_L": 0xffe3, "space": 0x20}

# The screen reader's keys reach it; the desktop's switches are Kestrix's.
KEY_ROWS = [
    # keys for xdotool, key symbols the listener must hear, ones it must not
    ("Insert", ["Insert"], []),
    ("KP_Insert", ["KP_Insert"], []),
    ("Caps_Lock", ["Caps_Lock"], []),
    ("Caps_Lock", ["Caps_Lock"], []),  # and off again
    ("alt+super+s", ["Alt_L", "Super_L", "s|S"], []),
    ("super", [], ["Super_L"]),
    ("alt+Tab", ["Alt_L"], ["Tab"]),
    ("ctrl+Escape", ["Control_L"], ["Escape"]),
]


def test_keys(d, kestrix, patron):
    session = Session(d, kestrix, patron)
    listener = KeyListener(session)

    # Without Kestrix: every key of the table reaches the listener through
    # the patron's program (the window manager binds none of them here).
    print("--- the patron's program alone")
    alone = subprocess.Popen([patron], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True)
    try:
        text = d.until(session._patron_text, 30, "the patron's program on the bus")
        d.until(lambda: session.focused(text), 30, "the keyboard in the patron's program")
        for keys, _, taken in KEY_ROWS:
            heard = listener.press(keys)
            check(all(KEYSYM[k] in heard for k in taken), f"{keys} reaches the listener")
    finally:
        alone.kill()
        alone.wait()
    d.until(lambda: session.patron_app() is None, 30, "the program gone from the bus")

    print("--- Kestrix with \"disable keys\", a run of the patron's program")
    k = session.start_kestrix(slot_settings(patron, 0, 30, 0, extra_control="chkDisableKeysValue=1\n"))
    session.start_run()
    for keys, wanted, taken in KEY_ROWS:
        heard = listener.press(keys)
        for key in wanted:
            check(any(KEYSYM[k] in heard for k in key.split("|")),
                  f"{keys}: the listener hears {key}")
        for key in taken:
            check(KEYSYM[key] not in heard, f"{keys}: {key} is taken, not heard")
    check("could not be taken" not in k.read_log(), "Kestrix took every key it takes")
    check(session.focused(session.patron_text), "the patron's program kept the keyboard")
    session.stop()


# An openbox that binds no key: what Kestrix takes is not the window
# manager's first.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard></keyboard>
</openbox_config>
"""


def main():
    kestrix, patron, case = sys.argv[1:4]
    tests = {"alert": test_alert, "more-time": test_more_time, "keys": test_keys}
    if case == "keys":
        config = tempfile.mkdtemp(prefix="kestrix-openbox-")
        os.makedirs(os.path.join(config, "openbox"))
        with open(os.path.join(config, "openbox", "rc.xml"), "w") as f:
            f.write(OPENBOX_RC)
        os.environ["XDG_CONFIG_HOME"] = config
    with Desktop() as d:
        tests[case](d, kestrix, patron)
    print("passed")


if __name__ == "__main__":
    main()
