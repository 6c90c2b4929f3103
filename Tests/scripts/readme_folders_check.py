#!/usr/bin/env python3
"""The README's table of library folders names every folder under Runtime/ that holds a
CMakeLists.txt, each with exactly the libraries that file declares, and no folder that is not.
Usage: readme_folders_check.py [SOURCE_ROOT]"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LIBRARY = re.compile(r"\bvorna_library\(\s*(\w+)")
ROW = re.compile(r"^\| (`Runtime/[^|]*) \| ([^|]*) \|")


def tree_folders():
    folders = {}
    for base, _, files in os.walk(os.path.join(ROOT, "Runtime")):
        if "CMakeLists.txt" in files:
            text = re.sub(r"#[^\n]*", "", open(os.path.join(base, "CMakeLists.txt"), encoding="utf-8").read())
            folders[os.path.relpath(base, ROOT)] = set(LIBRARY.findall(text))
    return folders


def readme_folders():
    """Folder -> libraries of each table row; a row may name sibling folders ("`A/B/`, `B/C/`")."""
    rows = {}
    for line in open(os.path.join(ROOT, "README.md"), encoding="utf-8"):
        match = ROW.match(line)
        if not match:
            continue
        names = [n for n in re.findall(r"`([^`]+)/`", match.group(1)) if "<" not in n]
        if not names:
            continue
        libraries = set(re.findall(r"`(vorna_\w+)`", match.group(2)))
        first = names[0]
        for name in names:
            folder = name if name.startswith("Runtime/") else os.path.join(os.path.dirname(first), name)
            rows[os.path.normpath(folder)] = libraries
    return rows


def main():
    tree, readme = tree_folders(), readme_folders()
    problems = []
    for folder in sorted(set(tree) - set(readme)):
        problems.append("%s (%s) is not in the README's table" % (folder, ", ".join(sorted(tree[folder]))))
    for folder in sorted(set(readme) - set(tree)):
        problems.append("the README's table names %s, which holds no CMakeLists.txt" % folder)
    # A row of several folders lists the libraries of all of them.
    grouped = {}
    for folder, libraries in readme.items():
        grouped.setdefault(frozenset(libraries), []).append(folder)
    for libraries, folders in grouped.items():
        declared = set().union(*(tree.get(f, set()) for f in folders))
        if declared != set(libraries):
            problems.append("%s: the README names %s, the CMakeLists.txt declare %s" % (
                ", ".join(sorted(folders)), ", ".join(sorted(libraries)) or "none", ", ".join(sorted(declared)) or "none"))
    for problem in problems:
        print(problem)
    print("readme_folders_check: %d library folders, %d problems" % (len(tree), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
