"""The local game server against a client written here the way the game signs its requests."""
import base64
import hashlib
import http.client
import json
import itertools
import os
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

SOURCE = os.environ.get("VORNA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "Tools", "GameServer"))
import GameServer  # noqa: E402

from cryptography.hazmat.primitives import hashes  # noqa: E402
from cryptography.hazmat.primitives.asymmetric import padding  # noqa: E402

CATALOGUE = os.path.join(SOURCE, "Managed", "Game", "Server", "ServerCatalogue.json")


class GameServerTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.keys = os.environ.get("GAME_SERVER_KEYS") or tempfile.mkdtemp()
        cls.key = GameServer.load_key(cls.keys)
        cls.server = GameServer.make_server(CATALOGUE, cls.key)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.port = cls.server.server_address[1]
        with open(CATALOGUE, encoding="utf-8") as f:
            cls.catalogue = json.load(f)
        cls.labels = cls.catalogue["labels"]
        cls.texts = cls.catalogue["texts"]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.call("POST", "/__reset", b"")
        self.sequences = itertools.count(12884901895)

    def call(self, method, path, body):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            connection.request(method, path, body, {"Content-Type": "application/x-www-form-urlencoded"})
            response = connection.getresponse()
            return response.status, response.read().decode("utf-8")
        finally:
            connection.close()

    def login_fields(self, sequence=None, tag="tag+/=", number="1", argument="5", digest_tag=None, account="acct", token="tok"):
        sequence = str(next(self.sequences)) if sequence is None else sequence
        digest = sequence + account + (tag if digest_tag is None else digest_tag) + number + token
        md5 = hashlib.md5(digest.encode("utf-8")).hexdigest()
        plain = base64.b64encode(md5.encode("ascii"))
        cipher = self.key.public_key().encrypt(plain, padding.PKCS1v15())
        return [(self.labels["M59"], account), (self.labels["M50"], token), (self.labels["F1"], tag),
                (self.labels["F2"], number), (self.labels["F3"], argument),
                (self.texts["sequenceField"], sequence), (self.texts["signatureField"], base64.b64encode(cipher).decode())]

    def post(self, path, fields):
        return self.call("POST", path, urllib.parse.urlencode(fields).encode("utf-8"))

    def raw(self, head, body=b""):
        """The status line and body of a request sent as these bytes."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=30) as s:
            s.sendall(head + b"\r\n\r\n" + body)
            s.shutdown(socket.SHUT_WR)
            data = b""
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                data += chunk
        status, _, rest = data.partition(b"\r\n")
        return status.decode("ascii"), rest.partition(b"\r\n\r\n")[2].decode("utf-8")

    def log(self):
        return json.loads(self.call("GET", "/__log", None)[1])

    def split(self, body):
        sep = self.texts["separator"]
        self.assertTrue(body.startswith("|"))
        signature, document = body[1:].split(sep, 1)
        return signature, document

    def verifies(self, signature, document):
        try:
            self.key.public_key().verify(base64.b64decode(signature), document.encode("utf-8"), padding.PKCS1v15(), hashes.SHA1())
            return True
        except Exception:
            return False

    def test_a_signed_login_passes_and_its_reply_is_signed(self):
        status, body = self.post("/p1", self.login_fields())
        self.assertEqual(200, status)
        signature, document = self.split(body)
        self.assertTrue(self.verifies(signature, document))
        doc = json.loads(document)
        self.assertEqual(self.texts["success"], doc[self.texts["statusMember"]])
        labels = self.catalogue["labels"]
        self.assertEqual(["h"], doc[labels["M2"]][0], "the default login reply's tables start with a header row")
        self.assertIn(labels["M59"], doc[labels["M1"]], "member labels become their texts")
        entry = self.log()[0]
        self.assertEqual([], entry["problems"])
        self.assertEqual("Login", entry["request"])
        self.assertEqual("tag+/=", entry["fields"][2][1], "Base64 characters arrive as sent")

    def test_form_problems_are_logged(self):
        fields = self.login_fields()
        cases = [
            ("order", fields[:2] + [fields[3], fields[2]] + fields[4:], "field order"),
            ("digest", self.login_fields(digest_tag="other"), "digest"),
            ("empty signature", fields[:-1] + [(fields[-1][0], "")], "signature unreadable"),
            ("not Base64", fields[:-1] + [(fields[-1][0], "@@@")], "signature unreadable"),
        ]
        for name, form, problem in cases:
            self.post("/p1", form)
            problems = self.log()[-1]["problems"]
            self.assertTrue(any(problem in p for p in problems), "%s: %s" % (name, problems))

    def test_bad_requests_are_refused_with_their_reason_and_change_nothing(self):
        t = self.texts
        sound = self.login_fields()
        other = self.login_fields(tag="other")
        signature = sound[-1]
        head = b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + GameServer.FORM_TYPE.encode()
        order = sound[:2] + [sound[3], sound[2]] + sound[4:]
        form = lambda fields: ("form", urllib.parse.urlencode(fields).encode("utf-8"))
        # (name, how it is sent: a form's fields or raw head and body, the problem logged)
        cases = [
            ("cut signature", form(sound[:-1] + [(signature[0], signature[1][:-8])]), "signature unreadable"),
            ("another request's signature", form(sound[:-1] + [other[-1]]), "digest"),
            ("fields out of order", form(order), "field order"),
            ("a missing field", form(sound[:3] + sound[4:]), "field order"),
            ("an empty form", ("form", b""), "field order"),
            ("a sequence that is no number", form(self.login_fields(sequence="12x")), "not a signed 64-bit"),
            ("non-numeric Content-Length", ("raw", head + b"\r\nContent-Length: 1e3", b"a=b"), "not a number"),
            ("negative Content-Length", ("raw", head + b"\r\nContent-Length: -1", b""), "not a number"),
            ("oversized Content-Length", ("raw", head + b"\r\nContent-Length: %d" % (GameServer.BODY_LIMIT + 1), b""), "is over"),
            ("a body shorter than its length", ("raw", head + b"\r\nContent-Length: 50", b"a=b"), "ended before"),
            ("a JSON body", ("raw", b"POST /p1 HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2", b"{}"), "not a form"),
            ("a body that is no form", ("raw", head + b"\r\nContent-Length: 7", b"garbage"), "not a URL-encoded form"),
            ("a body that is no UTF-8", ("raw", head + b"\r\nContent-Length: 4", b"a=\xff\xfe"), "not a URL-encoded form"),
        ]
        earlier = self.login_fields(sequence=str(int(sound[-2][1]) - 1))
        self.assertEqual(200, self.post("/p1", earlier)[0])
        accepted = self.post("/p1", sound)
        self.assertEqual(200, accepted[0])
        cases.append(("an exact replay of a request before the last", form(earlier), "a replay"))
        doc = {t["statusMember"]: t["success"], "kept": "yes"}
        self.call("POST", "/__script", json.dumps({"request": "Login", "replies": [{"doc": doc}]}).encode())
        for name, (kind, *sent), problem in cases:
            if kind == "form":
                status, body = self.call("POST", "/p1", sent[0])
                self.assertEqual(200, status, name)
                reply = json.loads(self.split(body)[1])
                self.assertTrue(self.verifies(*self.split(body)), name)
                self.assertEqual({t["statusMember"]: "NG", t["messageMember"]: "refused"}, reply, name)
            else:
                status_line, body = self.raw(*sent)
                self.assertIn(" 400 ", status_line, name)
                self.assertIn(problem, body, name)
            entry = self.log()[-1]
            self.assertTrue(any(problem in p for p in entry["problems"]), "%s: %s" % (name, entry["problems"]))
        # Nothing refused took the scripted reply or moved the sequence on: the next one is taken.
        after = self.login_fields(sequence=str(int(sound[-2][1]) + 1))
        status, body = self.post("/p1", after)
        self.assertEqual(doc, json.loads(self.split(body)[1]), "the scripted reply waits for a sound request")
        self.assertEqual([], self.log()[-1]["problems"])
        self.assertEqual(2 + len(cases) + 1, len(self.log()), "each request logged once")

    def test_sequences_grow_per_account_and_session(self):
        first = self.login_fields(sequence="100")
        self.post("/p1", first)
        cases = [
            ("lower", "acct", "tok", "99", "a replay"),
            ("equal", "acct", "tok", "100", "a replay"),
            ("higher", "acct", "tok", "101", None),
            ("another session starts its own", "acct", "tok2", "5", None),
            ("another account starts its own", "acct2", "tok", "5", None),
            ("its window stays", "acct2", "tok", "5", "a replay"),
        ]
        for name, account, token, sequence, problem in cases:
            self.post("/p1", self.login_fields(sequence=sequence, account=account, token=token))
            problems = self.log()[-1]["problems"]
            if problem is None:
                self.assertEqual([], problems, name)
            else:
                self.assertTrue(any(problem in p for p in problems), "%s: %s" % (name, problems))

    def own_server(self, database):
        server = GameServer.make_server(CATALOGUE, self.key, database=database)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server

    @staticmethod
    def stop(server):
        server.shutdown()
        server.server_close()
        server.state.store.close()

    def status_at(self, port, fields):
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        try:
            connection.request("POST", "/p1", urllib.parse.urlencode(fields), {"Content-Type": GameServer.FORM_TYPE})
            return json.loads(self.split(connection.getresponse().read().decode("utf-8"))[1])[self.texts["statusMember"]]
        finally:
            connection.close()

    def post_at(self, port, fields):
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        try:
            connection.request("POST", "/p1", urllib.parse.urlencode(fields), {"Content-Type": GameServer.FORM_TYPE})
            return connection.getresponse().read().decode("utf-8")
        finally:
            connection.close()

    def test_sequences_taken_survive_a_restart_per_account(self):
        with tempfile.TemporaryDirectory() as folder:
            database = os.path.join(folder, "game.sqlite")
            first = self.login_fields(sequence="10")
            server = self.own_server(database)
            self.assertEqual("OK", self.status_at(server.server_address[1], first))
            self.stop(server)
            self.assertEqual(0o600, os.stat(database).st_mode & 0o777)
            server = self.own_server(database)
            port = server.server_address[1]
            try:
                self.assertEqual(self.post_at(port, first), self.post_at(port, first),
                                 "the last request taken, sent again after the restart: its first reply again")
                cases = [
                    ("an older one replayed after the restart", self.login_fields(sequence="9"), "NG"),
                    ("the next one", self.login_fields(sequence="11"), "OK"),
                    ("another account's own first", self.login_fields(sequence="3", account="other"), "OK"),
                    ("its replay", self.login_fields(sequence="3", account="other"), "NG"),
                ]
                for name, fields, status in cases:
                    self.assertEqual(status, self.status_at(port, fields), name)
            finally:
                self.stop(server)

    def test_a_flood_leaves_the_server_answering_its_memory_bounded_and_its_database_whole(self):
        connections, each, deadline_seconds = 16, 1250, 60
        with tempfile.TemporaryDirectory() as folder:
            database = os.path.join(folder, "game.sqlite")
            server = subprocess.Popen([sys.executable, os.path.join(SOURCE, "Tools", "GameServer", "GameServer.py"),
                                       "--key-dir", self.keys, "--database", database],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE)
            try:
                port = int(server.stdout.readline().decode().split()[1])
                server.stdout.readline()
                good_sent = self.flood(server, port, connections, each, deadline_seconds)
            finally:
                server.stdin.close()
                server.stdout.close()
                server.wait(60)
            with sqlite3.connect(database) as db:
                self.assertEqual("ok", db.execute("PRAGMA integrity_check").fetchone()[0])
                rows = dict(db.execute("SELECT account, last FROM sequences").fetchall())
            expected = {"flood%d" % c: good_sent[c] for c in range(connections) if good_sent[c]}
            expected["after"] = 1
            self.assertEqual(expected, rows, "each account's last good sequence, nothing else")

    def flood(self, server, port, connections, each, deadline_seconds):
        # Per connection an account of its own; its signed forms are made before the clock starts.
        forms = [[urllib.parse.urlencode(self.login_fields(sequence=str(n), account="flood%d" % c)) for n in range(1, each // 5 + 1)]
                 for c in range(connections)]
        head = b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: x\r\n\r\n"
        # The flood is bounded in time, not paced: a slow machine sends fewer within the bound, and
        # each check below holds for however many went out.
        sent, answered, good_sent, failures = [0] * connections, [0] * connections, [0] * connections, []
        stop_at = time.monotonic() + deadline_seconds

        def flood(c):
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
            good = forms[c]
            try:
                for i in range(each):
                    if time.monotonic() > stop_at:
                        return
                    kind = i % 5
                    if kind == 4 and i % 25 == 4:
                        # A bad Content-Length closes its connection: sent on one of its own.
                        with socket.create_connection(("127.0.0.1", port), timeout=30) as s:
                            s.sendall(head)
                            status = b" 400 " in s.recv(4096)
                    else:
                        # A good one, a cut signature, a replay, an empty form, an extra field.
                        body = [good[i // 5], good[i // 5][:-12], good[max(i // 5 - 1, 0)], "", good[i // 5] + "&x=1"][kind]
                        connection.request("POST", "/p1", body.encode("ascii"), {"Content-Type": GameServer.FORM_TYPE})
                        response = connection.getresponse()
                        status = response.status == 200 and response.read().startswith(b"|")
                    sent[c] += 1
                    good_sent[c] += 1 if kind == 0 else 0
                    answered[c] += 1 if status else 0
            except Exception as e:  # noqa: BLE001 - reported below
                failures.append("connection %d: %r" % (c, e))
            finally:
                connection.close()

        threads = [threading.Thread(target=flood, args=(c,)) for c in range(connections)]
        started = time.monotonic()
        for t in threads:
            t.start()
        for t in threads:
            t.join(deadline_seconds + 60)
        took = time.monotonic() - started
        self.assertEqual([], failures)
        print("flood: %d of %d requests sent within %d s (took %.1f s)" % (sum(sent), connections * each, deadline_seconds, took))
        self.assertTrue(all(good_sent), "every connection had a good request answered within %d s: %r" % (deadline_seconds, good_sent))
        self.assertEqual(sum(sent), sum(answered), "every request answered")
        self.assertEqual("OK", self.status_at(port, self.login_fields(sequence="1", account="after")), "a good request after the flood")
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        connection.request("GET", "/__log")
        logged = sum(sent) + 1  # every request the flood sent, and the good one after it
        entries = json.loads(connection.getresponse().read())
        size = sum(len(json.dumps(e, separators=(",", ":"), ensure_ascii=False).encode("utf-8")) for e in entries)
        self.assertLessEqual(size, GameServer.LOG_BYTES, "the log keeps its last %d bytes only" % GameServer.LOG_BYTES)
        self.assertEqual(min(GameServer.LOG_LIMIT, logged, len(entries)), len(entries), "and its last %d entries only" % GameServer.LOG_LIMIT)
        self.assertGreater(len(entries), min(GameServer.LOG_LIMIT, logged) // 2, "of which it drops no more than it must")
        connection.close()
        with open("/proc/%d/status" % server.pid) as f:
            peak = int([l for l in f if l.startswith("VmHWM:")][0].split()[1]) // 1024
        self.assertLess(peak, 300, "MB at most the server held during the flood (%d)" % peak)
        return good_sent

    def test_half_sent_requests_hold_no_thread_and_are_dropped_within_the_read_limit(self):
        with tempfile.TemporaryDirectory() as folder:
            server = subprocess.Popen([sys.executable, os.path.join(SOURCE, "Tools", "GameServer", "GameServer.py"),
                                       "--key-dir", self.keys, "--database", os.path.join(folder, "game.sqlite")],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            try:
                port = int(server.stdout.readline().decode().split()[1])
                server.stdout.readline()
                threads = lambda: len(os.listdir("/proc/%d/task" % server.pid))
                idle = threads()
                # Half a head, a whole head and half its body, a head sent a byte at a time.
                parts = [b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le",
                         b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 400\r\n\r\na=1&b=2"]
                slow = []
                for n in range(200):
                    s = socket.create_connection(("127.0.0.1", port), timeout=30)
                    s.sendall(parts[n % 2])
                    slow.append(s)
                trickle = socket.create_connection(("127.0.0.1", port), timeout=30)
                sent_at = time.monotonic()
                self.assertLessEqual(threads(), idle, "no thread more for 200 requests half sent (%d before)" % idle)
                self.assertLessEqual(idle, GameServer.WORKERS + 2, "the workers, the reader and the main thread")
                for n in range(5):
                    started = time.monotonic()
                    self.assertEqual("OK", self.status_at(port, self.login_fields(sequence=str(n + 1), account="good")))
                    self.assertLess(time.monotonic() - started, 1.0, "a good request answered beside them")
                head = b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n"
                trickled = 0
                try:
                    while trickled < len(head):
                        trickle.sendall(head[trickled:trickled + 1])
                        trickled += 1
                        time.sleep(0.25)
                except OSError:
                    pass
                self.assertLess(trickled, len(head), "a request sent a byte at a time is dropped")
                self.assertLess(time.monotonic() - sent_at, GameServer.READ_SECONDS + 2)
                for s in slow:
                    s.settimeout(max(0.1, sent_at + GameServer.READ_SECONDS + 2 - time.monotonic()))
                    try:
                        self.assertEqual(b"", s.recv(4096), "closed without a reply")
                    except ConnectionResetError:
                        pass
                    s.close()
                trickle.close()
                self.assertLess(time.monotonic() - sent_at, GameServer.READ_SECONDS + 2, "every one dropped within the read limit")
                self.assertLessEqual(threads(), idle)
                # Clients that go away before the reply, or in the middle of it, leave no trace either.
                for n in range(20):
                    s = socket.create_connection(("127.0.0.1", port), timeout=30)
                    s.sendall(b"GET /__log HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                    s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
                    s.close()
                self.assertEqual("OK", self.status_at(port, self.login_fields(sequence="9", account="good")))
            finally:
                server.stdin.close()
                server.stdout.close()
                server.wait(60)
                errors = server.stderr.read().decode("utf-8", "replace")
                server.stderr.close()
            self.assertEqual("", errors, "nothing on the standard error")

    def test_a_head_that_expects_100_continue_gets_it_before_its_body(self):
        body = urllib.parse.urlencode(self.login_fields()).encode()
        with socket.create_connection(("127.0.0.1", self.port), timeout=30) as s:
            s.sendall(b"POST /p1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: %s\r\nContent-Length: %d\r\nExpect: 100-continue\r\n\r\n"
                      % (GameServer.FORM_TYPE.encode(), len(body)))
            self.assertEqual(b"HTTP/1.1 100 Continue\r\n\r\n", s.recv(4096))
            s.sendall(body)
            reply = b""
            while b"#" not in reply or not reply.endswith(b"}"):
                reply += s.recv(65536)
        self.assertIn(b" 200 ", reply.split(b"\r\n", 1)[0])
        self.assertEqual([], self.log()[-1]["problems"])

    def test_the_log_keeps_long_values_cut_and_stays_within_its_bytes(self):
        fields = self.login_fields()
        long_form = fields[:2] + [(fields[2][0], "x" * 900000)] + fields[3:]
        for _ in range(20):
            self.post("/p1", long_form)
        entries = self.log()
        self.assertEqual(20, len(entries))
        value = dict(entries[-1]["fields"])[self.labels["F1"]]
        self.assertTrue(value.startswith("x" * GameServer.LOGGED_VALUE) and value.endswith("(900000 characters)"), value[-40:])
        self.assertLess(len(json.dumps(entries)), 20 * 4 * GameServer.LOGGED_VALUE, "each entry a few KB")
        self.assertEqual("digest", entries[-1]["problemText"][:6])

    def test_the_log_shows_the_session_token_only_as_its_digest(self):
        self.post("/p1", self.login_fields())
        entry = json.dumps(self.log())
        self.assertNotIn('"tok"', entry)
        fields = dict(self.log()[0]["fields"])
        self.assertEqual("sha256:" + hashlib.sha256(b"tok").hexdigest()[:16], fields[self.labels["M50"]])
        self.assertEqual("acct", fields[self.labels["M59"]])

    def test_the_unsigned_argument_may_change(self):
        self.post("/p1", self.login_fields(argument="99"))
        self.assertEqual([], self.log()[0]["problems"])

    def test_scripted_replies_come_in_order_per_slot_then_the_default(self):
        doc = {self.texts["statusMember"]: self.texts["success"], "x": "é"}
        self.call("POST", "/__script", json.dumps({"request": "Login", "replies": [{"doc": doc}, {"fault": "barOnly"}]}).encode())
        self.assertEqual(doc, json.loads(self.split(self.post("/p1", self.login_fields())[1])[1]))
        self.assertEqual("|", self.post("/p1", self.login_fields())[1])
        self.assertTrue(self.verifies(*self.split(self.post("/p1", self.login_fields())[1])))

    def test_a_spec_sets_and_drops_members_of_the_default_reply(self):
        labels = self.labels
        spec = {"set": {"M1/M59": "me", "M4": {}, "M6": "@table"}, "drop": ["M7", "M1/M60"]}
        self.call("POST", "/__script", json.dumps({"request": "Login", "replies": [spec]}).encode())
        doc = json.loads(self.split(self.post("/p1", self.login_fields())[1])[1])
        self.assertEqual("me", doc[labels["M1"]][labels["M59"]])
        self.assertNotIn(labels["M60"], doc[labels["M1"]])
        self.assertIn(labels["M61"], doc[labels["M1"]])
        self.assertEqual({}, doc[labels["M4"]])
        self.assertEqual([["h"], ["1"] * 33], doc[labels["M6"]])
        self.assertNotIn(labels["M7"], doc)
        again = json.loads(self.split(self.post("/p1", self.login_fields())[1])[1])
        self.assertIn(labels["M7"], again, "the default reply itself is unchanged")

    def test_indexed_fields_are_expected_interleaved_and_signed_grouped(self):
        protocol = GameServer.Protocol(self.catalogue, self.key)
        request = protocol.by_name["EnhanceUnit"]
        keys = [k for k, _ in protocol.form_fields(request)]
        l = self.labels
        self.assertEqual([l["F35"], l["F36"], l["F37"], l["F38"], l["F39"] + "1", l["F40"] + "1", l["F39"] + "2"], keys[:7])
        self.assertEqual([l["F39"] + "5", l["F40"] + "5", l["F41"], l["F42"], l["F43"]], keys[-5:])
        fields = [("seq", "7"), (l["M59"], "a")] + [(k, str(i)) for i, k in enumerate(keys)]
        fields = [(self.texts["sequenceField"] if k == "seq" else k, v) for k, v in fields]
        self.assertEqual("7a" + "0123" + "4681012" + "5791113" + "141516", protocol.digest_input(request, fields))

    def test_faults_shape_the_reply(self):
        t = self.texts
        sep = t["separator"]
        cases = {
            "serviceClosed": lambda b: self.assertEqual(t["serviceClosed"], b),
            "noBar": lambda b: self.assertFalse(b.startswith("|")),
            "noSeparator": lambda b: self.assertNotIn(sep, b),
            "emptySignature": lambda b: self.assertTrue(b.startswith("|" + sep)),
            "nonBase64Signature": lambda b: self.assertRaises(Exception, base64.b64decode, self.split(b)[0], validate=True),
            "badSignature": lambda b: self.assertFalse(self.verifies(*self.split(b))),
            "sessionEnded": lambda b: self.assertEqual(t["sessionEnded"], json.loads(self.split(b)[1])[t["messageMember"]]),
            "statusFailure": lambda b: self.assertEqual("ok", json.loads(self.split(b)[1])[t["statusMember"]]),
        }
        for fault, check in cases.items():
            spec = {"fault": fault, "status": "ok"} if fault == "statusFailure" else {"fault": fault}
            self.call("POST", "/__script", json.dumps({"slot": 1, "replies": [spec]}).encode())
            check(self.post("/p1", self.login_fields())[1])

    def test_close_sends_no_reply_and_hold_waits(self):
        self.call("POST", "/__script", json.dumps({"slot": 1, "replies": [{"fault": "close"}, {"fault": "hold", "seconds": 0.5}]}).encode())
        fields = self.login_fields()
        with self.assertRaises((http.client.HTTPException, ConnectionError)):
            self.post("/p1", fields)
        import time
        start = time.monotonic()
        status, body = self.post("/p1", fields)
        self.assertGreaterEqual(time.monotonic() - start, 0.5)
        self.assertTrue(self.verifies(*self.split(body)))
        self.assertEqual([], self.log()[-1]["problems"], "a request closed unanswered may come again")
        self.assertEqual(body, self.post("/p1", fields)[1], "an answered one sent again gets its first reply")
        self.assertEqual("a resend of the last request taken: answered with its first reply", self.log()[-1]["note"])

    def test_unanswered_closes_the_request_and_each_resend_of_it_and_then_the_next_reply_comes(self):
        self.call("POST", "/__script", json.dumps({"slot": 1, "replies": [{"fault": "unanswered"}]}).encode())
        fields = self.login_fields()
        for attempt in range(3):
            with self.assertRaises((http.client.HTTPException, ConnectionError), msg="attempt %d" % attempt):
                self.post("/p1", fields)
        self.assertEqual(3, len(self.log()))
        # The next request, a new sequence, is answered: the one fault stood for one request.
        status, body = self.post("/p1", self.login_fields())
        self.assertEqual(200, status)
        self.assertTrue(self.verifies(*self.split(body)))
        self.assertEqual([[], [], [], []], [e["problems"] for e in self.log()])
        # A reset forgets it.
        self.call("POST", "/__reset", b"")
        self.assertEqual(200, self.post("/p1", fields)[0])
        self.assertEqual([], self.log()[0]["problems"])

    def test_every_path_of_the_catalogue_is_served(self):
        for slot, path in enumerate(self.catalogue["urls"]["paths"], 1):
            status, _ = self.post(path, self.login_fields())
            self.assertEqual(200, status, path)
        self.assertEqual(61, len({e["slot"] for e in self.log()}))
        self.assertEqual(404, self.post("/p62", self.login_fields())[0])


if __name__ == "__main__":
    unittest.main()
