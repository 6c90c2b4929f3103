"""The menu scene's player record, weekly bonus and achievement pages: the record page with its
profile, records and footer panels; the bonus page with its tab bar, its week of day cells and the
notice anchor; the achievement page with its tab bar, the collection filters and grid and the
repeated quest list; the three screens, reached from the menu bar, and their text lines."""
from gamesample.common import add_gui_behaviours, behaviour_fields, rect, shared, solid, texture
from gamesample.startup import DESIGN_W, panel, widget

# Path ids: pictures 6800-6899, the screens 6900-6909.
PICTURES = 6800
SCREENS = 6900
IMAGE, BUTTON, RADIO, CUSTOM, CUSTOM_BUTTON = 0, 1, 2, 4, 6
SCRIPTS = ["GUIPlayerRecordStateHandler", "GUIWeeklyBonusStateHandler", "GUIAchievementStateHandler"]
PAGES = ["RecordPage", "BonusPage", "AchievementPage"]
# The menu bar's entries of the three screens.
BAR_ENTRIES = [9, 10, 11]
# The screens' own wording: the text-table-0 entries naming the six reward amounts (points, gems,
# gold, coins, experience, extras in a quest row; points, extras, gems, gold, coins, experience in
# the claim message), the reward line, the timers and the gift line.
SCREEN_FIELDS = {
    "GUIPlayerRecordStateHandler": {"timeFormat": "{0:00}:{1:00}:{2:00}",
                                    "giftFormat": "{0} gold ({1}/{2} today), next in {3:00}:{4:00}:{5:00}"},
    "GUIAchievementStateHandler": {"rewardKindTextsA": [13, 9, 8, 4, 7, 14], "rewardKindTextsB": [13, 14, 9, 8, 4, 7],
                                   "rewardLineFormat": "{0}: {1}\n"},
}

# name -> (width, height, colour)
# The figures' captions, as high as the currency bar's, and their rows and columns.
CAPTION_W, CAPTION_H, ROW_STEP, COLUMN_STEP = 150, 40, 40, 295
SOLIDS = {
    "RecTab": (120, 40, (70, 70, 110, 255)), "RecTabPressed": (120, 40, (150, 150, 210, 255)),
    "RecButton": (160, 48, (60, 130, 80, 255)), "RecButtonPressed": (160, 48, (40, 100, 60, 255)),
    "RecPanel": (900, 380, (40, 44, 70, 255)), "RecCaption": (CAPTION_W, CAPTION_H, (40, 44, 70, 255)),
    # Behind the bonus period, which the page draws in black.
    "PeriodBack": (600, 28, (235, 232, 220, 255)),
    # Behind the achievement points and the quest rows, which the page draws in black too.
    "PointsBack": (150, 28, (235, 232, 220, 255)), "QuestRowBack": (880, 100, (235, 232, 220, 255)),
    "DayCell": (120, 150, (60, 70, 110, 255)), "DayCellSelected": (120, 150, (110, 130, 200, 255)),
    "DayGems": (40, 40, (80, 200, 240, 255)), "DayGold": (40, 40, (240, 200, 40, 255)),
    "DayStar": (27, 24, (250, 210, 60, 255)), "DayExperience": (40, 40, (120, 220, 120, 255)),
    "DayMark": (20, 20, (250, 210, 60, 255)), "DayStamp": (60, 60, (200, 60, 60, 200)),
    "DayClaimed": (80, 30, (200, 60, 60, 255)), "DayLock": (900, 200, (0, 0, 0, 170)),
    "CostBack": (200, 60, (50, 60, 90, 255)), "CostGem": (24, 24, (80, 200, 240, 255)),
    "NoticeBack": (32, 32, (30, 30, 30, 255)),
    "GridCell": (72, 70, (60, 70, 110, 255)), "GridVeil": (62, 62, (0, 0, 0, 170)),
    "GridFrame": (72, 70, (250, 210, 60, 120)), "GridThumb": (16, 40, (200, 200, 220, 255)),
    "QuestFrame": (72, 72, (90, 90, 140, 255)), "QuestDefault": (72, 72, (140, 110, 70, 255)),
    "QuestStamp": (72, 30, (200, 60, 60, 200)), "QuestBarBack": (300, 20, (30, 30, 40, 255)),
    "QuestBar": (300, 20, (90, 200, 90, 255)),
}

