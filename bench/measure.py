#!/usr/bin/env python3
"""Measures quor's speed and memory goals on real runs and prints one table.

bench/run.sh builds quor and calls this; see there. Every timed command, quor or cat,
goes through the same `timed` call (one fork and exec, output to /dev/null), the two
in pairs with alternating order. Each quor run starts from freshly staged directories,
so that the sentence libraries never grow between runs.
"""
import argparse
import contextlib
import os
import pathlib
import re
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

QUIET = dict(QUOR_HEADLESS="1", QUOR_SPEECH="off", QUOR_DELAY_SCALE="0")
TAGGED, COUNTS, SIGNAL = "标注d.txt", "标注参数d.txt", "应答信号d.txt"
SUBJECT_POSITION, SYNC = "图形主位置d.txt", "语音同步d.txt"
MORPH_FRAMES = 12000
SCREEN = "3840x2160x24"  # the screen of the virtual display: the scene window is shown unscaled
# Screens smaller than the scene window (3280x1858), on which it is shown scaled down.
SCALED_SCREENS = ("1920x1080x24", "1366x768x24")
# Longer than the idle wait's own timeout (ten seconds), so that its wake-ups are counted.
IDLE_SECONDS = 60
# How far into the morph body's long step the interrupt comes: early, while its first picture
# is made and shown, and later, among its frames.
INTERRUPT_EARLY, INTERRUPT_LATER = 0.05, 0.3
# The library the library input stores its 把 sentence in, and how large it is made first.
LIBRARY, LIBRARY_BYTES = "把被句库.txt", 20 * 1024 * 1024
# The question library the question input is answered from: records of one fact, or a
# hand-made library of this size.
QUESTION_LIBRARY, HANDMADE_BYTES = "quor00k.txt", 40 * 1024 * 1024


class Stage:
    """An input staged as the tagging process would, in a data and a working directory."""

    def __init__(self, base, name, input_dir):
        self.name = name
        self.root = pathlib.Path(tempfile.mkdtemp(prefix=f"quor-bench-{name}-", dir=base))
        self.data, self.work = self.root / "d", self.root / "work"
        self.tagged = (input_dir / "tagged.txt").read_text(encoding="utf-8").rstrip("\n").encode("gbk")
        self.counts = (input_dir / "counts.txt").read_bytes().rstrip(b"\n")
        # Files of the data directory besides the input (position files), as they are.
        self.more = sorted((input_dir / "data").glob("*")) if (input_dir / "data").is_dir() else []
        self.reset()

    def reset(self):
        for d in (self.data, self.work):
            shutil.rmtree(d, ignore_errors=True)
            d.mkdir()
        (self.data / TAGGED).write_bytes(self.tagged)
        (self.data / COUNTS).write_bytes(self.counts)
        (self.data / SIGNAL).write_bytes(b"2")
        for f in self.more:
            shutil.copyfile(f, self.data / f.name)

    def env(self, **more):
        return {**os.environ, **QUIET, "QUOR_DATA_DIR": str(self.data), **more}

    def cat_command(self):
        return ["cat", str(self.data / TAGGED), str(self.data / COUNTS)]

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


def timed(command, cwd, env):
    start = time.perf_counter_ns()
    done = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = (time.perf_counter_ns() - start) / 1e9
    if done.returncode != 0:
        raise SystemExit(f"{command[0]} exited with {done.returncode} in {cwd}")
    return seconds


def run_quor(quor, stage, **env):
    stage.reset()
    return timed([quor], stage.work, stage.env(**env))


def spread(values, unit=1.0, digits=1):
    f = lambda v: f"{v * unit:.{digits}f}"
    return f"median {f(statistics.median(values))} (min {f(min(values))}, max {f(max(values))})"


def peak_rss_mib(quor, stage):
    """Peak resident memory of one run, as /usr/bin/time -v reports it."""
    stage.reset()
    report = stage.root / "time-v.txt"
    done = subprocess.run(["/usr/bin/time", "-v", "-o", str(report), quor], cwd=stage.work, env=stage.env(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"quor exited with {done.returncode} under /usr/bin/time -v")
    kib = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read_text())
    return int(kib.group(1)) / 1024


