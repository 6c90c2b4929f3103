"""The replies as the request catalogue names them, for the server that writes them.

The catalogue (Managed/Game/Server/ServerCatalogue.json) names each member of a reply record and
gives its wire label (a keyed record's member) or cell (a table record's row), and names the
members of a reply's root: the record parts (Items, StageReward...), a request's values and
records (EnterStage's runId, LoadRanking's ranking), its status and its reward list. The client's
records are generated from the same entries. A handler writes a reply by those names:

    view.reply("EnterStage", runId=run, status=...)                       # {"M17": "...", "M111": {...}}
    view.members("GamePlayerStatusData", Currency1=gold, Currency2=gems)   # {"M63": "...", ...}
    view.row("GameLoginPlayerItemData", Uid=7, TemplateId=4005, Count=2)  # ["7", "4005", "2", "0", ...]
    view.table("GameLoginPlayerItemData", rows)                           # header row, then one row each

Members not named are "0", the texts as well unless a text default is given; values are written as text, as the wire
has them. A marked record (a purchase result) holds the change markers too, under the names the
stage result gives them (itemUid, characterUid, supporterUid). Labels in the result are the
catalogue's labels (M1...), turned into their texts where the reply is written.
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.join(HERE, "..", "..", "Managed", "Game", "Server", "ServerCatalogue.json")
# How many cells a grouped member takes.
GROUP_CELLS = {"CharPrimaryAttrib": 4, "UnitAttrib": 9}
TEXTS = {"text", "cleaned", "shown", "shownMarks", "textOrNone"}
MEMBER_LABEL = re.compile(r"M\d+\Z")
# The change markers of a result record, which a marked record carries as well.
MARKERS = ("itemUid", "characterUid", "supporterUid")


class ReplyView:
    def __init__(self, catalogue):
        self.records = {r["class"]: r for r in catalogue["records"]}
        self.requests = {r["name"]: r for r in catalogue["requests"]}
        self.markers = [f for r in catalogue["records"] if r["shape"] == "result" for f in r["fields"] if f["name"] in MARKERS]
        # The root's members every reply names alike: the parts the client keeps under their labels.
        self.parts = {p["name"]: p["label"] for p in catalogue["parts"] if MEMBER_LABEL.match(p["label"])}
        # The parts a request's sections read under another label, by the key the client keeps them by.
        keys = {p["label"]: p["name"] for p in catalogue["parts"]}
        for r in catalogue["requests"]:
            for s in r.get("sections", []):
                if s.get("member") and keys.get(s.get("key")):
                    self.parts[keys[s["key"]]] = s["member"]
        self.status = next(r["within"] for r in catalogue["records"] if r["shape"] == "status")
        self.rewards = self.records["GameRewardItemListData"]["within"]

    @classmethod
    def load(cls, path=DEFAULT_CATALOGUE):
        with open(path, encoding="utf-8") as f:
            return cls(json.load(f))

    def fields(self, name):
        record = self.records[name]
        while record["shape"] == "alias":
            record = self.records[record["base"]]
        return (self.markers if record["shape"] == "marked" else []) + record["fields"]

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

    def root_names(self, request):
        """The names of the members of a request's reply root, by label: the parts, the request's
        values and records, its status and its reward list."""
        names = dict(self.parts)
        r = self.requests[request]
        for e in r["event"]:
            if e["from"] == "value":
                names[e["name"]] = e["member"]
            elif e["from"] == "record" and MEMBER_LABEL.match(e.get("key", "")):
                names[e["name"]] = e["key"]
        names["status"], names["rewards"] = self.status, self.rewards
        return names

    def reply(self, request, **values):
        """Members of a request's reply root by name, in the order given; a value given as a number
        is written as its text, a record or a table as it is."""
        names = self.root_names(request)
        unknown = set(values) - set(names)
        if unknown:
            raise KeyError("the %s reply has no member %s" % (request, ", ".join(sorted(unknown))))
        return {names[n]: str(v) if isinstance(v, (int, float)) else v for n, v in values.items()}
