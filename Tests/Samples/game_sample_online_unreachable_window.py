#!/usr/bin/env python3
"""The game sample's login in a real 1136 x 640 window, with the mouse and the keyboard only, when
no game server answers it: the account id and password typed, Start, and then:

  a closed port (the address of a game server started here with fresh keys and stopped again):
      the connection watcher's question to try again comes up and the log has one line naming the
      address and why; the server is started again on its port with its keys and the account in
      its database, and the question's Try again logs in (the server's log holds the game's login);
  a closed port for the registration form, each field typed and Submit: the same question and
      line; the server started again, Try again registers the account (the server's log and
      database hold it);
  a refused certificate (an https front made here with openssl, its certificate signed by
      itself): the same question and a line naming the https address and the certificate; Try
      again tries again (the front sees a second handshake) and the question comes again.

  game_sample_online_unreachable_window.py PLAYER DRIVE_BUNDLE"""
import json
import os
import signal
import socket
import sqlite3
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

_HERE = os.path.dirname(os.path.abspath(__file__))
_ROOT = os.path.dirname(os.path.dirname(_HERE))
sys.path.insert(0, _HERE)
sys.path.insert(0, os.path.join(_ROOT, "Tools", "GameServer"))

import game_sample_online_window as road  # noqa: E402
import game_sample_window as gw  # noqa: E402
import GameState  # noqa: E402
import PlayOnline  # noqa: E402
from player_window_click import SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402
from window_frames import WindowFrames  # noqa: E402

LINE = "AccountFlow: the account server at %s/account/ did not answer: "


