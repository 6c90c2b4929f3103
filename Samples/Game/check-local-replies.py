#!/usr/bin/env python3
"""Checks the game sample's local replies in a build folder: every resource name of the local
reply source is in the bundle's container, each text verifies with openssl against the public key
of the bundle's Game.settings and holds its member, and no private key went into the bundle."""
import base64
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gamesample import localdata  # noqa: E402


def main(build):
    sources = os.path.join(build, "Samples", "Game")
    bundle = os.path.join(build, "GameSample")
    with open(os.path.join(sources, "Assets.json")) as f:
        texts = {o["path"]: o["fields"]["m_Script"] for o in json.load(f)["objects"] if o["class"] == "TextAsset"}
    with open(os.path.join(sources, "Settings.json")) as f:
        settings = json.load(f)["objects"]
    container = {e["first"]: e["second"]["path"] for o in settings if o["class"] == "ResourceManager"
                 for e in o["fields"]["m_Container"]}
    key = None
    with open(os.path.join(bundle, "Data", "Managed", "Game.settings")) as f:
        for line in f:
            name, _, value = line.partition("=")
            if name.strip() == "GameAssets.ServerPublicKey":
                key = value.strip()
    if not key:
        raise SystemExit("Game.settings holds no server key")
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        der = os.path.join(scratch, "key.der")
        with open(der, "wb") as f:
            f.write(base64.b64decode(key))
        for resource, member, _ in localdata.TEXTS:
            if resource not in container:
                failures.append(resource + ": not in the resources")
                continue
            text = texts[container[resource]]
            cut = text.index("\n")
            signature, body = base64.b64decode(text[1:cut]), text[cut + 1:]
            sig, data = os.path.join(scratch, "sig"), os.path.join(scratch, "body")
            with open(sig, "wb") as f:
                f.write(signature)
            with open(data, "wb") as f:
                f.write(body.encode("utf-8"))
            verdict = subprocess.run(["openssl", "dgst", "-sha1", "-verify", der, "-keyform", "DER", "-signature", sig, data],
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            if not text.startswith("|") or verdict.returncode != 0:
                failures.append(resource + ": the signature does not verify")
            members = json.loads(body)
            wanted = [member] if member else list(localdata.QUESTS)
            if any(m not in members for m in wanted):
                failures.append(resource + ": a member is missing")
    for root, _, files in os.walk(bundle):
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                if b"PRIVATE KEY" in f.read():
                    failures.append(os.path.join(root, name) + ": holds a private key")
    for failure in failures:
        print(failure)
    if failures:
        raise SystemExit(1)
    print("%d local replies verify" % len(localdata.TEXTS))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--build":
        raise SystemExit("usage: check-local-replies.py --build BUILD-FOLDER")
    main(sys.argv[2])
