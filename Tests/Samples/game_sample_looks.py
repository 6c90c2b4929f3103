"""The game sample's words baked into pictures, read from the generated scenes: every item's large
art, which its card's front shows, carries its name (its line of text section 11), the upgrade,
level-up and player record pages' captions are written as large as the currency bar's, no word
reads smaller than the menu bar's captions, and the damage number stands out from the spark."""
import glob
import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "Samples", "Game"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamesample import labels, records  # noqa: E402
from gamesample.common import MIN_CONTRAST, SHARED, contrast  # noqa: E402
from game_sample_names import text_table  # noqa: E402


def ink_rows(rows):
    """The rows of a picture that hold a pixel far from its most common colour: the word's height."""
    counts = {}
    for row in rows:
        for x in range(0, len(row), 4):
            counts[row[x:x + 3]] = counts.get(row[x:x + 3], 0) + 1
    ground = max(counts, key=counts.get)
    return sum(1 for row in rows if any(max(abs(row[x + i] - ground[i]) for i in range(3)) > 60 for x in range(0, len(row), 4)))


@unittest.skipIf(not os.environ.get("GAME_SAMPLE_SCENES"), "no generated scenes")
class SampleLookTests(unittest.TestCase):
    def setUp(self):
        self.folder = os.environ["GAME_SAMPLE_SCENES"]
        self.scenes = {}
        for path in sorted(glob.glob(os.path.join(self.folder, "*.json"))):
            with open(path) as f:
                data = json.load(f)
            if isinstance(data, dict) and "objects" in data:
                self.scenes[os.path.basename(path)] = data["objects"]
        self.shared = {o["path"]: o for o in self.scenes["Assets.json"] if o["class"] == "Texture2D"}
        self.table = text_table(self.scenes["Assets.json"])

    def picture(self, ref, scene=None):
        """The fields of the picture a reference names: a shared one, or one of the scene's own."""
        if isinstance(ref, str):
            return next(o["fields"] for o in self.scenes[scene] if "#%d" % o["path"] == ref)
        self.assertEqual(SHARED, ref.get("file"))
        return self.shared[ref["path"]]["fields"]

    def rows(self, fields):
        return labels.read_png(os.path.join(self.folder, fields["png"]))[2]

    def test_every_item_front_shows_its_name(self):
        plates = [o["fields"] for o in self.shared.values() if o["fields"]["m_Name"] == labels.ITEM_NAME_PLATE]
        bare = self.rows(plates[0]) if plates else None
        faults, seen = [], 0
        for scene, objects in sorted(self.scenes.items()):
            for o in objects:
                f = o.get("fields", {})
                if o["class"] != "MonoBehaviour" or "nameIndex" not in f or "category" not in f:
                    continue
                seen += 1
                name = self.table[11][f["nameIndex"]]
                art = (f.get("resource3") or {}).get("texture")
                if art is None:
                    faults.append("%s: item %d (%r) has no large art" % (scene, f["id"], name))
                    continue
                fields = self.picture(art)
                word = "".join(ch for ch in name if ch.isalnum())
                if not fields["m_Name"].startswith(labels.ITEM_NAME_PLATE + "_" + word) or self.rows(fields) == bare:
                    faults.append("%s: item %d (%r) shows %s" % (scene, f["id"], name, fields["m_Name"]))
        self.assertGreater(seen, 30, "the sample's items")
        self.assertEqual([], faults)

    def test_the_upgrade_and_level_up_captions_read_as_large_as_the_currency_bars(self):
        panels = {(scene, p["name"]): {w["name"]: w for w in p["widgets"]}
                  for scene, objects in self.scenes.items() for o in objects for p in o.get("fields", {}).get("panels", [])}
        gold = ink_rows(self.rows(self.picture(panels[("Home.json", "CurrencyBarPanel")]["Caption1"]["textures"][0])))
        self.assertGreater(gold, 8, "the currency bar's caption has a word")
        small = []
        for scene, panel, names in [("Home.json", "UpgradePage", ("StatIconA", "StatIconB", "Cost1Caption", "Cost2Caption")),
                                    ("Stage401Main.json", "LevelUpCaptions", ("LevelCaption", "NextCaption", "GoldCaption", "GemsCaption"))] + [
                ("Home.json", panel, tuple(name + "Caption" for row in rows for name, _ in row))
                for panel, rows in (("RecordProfilePanel", records.PROFILE_FIGURES), ("RecordStatsPanel", records.STATS_FIGURES))]:
            for name in names:
                for ref in panels[(scene, panel)][name]["textures"]:
                    fields = self.picture(ref, scene)
                    height = ink_rows(self.rows(fields))
                    if height < gold - 1:
                        small.append("%s %s %s: %d rows, the currency bar's %d" % (panel, name, fields["m_Name"], height, gold))
        self.assertEqual([], small)

    def drawn_ink(self, ref, scene, word, drawn_height):
        """The rows a baked word's ink takes on the screen: the rows where its picture differs from
        the bare picture it was baked into, scaled to the height the widget draws it at; None for a
        picture left bare (a clear touch area)."""
        fields = self.picture(ref, scene)
        name, mark = fields["m_Name"].rstrip("_"), "_" + "".join(ch for ch in word if ch.isalnum())
        if mark not in name:
            return None
        base = name[:name.rindex(mark)]
        bare = [o["fields"] for o in self.scenes[scene] + self.scenes["Assets.json"]
                if o["class"] == "Texture2D" and o["fields"].get("m_Name") == base]
        self.assertTrue(bare, "%s: no bare picture %s" % (fields["m_Name"], base))
        inked, plain = self.rows(fields), self.rows(bare[0])
        rows = sum(1 for a, b in zip(inked, plain) if a != b)
        return rows * (drawn_height or len(inked)) / len(inked)

    def test_no_baked_word_reads_smaller_than_the_menu_bars_captions(self):
        """Measured on the pictures: a word with no letter below the line (whose ink is its capitals'
        height or more) takes at least the rows the menu bar's Home takes, less one; among them
        those the bake once drew at half their small buttons' height."""
        words = []
        for scene, objects in sorted(self.scenes.items()):
            for o in objects:
                f = o.get("fields", {})
                for panel in f.get("panels", []):
                    for w in panel["widgets"]:
                        word = labels.label_of(panel["name"] + "/" + w["name"])
                        for ref, one in zip(w["textures"], labels.words(word, len(w["textures"]))) if word else ():
                            if ref is not None and one is not None:
                                words.append((scene, panel["name"] + "/" + w["name"], ref, one, w["rect"]["height"] if w["rect"]["width"] else 0))
                if "decorations" in f and "levelBadgeTexture" in f:
                    for key in ("decorations", "frontDecorations"):
                        for d, one in zip(f[key], labels.LABELS["Card Renderer/" + key]):
                            words.append((scene, "Card Renderer/" + key, d["texture"], one, d["rect"]["height"]))
                    words.append((scene, "Card Renderer/levelBadgeTexture", f["levelBadgeTexture"], labels.LABELS["Card Renderer/levelBadgeTexture"], 0))
        home = [self.drawn_ink(ref, scene, one, high) for scene, name, ref, one, high in words if name == "MenuBar/Nav0"]
        self.assertTrue(home, "the menu bar's Home")
        small = ["%s %s \"%s\": %.1f rows, the menu bar's Home %.1f" % (scene, name, one, ink, home[0])
                 for scene, name, ref, one, high in words if not any(ch in one for ch in "gjpqy,")
                 for ink in [self.drawn_ink(ref, scene, one, high)] if ink is not None and ink < home[0] - 1]
        once_small = {"InventoryList/Grow", "InventoryList/Work", "InventoryList/Discard", "Card Renderer/decorations",
                      "Card Renderer/levelBadgeTexture", "FormationMember/TotalACaption", "FormationActions/GearCaption"}
        self.assertEqual(once_small, once_small & {name for _, name, _, _, _ in words}, "the words once drawn small")
        self.assertEqual([], small)

    def test_the_damage_number_stands_out_from_the_spark_it_shows_over(self):
        """The scenes' damage number material and spark material, as the shared assets hold them."""
        materials = {o["name"]: o for o in self.scenes["Assets.json"] if o["class"] == "Material" and "name" in o}
        number = next(c["second"] for c in materials["Damage Number Material"]["fields"]["m_SavedProperties"]["m_Colors"]
                      if c["first"]["name"] == "_Color")
        spark = next(o for o in self.scenes["Assets.json"] if o["class"] == "GameObject" and o.get("name") == "Hit Spark")
        paint = next(o for o in self.scenes["Assets.json"] if o["class"] == "Material"
                     and o["path"] == spark["path"] + 5)["fields"]["m_SavedProperties"]["m_Colors"]
        ground = next(c["second"] for c in paint if c["first"]["name"] == "_Color")
        # The spark's face toward the light shows its colour about a third brighter.
        lit = tuple(min(1.0, 1.35 * ground[c]) for c in "rgb")
        ratio = contrast((number["r"], number["g"], number["b"]), lit)
        self.assertGreaterEqual(ratio, MIN_CONTRAST, "the damage number over the spark: %.2f" % ratio)

if __name__ == "__main__":
    unittest.main()
