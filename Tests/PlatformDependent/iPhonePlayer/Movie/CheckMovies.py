#!/usr/bin/env python3
"""Plays the movie probe bundle headless, one run per case, and checks what the player showed,
logged and sounded: the sample movie in each scaling mode (its colour bars where the mode puts
them, on GL ES 2.0 and once on 1.1, against the movie's own first picture decoded by ffmpeg), its
length in frames, the game's clock across it and its tone; movies made here by ffmpeg (a small one
unscaled on a wide screen, an odd-sized one turned by its rotation, a 30 fps WebM, a 25 fps one)
showing ffmpeg's own picture for the time within 40 dB, for their length; a missing, a damaged, a
pictureless, a stalled, a cut movie, a FIFO, a device and a folder each ending with one line, the
game going on; an https movie refused with one line until SSL_CERT_FILE trusts its server; an Ogg download from a local server played by its tone, a cut one refused.

usage: CheckMovies.py PLAYER BUNDLE WORK_FOLDER
"""
import http.server
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import threading
import time
import wave

WIDTH, HEIGHT = 320, 480
MOVIE_WIDTH, MOVIE_HEIGHT = 160, 120
BACKGROUND = (51, 102, 153)
GAME = (255, 128, 0)
FPS = 30
MOVIE_FRAMES = 60
# Player frames 1-3 are the game's; the movie is asked for in the third.
FIRST_MOVIE_FRAME = 4
STEP = 1.0 / FPS
STALL_SECONDS = 40

failures = []


def fail(text):
    failures.append(text)
    print("FAIL " + text)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def make_handler(folder, stop):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            path = self.path.split("?")[0]
            if path.startswith("/stall/"):
                # Takes the request and answers nothing until the test ends.
                stop.wait(STALL_SECONDS)
                return
            name = os.path.join(folder, os.path.basename(path))
            if not os.path.isfile(name):
                self.send_error(404)
                return
            with open(name, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
    return Handler


def run(player, bundle, frames, env, capture=None, wav=None, extra=()):
    args = [player, "--headless", "--test-hooks", "--bundle", bundle, "--frames", str(frames)] + list(extra)
    if capture:
        args += ["--capture", capture]
    if wav:
        args += ["--audio-wav", wav]
    full = dict(os.environ)
    full.update(env)
    # A variable given as None is left out.
    full = {k: v for k, v in full.items() if v is not None}
    started = time.monotonic()
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=full, timeout=300)
    text = result.stdout.decode("utf-8", "replace")
    if result.returncode != 0:
        print(text)
        fail("%s: the player ended with status %d after %.1f s" % (env, result.returncode, time.monotonic() - started))
    return text


def rgb(path, width, height):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], stdout=subprocess.PIPE, check=True).stdout
    if len(data) != width * height * 3:
        raise RuntimeError("%s is not %dx%d" % (path, width, height))
    return data


def pixel(data, width, x, y):
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


def near(a, b, tolerance):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def placement(mode):
    """The movie's placed size and its top-left corner on the screen."""
    w, h = MOVIE_WIDTH, MOVIE_HEIGHT
    if mode in (1, 2):
        scale = (min if mode == 1 else max)(WIDTH / w, HEIGHT / h)
        w, h = round(w * scale), round(h * scale)
    elif mode == 3:
        w, h = WIDTH, HEIGHT
    return w, h, int((WIDTH - w) / 2), int((HEIGHT - h) / 2)


def uniform(reference, mx, my, radius=3):
    centre = pixel(reference, MOVIE_WIDTH, mx, my)
    for y in range(my - radius, my + radius + 1):
        for x in range(mx - radius, mx + radius + 1):
            if not (0 <= x < MOVIE_WIDTH and 0 <= y < MOVIE_HEIGHT) or not near(pixel(reference, MOVIE_WIDTH, x, y), centre, 6):
                return None
    return centre


def check_layout(mode, capture, reference):
    shown = rgb(capture, WIDTH, HEIGHT)
    w, h, left, top = placement(mode)
    inside = outside = 0
    for y in range(2, HEIGHT, 6):
        for x in range(2, WIDTH, 6):
            got = pixel(shown, WIDTH, x, y)
            mx = int((x + 0.5 - left) * MOVIE_WIDTH / w)
            my = int((y + 0.5 - top) * MOVIE_HEIGHT / h)
            if x < left - 1 or x > left + w or y < top - 1 or y > top + h:
                outside += 1
                if not near(got, BACKGROUND, 2):
                    fail("mode %d: (%d, %d) is %s, not the background %s" % (mode, x, y, got, BACKGROUND))
                    return
                continue
            expected = uniform(reference, mx, my) if 0 <= mx < MOVIE_WIDTH and 0 <= my < MOVIE_HEIGHT else None
            if expected is None:
                continue
            inside += 1
            if not near(got, expected, 24):
                fail("mode %d: (%d, %d) is %s, the movie's (%d, %d) is %s" % (mode, x, y, got, mx, my, expected))
                return
    enough_outside = {0: 2000, 1: 1500, 2: 0, 3: 0}[mode]
    if inside < 300 or outside < enough_outside:
        fail("mode %d: only %d movie and %d background points checked" % (mode, inside, outside))


