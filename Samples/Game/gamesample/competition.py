"""The competition battle level, Stage403Main (with Stage401Extra as its additive level): the first
battle level's HUD, camera, ground, player and a spawner of ten waves (floors), the HUD granting
no stage rewards; its screens object has the in-game root with the competition result as its
screen, the result and its reward list (one row per floor), the card lottery (a grid of twelve
pictures: the back, nine prizes, the revealed shade and the plate under a turned card's words), the
ranking's head and rows, the friend message, the player list's head and rows and the ranking
message; and the stage record 403 of the data scene, the first stage of the chapter map's
hard mode, whose rewards are one entry per floor."""
from gamesample import skin, stage, stagescreens, upgrade
from gamesample.common import game_object, rect, solid, texture
from gamesample.mainmenu import HARD_MODE
from gamesample.startup import DESIGN_H, DESIGN_W, panel, widget

# Path ids: pictures 7800-7849, the skin 7850, the card renderer 7860-7863, the screens' object
# 7870-7899, the level's other objects 7900-8099 (member slots 8090-8093), the stage record 8150-8154.
PICTURE_BASE = 7800
SKIN_PATH = 7850
RENDERER_PATH = 7860
GUI_PATH = 7870
LEVEL_BASE = 7900
MEMBER_SLOT_BASE = 8090
PAUSE_BASE = 8100
RECORD_PATH = 8150
STAGE_ID = 403
LEVEL_NAME = "Stage403Main"
# Ten floors: a run that reaches the tenth opens the card lottery (one pick a ten floors).
FLOORS = 10
# Each floor's gold: 25 on the first five, 50 on the next four, 100 on the tenth.
FLOOR_GOLD = [25] * 5 + [50] * 4 + [100]
SKIN_SCRIPT = {"file": "mainData", "path": 250}
IMAGE, BUTTON, CUSTOM = 0, 1, 4
# The scripts of the level's objects beyond the first battle level's; make-game-bundle.py appends them.
SCRIPTS = ["GUICompetitionResultStateHandler"]
NAMES = ["GUIManager", "GUIInGameRootStateHandler", "GUICompetitionResultStateHandler", "GUIConnectionStateHandler",
         "GUITeamStateHandler", "GUIPopupQueue", "GUIWaitStateHandler"]
# The lottery grid's pictures: the back, the nine prizes, the revealed shade and the plate under a
# turned card's words.
LOTTERY_CARDS = ["CardBack"] + ["CardPrize%d" % i for i in range(1, 10)] + ["CardRevealed", "CardPlate"]

# name -> (width, height, colour)
PICTURES = {
    "Button": (160, 64, (70, 110, 200, 255)), "ButtonPressed": (160, 64, (40, 70, 150, 255)),
    "Back": (8, 8, (30, 34, 60, 230)), "Band": (8, 8, (205, 212, 228, 255)), "FloorIcon": (40, 40, (240, 200, 40, 255)),
    "CardBack": (130, 110, (60, 70, 140, 255)), "CardRevealed": (130, 110, (0, 0, 0, 120)),
    "CardPlate": (130, 52, (16, 20, 36, 240)),
    "MedalGold": (48, 48, (250, 210, 60, 255)), "MedalSilver": (48, 48, (200, 200, 210, 255)),
    "MedalBronze": (48, 48, (200, 130, 60, 255)), "MedalBadge": (16, 16, (220, 60, 60, 255)),
    "FriendButton": (100, 40, (60, 160, 90, 255)), "FriendDone": (100, 40, (90, 90, 90, 255)),
}
for _i in range(1, 10):
    PICTURES["CardPrize%d" % _i] = (130, 110, (40 + 20 * _i, 200 - 15 * _i, 90, 255))


def pictures(out):
    made = []
    for i, name in enumerate(sorted(PICTURES)):
        w, h, colour = PICTURES[name]
        made.append(texture(out, "Competition" + name, PICTURE_BASE + i, w, h, solid(colour)))
    return made, {o["name"][len("Competition"):]: "#%d" % o["path"] for o in made}


