#!/usr/bin/python3
"""End-to-end tests of the Windows program: the real .exe under wine, on a private X server
with a window manager, driven with keys and clicks (xdotool).

    /usr/bin/python3 tests/e2e/windows/run_wine_e2e.py --program build-windows/program/X.exe \
        --screenshots build-windows/screenshots/windows --title "..." --version 1.15 \
        --site https://... --settings-key 'HKCU\\Software\\...\\Settings' \
        [--installer build-windows/X-1.15-win64.exe] [--scenario NAME ...] [--keep-temp]

Wine's windows are X windows, but there is no accessibility tree: the checks read what a
person can tell from outside the program. Windows are told apart by their title and their
size, the stored date is read from wine's registry, the pages the program opens come out
of wine's own browser launcher into a recording script, and every window is photographed
into the screenshot folder for a person to look at.

One wine prefix serves the whole run (making one takes half a minute): it is fresh at the
start, and the scenarios run in an order in which each one's start-up also checks what the
one before left behind (a normal end, a killed copy). The closing line reads
"N passed, N failed".
"""

import sys

sys.dont_write_bytecode = True

import argparse  # noqa: E402
import datetime  # noqa: E402
import glob  # noqa: E402
import os  # noqa: E402
import re  # noqa: E402
import shutil  # noqa: E402
import signal  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402
import traceback  # noqa: E402
import urllib.parse  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from vuzo_e2e import environment  # noqa: E402
from vuzo_e2e.checks import ScenarioFailure, check, check_equal  # noqa: E402

WAIT = 30.0          # the longest one step may take: wine starts a program in seconds, not at once
POLL = 0.1
HELPER_TIMEOUT = 60  # seconds a helper command (xdotool, wine reg, import) may take
WINE_FONTS = "/usr/share/wine/fonts"
OTHER_PROGRAM = "Another program"

