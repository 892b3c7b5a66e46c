#!/usr/bin/env python3
"""Checks whether a binary carries the debug panel: the symbols of Dear ImGui and of the panel's classes.

Usage: check-debug-panel-symbols.py BINARY absent|present
Release builds must carry none of them (absent); a development build shows that the check finds them
(present).
"""

import re
import subprocess
import sys

PANEL = re.compile(r"ImGui|GameplayTestSuite|DebugOverlay|DebugCheats")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("absent", "present"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    binary, expected = sys.argv[1], sys.argv[2]
    listing = subprocess.run(["nm", "-C", "--defined-only", binary], capture_output=True, text=True)
    if listing.returncode != 0:
        print(f"check-debug-panel-symbols: nm failed on {binary}: {listing.stderr.strip()}", file=sys.stderr)
        return 2
    found = [line for line in listing.stdout.splitlines() if PANEL.search(line)]
    print(f"check-debug-panel-symbols: {binary} defines {len(found)} symbols of the debug panel")
    for line in found[:10]:
        print("  " + line)
    if (expected == "absent") == (not found):
        return 0
    print(f"check-debug-panel-symbols: expected them {expected}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
