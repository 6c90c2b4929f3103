#!/usr/bin/env python3
"""scripts/sanitized-tests on a configured build folder: what CI's main suite leaves to the sanitizer
run is run there, and no test the main suite keeps loses a fixture's setup or cleanup with it (CTest's
-E leaves those out, and a test that plays on from another's save then fails for want of it).
Usage: sanitized_tests_check.py BUILD_FOLDER"""

import json
import os
import re
import subprocess
import sys

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "sanitized-tests")


def chosen(which, build):
    pattern = subprocess.run([SCRIPT, which, build], capture_output=True, text=True, check=True).stdout.strip()
    return re.compile(pattern)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    tests = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, capture_output=True, text=True,
                                      check=True).stdout)["tests"]
    names, leave = chosen("names", build), chosen("leave", build)
    faults = []
    props = {t["name"]: {p["name"]: p["value"] for p in t.get("properties", [])} for t in tests}
    left = {n for n in props if leave.fullmatch(n)}
    if not left:
        faults.append("the main suite leaves nothing to the sanitizer run")
    faults += ["%s is left by the main suite but not run by the sanitizer run" % n for n in sorted(left) if not names.fullmatch(n)]
    for name, p in sorted(props.items()):
        if name in left:
            continue
        for fixture in p.get("FIXTURES_REQUIRED", []):
            for other in sorted(left):
                given = props[other].get("FIXTURES_SETUP", []) + props[other].get("FIXTURES_CLEANUP", [])
                if fixture in given:
                    faults.append("%s needs fixture %s, which %s sets up or cleans up, left out" % (name, fixture, other))
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("the main suite leaves %d tests to the sanitizer run, keeping every fixture its own tests need" % len(left))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
