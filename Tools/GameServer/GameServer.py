#!/usr/bin/env python3
"""The local game server: speaks the game's protocol on 127.0.0.1 for tests and local play.

  GameServer.py --key-dir DIR [--catalogue FILE] [--port N] [--database FILE] [--online]

Makes an RSA 2048 key pair in DIR with openssl unless DIR/server-key.pem exists, listens on
127.0.0.1 (port 0 picks a free one) and prints two lines, "port N" and "key BASE64" (the public
key, Base64 of its DER subject public key info). It stops when its standard input closes. The
last sequence taken per account and session is kept in an SQLite database (DIR/game.sqlite unless
--database names another file) with the reply it was answered, committed with the request's change,
so a replay is refused after a restart too and a resend of the last request taken (the same
sequence and bytes: its reply was lost) gets that reply again and changes nothing.

One thread reads every connection: a request must have come whole within READ_SECONDS of its first
byte, an idle kept-alive connection is closed after IDLE_SECONDS; WORKERS threads answer the whole
requests. A client gone before or during its reply leaves nothing but its closed connection.

Every POST to a path of the catalogue is checked and logged: the fields must be the catalogue's,
in order (account id, session token, the request's fields, sequence, signature); the signature
must decrypt to the Base64 of the MD5 hex of the request's own digest input (the sequence, the
account id, the request's digest fields and the session token); the sequence must be
above the last one accepted for the account and session. A refused request gets the signed failure
reply (status "NG", message "refused") and changes nothing; a Content-Length that is no number or
over 1 MB (64 MB for /__script), or a body that is no URL-encoded form, gets HTTP 400. A sound request's reply is the
next scripted one of that slot, else the request's default reply (its catalogue "defaultReply",
member labels turned into their texts, with the success status), signed with SHA-1.

A request of an account the server registered is answered from that account's state in the same
database and changes it (GameState.py, GameRules.json); the account flow's forms go to
/account/NAME (register, check, login, refresh, ping). Requests of other accounts get the scripted
or default replies, unless --online is given (online play): then they are refused.

  POST /__script   {"slot": N or "request": NAME, "replies": [SPEC, ...]} queues replies;
                   {"unanswered": "forget"} answers again the requests scripted "unanswered"
  GET  /__log      the last requests received (at most LOG_LIMIT of LOG_BYTES together), oldest
                   first, as a JSON array (compact);
                   each entry holds its path, request, fields (the session token as "sha256:"
                   and the first 16 hex digits of its SHA-256), problems (also joined as
                   problemText, empty when the request was sound), the decrypted signature, the
                   digest input and the HTTP status
  POST /__reset    forgets the log, the queued replies, the sequences seen and the accounts

A SPEC is {"doc": {...}} (the document, sent as it is), or {"set": {PATH: VALUE}, "drop": [PATH]}
(the default reply with members set or removed; a PATH is labels joined by "/", "M20/M25"; a VALUE
is written with labels too, "@table" a header row and one row of 33 cells "1"), and/or
{"fault": F} with F one of
badSignature, emptySignature, nonBase64Signature, noBar, barOnly, noSeparator, serviceClosed,
statusFailure (optional "status", "message"), sessionEnded, close (no reply), unanswered (no
reply, and none to each later request of the same bytes: a transfer that resends a request its
kept-alive connection closed unanswered fails however many connections it tries), hold ("seconds",
then the reply of the rest of the entry), lost (answered and kept, then the connection closes
before the reply; with "resends": "unanswered" its resends of the same bytes get no reply either,
until {"unanswered": "forget"}). A registered account's request takes only lost and hold (its
state is applied and kept, the reply held back); its reply is the state's.
"""
import argparse
import base64
import hashlib
import http.server
import io
import json
import collections
import os
import queue
import re
import selectors
import socket
import sqlite3
import subprocess
import sys
import threading
import time
import traceback
import urllib.parse

