#!/usr/bin/env python3
"""Fails when a source file includes a library of a later layer (README, "How the code is laid out").

Usage: check_layers.py [SRC_DIR]   (default: src/ beside this tool's folder)
Prints one line per offending include and exits 1; exits 0 when every include runs down the layers.
"""
import os
import re
import sys

# Lowest first: a library may include itself and the libraries above it in this list.
LAYERS = [
    "platform",
    "basics",
    "launcher",
    "screens/panels",
    "tables",
    "audio",
    "core",
    "core/time",
    "core/save",
    "widgets",
    "ads_analytics",
    "rewards",
    "bingo",
    "minigames",
    "cashout",
    "delivery",
    "screens",
    "app",
]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def library_of(path):
    """The library a path below src/ belongs to: the longest listed folder that holds it."""
    best = None
    for name in LAYERS:
        if path == name or path.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    root = os.path.normpath(root)
    offences = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".c")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = library_of(rel)
            if own is None:
                offences.append(f"{rel}: in no library of the layer list")
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                target = library_of(match.group(1))
                if target is None or not os.path.exists(os.path.join(root, match.group(1))):
                    continue  # a header beside the file, or not one of ours
                if RANK[target] > RANK[own]:
                    offences.append(f'{rel}: includes "{match.group(1)}" ({target} is above {own})')
    for line in offences:
        print(line)
    if offences:
        print(f"{len(offences)} include(s) run against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
