"""The card renderer and the upgrade screens of the menu scene (Home): the renderer's pictures
(frames per quality, weapon-kind icons, count pictures, rank marks, the digit font), the upgrade
menu and upgrade pages, the detail overlay; and the records the cards are drawn from in the data
scenes: two socket gems beside the weapon, and a supporter with a skill. Path ids 2600-2799, in
the shared assets and in the scenes alike."""
from gamesample import characters
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, game_object, rect, shared, solid
from gamesample.skin import style
from gamesample.startup import DESIGN_H, DESIGN_W, panel, ref, widget

PICTURES = 2600
RENDERER = 2600
SCREENS = 2610
SUPPORTERS = 2700
GEMS = 2720
QUALITIES = [(120, 120, 120), (60, 150, 70), (50, 110, 200), (150, 70, 190), (220, 160, 40), (210, 60, 50)]
# Seven segments: top, upper left, upper right, middle, lower left, lower right, bottom.
SEGMENTS = {"0": "1110111", "1": "0010010", "2": "1011101", "3": "1011011", "4": "0111010",
            "5": "1101011", "6": "1101111", "7": "1010010", "8": "1111111", "9": "1111011"}
IMAGE, CUSTOM, BUTTON, RADIO = 0, 4, 1, 2
HELPER_COLOUR = (200, 120, 200)