import GameState
from ReplyView import ReplyView
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.join(HERE, "..", "..", "Managed", "Game", "Server", "ServerCatalogue.json")
BODY_LIMIT = 1 << 20
# The tests' own requests (/__script) may carry a scripted reply larger than any game request.
SCRIPT_BODY_LIMIT = 64 << 20
LOG_LIMIT = 10000
# The log's entries together stay within this many bytes (of their JSON); a logged value is cut
# to LOGGED_VALUE characters.
LOG_BYTES = 8 << 20
LOGGED_VALUE = 1024
# The largest reply an account's state makes: the client reads at most 16 MB.
REPLY_LIMIT = 16 << 20
# A request must have come whole this long after its first byte; a kept-alive connection may
# wait this long for its next request; a reply must have been taken within WRITE_SECONDS.
READ_SECONDS = 5.0
IDLE_SECONDS = 15.0
WRITE_SECONDS = 10.0
HEAD_LIMIT = 64 << 10
# Bytes a second a body is given beside READ_SECONDS (a 1 MB form one second more).
BODY_RATE = 1 << 20
WORKERS = 8
CONNECTION_LIMIT = 512
# Faults that close the connection without a reply: the request was never handled.
CLOSING_FAULTS = ("close", "unanswered")
REFUSED_STATUS = "NG"
REFUSED_MESSAGE = "refused"
FORM_TYPE = "application/x-www-form-urlencoded"
ACCOUNT_PREFIX = "/account/"
SEQUENCE_TEXT = re.compile(r"-?[0-9]{1,19}\Z")


def cut(text):
    return text if len(text) <= LOGGED_VALUE else text[:LOGGED_VALUE] + "... (%d characters)" % len(text)


def token_as_logged(token):
    return "sha256:" + hashlib.sha256(token.encode("utf-8")).hexdigest()[:16] if token else ""


class BadRequest(Exception):
    """A request the server answers with HTTP 400: its body cannot be read as a form."""


def load_key(folder):
    path = os.path.join(folder, "server-key.pem")
    if not os.path.exists(path):
        os.makedirs(folder, mode=0o700, exist_ok=True)
        # Made unreadable to others before openssl writes the key into it.
        os.close(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600))
        try:
            subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", path],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except BaseException:
            os.remove(path)
            raise
    with open(path, "rb") as f:
        return serialization.load_pem_private_key(f.read(), password=None)


def public_key_text(key):
    der = key.public_key().public_bytes(serialization.Encoding.DER, serialization.PublicFormat.SubjectPublicKeyInfo)
    return base64.b64encode(der).decode("ascii")


