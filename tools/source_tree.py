"""What the source checks share: the source tree given on the command line and how they report."""
import os
import sys


def root_from_args():
    """SRC_DIR from the command line, default src/ beside the tools folder."""
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    return os.path.normpath(root)


def sources(root):
    """(path relative to root with '/', text) of every C and C++ file below root, in order."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp", ".c")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()


def report(offences, summary):
    """Prints each offence, then the summary on standard error; the exit code."""
    for line in offences:
        print(line)
    if offences:
        print(f"{len(offences)} {summary}", file=sys.stderr)
        return 1
    return 0
