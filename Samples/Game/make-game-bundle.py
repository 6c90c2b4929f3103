#!/usr/bin/env python3
"""Writes the game sample's descriptions into a folder: Settings.json and Level0.json (the
start-up scene), Assets.json (skin, pictures made here as PNG, the text table, the local replies
signed with the key given, the character models in the resources), Game.settings (that key's
public half), the four data scenes (the characters in the first, the weapon item in the second),
the loading scene, the menu scene (Home), the chapter's battle levels (Stage401Main, the first,
with the additive level they share, Stage401Extra; Stage402Main, Stage404Main to Stage406Main), the
army battle scene (ArmyBattle) and the competition battle (Stage403Main); with --tests also the
result screens' test level (ResultScreens) and the card captures' text level (CardTexts). Deterministic: the same files on every run with the same key."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gamesample import armybattle, characters, competition, inventory, labels, localdata, mainmenu, menu, results, stage, stagescreens, startup, texts, tutorial, upgrade  # noqa: E402
from gamesample.common import SHARED, game_object, picture_ref, script, shared  # noqa: E402
from gamesample import fusion, headings, online, prizes, shards, sounds  # noqa: E402

GAME_SCRIPTS = ["GUIManager", "GUIStartupRootStateHandler", "GUISplashStateHandler", "GUIBlankStateHandler",
                "GUILoadingStateHandler", "DataTableSet", "DataTable", "TransformResourceLoader", "ItemTableSet",
                "ItemDataTable", "ActionData", "GameDataManager", "GUIPopupQueue", "GUISoundChoiceStateHandler",
                "GUITitleStateHandler", "GUILoginStateHandler", "GUIRegisterStateHandler", "GUIOptionsStateHandler",
                "GUITextRollStateHandler", "GUIWaitStateHandler", "GUIPanelSet", "GameRoot", "GUIMenuRootStateHandler",
                "GUICurrencyBarStateHandler", "GUIShopOverlayStateHandler", "GameHUD", "StageController", "GuiButton",
                "GUIGauge", "VirtualStick", "WaveSpawner", "WaveSet", "SpawnPoint", "DesignRootScaler", "Unit",
                "MonsterCharacter", "MonsterDefinition", "PlayerUnitController", "SupporterTableSet", "SupporterDataTable",
                "GUICardRenderer", "GUIDrawUtil", "GUIUpgradeMenuStateHandler", "GUIUpgradeStateHandler",
                "GUIInfoDetailStateHandler", "InvItemData",
                "BattleFlowManager", "SoldierGroup", "SoldierFigure", "SoldierFrameSet", "BattleResultScreen", "FlowResultScreen", "GUILabelPlacer",
                "TutorialScene", "TutorialActor", "GUITeamLevelUpStateHandler", "GUIInGameRootStateHandler",
                "GUIStageResultStateHandler", "GUIConnectionStateHandler", "GUITeamStateHandler",
                "GUIInventoryStateHandler", "GUIFormationStateHandler", "GUIMaterialSelectStateHandler",
                "GUIHomeStateHandler", "GUIMenuBarStateHandler", "GUIChapterStateHandler", "GUIStageSelectStateHandler",
                "GUIStageListStateHandler", "GUIVersusStateHandler", "GUIRankingStateHandler", "GUITutorStateHandler",
                "StageDataTable", "AuxTableSet", "GameMediator", "GUINoticeBoardStateHandler",
                "GUIShangChengStateHandler", "GUIEggDrawStateHandler",
                "GUIFriendStateHandler", "GUIAddFriendStateHandler", "GUIAllySelectStateHandler", "GUIPackageContentsStateHandler",
                "GUIPlayerRecordStateHandler", "GUIWeeklyBonusStateHandler", "GUIAchievementStateHandler",
                "GUIServerListStateHandler", "GUIRewardPopup", "GUICompetitionResultStateHandler",
                "GUILotteryStateHandler", "GUIEventTicketStateHandler", "GUIFusionStateHandler",
                "GUICardPickStateHandler", "GameExit"]
GAME_SCRIPTS += shards.SCRIPTS + characters.SCRIPTS + online.SCRIPTS + mainmenu.ARMY_SCRIPTS


def dump(out, name, objects):
    with open(os.path.join(out, name), "w") as f:
        json.dump({"objects": objects}, f, indent=1, sort_keys=True)
        f.write("\n")


def named_files(value):
    """The picture and font files a description names, wherever they sit in it."""
    if isinstance(value, dict):
        for key, item in value.items():
            if key in ("png", "ttf") and isinstance(item, str):
                yield item
            else:
                yield from named_files(item)
    elif isinstance(value, list):
        for item in value:
            yield from named_files(item)


def shared_references(value):
    if isinstance(value, dict):
        if value.get("file") == SHARED and "path" in value:
            yield value["path"]
        for item in value.values():
            yield from shared_references(item)
    elif isinstance(value, list):
        for item in value:
            yield from shared_references(item)


def check_written(out):
    """Every file a description names exists, and every reference into the shared assets names an
    object of Assets.json; otherwise the bundle build stops here with the first one missing."""
    descriptions = sorted(n for n in os.listdir(out) if n.endswith(".json"))
    with open(os.path.join(out, "Assets.json")) as f:
        held = {o["path"] for o in json.load(f)["objects"]}
    for name in descriptions:
        with open(os.path.join(out, name)) as f:
            objects = json.load(f)["objects"]
        for named in named_files(objects):
            if not os.path.isfile(os.path.join(out, named)):
                raise SystemExit("make-game-bundle.py: %s names the file %s, which is missing" % (name, named))
        for path in shared_references(objects):
            if path not in held:
                raise SystemExit("make-game-bundle.py: %s names shared asset %s, which Assets.json does not hold"
                                 % (name, path))


def main(out, key_path, tests=False):
    """With tests, the settings and first level of a test bundle over the same content are written
    too: TestSettings.json and TestLevel0.json (the test runner), levels 1 and 2 the data scenes,
    levels 3 and 4 the battle level and its additive level; and the test drive's DriveSettings.json,
    whose levels after the runner are the whole sample with Startup.json (the start-up scene as a
    later level) first."""
    os.makedirs(out, exist_ok=True)
    descriptions = {}

    def put(name, objects):
        descriptions[name] = objects
    local_texts, local_container = localdata.assets(key_path, 600)
    scripts = {}
    script_objects = []
    # The game's scripts from 1000 on, clear of the settings' own objects (the skin script is 250).
    for i, name in enumerate(GAME_SCRIPTS):
        script_objects.append(script(name, 1000 + i))
        scripts[name] = {"file": "mainData", "path": 1000 + i}
    script_objects.append(script("GUISkin", 250, "VornaEngine.dll", "VornaEngine"))
    pics = startup.pictures(out)
    pics.update(menu.pictures(out))
    pics.update(upgrade.pictures(out))
    pics.update(inventory.pictures(out))
    pics.update(prizes.pictures(out))
    pics.update(fusion.pictures(out))
    pics.update(shards.pictures(out))
    pics.update(headings.pictures(out))
    character_assets, resources = characters.assets(out)
    resources += upgrade.resources(pics) + inventory.resources(pics)
    resources += prizes.resources(pics)
    levels = ["Game/Startup"] + ["Game/" + n for n in startup.DATA_SCENES] + ["Game/Loading", "Game/Home",
                                                                             "Game/Stage401Main", "Game/Stage401Extra",
                                                                             "Game/ArmyBattle", "Game/Tutorial", "Game/" + competition.LEVEL_NAME]
    levels += ["Game/" + name for name in stage.MORE_LEVELS]
    settings = [
        # A 32-bit display buffer: into 16 bits a GL driver may round or cut each colour, so the
        # pictures would differ by a step between drivers.
        {"class": "PlayerSettings", "path": 1, "fields": {"companyName": "Vorna", "productName": "Vorna Game Sample",
                                                          "use32BitDisplayBuffer": True}},
        {"class": "InputManager", "path": 2},
        {"class": "TagManager", "path": 3},
        # The shaders by name: the units' Diffuse falls back to VertexLit on the ES 1.1 device.
        {"class": "ScriptMapper", "path": 5, "fields": {"m_Shaders": {"m_ObjectToName": [
            {"first": dict(characters.DIFFUSE, path=6), "second": "VertexLit"},
            {"first": characters.DIFFUSE, "second": "Diffuse"}]}}},
        {"class": "MonoManager", "path": 6, "fields": {
            "m_Scripts": GAME_SCRIPTS + ["GUISkin", shared(startup.TEXT_SCRIPT)] + stage.shared_script_refs(),
            "m_AssemblyNames": ["VornaEngine.dll", "VornaEditor.dll", "P31RestKit.dll", "GamePlugins.dll", "Game.dll"]}},
        {"class": "RenderManager", "path": 7},
        {"class": "TimeManager", "path": 8},
        {"class": "BuildSettings", "path": 12, "fields": {"levels": levels}},
        {"class": "QualitySettings", "path": 14},
        {"class": "ResourceManager", "path": 15, "fields": {"m_Container": local_container + [
            {"first": name, "second": shared(path)} for name, path in resources]}},
    ] + script_objects
    put("Settings.json", settings)
    if tests:
        test_settings = [dict(o) for o in settings]
        for o in test_settings:
            if o["class"] == "MonoManager":
                o["fields"] = {"m_Scripts": ["EngineTestRunner"] + GAME_SCRIPTS + ["GUISkin"] + stage.shared_script_refs(),
                               "m_AssemblyNames": o["fields"]["m_AssemblyNames"] + ["GameEngineTests.dll"]}
            if o["class"] == "BuildSettings":
                o["fields"] = {"levels": ["Tests/GameSample"] + ["Game/" + n for n in startup.DATA_SCENES[:2]] +
                               ["Game/Stage401Main", "Game/Stage401Extra", "Game/GameData3", "Game/Home", "Game/ArmyBattle",
                                "Game/ResultScreens", "Game/Tutorial", "Game/" + competition.LEVEL_NAME] + ["Game/" + name for name in stage.MORE_LEVELS] +
                               ["Game/CardTexts"]}
        test_settings.append(script("EngineTestRunner", 199, "GameEngineTests.dll"))
        put("TestSettings.json", test_settings)
        # The test drive's bundle: the runner first, then the whole sample from its start-up scene.
        drive_settings = [dict(o) for o in test_settings]
        for o in drive_settings:
            if o["class"] == "MonoManager":
                o["fields"] = dict(o["fields"], m_Scripts=o["fields"]["m_Scripts"] + [shared(startup.TEXT_SCRIPT)])
            if o["class"] == "BuildSettings":
                o["fields"] = {"levels": ["Tests/GameSample"] + levels}
        put("DriveSettings.json", drive_settings)
        put("Startup.json", [menu.sample_skin(300, menu.SKIN_SCRIPT)] + startup.level0(pics, scripts))
        runner = game_object("Test Runner", 110, [{"m_Script": "EngineTestRunner"}])
        put("TestLevel0.json", runner)

    stage_pics, stage_assets = stage.assets(out)
    result_pics = results.pictures(out)
    assets = [pics[k] for k in sorted(pics)] + local_texts + character_assets + stage_assets + menu.font_assets() + armybattle.assets(out) + \
        [result_pics[k] for k in sorted(result_pics)]
    assets += sounds.assets(out)
    assets.append(script("TextTables", startup.TEXT_SCRIPT))
    assets += texts.assets(startup.TEXT_ASSET, startup.TEXT_ROOT, "TextTables")
    put("Assets.json", assets)
    # The game reads the key its local replies are signed with from the settings beside Game.dll;
    # the sample's store is the store's sandbox, so its offers can be bought offline.
    with open(os.path.join(out, "Game.settings"), "w") as f:
        f.write("GameAssets.ServerPublicKey = " + localdata.public_key(key_path) + "\n")
        f.write("GameAssets.StoreSandbox = true\n")
    # The first level is built with the settings: its scripts go by name.
    # The skin goes with it, since a behaviour's reference must name an object of its field's class.
    put("Level0.json", [menu.sample_skin(300, "GUISkin")] + startup.level0(pics, {name: name for name in GAME_SCRIPTS}))
    data_scenes = {"GameData1": characters.character_scene(scripts),
                   "GameData2": competition.add_stage(mainmenu.add_stages(inventory.add_items(upgrade.add_gems(
                       characters.item_scene(scripts), scripts), scripts), scripts), scripts, lambda ident, order: mainmenu.stage_record(
                       scripts, ident, order, 0, "#%d" % (mainmenu.DATA_BASE + 2))),
                   "GameData3": upgrade.supporter_scene(scripts, characters.game_data)}
    data_scenes["GameData1"] = fusion.add_recipe(data_scenes["GameData1"], scripts)
    data_scenes["GameData2"] = prizes.add_items(data_scenes["GameData2"], scripts)
    data_scenes["GameData2"] = shards.add_shards(data_scenes["GameData2"], scripts)
    for name in startup.DATA_SCENES:
        put(name + ".json", startup.data_scene(name) + data_scenes.get(name, []))
    put("Loading.json", startup.loading_scene(scripts))
    home = fusion.add_to_menu(menu.add_popup_overlay(menu.menu_scene(pics, scripts), pics, scripts), pics, scripts)
    home = menu.add_options_overlay(home, pics, scripts)
    home = headings.add_to_menu(home, pics, scripts)
    put("Home.json", online.add_to_menu(sounds.add_to_menu(home, scripts), scripts))
    stage.STAGE_PARTS.append(stagescreens.part(out, pics))
    for ident in stage.STAGES:
        put(stage.main_level(ident) + ".json", stage.stage_main(stage_pics, scripts, ident))
    put("Stage401Extra.json", stage.stage_extra())
    put("ArmyBattle.json", armybattle.battle_scene(scripts, result_pics))
    put("Tutorial.json", tutorial.tutorial_scene(out, scripts))
    put(competition.LEVEL_NAME + ".json", competition.competition_main(out, stage_pics, pics, scripts))
    if tests:
        put("ResultScreens.json", results.result_level(result_pics, scripts, shared(startup.TEXT_SCRIPT),
                                                                shared(startup.TEXT_ASSET)))
        put("CardTexts.json", upgrade.card_texts_level(shared(startup.TEXT_SCRIPT), shared(startup.TEXT_ASSET)))
    # Every description is in: the buttons' words go into their pictures before any is written.
    labeller = labels.Labeller(out, assets)
    labeller.name_items(descriptions, scripts["ItemDataTable"], picture_ref(pics, labels.ITEM_NAME_PLATE), texts.TEXTS[11])
    labeller.label_all(descriptions)
    for name, objects in descriptions.items():
        dump(out, name, objects)
    check_written(out)


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--tests"]
    if len(arguments) != 2:
        raise SystemExit("usage: make-game-bundle.py [--tests] OUTPUT-FOLDER RSA-KEY.pem")
    main(arguments[0], arguments[1], "--tests" in sys.argv[1:])
