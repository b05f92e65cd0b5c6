#!/usr/bin/env python3
"""Includes go downward only. Reads every `#include "..."` of the game, its tests and benchmarks
and the leaderboard server, finds the file it names the way the compiler does, and fails, naming
file and line, on any include from one top folder into another that ALLOWED below does not list.

usage: check_includes.py [--root DIR]   (DIR defaults to the repository holding this script)
"""

import argparse
import os
import re
import sys

# Each top folder and the top folders its files may include: the readable map of the layering,
# which the build enforces as well (each src/ folder is a library that sees only the folders it
# links, src/CMakeLists.txt; the check below fails when the two differ). The game, bottom to top:
# base; platform and rules; game (the registries); effects, board, pieces, flow, leaderboard,
# scene; main.cpp. A folder includes itself and what lies below it, never above; base includes
# nothing of ours, platform and the rules only base, so the server can share the rules.
ALLOWED = {
    "base": {"base"},
    "platform": {"platform", "base"},
    "rules": {"rules", "base"},
    "game": {"game", "rules", "platform", "base"},
    "effects": {"effects", "game", "rules", "platform", "base"},
    "board": {"board", "effects", "game", "rules", "platform", "base"},
    "pieces": {"pieces", "board", "effects", "game", "rules", "platform", "base"},
    "flow": {"flow", "pieces", "board", "effects", "game", "rules", "platform", "base"},
    "leaderboard": {"leaderboard", "flow", "pieces", "board", "effects", "game", "rules", "platform", "base"},
    "scene": {"scene", "leaderboard", "flow", "pieces", "board", "effects", "game", "rules", "platform", "base"},
    "main.cpp": {"scene", "leaderboard", "flow", "pieces", "board", "effects", "game", "rules", "platform", "base"},
    # The leaderboard server links the rules, which hold the shipped rules it checks reported
    # games by, and the base with the wire records; nothing else of the game.
    "server": {"server", "rules", "base"},
    # Benchmarks and end-to-end tests drive the whole game, as main.cpp does.
    "bench": {"bench", "scene", "leaderboard", "flow", "pieces", "board", "effects", "game", "rules", "platform",
              "base"},
    "tests/e2e": {"tests/e2e", "scene", "leaderboard", "flow", "pieces", "board", "effects", "game", "rules",
                  "platform", "base"},
    # The scene's own tests play to a game over with the end-to-end tests' moves.
    "tests/scene": {"tests/scene", "tests/e2e", "scene", "leaderboard", "flow", "pieces", "board", "effects", "game",
                    "rules", "platform", "base"},
    # The leaderboard client against real servers started from the server's own test support, and
    # the whole game against them, driven as the end-to-end tests drive it.
    "tests/leaderboard_net": {"tests/leaderboard_net", "tests/e2e", "server", "scene", "leaderboard", "flow",
                              "pieces", "board", "effects", "game", "rules", "platform", "base"},
    # The fuzz targets read the game's and the server's readers directly, each through the few units
    # it links.
    "fuzz": {"fuzz", "server", "leaderboard", "board", "scene", "game", "rules", "platform", "base"},
    # The preference store's crash states: a program of its own, as it catches the C library's file
    # calls.
    "tests/prefs_crash_state": {"tests/prefs_crash_state", "platform", "base"},
}

# Any other tests/<folder> has the rights of <folder>, a test helper of tests/<other> counting as
# <other>; it may also use the shipped scene, whose values, catalogue and whole build are the game's
# data, so that a part is tested as the game sets it up.
TESTS_ALSO = {"scene"}

# Where the compiler looks for `#include "..."` after the including file's own folder, by tree.
SEARCH = {
    "src": ["src"],
    "tests": ["tests", "src", "server/src", "server/tests/support"],
    "bench": ["src"],
    "server": ["server/src", "server/tests/support", "src", "tests/rules"],
    "fuzz": ["fuzz/support", "src", "server/src"],
}

SOURCE_SUFFIXES = (".hpp", ".h", ".cpp", ".cc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def top_folder(path):
    """The key of ALLOWED a repository-relative path belongs to."""
    parts = path.split("/")
    if parts[0] == "src":
        return parts[1]
    if parts[0] == "tests":
        return "tests/" + parts[1]
    return parts[0]


def rights(folder):
    """What a folder's files may include, or None when ALLOWED has no row for it."""
    if folder in ALLOWED:
        return ALLOWED[folder]
    if folder.startswith("tests/") and folder[len("tests/"):] in ALLOWED:
        return ALLOWED[folder[len("tests/"):]] | TESTS_ALSO
    return None


def as_layer(folder):
    """A test helper of tests/<folder> stands for <folder> when that is a layer of the game."""
    if folder.startswith("tests/") and folder not in ALLOWED and folder[len("tests/"):] in ALLOWED:
        return folder[len("tests/"):]
    return folder


def sources(root):
    for tree in SEARCH:
        for folder, dirs, files in os.walk(os.path.join(root, tree)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, path, included):
    """The repository-relative file an include names, or None when it is nowhere to be found."""
    tree = path.split("/")[0]
    for base in [os.path.dirname(path)] + SEARCH[tree]:
        candidate = os.path.normpath(os.path.join(base, included)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root):
    """Every bad include as (file, line, message), in file and line order."""
    problems = []
    for path in sources(root):
        folder = top_folder(path)
        allowed = rights(folder)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                if allowed is None:
                    problems.append((path, number, f"{folder} has no row in ALLOWED"))
                    break
                target = resolve(root, path, included)
                if target is None:
                    problems.append((path, number, f'"{included}" is not found next to it nor in {SEARCH[path.split("/")[0]]}'))
                    continue
                to = as_layer(top_folder(target))
                if to not in allowed:
                    problems.append((path, number, f'{folder} includes "{included}" ({to}); '
                                                   f'{folder} may include only {", ".join(sorted(allowed))}'))
    return problems


LAYER = re.compile(r"^\s*tessera_layer\((\w+)((?:\s+LINKS)?[^)]*)\)", re.MULTILINE)


def build_layers(root):
    """Each folder of src/CMakeLists.txt's tessera_layer calls and every folder it sees through the
    libraries it links, itself included; None when the file is not there."""
    path = os.path.join(root, "src", "CMakeLists.txt")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        text = f.read()
    links = {}
    for folder, rest in LAYER.findall(text):
        links[folder] = {word[len("tessera_"):] for word in rest.split() if word.startswith("tessera_")}
    seen = {}

    def sees(folder):
        if folder not in seen:
            seen[folder] = {folder}
            for lower in links.get(folder, ()):
                seen[folder] |= sees(lower)
        return seen[folder]

    return {folder: sees(folder) for folder in links}


def check_build(root):
    """Every src/ folder whose library sees other folders than ALLOWED gives it, as messages."""
    layers = build_layers(root)
    if layers is None:
        return []
    problems = []
    for folder, sees in sorted(layers.items()):
        if ALLOWED.get(folder) != sees:
            problems.append(f"src/CMakeLists.txt: the library of {folder} sees {', '.join(sorted(sees))}; "
                            f"ALLOWED gives {', '.join(sorted(ALLOWED.get(folder, set()))) or 'no row'}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    problems = check(args.root)
    for path, number, message in problems:
        print(f"{path}:{number}: {message}")
    build = check_build(args.root)
    for message in build:
        print(message)
    if build:
        print("the build's layers and the ALLOWED table differ: change both together")
        return 1
    if problems:
        print(f"{len(problems)} include(s) against the layering; the allowed directions are the ALLOWED "
              "table at the top of scripts/check_includes.py.")
        return 1
    print("includes: every one goes downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
