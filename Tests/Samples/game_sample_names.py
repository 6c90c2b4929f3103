"""The game sample's names: the text table refuses a line two modules give different words, and in
the generated scenes every item, character and supporter has a name line of its own that is not
empty, and a stage's reward item reads the same name in section 7 (the stage screen) as in 11."""
import glob
import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "Samples", "Game"))
from gamesample import texts  # noqa: E402


def text_table(objects):
    script = next(o["fields"]["m_Script"] for o in objects if o["class"] == "TextAsset" and o["name"] == "GameTexts")
    table, section = {}, None
    for line in script.split("\n")[1:]:
        if line.startswith("[") and line.endswith("]"):
            section = table.setdefault(int(line[1:-1]), [])
        elif section is not None:
            section.append(line)
    return table


def records(objects):
    """The section and line each named record reads its name from (a monster, which shows none,
    left out), and the stages' reward items."""
    by_path = {o.get("path"): o.get("fields", {}) for o in objects}
    named, rewards = {}, []
    for o in objects:
        f = o.get("fields", {})
        if o["class"] != "MonoBehaviour" or "id" not in f:
            continue
        if "nameIndex" in f and "category" in f:
            named[("item", f["id"])] = (11, f["nameIndex"])
        elif ("statTemplate" in f and "plateHeight" not in f) or "lowLevel" in f:
            named[("character" if "statTemplate" in f else "supporter", f["id"])] = (7, f["value4"])
    for o in objects:
        f = o.get("fields", {})
        if "stageId" in f:
            for slot in f.get("rewards", []) + f.get("firstClearRewards", []) + f.get("repeatRewards", []):
                item = by_path.get(int(slot["item"][1:])) if slot.get("item") else None
                if item is not None:
                    rewards.append((f["stageId"], item["id"], item["nameIndex"]))
    return named, rewards


class TextTableTests(unittest.TestCase):
    def test_a_line_given_two_different_words_is_refused(self):
        table = texts.merge({7: {0: "Ayla"}}, {7: {0: "Ayla", 1: "Bren"}, 11: {4: "Ore"}})
        self.assertEqual({7: {0: "Ayla", 1: "Bren"}, 11: {4: "Ore"}}, table)
        with self.assertRaisesRegex(ValueError, r"text 7/0 is both 'Ayla' and 'Gold'"):
            texts.merge(table, {7: {0: "Gold"}})
        self.assertEqual("Ayla", table[7][0])


@unittest.skipIf(not os.environ.get("GAME_SAMPLE_SCENES"), "no generated scenes")
class SampleNameTests(unittest.TestCase):
    def setUp(self):
        self.objects = []
        for path in sorted(glob.glob(os.path.join(os.environ["GAME_SAMPLE_SCENES"], "*.json"))):
            with open(path) as f:
                data = json.load(f)
            if isinstance(data, dict) and "objects" in data:
                self.objects.append(data["objects"])
        self.table = text_table([o for objects in self.objects for o in objects])

    def text(self, section, line):
        lines = self.table.get(section, [])
        return lines[line] if 0 <= line < len(lines) else ""

    def test_every_record_has_a_name_of_its_own(self):
        named, owners, faults = {}, {}, []
        for objects in self.objects:
            for key, line in records(objects)[0].items():
                if named.setdefault(key, line) != line:
                    faults.append("%s %d names two lines, %s and %s" % (key + (named[key], line)))
        self.assertGreater(len(named), 40, "the sample's items and characters")
        for key, (section, line) in sorted(named.items()):
            name = self.text(section, line)
            if not name:
                faults.append("%s %d: line %d/%d is empty" % (key + (section, line)))
            elif name in owners:
                faults.append("%s %d and %s %d are both %r" % (owners[name] + key + (name,)))
            else:
                owners[name] = key
        self.assertEqual([], faults)

    def test_a_stage_reward_reads_its_item_name_on_the_stage_screen(self):
        faults, seen = [], 0
        for objects in self.objects:
            for stage, item, line in records(objects)[1]:
                seen += 1
                if not self.text(11, line) or self.text(7, line) != self.text(11, line):
                    faults.append("stage %d reward %d: %r on the stage screen, %r as its name"
                                  % (stage, item, self.text(7, line), self.text(11, line)))
        self.assertGreater(seen, 0, "the stages' rewards")
        self.assertEqual([], faults)


if __name__ == "__main__":
    unittest.main()
