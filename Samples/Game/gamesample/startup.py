"""The start-up scene: the GUI manager with the splash page, the start-up root, the splash and
screen B; the four data scenes and the loading scene."""
from gamesample.common import game_object, rect, shared, solid, texture

DESIGN_W, DESIGN_H = 960, 640
# Each page's marker: a 24 x 24 square at design (928, 8) in a colour of its own.
MARKERS = {
    "Splash": (255, 64, 0, 255),
    "Default": (0, 200, 255, 255),
}
DATA_SCENES = ["GameData1", "GameData2", "GameData3", "GameData4"]


def logo(colour, stripe):
    def pixel(x, y):
        return stripe if (x // 16 + y // 16) % 2 == 0 else colour
    return pixel


def pictures(out):
    """The shared pictures: (name -> object)."""
    made = [
        texture(out, "Background", 400, 16, 16, solid((24, 32, 64, 255))),
        texture(out, "SplashStill", 401, 32, 32, solid((60, 60, 60, 255))),
        texture(out, "SplashSmall", 402, 64, 64, solid((200, 200, 200, 255))),
        texture(out, "LogoFirst", 403, 128, 64, logo((230, 180, 40, 255), (250, 230, 120, 255))),
        texture(out, "LogoSecond", 404, 128, 64, logo((40, 160, 90, 255), (140, 230, 170, 255))),
        texture(out, "ProgressBar", 405, 8, 8, solid((90, 200, 255, 255))),
    ]
    for i, (page, colour) in enumerate(sorted(MARKERS.items())):
        made.append(texture(out, "Marker" + page, 410 + i, 24, 24, solid(colour)))
    return {o["name"]: o for o in made}


def ref(pics, name):
    return shared(pics[name]["path"])


def widget(name, kind, r, textures):
    return {"name": name, "textures": textures, "textureNames": [], "visible": True, "checked": False,
            "locked": False, "kind": kind, "rect": r}


def panel(name, r, widgets):
    return {"name": name, "children": None,
            "scroll": {"locked": True, "vertical": False, "stepX": 0, "stepY": 0, "itemCount": 0,
                       "startLimitX": 0, "startLimitY": 0, "endMarginX": 0, "endMarginY": 0, "offsetX": 0, "offsetY": 0},
            "widgets": widgets, "visible": False, "rect": r, "repeated": False, "freeDrag": False, "selection": -1}


def marker_panel(pics, page):
    return panel("Marker " + page, rect(928, 8, 24, 24),
                 [widget("Marker", 0, rect(0, 0, 24, 24), [ref(pics, "Marker" + page)])])


def level0(pics, scripts):
    splash = panel("Splash", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("Logo", 4, rect(352, 192, 256, 128),
               [ref(pics, n) for n in ("SplashStill", "SplashSmall", "LogoFirst", "LogoSecond")]),
        widget("Progress", 4, rect(180, 560, 600, 16), [ref(pics, "ProgressBar")]),
    ])
    panels = [splash] + [marker_panel(pics, page) for page in sorted(MARKERS)]
    pages = [{"name": page, "shownPanels": [p for p in (page, "Marker " + page)], "preloadPanels": [], "active": False}
             for page in sorted(MARKERS)]
    gui = 100
    root_component = gui + 3
    objects = game_object("GUI", gui, [
        {"m_Script": scripts["GUIManager"], "skin": "#300", "background": ref(pics, "Background"),
         "background2": None, "rootHandler": "#%d" % root_component, "panels": panels, "pages": pages, "overlays": [],
         "designWidth": DESIGN_W, "designHeight": DESIGN_H, "useGUILayout": False, "modal": False,
         "fillEmptyCustom": False, "refreshPending": False},
        {"m_Script": scripts["GUIStartupRootStateHandler"], "background": ref(pics, "SplashStill"),
         "overlayB": None, "splash": "#%d" % (gui + 4), "nextDataScene": 0, "screenA": None,
         "screenB": "#%d" % (gui + 5)},
        {"m_Script": scripts["GUISplashStateHandler"]},
        {"m_Script": scripts["GUIBlankStateHandler"]},
    ])
    # The player state; the data scenes are to bring its four table sets.
    objects += game_object("Game Data", 120, [
        {"m_Script": scripts["GameDataManager"], "loadOnStart": 1, "keepAcrossScenes": 1}])
    return objects


def data_scene(name):
    return game_object(name + " Marker", 100, [])


def loading_scene(scripts):
    return game_object("Loading Screen", 100, [{"m_Script": scripts["GUILoadingStateHandler"]}])
