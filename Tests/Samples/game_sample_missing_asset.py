#!/usr/bin/env python3
"""The game sample's descriptions stop with a clear message when something they name is missing:
the font face, a picture the script does not make, a shared asset that Assets.json lacks, a
picture file removed before the check. The complete sample writes without complaint."""
import importlib.util
import io
import json
import os
import subprocess
import sys
import tempfile
from contextlib import redirect_stdout

GAME = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "Samples", "Game")
sys.path.insert(0, GAME)

from gamesample import menu  # noqa: E402

spec = importlib.util.spec_from_file_location("make_game_bundle", os.path.join(GAME, "make-game-bundle.py"))
bundle = importlib.util.module_from_spec(spec)
spec.loader.exec_module(bundle)


def message_of(run):
    try:
        with redirect_stdout(io.StringIO()):
            run()
    except SystemExit as stop:
        return str(stop.code)
    return None


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        key = os.path.join(folder, "key.pem")
        subprocess.run(["openssl", "genrsa", "-out", key, "1024"], check=True, capture_output=True)
        out = os.path.join(folder, "out")
        complete = message_of(lambda: bundle.main(out, key))
        if complete is not None:
            failures.append("the complete sample stopped: %s" % complete)

        def case(expected, run):
            """The build stops with a message holding the expected text (or one of several)."""
            got = message_of(run)
            wanted = expected if isinstance(expected, tuple) else (expected,)
            if got is None or not any(w in got for w in wanted):
                failures.append("expected a message with %r, got %r" % (" or ".join(wanted), got))

        font = menu.FONT_FILE
        menu.FONT_FILE = os.path.join(folder, "no-such-face.ttf")
        case("Assets.json names the file %s, which is missing" % menu.FONT_FILE,
             lambda: bundle.main(os.path.join(folder, "font"), key))
        menu.FONT_FILE = font

        pictures = dict(menu.PICTURES)
        del menu.PICTURES["ShopFrame"]
        case("no sample picture named ShopFrame", lambda: bundle.main(os.path.join(folder, "picture"), key))
        menu.PICTURES.clear()
        menu.PICTURES.update(pictures)

        font_assets = menu.font_assets
        menu.font_assets = lambda: []
        case(tuple("names shared asset %d, which Assets.json does not hold" % f for f in (menu.FONT, menu.LARGE_FONT)),
             lambda: bundle.main(os.path.join(folder, "shared"), key))
        menu.font_assets = font_assets

        os.remove(os.path.join(out, "ShopFrame.png"))
        case("Assets.json names the file ShopFrame.png, which is missing", lambda: bundle.check_written(out))
        with open(os.path.join(out, "Assets.json")) as f:
            if not any(o["name"] == "ShopFrame" for o in json.load(f)["objects"]):
                failures.append("the picture's object is gone from Assets.json")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("every missing sample asset stops the build with its name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
