#!/usr/bin/env python3
"""A fake account and score server for the game's tests, on 127.0.0.1 (and 127.0.0.2, to show
that the client refuses plain addresses of other hosts).

  account_server.py start STATE_DIR   makes a key pair with openssl genrsa, starts the server in the
                                      background and returns once STATE_DIR/ports names it
  account_server.py stop STATE_DIR    ends it

STATE_DIR holds "ports" ("port=N", "other=N"), "public.b64" (Base64 of the public key's DER form,
the client's service key) and the private key "service.pem", made at start and never committed.

Form fields are decrypted as the client encrypts them: RSA PKCS #1 v1.5 over Base64 of the text's
UTF-8 bytes. Account paths: check, login, task_e, task_f, register, register_alt, register_third,
refresh, task_g, task_a, ping, task_b, task_c, task_d; score paths: post_value, post_number,
post_entry, fetch_pair, fetch_table1 .. fetch_table4 (the signature must be the RSA of
md5hex(counter + account + own field values)).

Control paths:
  /__account?name=N&password=P     adds an account
  /__script?path=/P&reply=TEXT     the next request to /P gets TEXT (queued, oldest first)
  /__busy?on=1|0                   every account request but refresh is answered "busy"
  /__reset                         forgets requests, scripts, accounts, sessions and busy mode
  /__log?path=/P                   the requests whose path starts with /P, oldest first:
                                   "REQUEST /path", "F name=value"..., "D name=decrypted"...,
                                   "V verdict", "R reply", "END"
"""
import base64
import hashlib
import http.server
import os
import secrets
import signal
import subprocess
import sys
import threading
import time
import urllib.parse

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from GameServer import Server, public_key_text  # noqa: E402

LIFETIME_SECONDS = 1800
SESSION_SECONDS = 3600
ENCRYPTED_FIELDS = ("password", "secret", "signature")
SCORE_OWN_FIELDS = {
    "/post_value": ("key", "value"),
    "/post_number": ("key", "value"),
    "/post_entry": ("id", "key", "value"),
    "/fetch_pair": ("id",),
    "/fetch_table1": ("id",),
    "/fetch_table2": ("id",),
    "/fetch_table3": ("id",),
    "/fetch_table4": ("key",),
}

lock = threading.Lock()
private_key = None
records = []
scripts = {}
accounts = {}
challenges = {}
sessions = {}
state = {"busy": False}


