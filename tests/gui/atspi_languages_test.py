#!/usr/bin/python3
"""The real program on Xvfb in each language, as a screen reader finds it.

For each language, started from the desktop's locale: the main window, the
administrator's area (logged in through the login window, a mistyped
password first) with its windows, and the lockout screen (a start with NT
security stored on) carry the translation's names; nothing a screen reader
reads is left in English but program titles and the languages' own names,
and no name is a control's identifier. Arabic's windows are mirrored. Then
the patron's picker: with the site's language French, "Deutsch" changes the
names at once, and the next patron (after the lockout screen that ends a
run) and a restart find French again.

With --shots DIR it leaves kestrix-<language>-main.png,
kestrix-<language>-lockout.png and kestrix-<language>-admin.png there, each taken once the window's contents
are on the accessibility bus and the screen has stopped changing.

    atspi_languages_test.py KESTRIX TRANSLATIONS_DIR [--shots DIR] [--only ar,de]
"""

import argparse
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_lib import Desktop, Failure  # noqa: E402

LANGUAGES = [("en", "en_GB.UTF-8"), ("de", "de_DE.UTF-8"), ("fr", "fr_FR.UTF-8"),
             ("es", "es_ES.UTF-8"), ("ar", "ar_EG.UTF-8"), ("zh_CN", "zh_CN.UTF-8")]
# Each language named in itself, on the picker: the same in every language.
OWN_NAMES = {"English", "Deutsch", "Français", "Español", "العربية", "简体中文"}
# Program titles stay as they are in every language.
TITLES = {"Kestrix", "kestrix-guard"}
# What the login's first start shows (the build's default credentials) is
# read off the message box, as a person reads it.
CREDENTIAL = re.compile(r"[:：]\s+(\S+)\s*$")
# A control's or window's identifier (lblHeading, FlatBttnStart, picTimer,
# Command1...), never something to read out.
IDENTIFIER = re.compile(r"^(frm|fra|pic|img|lbl|txt|chk|opt|lst|cbo|tmr|Flat|FlatBttn|Image|Picture"
                        r"|Command|Label|Frame|Text|Check)[A-Z0-9]\w*$")
# Roles whose place is a control's own (the overlap check); panels, frames
# and pictures hold others or lie under them.
PLACED_ROLES = {"push button", "check box", "radio button", "label", "text", "password text",
                "combo box", "spin button"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


# -- the translations ----------------------------------------------------------

def read_ts(path):
    """source -> translation of a .ts file (finished entries only), line
    breaks as a screen reader gets them (LF)."""
    table = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                             "vanished"):
            continue
        text = translation.text or ""
        table[source.replace("\r", "")] = text.replace("\r", "")
    return table


class Texts:
    """What the program says in one language, by its English source text."""

    def __init__(self, translations_dir, code, english_sources):
        self.code = code
        self.table = {} if code == "en" else read_ts(
            os.path.join(translations_dir, f"kestrix_{code}.ts"))
        self.sources = english_sources

    def __call__(self, source):
        if self.code == "en":
            return source
        if source not in self.table:
            raise Failure(f"{self.code}: no translation of {source!r}")
        return self.table[source]

    def english_left(self, text):
        """Whether TEXT is an English text of the program that this
        language says otherwise (or not at all)."""
        if self.code == "en" or not text:
            return False
        text = text.strip()
        if text in TITLES or text in OWN_NAMES:
            return False
        for source in self.sources:
            plain = source.strip()
            if plain == text:
                return self.table.get(source, "").strip() != text
        return any(self.table.get(source, "") != source and regex.fullmatch(text)
                   for source, regex in self.sources_with_parts())

    def sources_with_parts(self):
        if not hasattr(self, "_patterns"):
            self._patterns = []
            for source in self.sources:
                if "%1" not in source:
                    continue
                words = re.sub(r"%\d", "", source)
                if not re.search(r"[A-Za-z]{3}", words):
                    continue  # "%1 %2": anything matches
                parts = re.split(r"(%\d)", source.strip())
                regex = "".join("(.+?)" if re.fullmatch(r"%\d", p) else re.escape(p)
                                for p in parts)
                self._patterns.append((source, re.compile(regex, re.S)))
        return self._patterns


# -- reading the screen --------------------------------------------------------