def cpu_seconds(pid):
    """User and system CPU of a live process, all its threads."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def headless_cpu(quor, stage):
    """The CPU of a whole headless run and its log."""
    stage.reset()
    log = stage.root / "headless.log"
    with open(log, "wb") as out:
        child = subprocess.Popen([quor], cwd=stage.work, env=stage.env(), stdout=out, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"quor exited with {child.returncode} in {stage.work}")
    return usage.ru_utime + usage.ru_stime, log.read_bytes()


@contextlib.contextmanager
def virtual_display(scratch, screen=SCREEN):
    """An X server of its own (Xvfb), as the display test starts one; None without Xvfb."""
    if not shutil.which("Xvfb"):
        yield None
        return
    number = scratch / "display-number"
    with open(number, "w") as fd:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(fd.fileno()), "-screen", "0", screen, "-nolisten", "tcp"],
                                  pass_fds=(fd.fileno(),), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if number.read_text().strip():
                break
            time.sleep(0.1)
        text = number.read_text().strip()
        yield f":{text}" if text else None
    finally:
        server.terminate()
        server.wait()


def display_run(quor, stage, display, x_window, expected_log, idle_seconds=0):
    """A run with a display: its CPU up to the end of the log a headless run writes (the
    last sentence's banner and what follows it), then, with `idle_seconds`, its share of a
    core while it waits with both windows open; then its main window is closed as a user
    would. The log must be the headless one."""
    stage.reset()
    log = stage.root / "display.log"
    with open(log, "wb") as out:
        child = subprocess.Popen([quor], cwd=stage.work, env=stage.env(QUOR_HEADLESS="", DISPLAY=display),
                                 stdout=out, stderr=subprocess.DEVNULL)
    try:
        while log.stat().st_size < len(expected_log):
            if child.poll() is not None:
                raise SystemExit(f"quor ended ({child.returncode}) before its last sentence with a display")
            time.sleep(0.05)
        time.sleep(1)  # into the wait for the main window to close
        busy = cpu_seconds(child.pid)
        idle = None
        if idle_seconds:
            before = cpu_seconds(child.pid)
            time.sleep(idle_seconds)
            idle = (cpu_seconds(child.pid) - before) / idle_seconds
        for _ in range(60):
            subprocess.run([x_window, "close", "quor_0"], env=dict(os.environ, DISPLAY=display),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                child.wait(timeout=2)
                break
            except subprocess.TimeoutExpired:
                pass
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
    if child.returncode != 0:
        raise SystemExit(f"quor with a display exited with {child.returncode}")
    if log.read_bytes() != expected_log:
        raise SystemExit(f"the log of a run with a display differs from the headless one ({stage.root})")
    return busy, idle


def interrupt_during_long_step(quor, stage, display, after):
    """Seconds from SIGINT, sent `after` s into the morph body's long step (the second
    sentence's first step, the first to write 1 into the sync file), to the end of a run
    with a display, and the CPU the run took in that time (which, unlike the seconds,
    other work on the machine does not stretch). The run must end by that signal, within
    that step."""
    stage.reset()
    sync = stage.data / SYNC
    child = subprocess.Popen([quor], cwd=stage.work, env=stage.env(QUOR_HEADLESS="", DISPLAY=display),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not (sync.exists() and sync.read_bytes() == b"1"):
            if child.poll() is not None:
                raise SystemExit(f"quor ended ({child.returncode}) before the morph body's long step")
            time.sleep(0.005)
        time.sleep(after)
        if child.poll() is not None:
            raise SystemExit("quor ended before the interrupt")
        cpu = cpu_seconds(child.pid)
        sent = time.perf_counter()
        child.send_signal(signal.SIGINT)
        while True:
            pid, status, usage = os.wait4(child.pid, os.WNOHANG)
            took = time.perf_counter() - sent
            if pid or took > 60:
                break
            time.sleep(0.001)
        if pid:
            child.returncode = os.waitstatus_to_exitcode(status)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
    if child.returncode != -signal.SIGINT:
        raise SystemExit(f"quor ended with {child.returncode} after SIGINT, not by the signal")
    return took, usage.ru_utime + usage.ru_stime - cpu


def display_cpu_row(quor, x_window, stage, display, screen, runs, goal, target, idle=None):
    """The CPU of `runs` runs of a stage with a display against the same runs headless (as
    a ratio, or for a run that acts nothing as a difference); with `idle`, a list, the
    idle share of a core of each run is added to it."""
    shown, alone = [], []
    for _ in range(runs):
        cpu, log = headless_cpu(quor, stage)
        alone.append(cpu)
        busy, still = display_run(quor, stage, display, x_window, log, IDLE_SECONDS if idle is not None else 0)
        shown.append(busy)
        if still is not None:
            idle.append(still)
    each = f"display s {spread(shown, 1, 2)}, headless s {spread(alone, 1, 2)}; {runs} runs each, " \
           f"CPU of the quor process, screen {screen}"
    if stage.name == "text-only":
        more = [a - b for a, b in zip(shown, alone)]
        return (goal, target, f"{statistics.median(shown) - statistics.median(alone):.2f} s; "
                f"difference {spread(more, 1, 2)}; {each}")
    ratio = [a / b for a, b in zip(shown, alone)]
    return (goal, target, f"{statistics.median(shown) / statistics.median(alone):.1f}x; ratio {spread(ratio)}; {each}")


def interrupt_row(quor, morph, display, screen, after, runs, goal):
    took, cpu = zip(*(interrupt_during_long_step(quor, morph, display, after) for _ in range(runs)))
    return goal + (f"{statistics.median(took):.2f} s; {spread(took, 1, 2)}; CPU after the signal s {spread(cpu, 1, 2)}; "
                   f"{runs} runs, SIGINT {after} s into the 12,000-frame step, screen {screen}",)


def display_rows(quor, x_window, stages, runs, scratch):
    """CPU with a display against the same runs headless, the idle CPU with both windows
    open, and how soon an interrupt ends a run in the middle of a long OpenGL step: on a
    screen that shows the scene window unscaled, then (the acted run and the interrupt) on
    screens that show it scaled down."""
    names = {"tube-take": ("5 display: tube figure, CPU", "<= 2x"),
             "morph": ("5 display: morph body, CPU", "<= 3x"),
             "acted": ("5 display: acted run (504 steps), CPU", "<= 2x"),
             "text-only": ("5 display: text-only run, CPU more", "<= 0.15 s")}
    scaled_acted = lambda screen: (f"5 display {screen.rsplit('x', 1)[0]}: acted run, CPU", "<= 2x")
    idle_goal = ("5 display: idle, windows open", "< 0.5%")
    interrupt_goal = lambda after, screen: (f"5 display{'' if screen == SCREEN else ' ' + screen.rsplit('x', 1)[0]}: "
                                            f"Ctrl-C {after} s into the long step", "<= 0.5 s")
    morph = next((s for s in stages if s.name == "morph"), None)
    acted = next((s for s in stages if s.name == "acted"), None)
    interrupt_runs = max(5, runs)
    goals = [names[s.name] for s in stages] + [idle_goal]
    if morph:
        goals += [interrupt_goal(INTERRUPT_EARLY, SCREEN), interrupt_goal(INTERRUPT_LATER, SCREEN)]
    for screen in SCALED_SCREENS:
        goals += [scaled_acted(screen)] if acted else []
        goals += [interrupt_goal(INTERRUPT_EARLY, screen)] if morph and screen == SCALED_SCREENS[-1] else []
    if not shutil.which("Xvfb") or not x_window:
        why = "no Xvfb" if not shutil.which("Xvfb") else "no x_window"
        return [(goal, target, f"skipped ({why})") for goal, target in goals]
    rows, idle = [], []
    with virtual_display(scratch) as display:
        if display is None:
            return [(goal, target, "skipped (Xvfb did not start)") for goal, target in goals]
        for stage in stages:
            rows.append(display_cpu_row(quor, x_window, stage, display, SCREEN, runs, *names[stage.name],
                                        idle if stage.name == "tube-take" else None))
        rows.append(idle_goal + (f"{statistics.median(idle) * 100:.2f}% of a core; {spread(idle, 100, 2)}; "
                                 f"{len(idle)} runs of {IDLE_SECONDS} s after the last sentence",))
        if morph:
            rows.append(interrupt_row(quor, morph, display, SCREEN, INTERRUPT_EARLY, interrupt_runs,
                                      interrupt_goal(INTERRUPT_EARLY, SCREEN)))
            rows.append(interrupt_row(quor, morph, display, SCREEN, INTERRUPT_LATER, interrupt_runs,
                                      interrupt_goal(INTERRUPT_LATER, SCREEN)))
    for screen in SCALED_SCREENS:
        with virtual_display(scratch, screen) as display:
            if display is None:
                rows += [(goal, target, "skipped (Xvfb did not start)") for goal, target in goals[len(rows):]]
                break
            if acted:
                rows.append(display_cpu_row(quor, x_window, acted, display, screen, runs, *scaled_acted(screen)))
            if morph and screen == SCALED_SCREENS[-1]:
                rows.append(interrupt_row(quor, morph, display, screen, INTERRUPT_EARLY, interrupt_runs,
                                          interrupt_goal(INTERRUPT_EARLY, screen)))
    return rows


def pictures_written(quor, stage):
    pictures = stage.root / "pictures"
    shutil.rmtree(pictures, ignore_errors=True)
    run_quor(quor, stage, QUOR_SNAPSHOTS=str(pictures))
    return len(list(pictures.glob("*.png"))) if pictures.exists() else 0


def step_times(quor, stage):
    """The seconds of each scene step of a run whose scenes all read the subject position
    file first: the gaps between those opens, the last one closed by the exit. strace
    stops the run only at the opens (seccomp filter), so the frames run at full speed."""
    stage.reset()
    trace = stage.root / "strace.txt"
    done = subprocess.run(["strace", "-f", "--seccomp-bpf", "-qq", "-xx", "-ttt", "-e", "trace=openat,exit_group",
                           "-o", str(trace), quor], cwd=stage.work, env=stage.env(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"quor exited with {done.returncode} under strace")
    name = "".join(f"\\x{b:02x}" for b in SUBJECT_POSITION.encode("utf-8"))
    marks, end = [], None
    for line in trace.read_text(errors="replace").splitlines():
        fields = line.split(None, 2)
        if len(fields) < 3:
            continue
        if "openat(" in fields[2] and name in fields[2]:
            marks.append(float(fields[1]))
        elif fields[2].startswith("exit_group("):
            end = float(fields[1])
    if end is not None:
        marks.append(end)
    return [b - a for a, b in zip(marks, marks[1:])]


def store_after(quor, stage, line):
    """One run that stores a record after a library of LIBRARY_BYTES made of `line` alone."""
    stage.reset()
    (stage.work / LIBRARY).write_bytes(line * (LIBRARY_BYTES // len(line)))
    return timed([quor], stage.work, stage.env())


def fact_record(number, text="他_ss00100000rr$吃_ss00200000v$梨子_ss00300000n$？_ss00000500w"):
    """A record of the fact 他吃梨子？ as quor writes it: 55 lines."""
    lines = [""] * 55
    lines[1], lines[9], lines[17] = "吃_ss00200000v", "他_ss00100000rr", "梨子_ss00300000n"
    lines[49], lines[51:54], lines[54] = text, ["0"] * 3, str(number)
    return "".join(line + "\n" for line in lines).encode("gbk")


def handmade_library():
    """Copies of one record pasted by hand, each after a note line, with a sentence text as
    long as a record keeps (a question late in a long input): HANDMADE_BYTES."""
    text = "他_ss00100000rr$吃_ss00200000v$梨子_ss00300000n$。_ss00000400w$" * 14
    copy = "备注：从另一台机器抄来的\n".encode("gbk") + fact_record(1, text[:899])
    return copy * (HANDMADE_BYTES // len(copy))


def answered(quor, stage, library):
    """One run that answers the question over `library`: its CPU seconds, peak RSS in MiB
    (from /usr/bin/time, so that the bench's own pages are not counted) and the lines it
    read back."""
    stage.reset()
    (stage.work / QUESTION_LIBRARY).write_bytes(library)
    report = stage.root / "time-v.txt"
    child = subprocess.Popen(["/usr/bin/time", "-v", "-o", str(report), quor], cwd=stage.work, env=stage.env(),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    lines, head = None, b""
    for chunk in iter(lambda: child.stdout.read(1 << 20), b""):  # the log runs to gigabytes
        if lines is None and (found := re.search(rb"r_n=(\d+)\n", head := head + chunk)):
            lines, head = int(found.group(1)) + 1, b""
    _, status, usage = os.wait4(child.pid, 0)  # quor's CPU with /usr/bin/time's own, a few ms
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"quor exited with {os.waitstatus_to_exitcode(status)} in {stage.work}")
    kib = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read_text())
    return usage.ru_utime + usage.ru_stime, int(kib.group(1)) / 1024, lines


def question_rows(quor, stage, runs):
    """A question over 10 and over 1000 records (the question the last), then over a
    hand-made library."""
    few = [answered(quor, stage, b"".join(fact_record(n) for n in range(1, 10))) for _ in range(runs)]
    many = [answered(quor, stage, b"".join(fact_record(n) for n in range(1, 1000))) for _ in range(runs)]
    cpu = lambda rs: statistics.median(r[0] for r in rs)
    rss = lambda rs: statistics.median(r[1] for r in rs)
    lines_few, lines_many = few[0][2], many[0][2]
    per_line = (cpu(many) - cpu(few)) / (lines_many - lines_few) * 1e6
    rows = [("7 question over 1000 records vs 10", "RSS +4 MB",
             f"CPU s {cpu(many):.2f} over {lines_many} lines vs {cpu(few):.3f} over {lines_few} "
             f"({per_line:.1f} us a further line); peak RSS {rss(many):.1f} vs {rss(few):.1f} MiB "
             f"(+{rss(many) - rss(few):.1f}); medians of {runs}")]
    library = handmade_library()
    big = [answered(quor, stage, library) for _ in range(max(1, runs // 2))]
    rows.append((f"7 question over a hand-made {len(library) / 2**20:.0f} MiB library", "RSS < file",
                 f"peak RSS {rss(big):.1f} MiB; CPU s {cpu(big):.1f} over {big[0][2]} lines; "
                 f"median of {len(big)}"))
    return rows


def paired(first, second, runs):
    """Runs the two in pairs, the order alternating; their times and the per-pair ratios."""
    a, b = [], []
    for i in range(runs):
        if i % 2 == 0:
            a.append(first())
            b.append(second())
        else:
            b.append(second())
            a.append(first())
    return a, b, [x / y for x, y in zip(a, b)]


def filesystem(path):
    return subprocess.run(["stat", "-f", "-c", "%T", str(path)], capture_output=True, text=True).stdout.strip()


def tube_bench_frame(tube_bench, scratch):
    if not tube_bench:
        return None
    out = subprocess.run([tube_bench, "300", str(scratch)], capture_output=True, text=True).stdout
    unseen = re.search(r"nobody sees: .* median ([\d.]+) ms per frame", out)
    looked = re.search(r"looked at: .* median ([\d.]+) ms per frame", out)
    if unseen and looked:
        return float(unseen.group(1)), float(looked.group(1))
    # A revision that rendered every frame prints one figure.
    every = re.search(r"median ([\d.]+) ms per frame", out)
    return (float(every.group(1)),) * 2 if every else None


def tube_frames(frame):
    if frame is None:
        return ""
    return (f"{frame[0]:.2f} ms median headless (tube_bench; frames nobody sees are not rendered); "
            f"{frame[1]:.2f} ms with each frame looked at (rendered); ")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--quor", required=True)
    p.add_argument("--tube-bench", default="")
    p.add_argument("--x-window", default="")
    p.add_argument("--inputs", required=True, type=pathlib.Path)
    p.add_argument("--quick", action="store_true")
    p.add_argument("--runs", type=int, default=0, help="pairs of the text-only run (others scale from it)")
    p.add_argument("--disk", default=os.environ.get("BENCH_DISK", "/var/tmp"))
    p.add_argument("--memory", default=os.environ.get("BENCH_TMPFS", "/dev/shm"))
    args = p.parse_args()
    quor = os.path.abspath(args.quor)
    runs = args.runs or (20 if args.quick else 60)
    acted_runs = max(3, runs // 4)
    gl_runs = max(2, runs // 12)
    snapshot_runs = max(1, runs // 20)
    display_runs = max(1, runs // 20)
    library_runs = max(3, runs // 10)

    stages = []
    stage = lambda base, name: stages.append(Stage(base, name, args.inputs / name)) or stages[-1]
    rows = []
    try:
        text = stage(args.disk, "text-only")
        pictures = pictures_written(quor, text)
        if pictures:
            raise SystemExit(f"the text-only input wrote {pictures} scene pictures: it reaches a scene")
        q, c, ratio = paired(lambda: run_quor(quor, text), lambda: timed(text.cat_command(), text.work, text.env()), runs)
        rows.append(("1 start-up: text-only run vs cat", "<= 3x",
                     f"{statistics.median(ratio):.1f}x; ratio {spread(ratio)}; quor ms {spread(q, 1e3)}, "
                     f"cat ms {spread(c, 1e3)}; {runs} pairs, {len(text.tagged)} bytes"))
        rows.append(("1 text-only run, peak RSS", "<= 20 MB", f"{peak_rss_mib(quor, text):.1f} MiB"))

        on_disk, in_memory = stage(args.disk, "acted"), stage(args.memory, "acted")
        d, m, ratio = paired(lambda: run_quor(quor, on_disk), lambda: run_quor(quor, in_memory), acted_runs)
        rows.append(("2 acted run, data on disk vs tmpfs", "<= 1.5x",
                     f"{statistics.median(d) / statistics.median(m):.1f}x; ratio {spread(ratio)}; "
                     f"disk ({filesystem(on_disk.root)}) s {spread(d, 1, 3)}, tmpfs ({filesystem(in_memory.root)}) "
                     f"s {spread(m, 1, 3)}; {acted_runs} pairs, 504 steps"))

        gl = stage(args.disk, "opengl")
        steps = [s for _ in range(gl_runs) for s in step_times(quor, gl)]
        rows.append(("3 OpenGL step (tube figure)", "<= 3 ms",
                     f"{statistics.median(steps) * 1e3:.1f} ms; {spread(steps, 1e3)}; {len(steps)} steps of {gl_runs} runs"))
        rss = [peak_rss_mib(quor, gl)]

        frame = tube_bench_frame(args.tube_bench, gl.root)
        morph_note = "skipped (quick)"
        if not args.quick:
            morph = stage(args.disk, "morph")
            longest = max(step_times(quor, morph))
            morph_note = f"{longest:.1f} s ({longest / MORPH_FRAMES * 1e3:.2f} ms a frame)"
            rss.append(peak_rss_mib(quor, morph))
            rows.append(("3 tube frame", "<= 2 ms", tube_frames(frame)
                         + f"{longest / MORPH_FRAMES * 1e3:.2f} ms (morph step / {MORPH_FRAMES})"))
        else:
            rows.append(("3 tube frame", "<= 2 ms", tube_frames(frame) or "n/a (no tube_bench)"))
        rows.append(("3 morph body, code-33 step", "<= 15 s", morph_note))
        rows.append(("3 OpenGL run, peak RSS", "<= 100 MB",
                     f"{max(rss):.1f} MiB" + ("" if args.quick else f" (tube {rss[0]:.1f}, morph {rss[1]:.1f})")))

        shots = stage(args.disk, "snapshots")
        count = pictures_written(quor, shots)
        pictures_dir = str(shots.root / "pictures")
        with_pictures, without, _ = paired(lambda: run_quor(quor, shots, QUOR_SNAPSHOTS=pictures_dir),
                                           lambda: run_quor(quor, shots), snapshot_runs)
        each = [(a - b) / count for a, b in zip(with_pictures, without)]
        rows.append(("4 snapshot (3280x1858 PNG)", "<= 100 ms",
                     f"{statistics.median(each) * 1e3:.0f} ms; {spread(each, 1e3, 0)}; "
                     f"{count} pictures a run, {snapshot_runs} pairs"))

        library = stage(args.disk, "library")
        note = "备注：这是手写的笔记\n".encode("gbk")
        empty, notes, ratio = paired(lambda: store_after(quor, library, b"\n"),
                                     lambda: store_after(quor, library, note), library_runs)
        library_row = ("6 store after 20 MB of empty lines vs notes", "<= 2x",
                       f"{statistics.median(empty) / statistics.median(notes):.1f}x; ratio {spread(ratio)}; "
                       f"empty lines s {spread(empty, 1, 2)}, notes s {spread(notes, 1, 2)}; {library_runs} pairs")

        question = stage(args.disk, "question")
        question_table = question_rows(quor, question, max(3, library_runs // 2))

        take = stage(args.disk, "tube-take")
        shown = [take, on_disk, text] if args.quick else [take, morph, on_disk, text]
        rows += display_rows(quor, args.x_window, shown, display_runs, shots.root)
        rows.append(library_row)
        rows += question_table
    finally:
        for s in stages:
            s.remove()

    width = max(len(r[0]) for r in rows)
    print(f"{'goal':<{width}}  {'target':<10}  figure")
    for goal, target, figure in rows:
        print(f"{goal:<{width}}  {target:<10}  {figure}")


if __name__ == "__main__":
    main()
