"""Faults a person can meet on their own machine: a broken or unwritable settings store, no
page opener, many copies started at once. Each scenario ends with the main window shown,
no message box, and the program still answering."""

import grp
import os
import pwd
import random
import re
import shutil
import stat
import subprocess

from .driver import (Alert, ScenarioFailure, check, check_equal, extents, find_all, find_one, has_state, is_showing,
                     name, opened_pages, role, text, wait_for, wait_opened, walk)
from .environment import die_with_parent
from .steps import (ALREADY_RUNNING, APP_TITLE, DOWNLOAD_PAGE, HOME_PAGE, SETTINGS_FILE, SITE, SITE_NAME,
                    UPDATE_QUESTION, WINDOW_TITLE, days_from_today, first_alert, first_window, is_main_window,
                    menu_command, only_window, started_with)
from gi.repository import Atspi

PRODUCT = SITE + "/tesra-free-love-vudavadev"
HELP_SITE = SITE.replace("://www.", "://help.", 1)
PROGRAM_NAME = os.path.splitext(SETTINGS_FILE)[0]


def alerts(program):
    return [window for window in program.shown_windows() if role(window) == "alert"]


def settled(program, main, after):
    """Proves that the program has dealt with everything it was asked before, and showed
    nothing for it: a letter typed now reaches the first name box only once every earlier
    event has been handled, and a message box shown meanwhile would take it instead."""
    def no_alert():
        shown = alerts(program)
        if shown:
            raise ScenarioFailure(f"after {after} a message box says {Alert(program, shown[0]).text!r}")

    no_alert()
    box = find_one(main, "text", "First Name")
    before = text(box)
    program.focus(main)
    program.helpers.click(box)
    wait_for("the first name box to take the focus",
             lambda: no_alert() or has_state(box, Atspi.StateType.FOCUSED))
    program.helpers.press("End")
    program.helpers.type_text("q")
    wait_for(f"a letter typed after {after} to arrive", lambda: no_alert() or text(box) == before + "Q")
    program.helpers.press("BackSpace")
    wait_for("the letter to be taken back", lambda: no_alert() or text(box) == before)
    check(program.running(), f"the program ended after {after}")
    only_window(program, f"the main window after {after}")


def start_calm(scenario, **options):
    """Starts the program and expects its main window first and alone, with nothing to say."""
    program = scenario.start(**options)
    window = first_window(program)
    check(is_main_window(window), f"the program shows {role(window)} {name(window)!r} instead of its main window")
    settled(program, window, "the start")
    return program, window


# ----------------------------------------------------------------------------------------
# The settings store


def read_only_wrapper(folders):
    """A command that runs the program with the given folders mounted read-only in a mount
    namespace of its own (permission bits alone do not stop root); it execs, so the program
    keeps the wrapper's PID."""
    for folder in folders:
        os.chmod(folder, 0o555)
    if os.geteuid() != 0:
        return ()
    script = ('n=$1; shift; i=0\n'
              'while [ "$i" -lt "$n" ]; do\n'
              '  mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 97\n'
              '  shift; i=$((i + 1))\n'
              'done\n'
              'exec "$@"\n')
    return ("unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", script, "sh",
            str(len(folders)), *folders)


def check_read_only(scenario, wrapper, folders, env):
    """The case proves nothing unless the program really cannot write there."""
    for folder in folders:
        probe = os.path.join(folder, "probe")
        result = subprocess.run([*wrapper, "/usr/bin/touch", probe], env=env, capture_output=True, timeout=20,
                                preexec_fn=die_with_parent)
        check(result.returncode != 0 and not os.path.exists(probe), f"{folder} is writable for the program")


def settings_file_is_folder(scenario):
    """A folder where the settings file belongs."""
    os.makedirs(os.path.join(scenario.settings_path, "inside"))
    start_calm(scenario)


def settings_value_not_a_date(scenario):
    """A reminder date that is no date at all."""
    scenario.store_duration("next blue moon")
    start_calm(scenario)


def settings_file_random_bytes(scenario):
    """A settings file of random bytes."""
    with open(scenario.settings_path, "wb") as settings:
        settings.write(random.Random(20261212).randbytes(4096))
    start_calm(scenario)


def settings_folder_read_only(scenario):
    """A settings folder the program may not write to."""
    folders = (scenario.config,)
    wrapper = read_only_wrapper(folders)
    check_read_only(scenario, wrapper, folders, scenario.env)
    start_calm(scenario, wrapper=wrapper)
    check(not os.path.exists(scenario.settings_path), "a settings file appeared in a read-only folder")