def card(colour, dark):
    edge = tuple(min(255, c + 70) for c in colour) + (255,)
    fill = tuple(c // 3 if dark else c for c in colour) + (255,)

    def pixel(x, y):
        if x < 6 or y < 6 or x >= 282 or y >= 401:
            return edge
        if not dark and 84 <= y <= 86:
            return edge
        return fill
    return pixel


def digit(ch):
    on = SEGMENTS[ch]

    def pixel(x, y):
        lit = ((on[0] == "1" and y < 3 and 2 <= x <= 9) or (on[3] == "1" and 8 <= y <= 10 and 2 <= x <= 9)
               or (on[6] == "1" and y >= 15 and 2 <= x <= 9)
               or (on[1] == "1" and x < 3 and 2 <= y <= 9) or (on[2] == "1" and x >= 9 and 2 <= y <= 9)
               or (on[4] == "1" and x < 3 and 9 <= y <= 16) or (on[5] == "1" and x >= 9 and 9 <= y <= 16))
        return (255, 255, 255, 255) if lit else (0, 0, 0, 0)
    return pixel


def marks(n, colour):
    def pixel(x, y):
        if 6 <= y <= 17 and any(4 + 6 * i <= x < 8 + 6 * i for i in range(n)):
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


def diamond(colour, cx=13, cy=12, r=10):
    def pixel(x, y):
        return colour + (255,) if abs(x - cx) + abs(y - cy) <= r else (0, 0, 0, 0)
    return pixel


def disc(colour, rings):
    def pixel(x, y):
        d = ((x - 17.5) ** 2 + (y - 17.5) ** 2) ** 0.5
        if d > 17:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if rings and int(d) % (18 // (rings + 1) + 1) == 0 else colour + (255,)
    return pixel


def orb_art(colour):
    """The helper's body art: its portrait's orb floating large over its shadow, lit at the top left."""
    width, height = characters.BODY_ART_SIZE
    cx, cy, r, feet = width // 2, 104, 64, height - 18
    light = characters.shade(colour, 1.2)

    def pixel(x, y):
        dx = x - cx
        if (dx + 18) ** 2 + (y - cy + 18) ** 2 <= 30 ** 2:
            return light + (255,)
        if dx * dx + (y - cy) ** 2 <= r * r:
            return colour + (255,)
        return characters.stage_pixel(dx, y, feet, 48.0)
    return pixel


def pictures(out):
    """The shared pictures: (name -> object)."""
    made = Pictures(out, PICTURES)
    add = made.add

    for q, colour in enumerate(QUALITIES):
        add("CardFront%d" % q, 288, 407, card(colour, False))
        add("CardBack%d" % q, 288, 407, card(colour, True))
    add("ItemFront", 288, 407, card((90, 100, 110), False))
    add("CardCaption", 44, 28, solid((30, 30, 40, 255)))
    add("ItemBack", 288, 407, card((90, 100, 110), True))
    # The item front's name line: its ground, under the rank marks (labels.py writes the names).
    add("ItemNamePlate", 252, 52, solid((90, 100, 110, 255)))
    add("CardBorder", 20, 12, lambda x, y: (240, 240, 240, 255) if x in (0, 19) or y in (0, 11) else (0, 0, 0, 0))
    add("WeaponKind0", 26, 32, lambda x, y: (200, 200, 210, 255) if abs(x - 13) <= 2 else (0, 0, 0, 0))
    add("WeaponKind1", 26, 32, lambda x, y: (230, 200, 120, 255) if abs(x - y * 26 // 32) <= 2 else (0, 0, 0, 0))
    for n in range(10):
        add("Count%d" % n, 64, 24, marks(n + 1, (30, 30, 40)))
    add("CountOverflow", 64, 24, marks(10, (160, 30, 30)))
    add("RankPip", 27, 24, diamond((250, 210, 60)))
    add("LevelBadge", 36, 28, solid((30, 90, 160, 255)))
    add("FrontCaption", 56, 28, solid((30, 30, 40, 255)))
    for ch in sorted(SEGMENTS):
        add("Digit" + ch, 12, 18, digit(ch))
    add("SlotFrame", 24, 24, lambda x, y: (220, 220, 220, 255) if x in (0, 23) or y in (0, 23) else (0, 0, 0, 0))
    add("SlotFilled", 24, 24, lambda x, y: (200, 40, 80, 255) if 5 <= x <= 18 and 5 <= y <= 18 else (0, 0, 0, 0))
    add("Separator", 4, 2, solid((200, 200, 200, 255)))
    for n in range(5):
        add("SupporterBadge%d" % n, 36, 36, disc((70 + 35 * n, 60, 160 - 25 * n), n))
    add("DetailBackdrop", DESIGN_W, DESIGN_H, solid((10, 12, 20, 255)))
    add("SlotIconNone", 40, 40, solid((50, 50, 50, 255)))
    add("SlotIconEmpty", 40, 40, lambda x, y: (200, 200, 200, 255) if x in (0, 39) or y in (0, 39) else (50, 50, 50, 255))
    add("SlotIconFilled", 40, 40, solid((200, 40, 80, 255)))
    add("StarOff", 18, 18, diamond((90, 90, 90), 9, 9, 8))
    add("StarOn", 18, 18, diamond((250, 210, 60), 9, 9, 8))
    add("InfoFrame", 92, 94, solid((70, 70, 90, 255)))
    add("InfoFramePressed", 92, 94, solid((120, 120, 150, 255)))
    # As high as the other pages' caption plates, so their words read at the same size.
    add("StatCaption", 120, 40, solid((30, 30, 40, 255)))
    add("CostCaption", 80, 40, solid((30, 30, 40, 255)))
    add("UpgradeFlash", 300, 60, solid((255, 240, 160, 255)))
    add("RuneRuby", 64, 64, diamond((220, 30, 60)))
    add("RuneJade", 64, 64, diamond((40, 200, 120)))
    add("HelperPortrait", 64, 64, disc(HELPER_COLOUR, 0))
    add("HelperBodyArt", characters.BODY_ART_SIZE[0], characters.BODY_ART_SIZE[1], orb_art(HELPER_COLOUR))
    assert made.path <= 2700
    return made.by_name()


def layout():
    rects = [rect(0, 0, 288, 407), rect(24, 84, 240, 252), rect(10, 8, 64, 64), rect(24, 84, 240, 252),
             rect(24, 84, 240, 252), rect(0, 0, 0, 0), rect(24, 84, 240, 160), rect(112, 120, 64, 64),
             rect(212, 12, 64, 24)]
    return {"rects": rects}


def frames(pics, front, back, border="CardBorder"):
    return {"front": ref(pics, front), "back": ref(pics, back), "overlay": None, "spare": None, "border": ref(pics, border)}


# The cards' words. Section 0: the bond lines (33-36), the primary values' names (40-43, each
# followed by its signed value), the item back's range and defence headings (53, 54) and its level
# value's (104), the supporter back's headings (73-75, 78, 79) and lines (80, 81, 83), and the
# recovery lines of items and skills (95-103: health, then skill points; a revive; a cure).
# Section 2 names the statistics by number (flat, then per cent), each the format of its amount;
# 4 the sets, 12 the supporters' skills, 15/47 the set line.
# The supporter's name line in section 7, after the characters'.
SUPPORTER_NAME = characters.FIRST_EXTRA_NAME + len(characters.EXTRA_IDS)
TEXTS = {
    7: {SUPPORTER_NAME: "Helper"},
    0: {33: "With {0}", 34: "With {0} and {1}", 35: "Holding {0}", 36: "Bond",
        40: "STR ", 41: "VIT ", 42: "DEX ", 43: "SPI ", 53: "Attack", 54: "Defence",
        73: "Skill", 74: "Bonus", 75: "Class", 78: "Effects", 79: "Team bonus",
        80: "{0}", 81: "Lasts {0} s", 83: "Always on",
        95: "Restores {0} health", 96: "Restores {0} + {1}% health", 97: "Revives with {0} + {1}% health",
        98: "Cures bad effects", 99: "Removes good effects", 100: "Cures bad, removes good effects",
        101: "Chance {0}%", 102: "Restores {0} skill points", 103: "Restores {0} + {1}% skill points",
        104: "Item level"},
    2: {0: "Health +{0}", 1: "Health +{0}%", 2: "Skill points +{0}", 3: "Skill points +{0}%",
        4: "Stamina +{0}", 5: "Stamina +{0}%", 6: "Attack +{0}", 7: "Attack +{0}%", 8: "Defence +{0}",
        9: "Defence +{0}%", 18: "Critical +{0}", 19: "Critical +{0}%", 22: "Speed +{0}", 23: "Speed +{0}%",
        40: "Points +{0}", 42: "Lowest attack +{0}", 43: "Highest attack +{0}"},
    4: {1: "Miner's set"},
    12: {1: "Healing light"},
    15: {47: "Set: {0}"},
}

# The character back's figures (maximum health, the first two primary values, attack, defence) sit
# at (84, 103), (84, 140), (188, 140), (84, 178) and (188, 178).
STAT_CAPTIONS = [(38, 103), (38, 140), (142, 140), (38, 178), (142, 178)]


def renderer(pics, scripts, base=RENDERER):
    """The card renderer and its digit font, on an object of their own at base."""
    return game_object("Card Renderer", base, [
        {"m_Script": scripts["GUICardRenderer"],
         "cardFrames": [frames(pics, "CardFront%d" % q, "CardBack%d" % q) for q in range(len(QUALITIES))],
         "itemFrames": frames(pics, "ItemFront", "ItemBack"), "layout": layout(),
         "countOverflowTexture": ref(pics, "CountOverflow"), "countTextures": [ref(pics, "Count%d" % n) for n in range(10)],
         "rankPipTexture": ref(pics, "RankPip"), "levelBadgeTexture": ref(pics, "LevelBadge"),
         "levelFont": "#%d" % (base + 3), "powerFont": "#%d" % (base + 3),
         "weaponKindIcons": [ref(pics, "WeaponKind0"), ref(pics, "WeaponKind1")],
         "supporterBadgeIcons": [ref(pics, "SupporterBadge%d" % n) for n in range(5)],
         "slotFrameTexture": ref(pics, "SlotFrame"), "slotFilledTexture": ref(pics, "SlotFilled"),
         "separatorTexture": ref(pics, "Separator"),
         # An item's large art is its name (labels.py), across the front's top band.
         "artAnchorRect": rect(18, 32, 252, 52),
         # The back's five figures' captions on their left (the words of labels.py).
         "decorations": [{"texture": ref(pics, "CardCaption"), "rect": rect(x, y, 44, 28)} for x, y in STAT_CAPTIONS],
         # The front's bottom row: the power's caption, the power and the weapon kind on the left,
         # the level on its badge (its caption, as on the item front) on the right.
         "frontDecorations": [{"texture": ref(pics, "FrontCaption"), "rect": rect(8, 373, 56, 28)}],
         "powerTextRect": rect(68, 373, 62, 28), "weaponIconRect": rect(134, 373, 26, 32),
         "levelBadgeRect": rect(186, 373, 36, 28),
         # A socketed item's name before its rank marks.
         "slotNameRect": rect(28, 1, 118, 28), "slotRankRect": rect(148, 4, 22, 21),
         # White on the cards' dark backs.
         "nameStyle": style("CardName", alignment=0), "statStyle": style("CardStat", alignment=0),
         "supporterSkillStyle": style("CardSkill", alignment=3), "detailStyle": style("CardDetail", alignment=3),
         "itemStatStyle": style("CardItemStat", alignment=3), "highlightBoxStyle": style("CardHighlight", alignment=3),
         "boxStyle": style("CardBox", alignment=3)},
        {"m_Script": scripts["GUIDrawUtil"], "glyphs": [ref(pics, "Digit" + ch) for ch in sorted(SEGMENTS)],
         "firstChar": ord("0"), "spacing": 1.0, "spaceWidth": 12.0, "lineHeight": 18.0},
    ])


def pages_and_panels(pics):
    """The upgrade menu's and the upgrade screen's panels and pages; the detail overlay's panels."""
    button = [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]
    menu = panel("UpgradeMenu", rect(360, 200, 240, 240), [
        widget("UpgradeCharacter", BUTTON, rect(60, 0, 120, 48), button),
        widget("UpgradeItem", BUTTON, rect(60, 80, 120, 48), button),
        widget("UpgradeOther", BUTTON, rect(60, 160, 120, 48), button),
    ])
    cards = panel("UpgradeCard", rect(330, 80, 288, 407), [widget("Card", CUSTOM, rect(0, 0, 288, 407), [])])
    cards_b = panel("UpgradeCardB", rect(24, 80, 288, 407), [widget("Card", CUSTOM, rect(0, 0, 288, 407), [])])
    # Each figure after its caption: the two values a level raises (the caption picture a card
    # kind, as the page shows them) and the two prices (the words of labels.py).
    stat_caption = [ref(pics, "StatCaption"), ref(pics, "StatCaption")]
    page = panel("UpgradePage", rect(640, 80, 300, 520), [
        widget("StatIconA", CUSTOM, rect(0, 0, 120, 40), stat_caption),
        widget("StatA", CUSTOM, rect(124, 8, 76, 24), []),
        widget("StatArrowA", CUSTOM, rect(200, 8, 20, 24), []),
        widget("StatIconB", CUSTOM, rect(0, 50, 120, 40), stat_caption),
        widget("StatB", CUSTOM, rect(124, 58, 76, 24), []),
        widget("StatArrowB", CUSTOM, rect(200, 58, 20, 24), []),
        widget("CostFrame", CUSTOM, rect(0, 110, 300, 60), []),
        widget("Cost1Caption", IMAGE, rect(0, 120, 80, 40), [ref(pics, "CostCaption")]),
        widget("Cost1", CUSTOM, rect(86, 120, 64, 40), []),
        widget("Cost2Caption", IMAGE, rect(150, 120, 80, 40), [ref(pics, "CostCaption")]),
        widget("Cost2", CUSTOM, rect(236, 120, 64, 40), []),
        widget("UpgradeButton", BUTTON, rect(80, 220, 120, 48), button),
        widget("Pick", BUTTON, rect(80, 300, 120, 48), button),
    ])
    effect = panel("UpgradeEffect", rect(330, 0, 300, 640), [widget("Effect", CUSTOM, rect(0, 0, 300, 60), [ref(pics, "UpgradeFlash")])])
    slot_icons = [ref(pics, n) for n in ("SlotIconNone", "SlotIconEmpty", "SlotIconFilled")]
    slots = panel("UpgradeSlots", rect(640, 80, 300, 540), [
        widget("RowTab1", RADIO, rect(0, 0, 120, 48), button),
        widget("RowTab2", RADIO, rect(0, 56, 120, 48), button),
        widget("RowTab3", RADIO, rect(0, 112, 120, 48), button),
        widget("SlotIcon1", CUSTOM, rect(140, 4, 40, 40), slot_icons),
        widget("SlotIcon2", CUSTOM, rect(140, 60, 40, 40), slot_icons),
        widget("SlotIcon3", CUSTOM, rect(140, 116, 40, 40), slot_icons),
        widget("Stars", CUSTOM, rect(190, 20, 18, 18), [ref(pics, "StarOff"), ref(pics, "StarOn")]),
        widget("Info", CUSTOM, rect(10, 180, 280, 60), [None, ref(pics, "InfoFrame"), ref(pics, "InfoFramePressed")]),
        widget("Open", BUTTON, rect(80, 470, 120, 48), button),
        widget("Insert", BUTTON, rect(80, 470, 120, 48), button),
        widget("Remove", BUTTON, rect(80, 470, 120, 48), button),
        widget("CancelChoice", BUTTON, rect(210, 470, 80, 48), button),
    ])
    panels = [menu, cards, cards_b, page, effect, slots]
    pages = [
        {"name": "UpgradeMenu", "shownPanels": ["CurrencyBarPanel", "MenuBar", "UpgradeMenu"], "preloadPanels": [], "active": False},
        {"name": "Upgrade", "shownPanels": ["CurrencyBarPanel", "UpgradeCard", "UpgradeCardB", "UpgradePage", "UpgradeEffect"],
         "preloadPanels": ["UpgradeSlots"], "active": False},
    ]
    detail = [
        panel("InfoDetailBackdrop", rect(0, 0, DESIGN_W, DESIGN_H),
              [widget("Close", CUSTOM, rect(0, 0, DESIGN_W, DESIGN_H), [ref(pics, "DetailBackdrop")])], visible=True),
        panel("InfoDetailCards", rect(0, 0, DESIGN_W, DESIGN_H), [
            widget("CardFront", CUSTOM, rect(160, 116, 288, 407), []),
            widget("CardDetail", CUSTOM, rect(512, 116, 288, 407), [])], visible=True),
        panel("InfoDetailExtra", rect(0, 0, DESIGN_W, 60), [widget("Extra", CUSTOM, rect(0, 0, DESIGN_W, 60), [])], visible=True),
    ]
    return panels, pages, detail


def add_to_menu(objects, pics, scripts):
    """Puts the upgrade screens, the detail overlay and the card renderer into the menu scene's
    objects (the GUI object's manager and root are found by their scripts); returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    panels, pages, detail = pages_and_panels(pics)
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + pages
    cards = "#%d" % (RENDERER + 2)
    added = [
        {"m_Script": scripts["GUIUpgradeMenuStateHandler"]},
        {"m_Script": scripts["GUIUpgradeStateHandler"], "cardRenderer": cards, "numberFont": "#%d" % (RENDERER + 3)},
        {"m_Script": scripts["GUIInfoDetailStateHandler"], "cardRenderer": cards},
        {"m_Script": scripts["GUIPanelSet"], "panels": detail},
    ]
    manager["overlays"] = manager["overlays"] + [{"name": "InfoDetail", "content": "#%d" % (SCREENS + 3), "active": False}]
    root["overlayA"] = "#%d" % (SCREENS + 2)
    add_gui_behaviours(objects, SCREENS, added)
    return objects + renderer(pics, scripts)


def add_gems(objects, scripts):
    """The item data scene with two socket gems added to its set."""
    records = []
    objects = list(objects)
    for n, (ident, name, bonus) in enumerate([(4002, "RuneRuby", (0, 12)), (4003, "RuneJade", (6, 5))]):
        path = GEMS + 5 * n
        records.append("#%d" % (path + 2))
        objects += game_object("Gem %d" % ident, path, [
            {"m_Script": scripts["ItemDataTable"], "id": ident, "kind": 0, "value2": 1, "value4": 0,
             "resource0": {"path": "Assets/Resources/Cards/%s.png" % name, "texture": None},
             "resource1": none(), "resource2": none(), "resource3": none(), "resource4": none(), "resource5": none(),
             "category": 4, "slotKind": 0, "nameIndex": 2 + n, "baseGrade": 1 + n,
             "bonuses": [{"index": bonus[0], "amount": bonus[1]}]}])
    items = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["ItemTableSet"])
    items["entries"] = items["entries"] + records
    return objects


def none():
    return {"path": "", "texture": None}


def supporter_scene(scripts, game_data):
    """The supporter 3001 with one skill, its set, and the player state's copy that hands it over."""
    level = {"primary": {"Attrib0": 4, "Attrib1": 0, "Attrib2": 2, "Attrib3": 0},
             "attributes": [{"index": 2, "amount": -250}, {"index": 5, "amount": 7}],
             "secondList": [], "thirdAttributes": [], "fourthAttributes": [],
             "skills": [{"effects": [{"kind": 14, "value1": 10, "value2": 3, "flag": 0, "linked": None}],
                         "value": 250.0, "nameIndex": 1, "duration": 10.0}]}
    record = SUPPORTERS + 10
    objects = game_object("Supporter 3001", record, [
        {"m_Script": scripts["SupporterDataTable"], "id": 3001, "kind": 1, "value2": 2, "value4": SUPPORTER_NAME,
         "resource0": {"path": "Assets/Resources/Cards/HelperPortrait.png", "texture": None},
         "resource1": {"path": "Assets/Resources/Cards/HelperPortrait.png", "texture": None},
         "resource2": {"path": "Assets/Resources/Cards/HelperBodyArt.png", "texture": None},
         "resource3": none(), "resource4": none(), "resource5": none(),
         "lowLevel": level, "highLevel": level, "powerClass": 1, "baseGrade": 1, "skillNameIndex": 1}])
    objects += game_object("Supporters", SUPPORTERS, [
        {"m_Script": scripts["SupporterTableSet"], "entries": ["#%d" % (record + 2)], "baseId": 3001}])
    objects += game_data(SUPPORTERS + 95, scripts["GameDataManager"], supporterTables="#%d" % (SUPPORTERS + 2))
    return objects


def card_texts_level(text_script, text_asset):
    """The test bundle's level that holds the sample's text table alone, for the card captures."""
    return game_object("Card Texts", 2780, [{"m_Script": text_script, "tables": [
        {"name": "", "label": "", "source": text_asset, "sections": []}], "currentIndex": 0, "loadOnDemand": 1}])


def resources(pics):
    """The pictures the records name by path."""
    return [("Cards/" + name, pics[name]["path"]) for name in ("RuneRuby", "RuneJade", "HelperPortrait", "HelperBodyArt")]
