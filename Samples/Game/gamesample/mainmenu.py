"""The main menu's pages in the menu scene: home (main and side groups), the menu bar, the chapter
list, the stage screen, the stage list, versus, ranking and notices;
the tutorial controller with its overlay (the backdrop alone in its panel, the 11-texture lesson
widget); the chapter's five stages (401, 402, 404, 405, 406, each after the one before) with the
material item 4205 of their first-clear reward, in the item data scene so that the reward can name
the item; in the chapter's hard mode the competition (403, its record made by the competition
module) and two army battles (407 against a patrol the first team beats, 408 against a legion
it cannot), each open from the start and left out of the area stage list."""
from gamesample import characters, inventory, itemmall, stage, upgrade
from gamesample.common import add_gui_behaviours, behaviour_fields, game_object, rect, ring, shared, solid, texture
from gamesample.startup import DESIGN_H, DESIGN_W, panel, widget

# Path ids: pictures 4400-4499, the data records 4600-4699, the menu scene's screens 4800-4849,
# the session's mediator 4860, the versus gauge's font 9000-9002.
PICTURE_BASE = 4400
DATA_BASE = 4600
SCREEN_BASE = 4800
GAUGE_FONT = 9000
MATERIAL_ID = 4205
# The chapter map's second mode, beside the chapter's stages above.
HARD_MODE = 1
ARMY_SCRIPTS = ["ArmyStage"]
ARMY_LEVEL = "ArmyBattle"
# The hard mode's army battles: id -> (order, side's name, commanders, their level, the squads'
# values (troops, attack, defence, critical, speed) or None for their commanders').
LEGION = (6000, 900, 400, 10, 400)
ARMY_STAGES = {407: (2, "Border patrol", [1004], 1, None), 408: (3, "Iron legion", [1004, 1005, 1001], 40, [LEGION] * 3)}
ARMY_GOLD = 30
ARMY_EXPERIENCE = 10
REVIVE_ID = 4012
# The material's name line, in section 11 and in section 7 (where the stage screen reads a reward
# item's name), past the characters' names there.
MATERIAL_NAME = 20
FIRST_STAGE, SECOND_STAGE = 401, 402
FIRST_PLAY_COST = 10
FIRST_CLEAR_GOLD = 50
FIRST_CLEAR_EXPERIENCE = 30
REPEAT_GOLD = 10
REPEAT_EXPERIENCE = 10

BUTTON, PRESSED, GREYED = (70, 110, 200, 255), (40, 70, 150, 255), (110, 110, 110, 255)
# The scripts of the menu scene's new screens and of the stage records; make-game-bundle.py lists them.
SCRIPTS = ["GUIHomeStateHandler", "GUIMenuBarStateHandler", "GUIChapterStateHandler", "GUIStageSelectStateHandler",
           "GUIStageListStateHandler", "GUIVersusStateHandler", "GUIRankingStateHandler", "GUITutorStateHandler",
           "GUINoticeBoardStateHandler", "StageDataTable", "AuxTableSet", "GameMediator"]
SCREENS = SCRIPTS[:9]
# The menu bar's entries that open no page of the sample.
NO_PAGE_ENTRIES = (3, 4, 14)
MENU_BAR_Y = 568
# The menu bar's two pictures that turn with the game's time, in design space.
TURNING = {"Turning1": (8, 580, 48, 48), "Turning2": (904, 580, 48, 48)}
BUTTON_SIZES = [(200, 120), (160, 64), (120, 48), (64, 56), (320, 120), (200, 80)]