def home_read_only(scenario):
    """A home folder, and the settings folder in it, that the program may not write to."""
    folders = (scenario.home, scenario.config)
    wrapper = read_only_wrapper(folders)
    check_read_only(scenario, wrapper, folders, scenario.env)
    start_calm(scenario, wrapper=wrapper)


def update_yes_read_only_home(scenario):
    """Yes to the update question opens the download page even where the date cannot be
    stored, a home the program may not write to; the stored date stays as it was."""
    old_date = days_from_today(-30)
    scenario.store_duration(old_date)
    folders = (scenario.home, scenario.config)
    wrapper = read_only_wrapper(folders)
    check_read_only(scenario, wrapper, folders, scenario.env)
    program = scenario.start(wrapper=wrapper)
    question, _ = first_alert(program, "a start with an old reminder date and a read-only home")
    check_equal(question.text, UPDATE_QUESTION, "text of the update question")
    question.answer("Yes")
    main = program.wait_window("the main window after Yes", is_main_window)
    check_equal(wait_opened(scenario, 1), [DOWNLOAD_PAGE], "pages opened after Yes with a read-only home")
    check_equal(scenario.stored_duration(), old_date, "the reminder date in a read-only home")
    settled(program, main, "answering Yes")


def update_reminder_control(scenario):
    """The control of the cases above: an old reminder date does bring up a message box
    before the main window, which the calm start would have reported."""
    scenario.store_duration(days_from_today(-30))
    program = scenario.start()
    question, _ = first_alert(program, "a start with an old reminder date")
    try:
        settled(program, question.node, "the reminder box")
    except ScenarioFailure as failure:
        check("a message box says" in str(failure), f"the calm check missed the reminder box: {failure}")
    else:
        raise ScenarioFailure("the calm check did not see the reminder box")
    question.answer("No")
    main = program.wait_window("the main window after the reminder", is_main_window)
    settled(program, main, "answering No")
    check_equal(opened_pages(scenario), [], "pages opened after answering No")


# ----------------------------------------------------------------------------------------
# No page opener


def bar_command(program, window, title):
    """Clicks a command that stands on the menu bar itself."""
    program.focus(window)
    bar = [node for node in walk(window) if role(node) == "menu bar"]
    check(len(bar) == 1, "the window has no menu bar")
    items = [node for node in walk(bar[0]) if role(node) == "menu item" and name(node) == title]
    check(len(items) == 1, f"the menu bar has no command {title!r}")
    program.helpers.click(items[0])


def caption(window, description, match):
    """The caption a click lands on; two captions that share one place (the brand captions)
    count as one, whichever of them is in front."""
    found = [label for label in find_all(window, "label") if match(name(label))]
    check(len(found) >= 1 and all(extents(label) == extents(found[0]) for label in found),
          f"expected one {description} on the main window, found {[name(label) for label in found]}")
    return found[0]


LINKS = [
    # (what a person uses, how, the pages it may open)
    ("Help > Online Help", lambda p, w: menu_command(p, w, "Help", "Online Help"),
     [PRODUCT + "/tesra-free-love-astrology-help.html"]),
    ("Help > Visit Us Online", lambda p, w: menu_command(p, w, "Help", "Visit Us Online"), [HOME_PAGE]),
    ("Help > Check for Software Update", lambda p, w: menu_command(p, w, "Help", "Check for Software Update"),
     [DOWNLOAD_PAGE]),
    ("Donate", lambda p, w: bar_command(p, w, "Donate"), [HELP_SITE + "/donate.html"]),
    ("the banner", lambda p, w: p.helpers.click(
        caption(w, "banner", lambda text: text.endswith(f"Visit {SITE_NAME} Now"))), [HOME_PAGE]),
    ("the tagline", lambda p, w: p.helpers.click(
        caption(w, "tagline", lambda text: text.startswith("Vuzo! Romance!"))), [HELP_SITE + "/fully-branded.html"]),
    ("the brand caption", lambda p, w: p.helpers.click(
        caption(w, "brand caption", lambda text: text.startswith(("Co-brand this", "Home Business")))),
     [HELP_SITE + "/co-brand.html", HELP_SITE + "/fully-branded.html"]),
]


