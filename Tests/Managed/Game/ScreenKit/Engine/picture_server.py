#!/usr/bin/env python3
"""A picture server on 127.0.0.1 for the download tests.

picture_server.py start DIR PNG: serves PNG at /a.png and /c.png, bytes that are no picture at
/bad.png and 404 at every other path,
each answer after 0.3 s; GET /log gives the request log ("begin /a.png", "end /a.png", ...),
one line each. Runs in the background; DIR/port names its port, DIR/pid its process.
picture_server.py stop DIR: ends it.
"""
import http.server
import os
import signal
import subprocess
import sys
import threading
import time

log = []
lock = threading.Lock()


def serve(folder, png):
    with open(png, "rb") as f:
        picture = f.read()

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, format, *args):
            pass

        def reply(self, status, body, kind):
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            if self.path == "/log":
                with lock:
                    text = "\n".join(log)
                self.reply(200, text.encode(), "text/plain")
                return
            with lock:
                log.append("begin " + self.path)
            time.sleep(0.3)
            with lock:
                log.append("end " + self.path)
            if self.path in ("/a.png", "/c.png"):
                self.reply(200, picture, "image/png")
            elif self.path == "/bad.png":
                self.reply(200, b"this is no picture", "image/png")
            else:
                self.reply(404, b"not found", "text/plain")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(os.path.join(folder, "port.tmp"), "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
    server.serve_forever()


def main():
    command, folder = sys.argv[1], sys.argv[2]
    if command == "serve":
        serve(folder, sys.argv[3])
    elif command == "start":
        os.makedirs(folder, exist_ok=True)
        port = os.path.join(folder, "port")
        if os.path.exists(port):
            os.remove(port)
        child = subprocess.Popen([sys.executable, __file__, "serve", folder, sys.argv[3]],
                                 start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(folder, "pid"), "w") as f:
            f.write(str(child.pid))
        for _ in range(100):
            if os.path.exists(port):
                return 0
            time.sleep(0.1)
        child.kill()
        print("the picture server did not start", file=sys.stderr)
        return 1
    elif command == "stop":
        try:
            with open(os.path.join(folder, "pid")) as f:
                os.kill(int(f.read()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
