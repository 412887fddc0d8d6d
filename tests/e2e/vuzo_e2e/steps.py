"""What the scenarios share: the program's texts and pages as the build gives them, the run of
one scenario, the windows as a person recognises them, and the steps a person takes in them.
A new scenario finds its helpers here; the scenarios themselves are in scenarios.py,
faults.py and desktop.py."""

import contextlib
import datetime
import glob
import os
import urllib.parse

from .driver import (Alert, Helpers, Program, ScenarioFailure, check, check_equal, combo_items, extents, find_all,
                     find_one, has_state, is_showing, name, read_settings, role, shows_window, states, text,
                     value_beside, wait_for, walk)
from gi.repository import Atspi

# The program's title, version and site as the build gives them (the runner passes them on).
APP_TITLE = os.environ.get("VUZO_E2E_TITLE", "")
WINDOW_TITLE = f"{APP_TITLE} v{os.environ.get('VUZO_E2E_VERSION', '')}"
SETTINGS_FILE = "TesraFreeVuzoVudavadev.conf"

SITE = os.environ.get("VUZO_E2E_SITE", "")
SITE_NAME = urllib.parse.urlsplit(SITE).netloc
HOME_PAGE = SITE
DOWNLOAD_PAGE = SITE + "/tesra-free-love-vudavadev/download-tesra-free-love-vudavadev.html"
PRODUCT_PAGE = SITE + "/tesra-free-love-vudavadev/"
REFERRAL_PAGE = SITE + "/orvu-refer-a-friend.php"

ALREADY_RUNNING = "Application is already running"
UPDATE_QUESTION = "There maybe an update to this software available\rDo you want to check for an update?"

HEADINGS = ("Your Sun Sign", "Element", "Birthstone", "Lucky Number", "Lucky Day", "Compatibility")

class Scenario:
    """What one scenario works with: the program to start, its private desktop's
    environment and folders, and the runs of the program it started."""

    def __init__(self, program, screenshots, workdir, env):
        self.program = program
        self.screenshots = screenshots
        self.env = env
        self.workdir = workdir
        self.home = env["HOME"]
        self.config = env["XDG_CONFIG_HOME"]
        self.opened_pages = env["VUZO_E2E_OPENED_PAGES"]
        self.logs = os.path.join(workdir, "logs")
        self.settings_path = os.path.join(self.config, SETTINGS_FILE)
        self.helpers = Helpers(env, self.logs)
        self.programs = []
        self.helper_processes = []
        self.runs = 0

    def start(self, **options):
        return Program(self, **options)

    def end_programs(self):
        for program in self.programs:
            program.end()
        for process in self.helper_processes:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=5)

    def dump_logs(self):
        for program in self.programs:
            log = program.log().strip()
            if log:
                print(f"--- output of program run (pid {program.pid}) ---\n{log}", flush=True)

    def stored_duration(self):
        settings = read_settings(self.settings_path)
        check(settings is not None, f"no settings file at {self.settings_path}")
        return settings.get("Settings", {}).get("Duration")

    def store_duration(self, value):
        with open(self.settings_path, "w", encoding="utf-8") as settings:
            settings.write(f"[Settings]\nDuration={value}\n")


# ----------------------------------------------------------------------------------------
# The windows, as a person recognises them


def is_main_window(window):
    return name(window) == WINDOW_TITLE and bool(find_all(window, "text", "First Name"))


def is_reading_window(window):
    return name(window) == WINDOW_TITLE and bool(find_all(window, "page tab", "Vuzo Profile"))


def is_closing_screen(window):
    return name(window) == WINDOW_TITLE and bool(find_all(window, "push button", "Refer A Friend Now"))


def is_about_box(window):
    return name(window) == WINDOW_TITLE and bool(find_all(window, "push button", "OK"))


def first_window(program):
    """Whatever the program shows first after it starts."""
    return program.wait_window("the first window of the program", lambda window: True)


def only_window(program, description):
    """The one window the program shows, checked both in the accessibility tree and on
    the X server."""
    shown = program.shown_windows()
    check(len(shown) == 1, f"expected only {description} on screen, the program shows "
                           f"{[(role(w), name(w)) for w in shown]}")
    # The accessibility tree may report a window shown a moment before the X server maps it.
    viewable = wait_for(f"{description} on the X server", lambda: program.viewable_x_windows() or None)
    check(len(viewable) == 1, f"expected one window of the program on the X server, found {viewable}")
    check(shows_window(viewable[0][1:], extents(shown[0])),
          f"the window on the X server {viewable[0]} is not {description} at {extents(shown[0])}")
    return shown[0]


