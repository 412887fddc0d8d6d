"""The scenarios: each one a whole path a person takes through the program."""

import datetime
import os
import re
import stat
import subprocess
import urllib.parse

from .driver import (Program, ScenarioFailure, check, check_equal, extents, find_all, find_one, has_state,
                     name, opened_pages, role, text, wait_for, wait_opened)
from .environment import die_with_parent
from .steps import (ALREADY_RUNNING, DOWNLOAD_PAGE, HOME_PAGE, PRODUCT_PAGE, REFERRAL_PAGE, SITE_NAME,
                    UPDATE_QUESTION, WINDOW_TITLE, TodayWatch, ask_for_reading, check_traits, days_from_today,
                    enter_birth_date, entry_of, expect_alert, faked_days, first_alert, first_window,
                    is_about_box, is_closing_screen, is_main_window, iso_days_from_today,
                    leave_through_closing_screen, menu_command, only_window, open_reading, reading_values,
                    show_tab, started_with, type_into, vuzo_profile_text, wait_focused)
from gi.repository import Atspi

# What the sign catalogue says of the signs the scenarios ask for, heading by heading, and
# how each sign's love profile opens.
LEO = {
    "Your Sun Sign": "Leo", "Element": "Fire", "Birthstone": "Ruby", "Lucky Number": "8 and 9",
    "Lucky Day": "Sunday", "Compatibility": "Aries and Sagittarius",
}
LEO_LOVE_OPENING = "Leo lovers are very passionate, both in mind and body."
LEO_TRAIT_OPENINGS = {
    "Positive Traits": "You are leaders and have a magnetic personality.",
    "Negative Traits": "You have a violent temper.",
}
TAURUS = {
    "Your Sun Sign": "Taurus", "Element": "Earth", "Birthstone": "Emerald", "Lucky Number": "6",
    "Lucky Day": "Friday", "Compatibility": "Capricorn and Virgo",
}
TAURUS_LOVE_OPENING = "The Taurus lover is solid, dependable and above all, sensual!"
TAURUS_TRAIT_OPENINGS = {
    "Positive Traits": "You are patient and enduring in nature.",
    "Negative Traits": "You are very stubborn and inflexible.",
}


def first_start(scenario):
    """A first start with nothing stored: no update question, an empty entry on 1 January
    1900, today's date stored for the reminder; the About box and its link; then out
    through File > Exit and the closing screen."""
    check(not os.path.exists(scenario.settings_path), "the private home already has settings")
    today = TodayWatch()
    program = scenario.start()
    main = first_window(program)
    check(is_main_window(main), f"the first window is not the main window but {role(main)} {name(main)!r}")
    only_window(program, "the main window")
    check_equal(name(main), WINDOW_TITLE, "title of the main window")
    check_equal(entry_of(main), {"First Name": "", "Middle Name": "", "Last Name": "",
                                 "month": "January", "day": "1", "year": "1900"},
                "the entry of a new main window")
    # The first start records the date once its window is on screen.
    wait_for("the reminder date of the first start", lambda: os.path.exists(scenario.settings_path))
    check(scenario.stored_duration() in today.dates(),
          f"the reminder date stored at the first start is {scenario.stored_duration()!r}, "
          f"not today ({sorted(today.dates())})")
    program.screenshot(main, "main-window.png")

    menu_command(program, main, "Help", "About Software")
    about = program.wait_window("the About box", is_about_box)
    check(find_all(about, "label", WINDOW_TITLE), "the About box does not name the program and version")
    link = find_one(about, "label", f"Click here to visit {SITE_NAME}")
    program.screenshot(about, "about-box.png")
    program.helpers.click(link)
    check_equal(wait_opened(scenario, 1), [HOME_PAGE], "pages opened from the About box's link")
    program.focus(about)
    program.helpers.press("Escape")
    program.wait_gone(about, "the About box")
    main = only_window(program, "the main window")
    check(is_main_window(main), "the main window did not come back after the About box")

    menu_command(program, main, "File", "Exit")
    closing = program.wait_window("the closing screen", is_closing_screen)
    only_window(program, "the closing screen")
    leave_through_closing_screen(program, closing)
    check_equal(opened_pages(scenario), [HOME_PAGE], "pages opened during the whole run")


