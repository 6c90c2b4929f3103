#!/usr/bin/python3
"""The relay proxy the network manager's proxy path talks to, on the networking kit's frames.

Serves on 127.0.0.1 only. Servers ask for a relay port with [136][int 1]; clients ask through
[132] for a server by its address (this proxy's address and a relay port). Relayed traffic is
[135][source address][inner] towards a server and [134][destination address][inner] from it.
Prints "PORT <n>" once it listens; stops after --lifetime seconds, or with --watch-stdin when its
standard input closes.
"""
import argparse
import hmac
import os
import select
import socket
import struct
import sys
import time

import enet

WIRE_VERSION = 3
CONTROL_CHANNEL = 3
PROXY_VERSION = 1
FRAME_HELLO, FRAME_WELCOME, FRAME_REFUSE, FRAME_KEYS, FRAME_AUTH = 1, 2, 3, 4, 5
DISCONNECT_NOTIFIED, DISCONNECT_REFUSED = 1, 2
INVALID_PASSWORD = 23
MAX_FRAME = 64 * 1024


class BitReader:
    def __init__(self, data):
        self.data = data
        self.bit = 0

    def left(self):
        return len(self.data) * 8 - self.bit

    def read_bit(self):
        if self.left() < 1:
            raise ValueError("short message")
        value = (self.data[self.bit >> 3] >> (7 - (self.bit & 7))) & 1
        self.bit += 1
        return value

    def read_bytes(self, count):
        if self.left() < count * 8:
            raise ValueError("short message")
        out = bytearray()
        for _ in range(count):
            value = 0
            for _ in range(8):
                value = (value << 1) | self.read_bit()
            out.append(value)
        return bytes(out)

    def read_int(self):
        return struct.unpack(">i", self.read_bytes(4))[0]

    def read_address(self):
        raw = self.read_bytes(6)
        host = bytes(~b & 0xFF for b in raw[:4])
        return socket.inet_ntoa(host), struct.unpack(">H", raw[4:])[0]

    def rest(self):
        """The remaining bits as bytes, realigned (the last byte padded with zeros)."""
        out = bytearray()
        while self.left() >= 8:
            out += self.read_bytes(1)
        if self.left() > 0:
            value, count = 0, 0
            while self.left() > 0:
                value = (value << 1) | self.read_bit()
                count += 1
            out.append(value << (8 - count))
        return bytes(out)


def engine_address(host, port):
    return bytes(~b & 0xFF for b in socket.inet_aton(host)) + struct.pack(">H", port)


