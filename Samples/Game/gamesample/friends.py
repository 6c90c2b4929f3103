"""The friend screens in the menu scene: the friend page (tabs, search bar, the repeated player
list and the friend-point shop), the add-friend page, the ally page and the package contents page,
and their screens on the GUI object with the team panel they draw from; the
reward pop-up as an overlay of the menu with its own screen."""
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, rect, solid
from gamesample.startup import DESIGN_H, DESIGN_W, panel, ref, widget

IMAGE, BUTTON, RADIO, LIST_ITEM, CUSTOM = 0, 1, 2, 3, 4
PICTURES = 6200
SCREENS = 6300
PAGES = ["FriendPage", "AddFriendPage", "AllyPage", "PackagePage", "ServerListPage"]
STARTUP_SCREEN = 6400
REWARD_PICTURES = 8200
REWARD_SCREENS = 8300
REWARD_PAGE = "RewardPopup"
REWARD_SOLIDS = {
    "RewardBackdrop": (4, 4, (0, 0, 0, 150)), "RewardFrame": (72, 70, (200, 200, 200, 255)),
    "RewardButton": (120, 44, (60, 150, 80, 255)), "RewardButtonPressed": (120, 44, (40, 110, 60, 255)),
}
TYPE_MARKS = 6
# The menu bar's entry of the friend page.
BAR_ENTRY = 7

# Texts of the friend screens: player titles by level, the ally and server-list lines, the
# friend and shop messages; section 11 names the sample's sword, section 13 the ranks above records.py's tiers.
TEXTS = {
    0: {8: "Gold", 9: "Gems", 12: "Friend points"},
    11: {0: "Sword"},
    13: {n: "Rank %d" % n for n in range(6, 11)},
    15: {85: "Choose a server", 86: "Open", 87: "Busy", 88: "Full", 89: "New", 90: "Friend", 91: "Guest", 92: "Ally:",
         93: "Recommended", 94: "Closed", 95: "Testing"},
    16: {0: "Please wait...", 11: "Loading...", 52: "Your stamina is full again.",
         53: "Your energy is full again.", 54: "Buy this for {0}?",
         131: "The purchase failed.", 132: "The request failed.", 137: "No such player.", 138: "Already answered.",
         139: "The friend list is full.", 140: "You are friends now.", 141: "A request is already waiting.",
         142: "The friend request is sent.", 143: "Not a friend.", 144: "The friend is removed.", 145: "The request is refused.",
         146: "Add your ally as a friend?", 147: "Sold out.", 148: "Start without an ally?", 149: "Not enough to buy this."},
}

# name -> (width, height, colour)
SOLIDS = {
    "FriendTab": (120, 44, (70, 90, 120, 255)), "FriendTabPressed": (120, 44, (120, 150, 200, 255)),
    "FriendCaption": (110, 32, (40, 48, 80, 255)), "FriendOffline": (560, 60, (40, 48, 80, 255)),
    "FriendRow": (700, 84, (40, 50, 70, 255)), "FriendButton": (90, 36, (60, 150, 80, 255)),
    "FriendButtonPressed": (90, 36, (40, 110, 60, 255)), "FriendSearchFrame": (500, 40, (230, 230, 230, 255)),
    "FriendListFrame": (760, 440, (30, 36, 54, 255)), "FriendIconFrame": (68, 68, (200, 200, 200, 255)),
    "FriendStarEmpty": (14, 14, (90, 90, 90, 255)), "FriendStarFull": (14, 14, (250, 210, 60, 255)),
    "FriendCell": (440, 130, (50, 60, 90, 255)), "FriendBadge": (34, 34, (230, 60, 50, 255)),
    "FriendSlot": (80, 80, (60, 60, 80, 255)), "FriendSlotChosen": (80, 80, (250, 230, 140, 160)),
    "FriendMark": (24, 24, (90, 90, 90, 255)), "FriendMarkChosen": (24, 24, (250, 210, 60, 255)),
    "PackageCell": (72, 70, (50, 60, 90, 255)), "PackageCellFrame": (72, 70, (200, 200, 200, 90)),
    "PackageCellChosen": (72, 70, (250, 210, 60, 120)), "PackageThumb": (12, 40, (220, 220, 220, 255)),
    "PackageDetail": (300, 420, (30, 30, 50, 255)), "icon": (62, 62, (170, 110, 60, 255)),
    "ServerRow": (600, 56, (40, 50, 70, 255)), "ServerChosen": (24, 24, (250, 210, 60, 255)),
}