def tone_frequency(path, start_seconds, seconds):
    """The frequency of the loudest stretch's tone by its rising zero crossings, and its peak."""
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(data) // 2), data)[0::2]
    first = int(start_seconds * rate)
    part = samples[first:first + int(seconds * rate)]
    if len(part) < rate * seconds * 0.9:
        return 0.0, 0
    crossings = [i + a / float(a - b) for i, (a, b) in enumerate(zip(part, part[1:])) if a < 0 <= b and a != b]
    if len(crossings) < 10:
        return 0.0, max(abs(s) for s in part)
    return (len(crossings) - 1) * rate / (crossings[-1] - crossings[0]), max(abs(s) for s in part)


def psnr(a, b):
    """Of two pictures' bytes, in dB (1000 when equal)."""
    total = sum((p - q) * (p - q) for p, q in zip(a, b))
    return 1000.0 if total == 0 else 10 * math.log10(255.0 * 255 * len(a) / total)


def crop(data, width, left, top, w, h):
    return b"".join(data[((top + y) * width + left) * 3:((top + y) * width + left + w) * 3] for y in range(h))


def ffmpeg_picture(movie, index):
    """The movie's picture of that index as ffmpeg decodes it (turned as it turns it), RGB."""
    return subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", movie, "-vf", "select=eq(n\\,%d)" % index, "-frames:v", "1",
                           "-f", "rawvideo", "-pix_fmt", "rgb24", "-"], stdout=subprocess.PIPE, check=True).stdout


def make_movie(path, size, rate, seconds, codec, rotate=False):
    plain = path + ".plain" + os.path.splitext(path)[1] if rotate else path
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-threads", "1", "-f", "lavfi", "-i",
                    "testsrc=size=%s:rate=%d,hue=h=t*720" % (size, rate), "-t", str(seconds)] + codec + ["-y", plain], check=True)
    if rotate:
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90", "-y", path],
                       check=True)


def one_line(text, needle):
    return [line for line in text.splitlines() if needle in line]


def next_frame_clocks(text):
    found = re.search(r"MovieProbe: next frame, game time ([0-9.]+) s, real time ([0-9.]+) s", text)
    return (float(found.group(1)), float(found.group(2))) if found else None


