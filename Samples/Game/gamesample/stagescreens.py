"""The battle level's screens, added to Stage401Main through stage.STAGE_PARTS: the GUI manager,
the team level-up screen (the object's first screen, where Leave goes), the in-game root, the
stage result (the root's first child: its clear and game-over panels are root panels of its page),
the connection watcher, the team panel, the pop-up queue with its overlay, the not-enough overlay
and the cards' detail pop-up; the level-up page shows the currency bar."""
from gamesample import menu, menus, skin, upgrade
from gamesample.common import rect, solid, texture
from gamesample.startup import DESIGN_H, DESIGN_W, panel, widget

# Path ids: pictures 3310-3329, the skin 3330, the screens' object 3340 and on, the card renderer
# with its digit font 3380-3383.
PICTURE_BASE = 3310
SKIN_PATH = 3330
GUI_PATH = 3340
RENDERER_PATH = 3380
SKIN_SCRIPT = {"file": "mainData", "path": 250}
def arrow(colour):
    """The pixel function of an arrow pointing right, its shaft in the middle third."""
    def pixel(x, y):
        head = abs(y - 11.5) <= 0.9 * (22 - x) and x >= 11
        shaft = 2 <= x <= 12 and 8 <= y <= 15
        return colour if head or shaft else (0, 0, 0, 0)
    return pixel


# name -> (width, height, colour or pixel function)
PICTURES = {
    "ResultButton": (160, 64, (70, 110, 200, 255)), "ResultButtonPressed": (160, 64, (40, 70, 150, 255)),
    "GradeA": (96, 96, (250, 210, 60, 255)), "GradeB": (96, 96, (200, 200, 210, 255)), "GradeC": (96, 96, (200, 130, 60, 255)),
    "OverPicture": (200, 100, (180, 40, 40, 255)), "Clear": (8, 8, (0, 0, 0, 0)),
    "SlotCard": (96, 96, (40, 48, 80, 255)), "SlotArrow": (24, 24, arrow((90, 220, 90, 255))),
    "SlotDecoration": (8, 8, (255, 255, 255, 60)), "LevelUp": (120, 48, (90, 180, 90, 255)),
    "LevelUpOff": (120, 48, (90, 90, 90, 255)), "Banner": (400, 80, (250, 230, 120, 255)),
    "Caption": (160, 40, (30, 36, 60, 255)), "SlotCaption": (64, 40, (30, 36, 60, 255)),
    # The level-up page's own ground, the menu pages' colour: the level stays loaded for Retry.
    "LevelUpBackdrop": (16, 16, (24, 32, 64, 255)),
}
NAMES = ["GUIManager", "GUITeamLevelUpStateHandler", "GUIInGameRootStateHandler", "GUIStageResultStateHandler",
         "GUIConnectionStateHandler", "GUITeamStateHandler", "GUIPopupQueue", "GUIWaitStateHandler"]
# The scripts of these objects; make-game-bundle.py appends them to GAME_SCRIPTS.
SCRIPTS = NAMES[1:]


def pictures(out):
    made = []
    for i, name in enumerate(sorted(PICTURES)):
        w, h, colour = PICTURES[name]
        made.append(texture(out, "Stage" + name, PICTURE_BASE + i, w, h, solid(colour) if isinstance(colour, tuple) else colour))
    return made, {o["name"][len("Stage"):]: "#%d" % o["path"] for o in made}


def part(out, shared_pics):
    """The STAGE_PARTS function: (scripts, at) -> the screens' objects."""
    def screens(scripts, at):
        made, pic = pictures(out)
        # The menu's skin: its font, and its labels (the pop-ups' questions) white on their dark frames.
        return (made + [menu.sample_skin(SKIN_PATH, SKIN_SCRIPT)] + screen_object(scripts, pic, shared_pics)
                + upgrade.renderer(shared_pics, scripts, RENDERER_PATH))
    return screens