def pictures(out):
    made = Pictures(out, PICTURES)
    made.add_solids(SOLIDS)
    for t in range(TYPE_MARKS):
        made.add("FriendType%d" % t, 24, 24, solid((60 + 30 * t, 200 - 25 * t, 120, 255)))
    assert made.path < SCREENS
    made.path = REWARD_PICTURES
    made.add_solids(REWARD_SOLIDS)
    assert made.path < REWARD_SCREENS
    return made.by_name()


def player_row(pics):
    """The widgets of a player row, drawn by the screens."""
    return [
        widget("EntryIcon", CUSTOM, rect(10, 8, 68, 68), [ref(pics, "FriendIconFrame")]),
        widget("LeaderTypeMark", CUSTOM, rect(84, 8, 24, 24), [ref(pics, "FriendType%d" % t) for t in range(TYPE_MARKS)]),
        widget("EntryName", CUSTOM, rect(112, 4, 200, 28), []),
        widget("EntryTitle", CUSTOM, rect(112, 30, 200, 24), []),
        widget("EntryLeaderName", CUSTOM, rect(320, 4, 160, 24), []),
        widget("EntryStars", CUSTOM, rect(320, 30, 100, 14), [ref(pics, "FriendStarEmpty"), ref(pics, "FriendStarFull")]),
        widget("EntryLevel", CUSTOM, rect(84, 52, 40, 24), []),
        widget("EntryStatA", CUSTOM, rect(320, 52, 70, 24), []),
        widget("EntryStatB", CUSTOM, rect(400, 52, 70, 24), []),
        widget("EntryValueC", CUSTOM, rect(480, 52, 60, 24), []),
    ]


def team_slots(pics, x, y):
    return [widget("TeamSlot%d" % n, CUSTOM, rect(x + 90 * n, y, 80, 80), [ref(pics, "FriendSlot"), ref(pics, "FriendSlotChosen")])
            for n in range(4)]


def pair(pics, name):
    return [ref(pics, name), ref(pics, name + "Pressed")]


def friend_panels(pics):
    # The friend points and the friend count with their captions beside the tabs.
    tabs = panel("FriendTabs", rect(0, 72, DESIGN_W, 52),
                 [widget(name, RADIO, rect(8 + 126 * i, 0, 120, 44), pair(pics, "FriendTab"))
                  for i, name in enumerate(["TabFriends", "TabRequests", "TabSearch", "TabShop"])]
                 + [widget("InfoCaption", IMAGE, rect(512, 6, 110, 32), [ref(pics, "FriendCaption")]),
                    widget("InfoLabel", CUSTOM, rect(626, 6, 70, 32), []),
                    widget("CountCaption", IMAGE, rect(700, 6, 110, 32), [ref(pics, "FriendCaption")]),
                    widget("CountLabel", CUSTOM, rect(814, 6, 130, 32), [])])
    tabs["selection"] = 0
    # Above the menu bar: the list ends at design y 560.
    search = panel("FriendSearchBar", rect(0, 130, DESIGN_W, 438), [
        widget("ListFrame", IMAGE, rect(100, 40, 760, 390), [ref(pics, "FriendListFrame")]),
        # Offline no server fills the lists.
        widget("Offline", IMAGE, rect(200, 160, 560, 60), [ref(pics, "FriendOffline")]),
        # Online, why a tab's list is empty.
        widget("EmptyFriends", IMAGE, rect(200, 160, 560, 60), [ref(pics, "FriendOffline")]),
        widget("EmptyRequests", IMAGE, rect(200, 160, 560, 60), [ref(pics, "FriendOffline")]),
        widget("EmptySearch", IMAGE, rect(200, 160, 560, 60), [ref(pics, "FriendOffline")]),
        widget("SearchCaption", IMAGE, rect(100, 0, 120, 40), [ref(pics, "FriendTab")]),
        widget("SearchFrame", IMAGE, rect(230, 0, 500, 40), [ref(pics, "FriendSearchFrame")]),
        widget("TextBox", CUSTOM, rect(234, 4, 492, 32), []),
        widget("SearchButton", BUTTON, rect(740, 2, 90, 36), pair(pics, "FriendButton")),
    ])
    row = [widget("RowFrame", IMAGE, rect(0, 0, 700, 84), [ref(pics, "FriendRow")])] + player_row(pics) + [
        widget(name, BUTTON, rect(600, 24, 90, 36), pair(pics, "FriendButton"))
        for name in ("RemoveButton", "AddButton", "AcceptButton")] + [
        # Above the row's last number (x 480 to 540, y 52 to 76).
        widget("RefuseButton", BUTTON, rect(500, 8, 90, 36), pair(pics, "FriendButton"))]
    listing = panel("FriendList", rect(130, 210, 700, 350), row)
    listing["repeated"] = True
    listing["scroll"].update({"locked": False, "vertical": True, "stepY": 90})
    icon = [ref(pics, "FriendIconFrame"), ref(pics, "icon")] + [None] * 18 + [ref(pics, "FriendBadge")]
    shop = panel("FriendShop", rect(30, 130, 900, 430), [
        widget("CellFrame", CUSTOM, rect(0, 0, 440, 130), [None, ref(pics, "FriendCell")]),
        widget("EntryIcon", CUSTOM, rect(10, 10, 68, 68), icon),
        widget("CellName", CUSTOM, rect(90, 8, 240, 28), []),
        widget("CellNote", CUSTOM, rect(90, 36, 240, 24), []),
        widget("CellStats", CUSTOM, rect(90, 62, 240, 24), []),
        widget("CellTapArea", CUSTOM, rect(0, 0, 80, 90), []),
        widget("BuyButton", CUSTOM, rect(340, 84, 90, 36), pair(pics, "FriendButton")),
        widget("ContentsButton", CUSTOM, rect(240, 84, 90, 36), pair(pics, "FriendButton")),
    ])
    shop["repeated"] = True
    shop["scroll"].update({"locked": False, "vertical": True, "stepY": 140})
    return [tabs, search, listing, shop]