# Client areas of the windows in pixels at 96 dots per inch, as the layouts give them in
# twips (15 to a pixel). The main and the reading window carry their menu bar above it.
MAIN_WIDTH, MAIN_CLIENT_HEIGHT = 7455 // 15, 4215 // 15
READING_WIDTH, READING_CLIENT_HEIGHT = 7920 // 15, 6435 // 15
ABOUT_SIZE = (6825 // 15, 3870 // 15)
CLOSING_SIZE = (11115 // 15, 4725 // 15)
# Where the sign picture stands on the reading window's first page, from the window's client
# area (the tab control at 600 twips, its page at 360, the picture at 4680, 160); the menu
# bar's height is added to the top.
PICTURE_LEFT, PICTURE_TOP, PICTURE_SIZE = 4680 // 15, (600 + 360 + 160) // 15, 200


def wait_for(description, probe, timeout=WAIT):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise ScenarioFailure(f"timed out waiting for {description}")
        time.sleep(POLL)


# ----------------------------------------------------------------------------------------
# The private desktop and its wine prefix


class Wine:
    """The run's private desktop (X server, window manager, home folder) with a wine prefix
    of its own, and the tools that work on both."""

    def __init__(self, desktop, arguments):
        self.desktop = desktop
        self.arguments = arguments
        # Nothing of another wine set-up (a prefix, a search path for libraries) comes in.
        self.env = {key: value for key, value in desktop.env.items() if not key.startswith("WINE")}
        self.prefix = os.path.join(desktop.root, "wine")
        self.env.update({
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # No offer to download wine's Mono and Gecko; no menu entries written for what the
            # installer puts in the Start menu.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "WINEARCH": "win64",
        })
        self.logs = desktop.logs
        self.screenshots = arguments.screenshots
        self.pages = desktop.opened_pages
        self.helper_processes = []

    def run(self, *command, check_status=True, timeout=HELPER_TIMEOUT):
        result = subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, errors="replace", timeout=timeout)
        if check_status and result.returncode != 0:
            raise ScenarioFailure(f"{' '.join(command)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def wine(self, *arguments, check_status=True, timeout=HELPER_TIMEOUT):
        return self.run("wine", *arguments, check_status=check_status, timeout=timeout)

    def prepare(self):
        """Makes the prefix: wine's own faces in its Fonts folder, where the program's font
        look-up finds them, and wine's browser launcher handing every address to the
        recording script instead of a browser."""
        started = time.monotonic()
        self.run("wine", "wineboot", "--init", timeout=300)
        self.run("wineserver", "--wait", timeout=300)
        fonts = os.path.join(self.prefix, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for face in glob.glob(os.path.join(WINE_FONTS, "*.ttf")):
            shutil.copy(face, fonts)
        # Wine has no Verdana, the face the forms name most; its own choice for a missing
        # face is a serif one, wider and taller. DejaVu Sans, which Debian's font
        # configuration gives for Verdana too, was drawn to Verdana's measures.
        for family in ("Verdana", "MS Sans Serif"):
            self.wine("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", family, "/d", "DejaVu Sans", "/f")
        recorder = os.path.join(self.desktop.bin, "xdg-open")
        self.wine("reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", "Browsers", "/d", recorder, "/f")
        print(f"wine prefix ready ({time.monotonic() - started:.1f} s)", flush=True)

    def user_folder(self, *parts):
        """A folder of the prefix's own user, as a path on this machine."""
        users = os.path.join(self.prefix, "drive_c", "users")
        homes = [entry for entry in os.listdir(users) if entry != "Public"]
        check(len(homes) == 1, f"the prefix has {len(homes)} user folders: {homes}")
        return os.path.join(users, homes[0], *parts)

    # The registry ---------------------------------------------------------------------

    def reg_values(self, key):
        """The values of a registry key as {name: data}, or None when the key is missing."""
        result = subprocess.run(["wine", "reg", "query", key], env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, errors="replace", timeout=HELPER_TIMEOUT)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            match = re.match(r"^\s{4}(.*?)\s{4}(REG_\w+)\s{4}(.*)$", line)
            if match:
                values[match.group(1)] = match.group(3)
        return values

    def stored_duration(self):
        values = self.reg_values(self.arguments.settings_key)
        check(values is not None, f"no registry key {self.arguments.settings_key}")
        return values.get("Duration")

    def store_duration(self, value):
        self.wine("reg", "add", self.arguments.settings_key, "/v", "Duration", "/t", "REG_SZ", "/d", value, "/f")

    # The pages the program handed to the shell ---------------------------------------

    def opened_pages(self):
        if not os.path.exists(self.pages):
            return []
        with open(self.pages, encoding="utf-8") as log:
            return log.read().splitlines()

    def wait_opened(self, count):
        wait_for(f"{count} page(s) to reach the browser launcher", lambda: len(self.opened_pages()) >= count)
        time.sleep(0.5)  # one more would show up now
        return self.opened_pages()

    # The X server ---------------------------------------------------------------------

    def xdotool(self, *arguments):
        return self.run("xdotool", *arguments)

    def press(self, *keys):
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.05)

    def type_text(self, text):
        self.xdotool("type", "--delay", "60", text)

    def active_window(self):
        out = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
        ids = [int(word.strip(","), 16) for word in out.split() if word.startswith("0x")]
        return ids[0] if ids and ids[0] else None

    def stacking(self):
        out = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(word.strip(","), 16) for word in out.split() if word.startswith("0x")]

    def focus_window(self):
        out = self.run("xdotool", "getwindowfocus", check_status=False).strip()
        return int(out) if out.isdigit() else None

    def activate(self, window):
        """Makes a window the active one, as a click on its title bar does, and waits until
        it holds the keyboard: wine takes the focus over from the window manager a moment
        after the window manager activates the window."""
        def activated():
            # Refused now and then on a busy machine while the window manager catches up.
            result = subprocess.run(["xdotool", "windowactivate", "--sync", str(window.id)], env=self.env,
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=HELPER_TIMEOUT)
            return result.returncode == 0
        wait_for("the window manager to activate the window", activated)
        wait_for("the window to become active", lambda: self.active_window() == window.id)
        wait_for("the window to take the keyboard", lambda: self.focus_window() == window.id)

    def screenshot(self, window, file_name):
        os.makedirs(self.screenshots, exist_ok=True)
        path = os.path.join(self.screenshots, file_name)
        self.run("import", "-window", str(window.id), path)
        return path

    def other_program(self):
        """Another program's window on the same desktop."""
        process = subprocess.Popen(["xmessage", "-geometry", "+20+20", "-title", OTHER_PROGRAM, OTHER_PROGRAM],
                                   env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=environment.die_with_parent)
        self.helper_processes.append(process)

        def shown():
            out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{OTHER_PROGRAM}$", check_status=False)
            return out.split()[0] if out.split() else None
        return XWindow(self, int(wait_for("another program's window", shown)))

    def end_helpers(self):
        for process in self.helper_processes:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=5)
        self.helper_processes.clear()