class Front:
    """An https listener on 127.0.0.1 whose certificate (made with openssl, signed by itself) no
    client trusts: it counts the handshakes tried on it."""

    def __init__(self, folder, port):
        key, cert = os.path.join(folder, "front-key.pem"), os.path.join(folder, "front-cert.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                        "-days", "1", "-subj", "/CN=127.0.0.1"], check=True, capture_output=True, timeout=120)
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(cert, key)
        self.listener = socket.create_server(("127.0.0.1", port))
        self.handshakes = 0
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.handshakes += 1
            connection.settimeout(10)
            try:
                with self.context.wrap_socket(connection, server_side=True):
                    pass
            except (OSError, ssl.SSLError):
                connection.close()

    def close(self):
        self.listener.close()


def log_names(port):
    with urllib.request.urlopen("http://127.0.0.1:%d/__log" % port, timeout=30) as reply:
        return [e["request"] for e in json.loads(reply.read())]


def said(out, line):
    """How many times the log says line (at a line's start: the drive echoes warnings after a mark)."""
    return sum(1 for shown in out().splitlines() if shown.startswith(line))


def login(w, problems):
    if not gw.follow(w, [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Login")], w.showing, problems):
        return False
    for point, text in road.LOGIN_FIELDS:
        road.type_into(w, point, text, problems)
    w.until(lambda: w.tap(road.LOGIN_START), lambda: road.popup(w), 5)
    return True


def asked(w, out, line, times, problems, what):
    """The question to try again up, with its log line said times times."""
    if not wait_for(lambda: road.popup(w) and said(out, line) >= times, gw.PAGE_DEADLINE, 0.2):
        problems.append("%s: no question to try again with the line %r (%d times); the pages up are %s; the log: %s"
                        % (what, line, times, w.up(), out()[-3000:]))
        return False
    if not w.retry_shown():
        problems.append("%s: the pop-up up is not the two-button question" % what)
        return False
    return True


def closed_port(w, out, folder, port, problems):
    address = "http://127.0.0.1:%d" % port
    line = LINE % address
    if not login(w, problems) or not asked(w, out, line, 1, problems, "a closed port"):
        return
    reason = out()[out().index(line) + len(line):].split("\n", 1)[0]
    if not reason.strip():
        problems.append("the line names no reason")
    register(folder)
    server, _, _ = PlayOnline.start_server(folder, port, fresh_keys=False)
    try:
        if not w.until(lambda: w.tap(road.POPUP_YES), lambda: not road.popup(w), 5):
            problems.append("the question stayed after clicks on Try again")
            return
        # Logged in: the account flow's check and login, then the game's own login.
        if not wait_for(lambda: "Login" in log_names(port), gw.PAGE_DEADLINE, 0.5):
            problems.append("Try again did not log in at the server started again; its log: %s" % log_names(port))
        elif said(out, line) != 1:
            problems.append("the login tried again found no server again")
    finally:
        road.PlayOnline_stop(server)


def closed_port_register(w, out, folder, port, problems):
    """The registration form typed and sent to a closed port: the question and its line; Try
    again, with the server started again on its port, registers the account."""
    address = "http://127.0.0.1:%d" % port
    line = LINE % address
    if not gw.follow(w, [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Login"), ("Login", road.REGISTER, "Register")],
                     w.showing, problems):
        return
    for point, text in road.FORM:
        road.type_into(w, point, text, problems)
    w.until(lambda: w.tap(road.SUBMIT), lambda: road.popup(w), 5)
    if not asked(w, out, line, 1, problems, "a registration to a closed port"):
        return
    server, _, _ = PlayOnline.start_server(folder, port, fresh_keys=False)
    try:
        if not w.until(lambda: w.tap(road.POPUP_YES), lambda: not road.popup(w) or not w.retry_shown(), 5):
            problems.append("the registration's question stayed after clicks on Try again")
            return
        if not wait_for(lambda: "account register" in log_names(port), gw.PAGE_DEADLINE, 0.5):
            problems.append("Try again sent no registration to the server started again; its log: %s" % log_names(port))
        elif said(out, line) != 1:
            problems.append("the registration tried again found no server again")
        else:
            with sqlite3.connect(os.path.join(folder, "game.sqlite")) as db:
                if db.execute("SELECT COUNT(*) FROM players WHERE account = ?", (road.ACCOUNT,)).fetchone()[0] != 1:
                    problems.append("the registration tried again kept no account %s" % road.ACCOUNT)
    finally:
        road.PlayOnline_stop(server)


def register(folder):
    """The account the login types, kept in the server's database as its registration keeps it."""
    db = sqlite3.connect(os.path.join(folder, "game.sqlite"))
    try:
        GameState.create_tables(db)
        problem = GameState.Accounts(db, None).register("register", road.ACCOUNT, road.NICKNAME, road.PASSWORD, road.ADDRESS, "",
                                                        GameState.load_rules())
        if problem != ("registered", None):
            raise SystemExit("the account was not registered: %s" % (problem,))
        db.commit()
    finally:
        db.close()


def refused_certificate(w, out, folder, port, problems):
    front = Front(folder, port)
    try:
        line = LINE % ("https://127.0.0.1:%d" % port)
        if not login(w, problems) or not asked(w, out, line, 1, problems, "a refused certificate"):
            return
        reason = out()[out().index(line) + len(line):].split("\n", 1)[0]
        if "certificate" not in reason.lower():
            problems.append("the line's reason %r does not name the certificate" % reason)
        seen = front.handshakes
        if not w.until(lambda: w.tap(road.POPUP_YES), lambda: front.handshakes > seen, 5):
            problems.append("Try again tried no second handshake")
            return
        asked(w, out, line, 2, problems, "the refused certificate tried again")
    finally:
        front.close()


def play(player, bundle, folder, scheme, case):
    server, port, key = PlayOnline.start_server(folder)
    road.PlayOnline_stop(server)
    settings = PlayOnline.write_settings(folder, port, key)
    if scheme == "https":
        with open(settings, encoding="utf-8") as f:
            text = f.read()
        with open(settings, "w", encoding="utf-8") as f:
            f.write(text.replace("http://127.0.0.1", "https://127.0.0.1"))
    xvfb, number = start_xvfb("1280x720x24")
    run = None
    try:
        if not number:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        run, env, window_id = gw.start_player(player, bundle, settings, folder, number)

        def out():
            with open(os.path.join(folder, "out.txt"), encoding="utf-8", errors="replace") as f:
                return f.read()

        if window_id is None:
            print("no player window:\n" + out(), file=sys.stderr)
            return 1
        problems = []
        frames = WindowFrames(env["DISPLAY"], window_id)
        w = gw.Window(env, window_id, folder, frames, os.path.join(folder, "pages.txt"))
        w.retry_shown = lambda: road.two_buttons(w)
        try:
            case(w, out, folder, port, problems)
        finally:
            frames.close()
        run.send_signal(signal.SIGTERM)
        if run.wait(timeout=60) != 0:
            problems.append("exit status %d" % run.returncode)
        # With the server down on purpose, a lesson the game reports then fails too (when the
        # player gets to it before the server is back depends on the machine's load).
        problems += gw.log_problems(out(), (LINE.split("%s")[0], "GameConnection: CompleteTutorLesson failed: "))
        if problems:
            print("%s: %s:\n%s" % (scheme, "; ".join(problems), out()[-4000:]), file=sys.stderr)
            return 1
        return 0
    finally:
        gw.end_window(run, xvfb)


def main():
    if len(sys.argv) != 3:
        print("usage: game_sample_online_unreachable_window.py PLAYER DRIVE_BUNDLE", file=sys.stderr)
        return 2
    player, bundle = sys.argv[1:]
    if missing_tools("Xvfb", "xdotool", "import", "openssl"):
        return SKIP
    started = time.monotonic()
    for scheme, case in [("http", closed_port), ("http", closed_port_register), ("https", refused_certificate)]:
        with tempfile.TemporaryDirectory() as folder:
            status = play(player, bundle, folder, scheme, case)
            if status != 0:
                return status
    print("a login and a registration to a closed port and a login to a refused certificate each asked to try again in the "
          "window, with their lines, in %.0f s"
          % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