def panels(pic):
    def button(name, x, y, w=160, h=64):
        return widget(name, BUTTON, rect(x, y, w, h), [pic["Button"], pic["ButtonPressed"]])

    def custom(name, x, y, w, h, textures=()):
        return widget(name, CUSTOM, rect(x, y, w, h), [pic[t] for t in textures])

    def back(w, h):
        return widget("Back", IMAGE, rect(0, 0, w, h), [pic["Back"]])

    def rows(p, step):
        p["repeated"] = True
        p["scroll"] = dict(p["scroll"], vertical=True, locked=False, stepY=step)
        return p

    medal = ["MedalGold", "MedalSilver", "MedalBronze", "MedalBadge"]
    # The result's counts are written in black: on a light band over the level. The reward list's
    # rows, in white, each on a dark ground.
    result = panel("CompetitionResultPanel", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("Band", IMAGE, rect(40, 30, 880, 70), [pic["Band"]]), custom("PlayCount", 60, 40, 200, 50), custom("Score", 380, 40, 200, 50), custom("Reward", 700, 40, 200, 50),
        button("Retry", 60, 560), button("Continue", 250, 560), button("Leave", 440, 560),
        button("RankButton", 630, 560, 140, 64), button("PlayerButton", 790, 560, 140, 64)])
    rewards = rows(panel("CompetitionRewardList", rect(300, 120, 360, 400), [
        widget("Back", IMAGE, rect(0, 0, 360, 56), [pic["Back"]]), custom("Floor", 10, 10, 100, 40), custom("Icon", 120, 10, 40, 40, ["FloorIcon"]), custom("Amount", 180, 10, 160, 40)]), 60)
    lottery = panel("CardLotteryPanel", rect(0, 0, DESIGN_W, DESIGN_H), [
        back(DESIGN_W, DESIGN_H), custom("CardGrid", 270, 140, 130, 110, LOTTERY_CARDS), button("Close", 400, 560)])
    rank_head = panel("RankHeadPanel", rect(80, 40, 800, 100), [
        back(800, 100), custom("Id", 20, 20, 300, 40), custom("Value", 400, 20, 200, 40), button("Close", 620, 20, 160, 60)])
    rank_rows = rows(panel("RankRowsPanel", rect(80, 150, 800, 440), [
        custom("Medal", 10, 10, 48, 48, medal), custom("Name", 80, 10, 240, 40), custom("Id", 340, 10, 200, 40),
        custom("Value", 560, 10, 200, 40)]), 64)
    friend = panel("FriendMessagePanel", rect(180, 200, 600, 240), [
        back(600, 240), custom("Field", 40, 40, 520, 60), button("Send", 100, 150), button("Close", 340, 150)])
    player_head = panel("PlayerHeadPanel", rect(80, 40, 800, 100), [back(800, 100), button("Close", 620, 20, 160, 60)])
    player_rows = rows(panel("PlayerRowsPanel", rect(80, 150, 800, 440), [
        custom("Medal", 10, 10, 48, 48, medal), custom("Name", 80, 10, 120, 40), custom("Title", 220, 10, 240, 40),
        custom("Value", 480, 10, 150, 40), custom("Friend", 660, 10, 100, 40, ["FriendButton", "FriendDone"])]), 64)
    message = panel("RankMessagePanel", rect(180, 200, 600, 240), [
        back(600, 240), custom("Caption", 40, 20, 520, 40), custom("Field", 40, 80, 520, 60), button("Send", 220, 160)])
    return [result, rewards, lottery, rank_head, rank_rows, friend, player_head, player_rows, message]


def screen_object(scripts, pic, shared_pics):
    made = panels(pic)
    # The screen shows and hides its panels itself: the result and its reward list once the run ends.
    pages = [{"name": "CompetitionResult", "shownPanels": [],
              "preloadPanels": [p["name"] for p in made], "active": False}]
    at, overlay_sets, manager = stagescreens.in_game_manager(scripts, shared_pics, GUI_PATH, NAMES, SKIN_PATH, made, pages)
    behaviours = [
        manager,
        {"m_Script": scripts["GUIInGameRootStateHandler"], "popupQueue": at["GUIPopupQueue"],
         "cardRenderer": "#%d" % (RENDERER_PATH + 2), "font": "#%d" % (RENDERER_PATH + 3),
         "screenA": at["GUICompetitionResultStateHandler"], "screenB": at["GUICompetitionResultStateHandler"]},
    ] + [{"m_Script": scripts[name]} for name in NAMES[2:]]
    behaviours += [{"m_Script": scripts["GUIPanelSet"], "panels": sets} for _, sets in overlay_sets]
    return game_object("Competition Screens", GUI_PATH, behaviours)


def competition_main(out, stage_pics, shared_pics, scripts):
    """The level's objects: the battle's own from LEVEL_BASE, then its pictures, skin, renderer and screens."""
    level = stage.Level(LEVEL_BASE, MEMBER_SLOT_BASE)
    level.scripts = scripts
    level.member_slot_base = MEMBER_SLOT_BASE
    level.pause_base = PAUSE_BASE
    stage.hud(level, stage_pics)
    stage.stage_controller(level)
    stage.camera_rig(level)
    stage.ground(level, stage_pics)
    stage.spawner(level)
    stage.player_unit(level)
    stage.wire_hud(level)
    for o in level.objects:
        fields = o["fields"]
        if o["class"] == "GameObject" and fields.get("m_Name") == stage.WAVES_NAME:
            fields["m_Name"] = o["name"] = "Stage%dWaves" % STAGE_ID
        if "#%d" % o["path"] == level.at["hud"]:
            fields["grantsStageRewards"] = False
        if fields.get("m_Script") == scripts["WaveSet"]:
            first = fields["entries"][0]
            fields["entries"] = [dict(first, wave=n + 1, time=2 * n) for n in range(FLOORS)]
    made, pic = pictures(out)
    return (level.objects + made + [skin.skin(SKIN_PATH, SKIN_SCRIPT)] + upgrade.renderer(shared_pics, scripts, RENDERER_PATH)
            + screen_object(scripts, pic, shared_pics))


def add_stage(objects, scripts, record):
    """The data scene with the stage record 403 (made by record(ident, order)) in its stage set:
    the hard mode's first stage on this level, one gold reward per floor."""
    objects = list(objects)
    fields = dict(record(STAGE_ID, 1), group=HARD_MODE, hidden=1, requiredStage=0, mainLevel=LEVEL_NAME, additiveLevel="Stage401Extra",
                  rewards=[{"item": None, "unit": None, "kind": 1, "value": FLOOR_GOLD[n], "baseValue": FLOOR_GOLD[n],
                            "extra": 1} for n in range(FLOORS)])
    objects += game_object("Stage %d" % STAGE_ID, RECORD_PATH, [fields])
    stages = next(o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts["AuxTableSet"])
    stages["entries"][STAGE_ID - stages["baseId"]] = "#%d" % (RECORD_PATH + 2)
    return objects
