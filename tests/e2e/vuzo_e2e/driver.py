"""Drives the real program the way a person does, with keys and clicks sent to the X server
(xdotool), and reads what it shows through the accessibility tree (AT-SPI).

Every wait is a poll with a deadline; nothing here sleeps for a fixed time and hopes.
"""

import os
import re
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from .checks import ScenarioFailure, check, check_equal  # noqa: E402,F401
from .environment import die_with_parent  # noqa: E402

WAIT = 15.0          # the longest any single step may take before the scenario fails
POLL = 0.04          # how often a wait looks again
HELPER_TIMEOUT = 20  # seconds a helper command (xdotool, xclip, import) may take


def connect_accessibility():
    """Joins the accessibility bus of the session this process runs in: call it once, in
    the scenario's own process, never in the one that sets the private desktop up."""
    Atspi.init()
    # A program that stops answering fails the step instead of holding the run.
    Atspi.set_timeout(5000, 15000)


def pump():
    """Lets the accessibility library take in what the bus has told it."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(description, probe, timeout=WAIT):
    """Polls `probe` until it returns something true, and returns that. An object that
    vanishes between two looks counts as not there yet."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise ScenarioFailure(f"timed out waiting for {description}{detail}")
        time.sleep(POLL)


# ----------------------------------------------------------------------------------------
# Reading the accessibility tree


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name() or ""


def states(node):
    return {state.value_nick for state in node.get_state_set().get_states()}


def has_state(node, state):
    return node.get_state_set().contains(state)


def is_showing(node):
    return has_state(node, Atspi.StateType.SHOWING) and has_state(node, Atspi.StateType.VISIBLE)


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def text(node):
    """The whole text of a text box or label, as the accessibility tree gives it."""
    count = node.get_character_count()
    return node.get_text(0, count) if count > 0 else ""


def children(node):
    return [node.get_child_at_index(index) for index in range(node.get_child_count())]


# Roles whose children are long item lists or closed menus: walked only when asked for.
_CLOSED_CONTAINERS = {"combo box", "menu bar", "menu"}


def walk(node, into_lists=False):
    for child in children(node):
        if child is None:
            continue
        yield child
        if into_lists or role(child) not in _CLOSED_CONTAINERS:
            yield from walk(child, into_lists)


def find_all(root, role_name=None, name_is=None, showing=True, into_lists=False):
    found = []
    for node in walk(root, into_lists):
        if role_name is not None and role(node) != role_name:
            continue
        if name_is is not None and name(node) != name_is:
            continue
        if showing and not is_showing(node):
            continue
        found.append(node)
    return found


def find_one(root, role_name=None, name_is=None, showing=True):
    matches = find_all(root, role_name, name_is, showing)
    if len(matches) != 1:
        raise ScenarioFailure(
            f"expected one {role_name or 'object'} named {name_is!r}, found {len(matches)}")
    return matches[0]


def wait_one(root, role_name, name_is, timeout=WAIT):
    def probe():
        matches = find_all(root, role_name, name_is)
        return matches[0] if len(matches) == 1 else None
    return wait_for(f"the {role_name} {name_is!r}", probe, timeout)


def combo_items(combo, first_only=False):
    lists = [child for child in children(combo) if role(child) == "list"]
    check(len(lists) == 1, f"the list of the combo box {name(combo)!r} is missing")
    if first_only:
        return [name(lists[0].get_child_at_index(0))] if lists[0].get_child_count() else []
    return [name(item) for item in children(lists[0])]


def shows_window(x_geometry, box):
    """Whether an X window (x, y, width, height of its client area) is the one an accessible
    window's extents describe. Under a window manager the accessible window may be placed
    at its frame's corner, a border and a title bar above and left of its client area."""
    x, y, width, height = x_geometry
    return (width, height) == tuple(box[2:]) and 0 <= x - box[0] <= 16 and 0 <= y - box[1] <= 48


def vertical_overlap(a, b):
    top = max(a[1], b[1])
    bottom = min(a[1] + a[3], b[1] + b[3])
    return max(0, bottom - top)