class Protocol:
    """What the catalogue says of the wire: texts, requests by path, field orders and digests."""

    def __init__(self, catalogue, key):
        self.key = key
        labels = catalogue["labels"]
        texts = catalogue["texts"]
        self.texts = texts
        self.account_field = labels[texts["accountIdField"]]
        self.token_field = labels[texts["sessionTokenField"]]
        self.by_path = {}
        self.by_name = {}
        paths = catalogue["urls"]["paths"]
        for request in catalogue["requests"]:
            request = dict(request)
            request["path"] = paths[request["slot"] - 1]
            self.by_path[request["path"]] = request
            self.by_name[request["name"]] = request
        self.labels = labels
        self.default_replies = {r["name"]: r.get("defaultReply", {}) for r in catalogue["requests"]}

    def form_fields(self, request):
        """(key text, value name) of the request fields in their order; an indexed group gives
        its keys with the decimal index 1...n appended, pairs interleaved, n its array's fixed length."""
        sizes = {l["name"]: l["min"] for l in request.get("lengths", [])}
        out = []
        for item in request.get("form", []):
            if isinstance(item, dict):
                first = item["each"][0][1]
                for n in range(1, sizes[first] + 1):
                    for key, array in item["each"]:
                        out.append((self.labels[key] + str(n), "%s[%d]" % (array, n - 1)))
            else:
                out.append((self.labels[item[0]], item[1]))
        return out

    def expected_keys(self, request):
        if "form" not in request:
            return None
        return [self.account_field, self.token_field] + [k for k, _ in self.form_fields(request)] + [
            self.texts["sequenceField"], self.texts["signatureField"]]

    def digest_input(self, request, fields, logged=False):
        """What the signature covers: the sequence, the account id, the request's digest fields and
        the session token (as the log shows it when logged), so a signed form holds under its own
        session only."""
        values = dict(fields)
        text = values.get(self.texts["sequenceField"], "") + values.get(self.account_field, "")
        names = {}
        for key, name in self.form_fields(request):
            names[name] = key
        for name in request.get("digest", []):
            text += values.get(names[name], "")
        token = values.get(self.token_field, "")
        return text + (token_as_logged(token) if logged else token)

    def check(self, request, fields):
        """The problems of a received form (empty when it is sound) and the decrypted digest."""
        problems = []
        keys = [k for k, _ in fields]
        expected = self.expected_keys(request)
        if expected is not None and keys != expected:
            problems.append("field order %s, expected %s" % (keys, expected))
        elif expected is None and (keys[:2] != [self.account_field, self.token_field]
                                   or keys[-2:] != [self.texts["sequenceField"], self.texts["signatureField"]]):
            problems.append("common fields out of place: %s" % keys)
        signature = dict(fields).get(self.texts["signatureField"], "")
        decrypted = None
        try:
            plain = self.key.decrypt(base64.b64decode(signature, validate=True), padding.PKCS1v15())
            decrypted = plain.decode("ascii")
            digest = base64.b64decode(decrypted, validate=True).decode("ascii")
        except Exception as e:  # noqa: BLE001 - any undecodable signature is a problem of the request
            problems.append("signature unreadable: %s" % e)
            return problems, decrypted
        wanted = hashlib.md5(self.digest_input(request, fields).encode("utf-8")).hexdigest()
        if digest != wanted:
            problems.append("digest %s, expected %s" % (digest, wanted))
        return problems, decrypted

    def session_of(self, fields):
        """(account id, session token, sequence number) of a sound form; the sequence None when it
        is no signed 64-bit decimal."""
        values = dict(fields)
        text = values.get(self.texts["sequenceField"], "")
        number = int(text) if SEQUENCE_TEXT.match(text) else None
        if number is not None and not -(1 << 63) <= number < (1 << 63):
            number = None
        return values.get(self.account_field, ""), values.get(self.token_field, ""), number

    def values(self, request, fields):
        """The request's own fields by value name."""
        values = dict(fields)
        return {name: values.get(key, "") for key, name in self.form_fields(request)}

    def logged_fields(self, fields):
        """The fields as the log shows them: the session token only as a digest of it, each value
        cut to LOGGED_VALUE characters."""
        return [[k[:LOGGED_VALUE], token_as_logged(v) if k == self.token_field else cut(v)] for k, v in fields]

    def refusal(self, message=REFUSED_MESSAGE):
        t = self.texts
        return {"doc": {t["statusMember"]: REFUSED_STATUS, t["messageMember"]: message}}

    def session_ended(self):
        return self.refusal(self.texts["sessionEnded"])

    def success(self, members):
        """The signed success reply of members written with labels."""
        doc = {self.texts["statusMember"]: self.texts["success"]}
        doc.update(self.by_texts(members))
        return {"doc": doc}

    def by_texts(self, value):
        """A catalogue reply written with labels as member names, in the server's texts; "@table"
        is a table of a header row and one row of 33 cells "1"."""
        if value == "@table":
            return [["h"], ["1"] * 33]
        if isinstance(value, dict):
            return {self.labels.get(k, k): self.by_texts(v) for k, v in value.items()}
        if isinstance(value, list):
            return [self.by_texts(v) for v in value]
        return value

    def member_at(self, doc, path):
        """The object holding the member of a label path ("M20/M25") and the member's text."""
        names = [self.labels.get(n, n) for n in path.split("/")]
        for name in names[:-1]:
            doc = doc.setdefault(name, {})
        return doc, names[-1]

    def document_text(self, doc):
        return json.dumps(doc, separators=(",", ":"), ensure_ascii=False)

    def sign(self, text):
        signature = self.key.sign(text.encode("utf-8"), padding.PKCS1v15(), hashes.SHA1())
        return base64.b64encode(signature).decode("ascii")

    def reply_body(self, spec):
        """The reply body of a spec, or None for a connection closed without reply."""
        t = self.texts
        fault = spec.get("fault")
        doc = spec.get("doc")
        if doc is None:
            doc = {t["statusMember"]: t["success"]}
            doc.update(self.by_texts(self.default_replies.get(spec.get("_request"), {})))
            for path, value in spec.get("set", {}).items():
                parent, name = self.member_at(doc, path)
                parent[name] = self.by_texts(value)
            for path in spec.get("drop", []):
                parent, name = self.member_at(doc, path)
                parent.pop(name, None)
        if fault == "statusFailure":
            doc = {t["statusMember"]: spec.get("status", "NG")}
            if "message" in spec:
                doc[t["messageMember"]] = spec["message"]
        elif fault == "sessionEnded":
            doc = {t["statusMember"]: "NG", t["messageMember"]: t["sessionEnded"]}
        text = self.document_text(doc)
        sep = t["separator"]
        if fault in CLOSING_FAULTS:
            return None
        if fault == "serviceClosed":
            return t["serviceClosed"]
        if fault == "barOnly":
            return "|"
        if fault == "noBar":
            return self.sign(text) + sep + text
        if fault == "noSeparator":
            return "|" + self.sign(text) + text
        if fault == "emptySignature":
            return "|" + sep + text
        if fault == "nonBase64Signature":
            return "|" + "not*base64" + sep + text
        if fault == "badSignature":
            return "|" + self.sign(text + " ") + sep + text
        return "|" + self.sign(text) + sep + text


