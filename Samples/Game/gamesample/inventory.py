"""The inventory, the team formation and the material selection of the menu scene (Home): their
pages, the pictures of tabs, cells and action buttons, the item records the
inventory shows beside the weapon and gems (a battle item, a material, a pack and an armour) and
their text lines. Path ids 4000-4399, in the shared assets and in the scenes alike."""
from gamesample import upgrade
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, game_object, rect, solid
from gamesample.startup import DESIGN_W, panel, ref, widget

PICTURES = 4000
SCREENS = 4300
ITEMS = 4320
IMAGE, BUTTON, RADIO, CUSTOM, CUSTOM_BUTTON = 0, 1, 2, 4, 6
PAGES = ["Inventory", "Formation", "SelectPage"]
TAB_NAMES = ["TabUnits", "TabWeapons", "TabOthers", "TabBattleItems", "TabArmor"]
ACTIONS = [("Grow", (60, 170, 80)), ("Work", (200, 140, 40)), ("Open", (150, 90, 200)),
           ("Assign", (40, 100, 190)), ("Unassign", (100, 100, 120)), ("Discard", (200, 60, 60))]
CELL_W, CELL_H, ROW_STEP, COLUMN = 447, 130, 140, 457
SELECT_STEP = 110
# The records: (id, name, category, slot kind, group)
RECORDS = [(4040, "Potion", 2, 0, 0), (4041, "Ore", 3, 0, 1), (4042, "Pack", 6, 29, 0), (4043, "Shield", 1, 2, 0)]
# Their name lines in section 11, after the sword, the gems and the menu's revive stone.
FIRST_NAME = 6

# The lines the three screens read, by section; merged into the sample's text table.
TEXTS = {
    # The level of a unit or a piece of gear, before its number.
    0: {18: "Level"},
    3: {1: "gear", 2: "battle item", 3: "material", 4: "gem", 5: "item", 6: "pack"},
    7: {0: "Ayla", 1: "Bren", 2: "Cato", 3: "Dara", 4: "Ezra"},
    11: {FIRST_NAME + n: name for n, (_, name, _, _, _) in enumerate(RECORDS)},
    15: {2: "Material", 9: "Spare copies", 14: "Materials {0} / {1}", 15: "Copies {0} / {1}", 21: "Owned ",
         22: "Collected ", 50: "Chosen {0} / {1}"},
    16: {18: "Discard this "},
}


def frame(edge, fill, w, h, border=3):
    return lambda x, y: edge if x < border or y < border or x >= w - border or y >= h - border else fill


