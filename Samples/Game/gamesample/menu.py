"""The menu scene, the home scene the title, the login and the session load: the menu root with a blank first screen, the currency bar, the shop overlay and
the pop-up queue; the page shows the bar and its marker."""
from gamesample import skin, upgrade
from gamesample.common import game_object, rect
from gamesample.startup import DESIGN_H, DESIGN_W, marker_panel, panel, ref, widget

SKIN_SCRIPT = {"file": "mainData", "path": 250}


def menu_scene(pics, scripts):
    bar = panel("CurrencyBarPanel", rect(0, 0, DESIGN_W, 64), [
        widget("Counter1Label", 4, rect(40, 12, 160, 40), []),
        widget("Counter2Label", 4, rect(240, 12, 160, 40), []),
        widget("Shop1Button", 1, rect(420, 8, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
        widget("Shop2Button", 1, rect(560, 8, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
    ])
    pages = [{"name": "Default", "shownPanels": ["CurrencyBarPanel", "Marker Default"], "preloadPanels": [], "active": False}]
    gui = 100
    screens = ["GUIManager", "GUIMenuRootStateHandler", "GUIBlankStateHandler", "GUICurrencyBarStateHandler",
               "GUIShopOverlayStateHandler", "GUIPopupQueue"]
    at = {name: "#%d" % (gui + 2 + i) for i, name in enumerate(screens)}
    behaviours = [
        {"m_Script": scripts["GUIManager"], "skin": "#300", "background": ref(pics, "Background"), "background2": None,
         "rootHandler": at["GUIMenuRootStateHandler"], "panels": [bar, marker_panel(pics, "Default")], "pages": pages,
         "overlays": [], "designWidth": DESIGN_W, "designHeight": DESIGN_H, "useGUILayout": False, "modal": False,
         "fillEmptyCustom": False, "refreshPending": False},
        {"m_Script": scripts["GUIMenuRootStateHandler"], "firstScreen": at["GUIBlankStateHandler"],
         "currencyBar": at["GUICurrencyBarStateHandler"], "shopOverlay": at["GUIShopOverlayStateHandler"],
         "popupQueue": at["GUIPopupQueue"]},
    ] + [{"m_Script": scripts[name]} for name in screens[2:]]
    return upgrade.add_to_menu([skin.skin(300, SKIN_SCRIPT)] + game_object("GUI", gui, behaviours), pics, scripts)

