"""Steps the game sample's capture scripts share: the sample's test bundle played headless into a
folder, a picture compared with its golden one, and the scripts' regenerate/check command line."""
import argparse
import os
import subprocess
import sys


def play_tests(build, test_filter, folder_variable, folder, size, passed, failure):
    """Plays the tests test_filter names in the sample's test bundle at size, folder_variable
    naming folder; failure (with the player's status) unless the run ends with passed."""
    player = os.path.join(build, "vorna-player")
    bundle = os.path.join(build, "Tests", "Managed", "Game", "GameSampleDataTests")
    env = dict(os.environ, VORNA_TEST_FILTER=test_filter, XDG_DATA_HOME=os.path.join(folder, "home"),
               LANG="C.UTF-8", TZ="UTC")
    env[folder_variable] = folder
    result = subprocess.run([player, "--headless", "--gles", "2", "--frames", "600", "--size", size,
                             "--bundle", bundle], capture_output=True, text=True, timeout=300, env=env)
    out = result.stdout + result.stderr
    if result.returncode != 0 or passed not in out:
        sys.stdout.write(out)
        raise SystemExit(failure % result.returncode)


def play_drive(player, bundle, settings, data, size, variables, gles="2", frames=20000, timeout=600):
    """Plays the sample's drive bundle headless with the test hooks at size on the GL ES device
    gles for at most frames frames, data as XDG_DATA_HOME, settings as the sample's settings file
    and the environment variables given; returns the exit status and the output."""
    env = dict(os.environ, VORNA_SAMPLE_SETTINGS=settings, XDG_DATA_HOME=data, LANG="C.UTF-8", TZ="UTC", **variables)
    result = subprocess.run([player, "--headless", "--gles", gles, "--frames", str(frames), "--test-hooks", "--size", size,
                             "--bundle", bundle], env=env, capture_output=True, text=True, timeout=timeout)
    return result.returncode, result.stdout + result.stderr


def check_picture(actual, golden, fuzz, most_pixels, difference, kept, what, masked=()):
    """Fails when compare -alpha off -metric AE -fuzz counts more than most_pixels differing
    pixels between actual and golden, keeping actual as kept. The boxes of masked (x, y, w, h)
    are left out of the comparison."""
    pair = [actual, golden]
    if masked:
        draw = ["-fill", "black"] + [a for x, y, w, h in masked for a in ("-draw", "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1))]
        pair = [os.path.splitext(difference)[0] + "-%s.png" % side for side in ("actual", "golden")]
        for source, target in zip([actual, golden], pair):
            subprocess.run(["convert", source, "-alpha", "off"] + draw + [target], check=True)
    compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", fuzz, pair[0], pair[1],
                               difference], capture_output=True, text=True)
    text = compared.stderr.strip()
    try:
        differing = float(text.split()[0])
    except (ValueError, IndexError):
        raise SystemExit("compare failed for %s: %s" % (what, text))
    if differing > most_pixels:
        subprocess.run(["cp", actual, kept], check=True)
        raise SystemExit("%s differs from %s in %s pixels (this run's picture: %s)" % (what, golden, text, kept))


def pixel(picture, x, y):
    """The (r, g, b) of picture at x, y (y down), 0-255."""
    text = subprocess.run(["convert", picture, "-format", "%%[fx:int(255*p{%d,%d}.r)] %%[fx:int(255*p{%d,%d}.g)] "
                           "%%[fx:int(255*p{%d,%d}.b)]" % (x, y, x, y, x, y), "info:"],
                          capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in text.split())


# What the GUI must show for a page to be there, beside being up: the result (the battle's page
# from its start) one of its panels.
PAGE_PANELS = {"StageResult": ("clearPanel", "overPanel")}


def shown_lines(path):
    """The lines of a file of what the GUI shows (the test drive's SampleDrive.Shown): "page NAME"
    for each page up, "panel NAME" for each panel shown, "shows NAME" for each page whose panels
    are all shown and "overlay NAME" for each overlay shown; None without the file."""
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return None


def shows(lines, page):
    """Whether the GUI of those lines shows the page: up or with all its panels shown, and with
    one of the panels PAGE_PANELS names for it."""
    if "page " + page not in lines and "shows " + page not in lines:
        return False
    return page not in PAGE_PANELS or any("panel " + p in lines for p in PAGE_PANELS[page])


def near(a, b, most=3):
    return all(abs(p - q) <= most for p, q in zip(a, b))


def main(regenerate, check):
    """Runs regenerate(build) or check(build) as the command line asks."""
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["regenerate", "check"])
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    if args.action == "regenerate":
        regenerate(args.build)
    else:
        check(args.build)
