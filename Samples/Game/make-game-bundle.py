#!/usr/bin/env python3
"""Writes the game sample's descriptions into a folder: Settings.json and Level0.json (the
start-up scene), Assets.json (skin and pictures, PNG made here), the four data scenes, the
loading scene and the menu scene (Home). Deterministic: the same files on every run."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gamesample import menu, skin, startup, texts  # noqa: E402
from gamesample.common import script, shared  # noqa: E402

GAME_SCRIPTS = ["GUIManager", "GUIStartupRootStateHandler", "GUISplashStateHandler", "GUIBlankStateHandler",
                "GUILoadingStateHandler", "GUIPopupQueue", "GUISoundChoiceStateHandler", "GUITitleStateHandler",
                "GUILoginStateHandler", "GUIRegisterStateHandler", "GUIOptionsStateHandler", "GUITextRollStateHandler",
                "GUIWaitStateHandler", "GUIPanelSet", "GameRoot", "GameDataManager", "GUIMenuRootStateHandler",
                "GUICurrencyBarStateHandler", "GUIShopOverlayStateHandler"]


def dump(out, name, objects):
    with open(os.path.join(out, name), "w") as f:
        json.dump({"objects": objects}, f, indent=1, sort_keys=True)
        f.write("\n")


def main(out):
    os.makedirs(out, exist_ok=True)
    scripts = {}
    script_objects = []
    for i, name in enumerate(GAME_SCRIPTS):
        script_objects.append(script(name, 200 + i))
        scripts[name] = {"file": "mainData", "path": 200 + i}
    script_objects.append(script("GUISkin", 250, "VornaEngine.dll", "VornaEngine"))
    levels = ["Game/Startup"] + ["Game/" + n for n in startup.DATA_SCENES] + ["Game/Loading", "Game/Home"]
    settings = [
        {"class": "PlayerSettings", "path": 1, "fields": {"companyName": "Vorna", "productName": "Vorna Game Sample"}},
        {"class": "InputManager", "path": 2},
        {"class": "TagManager", "path": 3},
        {"class": "MonoManager", "path": 6, "fields": {
            "m_Scripts": GAME_SCRIPTS + ["GUISkin", shared(startup.TEXT_SCRIPT)],
            "m_AssemblyNames": ["VornaEngine.dll", "VornaEditor.dll", "P31RestKit.dll", "GamePlugins.dll", "Game.dll"]}},
        {"class": "RenderManager", "path": 7},
        {"class": "TimeManager", "path": 8},
        {"class": "BuildSettings", "path": 12, "fields": {"levels": levels}},
        {"class": "QualitySettings", "path": 14},
    ] + script_objects
    dump(out, "Settings.json", settings)

    pics = startup.pictures(out)
    assets = [pics[k] for k in sorted(pics)]
    assets.append(script("TextTables", startup.TEXT_SCRIPT))
    assets += texts.assets(startup.TEXT_ASSET, startup.TEXT_ROOT, "TextTables")
    dump(out, "Assets.json", assets)
    # The first level is built with the settings: its scripts go by name.
    # The skin goes with it, since a behaviour's reference must name an object of its field's class.
    dump(out, "Level0.json", [skin.skin(300, "GUISkin")] + startup.level0(pics, {name: name for name in GAME_SCRIPTS}))
    for name in startup.DATA_SCENES:
        dump(out, name + ".json", startup.data_scene(name))
    dump(out, "Loading.json", startup.loading_scene(scripts))
    dump(out, "Home.json", menu.menu_scene(pics, scripts))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: make-game-bundle.py OUTPUT-FOLDER")
    main(sys.argv[1])
