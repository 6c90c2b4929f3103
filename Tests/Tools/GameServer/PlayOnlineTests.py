"""PlayOnline.py with a stand-in game: a script that logs in and signs one request by the settings it was given."""
import json
import os
import socket
import stat
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VORNA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
PLAY_ONLINE = os.path.join(SOURCE, "Tools", "GameServer", "PlayOnline.py")
CATALOGUE = os.path.join(SOURCE, "Managed", "Game", "Server", "ServerCatalogue.json")

# The stand-in game: reads the player's settings; as "new" registers acct01 (taken after the first
# run) and logs in as the account flow does, keeping the session token in the file it is given;
# as "again" takes the kept token; as "stranger" names an account never registered. Then posts a
# signed login, checks the reply's signature with the key of the settings, prints what it found
# and exits with 7.
GAME = r'''
import base64, hashlib, http.client, json, os, sys, urllib.parse
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding
settings = {}
with open(os.path.join(os.environ["XDG_DATA_HOME"], "vorna", "Game.settings")) as f:
    for line in f:
        k, _, v = line.partition("=")
        settings[k.strip()] = v.strip()
key = serialization.load_der_public_key(base64.b64decode(settings["GameAssets.ServerPublicKey"]))
c = json.load(open(sys.argv[1]))
labels, texts = c["labels"], c["texts"]
mode, kept = sys.argv[2], sys.argv[3]
address = urllib.parse.urlsplit(settings["GameAssets.GameServerAddress"])
def post(path, form):
    connection = http.client.HTTPConnection(address.hostname, address.port, timeout=30)
    connection.request("POST", path, urllib.parse.urlencode(form), {"Content-Type": "application/x-www-form-urlencoded"})
    return connection.getresponse().read().decode()
def encrypt(text):
    return base64.b64encode(key.encrypt(base64.b64encode(text.encode()), padding.PKCS1v15())).decode()
sha1 = lambda text: hashlib.sha1(text.encode()).hexdigest()
account = "stranger1" if mode == "stranger" else "acct01"
if mode == "new":
    post("/account/register", [("account", "Acct"), ("channel", account), ("password", encrypt("secret1")), ("mail", "a@example.org"),
                               ("invite", ""), ("counter", "1")])
    challenge = json.loads(post("/account/check", [("account", account), ("counter", "2")]))["challenge"]
    first = sha1("secret1" + account)
    login = post("/account/login", [("account", account), ("password", encrypt(first + ":" + sha1(first + challenge))), ("counter", "3")])
    token = dict(urllib.parse.parse_qsl(login[1:]))["token"]
    with open(kept, "w") as f:
        f.write(token)
else:
    token = open(kept).read() if mode == "again" else "tok1"
digest = "5" + account + "tag" + "1" + token
plain = base64.b64encode(hashlib.md5(digest.encode()).hexdigest().encode())
signature = base64.b64encode(key.encrypt(plain, padding.PKCS1v15())).decode()
form = [(labels["M59"], account), (labels["M50"], token), (labels["F1"], "tag"), (labels["F2"], "1"), (labels["F3"], "0"),
        (texts["sequenceField"], "5"), (texts["signatureField"], signature)]
body = post("/p1", form)
signed, _, document = body[1:].partition(texts["separator"])
key.verify(base64.b64decode(signed), document.encode(), padding.PKCS1v15(), hashes.SHA1())
assert settings["GameCenterKey.ServiceKey"] == settings["GameAssets.ServerPublicKey"], "the account flow's key"
reply = json.loads(document)
print(json.dumps({"online": settings["GameAssets.OnlineMode"], "port": address.port, "status": reply[texts["statusMember"]],
                  "message": reply.get(texts["messageMember"]), "key": settings["GameAssets.ServerPublicKey"]}))
sys.exit(7)
'''


class PlayOnlineTests(unittest.TestCase):
    def play(self, cache, *game):
        return subprocess.run([sys.executable, PLAY_ONLINE, "--cache", cache, "--"] + list(game),
                              capture_output=True, text=True, timeout=240)

    def test_the_game_plays_against_a_server_with_fresh_keys_that_stops_with_it(self):
        with tempfile.TemporaryDirectory() as cache:
            runs = []
            # Two sessions, then the second one's login again: the server's database outlived its run;
            # then an account the server never registered, refused as online play has no scripted peers.
            for mode in ("new", "new", "again", "stranger"):
                done = self.play(cache, sys.executable, "-c", GAME, CATALOGUE, mode, os.path.join(cache, "kept-token"))
                self.assertEqual(7, done.returncode, "the game's exit status: " + done.stderr)
                runs.append(json.loads(done.stdout.splitlines()[-1]))
                key_file = os.path.join(cache, "keys", "server-key.pem")
                self.assertEqual(0o600, stat.S_IMODE(os.stat(key_file).st_mode))
                self.assertEqual(0o700, stat.S_IMODE(os.stat(os.path.join(cache, "keys")).st_mode))
                settings = os.path.join(cache, "data", "vorna", "Game.settings")
                self.assertEqual(0o600, stat.S_IMODE(os.stat(settings).st_mode))
                with self.assertRaises(OSError, msg="the server stopped with the game"):
                    socket.create_connection(("127.0.0.1", runs[-1]["port"]), timeout=5).close()
            with open(CATALOGUE, encoding="utf-8") as f:
                success = json.load(f)["texts"]["success"]
            self.assertEqual([("true", success, None), ("true", success, None), ("true", "NG", "refused"), ("true", "NG", "refused")],
                             [(r["online"], r["status"], r["message"]) for r in runs])
            self.assertEqual(4, len({r["key"] for r in runs}), "each run makes its own keys")

    def test_a_game_that_cannot_start_still_stops_the_server(self):
        with tempfile.TemporaryDirectory() as cache:
            done = self.play(cache, os.path.join(cache, "no-such-game"))
            self.assertNotEqual(0, done.returncode)
            port = int(done.stdout.split("127.0.0.1:")[1].split()[0])
            with self.assertRaises(OSError):
                socket.create_connection(("127.0.0.1", port), timeout=5).close()


if __name__ == "__main__":
    unittest.main()
