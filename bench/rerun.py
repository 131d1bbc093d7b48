#!/usr/bin/env python3
"""How long the run command takes to run an example again with nothing to rebuild, beside
quor alone on the same staged input (not a test).

Each tree (a git revision, or the worktree as it stands) is copied outside the source tree
and its run command run once there, which builds build/quor. Then, round after round, each
tree's run command runs the example again and its build/quor runs alone on the input that
command staged (the signal written again, as the tagging process would), each under
/usr/bin/time -v, the two in alternating order. Busy loops, if asked for, run throughout the
timed rounds. It prints, for each tree, the median wall time (min, max) of both and their CPU
(user and system), and the load average before and after.

Usage: bench/rerun.py [--runs N] [--busy N] [--example NAME] [TREE...]
  TREE      a git revision (main, 938041d) or "." for the worktree with its changes
            (default: .); several are measured in the same rounds, so under the same load
  --runs N  rounds (default 21)
  --busy N  busy loops running while the rounds run (default 0: none)
Environment: BENCH_BUILD (where the trees are copied, outside the source tree; default
/tmp/quor-bench-build), BENCH_JOBS (the first build's jobs, default 3). The runs are
headless, silent and without delays.
"""
import argparse
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys

from measure import QUIET, SIGNAL, spread

REPO = pathlib.Path(__file__).resolve().parent.parent


def copy_tree(tree, root):
    """A copy of the tree: the revision's files, or the worktree's that git does not ignore."""
    if tree == ".":
        label = "worktree"
        listed = subprocess.run(["git", "-C", str(REPO), "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard"], check=True, capture_output=True).stdout
        names = [n for n in listed.decode().split("\0") if n and (REPO / n).exists()]
        archive = subprocess.run(["tar", "-c", "-C", str(REPO), "--null", "-T", "-"],
                                 input="\0".join(names).encode(), check=True, capture_output=True).stdout
    else:
        label = subprocess.run(["git", "-C", str(REPO), "rev-parse", "--short", f"{tree}^{{commit}}"],
                               check=True, capture_output=True, text=True).stdout.strip()
        archive = subprocess.run(["git", "-C", str(REPO), "archive", label], check=True,
                                 capture_output=True).stdout
    copy = root / f"rerun-{label}"
    # Only the sources are laid anew: a build/ of an earlier bench is kept, as a user's is.
    for entry in copy.glob("*") if copy.is_dir() else []:
        if entry.name != "build":
            shutil.rmtree(entry) if entry.is_dir() and not entry.is_symlink() else entry.unlink()
    copy.mkdir(parents=True, exist_ok=True)
    subprocess.run(["tar", "-x", "-C", str(copy)], input=archive, check=True)
    return label, copy


def timed(command, cwd, env, report):
    """Wall and CPU seconds of the command, as /usr/bin/time -v reports them."""
    done = subprocess.run(["/usr/bin/time", "-v", "-o", str(report), *command], cwd=cwd, env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"{' '.join(command)} exited with {done.returncode} in {cwd}")
    said = report.read_text()
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)", said)
    hours, minutes, seconds = wall.groups()
    cpu = sum(float(re.search(rf"{kind} time \(seconds\): ([\d.]+)", said).group(1)) for kind in ("User", "System"))
    return int(hours or 0) * 3600 + int(minutes) * 60 + float(seconds), cpu


class Tree:
    def __init__(self, label, copy, example):
        self.label, self.copy, self.example = label, copy, example
        self.env = {**os.environ, **QUIET}
        self.env.pop("QUOR_DATA_DIR", None)
        self.times = {"rerun": [], "quor": []}

    def rerun(self):
        return timed(["bash", "scripts/run-example.sh", self.example], self.copy, self.env,
                     self.copy / "time-rerun.txt")

    def quor_alone(self):
        (self.copy / "run" / "d" / SIGNAL).write_bytes(b"2")
        return timed([str(self.copy / "build" / "quor")], self.copy / "run",
                     {**self.env, "QUOR_DATA_DIR": str(self.copy / "run" / "d")}, self.copy / "time-quor.txt")


def load():
    return " ".join(pathlib.Path("/proc/loadavg").read_text().split()[:3])


def main():
    parser = argparse.ArgumentParser(description="the run command's rerun beside quor alone")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--busy", type=int, default=0)
    parser.add_argument("--example", default="judged-sentences")
    parser.add_argument("trees", nargs="*", default=["."])
    args = parser.parse_args()
    root = pathlib.Path(os.environ.get("BENCH_BUILD", "/tmp/quor-bench-build")).resolve()
    if root == REPO or REPO in root.parents:
        raise SystemExit("BENCH_BUILD must lie outside the source tree")
    root.mkdir(parents=True, exist_ok=True)

    trees = []
    for tree in args.trees:
        label, copy = copy_tree(tree, root)
        print(f"== {label} in {copy}: the first run builds", flush=True)
        t = Tree(label, copy, args.example)
        first = subprocess.run(["bash", "scripts/run-example.sh", args.example], cwd=copy,
                               env={**t.env, "CMAKE_BUILD_PARALLEL_LEVEL": os.environ.get("BENCH_JOBS", "3")},
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if first.returncode != 0:
            sys.stderr.write(first.stderr[-3000:])
            raise SystemExit(f"the first run in {copy} failed")
        trees.append(t)

    busy = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(args.busy)]
    before = load()
    try:
        for round_ in range(args.runs):
            for t in trees:
                steps = [("rerun", t.rerun), ("quor", t.quor_alone)]
                for what, step in steps if round_ % 2 == 0 else reversed(steps):
                    t.times[what].append(step())
    finally:
        for loop in busy:
            loop.kill()
            loop.wait()
    after = load()

    print(f"{args.runs} rounds of {args.example}, {args.busy} busy loops; load average {before} before, {after} after")
    width = max(len(t.label) for t in trees) + len(" run command")
    for t in trees:
        for what, name in (("rerun", "run command"), ("quor", "quor alone")):
            wall = [w for w, _ in t.times[what]]
            cpu = [c for _, c in t.times[what]]
            print(f"{t.label + ' ' + name:<{width}}  wall s {spread(wall, 1, 2)}  CPU s {spread(cpu, 1, 2)}")


if __name__ == "__main__":
    main()
