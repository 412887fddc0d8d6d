#!/usr/bin/python3
"""End-to-end tests of Tesra Vuzo Vudavadev: each scenario drives the real, built program in
a private X server and D-Bus session, with real keys and clicks, and reads the windows
through the accessibility tree.

    /usr/bin/python3 tests/e2e/run_e2e.py --program build/TesraFreeVuzoVudavadev \
        --screenshots build/screenshots --title "..." --version 1.15 --site https://... \
        --app-id ...
        [--scenario NAME ...] [--list] [--keep-temp]

The program's title, version, site and app id come from the build (CMake passes them); the
scenarios expect what the build says rather than a copy of their own.

Every scenario runs in a child process with a deadline of its own; when it is over, every
process started for it (X server, bus, accessibility services, the program, helpers) is
ended by its PID. The closing line reads "N passed, N failed".
"""

import sys

sys.dont_write_bytecode = True

import argparse  # noqa: E402
import os  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402
import traceback  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vuzo_e2e import environment  # noqa: E402

SCENARIO_TIMEOUT = 90.0


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", help="the built program to test")
    parser.add_argument("--screenshots", help="folder for the screenshots of this run")
    parser.add_argument("--scenario", action="append", default=[],
                        help="run only this scenario (may be repeated)")
    parser.add_argument("--title", help="the program's title, as the build names it")
    parser.add_argument("--version", help="the program's version, as the build numbers it")
    parser.add_argument("--site", help="the maker's site address, as the build has it")
    parser.add_argument("--app-id", help="the desktop entry's name, as the build has it")
    parser.add_argument("--list", action="store_true", help="list the scenarios and stop")
    parser.add_argument("--timeout", type=float, default=SCENARIO_TIMEOUT,
                        help="seconds one scenario may take, set-up and clean-up aside")
    parser.add_argument("--keep-temp", action="store_true",
                        help="keep each scenario's temporary folder (logs, settings, pages)")
    parser.add_argument("--inner", help=argparse.SUPPRESS)
    parser.add_argument("--workdir", help=argparse.SUPPRESS)
    return parser.parse_args()


def run_inner(arguments):
    """Runs one scenario inside the private desktop that the outer run set up."""
    from vuzo_e2e import steps, suite
    from vuzo_e2e.driver import ScenarioFailure, connect_accessibility

    connect_accessibility()

    scenario = steps.Scenario(
        program=arguments.program, screenshots=arguments.screenshots, workdir=arguments.workdir,
        env=dict(os.environ))
    try:
        suite.SCENARIOS[arguments.inner](scenario)
    except ScenarioFailure as failure:
        print(f"FAILED: {failure}", flush=True)
        scenario.dump_logs()
        return 1
    except Exception:  # a fault in the scenario itself fails it just the same
        traceback.print_exc()
        scenario.dump_logs()
        return 1
    finally:
        scenario.end_programs()
    return 0


def run_one(name, arguments):
    from vuzo_e2e import suite
    window_manager = name not in suite.WITHOUT_WINDOW_MANAGER
    desktop = environment.PrivateDesktop(name, keep=arguments.keep_temp, window_manager=window_manager)
    started = time.monotonic()
    outcome = "FAIL"
    try:
        env = desktop.start()
        env.update({"VUZO_E2E_TITLE": arguments.title, "VUZO_E2E_VERSION": arguments.version,
                    "VUZO_E2E_SITE": arguments.site, "VUZO_E2E_APP_ID": arguments.app_id})
        command = [sys.executable, os.path.abspath(__file__), "--inner", name,
                   "--program", arguments.program, "--screenshots", arguments.screenshots,
                   "--workdir", desktop.root]
        inner = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                 preexec_fn=environment.die_with_parent)
        try:
            timeout = max(arguments.timeout, suite.TIMEOUTS.get(name, 0.0))
            status = inner.wait(timeout=timeout)
            outcome = "PASS" if status == 0 else "FAIL"
        except subprocess.TimeoutExpired:
            print(f"FAILED: {name} did not finish within {timeout:.0f} s", flush=True)
            inner.kill()
            inner.wait()
    except Exception as error:
        print(f"FAILED: the private desktop for {name} did not start: {error}", flush=True)
    finally:
        leftovers = desktop.close()
        if leftovers:
            print(f"FAILED: processes outlived {name}: {leftovers}", flush=True)
            outcome = "FAIL"
        if arguments.keep_temp:
            print(f"       kept {desktop.root}", flush=True)
    print(f"{outcome} {name} ({time.monotonic() - started:.1f} s)", flush=True)
    return outcome == "PASS"


def main():
    arguments = parse_arguments()
    if arguments.inner:
        return run_inner(arguments)

    from vuzo_e2e.suite import SCENARIOS
    if arguments.list:
        print("\n".join(SCENARIOS))
        return 0
    required = ("program", "screenshots", "title", "version", "site", "app_id")
    missing = [f"--{option.replace('_', '-')}" for option in required if not getattr(arguments, option)]
    if missing:
        print(f"{', '.join(missing)} required", file=sys.stderr)
        return 2
    arguments.program = os.path.abspath(arguments.program)
    arguments.screenshots = os.path.abspath(arguments.screenshots)
    if not os.access(arguments.program, os.X_OK):
        print(f"not an executable program: {arguments.program}", file=sys.stderr)
        return 2
    unknown = [name for name in arguments.scenario if name not in SCENARIOS]
    if unknown:
        print(f"unknown scenario(s): {', '.join(unknown)}", file=sys.stderr)
        return 2

    environment.clean_up_on_any_end()
    os.makedirs(arguments.screenshots, exist_ok=True)
    chosen = arguments.scenario or list(SCENARIOS)
    started = time.monotonic()
    passed = sum(1 for name in chosen if run_one(name, arguments))
    failed = len(chosen) - passed
    print(f"e2e: {time.monotonic() - started:.1f} s", flush=True)
    print(f"{passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
