#!/usr/bin/env python3
"""The format check on tiny trees: a file formatted to the tree's .clang-format passes; one that is
not fails, named with its first differing line, beside the formatted one, which is not named."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "scripts", "check_format.py")
STYLE = os.path.join(HERE, "..", "..", ".clang-format")

FORMATTED = "int Twice(int x) { return 2 * x; }\n"
UNFORMATTED = "int Twice(int x) { return 2 * x; }\nint  Thrice(int x)\n{\n  return 3*x;\n}\n"


def run_on(files):
    """Runs the checker on a tree of {path: text} under the root's style; exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        with open(STYLE, encoding="utf-8") as style, open(os.path.join(root, ".clang-format"), "w") as copy:
            copy.write(style.read())
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class FormatCheck(unittest.TestCase):
    def test_formatted_files_pass(self):
        code, out = run_on({"src/a.cpp": FORMATTED, "src/a.hpp": "#pragma once\n\nint Twice(int x);\n"})
        self.assertEqual(code, 0, out)

    def test_an_unformatted_file_fails_naming_its_first_differing_line(self):
        code, out = run_on({"src/a.cpp": FORMATTED, "src/b.cpp": UNFORMATTED, "notes.txt": "int  x ;\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("src/b.cpp:2: not formatted", out)
        self.assertNotIn("src/a.cpp", out)
        self.assertNotIn("notes.txt", out)


if __name__ == "__main__":
    unittest.main()
