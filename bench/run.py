#!/usr/bin/env python3
"""The game against the toolkit's floor, side by side: start-up, memory, idle CPU and the pacing
of the real window, then the micro-benchmarks. Medians of RUNS runs (default 5).

    bench/run.sh [build-dir]   (default /work/main/build; needs tavorin, bench/floor, tools/fixture)

bench/run.sh runs this under an Xvfb of its own (tools/xvfb.sh, the one X helper of the
end-to-end scripts too). No sound server is needed: the game runs with SDL_AUDIODRIVER=dummy,
so SDL mixes the music and effects into nothing, at the cost of a real device. A missed goal is
reported, never an error; the exit status is non-zero only when something could not be measured
at all.

Environment: RUNS (5), BENCH_MIN_TIME (0.5 s per micro-benchmark), BENCH_KEEP=1 keeps the
traces and logs, BENCH_ONLY=startup measures only the start-up (and skips the
micro-benchmarks). Each run starts the game once in every set of texts the game has (tools/fixture
sets), each right after a start of the floor. The statistics and the table are bench/report.py's.
"""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SETTLE = 3  # seconds after the window is mapped before memory is read
CPU_SPAN = 10  # seconds of each CPU measurement
CLIENT_HEIGHT = 696  # the window's client area, below the menu bar
STARTUP_STEPS = ("main", "toolkit", "catalog", "translator", "view", "menus", "fonts", "window",
                 "start-up", "frame", "items", "audio")
SET_SETTLE = 1  # seconds after the map before a set's memory is read

OURS = set()  # every process started here and not yet ended


def say(*words):
    print(*words, file=sys.stderr, flush=True)


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    OURS.add(p)
    return p


def forget(p):
    """Ends one of our processes and reaps it."""
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    OURS.discard(p)


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


class Lines:
    """The lines a process writes, each awaited with a deadline."""

    def __init__(self, stream):
        self.fd, self.buf = stream.fileno(), b""

    def read(self, timeout):
        end = time.monotonic() + timeout
        while b"\n" not in self.buf:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None
            chunk = os.read(self.fd, 65536)
            if not chunk:
                return None
            self.buf += chunk
        line, self.buf = self.buf.split(b"\n", 1)
        return line.decode(errors="replace")


