#!/usr/bin/env python3
"""scripts/test-summary on a made-up CTest folder: each managed test's closing line is printed once
(the command line of a test may hold the same text as its expected pattern), and a test labelled
meant-to-fail is marked as such."""

import os
import subprocess
import sys
import tempfile

SUMMARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "test-summary")

TESTFILE = """add_test(Plain "true")
add_test(Deliberate "true")
add_test(Native "true")
set_tests_properties(Deliberate PROPERTIES LABELS meant-to-fail)
"""


def entry(number, name, command, output):
    return ("%d/3 Testing: %s\n%d/3 Test: %s\nCommand: %s\nDirectory: /x\n\"%s\" start time: now\nOutput:\n"
            "----------------------------------------------------------\n%s<end of output>\nTest time =   0.37 sec\n"
            "----------------------------------------------------------\nTest Passed.\n\n") % (
                number, name, number, name, command, name, output)


LOG = (entry(1, "Plain", '"cmake" "-DPATTERN=\n[1-9][0-9]* passed, 0 failed\n"', "start\n12 passed, 0 failed\nquit\n") +
       entry(2, "Deliberate", '"cmake" "-DPATTERN=\nFAIL A\n.*\n0 passed, 1 failed\n"', "FAIL A\n0 passed, 1 failed\n") +
       entry(3, "Native", '"test_native"', "[  PASSED  ] 3 tests.\n"))

EXPECTED = ["managed tests:",
            "  Deliberate: 0 passed, 1 failed  (meant to fail: it checks that a failing test is reported)",
            "  Plain: 12 passed, 0 failed"]


def main():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w") as f:
            f.write(TESTFILE)
        os.makedirs(os.path.join(folder, "Testing", "Temporary"))
        with open(os.path.join(folder, "Testing", "Temporary", "LastTest.log"), "w") as f:
            f.write(LOG)
        # A second summary reads the same log.
        for _ in range(2):
            run = subprocess.run([SUMMARY, folder], capture_output=True, text=True, timeout=60)
            lines = run.stdout.splitlines()
            if run.returncode != 0 or lines != EXPECTED:
                print("status %d, printed:\n%s%s" % (run.returncode, run.stdout, run.stderr), file=sys.stderr)
                return 1
    print("each managed line once, the deliberate failure marked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
