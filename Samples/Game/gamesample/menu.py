"""The menu scene, the home scene the title, the login and the session load: the menu root with a blank first screen, the currency bar, the shop overlay and
the pop-up queue; the page shows the bar. The shop overlay is the manager's
not-enough overlay: a backdrop, the purchase panel with three store products and the exchange
panel. The sample's own font (DejaVu Sans Bold from fonts-dejavu-core) is the skins' font."""
from gamesample import cardpick, friends, inventory, itemmall, lottery, mainmenu, menus, records, shards, skin, upgrade
from gamesample.common import add_gui_behaviours, behaviour_fields, game_object, rect, shared, solid, texture
from gamesample.startup import DESIGN_H, DESIGN_W, panel, ref, widget

SKIN_SCRIPT = {"file": "mainData", "path": 250}
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SIZE = 20
FONT, FONT_ATLAS = 2000, 2001
# The same face at a heading's size, for a style whose words stand out (the army result's outcome):
# the fonts are atlases of one size, so a style's size override cannot enlarge them.
LARGE_FONT_SIZE = 32
LARGE_FONT, LARGE_FONT_ATLAS = 2003, 2002
SHOP_SET = 2020
POPUP_SET = 11640
# The options overlay and its credits roll in the menu scene: the two panel sets and the roll's screen.
OPTIONS_SET = 13500
NOT_ENOUGH = "NotEnough"

# name -> (path, width, height, colour)
PICTURES = {
    "ShopFrame": (2010, 600, 400, (60, 40, 90, 255)),
    "Product160x80": (2011, 160, 80, (220, 160, 40, 255)),
    "Product160x80Pressed": (2012, 160, 80, (180, 120, 20, 255)),
    # The shop overlay's heading, the frame's colour under its words.
    "ShopHeading": (2014, 560, 60, (60, 40, 90, 255)),
}
# The text fields' picture: a dark well with a light frame.
FIELD = (2013, 32, 32)
FIELD_INSIDE, FIELD_EDGE = (12, 16, 32, 255), (200, 210, 240, 255)


def pictures(out):
    made = {name: texture(out, name, path, w, h, solid(colour)) for name, (path, w, h, colour) in PICTURES.items()}
    path, w, h = FIELD
    made["TextField"] = texture(out, "TextField", path, w, h, lambda x, y: FIELD_INSIDE if 2 <= x < w - 2 and 2 <= y < h - 2
                                else FIELD_EDGE)
    return dict(made, **mainmenu.pictures(out), **itemmall.pictures(out), **friends.pictures(out), **records.pictures(out),
                **lottery.pictures(out), **cardpick.pictures(out))


def font_assets():
    """The fonts and their atlases, each rendered from the face by the data tool."""
    made = []
    for name, path, atlas, size in (("SampleFont", FONT, FONT_ATLAS, FONT_SIZE),
                                    ("SampleFont Large", LARGE_FONT, LARGE_FONT_ATLAS, LARGE_FONT_SIZE)):
        made += [
            {"class": "Texture2D", "name": name + " texture", "path": atlas, "fields": {
                "m_Name": name + " Texture", "fontAtlas": {"ttf": FONT_FILE, "size": size},
                "m_TextureSettings": {"m_FilterMode": 0, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 1}}},
            {"class": "Font", "name": name, "path": path, "fields": {
                "m_Name": name, "ttf": FONT_FILE, "size": size, "m_Texture": "#%d" % atlas}},
        ]
    return made


def sample_skin(path, script_ref):
    s = skin.skin(path, script_ref, shared(FIELD[0]))
    s["fields"]["m_Font"] = shared(FONT)
    return s


def shop_panels(pics):
    """The not-enough overlay's panels: 0 the backdrop, 1 the purchase panel (short of the second
    currency), 2 the exchange panel (short of the first), each headed with what is short and what
    its buttons buy at what price."""
    def button(name, x, y, pictures):
        return widget(name, 1, rect(x, y, 0, 0), [ref(pics, p) for p in pictures])
    frame = widget("Frame", 7, rect(0, 0, 600, 400), [ref(pics, "ShopFrame")])
    small = ("Button120x48", "Button120x48Pressed")
    product = ("Product160x80", "Product160x80Pressed")
    backdrop = panel("BackdropPanel", rect(0, 0, DESIGN_W, DESIGN_H), [widget("CellFrame", 4, rect(0, 0, DESIGN_W, DESIGN_H),
                                                                              [ref(pics, "Shade")])], True)
    def heading():
        return widget("Heading", 0, rect(20, 24, 560, 60), [ref(pics, "ShopHeading")])
    purchase = panel("PurchasePanel", rect(180, 120, 600, 400), [
        frame, heading(), button("Product1Button", 20, 120, product), button("Product2Button", 220, 120, product),
        button("Product3Button", 420, 120, product), button("SwitchButton", 40, 330, small),
        button("CloseButton", 440, 330, small)])
    exchange = panel("ExchangePanel", rect(180, 120, 600, 400), [
        frame, heading(), button("ExchangeButton", 200, 160, ("Button200x60", "Button200x60Pressed")),
        button("SwitchButton", 40, 330, small), button("CloseButton", 440, 330, small)])
    return [backdrop, purchase, exchange]