def picture_specs():
    """name -> (width, height, colour), each at the size of the widgets it is drawn in."""
    specs = {}
    for w, h in BUTTON_SIZES:
        specs["MenuButton%dx%d" % (w, h)] = (w, h, BUTTON)
        specs["MenuButton%dx%dPressed" % (w, h)] = (w, h, PRESSED)
        specs["MenuButton%dx%dGreyed" % (w, h)] = (w, h, GREYED)
    specs.update({
        "MenuChapter1": (320, 120, (90, 150, 90, 255)), "MenuChapter1Pressed": (320, 120, (60, 110, 60, 255)),
        "MenuLock": (320, 120, (0, 0, 0, 140)), "MenuPointer": (48, 48, (250, 230, 120, 255)),
        "MenuModeNormal": (160, 48, (90, 150, 220, 255)), "MenuModeHard": (160, 48, (220, 90, 90, 255)),
        "MenuPulse": (200, 80, (255, 255, 255, 255)), "MenuBlocked": (200, 80, (40, 40, 40, 200)),
        "MenuTier": (96, 48, (230, 190, 60, 255)), "MenuTurning": (48, 48, (200, 200, 240, 255)),
        "MenuNoticeMark": (16, 16, (250, 60, 60, 255)), "MenuStagePicture": (320, 180, (70, 100, 60, 255)),
        "MenuPreviewFrame": (96, 96, (40, 48, 80, 255)), "MenuProgress": (8, 8, (90, 200, 90, 255)),
        "MenuRowFrame": (560, 64, (40, 48, 80, 255)), "MenuRowFrameSelected": (560, 64, (64, 80, 132, 255)), "MenuRowBand": (560, 40, (205, 212, 228, 255)), "MenuRankRow": (560, 64, (205, 212, 228, 255)), "MenuMaterial": (64, 64, (180, 120, 220, 255)),
        "MenuLessonHighlight": (64, 64, (255, 230, 0, 255)), "MenuLessonPortrait": (64, 64, (230, 180, 40)),
        "MenuShade": (8, 8, (0, 0, 0, 140)),
        # Behind the words for lists that stay empty offline.
        "MenuCaption360x60": (360, 60, (40, 48, 80, 255)), "MenuCaption380x48": (380, 48, (40, 48, 80, 255)),
        "MenuCaption560x60": (560, 60, (40, 48, 80, 255)),
        # The versus page's caption over a challenge's costs.
        "MenuCaption200x40": (200, 40, (40, 48, 80, 255)),
        # The ranking's heads over the win rate and wins of its rows.
        "MenuCaption90x32": (90, 32, (40, 48, 80, 255)), "MenuCaption80x32": (80, 32, (40, 48, 80, 255)),
    })
    for n in range(9):
        specs["MenuLessonFrame%d" % n] = (16, 16, (40 + 10 * n, 48, 80, 240))
    return specs


# Highlights drawn over a button: a ring, so that its word stays readable.
RINGS = ("MenuPulse", "MenuLessonHighlight")
# The lessons' guide: a head and shoulders, so that it does not read as a highlight.
PORTRAITS = ("MenuLessonPortrait",)


def stone_pixel(colour):
    """The training stone: a pebble with a light edge on top, clear around it."""
    def pixel(x, y):
        d = ((x - 32) / 28.0) ** 2 + ((y - 36) / 20.0) ** 2
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.7 and y < 36:
            return tuple(min(255, c + 60) for c in colour[:3]) + (255,)
        return colour
    return pixel


def arrow_pixel(colour):
    """The chapter map's pointer: an arrow pointing left, at the chapter beside it, with a dark edge."""
    edge = (60, 40, 10, 255)

    def inside(x, y, grow):
        d = abs(y - 23.5)
        return (2 - grow <= x < 24 and d <= (x - 2) * 0.9 + grow) or (24 <= x < 46 + grow and d <= 8 + grow)

    def pixel(x, y):
        return colour if inside(x, y, 0) else edge if inside(x, y, 2) else (0, 0, 0, 0)
    return pixel


def picture_path(name):
    return PICTURE_BASE + sorted(picture_specs()).index(name)


def pictures(out):
    specs = picture_specs()
    made = {}
    for i, name in enumerate(sorted(specs)):
        w, h, colour = specs[name]
        pixel = (ring(w, h, colour) if name in RINGS else characters.portrait_pixel(colour) if name in PORTRAITS
                 else stone_pixel(colour) if name == "MenuMaterial" else arrow_pixel(colour) if name == "MenuPointer" else solid(colour))
        made[name] = texture(out, name, PICTURE_BASE + i, w, h, pixel)
    assert PICTURE_BASE + len(made) <= 4500
    return made