class Store:
    """The server's state in SQLite: the last sequence taken per account and session (the session
    token kept only as its SHA-256), the accounts and their games (GameState)."""

    def __init__(self, path=":memory:", key=None, rules=None, online=False):
        if path != ":memory:" and not os.path.exists(path):
            os.close(os.open(path, os.O_WRONLY | os.O_CREAT, 0o600))
        self.db = sqlite3.connect(path, check_same_thread=False, isolation_level=None)
        # Every request taken is a transaction of its own: the write-ahead log keeps each one
        # whole without waiting for the disk.
        self.db.execute("PRAGMA journal_mode=WAL")
        self.db.execute("PRAGMA synchronous=NORMAL")
        GameState.create_tables(self.db)
        # A database of an older server gets the columns added since.
        for table, column, kind in (("sequences", "body", "TEXT"), ("sequences", "reply", "TEXT"),
                                    ("players", "won_run", "INTEGER NOT NULL DEFAULT 0")):
            if column not in [row[1] for row in self.db.execute("PRAGMA table_info(%s)" % table)]:
                self.db.execute("ALTER TABLE %s ADD COLUMN %s %s" % (table, column, kind))
        self.rules = rules or GameState.load_rules()
        self.accounts = GameState.Accounts(self.db, key)
        # Online play has no scripted peers: a request of an account not registered is refused.
        self.online = online

    @staticmethod
    def session(token):
        return hashlib.sha256(token.encode("utf-8")).hexdigest()

    def replay(self, account, token, number, body):
        """(problem, stored reply): the reply kept for a resend of the session's last request taken
        (the same sequence and bytes), else the problem of a sequence not above the last one."""
        row = self.db.execute("SELECT last, body, reply FROM sequences WHERE account = ? AND session = ?",
                              (account, self.session(token))).fetchone()
        if row is None or number > row[0]:
            return None, None
        if number == row[0] and row[1] == self.body_digest(body) and row[2] is not None:
            return None, row[2]
        return "sequence %d not above %d: a replay" % (number, row[0]), None

    @staticmethod
    def body_digest(body):
        return hashlib.sha256(body).hexdigest()

    def take_sequence(self, account, token, number, body=b"", reply=None):
        """The request taken as its session's last, with the reply it was answered (kept for a resend)."""
        self.db.execute("INSERT INTO sequences (account, session, last, body, reply) VALUES (?, ?, ?, ?, ?)"
                        " ON CONFLICT (account, session) DO UPDATE SET last = excluded.last, body = excluded.body,"
                        " reply = excluded.reply",
                        (account, self.session(token), number, self.body_digest(body), reply))

    def forget(self):
        with GameState.Transaction(self.db):
            GameState.forget(self.db)

    def game(self, account):
        return GameState.Game(self.db, self.rules, account)

    def close(self):
        self.db.close()


class Log:
    """The requests received, oldest first: at most LOG_LIMIT entries of LOG_BYTES together."""

    def __init__(self):
        self.entries = collections.deque()
        self.bytes = 0

    def append(self, entry):
        size = len(json.dumps(entry, separators=(",", ":"), ensure_ascii=False).encode("utf-8"))
        self.entries.append((size, entry))
        self.bytes += size
        while len(self.entries) > LOG_LIMIT or (self.bytes > LOG_BYTES and len(self.entries) > 1):
            self.bytes -= self.entries.popleft()[0]

    def clear(self):
        self.entries.clear()
        self.bytes = 0

    def __iter__(self):
        return (entry for _, entry in self.entries)

    def __getitem__(self, index):
        return self.entries[index][1]