def reading(scenario):
    """An entry typed key by key with its refusals, a Leo reading read beside its headings
    on both tabs, Back to the entry as it was, and a Taurus reading that shows only its own
    values."""
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    helpers = program.helpers

    # Letters come out as capitals; a digit is refused with a message and not typed.
    first = type_into(program, main, "First Name", "ma", "MA")
    helpers.type_text("3")
    expect_alert(program, "Please Enter Only Alphabet", "a digit in a name")
    program.focus(main)
    wait_focused(main, "text", "First Name")
    helpers.type_text("ra")
    wait_for("the first name to read 'MARA'", lambda: text(first) == "MARA")
    type_into(program, main, "Middle Name", "j", "J")

    # Without a last name the reading is refused and the last name box gets the keys.
    ask_for_reading(program, main)
    expect_alert(program, "Please Enter Your Last Name", "a missing last name")
    program.focus(main)
    wait_focused(main, "text", "Last Name")
    helpers.type_text("vell")
    last = find_one(main, "text", "Last Name")
    wait_for("the last name to read 'VELL'", lambda: text(last) == "VELL")

    # Dates that do not exist.
    enter_birth_date(program, main, "April", 31)
    ask_for_reading(program, main)
    expect_alert(program, "Please Enter Correct Date Or Month !", "31 April")
    check(is_main_window(only_window(program, "the main window")), "31 April left the main window")
    enter_birth_date(program, main, "February", 29, 1900)
    ask_for_reading(program, main)
    expect_alert(program, "Please Enter Correct Date Or Month!", "29 February 1900")
    check(is_main_window(only_window(program, "the main window")), "29 February 1900 left the main window")

    # 21 July: Leo.
    enter_birth_date(program, main, "July", 21)
    entry = {"First Name": "MARA", "Middle Name": "J", "Last Name": "VELL",
             "month": "July", "day": "21", "year": "1900"}
    check_equal(entry_of(main), entry, "the entry before the reading")
    program.screenshot(main, "main-window-entry.png")
    leo = open_reading(program, main)
    check_equal(reading_values(leo), LEO, "the reading for 21 July")
    program.screenshot(leo, "reading-sun-sign-profile.png")
    check_traits(leo, LEO_TRAIT_OPENINGS, "Leo")
    _, love = vuzo_profile_text(program, leo)
    check(love.startswith(LEO_LOVE_OPENING), f"the Vuzo profile for Leo reads {love[:80]!r}...")
    program.screenshot(leo, "reading-vuzo-profile.png")

    # Back: the entry is as it was left.
    program.focus(leo)
    helpers.click(find_one(leo, "push button", "Back"))
    main = program.wait_window("the main window after Back", is_main_window)
    wait_for("the reading window to close", lambda: len(program.shown_windows()) == 1)
    only_window(program, "the main window")
    check_equal(entry_of(main), entry, "the entry after Back")

    # 5 May: Taurus, and nothing of the Leo reading left.
    enter_birth_date(program, main, "May", 5)
    taurus = open_reading(program, main)
    check_equal(reading_values(taurus), TAURUS, "the reading for 5 May")
    check_traits(taurus, TAURUS_TRAIT_OPENINGS, "Taurus")
    leftovers = sorted({name(label) for label in find_all(taurus, "label", showing=False)}
                       & set(LEO.values()))
    check(not leftovers, f"the Taurus reading still shows Leo's {leftovers}")
    _, love = vuzo_profile_text(program, taurus)
    check(love.startswith(TAURUS_LOVE_OPENING), f"the Vuzo profile for Taurus reads {love[:80]!r}...")
    check(LEO_LOVE_OPENING not in love, "the Taurus love profile still holds Leo's text")


