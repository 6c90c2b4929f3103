"""The game server's accounts and their games in its database, against a client written here the
way the game's account flow and connection send their forms."""
import base64
import hashlib
import http.client
import json
import os
import random
import subprocess
import sqlite3
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request

SOURCE = os.environ.get("VORNA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "Tools", "GameServer"))
import GameServer  # noqa: E402
import GameState  # noqa: E402

from cryptography.hazmat.primitives import hashes  # noqa: E402
from cryptography.hazmat.primitives.asymmetric import padding  # noqa: E402

CATALOGUE = os.path.join(SOURCE, "Managed", "Game", "Server", "ServerCatalogue.json")


def sha1(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()


class Client:
    """One player: the account flow's requests, then signed game requests under its session."""

    def __init__(self, test, port, name, nickname, password="secret1"):
        self.test, self.port, self.name, self.nickname, self.password = test, port, name, nickname, password
        self.token = None
        self.sequence = 1 << 32
        self.counter = 0

    def call(self, path, fields):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            connection.request("POST", path, urllib.parse.urlencode(fields), {"Content-Type": GameServer.FORM_TYPE})
            return connection.getresponse().read().decode("utf-8")
        finally:
            connection.close()

    def account(self, path, fields):
        """An account flow's form, with the flow's counter after it."""
        self.counter += 1
        return self.call(path, fields + [("counter", str(self.counter))])

    def encrypt(self, text):
        inner = base64.b64encode(text.encode("utf-8"))
        return base64.b64encode(self.test.key.public_key().encrypt(inner, padding.PKCS1v15())).decode("ascii")

    def register(self):
        return self.account("/account/register", [("account", self.nickname), ("channel", self.name),
                                                  ("password", self.encrypt(self.password)), ("mail", "t@example.org"),
                                                  ("invite", "")])

    def login(self, password=None):
        check = json.loads(self.account("/account/check", [("account", self.name)]))
        if check["status"] != "ok":
            return check
        first = sha1((password or self.password) + self.name)
        reply = self.account("/account/login", [("account", self.name),
                                                ("password", self.encrypt(first + ":" + sha1(first + check["challenge"])))])
        values = dict(urllib.parse.parse_qsl(reply[1:]))
        self.token = values.get("token")
        return values

    def fields(self, request, values, sequence=None, token=None):
        protocol = self.test.protocol
        self.sequence += 1
        form = [(key, str(values[name])) for key, name in protocol.form_fields(request)]
        form = ([(protocol.account_field, self.name), (protocol.token_field, token or self.token)] + form
                + [(protocol.texts["sequenceField"], str(sequence or self.sequence))])
        digest = hashlib.md5(protocol.digest_input(request, form).encode("utf-8")).hexdigest()
        cipher = self.test.key.public_key().encrypt(base64.b64encode(digest.encode("ascii")), padding.PKCS1v15())
        return form + [(protocol.texts["signatureField"], base64.b64encode(cipher).decode("ascii"))]

    def send(self, request_name, token=None, **values):
        """The reply document of a game request, with its members by label; under the client's
        session unless another token is given."""
        request = self.test.protocol.by_name[request_name]
        return self.test.document(self.call(request["path"], self.fields(request, values, token=token)))


class GameStateTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.keys = os.environ.get("GAME_SERVER_KEYS") or tempfile.mkdtemp()
        cls.key = GameServer.load_key(cls.keys)
        with open(CATALOGUE, encoding="utf-8") as f:
            cls.catalogue = json.load(f)
        cls.protocol = GameServer.Protocol(cls.catalogue, cls.key)
        cls.label_of = {text: label for label, text in cls.catalogue["labels"].items() if label.startswith("M")}

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.folder.name, "game.sqlite")
        self.server = self.start()

    def tearDown(self):
        self.stop(self.server)
        self.folder.cleanup()

    def start(self, online=False):
        server = GameServer.make_server(CATALOGUE, self.key, database=self.database, online=online)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server

    @staticmethod
    def stop(server):
        server.shutdown()
        server.server_close()
        server.state.store.close()

    @property
    def port(self):
        return self.server.server_address[1]

    def document(self, body):
        """The signed reply's document with member texts turned back into labels."""
        self.assertTrue(body.startswith("|"), body)
        signature, document = body[1:].split(self.catalogue["texts"]["separator"], 1)
        self.key.public_key().verify(base64.b64decode(signature), document.encode("utf-8"), padding.PKCS1v15(), hashes.SHA1())

        def labelled(value):
            if isinstance(value, dict):
                return {self.label_of.get(k, k): labelled(v) for k, v in value.items()}
            return value
        return labelled(json.loads(document))

    def player(self, name="tester1", nickname="Tester"):
        client = Client(self, self.port, name, nickname)
        self.assertEqual("registered", client.register())
        self.assertEqual("1", client.login()["status"])
        return client

    def snapshot(self):
        db = sqlite3.connect(self.database)
        try:
            return [line for line in db.iterdump() if "sqlite_sequence" not in line]
        finally:
            db.close()

    def log(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        connection.request("GET", "/__log")
        entries = json.loads(connection.getresponse().read())
        connection.close()
        return entries

    def wallet(self, name):
        db = sqlite3.connect(self.database)
        try:
            return db.execute("SELECT gold, gems FROM players WHERE account = ?", (name,)).fetchone()
        finally:
            db.close()

    def test_a_registered_player_plays_the_road_and_the_server_decides_and_keeps_it(self):
        tester = self.player()
        login = tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        self.assertEqual("OK", login["status"])
        self.assertEqual(("tester1", "Tester", "100", "50"), tuple(login["M1"][m] for m in ("M59", "M60", "M63", "M22")))
        self.assertEqual(["1001", "1002", "1003"], [row[1] for row in login["M2"][1:]], "the starting team")
        self.assertEqual([["h"]], login["M5"], "no stage played yet")
        defaults = {r["name"]: r["defaultReply"] for r in self.catalogue["requests"]}
        self.assertEqual(set(defaults["Login"]["M1"]), set(login["M1"]), "the player record holds the members the client reads")
        enter = tester.send("EnterStage", stageId=401, allyId="")
        self.assertEqual(set(defaults["EnterStage"]["M111"]), set(enter["M111"]), "and so does the status")
        self.assertEqual("90", enter["M111"]["M63"], "the cost paid")
        run = enter["M17"]
        # What the client claims as its rewards is not what it gets.
        finish = tester.send("FinishStage", runId=run, stageId=401, rewardA=99999, rewardB=99999, rewardC=0, finished=1, won=1, elapsedSeconds=30, kills=5, bestCombo=0,
                             **{"extras[0]": 0, "extras[1]": 0, "extras[2]": 0})
        self.assertEqual("OK", finish["status"])
        self.assertEqual("140", finish["M111"]["M63"], "first clear: 50 gold")
        self.assertEqual(["401", "1", "1"], finish["M5"][1][1:4], "stage 401 finished and won once")
        self.assertEqual("4205", finish["M4"][1][1], "the first clear's item")
        self.assertEqual(finish["M20"]["M25"], finish["M4"][1][0], "its marker names the item")
        buy = tester.send("BuyItemMallItem", productId="108", onSale=1)
        self.assertEqual(("OK", "2140", "45"), (buy["status"], buy["M111"]["M63"], buy["M111"]["M22"]))
        self.assertEqual("108", buy["M119"])
        mall = tester.send("LoadItemMall", category=0)
        self.assertIn("108", [row[0] for row in mall["M27"][1:]])
        self.assertEqual((2140, 45), self.wallet("tester1"))
        entries = [e for e in self.log() if e["request"] not in ("account register", "account check", "account login")]
        self.assertEqual(["Login", "EnterStage", "FinishStage", "BuyItemMallItem", "LoadItemMall"], [e["request"] for e in entries])
        self.assertEqual([[]] * 5, [e["problems"] for e in entries], "each one verified")
        # A restart keeps the account, its session and its game.
        self.stop(self.server)
        self.server = self.start()
        tester.port = self.port
        again = tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        self.assertEqual(("2140", "45"), (again["M1"]["M63"], again["M1"]["M22"]))
        self.assertEqual(["401", "1", "1"], again["M5"][1][1:4])
        self.assertEqual(["4205", "1"], again["M4"][1][1:3])
        second = tester.send("EnterStage", stageId=401, allyId="")
        cleared = tester.send("LeaveStage", runId=second["M17"], stageId=401)
        self.assertEqual("2130", cleared["M111"]["M63"], "a run left: its cost paid, no reward")
        quick = tester.send("ClearStage", stageId=401)
        self.assertEqual("2125", quick["M111"]["M63"], "a quick clear of a won stage: its cost, then 5 gold")
        self.assertEqual(["35", "35", "35"], [row[2] for row in quick["M16"][1:]], "and 5 experience for the team")

    def test_refused_requests_change_nothing(self):
        tester = self.player()
        other = self.player("other22", "Other")
        tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        run = tester.send("EnterStage", stageId=401, allyId="")["M17"]
        finish = dict(runId=run, stageId=401, rewardA=0, rewardB=0, rewardC=0, finished=1, won=1, elapsedSeconds=30, kills=5, bestCombo=0,
                      **{"extras[0]": 0, "extras[1]": 0, "extras[2]": 0})
        stale = tester.fields(self.protocol.by_name["FinishStage"], finish)
        tester.send("FinishStage", **finish)
        enter = self.protocol.by_name["EnterStage"]
        other_token = tester.fields(enter, {"stageId": 401, "allyId": ""}, token=other.token)
        cut = tester.fields(enter, {"stageId": 401, "allyId": ""})
        cut[-1] = (cut[-1][0], cut[-1][1][:-8])
        # (name, request, form, the problem logged, the message the client gets)
        cases = [
            ("a stage whose stage before is not cleared", "EnterStage", other.fields(enter, {"stageId": 402, "allyId": ""}),
             "needs stage", "refused"),
            ("a stage the server does not know", "EnterStage", ("stageId", 999), "no stage", "refused"),
            ("a quick clear of a stage not won", "ClearStage", other.fields(self.protocol.by_name["ClearStage"], {"stageId": 401}),
             "not won yet", "refused"),
            ("a mall entry dearer than the gold held", "BuyItemMallItem", ("productId", "103"), "not enough gold", "refused"),
            ("no such mall entry", "BuyItemMallItem", ("productId", "999"), "no mall entry", "refused"),
            ("a run finished twice", "FinishStage", None, "not the open one", "refused"),
            ("a replayed finish", "FinishStage", stale, "a replay", "refused"),
            ("another account's session", "EnterStage", other_token, "no live session", "SE"),
            ("a cut signature", "EnterStage", cut, "signature unreadable", "refused"),
        ]
        for name, request, form, problem, message in cases:
            before = self.snapshot()
            if form is None:
                form = tester.fields(self.protocol.by_name[request], finish)
            elif isinstance(form, tuple):
                values = {"EnterStage": {"allyId": ""}, "BuyItemMallItem": {"onSale": 1}}[request]
                form = tester.fields(self.protocol.by_name[request], dict(values, **{form[0]: form[1]}))
            reply = self.document(tester.call(self.protocol.by_name[request]["path"], form))
            self.assertEqual({"status": "NG", "msg_detail": message}, reply, name)
            self.assertEqual(before, self.snapshot(), name + ": the database unchanged")
            self.assertTrue(any(problem in p for p in self.log()[-1]["problems"]), "%s: %s" % (name, self.log()[-1]["problems"]))
        self.assertEqual((140, 50), self.wallet("tester1"))
        self.assertEqual((100, 50), self.wallet("other22"), "the other account untouched")

    def test_two_accounts_see_only_their_own_and_meet_as_friends_and_in_the_ranking(self):
        tester = self.player()
        other = self.player("other22", "Other")
        run = tester.send("EnterStage", stageId=401, allyId="")["M17"]
        tester.send("FinishStage", runId=run, stageId=401, rewardA=0, rewardB=0, rewardC=0, finished=1, won=1, elapsedSeconds=30, kills=5, bestCombo=0,
                    **{"extras[0]": 0, "extras[1]": 0, "extras[2]": 0})
        mine = tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        theirs = other.send("Login", clientTag="tag", clientNumber=1, language=0)
        self.assertEqual(("140", "100"), (mine["M1"]["M63"], theirs["M1"]["M63"]))
        self.assertEqual([["h"]], theirs["M5"], "the other's stages are its own")
        self.assertEqual([["h"]], theirs["M4"])
        self.assertEqual(["1001", "1002", "1003"], [r[1] for r in theirs["M2"][1:]], "the other's own team")
        self.assertEqual([["h"]], tester.send("LoadPlayerListA")["M53"])
        self.assertEqual("OK", tester.send("SendPlayerAction", playerId="p" + theirs["M1"]["M58"])["status"])
        self.assertEqual("OK", other.send("FindPlayer", query="p" + mine["M1"]["M58"], accept=1)["status"], "the request accepted")
        self.assertEqual(["Other"], [row[3] for row in tester.send("LoadPlayerListA")["M53"][1:]])
        self.assertEqual(["Tester"], [row[2] for row in other.send("Login", clientTag="t", clientNumber=1, language=0)["M6"][1:]])
        self.assertEqual("NG", tester.send("SendPlayerAction", playerId="p" + mine["M1"]["M58"])["status"], "not oneself")
        ranking = other.send("LoadRanking", rankingKey="")["M8"][1:]
        self.assertEqual(["2", "Other", "2", "0"], ranking[0][:4], "the own row first, with its place and stages cleared")
        self.assertEqual([[mine["M1"]["M58"], "Tester", "1", "1"], [theirs["M1"]["M58"], "Other", "2", "0"]], [row[:4] for row in ranking[1:]],
                         "then each player by its id, its place and its stages cleared")
        self.assertEqual([["0", "Other", "0", "0", "0"]], [row[:5] for row in other.send("LoadRanking", rankingKey="versus")["M8"][1:]],
                         "no battle fought: the versus list holds the own row alone, outside the list")
        tester.send("UndoPlayerAction", playerId="p" + theirs["M1"]["M58"])
        self.assertEqual([["h"]], other.send("LoadPlayerListA")["M53"])

    def test_the_account_flow_is_refused_as_its_replies_say(self):
        tester = self.player()
        cases = [
            ("a taken name", lambda: Client(self, self.port, "tester1", "Again").register(), "name taken"),
            ("a wrong password", lambda: Client(self, self.port, "tester1", "Tester").login("wrong1")["status"], "0"),
            ("an unknown account", lambda: Client(self, self.port, "nobody1", "N").login()["status"], "unknown"),
            ("a login without its challenge", lambda: dict(urllib.parse.parse_qsl(tester.account(
                "/account/login", [("account", "tester1"), ("password", tester.encrypt("x:y"))])[1:]))["status"], "0"),
        ]
        for name, act, expected in cases:
            before = self.snapshot()
            self.assertEqual(expected, act(), name)
            self.assertEqual(before, self.snapshot(), name + ": the database unchanged")
        refreshed = json.loads(tester.account("/account/refresh", [("account", "tester1"), ("token", tester.token)]))
        self.assertEqual("ok", refreshed["status"])
        self.assertNotIn(tester.token, json.dumps(self.log()), "no session token in the log")
        with sqlite3.connect(self.database) as db:
            self.assertNotIn(tester.token, "\n".join(db.iterdump()), "the database keeps tokens only as digests")
            self.assertNotIn("secret1", "\n".join(db.iterdump()))
        tester.token = refreshed["token"]
        self.assertEqual("OK", tester.send("Login", clientTag="tag", clientNumber=1, language=0)["status"])
        # An ended session is refused, and forgotten at the next session made.
        with sqlite3.connect(self.database) as db:
            db.execute("UPDATE sessions SET expiry = 1 WHERE token = ?", (hashlib.sha256(tester.token.encode()).hexdigest(),))
        self.assertEqual({"status": "NG", "msg_detail": "SE"}, tester.send("Login", clientTag="tag", clientNumber=1, language=0))
        self.assertEqual("1", tester.login()["status"])
        with sqlite3.connect(self.database) as db:
            self.assertEqual(0, db.execute("SELECT COUNT(*) FROM sessions WHERE expiry <= 1").fetchone()[0])
        self.assertEqual("OK", tester.send("Login", clientTag="tag", clientNumber=1, language=0)["status"])

    def test_the_account_counter_grows_from_a_check_to_its_login_and_a_replay_is_refused(self):
        tester = self.player()
        other = self.player("other22", "Other")
        refresh = [("account", "tester1"), ("token", tester.token)]
        check = json.loads(tester.call("/account/check", [("account", "tester1"), ("counter", "10")]))
        self.assertEqual("ok", check["status"])
        first = sha1("secret1tester1")
        login = [("account", "tester1"), ("password", tester.encrypt(first + ":" + sha1(first + check["challenge"])))]
        refused_json = {"status": "refused"}
        # (name, path, form, the reply, the problem logged)
        cases = [
            ("a counter that is no number", "/account/check", [("account", "tester1"), ("counter", "1x")], refused_json,
             "is not a signed 64-bit number"),
            ("no counter", "/account/refresh", refresh, refused_json, "is not a signed 64-bit number"),
            ("a counter over 64 bits", "/account/refresh", refresh + [("counter", str(1 << 63))], refused_json,
             "is not a signed 64-bit number"),
            ("a ping without its counter", "/account/ping", [], "refused", "is not a signed 64-bit number"),
            ("a replayed check", "/account/check", [("account", "tester1"), ("counter", "10")], refused_json,
             "counter 10 not above 10 of the pending challenge: a replay"),
            ("a login counting below its check", "/account/login", login + [("counter", "9")], {"status": "0", "message": "refused"},
             "counter 9 not above 10 of the check: a replay"),
        ]
        for name, path, form, expected, problem in cases:
            before = self.snapshot()
            reply = tester.call(path, form)
            self.assertEqual(expected, json.loads(reply) if reply.startswith("{") else
                             dict(urllib.parse.parse_qsl(reply[1:])) if reply.startswith("?") else reply, name)
            self.assertEqual(before, self.snapshot(), name + ": the database unchanged")
            self.assertIn(problem, self.log()[-1]["problemText"], name)
        self.assertEqual("1", dict(urllib.parse.parse_qsl(tester.call("/account/login", login + [("counter", "11")])[1:]))["status"],
                         "the check's challenge was kept through the refusals")
        # The flow counts again from 1 and reads its login's session back at every level load: the
        # login's session is refreshed again, held to no counter.
        for _ in range(2):
            self.assertEqual("ok", json.loads(tester.call("/account/refresh", refresh + [("counter", "1")]))["status"])
        self.assertEqual("ok", json.loads(other.account("/account/refresh", [("account", "other22"), ("token", other.token)]))["status"],
                         "another account counts on its own")

    def test_a_login_keeps_its_own_session_and_its_newest_refreshed_ones_and_drops_the_others_with_their_sequences(self):
        tester = self.player()
        other = self.player("other22", "Other")
        other.send("Login", clientTag="tag", clientNumber=1, language=0)
        login = tester.token
        tokens = []
        # Refreshed every 12 s, and from the login's session again after each level load.
        for n in range(12):
            self.assertEqual("OK", tester.send("Login", clientTag="tag", clientNumber=1, language=0)["status"])
            reply = json.loads(tester.account("/account/refresh", [("account", "tester1"), ("token", tester.token)]))
            tester.token = login if n % 4 == 3 else reply["token"]
            tokens.append(reply["token"])
        tester.token = tokens[-1]
        tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        kept = GameState.REFRESHED_KEPT
        with sqlite3.connect(self.database) as db:
            sessions = [r[0] for r in db.execute("SELECT token FROM sessions WHERE account = 'tester1'")]
            sequences = [r[0] for r in db.execute("SELECT session FROM sequences WHERE account = 'tester1'")]
            self.assertEqual(1, db.execute("SELECT COUNT(*) FROM sessions WHERE account = 'other22'").fetchone()[0])
            self.assertEqual(1, db.execute("SELECT COUNT(*) FROM sequences WHERE account = 'other22'").fetchone()[0])
        digest = lambda t: hashlib.sha256(t.encode()).hexdigest()
        self.assertEqual(sorted(map(digest, [login] + tokens[-kept:])), sorted(sessions), "the login's and the newest refreshed sessions")
        self.assertEqual(sorted(map(digest, [login] + tokens[-kept:])), sorted(sequences), "and only their sequences")
        self.assertEqual({"status": "NG", "msg_detail": "SE"}, tester.send("Login", token=tokens[-kept - 1], clientTag="tag",
                                                                           clientNumber=1, language=0), "a dropped session has ended")
        for token, what in ((tokens[-2], "the session before the last refresh, for the requests sent with it"),
                            (login, "the login's, which the flow reads back at a level load")):
            self.assertEqual("OK", tester.send("Login", token=token, clientTag="tag", clientNumber=1, language=0)["status"], what)
        self.assertEqual("OK", other.send("Login", clientTag="tag", clientNumber=1, language=0)["status"], "the other account's session")

    def test_online_a_request_of_an_account_not_registered_is_refused(self):
        for online in (False, True):
            self.stop(self.server)
            self.folder.cleanup()
            self.folder = tempfile.TemporaryDirectory()
            self.database = os.path.join(self.folder.name, "game.sqlite")
            self.server = self.start(online)
            tester = self.player()
            stranger = Client(self, self.port, "stranger1", "S")
            stranger.token = "a token of its own"
            before = self.snapshot()
            reply = stranger.send("Login", clientTag="tag", clientNumber=1, language=0)
            if online:
                self.assertEqual({"status": "NG", "msg_detail": "refused"}, reply)
                self.assertIn("account 'stranger1' is not registered", self.log()[-1]["problemText"])
            else:
                self.assertEqual("OK", reply["status"], "the scripted test mode keeps the catalogue's replies")
                self.assertEqual([], self.log()[-1]["problems"])
            after = self.snapshot()
            self.assertEqual(before, after if online else [l for l in after if "stranger1" not in l],
                             "nothing kept of the stranger but, offline, its sequence")
            self.assertEqual("OK", tester.send("Login", clientTag="tag", clientNumber=1, language=0)["status"], "online=%s" % online)


    def table(self, name):
        db = sqlite3.connect(self.database)
        try:
            return {
                "gold, gems": db.execute("SELECT gold, gems FROM players WHERE account = ?", (name,)).fetchone(),
                "items": db.execute("SELECT template, count FROM items WHERE account = ? ORDER BY id", (name,)).fetchall(),
                "stages": db.execute("SELECT stage, finished, won FROM stages WHERE account = ? ORDER BY stage", (name,)).fetchall(),
                "experience": db.execute("SELECT experience FROM characters WHERE account = ? ORDER BY id", (name,)).fetchall(),
            }
        finally:
            db.close()

    @staticmethod
    def result(run, stage, finished, cleared, kills, elapsed=30, a=7, b=70, c=3):
        """FinishStage's fields as the HUD fills them: rewards A to C gathered, finished and cleared
        flags, elapsed seconds, kills, best combo."""
        return dict(runId=run, stageId=stage, rewardA=a, rewardB=b, rewardC=c, finished=finished, won=cleared, elapsedSeconds=elapsed, kills=kills, bestCombo=2,
                    **{"extras[0]": 0, "extras[1]": 0, "extras[2]": 0})

    def test_a_stage_ends_as_what_happened_in_it_and_pays_only_a_win(self):
        tester = self.player()
        finish = lambda run, *flags: ("FinishStage", self.result(run, 401, *flags))
        leave = lambda run: ("LeaveStage", {"runId": run, "stageId": 401})
        # (name, what is sent after entering 401, the last reply's status, and against the database
        # before it: gold, finished runs, won runs, items 4205 and the team's experience more)
        cases = [
            ("a loss: the party fell", lambda run: [finish(run, 1, 0, 0, 0)], "OK", (0, 1, 0, 0, 0)),
            ("a quit: given up", lambda run: [finish(run, 1, 0, 3, 0)], "OK", (0, 1, 0, 0, 0)),
            ("a loss not finished", lambda run: [finish(run, 0, 0, 1, 0)], "OK", (0, 0, 0, 0, 0)),
            ("a win claimed with no kills", lambda run: [finish(run, 1, 1, 0)], "NG", (0, 0, 0, 0, 0)),
            ("a win claimed not finished", lambda run: [finish(run, 0, 1, 4)], "NG", (0, 0, 0, 0, 0)),
            ("a result value that is no flag", lambda run: [finish(run, 2, 1, 4)], "NG", (0, 0, 0, 0, 0)),
            ("a win: the first clear's gold, experience and item", lambda run: [finish(run, 1, 1, 4)], "OK", (50, 1, 1, 1, 30)),
            ("a repeat win", lambda run: [finish(run, 1, 1, 4)], "OK", (10, 1, 1, 0, 10)),
            ("a continue: the paid retry after a win", lambda run: [finish(run, 1, 1, 4), leave(run)], "OK", (10 - 10, 1, 1, 1, 10)),
            ("a second retry of one won run", lambda run: [finish(run, 1, 1, 4), leave(run), leave(run)], "NG", (0, 1, 1, 1, 10)),
            ("a retry after a loss", lambda run: [finish(run, 1, 0, 2), leave(run)], "NG", (0, 1, 0, 0, 0)),
            ("a run abandoned: another entered", lambda run: [("EnterStage", {"stageId": 401, "allyId": ""})], "OK", (-10, 0, 0, 0, 0)),
        ]
        for name, steps, status, change in cases:
            run = tester.send("EnterStage", stageId=401, allyId="")["M17"]
            before = self.table("tester1")
            replies = [tester.send(request, **values) for request, values in steps(run)]
            after = self.table("tester1")
            self.assertEqual(status, replies[-1]["status"], name)
            count = lambda t: sum(c for template, c in t["items"] if template == 4205)
            stage = lambda t: t["stages"][0][1:] if t["stages"] else (0, 0)
            self.assertEqual(change, (after["gold, gems"][0] - before["gold, gems"][0], stage(after)[0] - stage(before)[0],
                                      stage(after)[1] - stage(before)[1], count(after) - count(before),
                                      after["experience"][0][0] - before["experience"][0][0]), name)
            self.assertEqual(before["gold, gems"][1], after["gold, gems"][1], name + ": no gems")
            told = [r for r in replies if r["status"] == "OK" and "M111" in r]
            if told:
                # What the client is told is what the server keeps.
                self.assertEqual(tuple(str(v) for v in after["gold, gems"]), (told[-1]["M111"]["M63"], told[-1]["M111"]["M22"]), name)
            if status == "NG" and steps(run)[-1][0] == "FinishStage":
                # A refused finish changed nothing and left its run open: it ends as the loss it was.
                self.assertEqual("OK", tester.send("FinishStage", **self.result(run, 401, 1, 0, 0))["status"], name)
        self.assertEqual("NG", tester.send("FinishStage", **self.result(12345, 401, 1, 0, 0))["status"], "no open run")

    def test_a_loss_does_not_open_the_next_stage(self):
        tester = self.player()
        run = tester.send("EnterStage", stageId=401, allyId="")["M17"]
        loss = tester.send("FinishStage", **self.result(run, 401, 1, 0, 2))
        self.assertEqual(["401", "1", "0"], loss["M5"][1][1:4], "finished once, never won")
        self.assertEqual(("0", "0", "F"), (loss["M18"], loss["M19"], loss["M20"]["M25"]), "no gold, experience or item")
        self.assertEqual({"status": "NG", "msg_detail": "refused"}, tester.send("EnterStage", stageId=402, allyId=""))
        self.assertIn("needs stage 401 cleared", self.log()[-1]["problemText"])

    def test_a_signed_form_holds_under_its_own_session_only_online_or_not(self):
        for online in (False, True):
            self.stop(self.server)
            self.folder.cleanup()
            self.folder = tempfile.TemporaryDirectory()
            self.database = os.path.join(self.folder.name, "game.sqlite")
            self.server = self.start(online)
            tester = self.player()
            first = tester.token
            self.assertEqual("1", tester.login()["status"], "a second login: a second live session")
            second = tester.token
            buy = self.protocol.by_name["BuyItemMallItem"]
            form = tester.fields(buy, {"productId": "108", "onSale": 1}, token=first)
            before = self.snapshot()
            swapped = [(k, second if k == self.protocol.token_field else v) for k, v in form]
            self.assertEqual({"status": "NG", "msg_detail": "refused"}, self.document(tester.call(buy["path"], swapped)), online)
            self.assertIn("digest", self.log()[-1]["problemText"])
            self.assertEqual(before, self.snapshot(), "online=%s: nothing applied" % online)
            self.assertEqual("OK", self.document(tester.call(buy["path"], form))["status"], "under its own session")
            self.assertEqual((2100, 45), self.wallet("tester1"))
            # An account the server never registered: its scripted replies are held to the same signature.
            stranger = Client(self, self.port, "stranger1", "S")
            stranger.token = "a token of its own"
            login = stranger.fields(self.protocol.by_name["Login"], {"clientTag": "tag", "clientNumber": 1, "language": 0})
            other = [(k, "another token" if k == self.protocol.token_field else v) for k, v in login]
            self.assertEqual({"status": "NG", "msg_detail": "refused"}, self.document(tester.call("/p1", other)))
            self.assertIn("digest", self.log()[-1]["problemText"])

    def test_a_lost_reply_is_answered_again_and_its_request_applied_once(self):
        tester = self.player()
        run = tester.send("EnterStage", stageId=401, allyId="")["M17"]
        cases = [("BuyItemMallItem", {"productId": "108", "onSale": 1}), ("FinishStage", self.result(run, 401, 1, 1, 4))]
        for name, values in cases:
            request = self.protocol.by_name[name]
            urllib.request.urlopen(urllib.request.Request("http://127.0.0.1:%d/__script" % self.port, json.dumps(
                {"request": name, "replies": [{"fault": "lost"}]}).encode("utf-8")), timeout=30).close()
            form = tester.fields(request, values)
            with self.assertRaises((http.client.HTTPException, ConnectionError), msg=name):
                tester.call(request["path"], form)
            applied = self.snapshot()
            first = tester.call(request["path"], form)
            self.assertEqual(applied, self.snapshot(), name + ": the resend applies nothing")
            self.assertEqual(first, tester.call(request["path"], form), name + ": and is answered as the first")
            self.assertEqual("OK", self.document(first)["status"], name)
        with sqlite3.connect(self.database) as db:
            self.assertEqual(1, db.execute("SELECT COUNT(*) FROM purchases").fetchone()[0], "one purchase")
        self.assertEqual((90 + 2000 + 50, 45), self.wallet("tester1"), "paid and rewarded once")
        self.assertEqual("OK", tester.send("Login", clientTag="tag", clientNumber=1, language=0)["status"], "the next request counts on")

    def test_registrations_breaking_the_forms_rules_are_refused_with_the_pages_reason(self):
        good = {"account": "Nick", "channel": "player1", "password": "secret1", "mail": "p@example.org", "invite": ""}
        # (name, changed fields, the path, the reason the page shows)
        cases = [
            ("a NUL in the nickname", {"account": "Ni\x00ck"}, "register", "NicknameInvalid"),
            ("an escape sequence", {"account": "\x1b[31mNick"}, "register", "NicknameInvalid"),
            ("a right-to-left override", {"account": "Ni\u202eck"}, "register", "NicknameInvalid"),
            ("a lone space", {"account": " "}, "register", "NicknameInvalid"),
            ("an empty nickname", {"account": ""}, "register", "NicknameInvalid"),
            ("a nickname of 100 KB", {"account": "N" * 100000}, "register", "NicknameInvalid"),
            ("six characters over ten bytes", {"account": "\u00e9" * 6}, "register", "NicknameInvalid"),
            ("a character beyond one UTF-16 unit", {"account": "N\U0001F600"}, "register", "NicknameInvalid"),
            ("an account id of five", {"channel": "play1"}, "register", "AccountIdInvalid"),
            ("an account id starting with a digit", {"channel": "1player"}, "register", "AccountIdInvalid"),
            ("an account id not ASCII", {"channel": "pl\u00e4yer1"}, "register", "AccountIdInvalid"),
            ("an account id with a control character", {"channel": "player\x07"}, "register", "AccountIdInvalid"),
            ("an account id over sixteen", {"channel": "p" * 17}, "register", "AccountIdInvalid"),
            ("a short password", {"password": "short"}, "register", "PasswordInvalid"),
            ("a password with a space", {"password": "sec ret1"}, "register", "PasswordInvalid"),
            ("a mail address without its dot", {"mail": "p@example"}, "register", "AddressInvalid"),
            ("no mail address", {"mail": ""}, "register", "AddressInvalid"),
            ("a mail address with a line break", {"mail": "p@example.org\n"}, "register", "AddressInvalid"),
            ("no invitation code on the other form", {}, "register_alt", "AltCodeInvalid"),
        ]
        client = Client(self, self.port, "player1", "Nick")
        for name, changed, path, reason in cases:
            fields = dict(good, **changed)
            before = self.snapshot()
            reply = client.account("/account/" + path, [("account", fields["account"]), ("channel", fields["channel"]),
                                                        ("password", client.encrypt(fields["password"])), ("mail", fields["mail"]),
                                                        ("invite", fields["invite"])])
            self.assertEqual(reason, reply, name)
            self.assertEqual(before, self.snapshot(), name + ": nothing kept")
        for nickname in ("Nick", "\u540d\u524d", "abcde\u00e9\u00e9"):
            fields = dict(good, account=nickname, channel="player%d" % len(nickname))
            reply = client.account("/account/register", [(k if k != "password" else k, client.encrypt(v) if k == "password" else v)
                                                         for k, v in fields.items()])
            self.assertEqual("registered", reply, nickname)
        self.assertEqual("registered", client.account("/account/register_alt", [
            ("account", "Alt"), ("channel", "player9"), ("password", client.encrypt("secret1")), ("mail", ""), ("invite", "CODE1")]))

    def test_the_ranking_reply_stays_within_the_clients_limit_whatever_accounts_exist(self):
        tester = self.player()
        with sqlite3.connect(self.database) as db:
            # Accounts as an older server kept them, with names the form's rule refuses.
            for n in range(60):
                db.execute("INSERT INTO accounts VALUES (?, ?, ?, 's', 'm')", ("old%d" % n, 200000 + n, "\u202e" + "x" * 900000))
                db.execute("INSERT INTO players (account, gold, gems, next_id, run, run_stage) VALUES (?, 0, 0, 1, 0, 0)", ("old%d" % n,))
        body = tester.call("/p2", tester.fields(self.protocol.by_name["LoadRanking"], {"rankingKey": ""}))
        self.assertLess(len(body.encode("utf-8")), 64 << 10, "a ranking of at most 50 rows of short names")
        rows = self.document(body)["M8"][1:]
        self.assertEqual(51, len(rows), "the own row and 50 players")
        self.assertTrue(all(len(row[1]) <= GameState.NICKNAME_BYTES for row in rows), "each name cut as lists show it")


    @staticmethod
    def log_at(port):
        with urllib.request.urlopen("http://127.0.0.1:%d/__log" % port, timeout=30) as reply:
            return json.loads(reply.read())

    def test_an_account_keeps_what_it_may_and_no_more(self):
        tester = self.player()
        with sqlite3.connect(self.database) as db:
            db.execute("UPDATE players SET gold = 100000, gems = 1000 WHERE account = 'tester1'")
            db.execute("INSERT INTO items VALUES ('tester1', 900, 4002, ?, 0)", (GameState.COUNT_KEPT - 5,))
        before = self.snapshot()
        self.assertEqual("NG", tester.send("BuyItemMallItem", productId="103", onSale=1)["status"], "ten potions more than one item's most")
        self.assertIn("the most it keeps", self.log()[-1]["problemText"])
        self.assertEqual(before, self.snapshot(), "nothing paid")
        with sqlite3.connect(self.database) as db:
            db.executemany("INSERT INTO characters VALUES ('tester1', ?, 1001, 1, 0)",
                           [(10000 + n,) for n in range(GameState.ROWS_KEPT - 3)])
        before = self.snapshot()
        self.assertEqual("NG", tester.send("BuyItemMallItem", productId="101", onSale=1)["status"], "a character more than the account keeps")
        self.assertEqual(before, self.snapshot())
        login = tester.send("Login", clientTag="tag", clientNumber=1, language=0)
        self.assertEqual(GameState.ROWS_KEPT, len(login["M2"]) - 1)

    def server_process(self, port=0):
        process = subprocess.Popen([sys.executable, os.path.join(SOURCE, "Tools", "GameServer", "GameServer.py"), "--key-dir", self.keys,
                                    "--database", self.database, "--port", str(port)],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = process.stdout.readline().decode()
        self.assertTrue(line.startswith("port "), line)
        process.stdout.readline()
        return process, int(line.split()[1])

    def test_a_server_killed_again_and_again_under_a_playing_client_loses_nothing_and_applies_nothing_twice(self):
        self.stop(self.server)
        process, port = self.server_process()
        tester = Client(self, port, "tester1", "Tester")
        self.assertEqual("registered", tester.register())
        self.assertEqual("1", tester.login()["status"])
        save = {"items": {}, "stages": {}}
        seen = {"resends": 0}

        def keep(reply):
            # As the game keeps the replies in its save: the status, items by id and stages by id.
            status = reply.get("M111") or reply.get("M1")
            if status:
                save["gold, gems"] = (int(status["M63"]), int(status["M22"]))
            for row in reply.get("M4", [])[1:]:
                save["items"][int(row[0])] = (int(row[1]), int(row[2]))
            for row in reply.get("M5", [])[1:]:
                save["stages"][int(row[1])] = (int(row[2]), int(row[3]))

        def play(name, **values):
            """The game's request: on a failed transfer sent again as the same bytes until answered."""
            request = self.protocol.by_name[name]
            form = tester.fields(request, values)
            deadline = time.monotonic() + 30
            while True:
                try:
                    reply = self.document(tester.call(request["path"], form))
                    break
                except (OSError, http.client.HTTPException):
                    seen["resends"] += 1
                    self.assertLess(time.monotonic(), deadline, "%s never answered" % name)
                    time.sleep(0.02)
            if reply["status"] == "OK":
                keep(reply)
            return reply

        kills = []
        stop = threading.Event()

        def killer():
            nonlocal process
            rng = random.Random(7)
            while len(kills) < 20 and not stop.is_set():
                if len(kills) % 2:
                    # Half the kills between a request's commit and its reply: its reply held back.
                    name = rng.choice(["EnterStage", "FinishStage", "BuyItemMallItem"])
                    order = {"request": name, "replies": [{"fault": "hold", "seconds": 5}]}
                    urllib.request.urlopen(urllib.request.Request("http://127.0.0.1:%d/__script" % port, json.dumps(order).encode()),
                                           timeout=30).close()
                    deadline = time.monotonic() + 5
                    while not stop.is_set() and time.monotonic() < deadline and not any(
                            e["request"] == name for e in self.log_at(port)):
                        time.sleep(0.01)
                else:
                    time.sleep(rng.uniform(0.02, 0.15))
                process.kill()
                process.wait()
                kills.append(process.stderr.read())
                for pipe in (process.stdin, process.stdout, process.stderr):
                    pipe.close()
                process, _ = self.server_process(port)

        keep(play("Login", clientTag="tag", clientNumber=1, language=0))
        thread = threading.Thread(target=killer)
        thread.start()
        bought, packs, n = 0, 0, 0
        try:
            give_up = time.monotonic() + 120
            while len(kills) < 20 and time.monotonic() < give_up:
                n += 1
                run = play("EnterStage", stageId=401, allyId="")
                if run["status"] == "OK":
                    play("FinishStage", **self.result(run["M17"], 401, 1, int(n % 4 != 0), 3))
                if n % 5 == 0 and save["gold, gems"][0] >= 500:
                    bought += play("BuyItemMallItem", productId="103", onSale=1)["status"] == "OK"
                elif save["gold, gems"][0] < 20 and save["gold, gems"][1] >= 5:
                    packs += play("BuyItemMallItem", productId="110", onSale=1)["status"] == "OK"
        finally:
            stop.set()
            thread.join()
        self.assertEqual(20, len(kills), "the server killed 20 times")
        process.stdin.close()
        process.wait(30)
        process.stdout.close()
        self.assertNotIn(b"Traceback", process.stderr.read())
        process.stderr.close()
        self.assertGreater(seen["resends"], 0, "requests were cut by the kills and sent again")
        db = sqlite3.connect(self.database)
        try:
            kept = {
                "gold, gems": db.execute("SELECT gold, gems FROM players WHERE account = 'tester1'").fetchone(),
                "items": {i: (t, c) for i, t, c in db.execute("SELECT id, template, count FROM items WHERE account = 'tester1'")},
                "stages": {s: (f, w) for s, f, w in db.execute("SELECT stage, finished, won FROM stages WHERE account = 'tester1'")},
            }
            purchases = db.execute("SELECT COUNT(*) FROM purchases").fetchone()[0]
        finally:
            db.close()
        self.assertEqual(kept, save, "the save and the database agree")
        self.assertEqual(bought + packs, purchases, "each purchase applied once")
        finished, won = kept["stages"][401]
        potions = sum(c for t, c in kept["items"].values() if t == 4002)
        # Every gold piece accounted for: the start, 10 per entry, 50 for the first win and 10 for the
        # others, 500 per potions bought, 1000 per gold pack (5 gems each).
        self.assertEqual(100 - 10 * finished + 50 + 10 * (won - 1) - 500 * bought + 1000 * packs, kept["gold, gems"][0])
        self.assertEqual(50 - 5 * packs, kept["gold, gems"][1])
        self.assertEqual(10 * bought, potions)
        self.assertNotIn(b"Traceback", b"".join(kills))


if __name__ == "__main__":
    unittest.main()