class State:
    def __init__(self, store):
        self.lock = threading.Lock()
        self.log = Log()
        self.scripts = {}
        # Digests of the bodies scripted "unanswered", per path.
        self.unanswered = set()
        self.store = store


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VornaGameServer"
    # A reply's head and body go out in separate writes: without this each kept-alive exchange
    # waits for the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, format, *args):
        pass

    def handle_expect_100(self):
        # The reader answered "100 Continue" before the body came, if the body had to wait.
        return True

    def body(self, limit=BODY_LIMIT):
        text = self.headers.get("Content-Length")
        if text is None:
            return b""
        if not text.isascii() or not text.isdigit():
            raise BadRequest("Content-Length %r is not a number" % text[:40])
        length = int(text)
        if length > limit:
            raise BadRequest("Content-Length %d is over %d" % (length, limit))
        data = self.rfile.read(length) if length > 0 else b""
        if len(data) < length:
            raise BadRequest("body of %d bytes ended before its Content-Length %d" % (len(data), length))
        return data

    def form(self, body):
        kind = self.headers.get("Content-Type")
        if kind is not None and kind.split(";")[0].strip().lower() != FORM_TYPE:
            raise BadRequest("Content-Type %r is not a form" % kind[:60])
        try:
            return urllib.parse.parse_qsl(body.decode("utf-8"), keep_blank_values=True, strict_parsing=True)
        except (UnicodeDecodeError, ValueError) as e:
            raise BadRequest("body is not a URL-encoded form: %s" % str(e)[:80])

    def refuse(self, reason):
        """HTTP 400 with its reason; the rest of the connection is not read."""
        self.close_connection = True
        data = reason.encode("utf-8")
        self.send_response(400)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)

    def send(self, status, text, content_type="text/plain; charset=utf-8"):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        state = self.server.state
        if urllib.parse.urlsplit(self.path).path == "/__log":
            with state.lock:
                text = json.dumps(list(state.log), separators=(",", ":"), ensure_ascii=False)
            self.send(200, text, "application/json")
        else:
            self.send(404, "not found")

    def do_POST(self):
        protocol, state = self.server.protocol, self.server.state
        path = urllib.parse.urlsplit(self.path).path
        request = protocol.by_path.get(path)
        try:
            body = self.body(SCRIPT_BODY_LIMIT if path == "/__script" else BODY_LIMIT)
            fields = self.form(body) if request is not None else None
        except BadRequest as e:
            with state.lock:
                state.log.append({"path": path, "request": request["name"] if request else None,
                                  "slot": request["slot"] if request else None, "fields": [],
                                  "problems": [str(e)], "problemText": str(e), "decrypted": None,
                                  "digestInput": "", "status": 400})
            self.refuse(str(e))
            return
        if path == "/__script":
            order = json.loads(body.decode("utf-8"))
            with state.lock:
                if order.get("unanswered") == "forget":
                    state.unanswered.clear()
                if "replies" in order:
                    slot = order.get("slot") or protocol.by_name[order["request"]]["slot"]
                    state.scripts.setdefault(slot, []).extend(order["replies"])
            self.send(200, "ok")
            return
        if path == "/__reset":
            with state.lock:
                state.log.clear()
                state.scripts.clear()
                state.unanswered.clear()
                state.store.forget()
            self.send(200, "ok")
            return
        if path.startswith(ACCOUNT_PREFIX):
            self.account_request(path[len(ACCOUNT_PREFIX):], body)
            return
        if request is None:
            self.send(404, "no such request")
            return
        problems, decrypted = protocol.check(request, fields)
        account, token, sequence = protocol.session_of(fields)
        if not problems and sequence is None:
            problems.append("sequence %r is not a signed 64-bit number" % dict(fields).get(protocol.texts["sequenceField"]))
        store = state.store
        reply, close, hold, note = None, False, 0.0, None
        with state.lock:
            stored = None
            if not problems:
                replay, stored = store.replay(account, token, sequence, body)
                if replay:
                    problems.append(replay)
            if not problems and stored is None and store.online and not store.accounts.registered(account):
                problems.append("account %r is not registered" % account[:40])
            queue = state.scripts.get(request["slot"], [])
            sent = (path, hashlib.sha256(body).digest())
            if problems:
                reply = protocol.reply_body(protocol.refusal())
            elif sent in state.unanswered:
                close = True
            elif stored is not None:
                # The reply of this very request was lost on its way: it is answered again, not applied again.
                reply, note = stored, "a resend of the last request taken: answered with its first reply"
            elif store.accounts.registered(account) and (not queue or queue[0].get("fault") in ("lost", "hold")):
                # Applied and kept, then "lost": the connection closes before the reply; "hold": the reply waits.
                spec = queue.pop(0) if queue else {}
                close = spec.get("fault") == "lost"
                if close and spec.get("resends") == "unanswered":
                    state.unanswered.add(sent)
                hold = float(spec.get("seconds", 1)) if spec.get("fault") == "hold" else 0.0
                reply = self.played(request, fields, body, account, token, sequence, problems)
            else:
                spec = queue.pop(0) if queue else {}
                fault = spec.get("fault")
                if fault == "unanswered":
                    state.unanswered.add(sent)
                if fault == "hold":
                    hold = float(spec.get("seconds", 1))
                    spec = {k: v for k, v in spec.items() if k not in ("fault", "seconds")}
                close = fault in CLOSING_FAULTS or fault == "lost"
                if fault == "lost" and spec.get("resends") == "unanswered":
                    state.unanswered.add(sent)
                # A request closed unanswered was never handled: the client may send it again.
                if fault not in CLOSING_FAULTS:
                    # A scripted reply is sent as the test made it, over the client's limit too.
                    reply = protocol.reply_body(dict(spec, _request=request["name"], fault=None if fault == "lost" else fault))
                    store.take_sequence(account, token, sequence, body, reply)
            entry = {"path": path, "request": request["name"], "slot": request["slot"],
                     "fields": protocol.logged_fields(fields), "problems": problems,
                     "problemText": "; ".join(problems),
                     "decrypted": decrypted, "digestInput": cut(protocol.digest_input(request, fields, logged=True)),
                     "replyBytes": len(reply.encode("utf-8")) if reply is not None and not close else None, "status": 200}
            if note:
                entry["note"] = note
            state.log.append(entry)
        if hold:
            time.sleep(hold)
        if close:
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        self.send(200, reply)

    def played(self, request, fields, body, account, token, sequence, problems):
        """The reply body of a registered account's request from its state, which changes with
        the sequence taken and the reply kept, all in one transaction; a refusal appends its
        problem and changes nothing."""
        protocol, store = self.server.protocol, self.server.state.store
        if store.accounts.session_account(account, token) is None:
            problems.append("no live session of account %r" % account)
            return protocol.reply_body(protocol.session_ended())
        handler = GameState.HANDLERS.get(request["name"])
        try:
            with GameState.Transaction(store.db):
                members = handler(store.game(account), protocol.values(request, fields)) if handler else None
                spec = protocol.success(members) if members is not None else {}
                reply = protocol.reply_body(dict(spec, _request=request["name"]))
                size = len(reply.encode("utf-8"))
                if size > REPLY_LIMIT:
                    raise GameState.Refused("a reply of %d bytes, over the %d a client reads" % (size, REPLY_LIMIT))
                store.take_sequence(account, token, sequence, body, reply)
        except GameState.Refused as e:
            problems.append(str(e))
            return protocol.reply_body(protocol.refusal(e.code or REFUSED_MESSAGE))
        return reply

    def account_request(self, name, body):
        """An account flow's form: answered with the text the flow reads and logged with its
        outcome, the password and token fields left out."""
        state = self.server.state
        try:
            fields = dict(self.form(body))
        except BadRequest as e:
            fields, text, problem = {}, "bad form", str(e)
        else:
            with state.lock:
                text, problem = state.store.accounts.answer(name, fields, state.store.rules)
        shown = [[k, "(left out)" if k in ("password", "token") else v] for k, v in fields.items()]
        with state.lock:
            state.log.append({"path": ACCOUNT_PREFIX + name, "request": "account " + name, "slot": None, "fields": shown,
                              "problems": [problem] if problem else [], "problemText": problem or "", "decrypted": None,
                              "digestInput": "", "status": 404 if text is None else 200})
        if text is None:
            self.send(404, "no such account path")
        else:
            self.send(200, text)


