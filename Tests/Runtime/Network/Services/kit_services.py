#!/usr/bin/python3
"""The outside services of the networking kit's plug-ins, on the kit's frames, on 127.0.0.1 only.

--service facilitator: NAT punch-through facilitator. [66][target GUID] from a peer gets [69][GUID]
  back when the target is not connected, else both sides get [67][other GUID][other IPv4][port]
  [1 for the asking side, 0 for the target].
--service tester: connection tester. [106] gets [108][--nat-type] (none: no answer); [253][int port]
  gets a connection back to that port from this service's own address, or [254] with --block.
--service master: master server. Rows per game type from the database plug-in's row updates
  ([60], answered by [200][row id] for a new row), removals ([61], the owner's only) and table
  queries ([62], answered by [78][table]); --seed-valid N and --seed-port-zero fill the game type
  "Seeded"; --redirect MASTER_PORT FACILITATOR_PORT answers the first query or registration with
  [201]; --message TEXT sends [202] to every new connection.
--close-after SECONDS: every open connection is closed once, that long after the start.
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
FRAME_HELLO, FRAME_WELCOME, FRAME_REFUSE, FRAME_KEYS, FRAME_AUTH = 1, 2, 3, 4, 5
DISCONNECT_NOTIFIED, DISCONNECT_REFUSED = 1, 2
MAX_FRAME = 64 * 1024

DB_UPDATE_ROW, DB_REMOVE_ROW, DB_QUERY = 60, 61, 62
DB_QUERY_REPLY = 78
NAT_REQUEST, NAT_CONNECT_AT, NAT_TARGET_NOT_CONNECTED = 66, 67, 69
NAT_TYPE_REQUEST, NAT_TYPE_RESULT = 106, 108
TEST_PUBLIC_PORT, PORT_BLOCKED = 253, 254
ROW_IDENTIFIER, REDIRECT, SERVER_MESSAGE = 200, 201, 202

NUMERIC, STRING, BINARY = 0, 1, 2
HOST_COLUMNS = [("NAT", NUMERIC), ("Game name", STRING), ("Connected players", NUMERIC), ("Player limit", NUMERIC),
                ("Password protected", NUMERIC), ("IP address", BINARY), ("Port", NUMERIC), ("Comment", STRING),
                ("GUID", STRING)]


class Reader:
    def __init__(self, data):
        self.data = bytes(data)
        self.at = 0

    def take(self, count):
        if count < 0 or self.at + count > len(self.data):
            raise ValueError("short message")
        out = self.data[self.at:self.at + count]
        self.at += count
        return out

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack(">H", self.take(2))[0]

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def short_string(self):
        return self.take(self.u8())

    def cell(self):
        if self.u8() == 0:
            return None
        kind = self.u8()
        if kind == NUMERIC:
            return (NUMERIC, struct.unpack(">d", self.take(8))[0])
        if kind in (STRING, BINARY):
            return (kind, self.take(self.u32()))
        raise ValueError("bad cell")


def write_cell(cell):
    if cell is None:
        return b"\x00"
    kind, value = cell
    if kind == NUMERIC:
        return bytes([1, NUMERIC]) + struct.pack(">d", value)
    return bytes([1, kind]) + struct.pack(">I", len(value)) + value


def short_string(text):
    return bytes([len(text)]) + text


def engine_address(host, port):
    return bytes(~b & 0xFF for b in socket.inet_aton(host)) + struct.pack(">H", port)


def address_slots(*hosts):
    return b"".join(h.encode().ljust(16, b"\x00") for h in hosts)


class KitHost:
    """Accepts kit connections (plain links only) and makes outgoing ones."""

    def __init__(self, port):
        self.host = enet.Host(enet.Address(b"127.0.0.1", port), 64, 5, 0, 0)
        self.guid = struct.unpack(">Q", os.urandom(8))[0] | 1
        self.state = {}     # key -> "hello", "auth", "open", "out", "closing"
        self.handles = {}   # key -> enet peer
        self.guids = {}     # key -> the peer's GUID

    @staticmethod
    def key(peer):
        return (str(peer.address.host), int(peer.address.port))

    def send(self, key, data, channel=0):
        peer = self.handles.get(key)
        if peer is not None:
            peer.send(channel, enet.Packet(bytes(data), enet.PACKET_FLAG_RELIABLE))

    def connect(self, host, port):
        peer = self.host.connect(enet.Address(host.encode(), port), 5, 0)
        key = self.key(peer)
        self.handles[key] = peer
        self.state[key] = "out"

    def control(self, peer, data):
        key = self.key(peer)
        state = self.state.get(key)
        if not data or len(data) > MAX_FRAME:
            peer.reset()
            self.forget(key)
            return
        if data[0] == FRAME_HELLO and state == "hello":
            if len(data) < 1 + 1 + 8 + 8 + 32 or data[1] != WIRE_VERSION:
                peer.reset()
                self.forget(key)
                return
            self.guids[key] = struct.unpack(">Q", bytes(data[2:10]))[0]
            self.send(key, bytes([FRAME_KEYS, 0]), CONTROL_CHANNEL)
            self.state[key] = "auth"
        elif data[0] == FRAME_AUTH and state == "auth":
            if not hmac.compare_digest(bytes(data[1:]), b""):
                self.send(key, bytes([FRAME_REFUSE, 23]), CONTROL_CHANNEL)
                peer.disconnect_later(DISCONNECT_REFUSED)
                self.state[key] = "closing"
                return
            welcome = bytes([FRAME_WELCOME, WIRE_VERSION]) + struct.pack(">QQ", self.guid, int(time.monotonic() * 1000))
            welcome += socket.inet_aton(key[0]) + struct.pack(">H", key[1])
            self.send(key, welcome, CONTROL_CHANNEL)
            self.state[key] = "open"
            self.opened(key)
        elif data[0] == FRAME_KEYS and state == "out":
            self.send(key, bytes([FRAME_AUTH]), CONTROL_CHANNEL)
        elif data[0] == FRAME_WELCOME and state == "out":
            self.state[key] = "closing"
            self.connected_out(key)
        elif state == "out":
            peer.disconnect(DISCONNECT_REFUSED)
            self.state[key] = "closing"
        else:
            peer.reset()
            self.forget(key)

    def forget(self, key):
        self.state.pop(key, None)
        self.handles.pop(key, None)
        self.guids.pop(key, None)
        self.closed(key)

    def run(self, lifetime, watch_stdin, close_after=None):
        start = time.monotonic()
        end = start + lifetime
        while time.monotonic() < end:
            if close_after is not None and time.monotonic() - start >= close_after:
                close_after = None
                for key in [k for k, state in self.state.items() if state == "open"]:
                    self.handles[key].disconnect(DISCONNECT_NOTIFIED)
                    self.state[key] = "closing"
            if watch_stdin and select.select([sys.stdin], [], [], 0)[0] and not sys.stdin.readline():
                return
            event = self.host.service(10)
            while event is not None and event.type != enet.EVENT_TYPE_NONE:
                key = self.key(event.peer)
                if event.type == enet.EVENT_TYPE_CONNECT:
                    if self.state.get(key) == "out":
                        hello = bytes([FRAME_HELLO, WIRE_VERSION]) + struct.pack(">QQ", self.guid, int(time.monotonic() * 1000))
                        self.send(key, hello + os.urandom(32), CONTROL_CHANNEL)
                    else:
                        self.state[key] = "hello"
                        self.handles[key] = event.peer
                elif event.type == enet.EVENT_TYPE_DISCONNECT:
                    self.forget(key)
                elif event.type == enet.EVENT_TYPE_RECEIVE:
                    data = event.packet.data
                    if event.channelID == CONTROL_CHANNEL:
                        self.control(event.peer, data)
                    elif self.state.get(key) == "open" and data:
                        try:
                            self.message(key, Reader(data))
                        except (ValueError, struct.error):
                            pass
                event = self.host.check_events()

    def opened(self, key):
        pass

    def closed(self, key):
        pass

    def connected_out(self, key):
        self.handles[key].disconnect(DISCONNECT_NOTIFIED)

    def message(self, key, reader):
        pass


class Facilitator(KitHost):
    def message(self, key, reader):
        if reader.u8() != NAT_REQUEST:
            return
        target_guid = struct.unpack(">Q", reader.take(8))[0]
        target = next((k for k, g in self.guids.items() if g == target_guid and self.state.get(k) == "open"), None)
        if target is None:
            self.send(key, bytes([NAT_TARGET_NOT_CONNECTED]) + struct.pack(">Q", target_guid))
            return
        for side, other, initiator in ((key, target, 1), (target, key, 0)):
            self.send(side, bytes([NAT_CONNECT_AT]) + struct.pack(">Q", self.guids[other]) + socket.inet_aton(other[0])
                      + struct.pack(">HB", other[1], initiator))


class Tester(KitHost):
    def __init__(self, port, nat_type, block):
        super().__init__(port)
        self.nat_type = nat_type
        self.block = block

    def message(self, key, reader):
        ident = reader.u8()
        if ident == NAT_TYPE_REQUEST and self.nat_type is not None:
            self.send(key, bytes([NAT_TYPE_RESULT, self.nat_type]))
        elif ident == TEST_PUBLIC_PORT:
            port = reader.u32()
            if self.block or not 0 < port < 65536:
                self.send(key, bytes([PORT_BLOCKED]))
            else:
                self.connect(key[0], port)


class MasterServer(KitHost):
    def __init__(self, port, args):
        super().__init__(port)
        self.tables = {}      # game type -> {row id: [owner key, cells by column name]}
        self.next_row = 1
        self.redirect = args.redirect
        self.greeting = args.message
        seeded = self.tables.setdefault(b"Seeded", {})
        for i in range(args.seed_valid):
            seeded[self.new_row()] = [None, self.seed_cells(b"Seeded host %d" % i, 25000 + i, b"%d" % (1000 + i))]
        if args.seed_port_zero:
            seeded[self.new_row()] = [None, self.seed_cells(b"No port", 0, b"999")]

    def new_row(self):
        row = self.next_row
        self.next_row += 1
        return row

    @staticmethod
    def seed_cells(name, port, guid):
        return {b"NAT": (NUMERIC, 0.0), b"Game name": (STRING, name), b"Connected players": (NUMERIC, 1.0),
                b"Player limit": (NUMERIC, 4.0), b"Password protected": (NUMERIC, 0.0),
                b"IP address": (BINARY, address_slots("127.0.0.1")), b"Port": (NUMERIC, float(port)),
                b"Comment": (STRING, b"seeded"), b"GUID": (STRING, guid)}

    def opened(self, key):
        if self.greeting:
            text = self.greeting.encode()
            self.send(key, bytes([SERVER_MESSAGE]) + struct.pack(">i", len(text)) + text)

    def closed(self, key):
        for rows in self.tables.values():
            for row in [r for r, (owner, _) in rows.items() if owner == key]:
                del rows[row]

    def maybe_redirect(self, key):
        if not self.redirect:
            return False
        master, facilitator = self.redirect
        self.redirect = None
        self.send(key, bytes([REDIRECT]) + engine_address("127.0.0.1", master) + engine_address("127.0.0.1", facilitator))
        return True

    def message(self, key, reader):
        ident = reader.u8()
        if ident not in (DB_UPDATE_ROW, DB_REMOVE_ROW, DB_QUERY):
            return
        reader.short_string()
        table = reader.short_string()
        reader.short_string()
        if self.maybe_redirect(key):
            return
        rows = self.tables.setdefault(table, {})
        if ident == DB_UPDATE_ROW:
            reader.u8()
            has_row = reader.u8()
            row = reader.u32()
            cells = {}
            for _ in range(reader.u16()):
                name = reader.short_string()
                cells[name] = reader.cell()
            cells[b"GUID"] = (STRING, str(self.guids.get(key, 0)).encode())
            if has_row and row in rows and rows[row][0] == key:
                rows[row][1] = cells
                return
            row = self.new_row()
            rows[row] = [key, cells]
            self.send(key, bytes([ROW_IDENTIFIER]) + struct.pack(">I", row))
        elif ident == DB_REMOVE_ROW:
            row = reader.u32()
            if row in rows and rows[row][0] == key:
                del rows[row]
        else:
            out = struct.pack(">H", len(HOST_COLUMNS))
            for name, kind in HOST_COLUMNS:
                out += short_string(name.encode()) + bytes([kind])
            out += struct.pack(">I", len(rows))
            for row, (_, cells) in sorted(rows.items()):
                out += struct.pack(">I", row)
                for name, _ in HOST_COLUMNS:
                    out += write_cell(cells.get(name.encode()))
            self.send(key, bytes([DB_QUERY_REPLY]) + out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", choices=["facilitator", "tester", "master"], required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--nat-type", default="1")
    parser.add_argument("--block", action="store_true")
    parser.add_argument("--seed-valid", type=int, default=0)
    parser.add_argument("--seed-port-zero", action="store_true")
    parser.add_argument("--redirect", type=int, nargs=2, default=None)
    parser.add_argument("--message", default="")
    parser.add_argument("--close-after", type=float, default=None)
    parser.add_argument("--lifetime", type=float, default=120.0)
    parser.add_argument("--watch-stdin", action="store_true")
    args = parser.parse_args()
    if args.service == "facilitator":
        service = Facilitator(args.port)
    elif args.service == "tester":
        service = Tester(args.port, None if args.nat_type == "none" else int(args.nat_type) & 0xFF, args.block)
    else:
        service = MasterServer(args.port, args)
    print("PORT %d" % service.host.address.port, flush=True)
    service.run(args.lifetime, args.watch_stdin, args.close_after)


if __name__ == "__main__":
    main()
