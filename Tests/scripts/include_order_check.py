#!/usr/bin/env python3
"""scripts/check-includes on made-up trees: an include that climbs the declared dependencies or
reaches a later tree fails and names the pair; a listed pair passes; a listed pair that no
longer climbs fails; includes down the order and within a library pass."""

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
    expect("a listed pair", run(["Runtime/Render/Render.h"], "Runtime/Core -> Runtime/Render  the core calls up for a reason\n"),
           0, "1 folder pairs")
    expect("a stale pair", run([], "Runtime/Core -> Runtime/Render  the core calls up for a reason\n"), 1,
           "include-exceptions.txt:2: Runtime/Core -> Runtime/Render no longer includes upwards")
    expect("a pair without reason", run([], "Runtime/Core -> Runtime/Render\n"), 1, "include-exceptions.txt:2:")
    # A folder's glob feeds the core, which list() calls leave without Extra.cpp; Extra.cpp goes to a
    # library above the renderer, so its include of the renderer runs down the order.
    moved = {
        "Runtime/Core/CMakeLists.txt":
            "file(GLOB _core CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
            "list(REMOVE_ITEM _core ${CMAKE_CURRENT_SOURCE_DIR}/Extra.cpp)\n"
            "vorna_library(vorna_core SOURCES ${_core} PUBLIC_DEPS vorna_platform_x)\n"
            "list(APPEND _extra ${CMAKE_CURRENT_SOURCE_DIR}/Extra.cpp)\n"
            "vorna_library(vorna_coreextra SOURCES ${_extra} PUBLIC_DEPS vorna_render)\n",
        "Runtime/Core/Extra.cpp": "#include \"Runtime/Render/Render.h\"\n",
    }
    expect("a file list() moves up", run([], extra=moved), 0, "0 folder pairs")
    kept = dict(moved)
    kept["Runtime/Core/CMakeLists.txt"] = ("file(GLOB _core CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                                           "vorna_library(vorna_core SOURCES ${_core} PUBLIC_DEPS vorna_platform_x)\n")
    expect("a file the glob keeps in the core", run([], extra=kept), 1, "Runtime/Core/Extra.cpp includes Runtime/Render/Render.h")
    for failure in failures:
        print(failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
