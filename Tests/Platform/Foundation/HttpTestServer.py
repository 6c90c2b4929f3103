#!/usr/bin/env python3
"""HTTP and HTTPS peers for the download tests, recording every request.

  HttpTestServer.py start STATE_DIR   starts the servers in the background and returns once
                                      STATE_DIR/ports names them
  HttpTestServer.py stop STATE_DIR    ends them

STATE_DIR/ports holds lines "http=PORT" (127.0.0.1), "https=PORT" (127.0.0.1, a self-signed
certificate made with openssl, "cert=PATH") and "other=PORT" (plain HTTP on 127.0.0.2).

Paths (the last path components are free, so each test can keep to its own):
  /bytes/N/...          N bytes, byte i = (i * 7 + i // 251) % 256
  /status/CODE/...      that status with a short body (none for 1xx, 204 and 304, which have none)
  /echo/...             200 "ok"
  /auth/...             Basic challenge; 200 "authorized" for u:p
  /authredirect/...?to=URL   Basic challenge; 302 to URL for u:p
  /redirect/...?to=URL  302 to URL
  /silent/...           reads the request and never answers
  /announce/N/...       announces N bytes, sends 1000, closes
  /cut/N/...?hex=H      announces N bytes, sends the bytes H, closes
  /nolength/N/...       N bytes without a Content-Length, then closes
  /text/...?hex=H[&charset=C]   the bytes H as text/plain (with the charset)
  /coded/C/N/...        N pattern bytes in the content coding C (gzip or deflate), sent coded
                        whatever the request accepts, with the coded length
  /chunked/N/...        N pattern bytes in chunks of 4096 (Transfer-Encoding: chunked)
  /endless/...          pattern bytes without end, chunked, until the client goes
  /typed/N/...?type=T[&hex=H]   N pattern bytes (or the bytes H) as Content-Type T
  /garbage/...          a reply whose first line is no status line, then closes
  /badstatus/...        a status line whose code is not a number, then closes
  /hugeheader/...       a 200 whose one header line is 10 MB long
  /__log?path=P         the requests whose target starts with P, oldest first:
                        "REQUEST line", "SERVER host:port", "H name: value"..., "BODY hex", "END"
  /__multipart?path=P   the newest such request's body read by the email parser, one line per part:
                        "PART content-type|name|filename|length"
"""
import binascii
import email.parser
import functools
import gzip
import email.policy
import http.server
import os
import signal
import socketserver
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
import zlib

LIFETIME_SECONDS = 3600

records = []
records_lock = threading.Lock()