def extents(accessible):
    e = accessible.queryComponent().getExtents(0)  # screen coordinates
    return e.x, e.y, e.width, e.height


def windows_of(program):
    """The program's showing top-level windows (AT-SPI frames, fillers,
    dialogs, alerts under the application)."""
    app = program.desktop.application(program.pid)
    found = []
    if app is None:
        return found
    showing = program.desktop.pyatspi.STATE_SHOWING
    for i in range(app.childCount):
        try:
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(showing):
                found.append(window)
        except Exception:
            pass
    return found


def window_named(program, name, seconds=30):
    return program.desktop.until(
        lambda: next((w for w in windows_of(program) if w.name == name), None), seconds,
        f"a window named {name!r}")


def contents(desktop, window):
    """Every showing accessible of WINDOW (itself included)."""
    return desktop.find_all(window)


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r} {extents(accessible)}"
    except Exception:
        return f"{accessible!r}"


def check_names(desktop, window, texts, where):
    """No showing name or description of WINDOW is an identifier or English
    left untranslated."""
    for accessible in contents(desktop, window):
        try:
            role = accessible.getRoleName()
            said = [("name", accessible.name), ("description", accessible.description)]
        except Exception:
            continue  # went away while read
        for what, text in said:
            if not text:
                continue
            if IDENTIFIER.match(text.strip()):
                fail(f"{where}: the {role}'s {what} is an identifier: {text!r}")
            elif texts.english_left(text):
                fail(f"{where}: the {role}'s {what} is still English: {text!r}")


def check_no_overlap(desktop, window, where):
    """No two controls of WINDOW share pixels (a control within another, as
    a label on its own panel, is not compared with it)."""
    placed = []
    for accessible in contents(desktop, window):
        try:
            if accessible.getRoleName() not in PLACED_ROLES:
                continue
            x, y, w, h = extents(accessible)
        except Exception:
            continue
        if w > 0 and h > 0:
            placed.append((accessible, (x, y, w, h)))
    for i, (a, (ax, ay, aw, ah)) in enumerate(placed):
        for b, (bx, by, bw, bh) in placed[i + 1:]:
            if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
                fail(f"{where}: {describe(a)} overlaps {describe(b)}")


def expect_named(program, role, name, where, seconds=30):
    try:
        return program.wait_for(role=role, name=name, seconds=seconds)
    except Failure as failure:
        names = [describe(a) for a in program.find_all()]
        raise Failure(f"{where}: {failure}; showing: {names}") from None


# -- pictures --------------------------------------------------------------------

def screenshot(desktop, path):
    """The whole screen once two grabs in a row agree (the program has
    drawn what the accessibility bus already shows)."""
    def grab():
        return subprocess.run(["import", "-window", "root", "png:-"], check=True,
                              capture_output=True).stdout
    previous = [grab()]

    def settled():
        time.sleep(0.2)  # between two grabs; the wait itself is for sameness
        current = grab()
        same = current == previous[0]
        previous[0] = current
        return same
    desktop.until(settled, 20, "the screen to settle")
    with open(path, "wb") as f:
        f.write(previous[0])
    print(f"picture: {path}")


# -- the paths ---------------------------------------------------------------------

def press_key(desktop, keysym):
    Atspi = desktop.Atspi
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.PRESSRELEASE
                                  | Atspi.KeySynthType.SYM)


RETURN = 0xff0d


def acknowledge(program, texts, where, expect_title=None):
    """Reads the message box that shows (its title translated) and presses
    its button; returns its text."""
    desktop = program.desktop
    box = desktop.until(lambda: next((w for w in windows_of(program)
                                      if w.getRoleName() in ("alert", "dialog")), None), 30,
                        f"{where}: a message box")
    if expect_title is not None and box.name.strip() != texts(expect_title).strip():
        fail(f"{where}: the message box is titled {box.name!r}, not {texts(expect_title)!r}")
    check_names(desktop, box, texts, where + ", message box")
    labels = [a for a in contents(desktop, box) if a.getRoleName() == "label"]
    text = "\n".join(a.name for a in labels)
    buttons = [a for a in contents(desktop, box) if a.getRoleName() == "push button"]
    if not buttons:
        raise Failure(f"{where}: the message box has no button")
    desktop.press(buttons[0])
    desktop.until(lambda: box not in windows_of(program), 30, f"{where}: the message box gone")
    return text


