#!/usr/bin/env python3
"""Fails when a file of src/, or a test of tests/, includes a header of a layer it may not use.

Each folder of src/ is one layer (its subfolders belong to it); a folder of tests/ named after a layer
holds that layer's tests, which keep to the same table (tests/app and the shared helpers may use all). USES names the layers a layer may use
directly; a layer may also use everything those may use. A project header is included with quotes and
its path from src/ ("engine/log/Log.h"), so the first folder of the path names its layer.

Usage: check-layers.py [ROOT]   (ROOT holds src/ and tests/; the repository by default)
The links of src/CMakeLists.txt are checked against the same table, so the build cannot drift from it.
"""

import pathlib
import re
import sys

USES = {
    "engine": [],
    "platform": ["engine"],
    "foundation": ["platform", "engine"],
    "framework": ["foundation"],
    "core": ["framework", "foundation"],
    "sdk": ["foundation", "platform", "engine"],
    "data": ["core", "framework", "foundation"],
    "logic": ["data", "sdk"],
    "scene": ["logic"],
    "monetisation": ["logic", "sdk"],
    "ui": ["scene", "monetisation"],
    "minigame": ["ui"],
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
LAYER_CALL = re.compile(r"bw_layer\(\s*bw_(\w+)\s+DIRS\s+(\w+)(?:\s+LINKS\s+([^)]*))?\)", re.DOTALL)
LINK_CALL = re.compile(r"target_link_libraries\(\s*bw_(\w+)\s+([^)]*)\)", re.DOTALL)


def usable(layer):
    """The layers that layer may include: those it names and all that they may use, itself included."""
    seen = {layer}
    pending = list(USES[layer])
    while pending:
        other = pending.pop()
        if other not in seen:
            seen.add(other)
            pending.extend(USES[other])
    return seen


def check_includes(src, tests):
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in USES:
            faults.append(f"{folder}: folder is no known layer; add it to USES in {pathlib.Path(__file__).name}")
            continue
        faults += check_folder(folder, folder.name)
    if tests.is_dir():
        for folder in sorted(p for p in tests.iterdir() if p.is_dir() and p.name in USES):
            faults += check_folder(folder, folder.name)
    return faults


def check_folder(folder, layer):
    faults = []
    allowed = usable(layer)
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1).split("/")[0]
            if "/" in match.group(1) and target in USES and target not in allowed:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{path}:{line}: {layer} may not include {match.group(1)} "
                              f"({layer} may use: {', '.join(sorted(allowed - {layer})) or 'nothing'})")
    return faults


def check_links(cmake_file):
    if not cmake_file.is_file():
        return []
    text = cmake_file.read_text(encoding="utf-8")
    faults = []
    links = []
    for match in LAYER_CALL.finditer(text):
        layer = match.group(2)
        if layer not in USES:
            faults.append(f"{cmake_file}: bw_{match.group(1)} is built from {layer}, no known layer")
            continue
        links.append((layer, match.group(3) or ""))
    # Links added later to a layer's library count too (bw_game, which links them all, is no layer).
    links += [(m.group(1), m.group(2)) for m in LINK_CALL.finditer(text) if m.group(1) in USES]
    for layer, named in links:
        for link in named.split():
            if link.startswith("bw_") and link[3:] not in usable(layer):
                faults.append(f"{cmake_file}: {layer} links {link}, a layer it may not use")
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    src = root / "src"
    if not src.is_dir():
        print(f"check-layers: no src/ folder under {root}", file=sys.stderr)
        return 2
    faults = check_includes(src, root / "tests") + check_links(src / "CMakeLists.txt")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} forbidden includes or links")
        return 1
    print("check-layers: every include and link keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
