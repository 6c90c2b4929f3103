#!/usr/bin/env python3
"""scripts/check-game-folders on made-up game trees: a use of a type from a folder above, or beside
on the same step, fails and names the file and the type; uses downwards, in comments and strings,
and of a name also declared at or below the user pass; a nested type is named by its outer type;
an allowed use passes and an allowed line that no longer matches fails; a source outside the
folders of the order fails."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-game-folders")

FILES = {
    "Data/Record.cs": "public class Record\n{\n    public int id;\n    public class Row { }\n}\n",
    "Battle/Fighter.cs": "using VornaEngine;\n\n// Not a Panel.\npublic class Fighter : MonoBehaviour\n{\n"
                         "    public Record record;\n    string name = \"Panel\";\n}\n",
    "Server/Reply.cs": "public class Reply\n{\n    public class Data { }\n    public delegate void Done(Reply r);\n}\n",
    "Screens/Panel.cs": "public class Panel\n{\n    public Fighter fighter;\n    public Reply.Data data;\n}\n",
    "Screens/Hook.cs": "public delegate bool Hook(int value);\n",
    "AssemblyInfo.cs": "[assembly: System.Reflection.AssemblyVersion(\"1.0\")]\n",
}


def run(extra=None, exceptions=None):
    with tempfile.TemporaryDirectory() as root:
        files = dict(FILES)
        files.update(extra or {})
        for path, text in files.items():
            full = os.path.join(root, "Managed", "Game", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        if exceptions is not None:
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "game-folder-exceptions.txt"), "w") as f:
                f.write("# allowed\n" + exceptions)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    failures = []

    def expect(name, outcome, status, *texts):
        code, output = outcome
        if code != status or any(t not in output for t in texts):
            failures.append("%s: exit %d, expected %d with %s:\n%s" % (name, code, status, texts, output))

    expect("a clean tree", run(), 0, "0 uses against the direction")
    expect("upwards", run({"Data/Stats.cs": "public class Stats\n{\n    Fighter f;\n}\n"}), 1,
           "Data/Stats.cs -> Fighter (Battle/)", "Data -> Battle 1")
    expect("beside on the same step", run({"Battle/Link.cs": "class Link\n{\n    Reply r;\n}\n"}), 1,
           "Battle/Link.cs -> Reply (Server/)")
    expect("a nested type by its outer type",
           run({"Data/Notes.cs": "class Notes\n{\n    void F(Reply.Data d) { }\n}\n"}), 1,
           "Data/Notes.cs -> Reply (Server/)", "1 uses against")
    expect("a delegate", run({"Session/Gate.cs": "class Gate\n{\n    Hook check;\n}\n"}), 1,
           "Session/Gate.cs -> Hook (Screens/)")
    expect("comments, strings and verbatim strings",
           run({"Data/Quiet.cs": "class Quiet\n{\n    /* Fighter */ string a = @\"Panel \"\" Fighter\";\n"
                                 "    char c = '\"'; string b = \"Reply\"; // Hook\n}\n"}), 0)
    expect("a name declared at the user's folder too",
           run({"Data/Local.cs": "class Local\n{\n    public class Data { }\n    Data d;\n}\n"}), 0)
    expect("a listed use", run({"Data/Stats.cs": "class Stats { Fighter f; }\n"},
                               "Data/Stats.cs -> Fighter  the fighter's record is read back\n"), 0)
    expect("a stale line", run(exceptions="Data/Record.cs -> Fighter  no longer\n"), 1,
           "Data/Record.cs no longer uses Fighter against the direction: remove the line")
    expect("a line without reason", run(exceptions="Data/Record.cs -> Fighter\n"), 1, "expected")
    expect("a folder outside the order", run({"Tools/Helper.cs": "class Helper { }\n"}), 1,
           "Managed/Game/Tools/Helper.cs lies in no folder of the order")
    for failure in failures:
        print(failure)
    print("game_folders_check: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