def no_page_opener(scenario):
    """With the recording opener every link reaches it, so the same steps without any opener
    are known to press the links: then each does nothing and says nothing."""
    program, main = start_calm(scenario)
    for description, use, pages in LINKS:
        count = len(opened_pages(scenario))
        use(program, main)
        opened = wait_for(f"{description} to reach the page opener",
                          lambda: (lambda now: now if len(now) > count else None)(opened_pages(scenario)))
        check(opened[-1] in pages, f"{description} opened {opened[-1]}, expected one of {pages}")
    program.end()

    before = opened_pages(scenario)
    empty = os.path.join(scenario.workdir, "empty-bin")
    os.makedirs(empty, exist_ok=True)
    program, main = start_calm(scenario, env={"PATH": empty, "BROWSER": None})
    for description, use, _ in LINKS:
        use(program, main)
        settled(program, main, f"{description} without a page opener")
    check_equal(opened_pages(scenario), before, "pages opened without a page opener")


# ----------------------------------------------------------------------------------------
# Many copies at once

COPIES = 20


def waiting_on_pipe(pid):
    try:
        with open(f"/proc/{pid}/wchan") as wchan:
            return "pipe" in wchan.read()
    except OSError:
        return False


def twenty_copies(scenario):
    """Twenty copies let go at the same instant: exactly one shows the main window, each of
    the others says the program is already running and ends with status 0 when answered."""
    gate_read, gate_write = os.pipe()
    # The shell's read takes one byte at a time from a pipe: one line lets one copy go.
    wrapper = ("/bin/sh", "-c", 'read -r _ && exec "$0" </dev/null')
    try:
        copies = [scenario.start(wrapper=wrapper, stdin=gate_read) for _ in range(COPIES)]
    finally:
        os.close(gate_read)
    try:
        wait_for("every copy to wait at the gate", lambda: all(waiting_on_pipe(copy.pid) for copy in copies))
        os.write(gate_write, b"\n" * COPIES)
    finally:
        os.close(gate_write)

    firsts = {copy.pid: first_window(copy) for copy in copies}
    mains = [copy for copy in copies if is_main_window(firsts[copy.pid])]
    refused = [copy for copy in copies if role(firsts[copy.pid]) == "alert"]
    check_equal(len(mains), 1, "copies showing the main window")
    check_equal(len(refused), COPIES - 1, "copies saying the program is already running")
    for copy in refused:
        alert = Alert(copy, firsts[copy.pid])
        check_equal(alert.text, ALREADY_RUNNING, f"message of copy {copy.pid}")
        alert.dismiss_with_enter()
        check_equal(copy.wait_exit(), 0, f"exit status of copy {copy.pid} after its message")
    main = mains[0]
    check(is_showing(firsts[main.pid]), "the main window of the running copy is gone")
    settled(main, firsts[main.pid], "the other copies ended")


# ----------------------------------------------------------------------------------------
# The single-copy guard on other desktops


def private_group():
    """The user's primary group when it is the user's alone (named after the user, no other
    member), or None."""
    user = pwd.getpwuid(os.geteuid())
    try:
        entry = grp.getgrgid(user.pw_gid)
    except KeyError:
        return None
    if entry.gr_name != user.pw_name or any(member != user.pw_name for member in entry.gr_mem):
        return None
    return user.pw_gid


def shared_group():
    """A group the user may give a folder to that others are in too, or None."""
    primary = os.getegid()
    if os.geteuid() == 0:
        candidates = [group.gr_gid for group in grp.getgrall() if group.gr_name in ("users", "nogroup")]
    else:
        candidates = os.getgroups()
    others = [gid for gid in candidates if gid != primary]
    return others[0] if others else None


def refused_copy(scenario, description, **options):
    copy = scenario.start(**options)
    alert, _ = first_alert(copy, description)
    check_equal(alert.text, ALREADY_RUNNING, f"message of {description}")
    alert.dismiss_with_enter()
    check_equal(copy.wait_exit(), 0, f"exit status of {description}")


def single_copy_group_writable_cache(scenario):
    """No runtime folder (a terminal under su, some remote sessions) and a umask of 002, so the
    cache folder is group-writable: under the user's private group it holds the lock; under
    a group shared with others, or writable by everyone, the lock goes to a folder of the
    user's own made inside it. Either way a second copy says the program is already running."""
    umask_002 = ("/bin/sh", "-c", 'umask 002 && exec "$0"')
    cache = os.path.join(scenario.home, ".cache")
    own = os.path.join(cache, PROGRAM_NAME)
    own_lock = os.path.join(own, PROGRAM_NAME + ".lock")
    cases = []
    group = private_group()
    if group is not None:
        cases.append(("the user's private group", group, 0o775, os.path.join(cache, PROGRAM_NAME + ".lock")))
    else:
        print("the user has no private group here: that case is left out", flush=True)
    group = shared_group()
    if group is not None:
        cases.append(("a group shared with others", group, 0o775, own_lock))
    else:
        print("the user is in no group but their own: the shared group's case is left out", flush=True)
    cases.append(("everyone", os.getegid(), 0o777, own_lock))

    for description, group, mode, lock in cases:
        shutil.rmtree(cache, ignore_errors=True)
        os.makedirs(cache)
        os.chown(cache, -1, group)
        os.chmod(cache, mode)
        with started_with(scenario, XDG_RUNTIME_DIR=None):
            first = scenario.start(wrapper=umask_002)
            first.wait_window(f"the main window, the cache folder writable by {description}", is_main_window)
            refused_copy(scenario, f"a second copy, the cache folder writable by {description}", wrapper=umask_002)
        check(first.running(), "the first copy ended when a second one started")
        check(os.path.isfile(lock), f"no lock at {lock} with the cache folder writable by {description}")
        if os.path.isdir(own):
            mode = stat.S_IMODE(os.stat(own).st_mode)
            check_equal(oct(mode), oct(0o700), "the mode of the folder the program made for its lock")
        first.end()


