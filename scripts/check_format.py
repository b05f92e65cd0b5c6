#!/usr/bin/env python3
"""Every C and C++ file is formatted to its .clang-format (the root's, or server/.clang-format for
the server): runs clang-format on each file the repository tracks and fails, naming each file
that differs and its first differing line, with the command that mends it.

usage: check_format.py [--root DIR] [--clang-format PROGRAM]
       (DIR defaults to the repository holding this script; PROGRAM to clang-format)
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

SOURCE = re.compile(r"\.(c|cc|cpp|cxx|h|hh|hpp|hxx)$")
# Files per clang-format call: few calls, each command line well within the system's limit.
BATCH = 100


def sources(root):
    """The C and C++ files under root, relative to it: those git tracks, or every one when root is
    not a repository (a tree without its history)."""
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True)
    if listed.returncode == 0 and listed.stdout:
        names = listed.stdout.decode().split("\0")
    else:
        names = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
            names += [os.path.relpath(os.path.join(folder, f), root) for f in files]
    return sorted(n for n in names if n and SOURCE.search(n) and os.path.isfile(os.path.join(root, n)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--clang-format", default="clang-format")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if not shutil.which(args.clang_format):
        sys.exit(f"{args.clang_format} is not installed (scripts/setup installs it)")
    files = sources(root)
    differing = {}
    for at in range(0, len(files), BATCH):
        batch = files[at:at + BATCH]
        done = subprocess.run([args.clang_format, "--dry-run", "-Wno-error=unknown", *batch], cwd=root,
                              capture_output=True, text=True)
        for line in done.stderr.splitlines():
            found = re.match(r"(.+?):(\d+):\d+: (?:warning|error): code should be clang-formatted", line)
            if found:
                differing.setdefault(found.group(1), found.group(2))
            elif "error" in line and not line.startswith(" "):
                print(line)
                differing.setdefault("(clang-format)", "0")
    for name, line in sorted(differing.items()):
        print(f"{name}:{line}: not formatted to its .clang-format")
    if differing:
        print(f"{len(differing)} of {len(files)} files differ; `clang-format -i FILE` formats one, "
              f"`git clang-format` the lines a change touched")
        return 1
    print(f"all {len(files)} C and C++ files are formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
