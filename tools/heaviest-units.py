#!/usr/bin/env python3
"""Prints the translation units of a build folder that cost the compiler most memory and time.

Each compile command of the folder's compile_commands.json runs again under `/usr/bin/time -v`, with its
output sent to /dev/null (the build's objects and dependency files stay as they are). The peak memory is
the largest resident set of the compiler's processes (cc1plus for C++), the time is the compiler's CPU
time (user + system, steadier than the wall clock on a busy machine); the wall clock is shown beside it.

Usage: heaviest-units.py BUILD_DIR [-j JOBS] [--filter REGEX]... [--top N] [--syntax-only] [--json FILE]
  --filter REGEX   only the files whose path matches (any of the given expressions)
  --syntax-only    the front end alone (-fsyntax-only): parsing and template instantiation, no code
  --json FILE      every measured unit, for comparing two runs
The generated headers must exist, so configure the build folder first (a build is not needed).
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

TIME = "/usr/bin/time"


def compile_arguments(entry, syntax_only):
    """The entry's compiler arguments, writing nothing into the build folder."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD"):
            continue
        kept.append(arg)
    kept += ["-fsyntax-only"] if syntax_only else ["-o", os.devnull]
    return kept


def measure(entry, syntax_only):
    command = [TIME, "-v"] + compile_arguments(entry, syntax_only)
    started = time.monotonic()
    result = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, errors="replace")
    wall = time.monotonic() - started
    report = dict(re.findall(r"^\s*([^:\n]+):\s*(.*)$", result.stderr, re.MULTILINE))
    try:
        peak_kb = int(report["Maximum resident set size (kbytes)"])
        cpu = float(report["User time (seconds)"]) + float(report["System time (seconds)"])
    except (KeyError, ValueError):
        return {"file": entry["file"], "error": result.stderr.strip()[-2000:]}
    unit = {"file": entry["file"], "peak_mb": peak_kb / 1024, "cpu_s": cpu, "wall_s": wall}
    if result.returncode != 0:
        unit["error"] = result.stderr.strip()[-2000:]
    return unit


def short(path, root):
    try:
        return str(pathlib.Path(path).resolve().relative_to(root))
    except ValueError:
        return path


def table(title, units, key, root):
    print(title)
    print(f"  {'peak MB':>8} {'cpu s':>7} {'wall s':>7}  file")
    for unit in sorted(units, key=lambda u: u[key], reverse=True):
        print(f"  {unit['peak_mb']:8.0f} {unit['cpu_s']:7.1f} {unit['wall_s']:7.1f}  {short(unit['file'], root)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=pathlib.Path)
    parser.add_argument("-j", "--jobs", type=int, default=1, help="compilers run at once (default 1)")
    parser.add_argument("--filter", action="append", default=[], help="regular expression on the path")
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--syntax-only", action="store_true")
    parser.add_argument("--json", type=pathlib.Path)
    options = parser.parse_args()

    if not os.access(TIME, os.X_OK):
        sys.exit(f"heaviest-units: {TIME} is missing (Debian package 'time')")
    database = options.build_dir / "compile_commands.json"
    try:
        entries = json.loads(database.read_text())
    except (OSError, ValueError) as error:
        sys.exit(f"heaviest-units: cannot read {database}: {error}")
    if options.filter:
        patterns = [re.compile(f) for f in options.filter]
        entries = [e for e in entries if any(p.search(e["file"]) for p in patterns)]
    if not entries:
        sys.exit("heaviest-units: no compile command matches")

    root = pathlib.Path(__file__).resolve().parent.parent
    units = []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        futures = [pool.submit(measure, entry, options.syntax_only) for entry in entries]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            units.append(future.result())
            print(f"\r{done}/{len(entries)}", end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)
    wall = time.monotonic() - started

    failed = [u for u in units if "error" in u]
    measured = [u for u in units if "peak_mb" in u]
    for unit in failed:
        print(f"failed: {short(unit['file'], root)}\n{unit['error']}", file=sys.stderr)
    if options.json:
        options.json.write_text(json.dumps(sorted(units, key=lambda u: u["file"]), indent=1) + "\n")
    if measured:
        top = options.top
        table(f"Heaviest {top} by peak memory", sorted(measured, key=lambda u: u["peak_mb"])[-top:], "peak_mb", root)
        table(f"Heaviest {top} by compiler time", sorted(measured, key=lambda u: u["cpu_s"])[-top:], "cpu_s", root)
        total_cpu = sum(u["cpu_s"] for u in measured)
        print(f"{len(measured)} units, compiler time {total_cpu:.0f} s in all, {wall:.0f} s with {options.jobs} jobs")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
