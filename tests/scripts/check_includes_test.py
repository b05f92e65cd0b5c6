#!/usr/bin/env python3
"""The include check on tiny trees: an include that goes up, or into the rules from anywhere, fails
naming its file and line; includes that go down pass; a library whose links differ from the table
fails."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_includes.py")


def run_on(files):
    """Runs the checker on a tree of {path: text}; its exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


DOWNWARD = {
    "src/platform/core/math.hpp": "#pragma once\n",
    "src/platform/core/time.hpp": '#include "math.hpp"\n',
    "src/game/types.hpp": '#include "platform/core/math.hpp"\n',
    "src/board/grid.hpp": '#include <vector>\n#include "game/types.hpp"\n',
    "src/flow/pause.cpp": '#include "board/grid.hpp"\n',
    "tests/board/grid_test.cpp": '#include "board/grid.hpp"\n',
}


class IncludeCheck(unittest.TestCase):
    def test_includes_that_go_down_pass(self):
        code, out = run_on(DOWNWARD)
        self.assertEqual(code, 0, out)

    def test_an_include_that_goes_up_or_into_the_rules_fails_naming_its_line(self):
        cases = [
            ("src/board/grid.cpp", '#include "board/grid.hpp"\n\n#include "flow/pause.hpp"\n', "src/board/grid.cpp:3:"),
            ("src/rules/fit.cpp", '#include "platform/core/math.hpp"\n', "src/rules/fit.cpp:1:"),
            ("tests/board/grid_test.cpp", '#include "board/grid.hpp"\n#include "flow/pause.hpp"\n',
             "tests/board/grid_test.cpp:2:"),
        ]
        for path, text, where in cases:
            with self.subTest(path=path):
                files = dict(DOWNWARD, **{"src/flow/pause.hpp": "#pragma once\n", path: text})
                code, out = run_on(files)
                self.assertEqual(code, 1, out)
                problems = [line for line in out.splitlines() if re.match(r"\S+:\d+: ", line)]
                self.assertEqual(len(problems), 1, out)
                self.assertTrue(problems[0].startswith(where), out)

    def test_a_library_linking_other_folders_than_the_table_fails(self):
        layers = ("tessera_layer(base)\ntessera_layer(platform LINKS tessera_base)\n"
                  "tessera_layer(rules LINKS tessera_base)\ntessera_layer(game LINKS tessera_platform tessera_rules)\n")
        code, out = run_on(dict(DOWNWARD, **{"src/CMakeLists.txt": layers}))
        self.assertEqual(code, 0, out)
        upward = layers.replace("tessera_layer(rules LINKS tessera_base)", "tessera_layer(rules LINKS tessera_platform)")
        code, out = run_on(dict(DOWNWARD, **{"src/CMakeLists.txt": upward}))
        self.assertEqual(code, 1, out)
        self.assertIn("the library of rules sees base, platform, rules", out)


if __name__ == "__main__":
    unittest.main()