def sha1(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()


def decrypt(value):
    """The client's RSA field: PKCS #1 v1.5 over Base64 of the UTF-8 text; None when it does not decrypt."""
    try:
        inner = private_key.decrypt(base64.b64decode(value), padding.PKCS1v15())
        return base64.b64decode(inner).decode("utf-8")
    except Exception:
        return None


def query(pairs):
    return "?" + "&".join("%s=%s" % (k, v) for k, v in pairs)


def json_text(members):
    def value(v):
        if isinstance(v, list):
            return "[" + ",".join(json_text(e) for e in v) + "]"
        return '"%s"' % v
    return "{" + ",".join('"%s":%s' % (k, value(v)) for k, v in members) + "}"


def new_session(name):
    token = secrets.token_hex(12)
    sessions[token] = name
    expiry = int(time.time()) + SESSION_SECONDS
    return token, expiry


def login_reply(name):
    token, expiry = new_session(name)
    return query([("status", "1"), ("uid", "u-" + name), ("account", name), ("token", token),
                  ("expiry", str(expiry)), ("lifetime", str(SESSION_SECONDS))])


def session_json(name, extra=()):
    token, expiry = new_session(name)
    return json_text([("status", "ok"), ("account", name), ("token", token), ("expiry", str(expiry)),
                      ("lifetime", str(SESSION_SECONDS))] + list(extra))


def account_reply(path, fields, record):
    get = lambda name: fields.get(name, "")
    if path == "/check":
        name = get("account")
        if name not in accounts:
            record.append("V no such account")
            return json_text([("status", "unknown")])
        challenge = secrets.token_hex(8)
        challenges[name] = challenge
        return json_text([("status", "ok"), ("challenge", challenge)])
    if path == "/login":
        name = get("account")
        plain = decrypt(get("password")) or ""
        first, _, second = plain.partition(":")
        expected = accounts.get(name)
        challenge = challenges.pop(name, None)
        if expected is None or challenge is None or first != expected or second != sha1(first + challenge):
            record.append("V refused")
            return query([("status", "0"), ("message", "wrong password")])
        record.append("V accepted")
        return login_reply(name)
    if path in ("/register", "/register_alt", "/register_third"):
        name = get("account")
        plain = decrypt(get("password"))
        if plain is None:
            return "bad password field"
        if name in accounts:
            return "name taken"
        accounts[name] = sha1(plain + name)
        return "registered"
    if path == "/refresh":
        name = sessions.get(get("token"))
        if name is None or name != get("account"):
            return json_text([("status", "expired")])
        return session_json(name)
    if path == "/ping":
        return "pong"
    if path in ("/task_e", "/task_f", "/task_g"):
        return login_reply(get("identity") or "task-user")
    if path == "/task_a":
        name = get("account")
        plain = decrypt(get("password"))
        accounts[name] = sha1((plain or "") + name)
        return json_text([("status", "ok"), ("guest_account", "guest-" + name), ("guest_password", "gp"),
                          ("guest_key", "gk-" + name)])
    if path in ("/task_b", "/task_c"):
        return session_json(get("account") or "guest")
    if path == "/task_d":
        name = "gen-" + secrets.token_hex(4)
        password = secrets.token_hex(6)
        accounts[name] = sha1(password + name)
        return json_text([("status", "ok"), ("account", name), ("password", password)])
    return None


def score_reply(path, pairs, fields, record):
    own = SCORE_OWN_FIELDS[path]
    source = fields.get("counter", "") + fields.get("account", "") + "".join(fields.get(name, "") for name in own)
    # The RSA block holds base64(md5hex(source)); decrypt undoes the Base64 too.
    digest = decrypt(fields.get("signature", ""))
    record.append("V signature " + ("good" if digest == hashlib.md5(source.encode("utf-8")).hexdigest() else "bad"))
    if sessions.get(fields.get("token", "")) != fields.get("account"):
        return json_text([("status", "not logged in")])
    if path in ("/post_value", "/post_number", "/post_entry"):
        return json_text([("status", "ok"), ("value", fields.get("value", ""))])
    if path == "/fetch_pair":
        return json_text([("status", "ok"), ("first", "4"), ("second", "9")])
    if path == "/fetch_table1":
        return json_text([("status", "ok"), ("list", [[("key", "k1"), ("name", "First\\u0021"), ("message", "one")],
                                                      [("key", "k2"), ("name", "Second"), ("message", "two")]])])
    if path == "/fetch_table2":
        return json_text([("status", "ok"), ("list", [[("key", "a"), ("value", "1.5")], [("key", "b"), ("value", "-2")]])])
    if path == "/fetch_table3":
        return json_text([("status", "ok"), ("list2", [[("key", "t3"), ("name", "Third"), ("message", "three")]])])
    return json_text([("status", "ok"), ("list2", [[("key", "w\\u0031"), ("number", "12884901889")]])])


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VornaAccountServer"

    def log_message(self, format, *args):
        pass

    def send(self, status, text):
        body = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        args = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        with lock:
            if url.path == "/__account":
                accounts[args["name"]] = sha1(args["password"] + args["name"])
                return self.send(200, "ok")
            if url.path == "/__script":
                scripts.setdefault(args["path"], []).append(args["reply"])
                return self.send(200, "ok")
            if url.path == "/__busy":
                state["busy"] = args.get("on") == "1"
                return self.send(200, "ok")
            if url.path == "/__reset":
                records.clear()
                scripts.clear()
                accounts.clear()
                challenges.clear()
                sessions.clear()
                state["busy"] = False
                return self.send(200, "ok")
            if url.path == "/__log":
                prefix = args.get("path", "")
                lines = []
                for record in records:
                    if record[0][len("REQUEST "):].startswith(prefix):
                        lines.extend(record)
                        lines.append("END")
                return self.send(200, "".join(line + "\n" for line in lines))
        self.send(404, "no such path")

    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length).decode("utf-8") if length > 0 else ""
        pairs = urllib.parse.parse_qsl(body, keep_blank_values=True)
        fields = dict(pairs)
        path = "/" + url.path.rstrip("/").rsplit("/", 1)[-1]
        record = ["REQUEST " + path] + ["F %s=%s" % pair for pair in pairs]
        with lock:
            for name in ENCRYPTED_FIELDS:
                if name in fields:
                    plain = decrypt(fields[name])
                    record.append("D %s=%s" % (name, plain if plain is not None else "(does not decrypt)"))
            records.append(record)
            queued = scripts.get(path)
            if queued:
                reply = queued.pop(0)
            elif state["busy"] and path != "/refresh" and path not in SCORE_OWN_FIELDS:
                reply = "busy"
            elif path in SCORE_OWN_FIELDS:
                reply = score_reply(path, pairs, fields, record)
            else:
                reply = account_reply(path, fields, record)
            record.append("R %s" % reply)
        if reply is None:
            return self.send(404, "no such path")
        self.send(200, reply)


def make_key(folder):
    pem = os.path.join(folder, "service.pem")
    subprocess.run(["openssl", "genrsa", "-out", pem, "1024"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(pem, "rb") as f:
        key = serialization.load_pem_private_key(f.read(), password=None)
    with open(os.path.join(folder, "public.b64"), "w") as f:
        f.write(public_key_text(key))
    return key


def serve(folder):
    global private_key
    private_key = make_key(folder)
    main = Server(("127.0.0.1", 0), Handler)
    other = Server(("127.0.0.2", 0), Handler)
    for server in (main, other):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(os.path.join(folder, "pid"), "w") as f:
        f.write(str(os.getpid()))
    temporary = os.path.join(folder, "ports.tmp")
    with open(temporary, "w") as f:
        f.write("port=%d\nother=%d\n" % (main.server_address[1], other.server_address[1]))
    os.rename(temporary, os.path.join(folder, "ports"))
    print("port=%d" % main.server_address[1], flush=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    # A test run that dies without its clean-up leaves no server behind for long.
    time.sleep(LIFETIME_SECONDS)


def stop(folder):
    try:
        with open(os.path.join(folder, "pid")) as f:
            os.kill(int(f.read()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
    for name in ("ports", "pid", "service.pem", "public.b64"):
        try:
            os.remove(os.path.join(folder, name))
        except OSError:
            pass


def start(folder):
    stop(folder)
    os.makedirs(folder, exist_ok=True)
    log = open(os.path.join(folder, "server.log"), "w")
    process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", folder], stdout=log, stderr=log,
                               start_new_session=True)
    deadline = time.time() + 20
    while time.time() < deadline:
        if os.path.exists(os.path.join(folder, "ports")):
            return 0
        if process.poll() is not None:
            break
        time.sleep(0.05)
    sys.stderr.write("the account server did not start; see %s\n" % os.path.join(folder, "server.log"))
    return 1


def main(argv):
    if len(argv) != 3 or argv[1] not in ("start", "stop", "serve"):
        sys.stderr.write(__doc__)
        return 2
    folder = os.path.abspath(argv[2])
    if argv[1] == "start":
        return start(folder)
    if argv[1] == "stop":
        stop(folder)
        return 0
    serve(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
