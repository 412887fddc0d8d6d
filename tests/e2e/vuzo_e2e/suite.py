"""Every scenario the runner knows, by name, and how each is run."""

from . import faults, scenarios

SCENARIOS = {**scenarios.SCENARIOS, **faults.SCENARIOS}

# A person's desktop always has a window manager; these scenarios are about running without one.
WITHOUT_WINDOW_MANAGER = set()

# Seconds a scenario may take where the runner's usual limit is too short.
TIMEOUTS = {**faults.TIMEOUTS}