# The two tabs' figures, three to a row, each with its caption (the words of labels.py).
PROFILE_FIGURES = [[("RecordName", "Name"), ("EntryLevel", "Level"), ("RecordTitle", "Title")],
                   [("Counter1Label", "Gold"), ("RecordCounter2", "Gems"), ("RecordExperience", "Experience")],
                   [("RecordCounter4", "Energy"), ("RecordTimer1", "Next energy"), ("RecordTimer2", "Energy full")],
                   [("RecordCounter5", "Battles"), ("RecordTimer3", "Next battle"), ("RecordTimer4", "Battles full")],
                   [("EntryTitle", "Tier"), ("RecordTierPoints", "Tier points"), ("RecordTierNeed", "To next tier")],
                   [("RecordBenefit0", "Attack bonus"), ("RecordBenefit1", "Defence bonus")]]
# The owned characters and supporters by type, the team's figures and the battle records (best
# combo, highest hit, enemies defeated, last score; records 5 to 8 no battle writes in the sample).
_STATS = ([("RecordCharCount%d" % t, "Type %d units" % (t + 1)) for t in range(5)]
          + [("RecordSupCount%d" % t, "Type %d allies" % (t + 1)) for t in range(5)]
          + [("RecordTeamPower", "Team power"), ("RecordTeamTotal1", "Team attack"), ("RecordTeamTotal2", "Team defence"),
             ("RecordCount0", "Best combo"), ("RecordRatio1", "Hits a combo"), ("RecordCount2", "Defeated"),
             ("RecordCount3", "Last score"), ("RecordCount4", "Record 5"), ("RecordRatio5", "Record 6 / 5"),
             ("RecordCount6", "Record 7"), ("RecordCount7", "Record 8")])
STATS_FIGURES = [_STATS[i:i + 3] for i in range(0, len(_STATS), 3)]
CAPTIONS = {"%s/%sCaption" % (panel_name, name): word for panel_name, rows in (
    ("RecordProfilePanel", PROFILE_FIGURES), ("RecordStatsPanel", STATS_FIGURES)) for row in rows for name, word in row}

TEXTS = {
    0: {13: "Points", 14: "Extras"},
    6: {0: "Newcomer", 1: "Fighter", 2: "Veteran", 3: "Champion"},
    13: {0: "No tier", 1: "Bronze", 2: "Silver", 3: "Gold", 4: "Platinum", 5: "Diamond"},
    # The quests' titles and descriptions by quest id, filled with their targets.
    19: {1: "Reach level {0}", 2: "Field veteran"},
    20: {1: "Raise your player level to {0}.", 2: "Win the first field {0} times."},
    15: {58: "Week of {0} ({1}) to {2} ({3})", 59: "Day {0}", 60: "Sun", 61: "Mon", 62: "Tue", 63: "Wed", 64: "Thu",
         65: "Fri", 66: "Sat"},
    16: {35: "You received {0} gold.", 36: "The gift is not ready yet.",
         37: "No more gifts today.", 38: "You reached {0}: {1} gold a gift.", 39: "Attack bonus {0} -> {1}",
         40: "Defence bonus {0} -> {1}", 41: "Not enough tier points.", 42: "This is the highest tier.",
         51: "{0} x{1}", 61: "Not available now.", 108: "The claim failed.", 109: "You claimed today's reward.",
         118: "You claimed today's paid reward.", 119: "Already claimed today.", 121: "The claim failed.",
         122: "Log in again to claim.", 123: "Quest reward:", 124: "{0} {1}", 157: "Come back tomorrow.",
         158: "Membership level {0} opens this track. Visit the shop?", 159: "Members of level {0}: come back tomorrow.",
         162: "Continue with the offer?", 164: "The score board failed.", 165: "The score board refused the score.",
         167: "Friend request sent.", 168: "The friend request failed.", 169: "Already asked.", 170: "Already friends."},
}


