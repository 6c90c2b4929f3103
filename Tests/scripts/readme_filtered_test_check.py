#!/usr/bin/env python3
"""The README's filtered test command (under "Run one test"), run as written in the build folder
BUILD (CTEST is the ctest program): the variables it sets before `ctest -R NAME` are given to each
test NAME selects, whose command, working folder and environment ctest lists (`ctest --show-only`).
The tests themselves are run, not a ctest inside this one, which would start and stop the shared fixtures (the test HTTP
server) under the other tests; this test requires the fixtures the selected ones require.

  readme_filtered_test_check.py CTEST BUILD"""
import json
import os
import re
import shlex
import subprocess
import sys

SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
README = os.path.join(SOURCE_ROOT, "README.md")
ASSIGNMENT = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")


def readme_command():
    """The words of the backquoted `VAR=value ... ctest ...` command of the section "Run one test"."""
    with open(README) as f:
        text = f.read()
    parts = text.split("### Run one test\n", 1)
    if len(parts) != 2:
        sys.exit("README.md has no section \"Run one test\"")
    section = parts[1].split("\n### ", 1)[0]
    for found in re.finditer(r"`([^`\n]+)`", section):
        words = shlex.split(found.group(1))
        names = [w for w in words if not ASSIGNMENT.match(w)]
        if names and names[0] == "ctest" and words[0] != "ctest":
            return words
    sys.exit("the section \"Run one test\" of README.md has no `VAR=value ctest ...` command")


def split_command(words):
    """(the variables set before ctest, the -R expression)."""
    variables = {}
    at = 0
    while ASSIGNMENT.match(words[at]):
        name, value = ASSIGNMENT.match(words[at]).groups()
        variables[name] = value
        at += 1
    rest = words[at + 1:]
    if "-R" not in rest or rest.index("-R") + 1 >= len(rest):
        sys.exit("the README's command %r names no test with -R" % " ".join(words))
    others = [w for i, w in enumerate(rest) if w != "-R" and (i == 0 or rest[i - 1] != "-R")]
    if others:
        sys.exit("the README's command has options this check does not run: %s" % " ".join(others))
    return variables, rest[rest.index("-R") + 1]


def property_of(test, name, default=None):
    for entry in test.get("properties", []):
        if entry["name"] == name:
            return entry["value"]
    return default


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: readme_filtered_test_check.py CTEST BUILD")
    ctest, build = sys.argv[1], sys.argv[2]
    words = readme_command()
    variables, expression = split_command(words)
    listed = subprocess.run([ctest, "--show-only=json-v1", "-R", expression], cwd=build, capture_output=True, text=True,
                            timeout=120)
    if listed.returncode != 0:
        sys.exit("ctest --show-only failed: %s" % listed.stderr)
    # ctest adds the fixtures' set-up and clean-up tests to what -R selects; this test's own
    # fixtures stand for them.
    tests = [t for t in json.loads(listed.stdout)["tests"]
             if re.search(expression, t["name"]) and not property_of(t, "FIXTURES_SETUP") and not property_of(t, "FIXTURES_CLEANUP")]
    if not tests:
        sys.exit("the README's command %r selects no test" % " ".join(words))
    failed = []
    for test in tests:
        env = dict(os.environ)
        env.update(variables)
        # ctest's ENVIRONMENT property is set over the caller's environment, as when ctest runs it.
        for entry in property_of(test, "ENVIRONMENT", []):
            name, _, value = entry.partition("=")
            env[name] = value
        timeout = property_of(test, "TIMEOUT", 1500)
        run = subprocess.run(test["command"], cwd=property_of(test, "WORKING_DIRECTORY", build), env=env,
                             capture_output=True, text=True, timeout=max(timeout, 60) * 3)
        passed = (run.returncode == 0) != bool(property_of(test, "WILL_FAIL", False))
        print("%s with %s: exit %d, %s" % (test["name"], " ".join("%s=%s" % v for v in variables.items()), run.returncode,
                                            "passed" if passed else "failed"))
        if not passed:
            failed.append(test["name"])
            print(run.stdout[-6000:] + run.stderr[-6000:])
    if failed:
        sys.exit("the README's command %r fails: %s" % (" ".join(words), ", ".join(failed)))


if __name__ == "__main__":
    main()