def currency_bar(pics):
    """The currency bar: the two currencies with their captions and a shop button each."""
    return panel("CurrencyBarPanel", rect(0, 0, DESIGN_W, 64), [
        widget("Caption1", 4, rect(10, 12, 80, 40), [ref(pics, "Caption80x40")]),
        widget("Counter1Label", 4, rect(90, 12, 110, 40), []),
        widget("Caption2", 4, rect(210, 12, 80, 40), [ref(pics, "Caption80x40")]),
        widget("Counter2Label", 4, rect(290, 12, 110, 40), []),
        widget("Shop1Button", 1, rect(420, 8, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
        widget("Shop2Button", 1, rect(560, 8, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
    ])


def menu_scene(pics, scripts):
    bar = currency_bar(pics)
    pages = [{"name": "Default", "shownPanels": ["CurrencyBarPanel"], "preloadPanels": [], "active": False}]
    gui = 100
    screens = ["GUIManager", "GUIMenuRootStateHandler", "GUIBlankStateHandler", "GUICurrencyBarStateHandler",
               "GUIShopOverlayStateHandler", "GUIPopupQueue"]
    at = {name: "#%d" % (gui + 2 + i) for i, name in enumerate(screens)}
    overlays = [{"name": NOT_ENOUGH, "content": "#%d" % (SHOP_SET + 2), "active": False}]
    behaviours = [
        {"m_Script": scripts["GUIManager"], "skin": "#300", "background": ref(pics, "Background"), "background2": None,
         "rootHandler": at["GUIMenuRootStateHandler"], "panels": [bar], "pages": pages,
         "overlays": overlays, "designWidth": DESIGN_W, "designHeight": DESIGN_H, "useGUILayout": False, "modal": False,
         "fillEmptyCustom": False, "refreshPending": False},
        {"m_Script": scripts["GUIMenuRootStateHandler"], "firstScreen": at["GUIBlankStateHandler"],
         "currencyBar": at["GUICurrencyBarStateHandler"], "shopOverlay": at["GUIShopOverlayStateHandler"],
         "popupQueue": at["GUIPopupQueue"]},
    ] + [{"m_Script": scripts[name]} for name in screens[2:]]
    shop = game_object("Shop Overlay Panels", SHOP_SET, [{"m_Script": scripts["GUIPanelSet"], "panels": shop_panels(pics)}])
    objects = upgrade.add_to_menu([sample_skin(300, SKIN_SCRIPT)] + game_object("GUI", gui, behaviours), pics, scripts)
    objects = inventory.add_to_menu(objects, pics, scripts) + shop
    objects = mainmenu.add_to_menu(objects, pics, scripts)
    objects = itemmall.add_to_menu(objects, pics, scripts)
    objects = records.add_to_menu(friends.add_to_menu(objects, pics, scripts), pics, scripts)
    objects = lottery.add_to_menu(objects, pics, scripts)
    objects = cardpick.add_to_menu(objects, pics, scripts)
    return shards.add_to_menu(objects, pics, scripts)


def add_popup_overlay(objects, pics, scripts):
    """The pop-up queue's overlay (the start-up scene's panels), so that the menu's questions are
    drawn and answered. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    name, panels = next(o for o in menus.Layout(pics, widget, panel).overlays() if o[0] == "PopupQueue")
    manager["overlays"] = manager["overlays"] + [{"name": name, "content": "#%d" % (POPUP_SET + 2), "active": False}]
    return objects + game_object("Pop-up Panels", POPUP_SET, [{"m_Script": scripts["GUIPanelSet"], "panels": panels}])


def add_options_overlay(objects, pics, scripts):
    """The options overlay and the credits roll it opens (the start-up scene's panels), so that
    home's Options opens a page that closes again. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    sets = [o for o in menus.Layout(pics, widget, panel).overlays() if o[0] in ("Options", "TextRoll")]
    for i, (name, _) in enumerate(sets):
        manager["overlays"] = manager["overlays"] + [{"name": name, "content": "#%d" % (OPTIONS_SET + 10 * i + 2), "active": False}]
        objects = objects + game_object(name + " Panels", OPTIONS_SET + 10 * i, [{"m_Script": scripts["GUIPanelSet"], "panels": sets[i][1]}])
    add_gui_behaviours(objects, OPTIONS_SET + 20, [{"m_Script": scripts["GUITextRollStateHandler"]}])
    return objects
