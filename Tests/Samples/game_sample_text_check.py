"""The game test drive's text check on a capture made here: a text drawn smaller on the screen than
the menu bar's captions (their size read from the word sizes the bundle writer leaves beside the
scenes) is reported with its page, widget, text and both sizes, as a faint one is with its
contrast; a text as large as the captions, or within the check's slack, is not."""
import argparse
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "Samples", "Game"))
spec = importlib.util.spec_from_file_location("game_sample_drive", os.path.join(ROOT, "Samples", "Game", "game-sample-drive.py"))
drive = importlib.util.module_from_spec(spec)
spec.loader.exec_module(drive)
from gamesample import labels  # noqa: E402


class TextCheckTests(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        # A dark page with a light panel on its right half.
        self.picture = os.path.join(self.folder.name, "atlas-probe.png")
        subprocess.run(["convert", "-size", "200x100", "xc:#182040", "-fill", "#e0e0e0", "-draw", "rectangle 100,0 199,99",
                        "PNG24:" + self.picture], check=True)
        with open(os.path.join(self.folder.name, labels.WORD_SIZES), "w", encoding="utf-8") as f:
            f.write("%s\tHome\t13\n%s\tLottery\t12\nInventoryList\tForge\t8\n" % (labels.REFERENCE, labels.REFERENCE))
        self.args = argparse.Namespace(settings=os.path.join(self.folder.name, "Game.settings"))

    def problems(self, lines):
        texts = os.path.join(self.folder.name, "atlas-probe.texts")
        with open(texts, "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines))
        return drive.text_problems(self.picture, texts, 0, drive.caption_size(self.args))

    def test_the_captions_size_is_the_smallest_of_the_menu_bars_words(self):
        self.assertEqual(12, drive.caption_size(self.args))

    def test_texts_by_size_and_contrast(self):
        white, dark = "1 1 1 1", "0.1 0.1 0.1 1"
        cases = [
            ("Panel/Large", "10 10 80 30", white, "20", "Large", []),
            ("Panel/Slack", "10 40 80 30", white, "11.6", "Within the slack", []),
            ("Panel/Small", "10 70 80 20", white, "9", "Tiny",
             ["probe: Panel/Small \"Tiny\" drawn 9 px high, the menu bar's captions 12 px"]),
            ("", "110 10 80 30", dark, "7.5", "Scaled down", ["probe: no widget \"Scaled down\" drawn 7.5 px high, the menu bar's captions 12 px"]),
            ("Panel/Faint", "110 50 80 30", white, "20", "Faint", ["probe: Panel/Faint \"Faint\" in #ffffff over #e0e0e0, contrast 1.32"]),
            ("Panel/Blank", "10 70 80 20", white, "4", "  ", []),
        ]
        for widget, box, colour, size, text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(expected, self.problems(["\t".join((widget, box, colour, size, text))]))

    def test_no_word_sizes_beside_the_scenes_stops_the_check(self):
        os.remove(os.path.join(self.folder.name, labels.WORD_SIZES))
        with self.assertRaises(SystemExit):
            drive.caption_size(self.args)


if __name__ == "__main__":
    unittest.main()