class XWindow:
    """One top-level window on the X server: wine gives each Windows window one."""

    def __init__(self, wine, window_id):
        self.wine = wine
        self.id = window_id

    def title(self):
        return self.wine.run("xdotool", "getwindowname", str(self.id), check_status=False).strip()

    def geometry(self):
        """Position on the screen and size of the window's own area (the window manager's
        frame excluded): x, y, width, height."""
        out = self.wine.run("xwininfo", "-id", str(self.id))
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def size(self):
        return self.geometry()[2:]

    def net_wm_state(self):
        return self.wine.run("xprop", "-id", str(self.id), "_NET_WM_STATE", check_status=False)

    def __eq__(self, other):
        return isinstance(other, XWindow) and other.id == self.id

    def __hash__(self):
        return self.id

    def __repr__(self):
        return f"window 0x{self.id:x}"


# ----------------------------------------------------------------------------------------
# The program


class Program:
    """One run of a Windows program under wine. The wine loader becomes the program's own
    process, so the PID is the program's, and the X windows carry it (_NET_WM_PID)."""

    def __init__(self, wine, executable):
        self.wine = wine
        self.executable = executable
        self.log_path = os.path.join(wine.logs, f"program-{time.monotonic_ns()}.log")
        self.process = subprocess.Popen(["wine", executable], env=wine.env, stdin=subprocess.DEVNULL,
                                        stdout=open(self.log_path, "wb"), stderr=subprocess.STDOUT,
                                        cwd=os.path.dirname(executable), preexec_fn=environment.die_with_parent)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def windows(self):
        """The program's windows that are on the screen."""
        out = self.wine.run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid), check_status=False)
        found = []
        for word in out.split():
            window = XWindow(self.wine, int(word))
            try:
                if window.size() != (1, 1):  # wine's hidden helper windows
                    found.append(window)
            except ScenarioFailure:
                pass  # gone between the search and the look
        return found

    def wait_window(self, description, kind):
        """The program's one window on the screen once it is of the given kind."""
        def probe():
            shown = self.windows()
            check(self.running() or shown, f"the program ended while waiting for {description} "
                                           f"(status {self.process.returncode})")
            return shown[0] if len(shown) == 1 and kind(shown[0]) else None
        return wait_for(description, probe)

    def wait_shown(self, description, kind):
        """One of the program's windows on the screen, of the given kind, beside others."""
        def probe():
            shown = self.windows()
            check(self.running() or shown, f"the program ended while waiting for {description} "
                                           f"(status {self.process.returncode})")
            return next((window for window in shown if kind(window)), None)
        return wait_for(description, probe)

    def wait_only(self, description, kind):
        """Waits for `kind` and checks that nothing else of the program is on the screen."""
        window = self.wait_window(description, kind)
        time.sleep(0.3)
        shown = self.windows()
        check_equal(shown, [window], f"the program's windows with {description}")
        return window

    def wait_exit(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise ScenarioFailure(f"the program did not end within {timeout:.0f} s") from None

    def ask_to_close(self):
        """Asks each of the program's top-level windows to close, as the taskbar's Close and
        taskkill do: WM_CLOSE, without activating the window first."""
        self.wine.wine("taskkill", "/im", os.path.basename(self.executable))

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=WAIT)

    def end(self):
        if self.running():
            self.kill()

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()


# ----------------------------------------------------------------------------------------
# The windows, as a person recognises them: the title and the size of each


class Kinds:
    def __init__(self, arguments):
        self.app_title = arguments.title
        self.window_title = f"{arguments.title} v{arguments.version}"

    def main(self, window):
        return window.title() == self.window_title and window.size()[0] == MAIN_WIDTH

    def reading(self, window):
        return window.title() == self.window_title and window.size()[0] == READING_WIDTH

    def about(self, window):
        return window.title() == self.window_title and window.size() == ABOUT_SIZE

    def closing(self, window):
        return window.title() == self.window_title and window.size() == CLOSING_SIZE

    def message(self, window):
        """A message box: the application's title without the version."""
        return window.title() == self.app_title


def describe(window):
    x, y, width, height = window.geometry()
    return f"{window.title()!r} {width}x{height} at {x},{y}"


def check_centred(window, what, screen_width=1280):
    x, _, width, _ = window.geometry()
    check(abs(x + width / 2 - screen_width / 2) <= 1, f"{what} is not centred across the screen: {describe(window)}")


def menu_bar_height(window, client_height):
    height = window.size()[1] - client_height
    check(10 <= height <= 40, f"the window is {window.size()}, its client area {client_height} high: "
                              f"no room for a menu bar")
    return height