def log_in(program, texts, where, credentials):
    """Through the login window: a mistyped password first (refused), then
    the right one, each typed into the boxes and sent with Return in the
    password box; the right one tried again while the login says to wait
    after the failure, as a person does."""
    desktop = program.desktop
    login = window_named(program, texts("Admin Login"))
    check_names(desktop, login, texts, where + ", login")
    user = expect_named(program, "text", texts("username"), where)
    password = expect_named(program, "password text", texts("password"), where)

    def submit(typed):
        desktop.set_text(user, credentials[0])
        desktop.set_text(password, typed)
        password.queryComponent().grabFocus()
        desktop.until(lambda: password.getState().contains(desktop.pyatspi.STATE_FOCUSED), 10,
                      f"{where}: the password box focused")
        press_key(desktop, RETURN)

    submit(credentials[1] + "x")
    refusal = acknowledge(program, texts, where + ", mistyped", "  Error!")
    if refusal.strip() != texts("Either Username or Password is Invalid!").strip():
        fail(f"{where}: a mistyped password refused with {refusal!r}")
    deadline = time.monotonic() + 60
    while True:
        submit(credentials[1])
        desktop.until(lambda: login not in windows_of(program)
                      or any(w.getRoleName() == "alert" for w in windows_of(program)), 30,
                      f"{where}: the login taken or refused")
        if login not in windows_of(program):
            return
        said = acknowledge(program, texts, where + ", slowed", "  Error!")
        if time.monotonic() > deadline:
            raise Failure(f"{where}: the right password refused: {said!r}")


def first_credentials(program, texts, where):
    """Presses "admin" and reads the first start's default credentials off
    the box it shows."""
    desktop = program.desktop
    desktop.press(expect_named(program, "push button", texts("admin"), where))
    notice = acknowledge(program, texts, where + ", first entry", "  Entry!")
    values = [m.group(1) for m in map(CREDENTIAL.search, notice.splitlines()) if m]
    if len(values) < 2:
        raise Failure(f"{where}: no credentials in the first entry's notice: {notice!r}")
    return values[0], values[1]


def main_window(program):
    return window_named(program, "Kestrix")


def check_main(program, texts, where):
    desktop = program.desktop
    for role, source in (("push button", "start"), ("push button", "admin"),
                         ("label", "a usage timer by the Kestrix team"),
                         ("push button", "programs I, II and III")):
        expect_named(program, role, texts(source), where)
    window = main_window(program)
    check_names(desktop, window, texts, where)
    check_no_overlap(desktop, window, where)
    return window


def x_of(program, role, name, where):
    return extents(expect_named(program, role, name, where))[0]


def check_mirrored(program, texts, code, where):
    """Right to left: the logo right of the start and admin buttons, the
    picker's first language on the right; left to right the other way."""
    logo = x_of(program, "label", texts("a usage timer by the Kestrix team"), where)
    start = x_of(program, "push button", texts("start"), where)
    english = x_of(program, "push button", "English", where)
    deutsch = x_of(program, "push button", "Deutsch", where)
    rtl = code == "ar"
    if (logo > start) != rtl or (english > deutsch) != rtl:
        fail(f"{where}: {'not ' if rtl else ''}mirrored: logo x {logo}, start x {start}, "
             f"English x {english}, Deutsch x {deutsch}")


ADMIN_WINDOWS = [  # the area's button, and the window's caption
    ("options", "Options I"), ("logs", "Logs I"), ("password", "Set Username and Password"),
    ("policy", None), ("sound", "Mute Sound"), ("about", "About Kestrix")]