def first_alert(program, description):
    """The message box a start shows before anything else, as the program's only window,
    titled with the program's title."""
    window = first_window(program)
    check_equal(role(window), "alert", f"what {description} shows first ({name(window)!r})")
    only_window(program, f"the message box of {description}")
    alert = Alert(program, window)
    check_equal(alert.title, APP_TITLE, f"title of the message box of {description}")
    return alert, window


def expect_alert(program, expected_text, description):
    """Reads the message box that must now be up, checks it and closes it with Enter."""
    alert = Alert(program, program.wait_alert())
    check_equal(alert.title, APP_TITLE, f"title of the message box for {description}")
    check_equal(alert.text, expected_text, f"text of the message box for {description}")
    alert.dismiss_with_enter()
    return alert


def focused(window, role_name, name_is):
    matches = [node for node in find_all(window, role_name, name_is)
               if has_state(node, Atspi.StateType.FOCUSED)]
    return matches[0] if matches else None


def wait_focused(window, role_name, name_is):
    return wait_for(f"the keyboard focus on the {role_name} {name_is!r}",
                    lambda: focused(window, role_name, name_is))


def birth_lists(window):
    """The month, day and year lists of the main window, told apart by what they offer."""
    found = {}
    for combo in find_all(window, "combo box"):
        items = combo_items(combo, first_only=True)
        if items and items[0] == "January":
            found["month"] = combo
        elif items and items[0] == "1":
            found["day"] = combo
        elif items and items[0] == "1900":
            found["year"] = combo
    check(len(found) == 3, f"the main window should offer a month, a day and a year list, found {list(found)}")
    return found["month"], found["day"], found["year"]


def entry_of(window):
    month, day, year = birth_lists(window)
    return {
        "First Name": text(find_one(window, "text", "First Name")),
        "Middle Name": text(find_one(window, "text", "Middle Name")),
        "Last Name": text(find_one(window, "text", "Last Name")),
        "month": name(month), "day": name(day), "year": name(year),
    }


def choose(helpers, combo, wanted):
    """Picks an entry of a focused list with the keyboard: Home, then Down to it."""
    items = combo_items(combo)
    check(wanted in items, f"{wanted!r} is not offered by the list now showing {name(combo)!r}")
    helpers.press("Home", *(["Down"] * items.index(wanted)))
    wait_for(f"the list to show {wanted!r}", lambda: name(combo) == wanted)


def enter_birth_date(program, window, month_name, day, year=None):
    """Tabs from the last name box through the three lists, as a person fills them in."""
    helpers = program.helpers
    program.focus(window)
    month, day_list, year_list = birth_lists(window)
    helpers.click(find_one(window, "text", "Last Name"))
    wait_focused(window, "text", "Last Name")
    helpers.press("Tab")
    wait_for("the month list to take the focus", lambda: has_state(month, Atspi.StateType.FOCUSED))
    choose(helpers, month, month_name)
    helpers.press("Tab")
    wait_for("the day list to take the focus", lambda: has_state(day_list, Atspi.StateType.FOCUSED))
    choose(helpers, day_list, str(day))
    if year is not None:
        helpers.press("Tab")
        wait_for("the year list to take the focus", lambda: has_state(year_list, Atspi.StateType.FOCUSED))
        choose(helpers, year_list, str(year))


def type_into(program, window, box_name, typed, expected, give_keyboard=True):
    """Clicks into a box and types; the window is given the keyboard first unless the click
    itself is to do that."""
    if give_keyboard:
        program.focus(window)
    box = find_one(window, "text", box_name)
    program.helpers.click(box)
    wait_focused(window, "text", box_name)
    program.helpers.type_text(typed)
    seen = []

    def reads_expected():
        seen[:] = [text(box)]
        return seen[0] == expected

    try:
        wait_for(f"{box_name!r} to read {expected!r}", reads_expected)
    except ScenarioFailure as failure:
        raise ScenarioFailure(f"{failure} (it reads {seen[0] if seen else None!r})") from None
    return box


