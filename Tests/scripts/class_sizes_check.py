#!/usr/bin/env python3
"""scripts/check-class-sizes on made-up trees with a limit of 20 lines: a game class over it across
its partial files, and an engine class over it across the sources defining its members, fail and
are named; a file of two classes, a nested class, names in comments and strings, a namespace's
free functions, a table sized by a class's constant and a file defining no member count as they
should; a listed class passes, a listed class under the limit and a line without a reason fail."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-class-sizes")


def body(lines):
    return "".join("    int f%d;\n" % i for i in range(lines))


FILES = {
    "Managed/Game/Battle/Small.cs": "public class Small\n{\n" + body(5) + "}\n",
    # 26 lines in one file, 13 for each of its two classes.
    "Managed/Game/Battle/Pair.cs": "class First\n{\n" + body(10) + "}\n\nclass Second\n{\n" + body(10) + "}\n",
    # A nested class and names in comments and strings add to Outer: 8 + 9 lines.
    "Managed/Game/Data/Outer.cs": "// class Ghost\nclass Outer\n{\n    string s = \"class Other { }\";\n"
                                  "    class Inner\n    {\n" + body(9) + "    }\n}\n",
    "Runtime/Core/Widget.h": "#pragma once\nclass Widget\n{\npublic:\n    void A();\n    void B();\n};\n",
    "Runtime/Core/Widget.cpp": "#include \"Widget.h\"\n\nvoid Widget::A()\n{\n" + body(5) + "}\n",
    # Inside a namespace block; the namespace's own function is no class.
    "Runtime/Core/WidgetMore.cpp": "namespace Vorna\n{\nvoid Widget::B()\n{\n" + body(4) + "}\n}\n"
                                   "void Vorna::Helper()\n{\n" + body(12) + "}\n",
}


def run(extra=None, exceptions=None):
    with tempfile.TemporaryDirectory() as root:
        files = dict(FILES)
        files.update(extra or {})
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        if exceptions is not None:
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "class-size-exceptions.txt"), "w") as f:
                f.write("# allowed\n" + exceptions)
        result = subprocess.run([sys.executable, CHECK, "--limit", "20", "--list", root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    failures = []

    def expect(name, outcome, status, *texts, absent=()):
        code, output = outcome
        if code != status or any(t not in output for t in texts) or any(t in output for t in absent):
            failures.append("%s: exit %d, expected %d with %s and without %s:\n%s" % (name, code, status, texts, absent, output))

    expect("a clean tree", run(), 0, "0 classes over 20 lines", "    17  Managed/Game Outer", "    14  Managed/Game First", "    13  Managed/Game Second", "    20  Runtime Widget",
           absent=("Ghost", "Other", "Inner", "Vorna", "Helper"))
    partial = "partial class Hub\n{\n" + body(9) + "}\n"
    expect("a partial class over its files", run({"Managed/Game/Screens/HubA.cs": partial, "Managed/Game/Screens/HubB.cs": partial}),
           1, "Managed/Game Hub has 24 lines over 2 files", "Managed/Game/Screens/HubA.cs", "1 without a reason")
    expect("an engine class over its sources", run({"Runtime/Core/WidgetMore.cpp": "void Widget::B()\n{\n" + body(12) + "}\n"}),
           1, "Runtime Widget has 25 lines over 2 files", "Runtime/Core/Widget.cpp")
    expect("a table sized by a class's constant", run({"Runtime/Core/WidgetTables.cpp": "const char* const kNames[Widget::kCount] = { \"a\" };\n"
                                                                                  "static void Bind()\n{\n" + body(30) + "}\n"}),
           0, "    20  Runtime Widget", "0 classes over 20 lines")
    expect("a listed class", run({"Runtime/Core/WidgetMore.cpp": "void Widget::B()\n{\n" + body(12) + "}\n"},
                                 "Runtime Widget  to split\n"), 0, "Runtime Widget has 25 lines, allowed: to split")
    expect("a listed class under the limit", run(exceptions="Managed/Game Outer  to split\n"), 1,
           "Managed/Game Outer has 17 lines, no more than 20: remove its line")
    expect("a line without a reason", run(exceptions="Runtime Widget\n"), 1, "expected \"TREE Class  reason\"")
    expect("a line of another tree", run(exceptions="Tools Widget  to split\n"), 1, "expected \"TREE Class  reason\"")
    for failure in failures:
        print(failure)
    print("class_sizes_check: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
