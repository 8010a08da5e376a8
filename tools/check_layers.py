#!/usr/bin/env python3
"""Fails when a source file includes a library of a later layer (README, "How the code is laid out").

Usage: check_layers.py [SRC_DIR]   (default: src/ beside this tool's folder)
Prints one line per offending include and exits 1; exits 0 when every include runs down the layers.
"""
import os
import re
import sys

from source_tree import report, root_from_args, sources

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
    "tasks",
    "shop",
    "prizes",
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
    root = root_from_args()
    offences = []
    for rel, text in sources(root):
        own = library_of(rel)
        if own is None:
            offences.append(f"{rel}: in no library of the layer list")
            continue
        for match in INCLUDE.finditer(text):
            target = library_of(match.group(1))
            if target is None or not os.path.exists(os.path.join(root, match.group(1))):
                continue  # a header beside the file, or not one of ours
            if RANK[target] > RANK[own]:
                offences.append(f'{rel}: includes "{match.group(1)}" ({target} is above {own})')
    return report(offences, "include(s) run against the layers")


if __name__ == "__main__":
    sys.exit(main())
