#!/usr/bin/env bash
# Plays the network test bundle twice at once on 127.0.0.1, a server and a client, and checks
# that each ran its two cases: RunNetworkPlayers.sh PLAYER BUNDLE
set -u
player="$1"
bundle="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VORNA_NETWORK_PORT_FILE="$work/port"
VORNA_TEST_FILTER=NetworkServerTests. "$player" --headless --frames 1000000 --bundle "$bundle" > "$work/server.txt" 2>&1 &
server=$!
VORNA_TEST_FILTER=NetworkClientTests. "$player" --headless --frames 1000000 --bundle "$bundle" > "$work/client.txt" 2>&1
client=$?
wait "$server"
served=$?
echo "--- server"; cat "$work/server.txt"
echo "--- client"; cat "$work/client.txt"
grep -q "^2 passed, 0 failed$" "$work/server.txt" && grep -q "^2 passed, 0 failed$" "$work/client.txt" && [ "$served" = 0 ] && [ "$client" = 0 ]
