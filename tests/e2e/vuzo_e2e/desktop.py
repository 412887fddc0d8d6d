"""What a person's desktop brings: a window manager that activates a window on a click, closes
it with its close box, keeps a topmost window on top; the keys a person uses without the
mouse; and what a person can read on the screen."""

import os
import re
import subprocess

from .driver import (Alert, ScenarioFailure, check, check_equal, extents, find_all, find_one, has_state,
                     is_showing, name, role, text, wait_for)
from .environment import die_with_parent
from .steps import (ALREADY_RUNNING, UPDATE_QUESTION, days_from_today, first_alert, focused, is_about_box,
                    is_closing_screen, is_main_window, is_reading_window, menu_command, only_window, type_into,
                    wait_focused)
from gi.repository import Atspi

GET_READING = "Get My Vuzo Vudavadev Reading"
OTHER_PROGRAM = "Another program"


# ----------------------------------------------------------------------------------------
# The window manager


def close_box(program, window):
    """Closes a window as its close box does: the window manager asks it to close."""
    program.helpers.run("wmctrl", "-i", "-c", program.x_window(window))


def root_window_ids(helpers, atom):
    """The window ids a root window property lists, as numbers."""
    out = helpers.run("xprop", "-root", atom)
    return [int(word.strip(","), 16) for word in out.split() if word.startswith("0x")]


def active_window(helpers):
    ids = root_window_ids(helpers, "_NET_ACTIVE_WINDOW")
    return ids[0] if ids else None


def other_program(scenario):
    """Another program's window on the same desktop, as the X window's number."""
    process = subprocess.Popen(["xmessage", "-geometry", "+20+20", "-title", OTHER_PROGRAM, OTHER_PROGRAM],
                               env=scenario.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
    scenario.helper_processes.append(process)

    def shown():
        out = scenario.helpers.run("xdotool", "search", "--onlyvisible", "--name", f"^{OTHER_PROGRAM}$",
                                   check_status=False)
        return int(out.split()[0]) if out.split() else None
    return wait_for("another program's window", shown)


def activate(helpers, window_id):
    helpers.xdotool("windowactivate", "--sync", str(window_id))
    wait_for("the window to become active", lambda: active_window(helpers) == window_id)


def check_above(helpers, upper, lower, description):
    stacking = root_window_ids(helpers, "_NET_CLIENT_LIST_STACKING")
    check(upper in stacking and lower in stacking, f"{description}: windows missing from the stacking list")
    check(stacking.index(upper) > stacking.index(lower), f"{description}: it is not above the other window")


def window_manager(scenario):
    """Under a window manager: About, the main window and the closing screen each closed with
    the close box; the closing screen opens on top of another program's active window
    without taking the keyboard, and stays above it when that window is activated again; its
    boxes drop their placeholders on the first click into the inactive window and after a
    message box."""
    helpers = scenario.helpers
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)

    menu_command(program, main, "Help", "About Software")
    about = program.wait_window("the About box", is_about_box)
    close_box(program, about)
    program.wait_gone(about, "the About box closed by its close box")
    check(is_main_window(only_window(program, "the main window")), "the main window did not stay after About")

    other = other_program(scenario)
    activate(helpers, other)
    close_box(program, main)
    closing = program.wait_window("the closing screen", is_closing_screen)
    only_window(program, "the closing screen")
    closing_id = int(program.x_window(closing))
    check_equal(active_window(helpers), other, "the active window once the closing screen is up")
    check(not has_state(closing, Atspi.StateType.ACTIVE), "the closing screen took the keyboard as it opened")
    check_above(helpers, closing_id, other, "the closing screen as it opens")
    activate(helpers, other)
    check_above(helpers, closing_id, other, "the closing screen after the other program is activated")

    # The first click goes into a box of the inactive window; it is a visit like any other.
    type_into_inactive(program, closing, "Your Name", "ann")
    # After a message box the next box entered is cleared too.
    space_refused_then_type(program, closing, "Friend's Name", "bo")

    close_box(program, closing)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's close box")


def second_copy_above_closing_screen(scenario):
    """A second copy started while the first shows its closing screen, which stays on top: the
    message "Application is already running" comes up above it and takes the keyboard, so
    Enter answers it; the first copy's closing screen stays."""
    helpers = scenario.helpers
    first = scenario.start()
    first.wait_window("the main window", is_main_window)
    close_box(first, only_window(first, "the main window"))
    first.wait_window("the closing screen", is_closing_screen)
    closing = only_window(first, "the closing screen")
    closing_id = int(first.x_window(closing))

    copy = scenario.start()
    alert, alert_node = first_alert(copy, "a second copy")
    check_equal(alert.text, ALREADY_RUNNING, "the second copy's message")
    alert_id = int(copy.x_window(alert_node))
    check_above(helpers, alert_id, closing_id, "the second copy's message over the first copy's closing screen")
    wait_for("the second copy's message to take the keyboard",
             lambda: active_window(helpers) == alert_id and has_state(alert_node, Atspi.StateType.ACTIVE))
    helpers.press("Return")
    check_equal(copy.wait_exit(), 0, "exit status of the second copy after Enter")
    check(first.running() and is_showing(closing), "the first copy's closing screen did not stay")
    close_box(first, closing)
    check_equal(first.wait_exit(), 0, "exit status after the closing screen's close box")