def value_beside(window, heading_text):
    """The label a person reads as the value of a heading: on the same line, to the right
    of the heading, the nearest one."""
    heading = find_one(window, "label", heading_text)
    hx, hy, hw, hh = extents(heading)
    best = None
    for label in find_all(window, "label"):
        if label == heading:
            continue
        box = extents(label)
        if box[0] < hx + hw or box[2] <= 0 or box[3] <= 0:
            continue
        if vertical_overlap(box, (hx, hy, hw, hh)) * 2 < min(hh, box[3]):
            continue
        if best is None or box[0] < best[0][0]:
            best = (box, label)
    check(best is not None, f"no value is shown beside the heading {heading_text!r}")
    return name(best[1])


# ----------------------------------------------------------------------------------------
# Keys, clicks and the X server


class Helpers:
    """The command-line tools that talk to the private X server."""

    def __init__(self, env, logs):
        self.env = env
        self.logs = logs

    def run(self, *command, input_text=None, check_status=True):
        result = subprocess.run(list(command), env=self.env, input=input_text, capture_output=True,
                                text=True, timeout=HELPER_TIMEOUT)
        if check_status and result.returncode != 0:
            raise ScenarioFailure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def type_text(self, typed):
        self.xdotool("type", "--delay", "30", "--", typed)

    def press(self, *keys):
        self.xdotool("key", "--delay", "30", "--", *keys)

    def click_at(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def move_to(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, node):
        check(is_showing(node), f"{role(node)} {name(node)!r} is not on screen to click")
        self.click_at(*centre(node))

    def x_windows(self, pid):
        """Viewable X windows of a process, each as (id, x, y, width, height)."""
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check_status=False)
        windows = []
        for line in out.split():
            geometry = self.run("xdotool", "getwindowgeometry", "--shell", line, check_status=False)
            values = dict(item.split("=", 1) for item in geometry.split() if "=" in item)
            if "WIDTH" in values:
                windows.append((line, int(values["X"]), int(values["Y"]),
                                int(values["WIDTH"]), int(values["HEIGHT"])))
        return windows

    def screenshot(self, window_id, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.run("import", "-window", window_id, path)


# ----------------------------------------------------------------------------------------
# The program


class Program:
    """One run of the program under test in the scenario's private desktop."""

    def __init__(self, scenario, lang="en_US.UTF-8", env=None, wrapper=(), stdin=subprocess.DEVNULL):
        """`env` changes the scenario's environment for this run (a value of None removes the
        variable); `wrapper` is a command that ends by exec'ing the program, so the process
        keeps one PID; `stdin` is what the wrapper reads."""
        self.scenario = scenario
        self.helpers = scenario.helpers
        environment = dict(scenario.env)
        environment.pop("LC_ALL", None)
        environment.update({"LANG": lang, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                            "QT_ACCESSIBILITY": "1"})
        for key, value in (env or {}).items():
            if value is None:
                environment.pop(key, None)
            else:
                environment[key] = value
        scenario.runs += 1
        self.log_path = os.path.join(scenario.logs, f"program-{scenario.runs}.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([*wrapper, scenario.program], env=environment, cwd=scenario.home,
                                            stdin=stdin, stdout=log,
                                            stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.pid = self.process.pid
        scenario.programs.append(self)
        self._application = None

    # -- the process

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=WAIT):
        wait_for(f"the program (pid {self.pid}) to end", lambda: not self.running(), timeout)
        return self.process.returncode

    def kill(self, sig=signal.SIGKILL):
        if self.running():
            os.kill(self.pid, sig)
            self.wait_exit()

    def end(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    # -- its accessibility tree

    def application(self):
        if self._application is None:
            def probe():
                check(self.running(), f"the program ended early:\n{self.log()}")
                desktop = Atspi.get_desktop(0)
                desktop.clear_cache()
                for app in children(desktop):
                    if app is not None and app.get_process_id() == self.pid:
                        app.set_cache_mask(Atspi.Cache.NONE)
                        return app
                return None
            self._application = wait_for(f"the program (pid {self.pid}) on the accessibility bus",
                                         probe)
        return self._application

    def windows(self):
        """Every top-level window the program has, shown or not."""
        return [window for window in children(self.application()) if window is not None]

    def shown_windows(self):
        return [window for window in self.windows() if is_showing(window)]

    def wait_window(self, description, match, timeout=WAIT):
        """The one shown window for which `match(window)` holds."""
        def probe():
            check(self.running(), f"the program ended while waiting for {description}:\n{self.log()}")
            found = [window for window in self.shown_windows() if match(window)]
            return found[0] if len(found) == 1 else None
        return wait_for(description, probe, timeout)

    def wait_alert(self, timeout=WAIT):
        return self.wait_window("a message box", lambda window: role(window) == "alert", timeout)

    def wait_gone(self, window, description, timeout=WAIT):
        def probe():
            return not self.running() or window not in self.shown_windows()
        wait_for(f"{description} to close", probe, timeout)

    # -- its X windows

    def x_window(self, window):
        """The X window that shows the given accessible window, found by its place on screen."""
        def probe():
            box = extents(window)
            for candidate in self.helpers.x_windows(self.pid):
                if shows_window(candidate[1:], box):
                    return candidate[0]
            return None
        return wait_for(f"the X window of {name(window)!r}", probe)

    def viewable_x_windows(self):
        return self.helpers.x_windows(self.pid)

    def focus(self, window):
        """Gives the keyboard to a window, as a person does with a click on its title: through
        the window manager where there is one (which also raises it), directly otherwise."""
        if self.scenario.env.get("VUZO_E2E_WINDOW_MANAGER"):
            self.helpers.xdotool("windowactivate", "--sync", self.x_window(window))
        elif has_state(window, Atspi.StateType.ACTIVE):
            return
        else:
            self.helpers.xdotool("windowfocus", "--sync", self.x_window(window))
        wait_for(f"{name(window)!r} to become the active window",
                 lambda: has_state(window, Atspi.StateType.ACTIVE))

    def screenshot(self, window, file_name):
        path = os.path.join(self.scenario.screenshots, file_name)
        self.helpers.screenshot(self.x_window(window), path)
        return path


class Alert:
    """A message box as a person reads it: its title and its text."""

    def __init__(self, program, node):
        self.program = program
        self.node = node
        self.title = name(node)
        labels = [name(label) for label in find_all(node, "label") if name(label)]
        self.text = "\n".join(labels)
        self.buttons = [name(button) for button in find_all(node, "push button")]

    def answer(self, button_name):
        """Clicks one of the box's buttons and waits for the box to close."""
        button = find_one(self.node, "push button", button_name)
        self.program.helpers.click(button)
        self.program.wait_gone(self.node, f"the message box {self.text!r}")

    def dismiss_with_enter(self):
        self.program.focus(self.node)
        self.program.helpers.press("Return")
        self.program.wait_gone(self.node, f"the message box {self.text!r}")


def read_alert(program, timeout=WAIT):
    return Alert(program, program.wait_alert(timeout))


def opened_pages(scenario):
    try:
        with open(scenario.opened_pages, encoding="utf-8") as pages:
            return [line.rstrip("\n") for line in pages if line.strip()]
    except FileNotFoundError:
        return []


def wait_opened(scenario, count, timeout=WAIT):
    """The addresses handed to the page opener, once there are at least `count` of them."""
    return wait_for(f"{count} page(s) handed to the page opener",
                    lambda: (lambda pages: pages if len(pages) >= count else None)(opened_pages(scenario)),
                    timeout)


_SETTING_LINE = re.compile(r"^\s*([^=\s]+)\s*=\s*(.*?)\s*$")


def read_settings(path):
    """Group -> {key: value} of an INI settings file, or None when there is no file."""
    if not os.path.exists(path):
        return None
    groups = {}
    group = "General"
    with open(path, encoding="utf-8") as settings:
        for line in settings:
            line = line.strip()
            if not line or line.startswith(";"):
                continue
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
                continue
            match = _SETTING_LINE.match(line)
            if match:
                groups.setdefault(group, {})[match.group(1)] = match.group(2)
    return groups
