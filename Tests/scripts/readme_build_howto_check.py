#!/usr/bin/env python3
"""Runs a README how-to that changes the engine, as a person pastes it, in a copy of the checkout
below FOLDER whose build folder has BUILD_FOLDER's options, and checks what it promises:
  component      "Add a component class": the data tool builds with the new class registered, and
                 a scene that uses it loads and dumps back with its field;
  internal-call  with what scripts/run builds, "Make a scene of your own", then "Add an internal
                 call": the rebuilt player and engine assembly give a script the new call, which
                 reads the native value.
Both run in one copy below FOLDER, so the engine is compiled once for the two: the component
how-to leaves its checkout and build for the internal-call one, which removes them when it passes
(it makes a copy of its own when there is none).
Usage: readme_build_howto_check.py component|internal-call BUILD_FOLDER FOLDER"""

import json
import os
import re
import shutil
import subprocess
import sys

from readme_howto import copy_checkout, howto_commands, run_commands, seed_build_options


def check_component(checkout, run):
    tool = os.path.join(checkout, "build", "Tools", "DataTool", "vorna-data")
    dump = subprocess.run([tool, "dump", os.path.join(checkout, "mything.data")], capture_output=True, text=True, timeout=300)
    if dump.returncode != 0:
        return "the dump failed with %d:\n%s" % (dump.returncode, dump.stderr[-3000:])
    try:
        objects = json.loads(dump.stdout)["objects"]
    except (ValueError, KeyError) as error:
        return "the dump is no scene (%s):\n%s" % (error, dump.stdout[:3000])
    things = [o for o in objects if o.get("class") == "MyThing"]
    if len(things) != 1 or things[0].get("fields", {}).get("m_Speed") != 2.5 or things[0]["fields"].get("m_Enabled") != 1:
        return "the dump does not hold the MyThing of the scene with m_Speed 2.5:\n%s" % dump.stdout[:3000]
    if "m_Updates" in things[0]["fields"]:
        return "a field the class does not transfer was dumped:\n%s" % dump.stdout[:3000]
    # The player's copy of the list registers the class as well.
    table = os.path.join(checkout, "build", "Generated", "Runtime", "Misc", "ClassListTable.cpp")
    if not os.path.isfile(table) or '"MyThing"' not in open(table).read():
        return "the generated class table lacks MyThing: " + table
    return None


def check_internal_call(checkout, run):
    said = re.findall(r"MyLightProbe: the light's cookie size is (\S+)", run.stdout + run.stderr)
    if said != ["10"]:
        return "the script did not log the light's cookie size once, as 10 (%s):\n%s" % (said, (run.stdout + run.stderr)[-3000:])
    for problem in ("could not be found", "MissingMethodException", "NotImplementedException", "failed"):
        if problem in run.stdout + run.stderr:
            return "the run says %r:\n%s" % (problem, (run.stdout + run.stderr)[-3000:])
    return None


# Per how-to: what is built before (the scene how-to starts from a built build/), the README headings
# whose commands run in turn, and the check of the result.
HOWTOS = {
    "component": ("", ["Add a component class"], check_component),
    "internal-call": ('VORNA_TARGETS="vorna-player vorna-data vorna_sample_data" scripts/build\n',
                      ["Make a scene of your own", "Add an internal call"], check_internal_call),
}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in HOWTOS:
        print(__doc__, file=sys.stderr)
        return 2
    before, headings, check = HOWTOS[sys.argv[1]]
    build, folder = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    steps = [before]
    for heading in headings:
        commands = howto_commands(heading)
        if not commands:
            print("the README has no commands under %r" % heading, file=sys.stderr)
            return 1
        steps.append(commands)
    checkout = os.path.join(folder, "checkout")
    # The component how-to's checkout, when it passed, serves the next how-to with its build.
    handed_over = os.path.join(folder, "handed-over")
    if sys.argv[1] == "component" or not os.path.isfile(handed_over):
        shutil.rmtree(folder, ignore_errors=True)
        copy_checkout(checkout)
        seed_build_options(build, os.path.join(checkout, "build"))
    else:
        os.remove(handed_over)
    # The player's data goes below FOLDER; the compiler cache stays the user's.
    env = dict(os.environ, XDG_DATA_HOME=folder, VORNA_JOBS=os.environ.get("VORNA_JOBS", "4"))
    for name in ("VORNA_BUILD_DIR", "VORNA_TARGETS", "VORNA_SOURCE_DIR"):
        env.pop(name, None)
    run = run_commands("\n".join(steps), checkout, env, timeout=3000)
    if run.returncode != 0:
        print("the steps failed with %d:\n%s\n%s" % (run.returncode, run.stdout[-4000:], run.stderr[-4000:]), file=sys.stderr)
        return 1
    problem = check(checkout, run)
    if problem:
        print(problem, file=sys.stderr)
        return 1
    if sys.argv[1] == "component":
        open(handed_over, "w").close()
    else:
        shutil.rmtree(folder, ignore_errors=True)
    print("the README's how-to %s does what it says" % " and ".join(repr(h) for h in headings))
    return 0


if __name__ == "__main__":
    sys.exit(main())