def picture_difference(wine, window, menu_height, picture):
    """How far the reading window's sign picture is from a picture file: 0 when the window
    shows it pixel for pixel, about 1 when nothing alike. Searched for in a small area
    around the picture's place, so a shift by a few pixels still finds it."""
    shot = os.path.join(wine.logs, "reading-window.png")
    area = os.path.join(wine.logs, "picture-area.png")
    wine.run("import", "-window", str(window.id), shot)
    margin = 16
    wine.run("convert", shot, "-crop",
             f"{PICTURE_SIZE + 2 * margin}x{PICTURE_SIZE + 2 * margin}"
             f"+{PICTURE_LEFT - margin}+{PICTURE_TOP + menu_height - margin}", "+repage", area)
    result = subprocess.run(["compare", "-metric", "RMSE", "-subimage-search", "-dissimilarity-threshold", "1",
                             area, picture, "null:"], env=wine.env, capture_output=True, text=True,
                            timeout=HELPER_TIMEOUT)
    match = re.search(r"\(([0-9.eE+-]+)\)", result.stderr)
    check(match is not None, f"compare gave no measure: {result.stderr.strip()}")
    return float(match.group(1))


# ----------------------------------------------------------------------------------------
# Scenarios


def today_iso():
    return datetime.date.today().isoformat()


class TodayWatch:
    """Today, taken when a step starts and again when it is checked, so that a run passing
    midnight does not fail."""

    def __init__(self):
        self.started = today_iso()

    def dates(self):
        return {self.started, today_iso()}