def type_into_inactive(program, window, box_name, typed):
    """Clicks into a box without giving its window the keyboard first, and types."""
    type_into(program, window, box_name, typed, typed, give_keyboard=False)


def space_refused_then_type(program, closing, box_name, typed):
    """A space typed into an e-mail address is refused with a message; the next box clicked
    after it takes what is typed."""
    helpers = program.helpers
    helpers.click(find_one(closing, "text", "Your Email Address"))
    wait_focused(closing, "text", "Your Email Address")
    helpers.type_text(" ")
    alert = Alert(program, program.wait_alert())
    check_equal(alert.text, "Email Address Cannot Contain Space", "the message for a space in an address")
    alert.dismiss_with_enter()
    type_into_inactive(program, closing, box_name, typed)


# ----------------------------------------------------------------------------------------
# The program's icon


def window_icon(program, x_window):
    """The icon the X window shows the desktop (_NET_WM_ICON), as xprop prints it; None
    when it has none."""
    out = program.helpers.run("xprop", "-id", x_window, "_NET_WM_ICON", check_status=False)
    return out if "_NET_WM_ICON(CARDINAL)" in out else None


def program_icon(scenario):
    """The program's icon on every window and message box: the update question and "Application
    is already running", shown before any window of their program, as well as the main window,
    About and the closing screen."""
    scenario.store_duration(days_from_today(-30))
    program = scenario.start()
    question, question_node = first_alert(program, "a start with an old reminder date")
    check_equal(question.text, UPDATE_QUESTION, "the update question")
    icons = {"the update question": window_icon(program, program.x_window(question_node))}
    question.answer("No")
    main = program.wait_window("the main window", is_main_window)
    icon = window_icon(program, program.x_window(main))
    check(icon is not None, "the main window has no icon")

    copy = scenario.start()
    alert, alert_node = first_alert(copy, "a second copy")
    check_equal(alert.text, ALREADY_RUNNING, "the second copy's message")
    icons[f"{ALREADY_RUNNING!r}"] = window_icon(copy, copy.x_window(alert_node))
    alert.dismiss_with_enter()
    check_equal(copy.wait_exit(), 0, "exit status of the second copy")

    menu_command(program, main, "Help", "About Software")
    about = program.wait_window("the About box", is_about_box)
    icons["About"] = window_icon(program, program.x_window(about))
    close_box(program, about)
    program.wait_gone(about, "the About box")
    close_box(program, main)
    closing = program.wait_window("the closing screen", is_closing_screen)
    icons["the closing screen"] = window_icon(program, program.x_window(closing))
    for window, shown in icons.items():
        check(shown is not None, f"{window} has no icon")
        check(shown == icon, f"{window} shows another icon than the main window")
    close_box(program, closing)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's close box")


# ----------------------------------------------------------------------------------------
# Wayland

APP_ID = os.environ.get("VUZO_E2E_APP_ID", "")
WAYLAND_SOCKET = "vuzo-wayland"


def wayland_compositor(scenario):
    """A headless Wayland compositor (weston) on the scenario's runtime folder, beside the X
    server, as in a Wayland session with XWayland; the variables of such a session."""
    socket = os.path.join(scenario.env["XDG_RUNTIME_DIR"], WAYLAND_SOCKET)
    with open(os.path.join(scenario.logs, "weston.log"), "wb") as log:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={WAYLAND_SOCKET}", "--idle-time=0",
             "--no-config"], env=scenario.env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
            preexec_fn=die_with_parent)
    scenario.helper_processes.append(weston)
    wait_for("the Wayland compositor", lambda: (check(weston.poll() is None, "weston ended at its start")
                                                 or os.path.exists(socket)))
    return {"WAYLAND_DISPLAY": WAYLAND_SOCKET, "XDG_SESSION_TYPE": "wayland", "QT_QPA_PLATFORM": None}