def check_admin_area(program, texts, code, where, shots):
    desktop = program.desktop
    expect_named(program, "push button", texts("close admin"), where)
    window = main_window(program)
    if shots:
        screenshot(desktop, os.path.join(shots, f"kestrix-{code}-admin.png"))
    check_names(desktop, window, texts, where + ", admin area")
    check_no_overlap(desktop, window, where + ", admin area")
    check_layout(desktop, window, code, "admin area", where)
    # "next patron" without the workstation's guard says so, in the language.
    desktop.press(expect_named(program, "push button", texts("next patron"), where))
    acknowledge(program, texts, where + ", next patron without the guard", "  Notice!")
    for button, caption in ADMIN_WINDOWS:
        before = set(windows_of(program))
        desktop.press(expect_named(program, "push button", texts(button), where))
        opened = desktop.until(lambda: [w for w in windows_of(program) if w not in before], 30,
                               f"{where}: the window of {button!r}")[0]
        here = f"{where}, {button} window {opened.name!r}"
        if caption is not None and opened.name != texts(caption):
            fail(f"{here}: named {opened.name!r}, not {texts(caption)!r}")
        # Its contents come with it: a control at least.
        desktop.until(lambda: len(contents(desktop, opened)) > 1, 30, f"{here}: contents")
        check_names(desktop, opened, texts, here)
        check_no_overlap(desktop, opened, here)
        check_layout(desktop, opened, code, button, here)
        closes = [a for a in contents(desktop, opened)
                  if a.getRoleName() == "push button" and a.name in (texts("close"), "OK")]
        if not closes:
            raise Failure(f"{here}: no close button")
        desktop.press(closes[0])
        # Closing the password window tells where the credentials are kept.
        desktop.until(lambda: opened not in windows_of(program)
                      or any(w.getRoleName() == "alert" for w in windows_of(program)), 30,
                      f"{here}: closed")
        if any(w.getRoleName() == "alert" for w in windows_of(program)):
            acknowledge(program, texts, here + ", closing")


# Roles whose extents are the widget's own place (a check box's extents are
# its box and text only, which differ with the text's length).
LAID_OUT_ROLES = {"push button", "label", "text", "password text", "image", "frame"}
# Each window's layout in English, for Arabic's to mirror: by the window's key.
english_layouts = {}


def layout_of(desktop, window):
    """(role, x, y, width, height) of WINDOW's controls, in tree order,
    relative to the window, and the window's width."""
    wx, wy, ww, _ = extents(window)
    layout = []
    for accessible in contents(desktop, window)[1:]:
        try:
            role = accessible.getRoleName()
            if role in LAID_OUT_ROLES:
                x, y, w, h = extents(accessible)
                layout.append((role, x - wx, y - wy, w, h))
        except Exception:
            pass
    return ww, layout


def check_layout(desktop, window, code, key, where):
    """English's layout is kept for KEY; Arabic's is English's mirrored:
    every control at the same height and size, its distance from the
    window's right edge English's distance from the left."""
    width, layout = layout_of(desktop, window)
    if code == "en":
        english_layouts[key] = (width, layout)
        return
    if code != "ar" or key not in english_layouts:
        return
    english_width, english = english_layouts[key]
    if english_width != width or len(english) != len(layout):
        fail(f"{where}: not English's window: width {width} vs {english_width}, "
             f"{len(layout)} vs {len(english)} controls")
        return
    for (role, x, y, w, h), (en_role, en_x, en_y, en_w, en_h) in zip(layout, english):
        # One pixel of rounding: Qt mirrors inside a frame's border.
        mirrored = width - en_x - en_w
        if role != en_role or (y, w, h) != (en_y, en_w, en_h) or abs(x - mirrored) > 1:
            fail(f"{where}: {role} at x {x} (width {w}), English's {en_role} at x {en_x} "
                 f"(width {en_w}): mirrored it stands at {mirrored}")


def check_lockout(program, texts, code, where, shots):
    desktop = program.desktop
    expect_named(program, "label", texts("Lockout Screen"), where)
    admin = expect_named(program, "push button", texts("admin"), where)
    lockout = next(w for w in windows_of(program) if admin in contents(desktop, w))
    if not lockout.name or lockout.name != texts("Lockout Screen"):
        fail(f"{where}: the lockout window is named {lockout.name!r}")
    check_names(desktop, lockout, texts, where)
    check_no_overlap(desktop, lockout, where)
    check_layout(desktop, lockout, code, "lockout", where)
    if shots:
        screenshot(desktop, os.path.join(shots, f"kestrix-{code}-lockout.png"))
    return admin