def click_in(wine, window, left, top):
    """A click at a point of the window's client area given in twips."""
    x, y, _, _ = window.geometry()
    # Off the window first: a move to where the pointer already is would be waited for in vain.
    wine.xdotool("mousemove", "0", "0")
    wine.xdotool("mousemove", "--sync", str(x + left // 15), str(y + top // 15))
    wine.xdotool("click", "1")


def click_exit(wine, closing):
    """A click on the closing screen's Exit (at 6000, 2760, 1245 x 375 twips)."""
    click_in(wine, closing, 6000 + 1245 // 2, 2760 + 375 // 2)


# The refer-a-friend boxes (in the frame at 120, 3240; each 3375 x 285 twips): what is typed
# into each, and what the address carries, trimmed.
REFERRAL_BOXES = {
    "Your Name": (120 + 85, 3240 + 360),
    "Your Email Address": (120 + 3600, 3240 + 360),
    "Friend's Name": (120 + 85, 3240 + 720),
    "Friend's Email Address": (120 + 3600, 3240 + 720),
}
REFERRAL = {
    "Your Name": ("  Mara Vell  ", "Mara Vell"),
    "Your Email Address": ("mara.vell@example.org", "mara.vell@example.org"),
    "Friend's Email Address": ("zoe+hara@example.net", "zoe+hara@example.net"),
    "Friend's Name": ("Zoe O'Hara ", "Zoe O'Hara"),
}
REFERRAL_MESSAGE = "Love & luck = 100% joy? #1"


def refer_a_friend(wine, closing):
    """Fills the refer-a-friend form with clicks and keys and sends it: the boxes drop their
    placeholders when entered, the message box out of sight below the form is reached with
    Tab from the friend's name."""
    for box, (typed, _) in REFERRAL.items():
        left, top = REFERRAL_BOXES[box]
        click_in(wine, closing, left + 3375 // 2, top + 285 // 2)
        wine.type_text(typed)
    click_in(wine, closing, *REFERRAL_BOXES["Friend's Name"])
    wine.press("End", "Tab", "ctrl+a")
    wine.type_text(REFERRAL_MESSAGE)
    # "Refer A Friend Now" at 1920, 1080 in the frame, 3375 x 285.
    click_in(wine, closing, 120 + 1920 + 3375 // 2, 3240 + 1080 + 285 // 2)


def enter_reading(wine, main):
    """Types the names and picks 21 July 1985 from the keyboard, then asks for the reading."""
    wine.activate(main)
    for name in ("ana", "bo", "ruiz"):
        wine.type_text(name)
        wine.press("Tab")
    # The lists open on January, 1 and 1900.
    wine.xdotool("key", "--delay", "40", "--repeat", "6", "Down")
    wine.press("Tab")
    wine.xdotool("key", "--delay", "40", "--repeat", "20", "Down")
    wine.press("Tab")
    wine.xdotool("key", "--delay", "40", "--repeat", "85", "Down")
    wine.press("Tab", "Return")


def reading_and_closing(wine, kinds, arguments):
    """A first start with nothing stored: the main window first, centred, today's date in
    the registry; a Leo reading typed from the keyboard shows the Leo picture; both tabs;
    Back; the About box; Online Help reaches the shell; File, Exit brings the closing screen,
    whose link reaches the shell and whose Exit ends the process."""
    check(wine.reg_values(arguments.settings_key) is None, "the fresh prefix already holds the setting")
    today = TodayWatch()
    program = Program(wine, arguments.program)
    main = program.wait_only("the main window", kinds.main)
    check_centred(main, "the main window")
    menu_height = menu_bar_height(main, MAIN_CLIENT_HEIGHT)
    wait_for("the reminder date of the first start", lambda: wine.reg_values(arguments.settings_key))
    check(wine.stored_duration() in today.dates(),
          f"the date stored at the first start is {wine.stored_duration()!r}, not today")
    wine.screenshot(main, "main-window.png")

    enter_reading(wine, main)
    reading = program.wait_only("the reading window", kinds.reading)
    check_centred(reading, "the reading window")
    check_equal(menu_bar_height(reading, READING_CLIENT_HEIGHT), menu_height, "the reading window's menu bar height")
    signs = os.path.join(arguments.source, "resources", "signs")
    leo = picture_difference(wine, reading, menu_height, os.path.join(signs, "leo.jpg"))
    check(leo < 0.02, f"the reading window does not show the Leo picture (difference {leo:.3f})")
    aquarius = picture_difference(wine, reading, menu_height, os.path.join(signs, "aquarius.jpg"))
    check(aquarius > 0.1, f"the Leo picture cannot be told from Aquarius (difference {aquarius:.3f})")
    wine.screenshot(reading, "reading-sun-sign-profile.png")
    # From Back, the focus goes to the tab strip; the arrow shows the second tab.
    wine.activate(reading)
    wine.press("Tab", "Right")
    time.sleep(0.5)
    wine.screenshot(reading, "reading-vuzo-profile.png")

    wine.press("alt+b")
    main_again = program.wait_only("the main window after Back", kinds.main)
    check_equal(main_again, main, "the window shown after Back")
    wine.screenshot(main, "main-window-after-back.png")

    wine.activate(main)
    wine.press("alt+h", "a")
    about = program.wait_shown("the About box", kinds.about)
    check_centred(about, "the About box")
    wine.screenshot(about, "about-box.png")
    wine.activate(about)
    wine.press("Escape")
    program.wait_only("the main window after the About box", kinds.main)

    wine.activate(main)
    wine.press("alt+h", "o")
    check_equal(wine.wait_opened(1), [arguments.site + "/tesra-free-love-vudavadev/tesra-free-love-astrology-help.html"],
                "pages opened through the shell after Online Help")

    wine.activate(main)
    wine.press("alt+f", "x")
    closing = program.wait_only("the closing screen after File, Exit", kinds.closing)
    check_centred(closing, "the closing screen")
    wine.screenshot(closing, "closing-screen.png")

    # "Click Here To Visit Lunevia Softwares": in the frame at 7320, 120, the caption at 75, 4250.
    click_in(wine, closing, 7320 + 75 + 300, 120 + 4250 + 100)
    pages = wine.wait_opened(2)
    check(len(pages) == 2 and pages[1].startswith(arguments.site + "/") and pages[1] != arguments.site + "/",
          f"the software page after the closing screen's link: {pages}")

    refer_a_friend(wine, closing)
    pages = wine.wait_opened(3)
    check_equal(len(pages), 3, "pages opened after one referral")
    address = urllib.parse.urlsplit(pages[2])
    check_equal(f"{address.scheme}://{address.netloc}{address.path}", arguments.site + "/orvu-refer-a-friend.php",
                "the referral page")
    check(re.fullmatch(r"taf1=[A-Za-z0-9%._~-]*(&taf[2-6]=[A-Za-z0-9%._~-]*){5}", address.query),
          f"the referral address reached the shell with characters that are not percent-encoded: {address.query}")
    pairs = urllib.parse.parse_qsl(address.query, keep_blank_values=True, strict_parsing=True, errors="strict")
    check_equal(pairs, [("taf1", REFERRAL["Your Name"][1]), ("taf2", REFERRAL["Your Email Address"][1]),
                        ("taf3", REFERRAL_MESSAGE), ("taf4", REFERRAL["Friend's Name"][1]),
                        ("taf5", REFERRAL["Friend's Email Address"][1]),
                        ("taf6", arguments.site + "/tesra-free-love-vudavadev/")],
                "the values the referral address carries to the shell")

    click_exit(wine, closing)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's Exit")
    check_equal(program.windows(), [], "windows left after Exit")
    wine.end_helpers()


def single_copy(wine, kinds, arguments):
    """A start after a copy that ended normally, and one after a copy that was killed, each
    shows the main window; a second copy says "Application is already running" in a message
    box and ends on OK, the first going on.

    Wine numbers its processes afresh each time its server starts, so a copy started once the
    server has gone gets the process number of the copy before it: a lock that remembers the
    number of its holder would take the new copy for the old one."""
    def fresh_start(after):
        wine.run("wineserver", "--wait", timeout=WAIT)
        program = Program(wine, arguments.program)
        window = program.wait_window(f"the first window after {after}",
                                     lambda window: kinds.main(window) or kinds.message(window))
        check(kinds.main(window), f"a start after {after} shows {describe(window)}, not the main window")
        return program, window

    def refused_copy(first, first_window):
        copy = Program(wine, arguments.program)
        message = copy.wait_only("the message of a second copy", kinds.message)
        wine.screenshot(message, "already-running.png")
        wine.activate(message)
        wine.press("Return")
        check_equal(copy.wait_exit(), 0, "exit status of the second copy after OK")
        check(first.running(), "the first copy ended when a second one started")
        check_equal(first.windows(), [first_window], "the first copy's windows after a second one was refused")

    def end_normally(program, main):
        wine.activate(main)
        wine.press("alt+f", "x")
        closing = program.wait_only("the closing screen after File, Exit", kinds.closing)
        click_exit(wine, closing)
        check_equal(program.wait_exit(), 0, "exit status after the closing screen's Exit")

    program, main = fresh_start("a fresh start of wine")
    end_normally(program, main)
    program, main = fresh_start("a copy that ended through Exit")
    refused_copy(program, main)
    program.kill()
    program, main = fresh_start("a copy that was killed")
    refused_copy(program, main)
    end_normally(program, main)


def update_reminder(wine, kinds, arguments):
    """A reminder date twenty days old in the registry brings the update question before
    the main window; Yes opens the download page through the shell and stores today."""
    before = len(wine.opened_pages())
    today = TodayWatch()
    wine.store_duration((datetime.date.today() - datetime.timedelta(days=20)).isoformat())
    program = Program(wine, arguments.program)
    question = program.wait_only("the update question before the main window",
                                 lambda window: kinds.message(window) or kinds.main(window))
    check(kinds.message(question), f"a start with an old reminder date shows {describe(question)} first")
    wine.screenshot(question, "update-question.png")
    wine.activate(question)
    wine.press("Return")  # Yes is the default answer
    main = program.wait_only("the main window after the update question", kinds.main)
    pages = wine.wait_opened(before + 1)[before:]
    check_equal(pages, [arguments.site + "/tesra-free-love-vudavadev/download-tesra-free-love-vudavadev.html"],
                "pages opened after Yes")
    check(wine.stored_duration() in today.dates(), f"after Yes the stored date is {wine.stored_duration()!r}")
    wine.activate(main)
    wine.press("alt+f", "x")
    closing = program.wait_only("the closing screen after File, Exit", kinds.closing)
    click_exit(wine, closing)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's Exit")


def closing_screen_on_top(wine, kinds, arguments):
    """The main window asked to close from outside (as the taskbar's Close does) while
    another program is active: the closing screen comes up kept above other windows, and
    stays above the other program's window when that one is activated again."""
    program = Program(wine, arguments.program)
    main = program.wait_only("the main window", kinds.main)
    other = wine.other_program()
    wine.activate(other)
    program.ask_to_close()
    closing = program.wait_only("the closing screen", kinds.closing)
    check("_NET_WM_STATE_ABOVE" in closing.net_wm_state(), "the closing screen is not kept above other windows")
    wine.activate(other)
    time.sleep(0.5)
    stacking = wine.stacking()
    check(closing.id in stacking and other.id in stacking, f"windows missing from the stacking list {stacking}")
    check(stacking.index(closing.id) > stacking.index(other.id),
          "the closing screen went below another program's window when that one was activated")
    click_exit(wine, closing)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's Exit")


def installer_is_64_bit_per_user(path):
    """Whether an installer is a 64-bit program that asks for no administrator rights."""
    with open(path, "rb") as program:
        data = program.read()
    pe = int.from_bytes(data[0x3C:0x40], "little")
    machine = int.from_bytes(data[pe + 4:pe + 6], "little")
    check_equal(data[pe:pe + 4], b"PE\0\0", "the installer's header")
    check_equal(hex(machine), hex(0x8664), "the installer's machine (x86-64)")
    levels = set(re.findall(rb'requestedExecutionLevel\s+level="(\w+)"', data))
    check_equal(levels, {b"asInvoker"}, "the execution levels the installer's manifest asks for")


def installer(wine, kinds, arguments):
    """A silent install for the current user alone: the program folder under the user's
    local programs folder, a Start-menu entry, an entry among the installed programs; the
    installed program starts and stores its date; a silent uninstall removes all of it but
    the setting."""
    installer_is_64_bit_per_user(arguments.installer)
    folder = wine.user_folder("AppData", "Local", "Programs", os.path.splitext(os.path.basename(arguments.program))[0])
    shortcut = wine.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                f"{arguments.title}.lnk")
    uninstall_key = rf"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\{os.path.basename(folder)}"
    check(not os.path.exists(folder), f"{folder} is there before the install")

    setup = subprocess.run(["wine", arguments.installer, "/S"], env=wine.env, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, errors="replace", timeout=300)
    check_equal(setup.returncode, 0, "exit status of the silent install")
    executable = os.path.join(folder, os.path.basename(arguments.program))
    for part in (os.path.basename(arguments.program), "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                 "Qt-LICENSE-LGPL-3.txt", "Qt-LICENSE-GPL-3.txt", "Qt-NOTICE.txt", "libstdc++-6.dll",
                 os.path.join("platforms", "qwindows.dll"), os.path.join("styles", "qwindowsvistastyle.dll"),
                 os.path.join("imageformats", "qjpeg.dll"), "Uninstall.exe"):
        check(os.path.isfile(os.path.join(folder, part)), f"the install lacks {part}")
    with open(os.path.join(folder, "Qt-LICENSE-LGPL-3.txt"), encoding="utf-8") as text:
        check("GNU LESSER GENERAL PUBLIC LICENSE" in text.read(), "Qt-LICENSE-LGPL-3.txt is not the LGPL")
    drive = os.path.join(wine.prefix, "drive_c")
    for elsewhere in glob.glob(os.path.join(drive, "Program Files*", "*")):
        check(os.path.basename(folder).lower() not in elsewhere.lower(), f"the install wrote {elsewhere}")
    check(os.path.isfile(shortcut), f"no Start-menu entry at {shortcut}")
    with open(shortcut, "rb") as link:
        target = link.read()
    name = os.path.basename(arguments.program)
    check(name.encode("utf-16-le") in target or name.encode() in target,
          f"the Start-menu entry does not lead to {name}")
    listed = wine.reg_values(uninstall_key)
    check(listed is not None, f"the program is not listed with the installed programs ({uninstall_key})")
    check_equal(listed.get("DisplayName"), arguments.title, "the name listed with the installed programs")
    check_equal(listed.get("DisplayVersion"), arguments.version, "the version listed")
    check(listed.get("UninstallString", "").lower().endswith('uninstall.exe"') and
          folder.split(os.sep)[-1].lower() in listed.get("UninstallString", "").lower(),
          f"the uninstaller listed: {listed.get('UninstallString')!r}")
    check(wine.reg_values(uninstall_key.replace("HKCU", "HKLM", 1)) is None, "the install wrote to the machine's keys")

    program = Program(wine, executable)
    main = program.wait_only("the installed program's main window", kinds.main)
    wine.screenshot(main, "installed-main-window.png")
    wait_for("the installed program's reminder date", lambda: wine.reg_values(arguments.settings_key))
    stored = wine.stored_duration()
    wine.activate(main)
    wine.press("alt+f", "x")
    closing = program.wait_only("the closing screen", kinds.closing)
    click_exit(wine, closing)
    check_equal(program.wait_exit(), 0, "exit status of the installed program")

    # The uninstaller copies itself to the temporary folder and goes on from there.
    remove = subprocess.run(["wine", os.path.join(folder, "Uninstall.exe"), "/S"], env=wine.env,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace", timeout=300)
    check_equal(remove.returncode, 0, "exit status of the silent uninstall")
    wait_for("the program folder to go", lambda: not os.path.exists(folder), timeout=120)
    check(not os.path.exists(shortcut), "the Start-menu entry stayed")
    check(wine.reg_values(uninstall_key) is None, "the entry among the installed programs stayed")
    check_equal(wine.stored_duration(), stored, "the setting after the uninstall")


SCENARIOS = {
    "reading_and_closing": reading_and_closing,
    "closing_screen_on_top": closing_screen_on_top,
    "single_copy": single_copy,
    "update_reminder": update_reminder,
    "installer": installer,
}
# Run only when given an installer to try.
NEEDS_INSTALLER = {"installer"}


# ----------------------------------------------------------------------------------------
# The run


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the Windows program, in a folder that runs as it is")
    parser.add_argument("--screenshots", required=True, help="folder for the screenshots of this run")
    parser.add_argument("--title", required=True, help="the program's title, as the build names it")
    parser.add_argument("--version", required=True, help="the program's version, as the build numbers it")
    parser.add_argument("--site", required=True, help="the maker's site address, as the build has it")
    parser.add_argument("--settings-key", required=True, help="the registry key of the program's setting")
    parser.add_argument("--installer", help="the Windows installer, or the folder that holds it alone, "
                                            "for the installer scenario")
    parser.add_argument("--scenario", action="append", default=[], choices=list(SCENARIOS),
                        help="run only this scenario (may be repeated)")
    parser.add_argument("--keep-temp", action="store_true", help="keep the temporary folder (prefix, logs, pages)")
    parser.add_argument("--list", action="store_true", help="list the scenarios and stop")
    return parser.parse_args()


def run_scenario(name, wine, kinds, arguments):
    started = time.monotonic()
    programs_before = {pid for pid, _, _ in environment.descendants()}
    passed = False
    try:
        SCENARIOS[name](wine, kinds, arguments)
        passed = True
    except ScenarioFailure as failure:
        print(f"FAILED: {name}: {failure}", flush=True)
    except Exception:  # a fault in the scenario itself fails it just the same
        traceback.print_exc()
    finally:
        if not passed:
            # The whole screen as the failure left it, and what the window manager said.
            wine.run("import", "-window", "root", os.path.join(wine.logs, f"failed-{name}.png"), check_status=False)
            with open(os.path.join(wine.logs, "openbox.log"), encoding="utf-8", errors="replace") as log:
                said = log.read().strip()
            if said:
                print(f"--- window manager ---\n{said[-2000:]}", flush=True)
        wine.end_helpers()
        # Whatever copy of the program is still up is ended by its PID, so the next scenario
        # starts from a desktop without it.
        left = [pid for pid, command, state in environment.descendants()
                if pid not in programs_before and state != "Z" and command.lower().startswith("tesrafree")]
        if left:
            environment.end_processes(left)
            if passed:
                print(f"FAILED: {name}: the program was still running at the end", flush=True)
                passed = False
    print(f"{'PASS' if passed else 'FAIL'} {name} ({time.monotonic() - started:.1f} s)", flush=True)
    return passed


def main():
    arguments = parse_arguments()
    if arguments.list:
        print("\n".join(SCENARIOS))
        return 0
    arguments.program = os.path.abspath(arguments.program)
    arguments.screenshots = os.path.abspath(arguments.screenshots)
    arguments.source = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
    arguments.site = arguments.site.rstrip("/")
    if arguments.installer and os.path.isdir(arguments.installer):
        found = glob.glob(os.path.join(arguments.installer, "*.exe"))
        if len(found) != 1:
            print(f"{arguments.installer} holds {len(found)} installers", file=sys.stderr)
            return 2
        arguments.installer = found[0]
    if arguments.installer:
        arguments.installer = os.path.abspath(arguments.installer)
    if not os.path.isfile(arguments.program):
        print(f"no program at {arguments.program}", file=sys.stderr)
        return 2

    environment.clean_up_on_any_end()
    started = time.monotonic()
    desktop = environment.PrivateDesktop("wine", keep=arguments.keep_temp)
    passed = failed = 0
    try:
        desktop.start()
        wine = Wine(desktop, arguments)
        wine.prepare()
        kinds = Kinds(arguments)
        chosen = arguments.scenario or [name for name in SCENARIOS
                                         if name not in NEEDS_INSTALLER or arguments.installer]
        for name in chosen:
            if run_scenario(name, wine, kinds, arguments):
                passed += 1
            else:
                failed += 1
    except Exception:
        traceback.print_exc()
        failed += 1
    finally:
        leftovers = desktop.close()
        if leftovers:
            print(f"FAILED: processes outlived the run: {leftovers}", flush=True)
            failed += 1
        if arguments.keep_temp:
            print(f"kept {desktop.root}", flush=True)
    print(f"wine e2e: {time.monotonic() - started:.1f} s", flush=True)
    print(f"{passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