class Bench:
    def __init__(self, build):
        self.build = build
        self.game, self.floor = build / "tavorin", build / "bench" / "floor"
        self.work = Path(tempfile.mkdtemp(prefix="tavorin-bench."))
        self.samples = self.work / "samples"  # "KEY VALUE" per measurement, "note TEXT"
        self.samples.write_text("")
        fixture = build / "tools" / "fixture"
        self.fixture = str(fixture)
        self.open_title = self.text("openTitle")
        # Every set of texts the game has, with the LANG that gets it.
        self.sets = [tuple(line.split()) for line in subprocess.run(
            [self.fixture, "sets"], check=True, capture_output=True, text=True).stdout.splitlines()]
        # A game under way, as Save As writes it.
        self.kif = self.work / "midgame.kif"
        self.kif.write_bytes(subprocess.run(
            [self.fixture, "savegame", "com=0:2,7:1,11:4,16:3,18:5",
             "mine=0:1,5:1,11:4,16:3,18:5,20:1", "movesLeft=2"],
            check=True, capture_output=True).stdout)
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
                        XDG_RUNTIME_DIR=str(self.work / "xdg"))
        (self.work / "xdg").mkdir(mode=0o700)

    def text(self, name):
        return subprocess.run([self.fixture, "text", name], check=True, capture_output=True,
                              text=True).stdout.rstrip("\n")

    # --- Samples --------------------------------------------------------------------------
    def sample(self, key, value):
        if value is not None and value != "":
            with self.samples.open("a") as f:
                f.write(f"{key} {value}\n")

    def note(self, text):
        self.sample("note", text)

    # --- One program under the clock ------------------------------------------------------
    def launch(self, name, exe, trace=None, lang=None):
        """Starts exe and times it from exec until the X server maps its top-level window (a
        MapNotify on the root window, seen by xev, so the timing is not quantised by xdotool's
        half-second --sync poll). The process, its window and the ms to the map, or None."""
        if xdo("search", "--onlyvisible", "--name", f"^{name}$").strip():
            say(f"  {name}: a window of that name is still up from before")
            return None
        xev = start(["stdbuf", "-oL", "xev", "-root", "-event", "substructure", "-event",
                     "property"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            return self._launch_watched(name, exe, trace, Lines(xev.stdout), lang)
        finally:
            forget(xev)

    def _launch_watched(self, name, exe, trace, lines, lang):
        # xev listens once it reports a property change of the root window; until then the
        # change is made again.
        ready, end = False, time.monotonic() + 10
        while not ready and time.monotonic() < end:
            subprocess.run(["xprop", "-root", "-f", "_TAVORIN_BENCH", "8s", "-set",
                            "_TAVORIN_BENCH", "ready"])
            while (line := lines.read(0.2)) is not None:
                if line.startswith("PropertyNotify"):
                    ready = True
                    break
        while lines.read(0.05) is not None:  # the answers to earlier attempts
            pass
        if not ready:
            say(f"  {name}: xev did not start listening within 10 s")
            return None
        env = dict(self.env, **({"TAVORIN_TRACE": str(trace)} if trace else {}))
        if lang:  # the desktop of a set: only LANG says the language
            env.update(LANG=lang, LANGUAGE="", LC_ALL="", LC_MESSAGES="")
        log = (self.work / f"{name}.log").open("a")
        self.t0_ms = time.time() * 1000
        t0 = time.monotonic()
        proc = start([str(exe)], cwd=self.work, env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        mapped, t1 = None, None
        while mapped is None and time.monotonic() - t0 < 30:
            line = lines.read(30)
            if line is None:
                break
            if line.startswith("MapNotify"):
                t1 = time.monotonic()
                nxt = lines.read(2) or ""
                # Menus and tooltips are override-redirect popups; the main window is not.
                if "override NO" in nxt:
                    m = re.search(r"window (0x[0-9a-f]+), override", nxt)
                    mapped = m and m.group(1)
        if not mapped:
            say(f"  {name}: no window mapped within 30 s; its state is in "
                f"{self.stuck(name, proc.pid)}")
            forget(proc)
            return None
        wid = str(int(mapped, 16))
        if xdo("getwindowname", wid).strip() != name:
            say(f"  {name}: the window mapped first ({mapped}) is not titled {name}")
            forget(proc)
            return None
        return proc, wid, round((t1 - t0) * 1000)

    def stuck(self, name, pid):
        """What a program that never showed its window is doing; the file that says it."""
        out = self.work / f"stuck.{name}.{pid}.txt"
        with out.open("w") as f:
            f.write(f"alive: {'yes' if Path(f'/proc/{pid}').exists() else 'no'}\n")
            for t in sorted(Path(f"/proc/{pid}/task").glob("*")):
                f.write(f"{read(t / 'comm')} {read(t / 'wchan')}\n")
            if shutil.which("gdb"):
                f.flush()
                subprocess.run(["timeout", "30", "gdb", "-p", str(pid), "-batch", "-ex",
                                "thread apply all bt"], stdout=f, stderr=subprocess.STDOUT)
        return out

    def startup(self, trace, prefix):
        """The steps of start-up the program traced, in ms from its exec."""
        for t, step in trace_lines(trace):
            if step in STARTUP_STEPS:
                self.sample(f"{prefix}.at.{step}", f"{t - self.t0_ms:.1f}")

    # --- The window -----------------------------------------------------------------------
    @staticmethod
    def key(wid, k):
        xdo("windowfocus", "--sync", wid)
        xdo("key", "--clearmodifiers", k)

    @staticmethod
    def click(wid, x, y):
        """A left click at a point of the client area (below the menu bar)."""
        m = re.search(r"Geometry: \d+x(\d+)", xdo("getwindowgeometry", wid))
        menubar = int(m.group(1)) - CLIENT_HEIGHT if m else 0
        xdo("mousemove", "--window", wid, str(x), str(y + menubar), "click", "1")

    def play_moves(self, wid):
        """A few of the player's moves: the checkers at the foot of points 12, 19 and 17, then
        whatever COM answers. Blocked moves only cost a beep; the exact moves do not matter."""
        for x, y in [(39, 543), (39, 543), (448, 67), (267, 66)]:
            self.click(wid, x, y)
            time.sleep(2)

    def open_saved_game(self, wid):
        """Chooses the saved game in the Open dialog; whether the dialog came up."""
        self.key(wid, "ctrl+o")
        found = subprocess.run(["timeout", "15", "xdotool", "search", "--sync", "--onlyvisible",
                                "--name", self.open_title], capture_output=True, text=True)
        dialog = found.stdout.split()[:1]
        if not dialog:
            return False
        xdo("windowfocus", "--sync", dialog[0])
        xdo("type", "--delay", "2", str(self.kif))
        time.sleep(0.5)
        xdo("key", "Return")
        time.sleep(1)
        # A completion popup may take the first Return.
        if xdo("search", "--onlyvisible", "--name", self.open_title).strip():
            xdo("key", "Return")
        return True

    # --- The runs -------------------------------------------------------------------------
    def startup_only(self, run):
        """Only the start-up: the floor and the game in every set, in turn."""
        self.sets_run(run, floor_rss=True)

    def floor_start(self, tag, rss):
        """One start of the floor; its memory too if rss."""
        trace = self.work / f"floor.{tag}.trace"
        launched = self.launch("FLOOR", self.floor, trace)
        if launched:
            proc, _, ms = launched
            self.sample("floor.start", ms)
            time.sleep(SET_SETTLE if rss else 0.2)
            if rss:
                self.sample("floor.rss", rss_mb(proc.pid))
                self.sample("floor.libs", libs(proc.pid))
            self.startup(trace, "floor")
            forget(proc)

    def sets_run(self, run, floor_rss=False):
        """The game's start in each set of texts, each right after a start of the floor, so that
        the load of the machine weighs on both alike; the sets in turn from a different one each
        run."""
        k = (run - 1) % len(self.sets)
        for i, (code, lang) in enumerate(self.sets[k:] + self.sets[:k]):
            self.floor_start(f"{run}.{i}", rss=floor_rss and i == 0)
            trace = self.work / f"set.{code}.{run}.trace"
            launched = self.launch("TAVORIN", self.game, trace, lang)
            if launched:
                proc, _, ms = launched
                self.sample(f"set.{code}.start", ms)
                time.sleep(SET_SETTLE)
                self.sample(f"set.{code}.rss", rss_mb(proc.pid))
                self.startup(trace, f"set.{code}")
                forget(proc)

    def floor_run(self, run):
        """The floor: start, memory, idle."""
        trace = self.work / f"floor.{run}.trace"
        launched = self.launch("FLOOR", self.floor, trace)
        if not launched:
            return
        proc, _, ms = launched
        self.sample("floor.start", ms)
        time.sleep(SETTLE)
        self.sample("floor.rss", rss_mb(proc.pid))
        self.sample("floor.libs", libs(proc.pid))
        self.startup(trace, "floor")
        self.sample("floor.cpu", cpu_percent(proc.pid, CPU_SPAN))
        forget(proc)

    def new_game_run(self, run):
        """The game: title screen, New Game, the player's turn, a few moves."""
        trace = self.work / f"new.{run}.trace"
        launched = self.launch("TAVORIN", self.game, trace)
        if not launched:
            return
        proc, wid, ms = launched
        self.sample("game.start", ms)
        time.sleep(SETTLE)
        self.sample("game.rss_title", rss_mb(proc.pid))
        self.sample("game.libs", libs(proc.pid))
        self.startup(trace, "game")
        self.sample("game.cpu_title", cpu_percent(proc.pid, CPU_SPAN))
        self.key(wid, "ctrl+n")
        # The player's turn: the last roll tick has sounded and nothing has happened since.
        if wait_quiet(trace, 4, 90, 7, "dice.wav"):
            before = count_lines(trace)
            self.sample("game.cpu_turn", cpu_percent(proc.pid, CPU_SPAN))
            if count_lines(trace) != before:
                self.note(f"run {run}: an effect sounded while the player's turn was measured")
        else:
            self.note(f"run {run}: the player's turn did not come within 90 s of New Game")
        self.play_moves(wid)
        if not wait_quiet(trace, 6, 120, 1):
            self.note(f"run {run}: the game did not settle within 120 s of the moves")
        self.sample("game.rss_new", rss_mb(proc.pid))
        for gap in intervals(trace, "dice.wav", 1000, 7):
            self.sample("game.dice", gap)
        # Steps of one travelling checker; a gap over 1.5 steps ends the run.
        for gap in intervals(trace, "kati.wav", 525):
            self.sample("game.kati", gap)
        forget(proc)

    def load_run(self, run):
        """The game: a saved game loaded through the dialog, a few moves, then its memory."""
        trace = self.work / f"load.{run}.trace"
        launched = self.launch("TAVORIN", self.game, trace)
        if not launched:
            return
        proc, wid, _ = launched
        time.sleep(1)
        if self.open_saved_game(wid) and wait_quiet(trace, 3, 30, 6, "dice.wav"):
            self.play_moves(wid)
            if not wait_quiet(trace, 6, 120, 1):
                self.note(f"run {run}: the loaded game did not settle within 120 s of the moves")
            self.sample("game.rss_play", rss_mb(proc.pid))
            for gap in intervals(trace, "kati.wav", 525):
                self.sample("game.kati", gap)
        else:
            self.note(f"run {run}: the saved game could not be loaded through the dialog")
        forget(proc)

    def micro(self, min_time):
        print(f"\nmicro-benchmarks (--benchmark_min_time={min_time}):", flush=True)
        status = 0
        for b in ["bench_view", "bench_audio", "bench_game"]:
            exe = self.build / "bench" / b
            if not os.access(exe, os.X_OK):
                print(f"  {b}: not built")
                continue
            out = subprocess.run([str(exe), "--benchmark_format=console",
                                  f"--benchmark_min_time={min_time}", "--benchmark_color=false"],
                                 cwd=self.work, capture_output=True, text=True)
            status |= out.returncode != 0
            # The rows after the table's header.
            rules = 0
            for line in (out.stdout + out.stderr).splitlines():
                if re.fullmatch(r"-+", line):
                    rules += 1
                elif rules >= 2 and line.strip():
                    print(f"  {b}: {line}")
        return status

    def cleanup(self):
        for p in list(OURS):
            forget(p)
        if os.environ.get("BENCH_KEEP") or list(self.work.glob("stuck.*")):
            say(f"traces and logs kept in {self.work}")
        else:
            shutil.rmtree(self.work, ignore_errors=True)


# --- The process's figures -------------------------------------------------------------------
def read(path):
    try:
        return Path(path).read_text().strip()
    except OSError:
        return ""


def rss_mb(pid):
    m = re.search(r"^VmRSS:\s+(\d+)", read(f"/proc/{pid}/status"), re.M)
    return f"{int(m.group(1)) / 1024:.1f}" if m else None


def libs(pid):
    """Shared objects mapped by the process."""
    names = {line.split()[5] for line in read(f"/proc/{pid}/maps").splitlines()
             if len(line.split()) >= 6 and ".so" in line.split()[5]}
    return len(names) if names else None


def cpu_ticks(pid):
    """utime + stime of every thread of the process."""
    stat = read(f"/proc/{pid}/stat")
    if not stat:
        return None
    fields = stat.rsplit(") ", 1)[1].split()  # past the command name, which may hold blanks
    return int(fields[11]) + int(fields[12])


def cpu_percent(pid, seconds):
    """The share of one core the process used over that span."""
    a, t0 = cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    b = cpu_ticks(pid)
    if a is None or b is None:
        return None
    return f"{100 * (b - a) / os.sysconf('SC_CLK_TCK') / (time.monotonic() - t0):.2f}"


# --- Traces: "<ms since the epoch> <what>" per line --------------------------------------------
def trace_lines(trace):
    try:
        text = Path(trace).read_text(errors="replace")
    except OSError:
        return []
    out = []
    for line in text.splitlines():
        t, _, what = line.partition(" ")
        try:
            out.append((float(t), what))
        except ValueError:
            pass
    return out


def count_lines(path):
    try:
        return Path(path).read_bytes().count(b"\n")
    except OSError:
        return 0


def wait_quiet(trace, quiet, deadline, min_lines, last=None):
    """Until the trace has at least min_lines lines, its last one names `last` (if given), and
    nothing was added for `quiet` seconds; False at the deadline."""
    start = changed = time.monotonic()
    seen = -1
    while True:
        n = count_lines(trace)
        if n != seen:
            seen, changed = n, time.monotonic()
        if n >= min_lines and time.monotonic() - changed >= quiet:
            lines = trace_lines(trace)
            if last is None or (lines and (lines[-1][1] == last or
                                           lines[-1][1].endswith(" " + last))):
                return True
        if time.monotonic() - start >= deadline:
            return False
        time.sleep(0.25)


def intervals(trace, name, max_gap, first=0):
    """Gaps (ms) between consecutive `name` lines closer than max_gap, over the first `first`
    such lines if given."""
    times = [t for t, what in trace_lines(trace) if what == name]
    if first:
        times = times[:first]
    return [f"{b - a:.1f}" for a, b in zip(times, times[1:]) if b - a < max_gap]


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "/work/main/build").resolve()
    if not build.is_dir():
        say(f"no build folder: {build}")
        return 2
    for exe in [build / "tavorin", build / "bench" / "floor", build / "tools" / "fixture"]:
        if not os.access(exe, os.X_OK):
            say(f"missing {exe}: build the project first")
            return 2
    for tool in ["xdotool", "xev", "xprop", "stdbuf"]:
        if not shutil.which(tool):
            say(f"missing {tool}")
            return 2
    if not os.environ.get("DISPLAY"):
        say("no DISPLAY: run bench/run.sh, which starts an Xvfb")
        return 2
    runs = int(os.environ.get("RUNS", "5"))
    only = os.environ.get("BENCH_ONLY", "")
    bench = Bench(build)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))
    try:
        load = " ".join(read("/proc/loadavg").split()[:3])
        print(f"TAVORIN benchmarks: {bench.game} vs {bench.floor}, display "
              f"{os.environ['DISPLAY']}, {runs} runs, {os.cpu_count()} cores, load {load}",
              flush=True)
        # A first start of each warms the page cache; it is not counted.
        for name, exe, lang in [("FLOOR", bench.floor, None),
                                *[("TAVORIN", bench.game, lang) for _, lang in bench.sets]]:
            launched = bench.launch(name, exe, lang=lang)
            if launched:
                forget(launched[0])
        for run in range(1, runs + 1):
            say(f"run {run}/{runs} ...")
            if only == "startup":
                bench.startup_only(run)
                continue
            bench.floor_run(run)
            bench.sets_run(run)
            bench.new_game_run(run)
            bench.load_run(run)
        print(flush=True)
        sets = ",".join(f"{code}={lang}" for code, lang in bench.sets)
        report = subprocess.run([sys.executable, str(HERE / "report.py"), str(bench.samples),
                                 str(runs), sets, *([only] if only else [])]).returncode
        if only == "startup":
            return int(report > 1)
        print(flush=True)
        idle = subprocess.run([sys.executable, str(HERE / "idle.py"), str(build),
                               "--runs", str(runs)]).returncode
        status = bench.micro(os.environ.get("BENCH_MIN_TIME", "0.5"))
        return 1 if status or report > 1 or idle > 1 else 0  # 2: a measure without data
    except KeyboardInterrupt:
        return 130
    finally:
        bench.cleanup()


if __name__ == "__main__":
    sys.exit(main())
