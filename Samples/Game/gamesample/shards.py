"""The shard upgrade page of the menu scene (Home): the tab bar (characters and
supporters, items, back) with the marker under the current tab, and the repeated card list; its
screen on the GUI object beside the team panel it draws cards with, reached from the upgrade menu's
third button. In the item data scene: three shard items and the shard table, whose kinds make the
sword 4001, the character 1002 and the supporter 3001. Path ids 9400-9499, in the shared assets
and in the scenes alike."""
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, game_object, rect, solid
from gamesample.startup import DESIGN_W, panel, ref, widget

PICTURES = 9400
SCREENS = 9450
ITEMS = 9460
TABLE = 9480
PAGE = "ShardUpgrade"
SCRIPTS = ["ShardTable", "GUIShardUpgradeStateHandler"]
IMAGE, BUTTON, RADIO, CUSTOM = 0, 1, 2, 4
# The tabs stand this far apart, as the screen moves the marker.
TAB_STEP = 171
CARD_STEP = 300
# The shard items: (id, item type, name index, target item, target unit).
SHARDS = [(4301, 21, 90, 4001, 0), (4302, 22, 91, 0, 1002), (4303, 23, 92, 0, 3001)]

TEXTS = {
    11: {90: "Sword shard", 91: "Bren shard", 92: "Helper shard"},
    16: {136: "{1} rose from grade {0} to grade {2}.", 154: "Grade {0} "},
}

# name -> (width, height, colour)
SOLIDS = {
    "ShardTab": (160, 44, (70, 100, 90, 255)), "ShardTabPressed": (160, 44, (110, 170, 150, 255)),
    "ShardTabMark": (160, 6, (250, 210, 60, 255)), "ShardNamePlate": (288, 28, (40, 50, 60, 255)),
    "ShardUpgrade": (148, 44, (60, 170, 80, 255)), "ShardUpgradeOff": (148, 44, (90, 90, 90, 255)),
    "ShardDetails": (120, 32, (70, 90, 140, 255)), "ShardDetailsPressed": (120, 32, (110, 130, 200, 255)),
    "ShardBack": (140, 44, (120, 80, 60, 255)), "ShardBackPressed": (140, 44, (170, 120, 90, 255)),
}


def pictures(out):
    made = Pictures(out, PICTURES)
    for name in sorted(SOLIDS):
        w, h, colour = SOLIDS[name]
        made.add(name, w, h, solid(colour))
    assert made.path < SCREENS
    return made.by_name()


def page_panels(pics):
    tabs = panel("ShardTabs", rect(0, 64, DESIGN_W, 56), [
        widget("ShardTabUnits", RADIO, rect(20, 2, 160, 44), [ref(pics, "ShardTab"), ref(pics, "ShardTabPressed")]),
        widget("ShardTabItems", RADIO, rect(20 + TAB_STEP, 2, 160, 44), [ref(pics, "ShardTab"), ref(pics, "ShardTabPressed")]),
        widget("ShardTabMarker", CUSTOM, rect(20, 48, 160, 6), [ref(pics, "ShardTabMark")]),
        widget("BackButton", BUTTON, rect(800, 2, 140, 44), [ref(pics, "ShardBack"), ref(pics, "ShardBackPressed")])])
    tabs["selection"] = 0
    cards = panel("ShardList", rect(20, 122, 920, 510), [
        widget("ShardName", CUSTOM, rect(0, 0, 288, 28), [ref(pics, "ShardNamePlate")]),
        widget("ShardCard", CUSTOM, rect(0, 30, 288, 407), []),
        widget("ShardCounter", CUSTOM, rect(0, 444, 138, 30), []),
        widget("ShardUpgradeButton", CUSTOM, rect(140, 440, 148, 44), [ref(pics, "ShardUpgrade"), ref(pics, "ShardUpgradeOff")]),
        widget("ShardDetails", CUSTOM, rect(0, 476, 120, 32), [ref(pics, "ShardDetails"), ref(pics, "ShardDetailsPressed")])])
    cards["repeated"] = True
    cards["scroll"].update({"locked": False, "vertical": False, "stepX": CARD_STEP})
    return [tabs, cards]


def add_to_menu(objects, pics, scripts):
    """Puts the shard page and its screen into the menu scene's objects; the upgrade menu's third
    button opens it. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    panels = page_panels(pics)
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + [{"name": PAGE, "shownPanels": ["CurrencyBarPanel"] + [p["name"] for p in panels],
                                            "preloadPanels": [], "active": False}]
    screens = [{"m_Script": scripts["GUIShardUpgradeStateHandler"]}]
    if behaviour_fields(objects, scripts, "GUITeamStateHandler") is None:
        screens.append({"m_Script": scripts["GUITeamStateHandler"]})
    add_gui_behaviours(objects, SCREENS, screens)
    menu = behaviour_fields(objects, scripts, "GUIUpgradeMenuStateHandler")
    if menu is not None and menu.get("otherScreen") is None:
        menu["otherScreen"] = "#%d" % SCREENS
    return objects


def add_shards(objects, scripts):
    """The item data scene with the shard items added to its set and the shard table, which the
    scene's copy of the player state hands over."""
    objects = list(objects)
    records = []
    for n, (ident, item_type, name, _, _) in enumerate(SHARDS):
        path = ITEMS + 5 * n
        records.append("#%d" % (path + 2))
        objects += game_object("Shard %d" % ident, path, [
            {"m_Script": scripts["ItemDataTable"], "id": ident, "kind": 0, "value2": 1, "value4": 0,
             "resource0": {"path": "", "texture": None}, "resource1": {"path": "", "texture": None},
             "resource2": {"path": "", "texture": None}, "resource3": {"path": "", "texture": None},
             "resource4": {"path": "", "texture": None}, "resource5": {"path": "", "texture": None},
             "category": 3, "slotKind": 0, "nameIndex": name, "itemKind": item_type, "baseGrade": 0}])
    items = behaviour_fields(objects, scripts, "ItemTableSet")
    items["entries"] = items["entries"] + records
    kinds = [{"shardId": ident, "targetItemId": item, "targetUnitId": unit, "disabled": False}
             for ident, _, _, item, unit in SHARDS]
    objects += game_object("Shard Table", TABLE, [{"m_Script": scripts["ShardTable"], "entries": kinds}])
    behaviour_fields(objects, scripts, "GameDataManager")["shardTable"] = "#%d" % (TABLE + 2)
    return objects