class Connection:
    """A client connection the reading thread holds until a whole request has come."""

    def __init__(self, sock, address):
        self.sock = sock
        self.address = address
        self.data = bytearray()
        self.ended = False
        self.deadline = time.monotonic() + IDLE_SECONDS
        # Set when the head asked for "100 Continue" before its body: the reader answers it.
        self.expects = False
        self.head = None
        self.searched = 0

    def begin(self, now):
        """The first byte of a request has come: all of it must come within its time."""
        self.deadline = now + READ_SECONDS

    def request(self):
        """The bytes of the first whole request received, else None; a request whose head is too
        large or whose body will not come is handed on as it stands (its handler refuses it)."""
        if self.head is None:
            end = self.data.find(b"\r\n\r\n", max(0, self.searched - 3))
            self.searched = len(self.data)
            if end < 0:
                if len(self.data) > HEAD_LIMIT or (self.ended and self.data):
                    return self.take(len(self.data))
                return None
            length = 0
            expects = False
            lines = bytes(self.data[:end]).split(b"\r\n")
            for line in lines[1:]:
                name, _, value = line.partition(b":")
                name = name.strip().lower()
                if name == b"content-length":
                    value = value.strip()
                    length = int(value) if value.isdigit() and len(value) < 12 else 0
                elif name == b"expect":
                    expects = value.strip().lower() == b"100-continue"
            limit = SCRIPT_BODY_LIMIT if lines[0].split(b" ", 2)[1:2] == [b"/__script"] else BODY_LIMIT
            self.head = (end + 4 + length, length > limit)
            # A body may take a little longer the larger it is, at BODY_RATE at least.
            if length <= limit:
                self.deadline += length / BODY_RATE
            self.expects = expects and lines[0].endswith(b"HTTP/1.1")
        body_end, too_large = self.head
        if too_large or self.ended or len(self.data) >= body_end:
            self.expects = False
            return self.take(min(body_end, len(self.data)))
        return None

    def take(self, n):
        data = bytes(self.data[:n])
        del self.data[:n]
        self.head = None
        self.searched = 0
        return data


