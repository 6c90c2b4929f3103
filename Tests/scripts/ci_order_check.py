#!/usr/bin/env python3
""".ci/run with stand-ins for its two stages: the sanitizer run goes on when the main suite failed,
and CI's status is the first failure's (the main suite's, else the sanitizer run's)."""

import os
import shutil
import subprocess
import sys
import tempfile

CI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".ci", "run")

STAGE = """#!/usr/bin/env bash
echo "$0 $*" >> "$(dirname "$0")/../ran"
exit %d
"""


def run(main_status, sanitized_status):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, ".ci"))
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(CI, os.path.join(root, ".ci", "run"))
        for name, status in (("test", main_status), ("test-asan", sanitized_status)):
            path = os.path.join(root, "scripts", name)
            with open(path, "w") as f:
                f.write(STAGE % status)
            os.chmod(path, 0o755)
        done = subprocess.run(["bash", os.path.join(root, ".ci", "run")], capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=60)
        with open(os.path.join(root, "ran")) as f:
            ran = [os.path.basename(line.split()[0]) for line in f]
        return done.returncode, ran


def main():
    failures = []
    # (main suite's status, sanitizer run's status, CI's status)
    for main_status, sanitized_status, expected in ((0, 0, 0), (1, 0, 1), (8, 2, 8), (0, 3, 3)):
        status, ran = run(main_status, sanitized_status)
        if ran != ["test", "test-asan"]:
            failures.append("main %d, sanitizer %d: the stages run were %s" % (main_status, sanitized_status, ran))
        if status != expected:
            failures.append("main %d, sanitizer %d: CI exited %d, expected %d" % (main_status, sanitized_status, status, expected))
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("the sanitizer run follows a failed main suite; CI fails with the first failure")
    return 0


if __name__ == "__main__":
    sys.exit(main())