def add_friend_panels(pics):
    header = panel("AddFriendHeader", rect(0, 72, DESIGN_W, 140), [
        widget("TextBox", CUSTOM, rect(40, 8, 400, 32), []),
        widget("InfoLabel", CUSTOM, rect(660, 8, 120, 32), []),
        widget("CountLabel", CUSTOM, rect(800, 8, 140, 32), [])] + team_slots(pics, 40, 48))
    entry = panel("AddFriendEntry", rect(130, 260, 700, 200), [widget("RowFrame", IMAGE, rect(0, 0, 700, 84), [ref(pics, "FriendRow")])]
                  + player_row(pics) + [
        widget("BackButton", BUTTON, rect(140, 120, 90, 36), pair(pics, "FriendButton")),
        widget("RequestButton", BUTTON, rect(470, 120, 90, 36), pair(pics, "FriendButton"))])
    return [header, entry]


def ally_panels(pics):
    header = panel("AllyHeader", rect(0, 72, DESIGN_W, 100), team_slots(pics, 40, 8) + [
        widget("AllyBackButton", BUTTON, rect(620, 30, 90, 36), pair(pics, "FriendButton")),
        widget("StartButton", BUTTON, rect(740, 30, 90, 36), pair(pics, "FriendButton"))])
    row = [widget("AllyRow", LIST_ITEM, rect(0, 0, 700, 84), [ref(pics, "FriendRow"), ref(pics, "FriendRow")])] + player_row(pics) + [
        widget("AllyBadge", CUSTOM, rect(560, 4, 120, 24), []),
        widget("InfoLabel", CUSTOM, rect(560, 30, 130, 24), []),
        widget("SelectMark", CUSTOM, rect(660, 52, 24, 24), [None, ref(pics, "FriendMark"), ref(pics, "FriendMarkChosen")])]
    listing = panel("AllyList", rect(130, 180, 700, 440), row)
    listing["repeated"] = True
    listing["scroll"].update({"locked": False, "vertical": True, "stepY": 90})
    return [header, listing]


def package_panels(pics):
    main = panel("PackageMain", rect(0, 64, DESIGN_W, 576), [
        widget("PackageTitle", CUSTOM, rect(40, 8, 560, 32), []),
        widget("PackageDetail", CUSTOM, rect(620, 60, 300, 420), [None, ref(pics, "PackageDetail")]),
        widget("PackageThumb", CUSTOM, rect(600, 60, 12, 40), [ref(pics, "PackageThumb")]),
        widget("BackButton", BUTTON, rect(620, 500, 90, 36), pair(pics, "FriendButton")),
        widget("ConfirmButton", BUTTON, rect(830, 500, 90, 36), pair(pics, "FriendButton")),
        widget("ConfirmButtonAlt", BUTTON, rect(730, 500, 90, 36), pair(pics, "FriendButton"))])
    grid = panel("PackageGrid", rect(30, 124, 560, 420), [
        widget("PackageCells", CUSTOM, rect(30, 124, 560, 420),
               [None, ref(pics, "PackageCell"), ref(pics, "PackageCellFrame"), ref(pics, "PackageCellChosen")])])
    return [main, grid]


