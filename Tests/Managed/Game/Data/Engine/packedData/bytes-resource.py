#!/usr/bin/env python3
"""Writes the description of a text asset that carries a file's bytes, for a bundle's resources.

    bytes-resource.py OUT.json NAME PATH-ID FILE
"""
import json
import sys


def main(out, name, path_id, source):
    with open(source, "rb") as f:
        data = list(f.read())
    text_asset = {"class": "TextAsset", "name": name, "path": int(path_id), "fields": {"m_Name": name, "m_Script": data}}
    with open(out, "w") as f:
        json.dump({"objects": [text_asset]}, f)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit("usage: bytes-resource.py OUT.json NAME PATH-ID FILE")
    main(*sys.argv[1:])
