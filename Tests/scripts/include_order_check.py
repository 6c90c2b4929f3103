#!/usr/bin/env python3
"""scripts/check-includes on made-up trees: an include that climbs the declared dependencies or
reaches a later tree fails and names the pair; a listed pair passes; a listed pair that no
longer climbs fails; includes down the order and within a library pass. Two library folders of
an engine tree that include each other fail unless listed as a two-way pair, a sub-folder with a
CMakeLists.txt being a folder of its own; the test tree is not checked for them. A library that
compiles a source of another library folder fails."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")

TOP = "vorna_add_tree(Platform)\nvorna_add_tree(Runtime)\nvorna_add_tree(Classes)\n"
LISTS = {
    # Core is below Render: Render declares it among its dependencies, through a second call too.
    "Runtime/Core/CMakeLists.txt": "vorna_library(vorna_core\n  SOURCES Core.cpp\n  PUBLIC_DEPS vorna_platform_x)\n",
    "Runtime/Render/CMakeLists.txt": "# Render draws.\nvorna_library(vorna_render SOURCES Render.cpp Sub/Pass.cpp)\n"
                                     "target_link_libraries(vorna_render PUBLIC vorna_core)\n",
    "Platform/X/CMakeLists.txt": "vorna_library(vorna_platform_x SOURCES X.cpp)\n",
    "Classes/CMakeLists.txt": "vorna_library(vorna_shell SOURCES Shell.cpp)\n",
}
HEADERS = ["Runtime/Core/Core.h", "Runtime/Render/Render.h", "Runtime/Render/Sub/Pass.h", "Platform/X/X.h", "Classes/Shell.h"]


def make_tree(root, core_includes, exceptions=None, extra=None):
    files = dict(LISTS)
    files["CMakeLists.txt"] = TOP
    for header in HEADERS:
        files[header] = "#pragma once\n"
    files["Runtime/Core/Core.cpp"] = "#include \"Runtime/Core/Core.h\"\n#include \"Platform/X/X.h\"\n" + "".join(
        "#include \"%s\"\n" % h for h in core_includes)
    files["Runtime/Render/Render.cpp"] = "#include \"Runtime/Core/Core.h\"\n#include \"Runtime/Render/Sub/Pass.h\"\n#include <vector>\n"
    files["Runtime/Render/Sub/Pass.cpp"] = "#include \"Runtime/Render/Render.h\"\n"
    files["Platform/X/X.cpp"] = "\n"
    files["Classes/Shell.cpp"] = "#include \"Runtime/Render/Render.h\"\n"
    if exceptions is not None:
        files["scripts/include-exceptions.txt"] = "# pairs\n" + exceptions
    files.update(extra or {})
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)


def run(core_includes, exceptions=None, extra=None):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, core_includes, exceptions, extra)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    failures = []

    def expect(name, outcome, status, *texts):
        code, output = outcome
        if code != status or not all(t in output for t in texts):
            failures.append("%s: status %d, expected %d with %r\n%s" % (name, code, status, texts, output))

    expect("down the order", run([]), 0, "0 folder pairs")
    expect("up the order", run(["Runtime/Render/Sub/Pass.h"]), 1,
           "Runtime/Core -> Runtime/Render/Sub", "Runtime/Core/Core.cpp includes Runtime/Render/Sub/Pass.h")
    expect("a later tree", run(["Classes/Shell.h"]), 1, "Runtime/Core -> Classes", "added after Runtime")
    both_ways = "Runtime/Core <-> Runtime/Render  the two call each other for a reason\n"
    expect("a listed pair", run(["Runtime/Render/Render.h"], "Runtime/Core -> Runtime/Render  the core calls up for a reason\n" + both_ways),
           0, "1 folder pairs")
    expect("two folders both ways", run(["Runtime/Render/Render.h"], "Runtime/Core -> Runtime/Render  the core calls up for a reason\n"), 1,
           "Runtime/Core <-> Runtime/Render  include each other", "Runtime/Core/Core.cpp includes Runtime/Render/Render.h",
           "Runtime/Render/Render.cpp includes Runtime/Core/Core.h")
    expect("a listed two-way pair covers its upward includes", run(["Runtime/Render/Render.h"], both_ways), 0,
           "1 folder pairs include upwards, 1 library folder pairs include each other")
    expect("a stale two-way pair", run([], both_ways), 1,
           "include-exceptions.txt:2: Runtime/Core <-> Runtime/Render no longer include each other")
    expect("a two-way pair out of order", run([], "Runtime/Render <-> Runtime/Core  a reason\n"), 1,
           "include-exceptions.txt:2: write the pair in sorted order: Runtime/Core <-> Runtime/Render")
    sub = {"Runtime/Render/Sub/CMakeLists.txt": "vorna_library(vorna_pass SOURCES Pass.cpp PUBLIC_DEPS vorna_render)\n"}
    expect("a sub-folder with a CMakeLists.txt", run([], extra=sub), 1, "Runtime/Render <-> Runtime/Render/Sub  include each other",
           "Runtime/Render/Render.cpp includes Runtime/Render/Sub/Pass.h", "Runtime/Render/Sub/Pass.cpp includes Runtime/Render/Render.h")
    far = {"Runtime/Core/CMakeLists.txt": "vorna_library(vorna_core SOURCES Core.cpp ../Render/Far.cpp PUBLIC_DEPS vorna_platform_x)\n",
           "Runtime/Render/Far.cpp": "\n"}
    expect("a source of another library folder", run([], extra=far), 1,
           "Runtime/Core/CMakeLists.txt: vorna_core compiles Runtime/Render/Far.cpp, which lies in the library folder Runtime/Render")
    platform = {"Platform/Y/CMakeLists.txt": "vorna_library(vorna_platform_y SOURCES Y.cpp)\n", "Platform/Y/Y.h": "#pragma once\n",
                "Platform/Y/Y.cpp": "#include \"Platform/X/X.h\"\n", "Platform/X/X.cpp": "#include \"Platform/Y/Y.h\"\n"}
    expect("another engine tree", run([], extra=platform), 1, "Platform/X <-> Platform/Y  include each other")
    tests = {"Tests/A/A.h": "#pragma once\n", "Tests/A/A.cpp": "#include \"Tests/B/B.h\"\n",
             "Tests/B/B.h": "#pragma once\n", "Tests/B/B.cpp": "#include \"Tests/A/A.h\"\n",
             "CMakeLists.txt": TOP + "vorna_add_tree(Tests)\n"}
    expect("the tests", run([], extra=tests), 0, "0 library folder pairs")
    expect("a stale pair", run([], "Runtime/Core -> Runtime/Render  the core calls up for a reason\n"), 1,
           "include-exceptions.txt:2: Runtime/Core -> Runtime/Render no longer includes upwards")
    expect("a pair without reason", run([], "Runtime/Core -> Runtime/Render\n"), 1, "include-exceptions.txt:2:")
    # A folder's glob feeds the core, which list() calls leave without Extra.cpp; Extra.cpp goes to a
    # library above the renderer, so its include of the renderer runs down the order (the folders
    # then include each other, which the two-way line allows).
    moved = {
        "Runtime/Core/CMakeLists.txt":
            "file(GLOB _core CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
            "list(REMOVE_ITEM _core ${CMAKE_CURRENT_SOURCE_DIR}/Extra.cpp)\n"
            "vorna_library(vorna_core SOURCES ${_core} PUBLIC_DEPS vorna_platform_x)\n"
            "list(APPEND _extra ${CMAKE_CURRENT_SOURCE_DIR}/Extra.cpp)\n"
            "vorna_library(vorna_coreextra SOURCES ${_extra} PUBLIC_DEPS vorna_render)\n",
        "Runtime/Core/Extra.cpp": "#include \"Runtime/Render/Render.h\"\n",
    }
    expect("a file list() moves up", run([], both_ways, extra=moved), 0, "0 folder pairs include upwards")
    kept = dict(moved)
    kept["Runtime/Core/CMakeLists.txt"] = ("file(GLOB _core CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                                           "vorna_library(vorna_core SOURCES ${_core} PUBLIC_DEPS vorna_platform_x)\n")
    expect("a file the glob keeps in the core", run([], extra=kept), 1,
           "Runtime/Core/Extra.cpp includes Runtime/Render/Render.h (vorna_render depends on vorna_core)")
    for failure in failures:
        print(failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