def reward_panels(pics):
    """The reward pop-up: the backdrop alone in its panel, the repeated contents, the received
    entry with its number, and the confirm and close buttons."""
    backdrop = panel("RewardBackdrop", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("Backdrop", CUSTOM, rect(0, 0, DESIGN_W, DESIGN_H), [ref(pics, "RewardBackdrop")])])
    contents = panel("RewardList", rect(180, 120, 600, 320), [widget("RewardIcon", CUSTOM, rect(0, 0, 72, 70), [ref(pics, "RewardFrame")])])
    contents["repeated"] = True
    contents["scroll"].update({"locked": False, "vertical": True, "stepY": 80})
    entry = panel("RewardEntry", rect(330, 200, 300, 100), [
        widget("RewardIcon", CUSTOM, rect(0, 0, 72, 70), [ref(pics, "RewardFrame")]),
        widget("RewardCount", CUSTOM, rect(90, 20, 120, 32), [])])
    buttons = panel("RewardButtons", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("RewardConfirm", BUTTON, rect(300, 480, 120, 44), pair(pics, "RewardButton")),
        widget("RewardClose", BUTTON, rect(540, 480, 120, 44), pair(pics, "RewardButton"))])
    return [backdrop, contents, entry, buttons]


def add_to_menu(objects, pics, scripts):
    """Puts the friend pages and their screens into the menu scene's objects. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    groups = {"FriendPage": friend_panels(pics), "AddFriendPage": add_friend_panels(pics), "AllyPage": ally_panels(pics),
              "PackagePage": package_panels(pics)}
    for page in PAGES[:4]:
        panels = groups[page]
        manager["panels"] = manager["panels"] + panels
        shown = [p["name"] for p in panels if p["name"] != "FriendShop"] + (["MenuBar"] if page == "FriendPage" else [])
        manager["pages"] = manager["pages"] + [{"name": page, "shownPanels": ["CurrencyBarPanel"] + shown,
                                                "preloadPanels": ["FriendShop"] if page == "FriendPage" else [], "active": False}]
    screens = ["GUITeamStateHandler", "GUIFriendStateHandler", "GUIAddFriendStateHandler", "GUIAllySelectStateHandler",
               "GUIPackageContentsStateHandler"]
    add_gui_behaviours(objects, SCREENS, [{"m_Script": scripts[name]} for name in screens])
    bar = behaviour_fields(objects, scripts, "GUIMenuBarStateHandler")
    if bar is not None and bar["screens"][BAR_ENTRY] is None:
        bar["screens"][BAR_ENTRY] = "#%d" % (SCREENS + screens.index("GUIFriendStateHandler"))
    manager["overlays"] = manager["overlays"] + [{"name": REWARD_PAGE, "content": "#%d" % REWARD_SCREENS, "active": False}]
    add_gui_behaviours(objects, REWARD_SCREENS, [{"m_Script": scripts["GUIPanelSet"], "panels": reward_panels(pics)},
                                                 {"m_Script": scripts["GUIRewardPopup"]}])
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    root["rewardPopup"] = "#%d" % (REWARD_SCREENS + 1)
    return objects


def server_list_panels(pics):
    title = panel("ServerListTitle", rect(0, 0, DESIGN_W, 100), [
        widget("TitleLabel", CUSTOM, rect(40, 20, 400, 40), []),
        widget("BackButton", BUTTON, rect(620, 30, 90, 36), pair(pics, "FriendButton")),
        widget("ConfirmButton", BUTTON, rect(740, 30, 90, 36), pair(pics, "FriendButton"))])
    rows = panel("ServerList", rect(180, 110, 600, 480), [
        widget("RowFrame", CUSTOM, rect(180, 110, 600, 56), [None, ref(pics, "ServerRow")]),
        widget("RowNumber", CUSTOM, rect(190, 120, 40, 36), []),
        widget("RowName", CUSTOM, rect(240, 120, 300, 36), []),
        widget("RowState", CUSTOM, rect(550, 120, 160, 36), []),
        widget("RowMark", CUSTOM, rect(740, 126, 24, 24), [ref(pics, "ServerChosen")])])
    rows["repeated"] = True
    rows["scroll"].update({"locked": False, "vertical": True, "stepY": 60})
    return [title, rows]


def add_to_startup(objects, pics, scripts):
    """Puts the server list page and its screen into the start-up scene's objects. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    panels = server_list_panels(pics)
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + [{"name": "ServerListPage", "shownPanels": [p["name"] for p in panels],
                                            "preloadPanels": [], "active": False}]
    add_gui_behaviours(objects, STARTUP_SCREEN, [{"m_Script": scripts["GUIServerListStateHandler"]}])
    return objects
