#!/usr/bin/env python3
"""scripts/check-protocol-names on made-up trees: a clean tree passes; a cell or a wire label read
outside Server/, a one-letter delegate parameter there, a wire label or a cell the game server
writes as a text outside its reply view, and catalogue names that say nothing (a letter, a letter
and a number, a label, a cell) or lack their meaning fail and are named; the same words inside
Server/, in comments and in string literals of the game, and in the server's view and comments pass."""

import json
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-protocol-names")

CATALOGUE = {
    "requests": [{"name": "LoadThing", "params": [{"name": "thingId", "meaning": "the thing"}],
                  "event": [{"name": "things", "meaning": "the things"}]}],
    "commands": [{"name": "LoadThingCommand", "request": "LoadThing"}],
    "records": [{"class": "GameThingData", "meaning": "things",
                 "fields": [{"name": "Uid", "at": 0, "meaning": "the thing's id"}]}],
    "parts": [{"name": "Things", "label": "M1", "meaning": "the things"}],
    "relays": [{"name": "Relay3", "meaning": "a thing went", "args": [{"name": "ok", "meaning": "success"}]}],
}
CLEAN = {
    "Managed/Game/Server/GameThingReader.cs": "class GameThingReader { int Read(Row r) { return r.Cell3 + r.M117; } }\n",
    "Managed/Game/Screens/ThingScreen.cs": "// reads M117 and Cell3 no more\nclass ThingScreen\n{\n"
                                          "    string s = \"M117 Cell2\";\n    int Show(Row row) { return row.Uid.Length; }\n"
                                          "    delegate void Shown(bool ok, int count);\n}\n",
    "Tools/GameServer/ReplyView.py": 'PARTS = {"Things": "M1"}\n',
    "Tools/GameServer/GameState.py": '# the reply\'s M1 holds the things\ndef things(view):\n'
                                     '    return view.reply("LoadThing", things="M1 and Cell2 in a sentence")\n',
}


def run(catalogue=None, extra=None):
    with tempfile.TemporaryDirectory() as root:
        files = dict(CLEAN)
        files.update(extra or {})
        files["Managed/Game/Server/ServerCatalogue.json"] = json.dumps(catalogue or CATALOGUE)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def changed(path, value):
    """The catalogue with the entry at PATH (keys and indexes) set to VALUE."""
    catalogue = json.loads(json.dumps(CATALOGUE))
    node = catalogue
    for key in path[:-1]:
        node = node[key]
    node[path[-1]] = value
    return catalogue


def main():
    failures = []

    def expect(name, outcome, status, *texts):
        code, output = outcome
        if code != status or any(t not in output for t in texts):
            failures.append("%s: exit %d, expected %d with %s:\n%s" % (name, code, status, texts, output))

    expect("a clean tree", run(), 0)
    cases = [
        ("a cell read by a screen", dict(extra={"Managed/Game/Screens/Bad.cs": "class Bad\n{\n    int F(Row r) { return r.Cell4; }\n}\n"}),
         "Screens/Bad.cs:3: reads Cell4"),
        ("a wire label read by the mediator", dict(extra={"Managed/Game/Session/Bad.cs": "class Bad { string k = ServerTexts.M20; }\n"}),
         "Session/Bad.cs:1: reads M20"),
        ("a wire label the server writes by hand", dict(extra={"Tools/GameServer/Bad.py": 'def enter(run):\n    return {"M17": str(run)}\n'}),
         "Tools/GameServer/Bad.py:2: writes M17 by hand"),
        ("a cell the server writes by hand", dict(extra={"Tools/GameServer/Bad.py": "ROW = {'Cell3': 1}\n"}),
         "Tools/GameServer/Bad.py:1: writes Cell3 by hand"),
        ("a one-letter delegate parameter", dict(extra={"Managed/Game/Session/Relays.cs": "class R { public delegate void H(bool ok, int a); }\n"}),
         "Session/Relays.cs:1: delegate parameter a has one letter"),
        ("a one-letter request parameter", dict(catalogue=changed(["requests", 0, "params", 0, "name"], "a")),
         "request LoadThing parameter: 'a' says nothing"),
        ("a letter and a number for an event value", dict(catalogue=changed(["requests", 0, "event", 0, "name"], "v2")),
         "request LoadThing event value: 'v2' says nothing"),
        ("a record member named as its cell", dict(catalogue=changed(["records", 0, "fields", 0, "name"], "Cell0")),
         "record GameThingData member: 'Cell0' says nothing"),
        ("a record member named as its label", dict(catalogue=changed(["records", 0, "fields", 0, "name"], "M58")),
         "record GameThingData member: 'M58' says nothing"),
        ("a relay value without its meaning", dict(catalogue=changed(["relays", 0, "args", 0, "meaning"], "")),
         "relay Relay3 value: ok has no meaning"),
        ("a command field of one letter", dict(catalogue=changed(["commands", 0, "fields"], [{"name": "r"}])),
         "command LoadThingCommand field: 'r' says nothing"),
    ]
    for name, kwargs, text in cases:
        expect(name, run(**kwargs), 1, text)
    for failure in failures:
        print(failure)
    print("%d cases, %d failed" % (len(cases) + 1, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
