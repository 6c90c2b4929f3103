#!/usr/bin/env python3
"""scripts/check-private-headers on made-up trees: a Private/ header used by its library's
sources, its private headers, a script of the library and the tests that mirror the library
passes; each use from outside fails and names the file, line and header: a source of another
library, a sub-folder with a CMakeLists.txt of its own, a test of another folder, a public header
of the same library, a list naming it for generated sources and, with --generated, a generated
source written under another library's folder (one under its own passes). --list names the public headers
only their library uses, leaving out those a public header of the library includes."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-private-headers")
INNER = "Runtime/Lib/Private/Inner.h"

BASE = {
    "CMakeLists.txt": "vorna_add_tree(Runtime)\n",
    "Runtime/Lib/CMakeLists.txt": "vorna_library(vorna_lib SOURCES Lib.cpp)\n",
    "Runtime/Lib/Lib.cpp": "#include \"Runtime/Lib/Private/Inner.h\"\n#include \"Runtime/Lib/OnlyHere.h\"\n",
    INNER: "#pragma once\n#include \"Runtime/Lib/Private/Deep.h\"\n",
    "Runtime/Lib/Private/Deep.h": "#pragma once\n",
    "Runtime/Lib/Public.h": "#pragma once\n#include \"Runtime/Lib/Chain.h\"\n",
    "Runtime/Lib/Chain.h": "#pragma once\n",
    "Runtime/Lib/OnlyHere.h": "#pragma once\n#include \"Runtime/Lib/Chain2.h\"\n",
    "Runtime/Lib/Chain2.h": "#pragma once\n",
    "Runtime/Lib/Shared.h": "#pragma once\n",
    "Runtime/Lib/Generate.py": "HEADER = \"Runtime/Lib/Private/Inner.h\"\n",
    "Runtime/Other/CMakeLists.txt": "vorna_library(vorna_other SOURCES Other.cpp)\n",
    "Runtime/Other/Other.cpp": "#include \"Runtime/Lib/Public.h\"\n#include \"Runtime/Lib/Shared.h\"\n",
    "Tests/Runtime/Lib/LibTests.cpp": "#include <vector>\n#include \"Runtime/Lib/Private/Inner.h\"\n",
    "build/Generated/Made.cpp": "#include \"Runtime/Lib/Private/Inner.h\"\n",
}

# Files added to the base tree, and the line the check prints for them.
FAULTS = [
    ({"Runtime/Other/Bad.cpp": "int a;\n#include \"%s\"\n" % INNER},
     "Runtime/Other/Bad.cpp:2: includes %s, which is private to Runtime/Lib" % INNER),
    ({"Runtime/Lib/Sub/CMakeLists.txt": "vorna_library(vorna_sub SOURCES Sub.cpp)\n",
      "Runtime/Lib/Sub/Sub.cpp": "#include \"%s\"\n" % INNER},
     "Runtime/Lib/Sub/Sub.cpp:1: includes %s, which is private to Runtime/Lib" % INNER),
    ({"Tests/Runtime/Other/OtherTests.cpp": "#include \"%s\"\n" % INNER},
     "Tests/Runtime/Other/OtherTests.cpp:1: includes %s, which is private to Runtime/Lib" % INNER),
    ({"Runtime/Lib/Leaky.h": "#pragma once\n#include \"%s\"\n" % INNER},
     "Runtime/Lib/Leaky.h:2: the public header includes %s, which is private to Runtime/Lib" % INNER),
    ({"Runtime/Other/Families.tsv": "family\tcompanion\tincludes\nA\t-\t%s\n" % INNER},
     "Runtime/Other/Families.tsv:2: names %s, which is private to Runtime/Lib" % INNER),
]


def make_tree(root, extra):
    for path, text in list(BASE.items()) + list(extra.items()):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)


def run(root, *options):
    result = subprocess.run([sys.executable, CHECK] + list(options) + [root], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def expect(condition, what, output):
    if not condition:
        sys.stderr.write("FAILED: %s\n%s\n" % (what, output))
        sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, {})
        status, output = run(root)
        expect(status == 0 and "2 private headers" in output, "the uses inside the library and its tests pass", output)

        status, output = run(root, "--list")
        expect(status == 0, "--list passes", output)
        listed = sorted(line.split(": ", 1)[1] for line in output.splitlines() if line.startswith("could be private: "))
        expect(listed == ["Runtime/Lib/Chain2.h", "Runtime/Lib/OnlyHere.h"],
               "--list names the headers only the library uses, not those a public header includes", output)

    for extra, line in FAULTS:
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, extra)
            status, output = run(root)
            expect(status == 1 and line in output.splitlines(), "the check fails with %r" % line, output)
            expect(len([l for l in output.splitlines() if "private to" in l]) == 1, "only that use fails", output)
    with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as generated:
        make_tree(root, {})
        for path in ("Runtime/Lib/Table.cpp", "Runtime/Other/Table.cpp"):
            os.makedirs(os.path.join(generated, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(generated, path), "w") as f:
                f.write("#include \"%s\"\n" % INNER)
        status, output = run(root, "--generated", generated)
        line = "%s:1: includes %s, which is private to Runtime/Lib" % (os.path.join(generated, "Runtime/Other/Table.cpp"), INNER)
        expect(status == 1 and line in output.splitlines(), "a generated source of another folder fails", output)
        expect(len([l for l in output.splitlines() if "private to" in l]) == 1, "the generated source of the library passes", output)
    print("private headers check: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