def icon(colour, shape):
    def pixel(x, y):
        inside = {"drop": (x - 32) ** 2 + (y - 38) ** 2 <= 400 or (abs(x - 32) <= 20 - y // 2 and y < 30),
                  "rock": abs(x - 32) + abs(y - 32) <= 26,
                  "box": 10 <= x <= 54 and 16 <= y <= 54,
                  "shield": 12 <= x <= 52 and 8 <= y <= 40 + (20 - abs(x - 32)) // 2}[shape]
        return colour + (255,) if inside else (0, 0, 0, 0)
    return pixel


def pictures(out):
    """The shared pictures: (name -> object)."""
    made = Pictures(out, PICTURES)
    add = made.add

    add("Tab", 160, 44, frame((200, 200, 220, 255), (50, 60, 90, 255), 160, 44))
    add("TabChosen", 160, 44, frame((250, 230, 140, 255), (90, 100, 150, 255), 160, 44))
    add("SortButton", 100, 44, frame((200, 200, 220, 255), (70, 50, 90, 255), 100, 44))
    add("SortButtonPressed", 100, 44, frame((250, 230, 140, 255), (110, 80, 140, 255), 100, 44))
    add("CellBack", CELL_W, CELL_H, solid((230, 225, 210, 255)))
    add("CellFrame", 24, 24, frame((120, 90, 50, 255), (0, 0, 0, 0), 24, 24, 4))
    add("InUseMark", 24, 24, frame((40, 160, 60, 255), (90, 220, 110, 255), 24, 24))
    add("IconFrame", 76, 76, frame((90, 70, 40, 255), (180, 170, 150, 255), 76, 76, 2))
    add("SocketEmpty", 20, 20, frame((80, 80, 80, 255), (0, 0, 0, 0), 20, 20, 2))
    add("SocketFilled", 20, 20, frame((80, 80, 80, 255), (200, 40, 80, 255), 20, 20, 2))
    add("CellStar", 16, 16, lambda x, y: (240, 180, 20, 255) if abs(x - 8) + abs(y - 8) <= 7 else (0, 0, 0, 0))
    for n in range(6):
        add("Grade%d" % n, 40, 24, frame((40, 40, 40, 255), (60 + 35 * n, 120, 220 - 30 * n, 255), 40, 24, 2))
    for name, colour in ACTIONS:
        add(name + "Button", 52, 26, frame((250, 250, 250, 255), colour + (255,), 52, 26, 2))
        add(name + "ButtonPressed", 52, 26, frame((250, 250, 250, 255), tuple(c // 2 for c in colour) + (255,), 52, 26, 2))
    add("SlotTile", 100, 100, frame((200, 200, 220, 255), (40, 50, 80, 255), 100, 100))
    add("SlotTileChosen", 100, 100, frame((250, 230, 140, 255), (70, 80, 130, 255), 100, 100))
    add("TotalCaption", 80, 30, solid((24, 32, 64, 255)))
    add("GearCaption", 120, 30, solid((24, 32, 64, 255)))
    add("BattleItemsCaption", 250, 30, solid((24, 32, 64, 255)))
    add("EmptyUpper", 70, 30, solid((60, 60, 70, 255)))
    add("EmptyLower", 70, 30, solid((40, 40, 50, 255)))
    add("SelectRow", 908, 100, solid((210, 205, 190, 255)))
    add("SelectBox", 40, 40, frame((60, 60, 60, 255), (240, 240, 240, 255), 40, 40))
    add("SelectTick", 40, 40, lambda x, y: (30, 150, 60, 255) if 8 <= x <= 32 and 8 <= y <= 32 else (0, 0, 0, 0))
    for n, colour in enumerate([(220, 80, 60), (60, 160, 220), (80, 190, 90), (200, 170, 60), (160, 90, 200)]):
        add("TypeMark%d" % n, 24, 24, solid(colour + (255,)))
    for (ident, name, category, sub, group), (colour, shape) in zip(RECORDS, [((220, 40, 60), "drop"), ((150, 150, 160), "rock"),
                                                                              ((190, 130, 60), "box"), ((90, 120, 200), "shield")]):
        add(name + "Icon", 64, 64, icon(colour, shape))
    assert made.path <= SCREENS
    return made.by_name()


def two(pics, name, pressed=None):
    return [ref(pics, name), ref(pics, pressed or name + "Pressed")]


def inventory_panels(pics):
    tabs = [widget(name, RADIO, rect(10 + 164 * i, 0, 160, 44), [ref(pics, "Tab"), ref(pics, "TabChosen")])
            for i, name in enumerate(TAB_NAMES)]
    tabs += [widget("Sort", BUTTON, rect(840, 0, 100, 44), two(pics, "SortButton")),
             widget("OwnedCount", CUSTOM, rect(10, 50, 240, 28), []),
             widget("RewardCount", CUSTOM, rect(260, 50, 240, 28), [])]
    cell = [
        widget("CellBack", CUSTOM, rect(20, 0, CELL_W, CELL_H), [ref(pics, "CellBack")]),
        widget("CellFrame", CUSTOM, rect(20, 0, CELL_W, CELL_H), [None, ref(pics, "CellFrame")]),
        widget("Icon", CUSTOM, rect(30, 10, 76, 76), [ref(pics, "IconFrame")]),
        widget("InUse", CUSTOM, rect(30, 10, 24, 24), [ref(pics, "InUseMark")]),
        widget("Holder", CUSTOM, rect(30, 88, 90, 24), []),
        # Up to three sockets right of the stars, the bottom row left to the action buttons.
        widget("Sockets", CUSTOM, rect(210, 34, 20, 20), [ref(pics, "SocketEmpty"), ref(pics, "SocketFilled")]),
        widget("KindText", CUSTOM, rect(120, 6, 220, 26), []),
        widget("Stars", CUSTOM, rect(120, 34, 16, 16), [None, ref(pics, "CellStar")]),
        widget("Grade", CUSTOM, rect(410, 8, 40, 24), [ref(pics, "Grade%d" % n) for n in range(6)]),
        widget("LevelText", CUSTOM, rect(330, 34, 120, 24), []),
        widget("Stats", CUSTOM, rect(120, 56, 150, 24), []),
    ]
    # The action buttons' row, each wide enough for its word at the menu bar's size.
    cell += [widget(name, CUSTOM, rect(124 + 54 * i, 98, 52, 26), two(pics, name + "Button")) for i, (name, _) in enumerate(ACTIONS)]
    listed = panel("InventoryList", rect(0, 150, DESIGN_W, 418), cell)
    listed["repeated"] = True
    listed["scroll"].update({"locked": False, "vertical": True, "stepY": ROW_STEP, "endMarginY": 10})
    return [panel("InventoryTabs", rect(0, 70, DESIGN_W, 80), tabs), listed]


def formation_panels(pics):
    tile = [ref(pics, "SlotTile"), ref(pics, "SlotTileChosen")]
    empty = [ref(pics, "EmptyUpper"), ref(pics, "EmptyLower")]
    member = panel("FormationMember", rect(20, 80, 620, 440), [
        widget("CompactCard", CUSTOM, rect(0, 0, 288, 407), [ref(pics, "CellBack")]),
        widget("DetailCard", CUSTOM, rect(300, 0, 288, 407), []),
        widget("Viewer", CUSTOM, rect(0, 0, 288, 407), []),
        # The sample has no character viewer: its switch is hidden.
        dict(widget("ViewerOn", RADIO, rect(600, 0, 20, 20), [ref(pics, "Tab"), ref(pics, "TabChosen")]), visible=False),
        dict(widget("ViewerOff", RADIO, rect(600, 30, 20, 20), [ref(pics, "Tab"), ref(pics, "TabChosen")]), visible=False),
        widget("TotalACaption", IMAGE, rect(0, 410, 80, 30), [ref(pics, "TotalCaption")]),
        widget("TotalA", CUSTOM, rect(80, 413, 70, 24), []),
        widget("TotalBCaption", IMAGE, rect(160, 410, 80, 30), [ref(pics, "TotalCaption")]),
        widget("TotalB", CUSTOM, rect(240, 413, 70, 24), []),
        widget("TeamPowerCaption", IMAGE, rect(320, 410, 80, 30), [ref(pics, "TotalCaption")]),
        widget("TeamPower", CUSTOM, rect(400, 413, 90, 24), []),
    ])
    slots = panel("FormationSlots", rect(660, 80, 280, 220),
                  [widget("Slot%d" % n, CUSTOM_BUTTON, rect(140 * (n % 2), 110 * (n // 2), 100, 100), tile) for n in range(4)])
    actions = panel("FormationActions", rect(660, 320, 280, 300), [
        widget("Member", BUTTON, rect(0, 0, 120, 48), two(pics, "Button120x48")),
        dict(widget("ViewerToggle", BUTTON, rect(140, 0, 120, 48), two(pics, "Button120x48")), visible=False),
        widget("Gear", CUSTOM_BUTTON, rect(0, 60, 70, 50), empty),
        widget("GearCaption", IMAGE, rect(80, 70, 120, 30), [ref(pics, "GearCaption")]),
        widget("BattleItem1", CUSTOM_BUTTON, rect(0, 120, 70, 50), empty),
        widget("BattleItem2", CUSTOM_BUTTON, rect(90, 120, 70, 50), empty),
        widget("BattleItem3", CUSTOM_BUTTON, rect(180, 120, 70, 50), empty),
        widget("BattleItemsCaption", IMAGE, rect(0, 175, 250, 30), [ref(pics, "BattleItemsCaption")]),
    ])
    # The member's skills and record pages and the character viewer are not in the sample: their
    # buttons are hidden.
    detail_a = panel("FormationDetailA", rect(20, 520, 300, 60),
                     [dict(widget("Skills", BUTTON, rect(0, 0, 120, 48), two(pics, "Button120x48")), visible=False)])
    detail_b = panel("FormationDetailB", rect(330, 520, 300, 60),
                     [dict(widget("Record", BUTTON, rect(0, 0, 120, 48), two(pics, "Button120x48")), visible=False)])
    return [member, slots, actions, detail_a, detail_b]


def select_panels(pics):
    header = panel("SelectHeaderPanel", rect(0, 70, DESIGN_W, 60), [
        widget("QuestDescLabel", CUSTOM, rect(20, 10, 400, 40), []),
        widget("SortButton", BUTTON, rect(440, 6, 100, 44), two(pics, "SortButton")),
        widget("SelectClearButton", BUTTON, rect(560, 6, 120, 48), two(pics, "Button120x48")),
        widget("StartButton", BUTTON, rect(690, 6, 120, 48), two(pics, "Button120x48")),
        widget("AllyBackButton", BUTTON, rect(820, 6, 120, 48), two(pics, "Button120x48")),
    ])
    row = [
        widget("EntryIcon", CUSTOM, rect(40, 14, 68, 68), [ref(pics, "IconFrame")]),
        widget("CellTapArea", CUSTOM, rect(40, 14, 68, 68), []),
        widget("EntrySlots", CUSTOM, rect(40, 84, 20, 20), [ref(pics, "SocketEmpty"), ref(pics, "SocketFilled")]),
        widget("LeaderTypeMark", CUSTOM, rect(120, 14, 24, 24), [ref(pics, "TypeMark%d" % n) for n in range(5)]),
        widget("EntryGrade", CUSTOM, rect(150, 14, 40, 24), [ref(pics, "Grade%d" % n) for n in range(6)]),
        widget("EntryStars", CUSTOM, rect(200, 18, 16, 16), [None, ref(pics, "CellStar")]),
        widget("CellName", CUSTOM, rect(120, 44, 260, 26), []),
        widget("CellStats", CUSTOM, rect(390, 14, 120, 26), []),
        widget("EntryLevel", CUSTOM, rect(660, 14, 160, 26), []),
        widget("SelectCaption", CUSTOM, rect(660, 50, 160, 26), []),
        widget("SelectCell", CUSTOM, rect(848, 58, 40, 40), [None, ref(pics, "SelectBox"), ref(pics, "SelectTick")]),
    ]
    listed = panel("SelectListPanel", rect(0, 140, DESIGN_W, 428), row)
    listed["repeated"] = True
    listed["scroll"].update({"locked": False, "vertical": True, "stepY": SELECT_STEP, "endMarginY": 10})
    return [header, listed]


def pages_and_panels(pics):
    groups = [inventory_panels(pics), formation_panels(pics), select_panels(pics)]
    # The menu bar leads off each page; the lists end above it.
    pages = [{"name": name, "shownPanels": ["CurrencyBarPanel", "MenuBar"] + [p["name"] for p in group], "preloadPanels": [], "active": False}
             for name, group in zip(PAGES, groups)]
    return [p for group in groups for p in group], pages


def add_to_menu(objects, pics, scripts):
    """Puts the three screens and their pages into the menu scene's objects (the GUI object's
    manager and root are found by their scripts); returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    # The formation's team cards draw through the root's card renderer (the upgrade screens' one).
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    root["cardRenderer"] = "#%d" % (upgrade.RENDERER + 2)
    panels, pages = pages_and_panels(pics)
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + pages
    add_gui_behaviours(objects, SCREENS, [{"m_Script": scripts[name]} for name in
                                          ["GUIInventoryStateHandler", "GUIFormationStateHandler", "GUIMaterialSelectStateHandler"]])
    return objects


def none():
    return {"path": "", "texture": None}


def add_items(objects, scripts):
    """The item data scene with the battle item, the material, the pack (which gives two battle
    items) and the armour added to its set."""
    objects = list(objects)
    records = []
    for n, (ident, name, category, sub, group) in enumerate(RECORDS):
        path = ITEMS + 5 * n
        records.append("#%d" % (path + 2))
        fields = {"m_Script": scripts["ItemDataTable"], "id": ident, "kind": 0, "value2": 1, "value4": 0,
                  "resource0": {"path": "Assets/Resources/Cards/%sIcon.png" % name, "texture": None},
                  "resource1": none(), "resource2": none(), "resource3": none(), "resource4": none(), "resource5": none(),
                  "category": category, "slotKind": sub, "group": group, "nameIndex": FIRST_NAME + n, "baseGrade": 1}
        if category == 2:
            fields["effects"] = [{"value1": 30, "value2": 0, "value3": 0, "value4": 0, "flag": 0, "sign": 0}]
        if category == 1:
            fields["bonuses"] = [{"index": 3, "amount": 8}]
        if category == 3:
            fields["bonuses"] = [{"index": 0, "amount": 40}]
        if sub == 29:
            fields["rewards"] = [{"item": "#%d" % (ITEMS + 2), "unit": None, "kind": 0, "value": 2, "baseValue": 2, "extra": 1}]
        objects += game_object("Item %d" % ident, path, [fields])
    items = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["ItemTableSet"])
    items["entries"] = items["entries"] + records
    return objects


def resources(pics):
    """The pictures the records name by path."""
    return [("Cards/%sIcon" % name, pics[name + "Icon"]["path"]) for _, name, _, _, _ in RECORDS]