class Proxy:
    def __init__(self, args):
        self.password = args.password.encode()
        self.next_port = args.first_relay_port
        self.give_ports = not args.no_ports
        self.host = enet.Host(enet.Address(b"127.0.0.1", args.port), 64, 5, 0, 0)
        self.guid = struct.unpack(">Q", os.urandom(8))[0] | 1
        self.peers = {}      # (host, port) -> state: "hello", "auth", "open"
        self.handles = {}    # (host, port) -> enet peer
        self.servers = {}    # relay port -> server key
        self.client_server = {}  # client key -> server key

    @staticmethod
    def key(peer):
        return (str(peer.address.host), int(peer.address.port))

    def send(self, peer, channel, data):
        peer.send(channel, enet.Packet(bytes(data), enet.PACKET_FLAG_RELIABLE))

    def control(self, peer, data):
        key = self.key(peer)
        state = self.peers.get(key)
        if not data or len(data) > MAX_FRAME:
            peer.reset()
            return
        if data[0] == FRAME_HELLO and state == "hello":
            if len(data) < 1 + 1 + 8 + 8 + 32 or data[1] != WIRE_VERSION:
                peer.reset()
                return
            self.send(peer, CONTROL_CHANNEL, bytes([FRAME_KEYS, 0]))
            self.peers[key] = "auth"
        elif data[0] == FRAME_AUTH and state == "auth":
            if not hmac.compare_digest(bytes(data[1:]), self.password):
                self.send(peer, CONTROL_CHANNEL, bytes([FRAME_REFUSE, INVALID_PASSWORD]))
                peer.disconnect_later(DISCONNECT_REFUSED)
                self.peers[key] = "closing"
                return
            welcome = bytes([FRAME_WELCOME, WIRE_VERSION]) + struct.pack(">QQ", self.guid, int(time.monotonic() * 1000))
            welcome += socket.inet_aton(key[0]) + struct.pack(">H", key[1])
            self.send(peer, CONTROL_CHANNEL, welcome)
            self.peers[key] = "open"
        else:
            peer.reset()
            self.forget(key)

    def engine(self, peer, data):
        key = self.key(peer)
        if self.peers.get(key) != "open" or not data:
            return
        try:
            reader = BitReader(data)
            ident = reader.read_bytes(1)[0]
            if ident == 136:
                reader.read_int()
                port = 0
                if self.give_ports:
                    port = self.next_port
                    self.next_port += 1
                    self.servers[port] = key
                self.send(peer, 0, bytes([136]) + struct.pack(">iH", PROXY_VERSION, port))
            elif ident == 132:
                reader.read_int()
                server_host, server_port = reader.read_address()
                if reader.read_bit():
                    length = reader.read_int()
                    if length < 0 or length > 4096:
                        raise ValueError("bad password length")
                    reader.read_bytes(length)
                reader.read_bit()
                reader.read_int()
                server = self.servers.get(server_port)
                if server is None or server_host != "127.0.0.1":
                    return
                self.client_server[key] = server
                inner = bytes([131]) + struct.pack(">i", PROXY_VERSION)
                self.send(self.handles[server], 0, bytes([135]) + engine_address(*key) + inner)
            elif ident == 134:
                dest = reader.read_address()
                if self.client_server.get(dest) == key and dest in self.handles:
                    self.send(self.handles[dest], 0, reader.rest())
            elif ident == 133:
                server = self.client_server.get(key)
                inner = reader.rest()
                # A relayed call names the server after 133; a state record starts with its timestamp.
                if inner[:1] != bytes([27]):
                    inner = inner[6:]
                if server in self.handles and inner:
                    self.send(self.handles[server], 0, bytes([135]) + engine_address(*key) + inner)
        except (ValueError, struct.error):
            return

    def forget(self, key):
        self.peers.pop(key, None)
        self.handles.pop(key, None)
        for port in [p for p, s in self.servers.items() if s == key]:
            del self.servers[port]
        server = self.client_server.pop(key, None)
        if server in self.handles:
            self.send(self.handles[server], 0, bytes([135]) + engine_address(*key) + bytes([19]))

    def run(self, lifetime, watch_stdin):
        end = time.monotonic() + lifetime
        while time.monotonic() < end:
            if watch_stdin and select.select([sys.stdin], [], [], 0)[0] and not sys.stdin.readline():
                return
            event = self.host.service(10)
            while event is not None and event.type != enet.EVENT_TYPE_NONE:
                key = self.key(event.peer)
                if event.type == enet.EVENT_TYPE_CONNECT:
                    self.peers[key] = "hello"
                    self.handles[key] = event.peer
                elif event.type == enet.EVENT_TYPE_DISCONNECT:
                    self.forget(key)
                elif event.type == enet.EVENT_TYPE_RECEIVE:
                    if event.channelID == CONTROL_CHANNEL:
                        self.control(event.peer, event.packet.data)
                    else:
                        self.engine(event.peer, event.packet.data)
                event = self.host.check_events()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--password", default="")
    parser.add_argument("--first-relay-port", type=int, default=40000)
    parser.add_argument("--no-ports", action="store_true")
    parser.add_argument("--lifetime", type=float, default=120.0)
    parser.add_argument("--watch-stdin", action="store_true")
    args = parser.parse_args()
    proxy = Proxy(args)
    print("PORT %d" % proxy.host.address.port, flush=True)
    proxy.run(args.lifetime, args.watch_stdin)


if __name__ == "__main__":
    main()