def pictures(out):
    made = {}
    for i, name in enumerate(sorted(SOLIDS)):
        w, h, colour = SOLIDS[name]
        made[name] = texture(out, name, PICTURES + i, w, h, solid(colour))
    assert PICTURES + len(made) < SCREENS
    return made


class Layout:
    def __init__(self, pics):
        self.pics = pics

    def refs(self, names):
        return [shared(self.pics[n]["path"]) for n in names]

    def tab(self, name, x, y):
        return widget(name, BUTTON, rect(x, y, 120, 40), self.refs(["RecTab", "RecTabPressed"]))

    def button(self, name, x, y):
        return widget(name, BUTTON, rect(x, y, 160, 48), self.refs(["RecButton", "RecButtonPressed"]))

    def label(self, name, x, y, w=200, h=28):
        return widget(name, CUSTOM, rect(x, y, w, h), [])

    def custom(self, name, x, y, w, h, names=()):
        return widget(name, CUSTOM, rect(x, y, w, h), self.refs(names))

    def record_page(self):
        lab = self.label
        back = widget("RecordBack", IMAGE, rect(0, 0, 900, 380), self.refs(["RecPanel"]))
        # Each figure with its caption on its left, three to a row.
        def captions(rows):
            return [w for y, row in enumerate(rows) for x, (name, _) in enumerate(row) for w in (
                self.custom(name + "Caption", 10 + COLUMN_STEP * x, 6 + ROW_STEP * y, CAPTION_W, CAPTION_H, ["RecCaption"]),
                lab(name, 15 + CAPTION_W + COLUMN_STEP * x, 6 + ROW_STEP * y, COLUMN_STEP - CAPTION_W - 20, CAPTION_H))]
        profile = panel("RecordProfilePanel", rect(30, 120, 900, 380), [back] + captions(PROFILE_FIGURES) + [
            lab("RecordGiftStatus", 20, 300, 440),
            self.button("RecordGiftButton", 480, 290), self.button("RecordTierUpButton", 680, 290)])
        stats = panel("RecordStatsPanel", rect(30, 120, 900, 380), [dict(back, name="StatsBack")] + captions(STATS_FIGURES))
        # The two tabs are lit while chosen; the page opens at the first.
        footer = panel("RecordFooterPanel", rect(30, 72, 900, 44), [
            dict(self.tab("RecordTab0", 0, 0), kind=RADIO), dict(self.tab("RecordTab1", 130, 0), kind=RADIO), self.tab("SpareTab", 260, 0),
            self.tab("AllyBackButton", 760, 0)])
        footer["selection"] = 0
        return [footer, profile, stats]

    def bonus_page(self):
        # The five tracks' tabs are lit while chosen; the quests tab leads to the achievement page.
        tabs = panel("BonusTabPanel", rect(30, 72, 900, 44), [
            dict(self.tab(name, 130 * i, 0), kind=RADIO) for i, name in enumerate(
                ["RecordsTab1", "BonusTab1", "RecordsTab2", "RecordsTab3", "RecordsTab4"])] + [self.tab("QuestsTab", 650, 0)])
        tabs["selection"] = 0
        cells = self.custom("EntryIcon", 20, 60, 120, 150,
                            ["DayCell", "DayCellSelected", "DayGems", "DayGold", "DayStar", "DayExperience"])
        main = panel("BonusMainPanel", rect(30, 120, 900, 440), [
            self.custom("BonusPeriodBack", 20, 10, 600, 28, ["PeriodBack"]),
            self.label("BonusPeriodLabel", 20, 10, 600), self.custom("BonusDayLabels", 20, 36, 120, 24),
            cells, self.custom("BonusProgressMarks", 140, 120, 20, 20, ["DayMark", "DayMark"]),
            self.custom("BonusClaimStamps", 50, 90, 60, 60, ["DayStamp", "DayStamp"]),
            self.custom("BonusClaimedMark", 700, 240, 80, 30, ["DayClaimed"])] + [
            widget("BonusClaimButton%d" % k, CUSTOM_BUTTON, rect(380, 260, 160, 48), self.refs(["RecButton", "RecButtonPressed"]))
            for k in range(5)] + [
            self.custom("BonusCostLabel", 40, 320, 200, 60, ["CostBack", "CostBack", "CostGem"]),
            widget("BonusLockCover", CUSTOM_BUTTON, rect(0, 40, 900, 200), self.refs(["DayLock", "DayLock"])),
            self.tab("AllyBackButton", 760, 380)])
        notice = panel("BonusNoticePanel", rect(600, 440, 320, 100), [self.custom("CellFrame", 0, 0, 320, 100, ["NoticeBack", "NoticeBack"])])
        return [tabs, main, notice]

    def achievement_page(self):
        # The spare tab does nothing: hidden, as on the record page.
        spare = dict(self.tab("SpareTab", 0, 0), visible=False)
        bar = panel("AchievementTabBar", rect(30, 72, 930, 44), [
            dict(self.tab("QuestsTab", 0, 0), kind=RADIO), dict(self.tab("CollectionTab", 130, 0), kind=RADIO), spare] + [
            self.tab(name, 260 + 130 * i, 0) for i, name in enumerate(["RecordsTab1", "RecordsTab2", "RecordsTab3", "RecordsTab4"])] + [
            self.custom("PointsBack", 780, 8, 150, 28, ["PointsBack"]), self.label("PointsLabel", 780, 8, 150)])
        bar["selection"] = 0
        # The filter shown is lit; the page starts on all entries.
        collection = panel("CollectionPanel", rect(30, 120, 900, 440), [
            dict(self.tab(name, 130 * i, 0), kind=RADIO) for i, name in enumerate(
                ["FilterAllTab", "FilterCharactersTab", "FilterSupportersTab", "FilterItemsTab"])] + [
            self.custom("GridScrollThumb", 860, 60, 16, 40, ["GridThumb"])])
        collection["selection"] = 0
        grid = panel("CollectionGridPanel", rect(30, 170, 820, 320), [
            # The grid's view: four rows of ten cells, 80 apart, scrolled within it.
            self.custom("EntryIcon", 0, 0, 820, 320, ["GridCell", "GridCell", "GridCell", "GridVeil", "GridFrame"])])
        quests = panel("QuestListPanel", rect(30, 120, 900, 440), [
            self.custom("QuestRowBack", 0, 0, 880, 100, ["QuestRowBack"]),
            self.custom("QuestIcon", 10, 10, 72, 72, ["QuestFrame", "QuestDefault", "QuestStamp"]),
            self.custom("QuestProgressBar", 100, 70, 300, 20, ["QuestBarBack", "QuestBar"]),
            self.label("QuestPercentLabel", 410, 66, 80), self.label("QuestTitleLabel", 100, 8, 400),
            self.label("QuestDescLabel", 100, 36, 400), self.label("QuestRewardLabel", 520, 2, 220, 96),
            # Drawn by the page while the quest can be claimed.
            widget("ClaimButton", CUSTOM, rect(750, 30, 120, 48), self.refs(["RecButton", "RecButtonPressed"]))])
        quests["repeated"] = True
        quests["scroll"] = dict(quests["scroll"], vertical=True, locked=False, stepY=110)
        return [bar, collection, grid, quests]

    def pages(self):
        groups = {"RecordPage": self.record_page(), "BonusPage": self.bonus_page(), "AchievementPage": self.achievement_page()}
        panels, pages = [], []
        for name in PAGES:
            shown = [p["name"] for p in groups[name]]
            panels += groups[name]
            pages.append({"name": name, "shownPanels": shown + ["CurrencyBarPanel", "MenuBar"],
                          "preloadPanels": [], "active": False})
        return panels, pages


def add_to_menu(objects, pics, scripts):
    """Puts the three pages and screens into the menu scene's GUI object and gives them free
    entries of the menu bar. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    panels, pages = Layout(pics).pages()
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + pages
    bar = behaviour_fields(objects, scripts, "GUIMenuBarStateHandler")
    add_gui_behaviours(objects, SCREENS, [dict({"m_Script": scripts[name]}, **SCREEN_FIELDS.get(name, {})) for name in SCRIPTS])
    for i in range(len(SCRIPTS)):
        if bar is not None and bar["screens"][BAR_ENTRIES[i]] is None:
            bar["screens"][BAR_ENTRIES[i]] = "#%d" % (SCREENS + i)
    return objects
