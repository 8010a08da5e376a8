#!/usr/bin/env python3
"""Fails when code outside src/platform/ opens, writes or renames a file itself.

Files go through the platform: Platform::ContentFiles reads (it also reads a phone's package
assets), Platform::AtomicFile writes. Usage: check_file_access.py [SRC_DIR] (default: src/
beside this tool's folder). Prints one line per offending use and exits 1; exits 0 when
there is none.
"""
import re
import sys

from source_tree import report, root_from_args, sources

FORBIDDEN = [
    (re.compile(r"\b(?:basic_)?[io]?fstream\b"), "opens a file stream"),
    (re.compile(r"\b(?:fopen|freopen|fdopen|fopen64)\s*\("), "opens a C file"),
    (re.compile(r"\bFILE\s*\*"), "opens a C file"),
    (re.compile(r"(?:^|[^\w.>])::open(?:at)?\s*\("), "opens a POSIX file"),
    (re.compile(r"\bSDL_RWFromFile\b"), "opens an SDL file"),
    (re.compile(r"\b(?:filesystem|fs)::(?:rename|copy_file|copy)\b"), "moves or copies a file"),
]
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def without_comments(text):
    """The text with comments blanked, keeping the line numbers."""
    return COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def main():
    offences = []
    for rel, text in sources(root_from_args()):
        if rel.startswith("platform/"):
            continue
        for number, line in enumerate(without_comments(text).split("\n"), 1):
            for pattern, what in FORBIDDEN:
                if pattern.search(line):
                    offences.append((rel, number, f"{what} outside the platform (use "
                                                  f"Platform::ContentFiles or Platform::AtomicFile): {line.strip()}"))
                    break
    lines = [f"{rel}:{number}: {text}" for rel, number, text in sorted(offences)]
    return report(lines, "file access(es) outside src/platform/")


if __name__ == "__main__":
    sys.exit(main())