class Server:
    """The HTTP server: one thread reads every connection (a request must arrive whole within
    READ_SECONDS of its first byte, its body given a second more per BODY_RATE bytes; an idle
    connection is closed after IDLE_SECONDS) and hands each
    whole request to one of WORKERS threads, which answers it and gives a kept-alive connection back."""

    def __init__(self, address, handler):
        self.listener = socket.create_server(address, backlog=128)
        self.listener.setblocking(False)
        self.server_address = self.listener.getsockname()
        self.handler = handler
        self.selector = selectors.DefaultSelector()
        self.waker, self.wake_end = socket.socketpair()
        self.waker.setblocking(False)
        self.returned = queue.SimpleQueue()
        self.work = queue.Queue()
        self.stopping = threading.Event()
        self.stopped = threading.Event()
        self.stopped.set()
        self.connections = set()
        self.workers = [threading.Thread(target=self.worker, daemon=True) for _ in range(WORKERS)]
        for worker in self.workers:
            worker.start()

    def serve_forever(self):
        self.stopped.clear()
        self.selector.register(self.listener, selectors.EVENT_READ, None)
        self.selector.register(self.waker, selectors.EVENT_READ, None)
        try:
            while not self.stopping.is_set():
                for key, _ in self.selector.select(0.25):
                    if key.fileobj is self.listener:
                        self.accept()
                    elif key.fileobj is self.waker:
                        try:
                            self.waker.recv(4096)
                        except BlockingIOError:
                            pass
                    else:
                        self.receive(key.data)
                while True:
                    try:
                        self.watch(self.returned.get_nowait())
                    except queue.Empty:
                        break
                now = time.monotonic()
                for connection in [c for c in self.connections if c.deadline < now]:
                    self.drop(connection)
        finally:
            for connection in list(self.connections):
                self.drop(connection)
            self.selector.unregister(self.listener)
            self.selector.unregister(self.waker)
            self.stopped.set()

    def accept(self):
        while True:
            try:
                sock, address = self.listener.accept()
            except (BlockingIOError, InterruptedError):
                return
            except OSError:
                return
            if len(self.connections) >= CONNECTION_LIMIT:
                sock.close()
                continue
            sock.setblocking(False)
            self.watch(Connection(sock, address))

    def watch(self, connection):
        if connection.data:
            connection.begin(time.monotonic())
            request = connection.request()
            if request is not None:
                self.work.put((connection, request))
                return
        else:
            connection.deadline = time.monotonic() + IDLE_SECONDS
        try:
            self.selector.register(connection.sock, selectors.EVENT_READ, connection)
        except (ValueError, OSError):
            connection.sock.close()
            return
        self.connections.add(connection)

    def receive(self, connection):
        try:
            chunk = connection.sock.recv(1 << 20)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            chunk = b""
        if not chunk:
            connection.ended = True
            if not connection.data:
                self.drop(connection)
                return
        elif not connection.data:
            connection.begin(time.monotonic())
        connection.data += chunk
        request = connection.request()
        if connection.expects:
            connection.expects = False
            try:
                connection.sock.send(b"HTTP/1.1 100 Continue\r\n\r\n")
            except OSError:
                pass
        if request is not None:
            self.selector.unregister(connection.sock)
            self.connections.discard(connection)
            self.work.put((connection, request))

    def drop(self, connection):
        try:
            self.selector.unregister(connection.sock)
        except (KeyError, ValueError):
            pass
        self.connections.discard(connection)
        connection.sock.close()

    def worker(self):
        while True:
            job = self.work.get()
            if job is None:
                return
            connection, request = job
            kept = False
            try:
                kept = self.answer(connection, request)
            except Exception:  # noqa: BLE001 - a fault of one request is logged, the server goes on
                traceback.print_exc(file=sys.stderr)
            if kept and not self.stopping.is_set():
                self.returned.put(connection)
                try:
                    self.wake_end.send(b"x")
                except OSError:
                    pass
            else:
                connection.sock.close()

    def answer(self, connection, request):
        """Handles one request; True when the connection stays open for the next one."""
        sock = connection.sock
        sock.settimeout(WRITE_SECONDS)
        handler = self.handler.__new__(self.handler)
        handler.server = self
        handler.request = handler.connection = sock
        handler.client_address = connection.address
        handler.rfile = io.BytesIO(request)
        handler.wfile = sock.makefile("wb")
        handler.close_connection = True
        try:
            handler.handle_one_request()
            handler.wfile.flush()
        except OSError:
            # The client went away (or stopped reading): nothing more to say on this connection.
            return False
        finally:
            try:
                handler.wfile.close()
            except OSError:
                pass
        if handler.close_connection or connection.ended:
            return False
        sock.setblocking(False)
        return True

    def shutdown(self):
        self.stopping.set()
        try:
            self.wake_end.send(b"x")
        except OSError:
            pass
        self.stopped.wait()

    def server_close(self):
        for _ in self.workers:
            self.work.put(None)
        self.listener.close()
        self.waker.close()
        self.wake_end.close()


def make_server(catalogue_path, key, port=0, database=":memory:", rules=None, online=False):
    with open(catalogue_path, encoding="utf-8") as f:
        catalogue = json.load(f)
    server = Server(("127.0.0.1", port), Handler)
    server.protocol = Protocol(catalogue, key)
    GameState.VIEW = ReplyView(catalogue)
    server.state = State(Store(database, key, GameState.load_rules(rules) if rules else None, online))
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--key-dir", required=True)
    parser.add_argument("--catalogue", default=DEFAULT_CATALOGUE)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--database")
    parser.add_argument("--rules", help="the game's rules (default GameRules.json beside this script)")
    parser.add_argument("--online", action="store_true", help="refuse the requests of accounts not registered")
    args = parser.parse_args()
    key = load_key(args.key_dir)
    server = make_server(args.catalogue, key, args.port, args.database or os.path.join(args.key_dir, "game.sqlite"), args.rules,
                         args.online)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("port %d" % server.server_address[1])
    print("key %s" % public_key_text(key))
    sys.stdout.flush()
    sys.stdin.read()
    server.shutdown()
    server.server_close()
    server.state.store.close()


if __name__ == "__main__":
    main()
