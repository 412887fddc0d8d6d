#!/usr/bin/python3
"""Faults a person can meet, each checked on the real program.

Every case starts its own X server and gives the program a private HOME, XDG_CONFIG_HOME
and XDG_RUNTIME_DIR, and a PATH whose first folder holds a recording xdg-open, so nothing
reaches the real settings, clipboard or browser. Each case ends with the main window shown
and no message box. Every wait polls up to a deadline; every process is ended by its PID.

Usage: faults.py PROGRAM CASE
"""

import datetime
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Tesra Vuzo Vudavadev v1.15"
BOX_TITLE = "Tesra Vuzo Vudavadev"  # every message box of the program has this title
SETTINGS_FILE = "TesraFreeVuzoVudavadev.conf"

MAIN_HOST = "https://www.lunevia-softwares.example"
HELP_HOST = "https://help.lunevia-softwares.example"
PRODUCT = MAIN_HOST + "/tesra-free-love-vudavadev"

START_SECONDS = 30  # deadline for a window to show
QUIET_SECONDS = 2.0  # how long "no message box" is watched for
POLL = 0.1


class Failure(Exception):
    pass


def wait_until(description, seconds, probe):
    """Polls probe() until it answers something true; fails after the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds}s waiting for {description}")
        time.sleep(POLL)


class Session:
    """A private X server and private folders for one case."""

    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.root = tempfile.mkdtemp(prefix="vuzo-faults-")
        self.home = self.folder("home")
        self.config = self.folder("home/.config")
        self.runtime = self.folder("runtime", mode=0o700)
        self.bin = self.folder("bin")
        self.empty_bin = self.folder("empty-bin")
        self.opened_log = os.path.join(self.root, "opened.log")
        opener = os.path.join(self.bin, "xdg-open")
        with open(opener, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{self.opened_log}'\n")
        os.chmod(opener, 0o755)
        self.processes = []
        self.xvfb = None
        self.display = None
        self.start_xvfb()

    def folder(self, relative, mode=0o755):
        path = os.path.join(self.root, relative)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, mode)
        return path

    def start_xvfb(self):
        # -noreset: the server would otherwise reset whenever its last client (often a
        # short xdotool query) leaves, refusing a program that connects at that moment.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + START_SECONDS
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb closed its display pipe")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def environment(self, opener=True, home=None, config=None):
        env = {
            "DISPLAY": self.display,
            "HOME": home or self.home,
            "XDG_CONFIG_HOME": config or self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "PATH": (self.bin + ":/usr/bin:/bin") if opener else self.empty_bin,
            "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            # No session bus: nothing is started on the desktop's behalf.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.root, "no-bus"),
            "NO_AT_BRIDGE": "1",
        }
        return env

    def start(self, env, read_only=(), command=None):
        """Starts the program (or command) with the given folders read-only for it."""
        argv = command or [self.program]
        for path in read_only:
            os.chmod(path, 0o555)
        if read_only and os.geteuid() == 0:
            # Permission bits do not stop root: mount the folders read-only in a mount
            # namespace of the program's own. The shell execs, so the PID is the program's.
            script = ('n=$1; shift; i=0\n'
                      'while [ "$i" -lt "$n" ]; do\n'
                      '  mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 97\n'
                      '  shift; i=$((i + 1))\n'
                      'done\n'
                      'exec "$@"\n')
            argv = ["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", script, "sh",
                    str(len(read_only)), *read_only, *argv]
        log = open(os.path.join(self.root, f"program-{len(self.processes)}.log"), "w")
        process = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(process)
        return process

    def check_read_only(self, env, read_only):
        """Makes sure the program really could not write there: the case proves nothing otherwise."""
        for path in read_only:
            probe = os.path.join(path, "probe")
            process = self.start(env, read_only, ["/usr/bin/touch", probe])
            code = process.wait(timeout=START_SECONDS)
            if code == 0 or os.path.exists(probe):
                raise Failure(f"{path} is writable for the program")

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env={"DISPLAY": self.display, "PATH": "/usr/bin:/bin"},
                                capture_output=True, text=True, timeout=20)
        return result.stdout.split() if result.returncode == 0 else []

    def windows(self, title):
        """Shown windows whose title is exactly title."""
        return self.xdotool("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")

    def windows_of(self, process):
        return self.xdotool("search", "--onlyvisible", "--pid", str(process.pid))

    def window_pid(self, window):
        answer = self.xdotool("getwindowpid", window)
        return int(answer[0]) if answer else None

    def opened(self):
        if not os.path.exists(self.opened_log):
            return []
        with open(self.opened_log) as log:
            return log.read().splitlines()

    def close(self):
        for process in self.processes:
            end(process)
        if self.xvfb:
            end(self.xvfb)
        for path, folders, _ in os.walk(self.root):
            for name in folders:
                os.chmod(os.path.join(path, name), 0o755)
        shutil.rmtree(self.root, ignore_errors=True)


def end(process):
    """Ends one process we started, by its PID."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        if process.poll() is not None:
            return
        try:
            os.kill(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            continue


def alive(process):
    if process.poll() is not None:
        raise Failure(f"program {process.pid} ended with status {process.returncode}")
    return True


def wait_for_main_window(session, process):
    windows = wait_until(f"the window '{MAIN_TITLE}'", START_SECONDS,
                         lambda: alive(process) and session.windows(MAIN_TITLE))
    if len(windows) != 1:
        raise Failure(f"{len(windows)} main windows shown")
    if session.window_pid(windows[0]) != process.pid:
        raise Failure("the main window belongs to another process")
    return windows[0]


def expect_quiet(session, process, windows_before=None):
    """For a while after the main window shows: no message box, the program stays and opens
    no other window."""
    deadline = time.monotonic() + QUIET_SECONDS
    while time.monotonic() < deadline:
        alive(process)
        boxes = session.windows(BOX_TITLE)
        if boxes:
            raise Failure(f"a message box titled '{BOX_TITLE}' is shown")
        if windows_before is not None:
            shown = session.windows_of(process)
            if sorted(shown) != sorted(windows_before):
                raise Failure(f"the program shows {len(shown)} windows instead of {len(windows_before)}")
        time.sleep(POLL)
    if len(session.windows(MAIN_TITLE)) != 1:
        raise Failure("the main window is gone")


def start_and_expect_calm(session, env, read_only=()):
    if read_only:
        session.check_read_only(env, read_only)
    process = session.start(env, read_only)
    wait_for_main_window(session, process)
    expect_quiet(session, process)
    return process


# ---------------------------------------------------------------- settings store faults

def settings_path(session):
    return os.path.join(session.config, SETTINGS_FILE)


def write_settings(session, content):
    with open(settings_path(session), "wb") as settings:
        settings.write(content)


def prepare_folder_in_place_of_file(session):
    os.makedirs(os.path.join(settings_path(session), "inside"))
    return ()


def prepare_read_only_settings_folder(session):
    return (session.config,)


def prepare_value_not_a_date(session):
    write_settings(session, b"[Settings]\nDuration=next blue moon\n")
    return ()


def prepare_random_bytes(session):
    write_settings(session, random.Random(20261212).randbytes(4096))
    return ()


SETTINGS_FAULTS = {
    "settings_file_is_folder": prepare_folder_in_place_of_file,
    "settings_folder_read_only": prepare_read_only_settings_folder,
    "settings_value_not_a_date": prepare_value_not_a_date,
    "settings_file_random_bytes": prepare_random_bytes,
}


def run_settings_fault(session, prepare):
    start_and_expect_calm(session, session.environment(), prepare(session))


def case_update_reminder_control(session):
    """Control for the cases above: a date older than fifteen days brings up the reminder
    box, so the watch for message boxes does see one."""
    old = datetime.date.today() - datetime.timedelta(days=30)
    # The short date of Qt's C locale (LC_ALL=C.UTF-8 here), as the program writes it.
    month = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"][old.month - 1]
    write_settings(session, f"[Settings]\nDuration={old.day} {month} {old.year}\n".encode())
    process = session.start(session.environment())
    boxes = wait_until("the update reminder box", START_SECONDS,
                       lambda: alive(process) and session.windows(BOX_TITLE))
    if len(boxes) != 1 or session.window_pid(boxes[0]) != process.pid:
        raise Failure("expected one reminder box of the program")
    answer_box(session, boxes[0], "Escape")  # No: the download page is not opened
    wait_until("the reminder box to close", START_SECONDS, lambda: alive(process) and not session.windows(BOX_TITLE))
    wait_for_main_window(session, process)
    expect_quiet(session, process)
    if session.opened():
        raise Failure(f"answering No opened {session.opened()}")


def case_home_read_only(session):
    home = session.folder("read-only-home")
    config = session.folder("read-only-home/.config")
    start_and_expect_calm(session, session.environment(home=home, config=config), (home, config))


# ---------------------------------------------------------------- no page opener

LINKS = [
    # (what a person does, keys or a click in the main window, pages it may open)
    ("Help > Online Help", ["alt+h", "o"], [PRODUCT + "/tesra-free-love-astrology-help.html"]),
    ("Help > Visit Us Online", ["alt+h", "v"], [MAIN_HOST]),
    ("Help > Check for Software Update", ["alt+h", "c"], [PRODUCT + "/download-tesra-free-love-vudavadev.html"]),
    ("Donate", ["alt+d"], [HELP_HOST + "/donate.html"]),
    # The captions; points inside the window, below a menu bar of about 20 pixels.
    ("top banner", (248, 20 + 23), [MAIN_HOST]),
    ("second banner", (248, 20 + 64), [HELP_HOST + "/fully-branded.html"]),
    ("co-brand caption", (248, 20 + 255), [HELP_HOST + "/co-brand.html", HELP_HOST + "/fully-branded.html"]),
]


def use_link(session, process, window, action):
    session.xdotool("windowfocus", "--sync", window)
    if isinstance(action, tuple):
        x, y = action
        session.xdotool("mousemove", "--window", window, str(x), str(y))
        session.xdotool("click", "1")
        return
    *opening, choice = action
    for key in opening:
        shown = len(session.windows_of(process))
        session.xdotool("key", key)
        # A key that opens a menu shows its pop-up window; the next key goes to it.
        wait_until(f"the menu of '{key}' to open", START_SECONDS,
                   lambda: len(session.windows_of(process)) > shown)
    session.xdotool("key", choice)


def case_no_page_opener(session):
    # With the recording opener, each link does reach the opener: so the same steps below
    # without one are known to press the links.
    process = session.start(session.environment(opener=True))
    window = wait_for_main_window(session, process)
    for name, action, pages in LINKS:
        count = len(session.opened())
        use_link(session, process, window, action)
        wait_until(f"'{name}' to reach the page opener", START_SECONDS,
                   lambda: alive(process) and len(session.opened()) > count)
        if session.opened()[-1] not in pages:
            raise Failure(f"'{name}' opened {session.opened()[-1]}, expected one of {pages}")
        print(f"with an opener, '{name}' opens {session.opened()[-1]}")
    end(process)

    # No xdg-open on PATH and no BROWSER: each link does nothing and says nothing.
    os.remove(session.opened_log)
    process = session.start(session.environment(opener=False))
    window = wait_for_main_window(session, process)
    expect_quiet(session, process)
    shown = session.windows_of(process)
    for name, action, _ in LINKS:
        use_link(session, process, window, action)
        try:
            expect_quiet(session, process, shown)
        except Failure as failure:
            raise Failure(f"after '{name}': {failure}") from None
        print(f"without an opener, '{name}' does nothing and says nothing")
    if session.opened():
        raise Failure(f"pages opened without an opener: {session.opened()}")


# ---------------------------------------------------------------- twenty copies at once

COPIES = 20


def answer_box(session, window, key="Return"):
    session.xdotool("windowfocus", "--sync", window)
    session.xdotool("key", key)


def case_twenty_copies(session):
    env = session.environment()
    # All copies wait on one pipe and are let go by a single write of one line each.
    gate_read, gate_write = os.pipe()
    copies = []
    for number in range(COPIES):
        # The shell's read takes one byte at a time from a pipe: one line lets one copy go.
        with open(os.path.join(session.root, f"program-{number}.log"), "w") as log:
            process = subprocess.Popen(["/bin/sh", "-c", 'read -r _ && exec "$0" </dev/null', session.program],
                                       env=env, stdin=gate_read, stdout=log, stderr=subprocess.STDOUT)
        session.processes.append(process)
        copies.append(process)
    os.close(gate_read)
    wait_until("every copy to wait at the gate", START_SECONDS,
               lambda: all(waiting_on_pipe(process.pid) for process in copies))
    os.write(gate_write, b"\n" * COPIES)
    print(f"{COPIES} copies let go at once")
    os.close(gate_write)

    by_pid = {process.pid: process for process in copies}
    seconds = START_SECONDS * 3
    seen = {}

    def all_shown():
        seen["main windows"] = len(session.windows(MAIN_TITLE))
        seen["boxes"] = len(session.windows(BOX_TITLE))
        seen["copies ended (status)"] = [process.returncode for process in copies if process.poll() is not None]
        return seen["main windows"] == 1 and seen["boxes"] == COPIES - 1

    try:
        wait_until(f"one main window and {COPIES - 1} message boxes", seconds, all_shown)
    except Failure as failure:
        raise Failure(f"{failure}; last seen: {seen}") from None
    main_windows = session.windows(MAIN_TITLE)
    main_pid = session.window_pid(main_windows[0])
    boxes = session.windows(BOX_TITLE)
    box_pids = [session.window_pid(box) for box in boxes]
    if main_pid not in by_pid:
        raise Failure("the main window belongs to none of the copies")
    if sorted(box_pids) != sorted(pid for pid in by_pid if pid != main_pid):
        raise Failure(f"boxes belong to {box_pids}, expected each copy but {main_pid}")

    for box, pid in zip(boxes, box_pids):
        answer_box(session, box)
        code = wait_until(f"copy {pid} to end after its box is answered", START_SECONDS,
                          lambda: by_pid[pid].poll() is not None and [by_pid[pid].returncode])[0]
        if code != 0:
            raise Failure(f"copy {pid} ended with status {code}")

    print(f"{COPIES - 1} copies showed their box, were answered and ended with status 0")
    main = by_pid[main_pid]
    if len(session.windows(MAIN_TITLE)) != 1:
        raise Failure("the main window is gone")
    expect_quiet(session, main)


def waiting_on_pipe(pid):
    try:
        with open(f"/proc/{pid}/wchan") as wchan:
            return "pipe" in wchan.read()
    except OSError:
        return False


CASES = {
    **{name: (lambda prepare: lambda session: run_settings_fault(session, prepare))(prepare)
       for name, prepare in SETTINGS_FAULTS.items()},
    "update_reminder_control": case_update_reminder_control,
    "home_read_only": case_home_read_only,
    "no_page_opener": case_no_page_opener,
    "twenty_copies": case_twenty_copies,
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print(f"usage: {sys.argv[0]} PROGRAM CASE\ncases: {' '.join(CASES)}", file=sys.stderr)
        return 2
    program, name = sys.argv[1], sys.argv[2]
    session = Session(program)
    try:
        CASES[name](session)
    except Failure as failure:
        print(f"FAIL: {name}: {failure}")
        for log_name in sorted(os.listdir(session.root)):
            if log_name.startswith("program-") and os.path.getsize(os.path.join(session.root, log_name)):
                with open(os.path.join(session.root, log_name)) as log:
                    print(f"--- {log_name}\n{log.read()[-2000:]}")
        return 1
    finally:
        session.close()
    print(f"PASS: {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
