"""Every scenario the runner knows, by name, and how each is run."""

from . import desktop, faults, scenarios

SCENARIOS = {**scenarios.SCENARIOS, **faults.SCENARIOS, **desktop.SCENARIOS}

# A person's desktop always has a window manager; these scenarios are about running without one.
WITHOUT_WINDOW_MANAGER = {*desktop.WITHOUT_WINDOW_MANAGER}

# Seconds a scenario may take where the runner's usual limit is too short.
TIMEOUTS = {**faults.TIMEOUTS}