def main():
    player, bundle, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    movie = os.path.join(bundle, "Data", "Raw", "SampleMovie.mp4")
    reference = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", movie, "-frames:v", "1", "-f", "rawvideo",
                                "-pix_fmt", "rgb24", "-"], stdout=subprocess.PIPE, check=True).stdout

    served = os.path.join(work, "served")
    os.makedirs(served)
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", os.path.join(work, "tone.wav"), "synth", "1.5", "sine", "660"],
                   check=True)
    subprocess.run(["oggenc", "-Q", "-o", os.path.join(served, "tone.ogg"), os.path.join(work, "tone.wav")], check=True)
    with open(os.path.join(served, "tone.ogg"), "rb") as f:
        ogg = f.read()
    # Cut inside the Vorbis set-up header, which a decoder needs before any sound.
    with open(os.path.join(served, "cut.ogg"), "wb") as f:
        f.write(ogg[:1500])
    with open(movie, "rb") as f:
        movie_bytes = f.read()
    damaged = os.path.join(work, "damaged.mp4")
    with open(damaged, "wb") as f:
        f.write(movie_bytes[:len(movie_bytes) // 2])
    pictureless = os.path.join(work, "sound-only.mp4")
    shutil.copy(os.path.join(served, "tone.ogg"), pictureless)

    stop = threading.Event()
    server = Server(("127.0.0.1", 0), make_handler(served, stop))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d" % server.server_address[1]
    try:
        # Each scaling mode a second into the movie.
        for mode in range(4):
            capture = os.path.join(work, "mode%d.png" % mode)
            run(player, bundle, FIRST_MOVIE_FRAME + FPS, {"VORNA_MOVIE": "SampleMovie.mp4", "VORNA_MOVIE_SCALING": str(mode)}, capture)
            check_layout(mode, capture, reference)
        # The GL ES 1.1 device's screen shows it the same.
        capture = os.path.join(work, "gles1.png")
        run(player, bundle, FIRST_MOVIE_FRAME + FPS, {"VORNA_MOVIE": "SampleMovie.mp4", "VORNA_MOVIE_SCALING": "2"}, capture,
            extra=("--gles", "1"))
        check_layout(2, capture, reference)

        # The last picture is the movie's sixtieth frame; the next frame is the game's, whose clock
        # did not run meanwhile while the real clock ran through the movie.
        last = os.path.join(work, "last.png")
        run(player, bundle, FIRST_MOVIE_FRAME + MOVIE_FRAMES - 1, {"VORNA_MOVIE": "SampleMovie.mp4"}, last)
        check_layout(1, last, reference)
        after = os.path.join(work, "after.png")
        sound = os.path.join(work, "movie.wav")
        text = run(player, bundle, FIRST_MOVIE_FRAME + MOVIE_FRAMES + 2, {"VORNA_MOVIE": "SampleMovie.mp4"}, after, sound)
        shown = rgb(after, WIDTH, HEIGHT)
        for x, y in ((5, 5), (160, 240), (300, 470)):
            if not near(pixel(shown, WIDTH, x, y), GAME, 2):
                fail("after the movie (%d, %d) is %s, not the game's %s" % (x, y, pixel(shown, WIDTH, x, y), GAME))
        clocks = next_frame_clocks(text)
        if clocks is None or clocks[0] > 2 * STEP or abs(clocks[1] - (MOVIE_FRAMES + 1) * STEP) > 0.001:
            fail("the clocks from the movie's request to the next frame: %s (game, real)" % (clocks,))
        order = [m.group(0) for m in re.finditer(r"MovieProbe: (paused (true|false) at frame \d+|next frame)", text)]
        if order[:3] != ["MovieProbe: paused true at frame 3", "MovieProbe: paused false at frame 3", "MovieProbe: next frame"]:
            fail("pause, resume and the next frame came as %s" % order)
        frequency, peak = tone_frequency(sound, 3 * STEP + 0.5, 1.0)
        if abs(frequency - 440) > 3 or peak < 3000:
            fail("the movie's sound: %.1f Hz at peak %d, not its 440 Hz tone" % (frequency, peak))

        # Movies as encoders make them: on a screen of their shown size (or the small one centred on
        # a wide screen, unscaled), the picture at the stepped clock's time is ffmpeg's own.
        made = [("small", "200x100", 25, 2, ["-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"], ".mp4", False,
                 480, 320, 140, 110, 200, 100, 31),
                ("turned", "641x359", 30, 1, ["-c:v", "mpeg4", "-q:v", "4"], ".mp4", True, 359, 641, 0, 0, 359, 641, 23),
                ("webm", "641x359", 30, 1, ["-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8"], ".webm", False,
                 641, 359, 0, 0, 641, 359, 20)]
        for name, size, rate, seconds, codec, extension, rotate, width, height, left, top, w, h, step in made:
            path = os.path.join(work, name + extension)
            make_movie(path, size, rate, seconds, codec, rotate)
            capture = os.path.join(work, name + ".png")
            run(player, bundle, FIRST_MOVIE_FRAME + step, {"VORNA_MOVIE": path, "VORNA_MOVIE_SCALING": "0"}, capture,
                extra=("--size", "%dx%d" % (width, height)))
            index = int(step * STEP * rate + 1e-6)
            quality = psnr(crop(rgb(capture, width, height), width, left, top, w, h), ffmpeg_picture(path, index))
            if quality < 40:
                fail("%s movie: %.1f dB against ffmpeg's picture %d at %.3f s" % (name, quality, index, step * STEP))
            if name == "small":
                shown = rgb(capture, width, height)
                if not near(pixel(shown, width, left - 2, top + 10), BACKGROUND, 2):
                    fail("small movie: the background beside it is %s" % (pixel(shown, width, left - 2, top + 10),))
                # Two seconds at 25 pictures a second last 60 frames of the stepped clock.
                text = run(player, bundle, FIRST_MOVIE_FRAME + seconds * FPS + 2, {"VORNA_MOVIE": path, "VORNA_MOVIE_SCALING": "0"},
                           extra=("--size", "%dx%d" % (width, height)))
                clocks = next_frame_clocks(text)
                if clocks is None or abs(clocks[1] - (seconds * FPS + 1) * STEP) > 0.001:
                    fail("small movie: the clocks from its request to the next frame: %s, not %.4f s" % (clocks, (seconds * FPS + 1) * STEP))

        # Failures end the movie at once with one line naming it; the game goes on. A cut movie
        # plays what it has first.
        streamable = os.path.join(work, "streamable.mp4")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", movie, "-c", "copy", "-movflags", "+faststart", "-y", streamable], check=True)
        with open(streamable, "rb") as f:
            whole = f.read()
        cut = os.path.join(work, "cut.mp4")
        with open(cut, "wb") as f:
            f.write(whole[:len(whole) // 2])
        fifo = os.path.join(work, "fifo.mp4")
        os.mkfifo(fifo)
        cases = [("missing", "missing.mp4", "Data/Raw/missing.mp4", "No such file or directory"),
                 ("damaged", damaged, damaged, ""),
                 ("pictureless", pictureless, pictureless, "no video stream"),
                 ("stalled", base + "/stall/movie.mp4", base + "/stall/movie.mp4", "no answer"),
                 ("FIFO", fifo, fifo, "it is not a regular file"),
                 ("device", "/dev/zero", "/dev/zero", "it is not a regular file"),
                 ("folder", served, served, "it is a folder, not a file")]
        for name, path, named, why in cases:
            started = time.monotonic()
            text = run(player, bundle, 8, {"VORNA_MOVIE": path})
            lines = one_line(text, "could not be played")
            if len(lines) != 1 or named not in lines[0] or why not in lines[0]:
                fail("%s movie: the lines %s, not one naming %s and %r" % (name, lines, named, why))
            clocks = next_frame_clocks(text)
            if clocks is None or abs(clocks[1] - STEP) > 0.001:
                fail("%s movie: it did not end at once (clocks %s) after %.1f s" % (name, clocks, time.monotonic() - started))
        # Over https the server's certificate is checked: a self-signed one is refused with one line
        # until SSL_CERT_FILE trusts it.
        key, certificate = os.path.join(work, "server.key"), os.path.join(work, "server.crt")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        shutil.copy(streamable, os.path.join(served, "secure.mp4"))
        tls = subprocess.Popen(["openssl", "s_server", "-WWW", "-accept", "0", "-cert", certificate, "-key", key], cwd=served,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            port = None
            while port is None:
                line = tls.stdout.readline()
                if not line:
                    break
                if line.startswith("ACCEPT "):
                    port = int(line.rsplit(":", 1)[1])
            threading.Thread(target=tls.stdout.read, daemon=True).start()
            url = "https://127.0.0.1:%s/secure.mp4" % port
            text = run(player, bundle, 8, {"VORNA_MOVIE": url, "SSL_CERT_FILE": None})
            lines = one_line(text, "could not be played")
            if len(lines) != 1 or url + " could not be played: the server's certificate was refused" not in lines[0]:
                fail("https movie of a self-signed server: the lines %s, not one refusing it" % lines)
            text = run(player, bundle, FIRST_MOVIE_FRAME + MOVIE_FRAMES + 2, {"VORNA_MOVIE": url, "SSL_CERT_FILE": certificate})
            clocks = next_frame_clocks(text)
            if one_line(text, "The movie") or clocks is None or abs(clocks[1] - (MOVIE_FRAMES + 1) * STEP) > 0.001:
                fail("https movie with its certificate trusted: lines %s, clocks %s" % (one_line(text, "The movie"), clocks))
        finally:
            tls.terminate()
            tls.wait()

        text = run(player, bundle, 50, {"VORNA_MOVIE": cut})
        lines = one_line(text, "The movie")
        if len(lines) != 1 or "file://" + cut + " stopped at 0." not in lines[0] or "of 2.00 s" not in lines[0]:
            fail("cut movie: the lines %s, not one saying where it stopped" % lines)
        clocks = next_frame_clocks(text)
        if clocks is None or not 20 * STEP < clocks[1] < 40 * STEP:
            fail("cut movie: it did not play its first half and end (clocks %s)" % (clocks,))

        # The Ogg download plays its 660 Hz tone; a cut one gives no clip and says why.
        sound = os.path.join(work, "ogg.wav")
        text = run(player, bundle, 90, {"VORNA_OGG_URL": base + "/sounds/tone.ogg?v=1"}, wav=sound)
        if not one_line(text, "MovieProbe: clip tone.ogg, 44100 Hz, 1.50 s"):
            fail("the Ogg download gave no clip named tone.ogg of 1.5 s")
        frequency, peak = tone_frequency(sound, 1.0, 0.5)
        if abs(frequency - 660) > 3 or peak < 3000:
            fail("the Ogg clip's sound: %.1f Hz at peak %d, not its 660 Hz tone" % (frequency, peak))
        text = run(player, bundle, 30, {"VORNA_OGG_URL": base + "/sounds/cut.ogg"})
        if not one_line(text, "MovieProbe: no clip from") or len(one_line(text, "could not be loaded")) != 1:
            fail("the cut Ogg download gave a clip or no one line saying why")
    finally:
        stop.set()
        server.shutdown()

    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