REFERRAL = {
    "Your Name": ("  Mara Vell  ", "Mara Vell"),
    "Your Email Address": ("mara.vell@example.org", "mara.vell@example.org"),
    "Friend's Email Address": ("zoe+hara@example.net", "zoe+hara@example.net"),
    "Friend's Name": ("Zo\u00eb O'Hara ", "Zo\u00eb O'Hara"),
}
REFERRAL_MESSAGE_LINES = ("Love & luck = joy", "See you at 100% soon? Yes/no #1")


def leaving(scenario):
    """Exit from a reading shows the closing screen alone, on top; its refer-a-friend form
    refuses the untouched form, then hands the page opener an address that carries every
    trimmed value encoded; Exit ends the program with status 0."""
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    type_into(program, main, "First Name", "ana", "ANA")
    type_into(program, main, "Last Name", "ruiz", "RUIZ")
    reading_window = open_reading(program, main)

    menu_command(program, reading_window, "File", "Exit")
    closing = program.wait_window("the closing screen", is_closing_screen)
    wait_for("the reading window to close", lambda: len(program.shown_windows()) == 1)
    only_window(program, "the closing screen")
    state = program.helpers.run("xprop", "-id", program.x_window(closing), "_NET_WM_STATE")
    check("_NET_WM_STATE_ABOVE" in state, f"the closing screen is not kept above other windows: {state.strip()}")
    program.screenshot(closing, "closing-screen.png")

    boxes = ("Your Name", "Your Email Address", "Friend's Name", "Friend's Email Address")
    check_equal({box: text(find_one(closing, "text", box)) for box in boxes},
                {box: box for box in boxes}, "the refer-a-friend boxes before anything is typed")
    message = find_one(closing, "text", "Your Message", showing=False)
    check_equal(text(message), "Your Message\n", "the message box before anything is typed")

    program.focus(closing)
    program.helpers.click(find_one(closing, "push button", "Refer A Friend Now"))
    expect_alert(program, "Please Enter Proper Email Address", "the untouched form")
    check_equal(opened_pages(scenario), [], "pages opened for the untouched form")

    for box, (typed, _) in REFERRAL.items():
        type_into(program, closing, box, typed, typed)
    # The message box lies out of sight below the form; the Tab key still reaches it.
    program.helpers.press("Tab")
    wait_for("the keyboard focus in the message box",
             lambda: has_state(message, Atspi.StateType.FOCUSED))
    program.helpers.press("ctrl+a")
    program.helpers.type_text(REFERRAL_MESSAGE_LINES[0])
    program.helpers.press("Return")
    program.helpers.type_text(REFERRAL_MESSAGE_LINES[1])
    wait_for("the message to be typed", lambda: text(message) == "\n".join(REFERRAL_MESSAGE_LINES))

    program.helpers.click(find_one(closing, "push button", "Refer A Friend Now"))
    pages = wait_opened(scenario, 1)
    check_equal(len(pages), 1, "pages opened for one referral")
    address = urllib.parse.urlsplit(pages[0])
    check_equal(f"{address.scheme}://{address.netloc}{address.path}", REFERRAL_PAGE, "the referral page")
    check(re.fullmatch(r"taf1=[A-Za-z0-9%._~-]*(&taf[2-6]=[A-Za-z0-9%._~-]*){5}", address.query),
          f"the referral query holds characters that are not percent-encoded: {address.query}")
    pairs = urllib.parse.parse_qsl(address.query, keep_blank_values=True, strict_parsing=True,
                                   encoding="utf-8", errors="strict")
    check_equal(pairs, [
        ("taf1", REFERRAL["Your Name"][1]),
        ("taf2", REFERRAL["Your Email Address"][1]),
        ("taf3", "\r\n".join(REFERRAL_MESSAGE_LINES)),
        ("taf4", REFERRAL["Friend's Name"][1]),
        ("taf5", REFERRAL["Friend's Email Address"][1]),
        ("taf6", PRODUCT_PAGE),
    ], "the values the referral address carries")

    closing = only_window(program, "the closing screen")
    leave_through_closing_screen(program, closing)


