"""The reply records as the request catalogue names them, for the server that writes them.

The catalogue (Managed/Game/Server/ServerCatalogue.json) names each member of a reply record and
gives its wire label (a keyed record's member) or cell (a table record's row); the client's records
are generated from the same entries. A handler writes a record by those names:

    view.members("GamePlayerStatusData", Currency1=gold, Currency2=gems)   # {"M63": "...", ...}
    view.row("GameLoginPlayerItemData", Uid=7, TemplateId=4005, Count=2)  # ["7", "4005", "2", "0", ...]
    view.table("GameLoginPlayerItemData", rows)                           # header row, then one row each

Members not named are "0", the texts as well unless a text default is given; values are written as text, as the wire
has them. Labels in the result are the catalogue's labels (M1...), turned into their texts where the
reply is written.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.join(HERE, "..", "..", "Managed", "Game", "Server", "ServerCatalogue.json")
# How many cells a grouped member takes.
GROUP_CELLS = {"CharPrimaryAttrib": 4, "UnitAttrib": 9}
TEXTS = {"text", "cleaned", "shown", "shownMarks", "textOrNone"}


class ReplyView:
    def __init__(self, catalogue):
        self.records = {r["class"]: r for r in catalogue["records"]}

    @classmethod
    def load(cls, path=DEFAULT_CATALOGUE):
        with open(path, encoding="utf-8") as f:
            return cls(json.load(f))

    def fields(self, name):
        record = self.records[name]
        while record["shape"] == "alias":
            record = self.records[record["base"]]
        return record["fields"]

    def members(self, name, text_default=0, **values):
        """A keyed record's members by label, each the named value, else "0" (a text member the
        text default)."""
        fields = self.fields(name)
        unknown = set(values) - {f["name"] for f in fields}
        if unknown:
            raise KeyError("%s has no member %s" % (name, ", ".join(sorted(unknown))))
        return {f["at"]: str(values.get(f["name"], text_default if f["type"] in TEXTS else 0)) for f in fields}

    def row(self, name, **values):
        """A table record's row: its cells in order, each the named value or "0"; a grouped member
        (an array or attributes) takes a list of its cells."""
        cells = {}
        names = set()
        for f in self.fields(name):
            names.add(f["name"])
            width = f.get("count") or GROUP_CELLS.get(f["type"], 1)
            given = values.get(f["name"])
            for n in range(width):
                value = given[n] if isinstance(given, (list, tuple)) else (given if width == 1 and given is not None else 0)
                cells[f["at"] + n] = str(value)
        unknown = set(values) - names
        if unknown:
            raise KeyError("%s has no member %s" % (name, ", ".join(sorted(unknown))))
        return [cells[n] for n in range(max(cells) + 1)]

    def table(self, name, rows):
        """A table with its header row: one row for each dictionary of named values."""
        return [["h"]] + [self.row(name, **values) for values in rows]
