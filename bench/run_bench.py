#!/usr/bin/env python3
"""Runs the benchmarks and writes the table of results.

Expects to run on a private X server (DISPLAY) inside a private session bus
(dbus-run-session), as scripts/bench arranges, so that the program and the reference form
see the same desktop. Speed and memory are given as ratios against the reference form
measured in the same run, alternately, so that a busy machine slows both alike.
"""

import argparse
import datetime
import math
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import time

CLIPBOARD_TEXT = "Text another program put on the clipboard"


def read_paths(path):
    paths = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            key, _, value = line.strip().partition("=")
            if key:
                paths[key] = value
    return paths


def fields(line):
    return {key: value for key, value in re.findall(r"(\w+)=(\S+)", line)}


class Runs:
    """Fresh per-run home, config and runtime folders, so each start is a first run."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)

    def environment(self, **extra):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        env = dict(os.environ)
        env["HOME"] = os.path.join(base, "home")
        env["XDG_CONFIG_HOME"] = os.path.join(base, "config")
        env["XDG_RUNTIME_DIR"] = os.path.join(base, "runtime")
        env["XDG_CACHE_HOME"] = os.path.join(base, "home", ".cache")
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(env[key], mode=0o700)
        env.update(extra)
        return env, base


def start_up(firstpaint, program, runs, settle_ms, shot=None):
    env, base = runs.environment(QT_QPA_PLATFORM="xcb")
    command = [firstpaint, "--settle", str(settle_ms)]
    if shot:
        command += ["--shot", shot]
    for attempt in range(2):
        result = subprocess.run(command + ["--", program], env=env, capture_output=True, text=True,
                                timeout=60)
        if result.returncode == 0:
            values = fields(result.stdout)
            values["base"] = base
            return values
        sys.stderr.write(result.stderr)
    raise SystemExit("bench: %s did not paint" % os.path.basename(program))


def median(values):
    return statistics.median(values) if values else float("nan")


def percentile(values, share):
    """Nearest-rank percentile, e.g. share=0.95."""
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered), max(1, math.ceil(share * len(ordered)))) - 1]


def measure_start_up(paths, runs, pairs, warmups, settle_ms, raw):
    starters = [("program", paths["program"]), ("reference", paths["reference"])]
    # Another build of the program (--against), timed in the same rounds.
    if "against" in paths:
        starters.append(("against", paths["against"]))
    rows = []
    for index in range(warmups + pairs):
        pair = {}
        checking = index == warmups - 1
        for name, executable in starters:
            shot = os.path.join(raw, "first-frame-%s.ppm" % name) if index == warmups else None
            # The last warm-up lets the program run on a while: it must have gone through a
            # first run, which stores the reminder date.
            settle = max(settle_ms, 3000) if checking else settle_ms
            pair[name] = start_up(paths["firstpaint"], executable, runs, settle, shot)
            # A write still waiting for the disk's flush has its file under a temporary name.
            config = os.path.join(pair[name]["base"], "config")
            written = [f for f in os.listdir(config) if f.startswith("TesraFreeVuzoVudavadev.conf")] \
                if os.path.isdir(config) else []
            if checking and name == "program" and not written:
                raise SystemExit("bench: %s did not go through its first-run start-up" % name)
        if index >= warmups:
            rows.append(pair)
        print("  start-up %s %2d/%d: %s" % (
            "warm-up" if index < warmups else "pair   ", index + 1 - (0 if index < warmups else warmups),
            warmups if index < warmups else pairs,
            "   ".join("%s %7.1f ms %6.1f MiB" % (name, float(pair[name]["first_paint_ms"]),
                                                int(pair[name]["vmhwm_kb"]) / 1024) for name, _ in starters)),
              flush=True)
    with open(os.path.join(raw, "start-up.tsv"), "w", encoding="utf-8") as out:
        out.write("pair\twho\tfirst_paint_ms\tmap_ms\tcpu_ms\tvmhwm_kb\tvmrss_kb\tsize\n")
        for number, pair in enumerate(rows, 1):
            for who, _ in starters:
                v = pair[who]
                out.write("%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n" % (number, who, v["first_paint_ms"], v["map_ms"],
                                                               v["cpu_ms"], v["vmhwm_kb"], v["vmrss_kb"], v["size"]))

    def column(who, key):
        return [float(pair[who][key]) for pair in rows]

    def ratios(key, who="program"):
        return [float(p[who][key]) / float(p["reference"][key]) for p in rows]

    against = None
    if "against" in paths:
        against = {
            "paint": median(column("against", "first_paint_ms")),
            "paint_ratio": median(ratios("first_paint_ms", "against")),
            "cpu": median(column("against", "cpu_ms")),
            "hwm": median(column("against", "vmhwm_kb")) / 1024,
            "hwm_ratio": median(ratios("vmhwm_kb", "against")),
        }
    return {
        "against": against,
        "pairs": len(rows),
        "paint_program": median(column("program", "first_paint_ms")),
        "paint_reference": median(column("reference", "first_paint_ms")),
        "paint_ratio": median(ratios("first_paint_ms")),
        "cpu_program": median(column("program", "cpu_ms")),
        "cpu_reference": median(column("reference", "cpu_ms")),
        "cpu_ratio": median(ratios("cpu_ms")),
        "hwm_program": median(column("program", "vmhwm_kb")) / 1024,
        "hwm_reference": median(column("reference", "vmhwm_kb")) / 1024,
        "hwm_ratio": median(ratios("vmhwm_kb")),
    }


def instructions_to_first_paint(paths, runs, program, raw):
    """Instructions the process executed by its first frame (callgrind): a figure the machine's
    load does not move, to read beside the timed ratios. Returns (all threads, main thread):
    work a helper thread does beside the main thread is not on the way to the first frame."""
    env, base = runs.environment(QT_QPA_PLATFORM="xcb")
    log = os.path.join(base, "callgrind.log")
    out = os.path.join(base, "callgrind.out")
    result = subprocess.run([paths["firstpaint"], "--timeout", "120000", "--term-wait", "60000", "--",
                             "valgrind", "--tool=callgrind", "--separate-threads=yes",
                             "--callgrind-out-file=" + out, "--log-file=" + log, program],
                            env=env, capture_output=True, text=True, timeout=240)
    found = None
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as handle:
            found = re.search(r"Collected : (\d+)", handle.read())
    main_thread = None
    if os.path.exists(out + "-01"):
        with open(out + "-01", encoding="utf-8", errors="replace") as handle:
            counted = re.search(r"^(?:summary|totals): (\d+)", handle.read(), re.MULTILINE)
        main_thread = int(counted.group(1)) if counted else None
    if result.returncode != 0 or not found or main_thread is None:
        sys.stderr.write(result.stderr)
        raise SystemExit("bench: callgrind run of %s failed" % os.path.basename(program))
    return int(found.group(1)), main_thread


def measure_instructions(paths, runs, raw):
    counts = {}
    for name in ["program", "reference"] + (["against"] if "against" in paths else []):
        counts[name] = instructions_to_first_paint(paths, runs, paths[name], raw)
        print("  callgrind %-9s %.1f million instructions to the first frame, %.1f on the main thread"
              % (name, counts[name][0] / 1e6, counts[name][1] / 1e6), flush=True)
    return counts


def reading_instructions(paths, runs, later=6, bench="reading_bench"):
    """Instructions of each reading under callgrind, from the click to the frame: collection is
    on inside the reading's timing, and the profile is cut at the frame (the benchmark's
    readingFrameOut marker) and again before each Back, so each reading's frame part is a
    file of its own: parts 1, 3, 5, ..."""
    env, base = runs.environment(QT_QPA_PLATFORM="xcb")
    out = os.path.join(base, "reading.cg")
    result = subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=*timeReading*",
                             "--dump-before=*readingFrameOut*", "--dump-before=*goBack*",
                             "--callgrind-out-file=" + out, paths[bench],
                             "--later", str(later), "--no-clipboard"],
                            env=env, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        sys.stderr.write(result.stderr[-2000:])
        raise SystemExit("bench: callgrind run of the reading benchmark failed")
    counts = []
    for part in ["%s.%d" % (out, n) for n in range(1, 2 * (later + 1), 2)]:
        with open(part, encoding="utf-8", errors="replace") as handle:
            found = re.search(r"^(?:summary|totals): (\d+)", handle.read(), re.MULTILINE)
        counts.append(int(found.group(1)) if found else 0)
    print("  callgrind readings (%s): first %.1f, later %s million instructions" % (
        bench, counts[0] / 1e6, " ".join("%.1f" % (c / 1e6) for c in counts[1:])), flush=True)
    return {"first": counts[0], "later": median(counts[1:])}


def run_reading_bench(paths, runs, arguments, bench="reading_bench"):
    env, _ = runs.environment(QT_QPA_PLATFORM="xcb")
    result = subprocess.run([paths[bench]] + arguments, env=env, capture_output=True, text=True,
                            timeout=120)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        raise SystemExit("bench: the reading benchmark failed")
    values = {}
    for line in result.stdout.splitlines():
        key, _, value = line.partition("=")
        values.setdefault(key, []).append(value.split()[0] if value else value)
        if key.startswith("reading_"):
            values.setdefault(key + "_cpu", []).append(fields(line).get("cpu_ms", "nan"))
    if values.get("platform") != ["xcb"]:
        raise SystemExit("bench: the reading benchmark did not run on xcb")
    return values


def measure_readings(paths, runs, processes, later, raw):
    first, others, first_cpu, others_cpu = [], [], [], []
    # The same readings from the other build (--against), alternately with these.
    against = "against_reading_bench" in paths
    first_against, others_against = [], []
    for number in range(processes):
        if against:
            values = run_reading_bench(paths, runs, ["--later", str(later), "--sign-offset", str(number),
                                                     "--no-clipboard"], "against_reading_bench")
            first_against += [float(v) for v in values["reading_first_ms"]]
            others_against += [float(v) for v in values.get("reading_later_ms", [])]
        values = run_reading_bench(paths, runs, ["--later", str(later), "--sign-offset", str(number),
                                                 "--no-clipboard"])
        first += [float(v) for v in values["reading_first_ms"]]
        first_cpu += [float(v) for v in values["reading_first_ms_cpu"]]
        others += [float(v) for v in values.get("reading_later_ms", [])]
        others_cpu += [float(v) for v in values.get("reading_later_ms_cpu", [])]
        if (number + 1) % 10 == 0 or number + 1 == processes:
            print("  readings: %d/%d processes, first %.1f ms (median so far)" % (
                number + 1, processes, median(first)), flush=True)
    with open(os.path.join(raw, "readings.tsv"), "w", encoding="utf-8") as out:
        out.write("kind\tms\tcpu_ms\n")
        out.writelines("first\t%.3f\t%.3f\n" % v for v in zip(first, first_cpu))
        out.writelines("later\t%.3f\t%.3f\n" % v for v in zip(others, others_cpu))
        out.writelines("first_against\t%.3f\t\n" % v for v in first_against)
        out.writelines("later_against\t%.3f\t\n" % v for v in others_against)
    everything = first + others
    return {
        "against": {"first_median": median(first_against),
                    "all_median": median(first_against + others_against)} if against else None,
        "first_count": len(first), "first_median": median(first), "first_worst": max(first),
        "first_cpu_median": median(first_cpu), "first_cpu_worst": max(first_cpu),
        "later_count": len(others), "later_median": median(others), "later_worst": max(others),
        "later_cpu_median": median(others_cpu), "later_cpu_worst": max(others_cpu),
        "all_count": len(everything), "all_median": median(everything), "all_worst": max(everything),
        "all_p95": percentile(everything, 0.95),
        "all_cpu_worst": max(first_cpu + others_cpu),
    }


def measure_memory(paths, runs, processes, raw):
    """Resident memory after the 20th and the 120th reading of one process: what each reading
    leaves behind shows as the growth between the two. Median of a few processes."""
    def growth(bench):
        grown = []
        for number in range(processes):
            values = run_reading_bench(paths, runs, ["--later", "119", "--sign-offset", str(number),
                                                     "--no-clipboard"], bench)
            if "resident_after_120_kb" not in values:
                return None  # a build whose reading benchmark does not tell its memory
            grown.append((int(values["resident_after_20_kb"][0]), int(values["resident_after_120_kb"][0])))
        return grown
    result = {"program": growth("reading_bench")}
    if "against_reading_bench" in paths:
        result["against"] = growth("against_reading_bench")
        if result["against"] is None:
            del result["against"]
    with open(os.path.join(raw, "memory.tsv"), "w", encoding="utf-8") as out:
        out.write("who\tafter_20_kb\tafter_120_kb\n")
        for who, rows in result.items():
            out.writelines("%s\t%d\t%d\n" % (who, a, b) for a, b in rows)
    summary = {}
    for who, rows in result.items():
        summary[who] = {"after_20": median([a for a, _ in rows]) / 1024,
                        "after_120": median([b for _, b in rows]) / 1024,
                        "growth": median([b - a for a, b in rows]) / 1024}
        print("  memory over readings (%s): %.2f MiB after 20, %.2f MiB after 120" % (
            who, summary[who]["after_20"], summary[who]["after_120"]), flush=True)
    return summary


def measure_clipboard(paths, runs, moves, own_moves):
    # Another X client owns CLIPBOARD for the whole run; xclip serves it until it loses it.
    holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    holder.stdin.write(CLIPBOARD_TEXT.encode())
    holder.stdin.close()
    try:
        deadline = time.monotonic() + 10
        while True:
            check = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                                   timeout=10)
            if check.stdout == CLIPBOARD_TEXT:
                break
            if time.monotonic() > deadline:
                raise SystemExit("bench: xclip did not take the clipboard")
            time.sleep(0.05)
        values = run_reading_bench(paths, runs, ["--later", "0", "--moves", str(moves), "--own-moves",
                                                 str(own_moves), "--other-text", CLIPBOARD_TEXT])
    finally:
        holder.kill()
        holder.wait()
    for check in ("clipboard_other_owner", "clipboard_other_kept", "clipboard_own_cleared"):
        if values.get(check) != ["1"]:
            raise SystemExit("bench: clipboard check %s failed" % check)
    return {
        "moves": moves, "own_moves": own_moves,
        "other_us": float(values["move_other_us"][0]),
        "own_us": float(values["move_own_us"][0]),
        "clock_us": float(values["clock_overhead_us"][0]),
    }


def machine():
    def command(*args):
        try:
            return subprocess.run(args, capture_output=True, text=True, timeout=10).stdout
        except OSError:
            return ""

    model = ""
    for line in command("lscpu").splitlines():
        if line.startswith("Model name:"):
            model = line.split(":", 1)[1].strip()
    memory = ""
    with open("/proc/meminfo", encoding="utf-8") as handle:
        for line in handle:
            if line.startswith("MemTotal:"):
                memory = "%.0f GiB" % (int(line.split()[1]) / 1024 / 1024)
    debian = ""
    if os.path.exists("/etc/debian_version"):
        with open("/etc/debian_version", encoding="utf-8") as handle:
            debian = "Debian " + handle.read().strip()
    qt = command("dpkg-query", "-W", "-f=${Version}", "libqt6core6").strip() or \
        command("dpkg-query", "-W", "-f=${Version}", "qt6-base-dev").strip()
    xvfb = command("dpkg-query", "-W", "-f=${Version}", "xvfb").strip()
    xvfb = "Xvfb " + xvfb if xvfb else "Xvfb"
    return "%s CPUs (%s), %s RAM, %s, Qt %s, %s" % (os.cpu_count(), model, memory, debian or platform.platform(),
                                                    qt, xvfb)


def verdict(ok):
    return "met" if ok else "MISSED"


def table(s, r, c, m, settings):
    lines = []
    add = lines.append
    add("Tesra Vuzo Vudavadev benchmarks, %s" % datetime.datetime.now().strftime("%Y-%m-%d %H:%M"))
    add("Machine: %s" % machine())
    add("Start-up: program and reference form alternately, %d pairs after %d warm-ups, each a first run on a "
        "private Xvfb and session bus; readings and mouse moves in-process on xcb."
        % (settings.pairs, settings.warmups))
    add("")
    head = "%-46s %13s %13s %7s  %-14s %s" % ("", "program", "reference", "ratio*", "goal", "")
    add(head)
    add("-" * len(head))
    row = "%-46s %13s %13s %7s  %-14s %s"
    if s:
        add(row % ("start-up to first paint, ms (median)", "%.1f" % s["paint_program"],
                   "%.1f" % s["paint_reference"], "%.2f" % s["paint_ratio"], "ratio <= 1.05",
                   verdict(s["paint_ratio"] <= 1.05)))
        add(row % ("peak memory VmHWM, MiB (median)", "%.2f" % s["hwm_program"], "%.2f" % s["hwm_reference"],
                   "%.3f" % s["hwm_ratio"], "ratio <= 1.00", verdict(s["hwm_ratio"] <= 1.0)))
        add(row % ("  CPU time by first paint, ms (median)", "%.1f" % s["cpu_program"],
                   "%.1f" % s["cpu_reference"], "%.2f" % s["cpu_ratio"], "", ""))
        if "ir_program" in s:
            for label, part in (("all threads", 0), ("main thread", 1)):
                program, reference = s["ir_program"][part], s["ir_reference"][part]
                add(row % ("  instructions to first paint (%s), M" % label, "%.1f" % (program / 1e6),
                           "%.1f" % (reference / 1e6), "%.3f" % (program / reference), "", "(callgrind)"))
    else:
        add(row % ("start-up", "not run", "", "", "", ""))
    if r:
        add(row % ("reading, click to first paint, ms", "median/worst", "", "", "", ""))
        add(row % ("  all readings (n=%d)" % r["all_count"], "%.1f / %.1f" % (r["all_median"], r["all_worst"]),
                   "", "", "<= 16 / <= 33", verdict(r["all_median"] <= 16 and r["all_worst"] <= 33)))
        add(row % ("  95th percentile of all", "%.1f" % r["all_p95"], "", "", "", ""))
        add(row % ("  first of a run (n=%d)" % r["first_count"],
                   "%.1f / %.1f" % (r["first_median"], r["first_worst"]),
                   "cpu %.1f / %.1f" % (r["first_cpu_median"], r["first_cpu_worst"]), "", "", ""))
        add(row % ("  after Back (n=%d)" % r["later_count"],
                   "%.1f / %.1f" % (r["later_median"], r["later_worst"]),
                   "cpu %.1f / %.1f" % (r["later_cpu_median"], r["later_cpu_worst"]), "", "", ""))
        if "ir" in r:
            add(row % ("  instructions, millions: first / after Back", "%.1f / %.1f" % (
                r["ir"]["first"] / 1e6, r["ir"]["later"] / 1e6), "", "", "", "(callgrind)"))
    else:
        add(row % ("reading", "not run", "", "", "", ""))
    if c:
        add(row % ("mouse move on a reading, other's clipboard, us", "%.2f" % c["other_us"], "", "", "<= 5",
                   verdict(c["other_us"] <= 5)))
        add(row % ("mouse move on a reading, own data (cleared), us", "%.2f" % c["own_us"], "", "", "", ""))
    else:
        add(row % ("mouse move", "not run", "", "", "", ""))
    if m:
        add(row % ("resident memory after 20 / 120 readings, MiB", "%.2f / %.2f" % (
            m["program"]["after_20"], m["program"]["after_120"]), "", "", "", ""))
        add(row % ("  growth over those 100 readings, MiB", "%+.2f" % m["program"]["growth"], "", "", "<= 1.50",
                   verdict(m["program"]["growth"] <= 1.5)))
    else:
        add(row % ("memory over readings", "not run", "", "", "", ""))
    a = s and s.get("against")
    ra = r and r.get("against")
    if a or ra or (m and "against" in m):
        arow = "%-46s %13s %13s %13s"
        add("")
        add("Against %s, in the same rounds:" % (settings.against_label or "the other build"))
        add(arow % ("", "this build", "the other", "change"))
        if a:
            add(arow % ("  start-up to first paint, ms (median)", "%.1f" % s["paint_program"], "%.1f" % a["paint"],
                        "%+.1f%%" % (100 * (s["paint_program"] / a["paint"] - 1))))
            add(arow % ("  ratio to the reference (median of pairs)", "%.2f" % s["paint_ratio"],
                        "%.2f" % a["paint_ratio"], ""))
            add(arow % ("  peak memory VmHWM, MiB (median)", "%.2f" % s["hwm_program"], "%.2f" % a["hwm"],
                        "%+.1f%%" % (100 * (s["hwm_program"] / a["hwm"] - 1))))
            if "ir" in a:
                for label, part in (("all threads", 0), ("main thread", 1)):
                    this, other = s["ir_program"][part], a["ir"][part]
                    add(arow % ("  instructions to first paint (%s), M" % label, "%.1f" % (this / 1e6),
                                "%.1f" % (other / 1e6), "%+.1f%%" % (100 * (this / other - 1))))
        if ra:
            add(arow % ("  first reading of a run, ms (median)", "%.1f" % r["first_median"],
                        "%.1f" % ra["first_median"], "%+.1f%%" % (100 * (r["first_median"] / ra["first_median"] - 1))))
            add(arow % ("  all readings, ms (median)", "%.1f" % r["all_median"], "%.1f" % ra["all_median"],
                        "%+.1f%%" % (100 * (r["all_median"] / ra["all_median"] - 1))))
            if "ir_against" in r:
                this, other = r["ir"]["first"], r["ir_against"]["first"]
                add(arow % ("  first reading's instructions, M", "%.1f" % (this / 1e6), "%.1f" % (other / 1e6),
                            "%+.1f%%" % (100 * (this / other - 1))))
        if m and "against" in m:
            add(arow % ("  memory growth over readings 20-120, MiB", "%.2f" % m["program"]["growth"],
                        "%.2f" % m["against"]["growth"], ""))
    add("")
    add("* median of the per-pair ratios program / reference (instructions: one run each under callgrind, which")
    add("  the machine's load does not move; the timed figures move with it).")
    add("Readings: wall time from cmdNext_Click to the flushed first frame of the reading window; 'cpu' is the")
    add("process's CPU time over the same span (a wall-time outlier with an ordinary cpu figure was waiting for")
    add("the machine, not working).")
    if c:
        add("Mouse moves: median of %d and %d events sent to a trait box's viewport; clock overhead %.3f us "
            "included." % (c["moves"], c["own_moves"], c["clock_us"]))
    if settings.against:
        add("Other build: %s" % os.path.dirname(os.path.abspath(settings.against)))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--paths", required=True, help="bench-paths.sh written by the bench build")
    parser.add_argument("--out", required=True, help="folder for results.txt and the raw samples")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--warmups", type=int, default=2)
    parser.add_argument("--settle-ms", type=int, default=400)
    parser.add_argument("--reading-processes", type=int, default=50)
    parser.add_argument("--later", type=int, default=2)
    parser.add_argument("--moves", type=int, default=20000)
    parser.add_argument("--own-moves", type=int, default=2000)
    parser.add_argument("--no-callgrind", action="store_true",
                        help="leave out the instruction counts (start-up and readings; saves about 30 s)")
    parser.add_argument("--memory-processes", type=int, default=3,
                        help="processes of 120 readings each for the memory over readings")
    parser.add_argument("--against", help="bench-paths.sh of another build (another revision): its program and "
                                          "reading benchmark are timed beside this build's in the same rounds")
    parser.add_argument("--against-label", help="what the other build is, for the table (e.g. its revision)")
    parser.add_argument("--skip", action="append", default=[],
                        choices=["start-up", "readings", "memory", "moves"],
                        help="leave a part out (the table then shows it as not run)")
    settings = parser.parse_args()

    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise SystemExit("bench: run me through scripts/bench (needs a private DISPLAY and session bus)")
    paths = read_paths(settings.paths)
    if settings.against:
        other = read_paths(settings.against)
        paths["against"] = other["program"]
        paths["against_reading_bench"] = other["reading_bench"]
    raw = os.path.join(settings.out, "raw")
    os.makedirs(raw, exist_ok=True)
    runs = Runs(os.path.join(settings.out, "runs"))

    s = r = c = m = None
    if "start-up" not in settings.skip:
        print("Start-up, program and reference form alternately:", flush=True)
        s = measure_start_up(paths, runs, settings.pairs, settings.warmups, settings.settle_ms, raw)
        if not settings.no_callgrind:
            counts = measure_instructions(paths, runs, raw)
            s["ir_program"], s["ir_reference"] = counts["program"], counts["reference"]
            if s["against"]:
                s["against"]["ir"] = counts["against"]
    if "readings" not in settings.skip:
        print("Readings:", flush=True)
        r = measure_readings(paths, runs, settings.reading_processes, settings.later, raw)
        if not settings.no_callgrind:
            r["ir"] = reading_instructions(paths, runs)
            if "against_reading_bench" in paths:
                r["ir_against"] = reading_instructions(paths, runs, bench="against_reading_bench")
    if "memory" not in settings.skip:
        print("Memory over readings:", flush=True)
        m = measure_memory(paths, runs, settings.memory_processes, raw)
    if "moves" not in settings.skip:
        print("Mouse moves over a reading:", flush=True)
        c = measure_clipboard(paths, runs, settings.moves, settings.own_moves)
    shutil.rmtree(runs.folder, ignore_errors=True)

    text = table(s, r, c, m, settings)
    with open(os.path.join(settings.out, "results.txt"), "w", encoding="utf-8") as out:
        out.write(text)
    print()
    print(text, end="")
    print("Written to %s (raw samples in %s)" % (os.path.join(settings.out, "results.txt"), raw))


if __name__ == "__main__":
    main()