def screen_object(scripts, pic, shared_pics):
    def button(name, x, y):
        return widget(name, 1, rect(x, y, 160, 64), [pic["ResultButton"], pic["ResultButtonPressed"]])

    def custom(name, x, y, w, h, textures=()):
        return widget(name, 4, rect(x, y, w, h), [pic[t] for t in textures])

    clear = panel("clearPanel", rect(0, 0, DESIGN_W, DESIGN_H), [
        custom("Count", 380, 120, 200, 60), custom("Grade", 432, 200, 96, 96, ["GradeA", "GradeB", "GradeC"]),
        # The reward's card (the card renderer's size) right of the figures, its name and amount under it.
        custom("Reward", 620, 92, 288, 408), custom("RewardName", 620, 500, 288, 36), custom("Time", 380, 60, 200, 50),
        # What the figures are: the clear time, the gold the clear brought, the grade and the reward.
        widget("TimeCaption", 0, rect(210, 65, 160, 40), [pic["Caption"]]),
        widget("CountCaption", 0, rect(210, 130, 160, 40), [pic["Caption"]]),
        widget("GradeCaption", 0, rect(210, 228, 160, 40), [pic["Caption"]]),
        widget("RewardCaption", 0, rect(684, 44, 160, 40), [pic["Caption"]]),
        button("Double", 260, 540), button("Leave", 540, 540)])
    over = panel("overPanel", rect(0, 0, DESIGN_W, DESIGN_H), [
        custom("OverPictureA", 180, 160, 200, 100, ["OverPicture", "OverPicture"]), custom("OverPictureB", 580, 160, 200, 100, ["OverPicture"]),
        custom("Grade", 432, 320, 96, 96, ["GradeC"]), widget("GradeCaption", 0, rect(260, 348, 160, 40), [pic["Caption"]]),
        button("Leave", 400, 540),
        custom("OverTouch", 0, 0, DESIGN_W, DESIGN_H, ["Clear"])])
    # A slot's figures in one row beside the card, under the captions of their column: the level,
    # the arrow to the next level, the next level and its cost in gold and gems.
    slot_widgets = [custom("Card", 60, 120, 96, 96, ["SlotCard"]), custom("Arrow", 232, 126, 24, 24, ["SlotArrow"]),
                    custom("DecorA", 160, 120, 4, 96, ["SlotDecoration"])]
    slot_widgets += [custom("Level", 166, 122, 64, 28), custom("NextLevel", 258, 122, 64, 28),
                     custom("Cost1", 324, 122, 64, 28), custom("Cost2", 390, 122, 64, 28),
                     custom("Menu", 176, 162, 120, 48, ["LevelUp", "LevelUpOff"])]
    slots = panel("LevelUpSlots", rect(0, 0, DESIGN_W, DESIGN_H), slot_widgets)
    # The slots stand in one column, as many as the party has members.
    captions = panel("LevelUpCaptions", rect(0, 76, DESIGN_W, 40), [
        widget(name + "Caption", 0, rect(x, 0, 64, 40), [pic["SlotCaption"]])
        for name, x in [("Level", 166), ("Next", 258), ("Gold", 324), ("Gems", 390)]])
    # The page draws its ground over the whole screen, the side bars of a wider one included.
    backdrop = panel("LevelUpBackdrop", rect(0, 0, DESIGN_W, DESIGN_H), [custom("Backdrop", 0, 0, DESIGN_W, DESIGN_H, ["LevelUpBackdrop"])])
    banner = panel("LevelUpBanner", rect(0, 0, DESIGN_W, DESIGN_H), [custom("Banner", 280, 0, 400, 80, ["Banner"])])
    exit_panel = panel("LevelUpExit", rect(0, 560, DESIGN_W, 80), [
        button(n, 20 + 188 * i, 8) for i, n in enumerate(["Retry", "Menu", "Shop", "Home", "Next"])])
    pages = [
        {"name": "StageResult", "shownPanels": [], "preloadPanels": ["clearPanel", "overPanel"],
         "active": False},
        {"name": "TeamLevelUp", "shownPanels": ["LevelUpBackdrop", "LevelUpSlots", "LevelUpCaptions", "LevelUpBanner", "LevelUpExit",
                                                 "CurrencyBarPanel"],
         "preloadPanels": [], "active": False}]
    at, overlay_sets, manager = in_game_manager(scripts, shared_pics, GUI_PATH, NAMES, SKIN_PATH,
                                                [clear, over, backdrop, slots, captions, banner, exit_panel, menu.currency_bar(shared_pics)], pages)
    behaviours = [
        manager,
        {"m_Script": scripts["GUITeamLevelUpStateHandler"]},
        {"m_Script": scripts["GUIInGameRootStateHandler"], "popupQueue": at["GUIPopupQueue"],
         "cardRenderer": "#%d" % (RENDERER_PATH + 2), "font": "#%d" % (RENDERER_PATH + 3),
         "screenA": at["GUIStageResultStateHandler"], "screenB": at["GUIStageResultStateHandler"]},
    ] + [{"m_Script": scripts[name]} for name in NAMES[3:]]
    behaviours += [{"m_Script": scripts["GUIPanelSet"], "panels": sets} for _, sets in overlay_sets]
    # The detail pop-up of a card the pages show (the result's reward, the level-up page's slots),
    # the root's overlay A as in the menu.
    detail_set = GUI_PATH + 2 + len(behaviours)
    manager["overlays"].append({"name": "InfoDetail", "content": "#%d" % detail_set, "active": False})
    behaviours[2]["overlayA"] = "#%d" % (detail_set + 1)
    behaviours += [{"m_Script": scripts["GUIPanelSet"], "panels": upgrade.pages_and_panels(shared_pics)[2]},
                   {"m_Script": scripts["GUIInfoDetailStateHandler"], "cardRenderer": "#%d" % (RENDERER_PATH + 2)}]
    from gamesample.common import game_object
    return game_object("Stage Screens", GUI_PATH, behaviours)


def in_game_manager(scripts, shared_pics, gui_path, names, skin_path, panels, pages):
    """An in-game GUI object's manager with the not-enough, the pop-up queue's and the waiting overlays: the paths of
    the scripts names from gui_path + 2 on, the overlays' panel sets after them. Returns those paths
    by script name, the overlays' (name, panels) and the manager's fields."""
    at = {name: "#%d" % (gui_path + 2 + i) for i, name in enumerate(names)}
    layout = menus.Layout(shared_pics, widget, panel)
    overlay_sets = [(menu.NOT_ENOUGH, menu.shop_panels(shared_pics))]
    overlay_sets += [(name, sets) for name, sets in layout.overlays() if name in ("PopupQueue", "Wait")]
    first_set = gui_path + 2 + len(names)
    overlays = [{"name": name, "content": "#%d" % (first_set + i), "active": False} for i, (name, _) in enumerate(overlay_sets)]
    manager = {"m_Script": scripts["GUIManager"], "skin": "#%d" % skin_path, "background": None, "background2": None,
               "rootHandler": at["GUIInGameRootStateHandler"], "panels": panels, "pages": pages, "overlays": overlays,
               "designWidth": DESIGN_W, "designHeight": DESIGN_H, "useGUILayout": False, "modal": False,
               "fillEmptyCustom": False, "refreshPending": False}
    return at, overlay_sets, manager
