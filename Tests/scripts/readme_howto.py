"""The README's how-to commands, as a person pastes them."""

import os
import re
import shutil
import subprocess

SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
README = os.path.join(SOURCE_ROOT, "README.md")


def howto_commands(heading):
    """The first ```sh block below the README's heading HEADING, or None."""
    with open(README) as f:
        text = f.read()
    parts = text.split("### %s\n" % heading, 1)
    if len(parts) != 2:
        return None
    section = parts[1].split("\n### ", 1)[0]
    found = re.search(r"```sh\n(.*?)```", section, re.S)
    return found.group(1) if found else None


def run_commands(commands, folder, env=None, timeout=300):
    """Runs COMMANDS with bash -e in FOLDER, without a display; the result of subprocess.run."""
    env = dict(os.environ if env is None else env)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.run(["bash", "-e", "-c", commands], cwd=folder, env=env, capture_output=True, text=True, timeout=timeout)


def copy_checkout(target):
    """Copies the checkout's files (tracked and not ignored) to TARGET, as a clone with the working changes."""
    shutil.rmtree(target, ignore_errors=True)
    listed = subprocess.run(["git", "-C", SOURCE_ROOT, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            capture_output=True, timeout=120)
    if listed.returncode != 0:
        shutil.copytree(SOURCE_ROOT, target, symlinks=True, ignore=shutil.ignore_patterns(".git", "build*"))
        return
    for name in sorted(set(listed.stdout.decode().split("\0"))):
        source = os.path.join(SOURCE_ROOT, name)
        if not name or not os.path.lexists(source):
            continue
        destination = os.path.join(target, name)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        shutil.copy2(source, destination, follow_symlinks=False)


def seed_build_options(build, into):
    """Gives the build folder INTO the project options of the configured build folder BUILD, so that
    what both compile alike comes from the compiler cache."""
    options = []
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if re.match(r"(VORNA_\w+|CMAKE_BUILD_TYPE|CMAKE_C_COMPILER|CMAKE_CXX_COMPILER):(BOOL|STRING|FILEPATH)=", line):
                options.append(line)
    os.makedirs(into, exist_ok=True)
    with open(os.path.join(into, "CMakeCache.txt"), "w") as f:
        f.writelines(options)