def single_copy(scenario):
    """A second copy says the program is already running and ends; the first copy goes on
    answering; once the first is killed, a new copy starts and holds the place itself."""
    first = scenario.start()
    main = first.wait_window("the main window of the first copy", is_main_window)

    def refused_copy():
        copy = scenario.start()
        alert, _ = first_alert(copy, "another copy")
        check_equal(alert.text, ALREADY_RUNNING, "message of another copy")
        check_equal(alert.buttons, ["OK"], "buttons of the message box of another copy")
        alert.dismiss_with_enter()
        check_equal(copy.wait_exit(), 0, "exit status of another copy")

    refused_copy()
    check(first.running(), "the first copy ended when a second one started")
    type_into(first, main, "First Name", "still", "STILL")
    only_window(first, "the main window of the first copy")

    first.kill()
    third = scenario.start()
    window = first_window(third)
    check(is_main_window(window), f"a new start after a killed copy shows {role(window)} {name(window)!r}")
    only_window(third, "the main window")
    refused_copy()
    check(third.running(), "the running copy ended when another one started")


def update_reminder(scenario):
    """A reminder date fifteen days old brings the update question before the main window;
    No stores today and opens nothing; the next start asks nothing, nor does one fourteen
    days on; a date well ahead asks again, and Yes opens the download page."""
    today = TodayWatch()
    scenario.store_duration(days_from_today(-15))
    program = scenario.start()
    question, window = first_alert(program, "a start with an old reminder date")
    check_equal(question.text, UPDATE_QUESTION, "text of the update question")
    check_equal(sorted(question.buttons), ["No", "Yes"], "answers to the update question")
    program.screenshot(window, "update-question.png")
    question.answer("No")
    main = program.wait_window("the main window after the update question", is_main_window)
    only_window(program, "the main window")
    check(scenario.stored_duration() in today.dates(),
          f"after No the reminder date is {scenario.stored_duration()!r}, not today")
    # A page opened on purpose now: whatever the No answer opened would stand before it.
    menu_command(program, main, "Help", "Visit Us Online")
    check_equal(wait_opened(scenario, 1), [HOME_PAGE], "pages opened after answering No")
    program.end()

    program = scenario.start()
    window = first_window(program)
    check(is_main_window(window), f"a start the day of the reminder shows {role(window)} {name(window)!r}")
    only_window(program, "the main window")
    program.end()

    # Fourteen days is still within the quiet time: no question, and the date stays.
    fourteen_days_ago = iso_days_from_today(-14)
    scenario.store_duration(fourteen_days_ago)
    program = scenario.start()
    window = first_window(program)
    check(is_main_window(window), f"a start fourteen days after the reminder shows {role(window)} {name(window)!r}")
    check_equal(scenario.stored_duration(), fourteen_days_ago, "the reminder date within the quiet time")
    program.end()

    scenario.store_duration(days_from_today(20))
    program = scenario.start()
    question, _ = first_alert(program, "a start with a reminder date far ahead")
    check_equal(question.text, UPDATE_QUESTION, "text of the update question")
    question.answer("Yes")
    program.wait_window("the main window after Yes", is_main_window)
    check_equal(wait_opened(scenario, 2), [HOME_PAGE, DOWNLOAD_PAGE], "pages opened after answering Yes")
    check(scenario.stored_duration() in today.dates(),
          f"after Yes the reminder date is {scenario.stored_duration()!r}, not today")


CLIPBOARD_TEXT = "Shopping list: figs, 2 lemons & honey"
SELECTION_TEXT = "Selected in another program"


