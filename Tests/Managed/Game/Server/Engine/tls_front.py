#!/usr/bin/env python3
"""An https front for a local plain-HTTP server, with a self-signed certificate made here by openssl.

  tls_front.py BACKEND_PORT FOLDER

Writes FOLDER/cert.pem and FOLDER/key.pem, listens on 127.0.0.1 (a free port), prints
"port N" and "cert PATH", and passes every connection's bytes to and from 127.0.0.1:BACKEND_PORT
until its standard input closes."""
import os
import socket
import ssl
import subprocess
import sys
import threading


def pump(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    for s in (source, target):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def serve(listener, context, backend):
    while True:
        try:
            client, _ = listener.accept()
        except OSError:
            return
        try:
            secure = context.wrap_socket(client, server_side=True)
        except (OSError, ssl.SSLError):
            client.close()
            continue
        upstream = socket.create_connection(("127.0.0.1", backend))
        threading.Thread(target=pump, args=(secure, upstream), daemon=True).start()
        threading.Thread(target=pump, args=(upstream, secure), daemon=True).start()


def main():
    backend, folder = int(sys.argv[1]), sys.argv[2]
    key, cert = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    threading.Thread(target=serve, args=(listener, context, backend), daemon=True).start()
    print("port %d" % listener.getsockname()[1])
    print("cert %s" % cert, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
