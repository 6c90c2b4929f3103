"""The start-up scene: the GUI manager with the splash page, the start-up root, the splash, the
start-up screens and their overlays, the text root; the four data scenes and the loading scene."""
from gamesample import menus
from gamesample.common import game_object, picture_ref, rect, shared, solid, texture

DESIGN_W, DESIGN_H = 960, 640
PAGES = ["Default", "Login", "Register", "SoundChoice", "Splash", "Title"]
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
    made += menus.pictures(out, 500)
    return {o["name"]: o for o in made}


def ref(pics, name):
    return picture_ref(pics, name)


def widget(name, kind, r, textures):
    return {"name": name, "textures": textures, "textureNames": [], "visible": True, "checked": False,
            "locked": False, "kind": kind, "rect": r}


def panel(name, r, widgets, visible=False):
    return {"name": name, "children": None,
            "scroll": {"locked": True, "vertical": False, "stepX": 0, "stepY": 0, "itemCount": 0,
                       "startLimitX": 0, "startLimitY": 0, "endMarginX": 0, "endMarginY": 0, "offsetX": 0, "offsetY": 0},
            "widgets": widgets, "visible": visible, "rect": r, "repeated": False, "freeDrag": False, "selection": -1}


def level0(pics, scripts):
    splash = panel("Splash", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("Logo", 4, rect(352, 192, 256, 128),
               [ref(pics, n) for n in ("SplashStill", "SplashSmall", "LogoFirst", "LogoSecond")]),
        widget("Progress", 4, rect(180, 560, 600, 16), [ref(pics, "ProgressBar")]),
    ])
    layout = menus.Layout(pics, widget, panel)
    menu_panels, menu_pages = layout.pages()
    shown = {"Splash": ["Splash"], "Default": []}
    shown.update(menu_pages)
    panels = [splash] + menu_panels
    pages = [{"name": page, "shownPanels": shown[page], "preloadPanels": [], "active": False} for page in PAGES]
    gui = 100
    # The behaviours of the GUI object, in order from gui + 2.
    screens = ["GUIManager", "GUIStartupRootStateHandler", "GUISplashStateHandler", "GUIBlankStateHandler",
               "GUIPopupQueue", "GUISoundChoiceStateHandler", "GUITitleStateHandler", "GUILoginStateHandler",
               "GUIRegisterStateHandler", "GUIOptionsStateHandler", "GUITextRollStateHandler", "GUIWaitStateHandler"]
    at = {name: "#%d" % (gui + 2 + i) for i, name in enumerate(screens)}
    overlay_sets = layout.overlays()
    first_set = gui + 2 + len(screens)
    overlays = [{"name": name, "content": "#%d" % (first_set + i), "active": False} for i, (name, _) in enumerate(overlay_sets)]
    behaviours = [
        {"m_Script": scripts["GUIManager"], "skin": "#300", "background": ref(pics, "Background"),
         "background2": None, "rootHandler": at["GUIStartupRootStateHandler"], "panels": panels, "pages": pages,
         "overlays": overlays, "designWidth": DESIGN_W, "designHeight": DESIGN_H, "useGUILayout": False, "modal": False,
         "fillEmptyCustom": False, "refreshPending": False},
        {"m_Script": scripts["GUIStartupRootStateHandler"], "background": ref(pics, "SplashStill"),
         "popupQueue": at["GUIPopupQueue"], "overlayB": at["GUIWaitStateHandler"], "splash": at["GUISplashStateHandler"],
         "nextDataScene": 0, "screenA": None, "screenB": at["GUISoundChoiceStateHandler"]},
    ] + [{"m_Script": scripts[name]} for name in screens[2:]]
    behaviours += [{"m_Script": scripts["GUIPanelSet"], "panels": sets} for _, sets in overlay_sets]
    objects = game_object("GUI", gui, behaviours)
    objects += game_object("Text Bootstrap", 180, [{"m_Script": scripts["GameRoot"], "prefab": shared(TEXT_ROOT)}])
    # The player state; the data scenes are to bring its four table sets. A new player starts with
    # three characters in the team and gold for the first stage's first play.
    objects += game_object("Game Data", 190, [
        {"m_Script": scripts["GameDataManager"], "loadOnStart": 1, "keepAcrossScenes": 1,
         "startTeam": [1001, 1002, 1003], "currency1": 100}])
    # The quit service the quit question's OK and Options' Quit end the game through.
    objects += game_object("Game Exit", 196, [{"m_Script": scripts["GameExit"]}])
    from gamesample import friends, online
    return online.add_to_startup(friends.add_to_startup(objects, pics, scripts), scripts)


# The text table and the text-table object the root clones, in the shared assets.
TEXT_ASSET, TEXT_ROOT, TEXT_SCRIPT = 450, 460, 470


def data_scene(name):
    return game_object(name + " Marker", 100, [])


def loading_scene(scripts):
    return game_object("Loading Screen", 100, [{"m_Script": scripts["GUILoadingStateHandler"]}])
