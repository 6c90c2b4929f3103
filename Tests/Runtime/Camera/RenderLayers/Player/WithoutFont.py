#!/usr/bin/env python3
"""Copies a default-resources description without the built-in font "Arial.ttf" (its atlas,
material and font) and without the references to them.

usage: WithoutFont.py IN.json OUT.json
"""

import json
import sys

FONT_OBJECTS = {10100, 10102, 10103}
FONT_REFERENCES = {"#%d" % file_id for file_id in FONT_OBJECTS}


def scrub(value):
    if isinstance(value, dict):
        return {k: scrub(v) for k, v in value.items() if not (isinstance(v, str) and v in FONT_REFERENCES)}
    if isinstance(value, list):
        return [scrub(v) for v in value]
    return value


def main(arguments):
    if len(arguments) != 2:
        raise SystemExit(__doc__)
    with open(arguments[0], encoding="utf-8") as f:
        description = json.load(f)
    objects = [scrub(o) for o in description["objects"] if o["path"] not in FONT_OBJECTS]
    with open(arguments[1], "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
