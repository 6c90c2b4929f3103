"""Runs a player under an address-space limit of what it maps once it is up plus HEADROOM bytes, so
that the limit leaves the same room whatever the machine's cores make the player map at start
(threads' stacks, allocator arenas). The limit is set when the player's output says it became
active, before its tests run; its output and status pass through.

Usage: address_space_headroom.py HEADROOM COMMAND [ARGUMENT ...]"""
import resource
import subprocess
import sys


def mapped_bytes(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmSize:"):
                return int(line.split()[1]) * 1024
    raise RuntimeError("no VmSize for process %d" % pid)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    headroom = int(sys.argv[1])
    player = subprocess.Popen(sys.argv[2:], stdout=subprocess.PIPE)
    limited = False
    for line in player.stdout:
        sys.stdout.buffer.write(line)
        if not limited and b"applicationDidBecomeActive" in line:
            limit = mapped_bytes(player.pid) + headroom
            resource.prlimit(player.pid, resource.RLIMIT_AS, (limit, limit))
            limited = True
    status = player.wait()
    if not limited:
        print("address_space_headroom: the player never said it became active; no limit was set", file=sys.stderr)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