def wayland_session(scenario):
    """A Wayland session that has an X display too: with no platform chosen the program opens
    on X11, where the closing screen stays on top without taking the keyboard and the windows
    open where the program puts them. A person who chooses Wayland gets it, and the
    compositor learns the desktop entry's name as the app id."""
    session = wayland_compositor(scenario)
    program = scenario.start(env=session)
    program.wait_window("the main window in a Wayland session", is_main_window)
    only_window(program, "the main window in a Wayland session")
    program.end()

    chosen = scenario.start(env={**session, "QT_QPA_PLATFORM": "wayland", "WAYLAND_DEBUG": "1"})
    chosen.wait_window("the main window on Wayland", is_main_window)
    check_equal(chosen.viewable_x_windows(), [], "X windows of the program on Wayland")
    app_ids = wait_for("the app id given to the compositor",
                       lambda: re.findall(r'set_app_id\("([^"]*)"\)', chosen.log()))
    check_equal(sorted(set(app_ids)), [APP_ID], "the app id on Wayland")
    chosen.end()


# ----------------------------------------------------------------------------------------
# The keyboard


def focused_button(window, button_name):
    return focused(window, "push button", button_name)


def keyboard(scenario):
    """From the keyboard alone: Alt with a letter types nothing into a name box; Tab to the
    reading button and Enter; the reading window's Tab
    goes Back, the tabs, the shown page's boxes and round again; Enter on Back; the focus is
    back on the reading button; the reading window closed by its close box; Enter on the
    closing screen's Exit."""
    helpers = scenario.helpers
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    # Alt with a letter is a command, never text.
    first = type_into(program, main, "First Name", "ana", "ANA")
    helpers.press("alt+q")
    helpers.type_text("b")
    wait_for("the letter after Alt+Q", lambda: text(first) != "ANA")
    check_equal(text(first), "ANAB", "the first name after Alt+Q and a letter")
    type_into(program, main, "Last Name", "ruiz", "RUIZ")
    helpers.press("Tab", "Tab", "Tab", "Tab")
    wait_for("the reading button to take the focus", lambda: focused_button(main, GET_READING))
    helpers.press("Return")
    reading = program.wait_window("the reading window after Enter", is_reading_window)
    wait_for("the main window to give way", lambda: not is_showing(main))

    program.focus(reading)
    wait_for("Back to hold the focus", lambda: focused_button(reading, "Back"))
    order = []
    for _ in range(4):
        helpers.press("Tab")
        wait_for("the focus to move", lambda: focused_name(reading) not in (None, order[-1] if order else "Back"))
        order.append(focused_name(reading))
    check_equal(order, ["tabs", "Positive Traits", "Negative Traits", "Back"],
                "the focus order of the reading window")

    helpers.press("Return")
    main = program.wait_window("the main window after Enter on Back", is_main_window)
    only_window(program, "the main window")
    program.focus(main)
    wait_for("the focus back on the reading button", lambda: focused_button(main, GET_READING))
    helpers.press("Return")
    reading = program.wait_window("the second reading", is_reading_window)

    close_box(program, reading)
    closing = program.wait_window("the closing screen", is_closing_screen)
    only_window(program, "the closing screen")
    program.focus(closing)
    exit_button = find_one(closing, "push button", "Exit")
    if not has_state(exit_button, Atspi.StateType.FOCUSED):
        helpers.click(exit_button)
        # The click pressed it already; a program that ends on it has nothing left to check.
        check_equal(program.wait_exit(), 0, "exit status after Exit")
        raise ScenarioFailure("the closing screen's Exit did not hold the focus first")
    helpers.press("Return")
    check_equal(program.wait_exit(), 0, "exit status after Enter on the closing screen's Exit")


def focused_name(window):
    for node in find_all(window, None):
        if has_state(node, Atspi.StateType.FOCUSED) and role(node) in ("push button", "text", "page tab list"):
            return name(node) if role(node) != "page tab list" else "tabs"
    return None


def back_focus_without_window_manager(scenario):
    """Without a window manager, as on a bare X server: a reading, Back, a reading again and
    Back with Space; a click into an empty part of the main window gives it the keyboard
    again, and the focus is on the reading button, never on the Exit button below the
    visible area, so Space asks for another reading. Three rounds."""
    helpers = scenario.helpers
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    type_into(program, main, "First Name", "ana", "ANA")
    type_into(program, main, "Last Name", "ruiz", "RUIZ")
    program.focus(main)
    helpers.click(find_one(main, "push button", GET_READING))
    reading = program.wait_window("the first reading", is_reading_window)
    helpers.click(find_one(reading, "push button", "Back"))
    main = program.wait_window("the main window after the first Back", is_main_window)
    helpers.click(find_one(main, "push button", GET_READING))
    for round_number in range(1, 4):
        reading = program.wait_window(f"reading {round_number}", is_reading_window)
        program.focus(reading)
        wait_for("Back to hold the focus", lambda: focused_button(reading, "Back"))
        helpers.press("space")
        main = program.wait_window(f"the main window after Back {round_number}", is_main_window)
        # The bottom band beside the brand caption: no control there. The pointer is moved
        # off first: a move to where it already is would be waited for in vain.
        x, y, width, height = extents(main)
        helpers.move_to(0, 0)
        helpers.click_at(x + 3, y + height - 5)
        wait_for(f"the main window to take the keyboard after Back {round_number}",
                 lambda: focused_button(main, GET_READING) or focused_button(main, "Exit"))
        check(not focused_button(main, "Exit"), f"after Back {round_number} the focus is on Exit, out of sight")
        helpers.press("space")
        check(program.running(), f"Space after Back {round_number} ended the program")
    program.wait_window("the last reading", is_reading_window)
    check(program.running(), "the program ended")


