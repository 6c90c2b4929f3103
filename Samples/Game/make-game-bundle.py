#!/usr/bin/env python3
"""Writes the game sample's descriptions into a folder: Settings.json and Level0.json (the
start-up scene), Assets.json (skin, pictures made here as PNG, the local replies signed with the
key given), Game.settings (that key's public half), the four data scenes and the loading scene.
Deterministic: the same files on every run with the same key."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gamesample import localdata, skin, startup  # noqa: E402
from gamesample.common import script  # noqa: E402

GAME_SCRIPTS = ["GUIManager", "GUIStartupRootStateHandler", "GUISplashStateHandler", "GUIBlankStateHandler",
                "GUILoadingStateHandler", "GameDataManager"]


def dump(out, name, objects):
    with open(os.path.join(out, name), "w") as f:
        json.dump({"objects": objects}, f, indent=1, sort_keys=True)
        f.write("\n")


def main(out, key_path):
    os.makedirs(out, exist_ok=True)
    local_texts, local_container = localdata.assets(key_path, 600)
    scripts = {}
    script_objects = []
    for i, name in enumerate(GAME_SCRIPTS):
        script_objects.append(script(name, 200 + i))
        scripts[name] = {"file": "mainData", "path": 200 + i}
    script_objects.append(script("GUISkin", 250, "VornaEngine.dll", "VornaEngine"))
    levels = ["Game/Startup"] + ["Game/" + n for n in startup.DATA_SCENES] + ["Game/Loading"]
    settings = [
        {"class": "PlayerSettings", "path": 1, "fields": {"companyName": "Vorna", "productName": "Vorna Game Sample"}},
        {"class": "InputManager", "path": 2},
        {"class": "TagManager", "path": 3},
        {"class": "MonoManager", "path": 6, "fields": {
            "m_Scripts": GAME_SCRIPTS + ["GUISkin"],
            "m_AssemblyNames": ["VornaEngine.dll", "VornaEditor.dll", "P31RestKit.dll", "GamePlugins.dll", "Game.dll"]}},
        {"class": "RenderManager", "path": 7},
        {"class": "TimeManager", "path": 8},
        {"class": "BuildSettings", "path": 12, "fields": {"levels": levels}},
        {"class": "QualitySettings", "path": 14},
        {"class": "ResourceManager", "path": 15, "fields": {"m_Container": local_container}},
    ] + script_objects
    dump(out, "Settings.json", settings)

    pics = startup.pictures(out)
    assets = [pics[k] for k in sorted(pics)] + local_texts
    dump(out, "Assets.json", assets)
    # The game reads the key its local replies are signed with from the settings beside Game.dll.
    with open(os.path.join(out, "Game.settings"), "w") as f:
        f.write("GameAssets.ServerPublicKey = " + localdata.public_key(key_path) + "\n")
    # The first level is built with the settings: its scripts go by name.
    # The skin goes with it, since a behaviour's reference must name an object of its field's class.
    dump(out, "Level0.json", [skin.skin(300, "GUISkin")] + startup.level0(pics, {name: name for name in GAME_SCRIPTS}))
    for name in startup.DATA_SCENES:
        dump(out, name + ".json", startup.data_scene(name))
    dump(out, "Loading.json", startup.loading_scene(scripts))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: make-game-bundle.py OUTPUT-FOLDER RSA-KEY.pem")
    main(sys.argv[1], sys.argv[2])