def root_without_home_wrapper(home):
    """Runs the program as the superuser with the folders of the user database's home for it
    taken from `home`, and every other folder read-only: a private mount namespace (a user
    namespace of its own where the tests do not run as root). It execs, so the program keeps
    the wrapper's PID."""
    database_home = pwd.getpwuid(0).pw_dir
    check(database_home not in ("", "/"), f"the superuser's home is {database_home!r}")
    script = ('mount --bind "$1" "$2" && mount -o remount,bind,ro / || exit 97\n'
              'shift 2\n'
              'exec "$@"\n')
    as_root = () if os.geteuid() == 0 else ("--map-root-user",)
    return ("unshare", *as_root, "--mount", "--propagation", "private", "/bin/sh", "-c", script, "sh",
            home, database_home)


def x_window_titled(program, title):
    """The id of the program's one viewable X window with that title, or None."""
    pattern = "^" + re.sub(r"([][.*+?^${}()|\\])", r"\\\1", title) + "$"
    out = program.helpers.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.pid), "--name",
                              pattern, check_status=False)
    ids = out.split()
    return ids[0] if len(ids) == 1 else None


def single_copy_without_home(scenario):
    """The superuser with no HOME, no runtime and no XDG folders, every folder but the user
    database's home read-only: the reminder date and the lock go under that home, never
    into "/", and a second copy says the program is already running. Read only from the X
    server, so it runs the same where the tests are not root."""
    home = os.path.join(scenario.workdir, "database-home")
    os.makedirs(home, mode=0o700)
    wrapper = root_without_home_wrapper(home)
    bare = {variable: None for variable in ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                                            "XDG_DATA_HOME")}
    first = scenario.start(wrapper=wrapper, env=bare)
    main = wait_for("the main window of a copy started without a home", lambda: (
        check(first.running(), f"the program ended:\n{first.log()}") or x_window_titled(first, WINDOW_TITLE)))
    settings = os.path.join(home, ".config", SETTINGS_FILE)
    lock = os.path.join(home, ".cache", PROGRAM_NAME + ".lock")
    wait_for(f"the reminder date at {settings}", lambda: os.path.isfile(settings))
    check(os.path.isfile(lock), f"no lock at {lock}")

    second = scenario.start(wrapper=wrapper, env=bare)
    shown = wait_for("the second copy's first window", lambda: (
        check(second.running(), f"the second copy ended without a word:\n{second.log()}")
        or (x_window_titled(second, WINDOW_TITLE) and "main") or x_window_titled(second, APP_TITLE)))
    check(shown != "main", "a second copy started without a home opened a second main window")
    scenario.helpers.xdotool("windowactivate", "--sync", shown)
    scenario.helpers.press("Return")
    check_equal(second.wait_exit(), 0, "exit status of the second copy")
    check(first.running() and x_window_titled(first, WINDOW_TITLE) == main,
          "the first copy's main window did not stay")


SCENARIOS = {
    "settings_file_is_folder": settings_file_is_folder,
    "settings_value_not_a_date": settings_value_not_a_date,
    "settings_file_random_bytes": settings_file_random_bytes,
    "settings_folder_read_only": settings_folder_read_only,
    "home_read_only": home_read_only,
    "update_reminder_control": update_reminder_control,
    "update_yes_read_only_home": update_yes_read_only_home,
    "no_page_opener": no_page_opener,
    "twenty_copies": twenty_copies,
    "single_copy_group_writable_cache": single_copy_group_writable_cache,
    "single_copy_without_home": single_copy_without_home,
}

# Seconds a scenario may take where the runner's usual limit is too short.
TIMEOUTS = {"twenty_copies": 240.0}
