"""The items the lottery, the card pick and the competition's card lottery hand out, beyond those of
the other modules: their records in the item data scene, an icon each and their text-11 names, and
the text-7 names of the prize characters beyond the first five (characters.py makes them).
Path ids 11400-11599, in the shared assets and in the item scene alike."""
from gamesample import characters
from gamesample.common import Pictures, game_object

PICTURES = 11400
RECORDS_BASE = 11450
GEAR, BATTLE_ITEM, MATERIAL, ITEM = 1, 2, 3, 5
# The items made here: (id, name, category, slot kind). Gear (the prizes given at a grade) is
# unique; everything else stacks: the materials, the lottery ticket 4232 and the card pick's
# chips 4213.
RECORDS = [
    (4031, "Iron dust", MATERIAL, 0), (4035, "Spirit ore", MATERIAL, 0), (4036, "Healing herb", BATTLE_ITEM, 0),
    (4037, "Copper dust", MATERIAL, 0), (4046, "Fire flask", BATTLE_ITEM, 0), (4051, "Lucky charm", ITEM, 0),
    (4057, "Bronze blade", GEAR, 1), (4073, "Steel shield", GEAR, 2), (4076, "Frost flask", BATTLE_ITEM, 0),
    (4091, "Old map", ITEM, 0), (4177, "Silver blade", GEAR, 1), (4179, "Silver shield", GEAR, 2),
    (4213, "Card chip", ITEM, 0), (4217, "Red shard", ITEM, 0), (4218, "Blue shard", ITEM, 0),
    (4219, "Green shard", ITEM, 0), (4222, "Gold shard", ITEM, 0), (4223, "Storm blade", GEAR, 1),
    (4229, "Storm shield", GEAR, 2), (4231, "Crown", GEAR, 2), (4232, "Lottery ticket", ITEM, 0),
    (4233, "Moon blade", GEAR, 1), (4234, "Moon shield", GEAR, 2), (4235, "Star gem", ITEM, 0),
    (4236, "Sun amulet", GEAR, 2), (4238, "Dragon blade", GEAR, 1),
]
FIRST_NAME = 40
CHARACTER_NAMES = {1007: "Faye", 1023: "Gorm", 1025: "Hale", 1026: "Isla", 1028: "Joren", 1029: "Kira", 1041: "Lumen"}
TEXTS = {7: {characters.FIRST_EXTRA_NAME + k: CHARACTER_NAMES[ident] for k, ident in enumerate(characters.EXTRA_IDS)},
         11: {FIRST_NAME + n: r[1] for n, r in enumerate(RECORDS)}}
# An icon's shape per category and its colour per record.
SHAPES = {GEAR: "blade", BATTLE_ITEM: "flask", MATERIAL: "heap", ITEM: "disc"}


def colour(n):
    return (60 + 37 * n % 190, 60 + 71 * n % 190, 60 + 113 * n % 190)


def icon(category, slot, rgb):
    shape = "plate" if category == GEAR and slot == 2 else SHAPES[category]

    def pixel(x, y):
        inside = {"blade": abs(x - y) <= 4 and 8 <= x <= 56 or (abs(x + y - 52) <= 2 and 14 <= x <= 26),
                  "plate": 12 <= x <= 52 and 8 <= y <= 40 + (20 - abs(x - 32)) // 2,
                  "flask": (x - 32) ** 2 + (y - 42) ** 2 <= 256 or (abs(x - 32) <= 5 and 12 <= y <= 30),
                  "heap": y >= 24 and abs(x - 32) <= (y - 24) + 6 and y <= 54,
                  "disc": (x - 32) ** 2 + (y - 32) ** 2 <= 576}[shape]
        if not inside:
            return (0, 0, 0, 0)
        edge = x < 4 or y < 4 or x > 59 or y > 59
        return (rgb if not edge else (240, 240, 240)) + (255,)
    return pixel


def picture_name(ident):
    return "Prize%dIcon" % ident


def pictures(out):
    made = Pictures(out, PICTURES)
    for n, (ident, _, category, slot) in enumerate(RECORDS):
        made.add(picture_name(ident), 64, 64, icon(category, slot, colour(n)))
    assert made.path <= RECORDS_BASE
    return made.by_name()


def resources(pics):
    return [("Cards/" + picture_name(ident), pics[picture_name(ident)]["path"]) for ident, _, _, _ in RECORDS]


def none():
    return {"path": "", "texture": None}


def add_items(objects, scripts):
    """The item data scene with the prize items added to its set."""
    objects = list(objects)
    records = []
    for n, (ident, name, category, slot) in enumerate(RECORDS):
        path = RECORDS_BASE + 5 * n
        records.append("#%d" % (path + 2))
        fields = {"m_Script": scripts["ItemDataTable"], "id": ident, "kind": 0, "value2": 1, "value4": 0,
                  "resource0": {"path": "Assets/Resources/Cards/%s.png" % picture_name(ident), "texture": None},
                  "resource1": none(), "resource2": none(), "resource3": none(), "resource4": none(), "resource5": none(),
                  "category": category, "slotKind": slot, "nameIndex": FIRST_NAME + n, "baseGrade": 1}
        if category == GEAR:
            fields["bonuses"] = [{"index": 4 if slot == 2 else 3, "amount": 4 + 2 * (n % 5)}]
        if category == BATTLE_ITEM:
            fields["effects"] = [{"value1": 20 + 5 * (n % 3), "value2": 0, "value3": 0, "value4": 0, "flag": 0, "sign": 0}]
        objects += game_object("Item %d" % ident, path, [fields])
    assert RECORDS_BASE + 5 * len(RECORDS) < 11600
    items = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["ItemTableSet"])
    items["entries"] = items["entries"] + records
    return objects