def clipboard(scenario):
    """What another program put on the clipboard and the selection stays there through a
    reading and the mouse moving over its text; what the reader copies out of the reading
    does not stay."""
    helpers = scenario.helpers

    def hold(selection, content):
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"], env=scenario.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        scenario.helper_processes.append(owner)
        owner.stdin.write(content.encode())
        owner.stdin.close()
        wait_for(f"another program to hold the {selection}", lambda: read(selection) == content)
        return owner

    def read(selection):
        result = subprocess.run(["xclip", "-o", "-selection", selection], env=scenario.env,
                                capture_output=True, timeout=20)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    clipboard_owner = hold("clipboard", CLIPBOARD_TEXT)
    selection_owner = hold("primary", SELECTION_TEXT)

    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    type_into(program, main, "First Name", "ines", "INES")
    type_into(program, main, "Last Name", "oduya", "ODUYA")
    reading_window = open_reading(program, main)

    def sweep(box):
        x, y, width, height = extents(box)
        for step in range(1, 6):
            helpers.move_to(x + width * step // 6, y + height * step // 6)

    for box_name in ("Positive Traits", "Negative Traits"):
        sweep(find_one(reading_window, "text", box_name))
    box, _ = vuzo_profile_text(program, reading_window)
    sweep(box)
    # The tab change is handled after every move before it: once it shows, so have they.
    show_tab(program, reading_window, "Sun Sign Profile")
    check(clipboard_owner.poll() is None and selection_owner.poll() is None,
          "the program took the clipboard or the selection away from the program that held it")
    check_equal(read("clipboard"), CLIPBOARD_TEXT, "the clipboard after a reading")
    check_equal(read("primary"), SELECTION_TEXT, "the selection after a reading")

    # The reader selects and copies the love profile; the next move over it takes it back off.
    box, love = vuzo_profile_text(program, reading_window)
    helpers.click(box)
    helpers.press("ctrl+a", "ctrl+c")
    wait_for("the copied reading on the clipboard", lambda: read("clipboard") == love)
    check(clipboard_owner.poll() is not None, "the other program still holds the clipboard after a copy")
    sweep(box)
    show_tab(program, reading_window, "Sun Sign Profile")
    check(read("clipboard") in (None, ""), "the copied reading stayed on the clipboard")
    check(read("primary") in (None, ""), "the selected reading stayed in the selection")


# ----------------------------------------------------------------------------------------
# Careless or hostile surroundings: other languages, other sessions, odd files


# One language and region after another, each change one a person may make between two
# starts: no locale at all, month first, day first with dots, a script of its own, day first
# with slashes, and back to no locale.
LOCALE_CHAIN = ("C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "ccp_BD.UTF-8", "en_GB.UTF-8", "C.UTF-8")


def reminder_across_locales(scenario):
    """The reminder date is written under one language and region and read under the next,
    twenty days later each time: every start after the first asks the update question before
    the main window, and the answer stores that start's date."""
    starts = len(LOCALE_CHAIN)
    previous = None
    for number, lang in enumerate(LOCALE_CHAIN):
        days = -20 * (starts - 1 - number)
        with started_with(scenario, **(faked_days(days) if days else {})):
            program = Program(scenario, lang=lang)
        if previous is None:
            main = first_window(program)
            check(is_main_window(main), f"the first start under {lang} shows {role(main)} {name(main)!r}")
            wait_for("the reminder date of the first start", lambda: os.path.exists(scenario.settings_path))
        else:
            question, _ = first_alert(program, f"a start under {lang} twenty days after one under {previous}")
            check_equal(question.text, UPDATE_QUESTION, f"text of the update question under {lang}")
            # Every run's question comes up in the same place; a pointer still resting on the
            # button from the run before would make the click wait for a move that never comes.
            scenario.helpers.move_to(0, 0)
            question.answer("No")
            program.wait_window(f"the main window under {lang}", is_main_window)
        stored = iso_days_from_today(days)
        wait_for(f"the date of the start under {lang} to be stored",
                 lambda: scenario.stored_duration() == stored)
        program.end()
        previous = lang


def settings_pipe(scenario):
    """A pipe where the settings file belongs is taken for a store that cannot be read: the
    main window comes without a message, the program ends normally, and the pipe is left
    as it was."""
    os.mkfifo(scenario.settings_path, 0o600)
    program = scenario.start()
    started = datetime.datetime.now()
    main = first_window(program)
    print(f"first window {(datetime.datetime.now() - started).total_seconds():.2f} s after the start", flush=True)
    check(is_main_window(main), f"with a pipe for settings the program shows {role(main)} {name(main)!r}")
    only_window(program, "the main window")
    menu_command(program, main, "File", "Exit")
    closing = program.wait_window("the closing screen", is_closing_screen)
    leave_through_closing_screen(program, closing)
    check(stat.S_ISFIFO(os.lstat(scenario.settings_path).st_mode), "the pipe at the settings path was replaced")


def single_copy_sessions(scenario):
    """Copies of the same user started from sessions with and without a runtime folder see
    each other; with no runtime folder the lock does not go to the shared temporary folder."""
    shared_temp = os.path.join(scenario.workdir, "shared-tmp")
    os.makedirs(shared_temp, mode=0o1777, exist_ok=True)

    def refused(**changes):
        with started_with(scenario, TMPDIR=shared_temp, **changes):
            copy = scenario.start()
        alert, _ = first_alert(copy, "another copy")
        check_equal(alert.text, ALREADY_RUNNING, "message of another copy")
        alert.dismiss_with_enter()
        check_equal(copy.wait_exit(), 0, "exit status of another copy")

    with started_with(scenario, TMPDIR=shared_temp):
        first = scenario.start()
    first.wait_window("the main window of a copy with a runtime folder", is_main_window)
    refused(XDG_RUNTIME_DIR=None)
    first.kill()

    with started_with(scenario, TMPDIR=shared_temp, XDG_RUNTIME_DIR=None):
        second = scenario.start()
    second.wait_window("the main window of a copy without a runtime folder", is_main_window)
    refused()
    refused(XDG_RUNTIME_DIR=None)
    check(second.running(), "the running copy ended when others started")
    # Qt's own start-up makes an empty runtime folder there when the session names none; the
    # lock, a file, never goes there.
    files = [os.path.join(folder, file) for folder, _, names in os.walk(shared_temp) for file in names]
    check_equal(files, [], "files the program left in the shared temporary folder")


def primary_selection(scenario):
    """Text of the reading selected with the mouse, the drag ending outside its box, does
    not stay on the selection a middle click pastes."""
    helpers = scenario.helpers

    def read():
        result = subprocess.run(["xclip", "-o", "-selection", "primary"], env=scenario.env,
                                capture_output=True, timeout=20)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "primary", "-i"], env=scenario.env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             preexec_fn=die_with_parent)
    scenario.helper_processes.append(owner)
    owner.stdin.write(SELECTION_TEXT.encode())
    owner.stdin.close()
    wait_for("another program to hold the selection", lambda: read() == SELECTION_TEXT)

    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    type_into(program, main, "First Name", "ines", "INES")
    type_into(program, main, "Last Name", "oduya", "ODUYA")
    reading_window = open_reading(program, main)
    program.focus(reading_window)
    box = find_one(reading_window, "text", "Positive Traits")
    x, y, width, height = extents(box)
    # From inside the box to a point of the window well outside it, and released there.
    helpers.xdotool("mousemove", "--sync", str(x + 8), str(y + 8), "mousedown", "1")
    helpers.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    helpers.xdotool("mousemove", "--sync", str(x + width + 40), str(y + height + 40))
    helpers.xdotool("mouseup", "1")
    wait_for("the program to take the selection", lambda: owner.poll() is not None)
    seen = []

    def cleared():
        seen[:] = [read()]
        return seen[0] in (None, "")

    try:
        wait_for("the selected reading to leave the selection", cleared)
    except ScenarioFailure as failure:
        raise ScenarioFailure(f"{failure} (it holds {seen[0] if seen else None!r})") from None


SCENARIOS = {
    "first_start": first_start,
    "reading": reading,
    "leaving": leaving,
    "single_copy": single_copy,
    "update_reminder": update_reminder,
    "clipboard": clipboard,
    "reminder_across_locales": reminder_across_locales,
    "settings_pipe": settings_pipe,
    "single_copy_sessions": single_copy_sessions,
    "primary_selection": primary_selection,
}
