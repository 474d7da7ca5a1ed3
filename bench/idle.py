#!/usr/bin/env python3
"""How often the idle game wakes up, and the CPU it uses, at the title screen and while it waits
for the player's click: the context switches of every thread over a span, read from /proc.

    idle.py [BUILD_DIR] [--runs N] [--span SECONDS]

BUILD_DIR holds the tavorin executable (default /work/main/build). The game runs on the X display
of DISPLAY (bench/run.sh gives it one; alone: tools/xvfb.sh python3 bench/idle.py) with
SDL_AUDIODRIVER=dummy (the mixer plays into nothing, its thread paced like a
device's). Medians of N runs (default 3) of SECONDS (default 10) each.
Exit status: 0 all goals met, 1 a goal missed, 2 a measure without data.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict

# Wake-ups a second (voluntary and involuntary context switches) and CPU, per phase.
GOALS = {"main": 5.0, "process": 30.0, "cpu_title": 0.3}
PHASES = [("title", "at the title, music playing"), ("click", "waiting for the player's click")]


def threads(pid):
    """{thread id: (name, context switches so far, CPU seconds so far)} of every thread; the
    CPU time is the scheduler's own, to the nanosecond (the clock ticks of /proc/PID/stat would
    be a tenth of a per cent of a core over 10 s)."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status", encoding="utf-8") as f:
                text = f.read()
            with open(f"/proc/{pid}/task/{tid}/schedstat", encoding="utf-8") as f:
                cpu = int(f.read().split()[0]) / 1e9
        except OSError:
            continue  # the thread ended meanwhile
        name = re.search(r"^Name:\s*(.*)$", text, re.M).group(1)
        n = sum(int(v) for v in re.findall(r"^(?:non)?voluntary_ctxt_switches:\s*(\d+)", text,
                                          re.M))
        out[tid] = (name, n, cpu)
    return out


def sample(pid, span):
    """{thread name: (wake-ups a second, CPU in % of a core)} over span seconds; "main" is the
    process's own thread, "process" the sum."""
    a, t0 = threads(pid), time.monotonic()
    time.sleep(span)
    b, t1 = threads(pid), time.monotonic()
    seconds = t1 - t0
    rates = defaultdict(lambda: [0.0, 0.0])
    for tid, (name, n, cpu) in b.items():
        _, n0, cpu0 = a.get(tid, (name, 0, 0.0))
        for key in ["main" if tid == str(pid) else name, "process"]:
            rates[key][0] += (n - n0) / seconds
            rates[key][1] += 100.0 * (cpu - cpu0) / seconds
    return rates


def trace_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [line.split(" ", 1)[1].strip() for line in f if " " in line]
    except OSError:
        return []


def wait_for(pred, deadline):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        if pred():
            return True
        time.sleep(0.1)
    return False


def wait_quiet(path, quiet, deadline, last):
    """Until the trace's last line is `last` and nothing was added for `quiet` seconds."""
    seen, changed, end = -1, time.monotonic(), time.monotonic() + deadline
    while time.monotonic() < end:
        lines = trace_lines(path)
        if len(lines) != seen:
            seen, changed = len(lines), time.monotonic()
        elif lines and lines[-1] == last and time.monotonic() - changed >= quiet:
            return True
        time.sleep(0.2)
    return False


def one_run(game, env, work, span):
    """{phase: rates} of one start of the game; a phase that could not be reached is left out."""
    trace = os.path.join(work, "idle.trace")
    if os.path.exists(trace):
        os.remove(trace)
    game_env = dict(env, TAVORIN_TRACE=trace)
    proc = subprocess.Popen([game], cwd=work, env=game_env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    found = {}
    try:
        # The music starts right after the first frame; a little longer for it to settle.
        if not wait_for(lambda: "audio" in trace_lines(trace), 30):
            print("  the game did not start its audio within 30 s", file=sys.stderr)
            return found
        time.sleep(2)
        found["title"] = sample(proc.pid, span)
        wid = subprocess.run(["xdotool", "search", "--pid", str(proc.pid), "--name", "^TAVORIN$"],
                             env=env, capture_output=True, text=True).stdout.split()
        if not wid:
            print("  the game's window was not found", file=sys.stderr)
            return found
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], env=env)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+n"], env=env)
        # The player's dice are fixed: the last roll tick sounded and nothing happened since.
        if wait_quiet(trace, 4, 90, "dice.wav"):
            found["click"] = sample(proc.pid, span)
        else:
            print("  the player's turn did not come within 90 s of New Game", file=sys.stderr)
    finally:
        proc.kill()
        proc.wait()
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build", nargs="?", default="/work/main/build")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--span", type=float, default=10.0)
    args = ap.parse_args()
    game = os.path.join(os.path.abspath(args.build), "tavorin")
    if not os.access(game, os.X_OK):
        print(f"missing {game}: build the project first", file=sys.stderr)
        return 2

    display = os.environ.get("DISPLAY")
    if not display:
        print("no DISPLAY: run it under tools/xvfb.sh", file=sys.stderr)
        return 2
    runs = defaultdict(lambda: defaultdict(list))  # phase -> key -> values
    with tempfile.TemporaryDirectory(prefix="tavorin-idle.") as work:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=work)
        for run in range(args.runs):
            print(f"idle run {run + 1}/{args.runs} ...", file=sys.stderr)
            for phase, rates in one_run(game, env, work, args.span).items():
                for thread, (wake, cpu) in rates.items():
                    runs[phase][thread, "wake"].append(wake)
                    runs[phase][thread, "cpu"].append(cpu)
    return report(runs, args)


def report(runs, args):
    med = {p: {k: statistics.median(v) for k, v in keys.items()} for p, keys in runs.items()}

    def cell(phase, key):
        value = med.get(phase, {}).get(key)
        return "-" if value is None else f"{value:.2f}" if key[1] == "cpu" else f"{value:.1f}"

    print(f"idle game: wake-ups (context switches a second) and CPU (% of a core) by thread, "
          f"medians of {args.runs} runs of {args.span:g} s; SDL_AUDIODRIVER=dummy")
    print(f"{'thread':<20}" + "".join(f" {p + ' wake/s':>13} {p + ' CPU':>10}" for p, _ in PHASES))
    names = sorted({k[0] for p in med.values() for k in p} - {"main", "process"})
    for thread in ["main"] + names + ["process"]:
        print(f"{thread:<20}" + "".join(
            f" {cell(p, (thread, 'wake')):>13} {cell(p, (thread, 'cpu')):>10}" for p, _ in PHASES))

    missed = nodata = 0
    print()
    for phase, label in PHASES:
        checks = [("main thread wake-ups/s", ("main", "wake"), GOALS["main"]),
                  ("process wake-ups/s", ("process", "wake"), GOALS["process"])]
        if phase == "title":
            checks.append(("CPU (% of a core)", ("process", "cpu"), GOALS["cpu_title"]))
        for what, key, limit in checks:
            value = med.get(phase, {}).get(key)
            cpu = key[1] == "cpu"
            if value is None:
                verdict, nodata = "no data", nodata + 1
            else:
                ok = value < limit if cpu else value <= limit
                verdict = "ok" if ok else "MISSED"
                missed += not ok
            bound = f"< {limit:g}" if cpu else f"<= {limit:g}"
            print(f"{label + ', ' + what:<58} {cell(phase, key):>8}  {bound:<8} {verdict}")
    return 2 if nodata else 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