@functools.lru_cache(maxsize=16)
def pattern_bytes(n):
    return bytes((i * 7 + i // 251) % 256 for i in range(n))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VornaTestServer"

    def log_message(self, format, *args):
        pass

    def read_body(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    self.rfile.readline()
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length", "0") or "0")
        return self.rfile.read(length) if length > 0 else b""

    def send(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.handle_any()

    def do_POST(self):
        self.handle_any()

    def do_PUT(self):
        self.handle_any()

    def handle_any(self):
        body = self.read_body()
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        parts = [p for p in url.path.split("/") if p]
        route = parts[0] if parts else ""
        if route.startswith("__"):
            return self.control(route, query)
        host, port = self.server.server_address[:2]
        with records_lock:
            records.append({"line": self.requestline, "server": "%s:%d" % (host, port),
                            "headers": list(self.headers.items()), "body": body})
        if route == "bytes":
            self.send(200, pattern_bytes(int(parts[1])), [("Content-Type", "application/octet-stream")])
        elif route == "status":
            code = int(parts[1])
            # A body after a status that has none would be read as the next reply on a kept connection.
            self.send(code, b"" if code < 200 or code in (204, 304) else ("status %d" % code).encode())
        elif route == "echo":
            self.send(200, b"ok", [("Content-Type", "text/plain")])
        elif route in ("auth", "authredirect"):
            expected = "Basic " + binascii.b2a_base64(b"u:p", newline=False).decode()
            if self.headers.get("Authorization") == expected and route == "authredirect":
                self.send(302, b"", [("Location", query["to"][0])])
            elif self.headers.get("Authorization") == expected:
                self.send(200, b"authorized")
            else:
                self.send(401, b"denied", [("WWW-Authenticate", 'Basic realm="test"')])
        elif route == "redirect":
            self.send(302, b"", [("Location", query["to"][0])])
        elif route == "silent":
            time.sleep(30)
            self.close_connection = True
        elif route == "announce":
            self.send_response(200)
            self.send_header("Content-Length", parts[1])
            self.end_headers()
            self.wfile.write(pattern_bytes(1000))
            self.wfile.flush()
            self.close_connection = True
        elif route == "cut":
            self.send_response(200)
            self.send_header("Content-Length", parts[1])
            self.end_headers()
            self.wfile.write(binascii.unhexlify(query.get("hex", [""])[0]))
            self.wfile.flush()
            self.close_connection = True
        elif route == "nolength":
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(pattern_bytes(int(parts[1])))
            self.close_connection = True
        elif route in ("garbage", "badstatus", "hugeheader"):
            replies = {"garbage": b"GARBAGE LINE\r\n\r\nhello", "badstatus": b"HTTP/1.1 abc OK\r\n\r\nhello",
                       "hugeheader": b"HTTP/1.1 200 OK\r\nX-Huge: " + b"a" * (10 * 1024 * 1024) + b"\r\n\r\nhi"}
            try:
                self.wfile.write(replies[route])
                self.wfile.flush()
            except OSError:
                pass
            self.close_connection = True
        elif route == "coded":
            raw = pattern_bytes(int(parts[2]))
            coded = gzip.compress(raw) if parts[1] == "gzip" else zlib.compress(raw)
            self.send(200, coded, [("Content-Type", "application/octet-stream"), ("Content-Encoding", parts[1])])
        elif route in ("chunked", "endless"):
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            whole = pattern_bytes(int(parts[1])) if route == "chunked" else None
            block = pattern_bytes(65536)
            at = 0
            try:
                while whole is None or at < len(whole):
                    piece = block if whole is None else whole[at:at + 4096]
                    at += len(piece)
                    self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                self.wfile.write(b"0\r\n\r\n")
                self.wfile.flush()
            except OSError:
                self.close_connection = True
        elif route == "typed":
            body = binascii.unhexlify(query["hex"][0]) if "hex" in query else pattern_bytes(int(parts[1]))
            self.send(200, body, [("Content-Type", query.get("type", ["application/octet-stream"])[0])])
        elif route == "text":
            content_type = "text/plain"
            if "charset" in query:
                content_type += "; charset=" + query["charset"][0]
            self.send(200, binascii.unhexlify(query.get("hex", [""])[0]), [("Content-Type", content_type)])
        else:
            self.send(404, b"no such path")

    def matching(self, query):
        prefix = query.get("path", [""])[0]
        with records_lock:
            return [r for r in records if r["line"].split(" ")[1].startswith(prefix)]

    def control(self, route, query):
        lines = []
        if route == "__log":
            for record in self.matching(query):
                lines.append("REQUEST " + record["line"])
                lines.append("SERVER " + record["server"])
                lines.extend("H %s: %s" % header for header in record["headers"])
                lines.append("BODY " + binascii.hexlify(record["body"]).decode())
                lines.append("END")
        elif route == "__multipart":
            found = self.matching(query)
            if found:
                record = found[-1]
                content_type = dict((k.lower(), v) for k, v in record["headers"]).get("content-type", "")
                raw = ("Content-Type: %s\r\n\r\n" % content_type).encode() + record["body"]
                message = email.parser.BytesParser(policy=email.policy.default).parsebytes(raw)
                if message.is_multipart():
                    for part in message.iter_parts():
                        payload = part.get_payload(decode=True) or b""
                        lines.append("PART %s|%s|%s|%d" % (part.get("Content-Type", ""), part.get_param("name", "", "content-disposition"),
                                                           part.get_filename() or "", len(payload)))
        else:
            return self.send(404, b"no such control")
        self.send(200, "".join(line + "\n" for line in lines).encode("utf-8"), [("Content-Type", "text/plain; charset=utf-8")])


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def make_certificate(state):
    key = os.path.join(state, "key.pem")
    cert = os.path.join(state, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return key, cert


def serve(state):
    key, cert = make_certificate(state)
    plain = Server(("127.0.0.1", 0), Handler)
    secure = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    other = Server(("127.0.0.2", 0), Handler)
    for server in (plain, secure, other):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(os.path.join(state, "pid"), "w") as f:
        f.write(str(os.getpid()))
    temporary = os.path.join(state, "ports.tmp")
    with open(temporary, "w") as f:
        f.write("http=%d\nhttps=%d\nother=%d\ncert=%s\n" % (plain.server_address[1], secure.server_address[1],
                                                           other.server_address[1], cert))
    os.rename(temporary, os.path.join(state, "ports"))
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    # A test run that dies without its clean-up leaves no server behind for long.
    time.sleep(LIFETIME_SECONDS)


def stop(state):
    try:
        with open(os.path.join(state, "pid")) as f:
            pid = int(f.read())
        os.kill(pid, signal.SIGTERM)
    except (OSError, ValueError):
        pass
    for name in ("ports", "pid"):
        try:
            os.remove(os.path.join(state, name))
        except OSError:
            pass


def start(state):
    stop(state)
    os.makedirs(state, exist_ok=True)
    log = open(os.path.join(state, "server.log"), "w")
    process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", state], stdout=log, stderr=log,
                               start_new_session=True)
    deadline = time.time() + 20
    while time.time() < deadline:
        if os.path.exists(os.path.join(state, "ports")):
            return 0
        if process.poll() is not None:
            break
        time.sleep(0.05)
    sys.stderr.write("the test server did not start; see %s\n" % os.path.join(state, "server.log"))
    return 1


def main(argv):
    if len(argv) != 3 or argv[1] not in ("start", "stop", "serve"):
        sys.stderr.write(__doc__)
        return 2
    state = os.path.abspath(argv[2])
    if argv[1] == "start":
        return start(state)
    if argv[1] == "stop":
        stop(state)
        return 0
    serve(state)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
