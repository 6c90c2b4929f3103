#!/usr/bin/env python3
"""Plays the game against the local game server: starts it, points the game at it, runs the game.

  PlayOnline.py --cache DIR -- COMMAND [ARGUMENT ...]

Starts GameServer.py for online play (--online: only registered accounts are answered) with a
fresh key pair in DIR/keys (made with openssl, the private key 0600) and its database
DIR/game.sqlite (kept from run to run) and waits for its port and key; writes
the player's settings, DIR/data/vorna/Game.settings (online play, the server's address and public
key, which is also the account flow's service key), and runs COMMAND with XDG_DATA_HOME=DIR/data, so that the player's data folder (settings and
save) is that of online play. When COMMAND ends the server's standard input is closed, which stops
it; the exit status is COMMAND's.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
START_SECONDS = 120


def start_server(cache, port=0, fresh_keys=True):
    """The server process, its port and its public key; fresh keys unless asked to keep them (a
    restart on the port it had)."""
    keys = os.path.join(cache, "keys")
    if fresh_keys:
        shutil.rmtree(keys, ignore_errors=True)
    log = open(os.path.join(cache, "server.log"), "ab")
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "GameServer.py"), "--key-dir", keys,
                               "--database", os.path.join(cache, "game.sqlite"), "--port", str(port), "--online"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
    log.close()
    lines = {}
    # Two lines, "port N" and "key K"; a server that dies first gives end of file.
    deadline = time.monotonic() + START_SECONDS
    while len(lines) < 2 and time.monotonic() < deadline:
        line = server.stdout.readline().decode("ascii", "replace").strip()
        if not line:
            break
        name, _, value = line.partition(" ")
        lines[name] = value
    if "port" not in lines or "key" not in lines:
        server.kill()
        server.wait()
        raise SystemExit("PlayOnline: the game server did not start (see %s)" % os.path.join(cache, "server.log"))
    return server, int(lines["port"]), lines["key"]


def write_settings(data, port, key):
    folder = os.path.join(data, "vorna")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    path = os.path.join(folder, "Game.settings")
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "w") as f:
        f.write("GameAssets.OnlineMode = true\n")
        f.write("GameAssets.GameServerAddress = http://127.0.0.1:%d\n" % port)
        f.write("GameAssets.ServerPublicKey = %s\n" % key)
        # The server also keeps the accounts: the account flow encrypts passwords with its key.
        f.write("GameCenterKey.ServiceKey = %s\n" % key)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no game command")
    cache = os.path.abspath(args.cache)
    os.makedirs(cache, mode=0o700, exist_ok=True)
    server, port, key = start_server(cache)
    try:
        data = os.path.join(cache, "data")
        write_settings(data, port, key)
        print("PlayOnline: the game server listens on 127.0.0.1:%d (its log: %s)" % (port, os.path.join(cache, "server.log")))
        sys.stdout.flush()
        try:
            return subprocess.run(command, env=dict(os.environ, XDG_DATA_HOME=data)).returncode
        except OSError as e:
            print("PlayOnline: the game did not start: %s" % e, file=sys.stderr)
            return 127
    finally:
        server.stdin.close()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