class Pages:
    def __init__(self, pics):
        self.pics = pics

    def ref(self, name):
        return shared(self.pics[name]["path"])

    def button(self, name, x, y, size, greyed=False):
        base = "MenuButton%dx%d" % size
        textures = [self.ref(base), self.ref(base + "Pressed")] + ([self.ref(base + "Greyed")] if greyed else [])
        return widget(name, 1, rect(x, y, *size), textures)

    def tab(self, name, x, y, size=(120, 48)):
        """A tab: lit (its pressed picture) while it is the panel's selection."""
        return dict(self.button(name, x, y, size), kind=2)

    def custom(self, name, x, y, w, h, pictures=()):
        return widget(name, 4, rect(x, y, w, h), [self.ref(p) for p in pictures])

    def menu_bar(self):
        navigation = [self.button("Nav%d" % i, 64 * i, 8, (64, 56)) for i in range(15)]
        turning = [self.custom(name, x, y - MENU_BAR_Y, w, h, ["MenuTurning"]) for name, (x, y, w, h) in sorted(TURNING.items())]
        # The right-hand picture stands where the entry that has no page in the sample would be: a
        # turning square that looks pressable and does nothing is left out with it.
        for t in turning:
            t["visible"] = t["name"] != "Turning2"
        # Entries with no page in the sample are hidden.
        for i in NO_PAGE_ENTRIES:
            navigation[i]["visible"] = False
        return panel("MenuBar", rect(0, MENU_BAR_Y, DESIGN_W, 72), navigation + [
            self.custom("Home", 0, 8, 64, 56), self.custom("Other", 0, 8, 64, 56)] + turning + [
            self.custom("Marker", 300, 4, 16, 16, ["MenuNoticeMark"])])

    def home(self):
        b, c = self.button, self.custom
        main = panel("HomeMain", rect(0, 64, DESIGN_W, 504), [
            b("Stages", 60, 56, (200, 120)), b("Team", 300, 56, (200, 120)), b("Upgrade", 540, 56, (200, 120)),
            b("Shop", 60, 216, (200, 120)), b("Web1", 300, 216, (160, 64)), b("Web2", 300, 296, (160, 64)),
            b("Options", 780, 16, (120, 48)), c("CounterCaption", 500, 216, 120, 40, ["Caption120x40"]),
            c("Counter", 620, 216, 100, 40), c("SupportersCaption", 500, 256, 120, 40, ["Caption120x40"]),
            c("Supporters", 620, 256, 100, 40), c("SlotsCaption", 500, 296, 120, 40, ["Caption120x40"]),
            c("Slots", 620, 296, 100, 40), c("Tier", 780, 96, 96, 48, ["MenuTier"]), c("NoTier", 780, 96, 96, 48)])
        # The page draws its event buttons as bare touch areas: the first is shown by a button
        # picture under it; all three open the one event page, so the other two are hidden.
        side = panel("HomeSide", rect(0, 424, DESIGN_W, 144), [
            widget("EventsPicture", 0, rect(20, 8, 120, 48), [self.ref("MenuButton120x48")]),
            c("Event1", 20, 8, 120, 48), dict(c("Event2", 150, 8, 120, 48), visible=False), dict(c("Event3", 280, 8, 120, 48), visible=False),
            c("Pulse", 740, 72, 200, 80, ["MenuPulse"]), b("QuickStart", 740, 72, (200, 80)),
            b("Ranking", 420, 8, (120, 48)), b("Notices", 550, 8, (120, 48)), b("Last", 740, 8, (160, 64))])
        return [main, side]

    def chapter(self):
        b, c = self.button, self.custom
        main = panel("ChapterMain", rect(0, 64, DESIGN_W, 504), [
            self.tab("Mode0", 40, 16, (160, 64)), self.tab("Mode1", 220, 16, (160, 64)), b("PrevPage", 760, 96, (160, 64)),
            b("NextPage", 760, 400, (160, 64)), b("Shop", 760, 16, (120, 48)),
            c("ModePicture", 420, 24, 160, 48, ["MenuModeNormal", "MenuModeHard"]),
            c("Pointer", 640, 140, 48, 48, ["MenuPointer"])])
        main["selection"] = 0
        # The sample's chapters fit one page.
        for w in main["widgets"]:
            if w["name"] in ("PrevPage", "NextPage"):
                w["visible"] = False
        chapters = panel("ChapterList", rect(200, 160, 400, 400), [
            widget("Chapter", 3, rect(40, 0, 320, 120), [self.ref("MenuChapter1"), self.ref("MenuChapter1Pressed")])])
        chapters["repeated"] = True
        chapters["scroll"].update({"locked": False, "vertical": True, "stepY": 140})
        return [main, chapters]

    def stage_select(self):
        b, c = self.button, self.custom
        page = panel("StageSelect", rect(0, 64, DESIGN_W, 504), [
            c("Name", 40, 16, 400, 40), c("Picture", 40, 64, 320, 180, ["MenuStagePicture"]),
            c("Record", 40, 422, 400, 40), c("Rewards", 400, 64, 520, 40), c("Cost", 400, 112, 320, 40),
            c("Preview", 400, 160, 96, 96, ["MenuPreviewFrame"]), c("PreviewName", 504, 188, 300, 40),
            b("Prev", 40, 272, (120, 48)), b("Next", 240, 272, (120, 48)), b("Back", 800, 16, (120, 48)),
            b("Start", 720, 400, (200, 80), greyed=True), c("Pulse", 720, 400, 200, 80, ["MenuPulse"]),
            c("Blocked", 720, 400, 200, 80, ["MenuBlocked"])])
        side = panel("StageSide", rect(400, 270, 520, 120), [c("SideEntry", 0, 0, 520, 40)])
        return [page, side]

    def stage_list(self):
        b, c = self.button, self.custom
        tabs = panel("StageListTabs", rect(0, 64, DESIGN_W, 64), [self.tab("Tab1", 40, 8), self.tab("Tab2", 180, 8),
                                                                b("Reset", 800, 8, (120, 48))])
        tabs["selection"] = 0
        # The row's number, name and share of the limit in black on a light band, its rewards in
        # the header style below it, one box each.
        rows = panel("StageListRows", rect(40, 136, 560, 400), [
            c("Frame", 0, 0, 560, 64, ["MenuRowFrame"]), c("Band", 0, 0, 560, 40, ["MenuRowBand"]),
            c("Number", 8, 2, 40, 36), c("Name", 56, 2, 200, 36),
            c("Progress", 264, 16, 120, 8, ["MenuProgress"]), c("Percent", 392, 2, 60, 36), c("Reward", 8, 40, 150, 24),
            b("Clear", 480, 4, (64, 56))])
        rows["repeated"] = True
        rows["scroll"].update({"locked": False, "vertical": True, "stepY": 72})
        info = panel("StageListInfo", rect(620, 136, 300, 120), [c("Info", 0, 0, 300, 120)])
        areas = panel("StageListAreas", rect(620, 264, 300, 300), [
            widget("AreaList", 3, rect(0, 0, 200, 80), [self.ref("MenuButton200x80"), self.ref("MenuButton200x80Pressed")]),
            c("AreaPicture", 210, 0, 80, 80)])
        areas["repeated"] = True
        # One row: the sample's one chapter.
        areas["scroll"].update({"locked": False, "vertical": True, "stepY": 88, "itemCount": 1})
        other = panel("StageListOther", rect(40, 136, 560, 400), [c("Other", 0, 0, 560, 400)])
        return [tabs, rows, info, areas, other]

    def versus(self):
        b, c = self.button, self.custom
        main = panel("VersusMain", rect(0, 64, DESIGN_W, 504), [
            b("Back", 800, 16, (120, 48)), b("NextPage", 800, 420, (120, 48), greyed=True), self.tab("Tab0", 40, 16),
            self.tab("Tab1", 180, 16), self.tab("Tab2", 320, 16), c("Offline", 300, 200, 360, 60, ["MenuCaption360x60"]),
            b("Challenge", 800, 352, (120, 48)),
            # What Fight costs, under the rows (five at most): its caption, then the page's cost label.
            c("CostCaption", 40, 448, 200, 40, ["MenuCaption200x40"]), c("Cost", 250, 448, 540, 40)])
        main["selection"] = 2
        # A row an opponent: its place, level, name and wins; a row pressed selects the opponent the
        # page's Challenge fights.
        rows = panel("VersusList", rect(40, 144, 560, 400), [
            widget("Frame", 3, rect(0, 0, 560, 64), [self.ref("MenuRowFrame"), self.ref("MenuRowFrameSelected")]),
            c("Position", 8, 12, 40, 40), c("Level", 56, 12, 96, 40),
            c("Name", 160, 12, 240, 40), c("Score", 420, 12, 120, 40)])
        rows["repeated"] = True
        rows["scroll"].update({"locked": True, "vertical": True, "stepY": 72})
        return [main, rows]

    def ranking(self):
        b, c = self.button, self.custom
        tabs = panel("RankingTabs", rect(0, 64, DESIGN_W, 64), [self.tab("Tab%d" % i, 40 + 140 * i, 8) for i in range(5)])
        # The screen opens at its third tab.
        tabs["selection"] = 2
        # Rankings come only from the game server: under the rows, seen while there are none.
        # Its second picture says, online, that the server's list holds no one yet.
        offline = panel("RankingOffline", rect(40, 200, 560, 60), [c("Offline", 0, 0, 560, 60, ["MenuCaption560x60"] * 2)])
        # The ranking screen writes its rows in black: on light frames. A row: place, name, the win
        # rate and the wins, under the heads of the last two.
        def row():
            return [c("Frame", 0, 0, 560, 64, ["MenuRankRow"]), c("Position", 8, 12, 60, 40), c("Name", 80, 12, 260, 40),
                    c("WinRate", 370, 12, 90, 40), c("Wins", 470, 12, 80, 40)]
        heads = panel("RankingHeads", rect(40, 132, 560, 32), [c("WinRateHead", 370, 0, 90, 32, ["MenuCaption90x32"]),
                                                             c("WinsHead", 470, 0, 80, 32, ["MenuCaption80x32"])])
        rows = panel("RankingList", rect(40, 168, 560, 324), row())
        rows["repeated"] = True
        rows["scroll"].update({"locked": False, "vertical": True, "stepY": 72})
        own = panel("RankingOwn", rect(40, 500, 560, 64), row())
        return [tabs, heads, offline, rows, own]

    def notice(self):
        b, c = self.button, self.custom
        tabs = panel("NoticeTabs", rect(80, 72, 800, 64), [self.tab("Tab%d" % i, 140 * i, 8) for i in range(3)]
                     + [c("Hidden", 440, 8, 120, 48), c("Offline", 420, 8, 380, 48, ["MenuCaption380x48"])])
        tabs["selection"] = 0
        return [tabs, panel("NoticeContent", rect(80, 144, 800, 416), [c("Content", 0, 0, 800, 416)])]

    def tutorial_overlay(self):
        """The backdrop alone in its panel; the lesson widget's textures: the nine frame pieces,
        the highlight and the portrait."""
        backdrop = panel("TutorialBackdrop", rect(0, 0, DESIGN_W, DESIGN_H), [self.custom("Backdrop", 0, 0, DESIGN_W, DESIGN_H, ["MenuShade"])],
                         True)
        lesson = self.custom("Lesson", 0, 0, DESIGN_W, DESIGN_H, ["MenuLessonFrame%d" % n for n in range(9)]
                             + ["MenuLessonHighlight", "MenuLessonPortrait"])
        return [backdrop, panel("TutorialContent", rect(0, 0, DESIGN_W, DESIGN_H), [lesson], True)]

    def pages(self):
        """(panels, pages): each page shows its groups, the currency bar and the menu bar."""
        groups = {"Home": self.home(), "Chapter": self.chapter(), "StageSelect": self.stage_select(),
                  "StageList": self.stage_list(), "Versus": self.versus(), "Ranking": self.ranking(), "NoticeBoard": self.notice()}
        panels = [self.menu_bar()]
        pages = []
        for name in sorted(groups):
            shown = [p["name"] for p in groups[name] if p["name"] != "StageSide"]
            panels += groups[name]
            pages.append({"name": name, "shownPanels": shown + ["CurrencyBarPanel", "MenuBar"],
                          "preloadPanels": [], "active": False})
        return panels, pages