def ask_for_reading(program, main):
    program.focus(main)
    program.helpers.click(find_one(main, "push button", "Get My Vuzo Vudavadev Reading"))


def open_reading(program, main):
    """Asks for a reading; returns the reading window once it is the only window shown."""
    ask_for_reading(program, main)
    reading = program.wait_window("the reading window", is_reading_window)
    wait_for("the main window to give way to the reading",
             lambda: not is_showing(main) and len(program.shown_windows()) == 1)
    check(only_window(program, "the reading window") == reading, "the reading window is not the one shown")
    return reading


def check_traits(reading, openings, sign):
    """Each trait box opens with its own text of the sign read, and cannot be changed."""
    for box_name, opening in openings.items():
        box = find_one(reading, "text", box_name)
        content = text(box)
        check(content.startswith(opening), f"the {box_name} box for {sign} reads {content[:80]!r}...")
        check("editable" not in states(box), f"the {box_name} box lets the reader change the text")


def reading_values(reading):
    return {heading: value_beside(reading, heading) for heading in HEADINGS}


def show_tab(program, reading, tab_name):
    program.focus(reading)
    program.helpers.click(find_one(reading, "page tab", tab_name))
    page_content = {"Vuzo Profile": ("text", "More About Your Vuzo Profile"),
                    "Sun Sign Profile": ("label", "Your Sun Sign")}[tab_name]
    wait_for(f"the {tab_name!r} tab to come up", lambda: find_all(reading, *page_content))


def vuzo_profile_text(program, reading):
    show_tab(program, reading, "Vuzo Profile")
    find_one(reading, "label", "More About Your Vuzo Profile")
    box = find_one(reading, "text", "More About Your Vuzo Profile")
    check("editable" not in states(box), "the Vuzo profile box lets the reader change the text")
    return box, text(box)


def menu_command(program, window, menu_title, item_title):
    """Opens a menu of the window's menu bar with the mouse and clicks one of its commands."""
    program.focus(window)
    bar = [node for node in walk(window) if role(node) == "menu bar"]
    check(len(bar) == 1, "the window has no menu bar")
    title = [node for node in walk(bar[0], into_lists=False) if role(node) == "menu item"
             and name(node) == menu_title]
    check(len(title) == 1, f"the menu bar has no menu {menu_title!r}")
    program.helpers.click(title[0])

    def command():
        for node in walk(title[0], into_lists=True):
            if role(node) == "menu item" and name(node) == item_title and is_showing(node):
                box = extents(node)
                if box[2] > 0 and box[3] > 0:
                    return node
        return None
    program.helpers.click(wait_for(f"the command {menu_title} > {item_title}", command))


def leave_through_closing_screen(program, closing):
    """Presses the closing screen's Exit, the way out of the program."""
    program.helpers.click(find_one(closing, "push button", "Exit"))
    status = program.wait_exit()
    check_equal(status, 0, "exit status of the program after Exit on the closing screen")


def days_from_today(days):
    """A date as earlier versions stored it under en_US: the short date with a full year."""
    day = datetime.date.today() + datetime.timedelta(days=days)
    return f"{day.month}/{day.day}/{day.year}"


def iso_days_from_today(days):
    """A date as the program stores it: yyyy-MM-dd."""
    return (datetime.date.today() + datetime.timedelta(days=days)).isoformat()


class TodayWatch:
    """Today in the stored form, taken when a step starts and again when it is checked, so
    that a run passing midnight does not fail."""

    def __init__(self):
        self.started = iso_days_from_today(0)

    def dates(self):
        return {self.started, iso_days_from_today(0)}


@contextlib.contextmanager
def started_with(scenario, **changes):
    """Programs started inside see the scenario's environment with these variables changed;
    a value of None removes the variable."""
    saved = scenario.env
    env = dict(saved)
    for variable, value in changes.items():
        if value is None:
            env.pop(variable, None)
        else:
            env[variable] = value
    scenario.env = env
    try:
        yield
    finally:
        scenario.env = saved


def faked_days(days):
    """The environment under which a program's clock stands `days` from today (libfaketime;
    the clock the program's timers run on is left alone)."""
    libraries = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    check(bool(libraries), "libfaketime is not installed (Debian package faketime)")
    return {"LD_PRELOAD": libraries[0], "FAKETIME": f"{days:+d}d", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