def one_language(desktop, kestrix, texts, code, locale, shots):
    where = f"{code} main window"
    program = desktop.start(kestrix, locale=locale)
    check_layout(desktop, check_main(program, texts, where), code, "main", where)
    check_mirrored(program, texts, code, where)
    if shots:
        screenshot(desktop, os.path.join(shots, f"kestrix-{code}-main.png"))
    credentials = first_credentials(program, texts, where)
    log_in(program, texts, f"{code} login", credentials)
    check_admin_area(program, texts, code, f"{code} admin area", shots)
    program.stop()

    where = f"{code} lockout"
    program = desktop.start(kestrix, locale=locale,
                            settings="[ControlSettings]\nchkNTValue=1\n")
    admin = check_lockout(program, texts, code, where, shots)
    # The administrator's login above it offers "next patron".
    desktop.press(admin)
    login = window_named(program, texts("Admin Login"))
    check_names(desktop, login, texts, where + ", login")
    expect_named(program, "push button", texts("next patron"), where + ", login")
    log_in(program, texts, where + ", login", credentials)
    # Released: the main window in the same language.
    expect_named(program, "push button", texts("start"), where + ", released")
    program.stop()


RUN_SETTINGS = """[TextSettings]
txtSiteLanguageText=fr
txtHoursText=00
txtMinutesText=00
txtSecondsText=03
txtProgramText=sleep 100
txtTitleText=Sleeper
[ControlSettings]
chkStartProgramValue=1
chkProgramVisible=True
lblTitleVisible=True
picProgramsVisible=True
chkLockoutValue=1
"""


def the_picker(desktop, kestrix, translations_dir, sources):
    """Site French; the patron picks Deutsch; a run ends on the lockout, and
    the next patron finds French; so does a restart."""
    fr = Texts(translations_dir, "fr", sources)
    de = Texts(translations_dir, "de", sources)
    where = "picker"
    program = desktop.start(kestrix, locale="en_GB.UTF-8", settings=RUN_SETTINGS)
    check_main(program, fr, where + ", site French")
    # The first start's credentials, from the notice in French; the login is
    # closed again.
    credentials = first_credentials(program, fr, where)
    window_named(program, fr("Admin Login"))
    desktop.press(expect_named(program, "push button", fr("close"), where + ", login"))
    desktop.until(lambda: not any(w.name == fr("Admin Login") for w in windows_of(program)), 30,
                  f"{where}: the login closed")
    desktop.press(expect_named(program, "push button", "Deutsch", where))
    # At once: the names change without anything else done.
    check_main(program, de, where + ", Deutsch picked")
    # The patron's run in German ends, and the lockout shows: in French.
    desktop.press(expect_named(program, "check box", "Sleeper", where))
    desktop.press(expect_named(program, "push button", de("start"), where))
    check_lockout(program, fr, "fr", where + ", lockout after the run", None)
    desktop.press(expect_named(program, "push button", fr("admin"), where))
    log_in(program, fr, where + ", lockout login", credentials)
    check_main(program, fr, where + ", next patron")
    # A restart after a German pick is French too.
    desktop.press(expect_named(program, "push button", "Deutsch", where))
    check_main(program, de, where + ", Deutsch picked again")
    home = program.home
    program.stop()
    program = desktop.start(kestrix, locale="en_GB.UTF-8", home=home)
    check_main(program, fr, where + ", restarted")
    program.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kestrix")
    parser.add_argument("translations")
    parser.add_argument("--shots")
    parser.add_argument("--only", help="languages to test, e.g. ar,de (default: all)")
    parser.add_argument("--no-picker", action="store_true")
    options = parser.parse_args()
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)
    sources = set()
    for code, _ in LANGUAGES[1:]:
        sources |= set(read_ts(os.path.join(options.translations, f"kestrix_{code}.ts")))
    sources = sorted(sources)
    only = options.only.split(",") if options.only else [code for code, _ in LANGUAGES]
    with Desktop() as desktop:
        for code, locale in LANGUAGES:
            if code not in only:
                continue
            texts = Texts(options.translations, code, sources)
            try:
                one_language(desktop, options.kestrix, texts, code, locale, options.shots)
            except Failure as failure:
                fail(f"{code}: {failure}")
            for program in desktop.programs:
                program.stop()
            print(f"{code}: done")
        if not options.no_picker:
            try:
                the_picker(desktop, options.kestrix, options.translations, sources)
            except Failure as failure:
                fail(f"picker: {failure}")
            print("picker: done")
        if failures:
            desktop.print_logs()
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
