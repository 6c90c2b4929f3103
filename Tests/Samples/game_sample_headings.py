"""The game sample's page headings: every page of the menu scene shows a heading carrying its
word from the label table, the pages of a line show that line, the options dialog is headed; none
of them covers a shown widget of its page (a widget that fills its whole panel is that panel's
ground); a page the label table has no heading for stops the build."""
import json
import os
import struct
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "Samples", "Game"))
from gamesample import headings, labels  # noqa: E402


def panels_in(value, into):
    if isinstance(value, dict):
        if isinstance(value.get("widgets"), list) and "name" in value:
            into.setdefault(value["name"], value)
        for item in value.values():
            panels_in(item, into)
    elif isinstance(value, list):
        for item in value:
            panels_in(item, into)
    return into


def box(r):
    return (r["x"], r["y"], r["width"], r["height"])


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class HeadingRefusalTests(unittest.TestCase):
    def test_a_page_with_no_heading_stops_the_build(self):
        manager = {"m_Script": "GUIManager", "panels": [], "pages": [{"name": "Nowhere", "shownPanels": []}]}
        with self.assertRaisesRegex(SystemExit, "the page Nowhere has no heading"):
            headings.add_to_menu([{"class": "MonoBehaviour", "fields": manager}], {}, {"GUIManager": "GUIManager"})


@unittest.skipIf(not os.environ.get("GAME_SAMPLE_SCENES"), "no generated scenes")
class SampleHeadingTests(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        folder = os.environ["GAME_SAMPLE_SCENES"]
        with open(os.path.join(folder, "Home.json")) as f:
            cls.home = json.load(f)["objects"]
        with open(os.path.join(folder, "Assets.json")) as f:
            cls.pictures = {o["path"]: o for o in json.load(f)["objects"] if o["class"] == "Texture2D"}
        cls.folder = folder
        cls.panels = panels_in(cls.home, {})
        manager = next(o["fields"] for o in cls.home if o["class"] == "MonoBehaviour" and "pages" in o["fields"])
        cls.pages = {p["name"]: p for p in manager["pages"] if p["name"] not in headings.UNNAMED}

    def picture(self, widget):
        ref = widget["textures"][0]
        return self.pictures[ref["path"]] if isinstance(ref, dict) and ref.get("path") in self.pictures else None

    def area(self, panel, widget):
        """A widget's design-space rectangle; one of width 0 takes its picture's size."""
        x, y, w, h = box(widget["rect"])
        picture = self.picture(widget) if widget["textures"] else None
        if (w == 0 or h == 0) and picture is not None:
            with open(os.path.join(self.folder, picture["fields"]["png"]), "rb") as f:
                w, h = struct.unpack(">II", f.read(24)[16:24])
        return (panel["rect"]["x"] + x, panel["rect"]["y"] + y, w, h)

    def words_on(self, widget, word):
        """Whether the widget shows the word baked into its picture."""
        picture = self.picture(widget)
        return picture is not None and picture["name"].endswith("_" + "".join(ch for ch in word if ch.isalnum()))

    def covered(self, shown, own, pages_panels):
        faults = []
        for name in pages_panels:
            panel = self.panels.get(name)
            if panel is None or name in own:
                continue
            whole = box(panel["rect"])
            # A widget the sample hides (one that leads nowhere in it) shows nowhere.
            for w in [w for w in panel["widgets"] if w.get("visible", True)]:
                area = self.area(panel, w)
                if panel["repeated"]:
                    area = whole
                if area[2] * area[3] == 0 or (area[0] <= whole[0] and area[1] <= whole[1] and area[0] + area[2] >= whole[0] + whole[2]
                                               and area[1] + area[3] >= whole[1] + whole[3] and not panel["repeated"]):
                    continue
                for label, rect in shown:
                    if overlaps(rect, area):
                        faults.append("%s covers %s/%s %s" % (label, name, w["name"], area))
        return faults

    def test_every_page_names_itself_and_covers_nothing(self):
        faults = []
        self.assertGreater(len(self.pages), 20, "the menu scene's pages")
        for name, page in sorted(self.pages.items()):
            shown = []
            for kind, words in (("Heading", labels.HEADINGS), ("Hint", labels.HINTS)):
                panel = self.panels.get("%s %s" % (kind, name))
                if name not in words:
                    continue
                if panel is None or panel["name"] not in page["shownPanels"]:
                    faults.append("%s shows no %s" % (name, kind.lower()))
                    continue
                widget = panel["widgets"][0]
                if not self.words_on(widget, words[name]):
                    faults.append("%s: its %s does not read %r" % (name, kind.lower(), words[name]))
                area = self.area(panel, widget)
                if area[0] < 0 or area[1] < 0 or area[0] + area[2] > 960 or area[1] + area[3] > 640:
                    faults.append("%s: its %s %s leaves the design area" % (name, kind.lower(), area))
                shown.append(("%s %s" % (kind, name), area))
            faults += self.covered(shown, [s[0] for s in shown], page["shownPanels"])
        self.assertEqual([], faults)

    def test_the_options_dialog_is_headed(self):
        faults = []
        for mode in range(4):
            panel = self.panels["Options%d" % mode]
            heading = next((w for w in panel["widgets"] if w["name"] == "Heading"), None)
            if heading is None or not self.words_on(heading, "Options"):
                faults.append("Options%d has no heading reading Options" % mode)
                continue
            others = dict(panel, widgets=[w for w in panel["widgets"] if w is not heading])
            self.panels["Options%d rest" % mode] = others
            faults += self.covered([("Options%d heading" % mode, self.area(panel, heading))], [], ["Options%d rest" % mode])
        self.assertEqual([], faults)


if __name__ == "__main__":
    unittest.main()