def closing_screen_first_click_without_window_manager(scenario):
    """Without a window manager the closing screen comes up without the keyboard: the first
    click into a box of it is a visit like any other, and so is the click into the next box
    after the message about a space in an address."""
    helpers = scenario.helpers
    program = scenario.start()
    main = program.wait_window("the main window", is_main_window)
    menu_command(program, main, "File", "Exit")
    closing = program.wait_window("the closing screen", is_closing_screen)
    only_window(program, "the closing screen")
    check(not has_state(closing, Atspi.StateType.ACTIVE), "the closing screen took the keyboard as it opened")
    type_into_inactive(program, closing, "Your Name", "ann")
    space_refused_then_type(program, closing, "Friend's Name", "bo")
    helpers.click(find_one(closing, "push button", "Exit"))
    check_equal(program.wait_exit(), 0, "exit status after Exit")


# ----------------------------------------------------------------------------------------
# A larger scale


SCREEN_WIDTH = 1280


def new_x_window(program, known, description):
    """The one viewable X window of the program that is not among `known`, as its id. The
    windows are told apart by the X server alone: at a scale other than 1 the accessibility
    tree's coordinates are not the screen's."""
    def probe():
        fresh = [window for window in program.viewable_x_windows() if window[0] not in known]
        return fresh[0] if len(fresh) == 1 else None
    return wait_for(description, probe)[0]


def frame_corner(helpers, window_id):
    """Where the window manager's frame around a window has its top-left corner, and the
    frame's width."""
    out = helpers.run("xwininfo", "-frame", "-id", window_id)
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"])


def check_corner_on_screen(helpers, window_id, description):
    x, y, width = frame_corner(helpers, window_id)
    check(x >= 0 and y >= 0, f"{description} opens with its top-left corner at {x},{y}, off the screen")
    return width


def larger_scale(scenario):
    """At twice the size every window opens with its top-left corner on the screen, the
    closing screen too, which is then wider than the screen: its title bar and its first
    controls stay in reach."""
    helpers = scenario.helpers
    program = scenario.start(env={"QT_SCALE_FACTOR": "2"})
    program.wait_window("the main window", is_main_window)
    main_id = new_x_window(program, set(), "the main window's X window")
    check_corner_on_screen(helpers, main_id, "the main window")

    # About through its access keys: at this scale a click would need the screen's coordinates.
    activate(helpers, int(main_id))
    helpers.press("alt+h")
    helpers.press("a")
    about = program.wait_window("the About box", is_about_box)
    about_id = new_x_window(program, {main_id}, "the About box's X window")
    check_corner_on_screen(helpers, about_id, "the About box")
    helpers.run("wmctrl", "-i", "-c", about_id)
    program.wait_gone(about, "the About box closed by its close box")

    helpers.run("wmctrl", "-i", "-c", main_id)
    closing = program.wait_window("the closing screen", is_closing_screen)
    closing_id = new_x_window(program, {main_id}, "the closing screen's X window")
    width = check_corner_on_screen(helpers, closing_id, "the closing screen")
    check(width > SCREEN_WIDTH, f"the closing screen fits the screen at this scale ({width} pixels wide)")
    helpers.run("wmctrl", "-i", "-c", closing_id)
    check_equal(program.wait_exit(), 0, "exit status after the closing screen's close box")


SCENARIOS = {
    "window_manager": window_manager,
    "keyboard": keyboard,
    "back_focus_without_window_manager": back_focus_without_window_manager,
    "closing_screen_first_click_without_window_manager": closing_screen_first_click_without_window_manager,
    "larger_scale": larger_scale,
    "program_icon": program_icon,
    "second_copy_above_closing_screen": second_copy_above_closing_screen,
    "wayland_session": wayland_session,
}

WITHOUT_WINDOW_MANAGER = {"back_focus_without_window_manager", "closing_screen_first_click_without_window_manager"}
