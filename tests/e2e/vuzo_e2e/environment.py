"""A private desktop for one scenario: its own X server, D-Bus session, home folder and
page opener, and the bookkeeping that ends every process started for it.

Nothing here touches the real user's display, session bus, settings or clipboard: every
scenario gets a fresh temporary folder that stands in for the home folder, the runtime
folder and the configuration folder.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(os.path.dirname(HERE), "tools")

# Variables of the calling session that must not leak into the private one.
_FOREIGN_VARIABLES = (
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
    "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION",
    "SESSION_MANAGER", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "BROWSER", "DEFAULT_BROWSER",
    "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES",
    "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "PYTHONPATH", "PYTHONHOME",
)

# Letters the scenarios type that the private X server's US keymap has no key for.
EXTRA_KEYSYMS = ("ediaeresis Ediaeresis",)

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36

_libc = ctypes.CDLL(None, use_errno=True)


def die_with_parent():
    """For subprocess's preexec_fn: the started process is killed if the one that started
    it goes first, e.g. when the test driver itself is killed on a timeout."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def become_subreaper():
    """Makes every process that this one starts, and every process those start, come back
    to this one when its parent goes: the run can then find and end all of them by PID."""
    if _libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER) failed")


def _process_table():
    """(pid, parent pid, command) for every process on the machine."""
    rows = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                raw = stat.read().decode("utf-8", "replace")
        except OSError:
            continue
        # The command sits in parentheses and may itself hold spaces or parentheses.
        close = raw.rfind(")")
        command = raw[raw.find("(") + 1:close]
        fields = raw[close + 2:].split()
        rows.append((int(entry), int(fields[1]), command, fields[0]))
    return rows


def descendants(root=None):
    """The PIDs below `root` (this process by default), with their commands and states."""
    root = os.getpid() if root is None else root
    table = _process_table()
    children = {}
    for pid, parent, command, state in table:
        children.setdefault(parent, []).append((pid, command, state))
    found = []
    pending = [root]
    while pending:
        for pid, command, state in children.get(pending.pop(), []):
            found.append((pid, command, state))
            pending.append(pid)
    return found


def reap_zombies():
    """Collects the exit status of every child that has ended, ours or adopted."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def clean_up_on_any_end():
    """Makes this process the one every process of the run comes back to, and has it clean
    up as after a failure when it is stopped from outside (Ctrl+C, a test driver's SIGTERM)."""
    become_subreaper()
    for stop in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(stop, lambda number, frame: sys.exit(128 + number))


def end_processes(pids, grace=3.0):
    """Asks each process to end, then forces the ones that do not, each by its PID."""
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        reap_zombies()
        alive = {pid for pid, _, state in descendants() if state != "Z"}
        if not alive.intersection(pids):
            return
        time.sleep(0.05)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    reap_zombies()


def end_all_descendants(grace=3.0, rounds=10):
    """Ends everything still running below this process, round after round, because an
    ending process may leave children of its own that then come back to us."""
    for _ in range(rounds):
        reap_zombies()
        living = [pid for pid, _, state in descendants() if state != "Z"]
        if not living:
            reap_zombies()
            return []
        end_processes(living, grace)
    return [(pid, command) for pid, command, state in descendants() if state != "Z"]


def _read_line_from(fd, deadline, what):
    data = b""
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise TimeoutError(f"{what} did not report in time")
        ready, _, _ = select.select([fd], [], [], remaining)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise RuntimeError(f"{what} ended before it reported")
        data += chunk
    return data.decode().strip()


def _window_manager_ready(env):
    """True once a window manager has announced itself on the root window (EWMH)."""
    result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                            text=True, stdin=subprocess.DEVNULL, timeout=10)
    return result.returncode == 0 and "window id" in result.stdout


class PrivateDesktop:
    """Starts Xvfb, a D-Bus session and, unless asked not to, a window manager in a fresh
    temporary folder; `close` ends them.

    The window manager is what a person's desktop always has: it activates a window on a
    click, draws the close box, keeps a topmost window on top and places new windows. It
    runs with the private home, so its settings are the system's defaults."""

    def __init__(self, name, keep=False, window_manager=True):
        self.name = name
        self.keep = keep
        self.window_manager = window_manager
        self.wm = None
        self.root = tempfile.mkdtemp(prefix=f"vuzo-e2e-{name}-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "runtime")
        self.bin = os.path.join(self.root, "bin")
        self.logs = os.path.join(self.root, "logs")
        self.opened_pages = os.path.join(self.root, "opened-pages.txt")
        for folder in (self.home, self.config, self.runtime, self.bin, self.logs):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        opener = os.path.join(self.bin, "xdg-open")
        shutil.copyfile(os.path.join(TOOLS, "xdg-open"), opener)
        os.chmod(opener, 0o755)
        self.xvfb = None
        self.bus = None
        self.display = None
        self.bus_address = None
        self.env = None

    def start(self, timeout=20.0):
        deadline = time.monotonic() + timeout
        env = {key: value for key, value in os.environ.items() if key not in _FOREIGN_VARIABLES}
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "PATH": self.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "BROWSER": os.path.join(self.bin, "xdg-open"),
            "VUZO_E2E_OPENED_PAGES": self.opened_pages,
            "NO_AT_BRIDGE": "0",
            "PYTHONDONTWRITEBYTECODE": "1",
            "LC_ALL": "C.UTF-8",
        })

        ready_read, ready_write = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(ready_write), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(ready_write,), env=env, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent,
                stdout=open(os.path.join(self.logs, "xvfb.log"), "wb"), stderr=subprocess.STDOUT)
            os.close(ready_write)
            ready_write = -1
            self.display = ":" + _read_line_from(ready_read, deadline, "Xvfb")
        finally:
            os.close(ready_read)
            if ready_write >= 0:
                os.close(ready_write)
        env["DISPLAY"] = self.display
        # The scenarios type letters a US keyboard lacks. Given keys of their own before the
        # program starts, xdotool need not rebind a spare key for each letter and bind it back
        # at once, a change a busy program may take in only after the key press has come.
        for keysyms in EXTRA_KEYSYMS:
            subprocess.run(["xmodmap", "-e", "keycode any = " + keysyms], env=env, check=True,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=max(1.0, deadline - time.monotonic()))

        address_read, address_write = os.pipe()
        try:
            self.bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--print-address={address_write}"],
                pass_fds=(address_write,), env=env, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent,
                stdout=open(os.path.join(self.logs, "dbus.log"), "wb"), stderr=subprocess.STDOUT)
            os.close(address_write)
            address_write = -1
            self.bus_address = _read_line_from(address_read, deadline, "dbus-daemon")
        finally:
            os.close(address_read)
            if address_write >= 0:
                os.close(address_write)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

        if self.window_manager:
            self.wm = subprocess.Popen(
                ["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent,
                stdout=open(os.path.join(self.logs, "openbox.log"), "wb"), stderr=subprocess.STDOUT)
            while not _window_manager_ready(env):
                if self.wm.poll() is not None:
                    raise RuntimeError(f"the window manager ended with status {self.wm.returncode}")
                if time.monotonic() >= deadline:
                    raise TimeoutError("the window manager did not take over the screen in time")
                time.sleep(0.05)
        env["VUZO_E2E_WINDOW_MANAGER"] = "openbox" if self.window_manager else ""
        self.env = env
        return env

    def close(self):
        """Ends the scenario's processes, the bus and the X server, then everything that
        came back to us from them; returns the ones that would not end."""
        leftovers = end_all_descendants()
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)
        return leftovers