def add_to_menu(objects, pics, scripts):
    """Puts the main menu's pages and screens into the menu scene's GUI object: home is the first
    screen, the screens know each other, the tutorial controller is the root's guide."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    layout = Pages(pics)
    panels, pages = layout.pages()
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + pages
    at = {name: "#%d" % (SCREEN_BASE + i) for i, name in enumerate(SCREENS)}
    overlay_set = SCREEN_BASE + len(SCREENS)
    manager["overlays"] = manager["overlays"] + [{"name": "Tutorial", "content": "#%d" % overlay_set, "active": False}]
    root["firstScreen"] = at["GUIHomeStateHandler"]
    root["tutorialGuide"] = at["GUITutorStateHandler"]
    # The battle's level-up page opens the stage screen on the stage after the one played.
    root["screenD"] = at["GUIStageSelectStateHandler"]
    # Its Menu opens the chapter map.
    root["screenB"] = at["GUIChapterStateHandler"]
    # The army battle's exit menu: its second destination leads home.
    root["screenC"] = at["GUIHomeStateHandler"]
    # A versus battle comes back to the versus page.
    root["screenE"] = at["GUIVersusStateHandler"]
    bar = [None] * 15
    bar[0] = at["GUIHomeStateHandler"]
    bar[1] = at["GUIChapterStateHandler"]
    bar[2] = at["GUIStageListStateHandler"]
    bar[5] = at["GUIVersusStateHandler"]
    bar[6] = at["GUIRankingStateHandler"]
    fields = {
        "GUIHomeStateHandler": {"stagesScreen": at["GUIChapterStateHandler"], "rankingScreen": at["GUIRankingStateHandler"],
                                "noticeScreen": at["GUINoticeBoardStateHandler"],
                                "upgradeScreen": "#%d" % upgrade.SCREENS, "teamScreen": "#%d" % (inventory.SCREENS + 1),
                                "shopScreen": "#%d" % itemmall.SCREENS},
        "GUIMenuBarStateHandler": {"screens": bar},
        "GUIVersusStateHandler": {"homeScreen": at["GUIHomeStateHandler"]},
        "GUIChapterStateHandler": {"lockMark": layout.ref("MenuLock"), "shopScreen": "#%d" % itemmall.SCREENS},
        "GUITutorStateHandler": {"homeScreen": at["GUIHomeStateHandler"]},
    }
    added = [dict({"m_Script": scripts[name]}, **fields.get(name, {})) for name in SCREENS]
    added.append({"m_Script": scripts["GUIPanelSet"], "panels": layout.tutorial_overlay()})
    add_gui_behaviours(objects, SCREEN_BASE, added)
    assert SCREEN_BASE + len(added) <= 4850
    # The versus screen draws its gauge values in the glyphs the root holds as "VersusGauge".
    gauge = game_object("Versus Gauge Font", GAUGE_FONT, [
        {"m_Script": scripts["GUIDrawUtil"], "glyphs": [layout.ref("Digit" + ch) for ch in sorted(upgrade.SEGMENTS)],
         "firstChar": ord("0"), "spacing": 1.0, "spaceWidth": 12.0, "lineHeight": 18.0}])
    root["fonts"] = root.get("fonts", []) + [{"name": "VersusGauge", "font": "#%d" % (GAUGE_FONT + 2)}]
    objects = objects + gauge
    # The session's mediator starts the stages; it stays across scenes, a later copy gives way.
    return objects + game_object("Game Mediator", 4860, [{"m_Script": scripts["GameMediator"]}])


def reward(item):
    return [{"item": item, "unit": None, "kind": 0, "value": 1, "baseValue": 1, "extra": 1}]


def stage_record(scripts, ident, order, required, item):
    return {"m_Script": scripts["StageDataTable"], "stageId": ident, "area": 1, "group": 0, "order": order,
            "nameText": ident - FIRST_STAGE, "requiredStage": required, "onceOnly": 0, "weeklyLimit": 3,
            "costCurrency1": FIRST_PLAY_COST, "replayCurrency1": FIRST_PLAY_COST, "firstCurrency1": FIRST_CLEAR_GOLD,
            "firstExperience": FIRST_CLEAR_EXPERIENCE,
            "repeatCurrency1": REPEAT_GOLD, "repeatExperience": REPEAT_EXPERIENCE,
            # A quick clear pays what a clear of a won stage pays.
            "thirdCurrency1": REPEAT_GOLD, "thirdExperience": REPEAT_EXPERIENCE,
            "mainLevel": stage.main_level(ident if ident in stage.STAGES else FIRST_STAGE), "additiveLevel": "Stage401Extra",
            "texture": {"path": "", "texture": shared(picture_path("MenuStagePicture"))},
            "rewards": reward(item), "firstClearRewards": reward(item), "repeatRewards": reward(item), "hidden": 0}


def army_stage(scripts, ident):
    """A hard stage on the army battle's level: its record, paying its gold and experience won or
    lost, and the side it meets."""
    order, name, commanders, level, values = ARMY_STAGES[ident]
    stats = [{"maxTroops": t, "attackLow": a, "attackHigh": a, "defence": d, "critical": c, "speed": v} for t, a, d, c, v in values or []]
    pay = [{"item": None, "unit": None, "kind": 1, "value": ARMY_GOLD, "baseValue": ARMY_GOLD, "extra": 1},
           {"item": None, "unit": None, "kind": 6, "value": ARMY_EXPERIENCE, "baseValue": ARMY_EXPERIENCE, "extra": 1}]
    record = dict(stage_record(scripts, ident, order, 0, None), group=HARD_MODE, hidden=1, mainLevel=ARMY_LEVEL, additiveLevel="",
                  firstCurrency1=ARMY_GOLD, firstExperience=ARMY_EXPERIENCE, repeatCurrency1=ARMY_GOLD,
                  repeatExperience=ARMY_EXPERIENCE, rewards=pay, firstClearRewards=pay, repeatRewards=pay)
    return [record, {"m_Script": scripts["ArmyStage"], "sideName": name, "commanderIds": commanders, "commanderLevel": level,
                    "stats": stats}]


def add_stages(objects, scripts):
    """The item data scene with the material 4205 in its item set and the chapter's stages (chapter
    1, the first with no stage before it, each other after the one before) in a stage set its
    player-state copy hands over."""
    objects = list(objects)
    material = DATA_BASE
    item = "#%d" % (material + 2)
    objects += game_object("Material %d" % MATERIAL_ID, material, [
        {"m_Script": scripts["ItemDataTable"], "id": MATERIAL_ID, "kind": 0, "value2": 1, "value4": 0,
         "resource0": {"path": "", "texture": shared(picture_path("MenuMaterial"))}, "resource1": none(), "resource2": none(), "resource3": none(),
         "resource4": none(), "resource5": none(), "category": 2, "slotKind": 0, "nameIndex": MATERIAL_NAME, "baseGrade": 1}])
    # The revive item a continue uses: the fallen rise with full health.
    revive = DATA_BASE + 50
    objects += game_object("Revive %d" % REVIVE_ID, revive, [
        {"m_Script": scripts["ItemDataTable"], "id": REVIVE_ID, "kind": 0, "value2": 1, "value4": 0,
         "resource0": {"path": "", "texture": None}, "resource1": none(), "resource2": none(), "resource3": none(),
         "resource4": none(), "resource5": none(), "category": 12, "slotKind": 0, "nameIndex": 5, "baseGrade": 1,
         "effects": [{"value1": 0, "value2": 100, "value3": 0, "value4": 0, "flag": True, "sign": 0}]}])
    items = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["ItemTableSet"])
    items["entries"] = items["entries"] + [item]
    # The set finds an entry at its id's place from the first id, 4001.
    items["entries"] += [None] * (REVIVE_ID - 4001 - len(items["entries"])) + ["#%d" % (revive + 2)]
    # The set finds a stage at its id's place from 401: the places of other stages stay empty.
    chapter = sorted(stage.STAGES)
    records = [None] * (max(ARMY_STAGES) - FIRST_STAGE + 1)
    for n, (ident, required) in enumerate(zip(chapter, [0] + chapter[:-1])):
        path = DATA_BASE + 10 + 5 * n
        records[ident - FIRST_STAGE] = "#%d" % (path + 2)
        objects += game_object("Stage %d" % ident, path, [stage_record(scripts, ident, n + 1, required, item)])
    for n, ident in enumerate(sorted(ARMY_STAGES)):
        path = DATA_BASE + 60 + 5 * n
        records[ident - FIRST_STAGE] = "#%d" % (path + 2)
        objects += game_object("Stage %d" % ident, path, army_stage(scripts, ident))
    objects += game_object("Stages", DATA_BASE + 40, [{"m_Script": scripts["AuxTableSet"], "entries": records, "baseId": FIRST_STAGE}])
    data = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["GameDataManager"])
    data["stageTables"] = "#%d" % (DATA_BASE + 42)
    return objects


def none():
    return {"path": "", "texture": None}


# Texts of the menu (texts.py adds those it does not hold): section 0 the reward labels, 11 the
# items' names, section 7 the reward items' names, 9 the stage names, 15 the stage screen's
# labels (its line 7 is the battle result's spin prompt, so the cost line has a line of its own), 16 the menu's messages (up to 175), 18 the lessons' messages (lesson 16's 0-2 on home, the chapter list and the stage screen).
TEXTS = {
    # The six reward amounts of a stage: coins (currency 3), experience, gold, gems, points A and B.
    0: {140: "Coins", 141: "Experience", 142: "Gold", 143: "Gems", 144: "Points", 145: "Tickets",
        150: "Coins", 151: "Exp", 152: "Gold", 153: "Gems", 154: "Points", 155: "Tickets"},
    7: {MATERIAL_NAME: "Training stone"},
    9: {0: "The first field", 1: "The second field", 2: "The tower", 3: "The brute camp", 4: "The knights' road", 5: "The giant's hill",
        6: "The border patrol", 7: "The iron legion"},
    11: {1: "Sword", 2: "Ruby rune", 3: "Jade rune", 5: "Revive stone", MATERIAL_NAME: "Training stone"},
    # 15/49: the own ranking row's place while the player is in no list.
    15: {49: "-", 0: "Best time", 1: " {0}:{1:00}:{2:00}", 10: "Cost: {0} gold", 12: "Rewards: ", 13: "No rewards",
         # Home's News and Help: the game cannot see whether a browser opened the page.
         180: "The news page opens in your web browser: {0}\nIf none opens, no browser is set up here: visit the address yourself.",
         181: "The help page opens in your web browser: {0}\nIf none opens, no browser is set up here: visit the address yourself."},
    16: {8: "The stage list could not be read.", 9: "Clear {0} first.", 10: "You cannot start this stage now.",
         16: "This part of the menu is closed.", 17: "This stage cannot be cleared quickly now.",
         28: "No more plays today. Plays return in {0} d {1} h {2} min {3} s.", 29: "The reset failed.",
         30: "Reset this area?",
         46: "Not enough to clear quickly. Buy more?", 77: "No tickets left. Buy more?",
         # A versus challenge refused: a balance short of its cost, a limit of the day, another reason.
         75: "Not enough coins for this fight.", 83: "Not enough gold for this fight.", 76: "Not enough experience for this fight.",
         78: "You fought this player enough today.", 79: "This player fought enough today.", 82: "The fight could not start.",
         150: "While you were away: {0} gold, {1} gems and {2} coins.", 175: "See you soon."},
    18: {0: "Tap the stage map.", 1: "Pick a chapter.", 2: "Tap Start to begin.",
         17: "Tap Start to play the next stage."},
}
