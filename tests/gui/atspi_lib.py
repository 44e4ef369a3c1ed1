"""The real program on a virtual X display, seen and driven through AT-SPI
as a screen reader sees and drives it.

    with Desktop() as desktop:                  # Xvfb, openbox, a session bus, the a11y bus
        kestrix = desktop.start(KESTRIX, locale="de_DE.UTF-8", settings="...")
        start = kestrix.wait_for(role="push button", name="Start")
        desktop.press(start)

Every wait is for a state or an event, up to a deadline; nothing sleeps a
fixed time. Run with Debian's /usr/bin/python3 (python3-pyatspi,
gir1.2-atspi-2.0, at-spi2-core, xvfb, openbox).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def _session_of(pid):
    try:
        return os.getsid(pid)
    except OSError:
        return None


def _wait_for_file(path, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            with open(path) as f:
                return f.read()
        time.sleep(0.05)
    raise Failure(f"{path} never written")


class Program:
    """A started Kestrix: its process and its accessible application."""

    def __init__(self, desktop, process, home, log):
        self.desktop = desktop
        self.process = process
        self.home = home
        self.log = log

    @property
    def pid(self):
        return self.process.pid

    def application(self, seconds=30):
        return self.desktop.until(lambda: self.desktop.application(self.pid), seconds,
                                  f"Kestrix (pid {self.pid}) on the accessibility bus")

    def find_all(self, role=None, name=None, showing=True):
        app = self.desktop.application(self.pid)
        return [] if app is None else self.desktop.find_all(app, role, name, showing)

    def wait_for(self, role=None, name=None, showing=True, seconds=30):
        """The first accessible of this program with the role and name (a
        string, or a predicate on the name), once it is there."""
        def found():
            hits = self.find_all(role, name, showing)
            return hits[0] if hits else None
        return self.desktop.until(found, seconds, f"{role or 'anything'} named {name!r}")

    def wait_gone(self, role=None, name=None, seconds=30):
        self.desktop.until(lambda: not self.find_all(role, name), seconds,
                           f"{role or 'anything'} named {name!r} gone")

    def names(self, role=None, showing=True):
        """The names of every showing accessible (of the role), in tree order."""
        return [a.name for a in self.find_all(role, None, showing)]

    def read_log(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    def stop(self):
        if self.process.poll() is None:
            # A guarded run's supervisor and program are the program's
            # children; they end with its process group.
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()


class Desktop:
    """A virtual display with a window manager, a session bus and the
    accessibility bus. The environment of the programs it starts (and of
    this process, so pyatspi finds the buses) points at them."""

    def __init__(self, size="1024x768x24", window_manager=True):
        self.size = size
        self.window_manager = window_manager
        self.processes = []
        self.programs = []
        self.work = tempfile.mkdtemp(prefix="kestrix-atspi-")
        self.env = {}

    # -- the session ---------------------------------------------------------

    def _spawn(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT,
                                   env=env or os.environ, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def __enter__(self):
        for tool, package in (("Xvfb", "xvfb"), ("dbus-daemon", "dbus"),
                              ("openbox", "openbox")):
            if shutil.which(tool) is None and (tool != "openbox" or self.window_manager):
                raise Failure(f"{tool} is missing (Debian package {package})")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise Failure(f"{launcher} is missing (Debian package at-spi2-core)")

        read_fd, write_fd = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-nolisten", "tcp", "-noreset",
                             "-screen", "0", self.size], pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            display = f.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + display

        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        address_file = os.path.join(self.work, "bus.address")
        with open(address_file, "w") as address:
            self.processes.append(subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=address,
                stderr=subprocess.DEVNULL, start_new_session=True))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = _wait_for_file(address_file, 20).strip()
        # The accessibility bus, as a desktop session starts it; it leaves its
        # address on the root window (AT_SPI_BUS) and on the session bus.
        self._spawn("a11y-bus", [launcher, "--launch-immediately"])
        if self.window_manager:
            self._spawn("openbox", ["openbox", "--sm-disable"])

        # Imported only now: pyatspi connects to the buses it finds in the environment.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        import pyatspi
        self.Atspi, self.GLib, self.pyatspi = Atspi, GLib, pyatspi
        self.until(lambda: self._desktop_answers(), 20, "the accessibility registry")
        return self

    def _desktop_answers(self):
        try:
            self.pyatspi.Registry.getDesktop(0).childCount
            return True
        except Exception:
            return False

    def __exit__(self, *exc):
        for program in self.programs:
            program.stop()
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        if exc[0] is not None:
            self.print_logs()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def print_logs(self):
        for name in sorted(os.listdir(self.work)):
            if name.endswith(".log"):
                with open(os.path.join(self.work, name), errors="replace") as f:
                    text = f.read().strip()
                if text:
                    print(f"--- {name}\n{text}", file=sys.stderr)
        for program in self.programs:
            text = program.read_log().strip()
            if text:
                print(f"--- kestrix {program.pid}\n{text}", file=sys.stderr)

    # -- programs ------------------------------------------------------------

    def start(self, kestrix, locale="en_GB.UTF-8", settings=None, home=None, args=(), env=None):
        """Starts the program with a home of its own (a fresh one holding
        SETTINGS as its Kestrix.ini, unless HOME is given) in LOCALE."""
        if home is None:
            home = tempfile.mkdtemp(prefix="home-", dir=self.work)
        config = os.path.join(home, ".config", "Kestrix")
        os.makedirs(config, exist_ok=True)
        os.makedirs(os.path.join(home, ".local", "share"), exist_ok=True)
        if settings is not None:
            with open(os.path.join(config, "Kestrix.ini"), "w") as f:
                f.write(settings)
        program_env = dict(os.environ)
        program_env.update({
            "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "LANGUAGE": "", "LC_ALL": locale, "LANG": locale,
            # Qt speaks to the accessibility bus whenever one is there; this
            # makes it so without a screen reader having asked.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        program_env.pop("QT_QPA_PLATFORM", None)
        program_env.update(env or {})
        log = os.path.join(self.work, f"kestrix-{len(self.programs)}.out")
        with open(log, "w") as out:
            process = subprocess.Popen([kestrix, *args], stdout=out, stderr=subprocess.STDOUT,
                                       env=program_env, start_new_session=True)
        program = Program(self, process, home, log)
        self.programs.append(program)
        program.application()
        return program

    # -- the accessible tree -------------------------------------------------

    def application(self, pid):
        try:
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                # The program may run as a child of the process started (a
                # supervisor); it stays in the session started for it.
                if app is not None and _session_of(app.get_process_id()) == pid:
                    return app
        except Exception:
            return None
        return None

    def find_all(self, root, role=None, name=None, showing=True):
        """Every accessible under ROOT with the role name ("push button") and
        the name (a string, or a predicate), in tree order."""
        showing_state = self.pyatspi.STATE_SHOWING
        hits = []

        def matches(acc):
            if role is not None and acc.getRoleName() != role:
                return False
            if name is not None:
                if callable(name):
                    if not name(acc.name):
                        return False
                elif acc.name != name:
                    return False
            return not showing or acc.getState().contains(showing_state)

        def walk(acc, depth):
            try:
                if matches(acc):
                    hits.append(acc)
                if depth > 30:
                    return
                for i in range(acc.childCount):
                    child = acc.getChildAtIndex(i)
                    if child is not None:
                        walk(child, depth + 1)
            except Exception:
                pass  # a widget that went away while being read

        walk(root, 0)
        return hits

    def press(self, accessible, action=None):
        """Does the accessible's action (its first, or the one named), as a
        screen reader's user does."""
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        index = 0 if action is None else names.index(action)
        if not actions.doAction(index):
            raise Failure(f"{accessible.name!r} refused action {names[index]!r}")

    def set_text(self, accessible, text):
        editable = accessible.queryEditableText()
        editable.setTextContents(text)

    def text_of(self, accessible):
        t = accessible.queryText()
        return t.getText(0, -1)

    # -- waiting -------------------------------------------------------------

    def pump(self):
        """Hands the events that arrived to their listeners."""
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def until(self, condition, seconds, what, poll=0.05):
        """Waits for CONDITION to give something true, serving the event
        listeners meanwhile (every POLL seconds); fails saying WHAT did not
        come."""
        deadline = time.monotonic() + seconds
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise Failure(f"waited {seconds} s for {what}")
            time.sleep(poll)

    def listen(self, event_type):
        """Collects the events of the type ("object:state-changed:showing",
        "object:announcement", "keyboard:press"...) from now on; returns
        the list they are added to."""
        heard = []

        def listener(event):
            heard.append(event)

        self.pyatspi.Registry.registerEventListener(listener, event_type)
        return heard
