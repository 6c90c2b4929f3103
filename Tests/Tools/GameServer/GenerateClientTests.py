"""The client generator: the catalogue's rules and what it writes."""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VORNA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "Tools", "GameServer"))
import GenerateClient  # noqa: E402

CATALOGUE = os.path.join(SOURCE, "Managed", "Game", "Server", "ServerCatalogue.json")


class GenerateClientTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(CATALOGUE, encoding="utf-8") as f:
            cls.catalogue = json.load(f)

    def test_the_catalogue_keeps_its_rules(self):
        self.assertEqual([], GenerateClient.check(self.catalogue))

    def test_each_broken_rule_is_named(self):
        def label(c, key, value):
            c["labels"][key] = value

        def text(c, key, value):
            c["texts"][key] = value

        def record(c, name):
            return next(r for r in c["records"] if r["class"] == name)

        cases = [
            ("missing label", lambda c: c["labels"].pop("M146"), "labels M"),
            ("pair apart", lambda c: label(c, "M123", "other"), "F11 and M123"),
            ("separator in Base64", lambda c: text(c, "separator", "+"), "Base64"),
            ("separator as marker", lambda c: text(c, "separator", "|"), "Base64"),
            ("long success", lambda c: text(c, "success", "OKAY"), "success must have 2"),
            ("equal success and end", lambda c: text(c, "sessionEnded", c["texts"]["success"]), "must differ"),
            ("shared slot", lambda c: c["requests"][1].update(slot=1), "own slot"),
            ("unknown form key", lambda c: c["requests"][0]["form"].append(["F99", "a"]), "F99"),
            ("unknown section member", lambda c: c["requests"][0]["sections"][0].update(member="M999"), "M999"),
            ("unknown value kind", lambda c: c["requests"][10]["values"].append({"member": "M10", "type": "double"}), "bad value"),
            ("unknown event source", lambda c: c["requests"][2]["event"][0].update({"from": "reply"}), "no known source"),
            ("record member named as its cell", lambda c: record(c, "GameVersusTargetData")["fields"][0].update(name="Cell0"), "says nothing"),
            ("record member without meaning", lambda c: record(c, "GameVersusTargetData")["fields"][1].update(meaning=""), "needs a name, a meaning"),
            ("record member of two names", lambda c: record(c, "GameVersusTargetData")["fields"][1].update(name="PlayerId"), "is taken"),
            ("table member at a label", lambda c: record(c, "GameVersusTargetData")["fields"][2].update(at="M58"), "must name a cell"),
            ("keyed member at a cell", lambda c: record(c, "GameLoginPlayerInfoData")["fields"][0].update(at=0), "must name a member label"),
            ("record of no shape", lambda c: record(c, "GameBoardBData").update(shape="tree"), "unknown shape"),
        ]
        for name, breaks, expected in cases:
            c = copy.deepcopy(self.catalogue)
            breaks(c)
            faults = GenerateClient.check(c)
            self.assertTrue(any(expected in f for f in faults), "%s: %s" % (name, faults))

    def test_a_broken_catalogue_fails_the_build_step(self):
        c = copy.deepcopy(self.catalogue)
        c["texts"]["separator"] = "="
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "c.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(c, f)
            run = subprocess.run([sys.executable, GenerateClient.__file__, path, folder], capture_output=True, text=True)
            self.assertNotEqual(0, run.returncode)
            self.assertIn("Base64", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(folder, "ServerTexts.cs")))

    def test_it_writes_what_it_lists(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, GenerateClient.__file__, CATALOGUE, folder], check=True)
            listed = subprocess.run([sys.executable, GenerateClient.__file__, CATALOGUE, "--list"], check=True,
                                    capture_output=True, text=True).stdout.strip().split(";")
            self.assertEqual(sorted(listed), sorted(os.listdir(folder)))
            commands = [n for n in listed if n.endswith("Command.cs")]
            with open(os.path.join(folder, "GameVersusTargetData.cs"), encoding="utf-8") as f:
                record = f.read()
            self.assertIn("public string PlayerId;", record, "a record's members carry the catalogue's names")
            self.assertIn("d.PlayerId = Text(Cell(row, 0));", record)
            self.assertNotIn("Cell0", record)
            self.assertEqual(59, len(commands), "the one-request commands; two more are written by hand")
            with open(os.path.join(folder, "ServerTexts.cs"), encoding="utf-8") as f:
                texts = f.read()
            self.assertIn('public const string M59 = %s;' % json.dumps(self.catalogue["labels"]["M59"]), texts)
            self.assertIn('public const string AccountIdField = %s;' % json.dumps(self.catalogue["labels"]["M59"]), texts)

    def test_the_server_writes_records_by_their_names(self):
        import ReplyView
        view = ReplyView.ReplyView(self.catalogue)
        row = view.row("GameLoginPlayerCharData", Uid=7, Level=3, Slots=[1, 2, 3, 4, 5])
        self.assertEqual(24, len(row), "every cell the client reads")
        self.assertEqual(["7", "0", "3"], row[:3])
        self.assertEqual(["1", "2", "3", "4", "5"], row[19:])
        self.assertEqual(33, len(view.row("GameItemmallData")))
        self.assertEqual(5, len(view.row("GameItemmallBoxGroupData")), "an alias writes its base's rows")
        status = view.members("GamePlayerStatusData", Currency1=10, Currency2=20)
        self.assertEqual(("10", "20", "0"), (status["M63"], status["M22"], status["M107"]))
        self.assertEqual(13, len(status))
        player = view.members("GameLoginPlayerInfoData", text_default="F", Nickname="n")
        self.assertEqual(("n", "F", "0"), (player["M60"], player["M78"], player["M61"]))
        for name, write in (("a row", lambda: view.row("GameBoardCData", Cell0="x")),
                            ("members", lambda: view.members("GamePlayerStatusData", M63=1))):
            with self.assertRaises(KeyError, msg=name):
                write()

    def test_texts_become_csharp_literals(self):
        self.assertEqual('"a\\"b\\\\c\\u00e9\\u000a"', GenerateClient.cs_string('a"b\\cé\n'))


if __name__ == "__main__":
    unittest.main()
