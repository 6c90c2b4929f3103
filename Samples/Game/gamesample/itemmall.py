"""The item mall in the menu scene: the mall page (the ten-tab bar with its highlight, the eight
item categories, the repeated offer list, the tier page, the store and pack pages, the notice and
the two headers), the egg draw overlay (main, second and detail groups), and the catalogue rows the
local reply source signs: every kind text, sale periods, a limited offer, an egg and a box."""
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, rect, ring, solid
from gamesample.startup import DESIGN_H, DESIGN_W, panel, ref, widget

IMAGE, BUTTON, RADIO, CUSTOM, CUSTOM_BUTTON = 0, 1, 2, 4, 6
PICTURES = 5600
SCREENS = 5700
PAGE = "ItemMall"
DRAW = "EggDraw"
DAY = 86400

TABS = ["TabCharacters", "TabSupporters", "TabSpecial", "TabItems", "TabConsumables", "TabPacks", "TabLimited", "TabStore",
        "TabExtra", "TabTier"]

# name -> (width, height, colour)
SOLIDS = {
    "MallTab": (96, 48, (70, 70, 110, 255)), "MallTabPressed": (96, 48, (150, 150, 210, 255)),
    "MallHighlight": (96, 8, (250, 210, 60, 255)), "MallRow": (760, 80, (40, 44, 70, 255)),
    "MallBuy": (100, 40, (60, 150, 80, 255)), "MallBuyPressed": (100, 40, (40, 110, 60, 255)),
    "MallCurrencyA": (20, 20, (240, 200, 40, 255)), "MallCurrencyB": (20, 20, (80, 200, 240, 255)),
    "MallHot": (32, 16, (230, 60, 50, 255)), "MallTen": (32, 16, (240, 140, 30, 255)),
    "MallInfo": (32, 32, (90, 90, 140, 255)), "MallInfoPressed": (32, 32, (130, 130, 190, 255)),
    "IconGems": (60, 60, (80, 200, 240, 255)), "IconBox": (60, 60, (170, 110, 60, 255)),
    "IconEgg": (60, 60, (240, 240, 220, 255)), "IconStar": (60, 60, (250, 210, 60, 255)),
    "TierChoice0": (300, 160, (150, 110, 70, 255)), "TierChoice1": (300, 160, (180, 180, 190, 255)),
    "TierChoice2": (300, 160, (230, 200, 80, 255)), "TierDays": (120, 40, (50, 60, 90, 255)),
    "OfferBig": (380, 440, (120, 60, 120, 255)), "OfferBigHot": (380, 440, (180, 60, 100, 255)),
    "OfferCell": (230, 200, (60, 90, 120, 255)), "OfferFrame": (380, 440, (230, 230, 230, 255)),
    "EggFrame": (68, 68, (200, 200, 200, 255)), "MarkOff": (18, 18, (90, 90, 90, 255)),
    "MarkOn": (18, 18, (250, 210, 60, 255)), "EggShade": (DESIGN_W, DESIGN_H, (0, 0, 0, 160)),
    "EggPanel": (DESIGN_W, DESIGN_H, (20, 20, 40, 230)), "NoticeBox": (32, 32, (30, 30, 30, 255)),
}
GRADES = 5


def pictures(out):
    made = Pictures(out, PICTURES)
    for name in sorted(SOLIDS):
        w, h, colour = SOLIDS[name]
        # The offer frame goes over the offer's picture: a ring.
        made.add(name, w, h, ring(w, h, colour) if name == "OfferFrame" else solid(colour))
    for g in range(GRADES):
        made.add("Grade%d" % g, 24, 24, solid((60 + 40 * g, 80, 200 - 30 * g, 255)))
    assert made.path < SCREENS
    return made.by_name()


def mall_row(ident, kind, title, price_a=0, price_b=0, object_id=0, grade=0, count=1, pool=0, grant_a=0, grant_b=0,
             sale=(0, 0), sale_prices=(0, 0), icon=None, description=None, store=None, box=0, limited=0, hot=0,
             price_text=None):
    """One catalogue row of 33 cells; the sale ends are seconds from the time the reply is read."""
    return [ident, kind, price_a, price_b, price_text, pool, object_id, grade, count, grant_a, grant_b, 0, 0, 0,
            sale[0], sale[1], sale_prices[0], sale_prices[1], title, icon, None, store, 0, description,
            box, 0, 0, 0, 0, "none", limited, hot, 0]


ON_SALE = (-DAY, 7 * DAY)
# The store offers' listed prices, which the store's sandbox names when it asks to confirm.
GEM_OFFER_PRICES = ("$0.99", "$1.99", "$2.99", "$3.99", "$4.99")
TIER_PRICES = (100, 200, 300)
ENDED = (-7 * DAY, -DAY)

MALL_ROWS = [
    mall_row("101", "character", None, price_b=30, object_id=1002, grade=1, description="A new hero"),
    mall_row("102", "supporter", None, price_b=40, object_id=3001, grade=1),
    mall_row("103", "item", None, price_a=500, object_id=4002, count=10, sale=ON_SALE, sale_prices=(400, 0)),
    mall_row("104", "item", "Hero draw", price_b=25, pool=1, icon="IconEgg", description="One of three"),
    mall_row("105", "item", "Mystery box", price_b=60, box=1, icon="IconBox", description="A hero and a sword"),
    mall_row("106", "special", "Summer offer", price_b=10, grant_a=5000, sale=ON_SALE, sale_prices=(0, 8), limited=1,
             icon="IconStar"),
    mall_row("107", "special", "Spring offer", price_b=10, grant_a=5000, sale=ENDED, limited=1, icon="IconStar"),
    mall_row("108", "special", "Gold sack", price_b=5, grant_a=2000, sale=ENDED, icon="IconStar"),
] + [mall_row("11%d" % n, "pack", "Gold pack %d" % (n + 1), price_b=5 * (n + 1), grant_a=1000 * (n + 1), icon="IconGems")
     for n in range(5)] + [
    mall_row("12%d" % n, "store", "Gem offer %d" % (n + 1), store="sample.offer%d" % n, grant_b=50 * (n + 1),
             price_text=GEM_OFFER_PRICES[n], hot=1 if n == 3 else 0, icon="IconGems") for n in range(5)] + [
    # The tier page's three membership steps, bought with gems; they show in no list.
    mall_row("13%d" % n, "none", "Member %d" % (n + 1), price_b=TIER_PRICES[n], store="membership.level%d" % (n + 1))
    for n in range(3)]


def mall_panels(pics):
    def pair(name):
        return [ref(pics, name), ref(pics, name + "Pressed")]
    tabs = panel("MallTabs", rect(0, 72, DESIGN_W, 56),
                 [widget(name, RADIO, rect(4 + 96 * i, 0, 92, 48), pair("MallTab")) for i, name in enumerate(TABS)]
                 + [widget("Highlight", CUSTOM, rect(4, 48, 96, 8), [ref(pics, "MallHighlight")])])
    # The highlight steps 120 a tab position over seven positions; the sample's ten tabs stand 96
    # apart and light themselves: it would mark another tab than the lit one.
    tabs["widgets"][-1]["visible"] = False
    tabs["selection"] = 0
    categories = panel("MallCategories", rect(100, 160, 760, 120),
                       [widget("Category%d" % (i + 1), BUTTON, rect(190 * (i % 4), 60 * (i // 4), 180, 48), pair("MallTab"))
                        for i in range(8)])
    icons = [ref(pics, n) for n in ("IconGems", "IconBox", "IconEgg", "IconStar")]
    rows = panel("MallList", rect(100, 140, 760, 420), [
        widget("Frame", IMAGE, rect(0, 0, 760, 80), [ref(pics, "MallRow")]),
        widget("Title", CUSTOM, rect(80, 6, 360, 30), [None]),
        widget("Icon", CUSTOM, rect(10, 10, 60, 60), icons),
        widget("Description", CUSTOM, rect(80, 40, 360, 30), []),
        widget("Hot", CUSTOM, rect(440, 6, 32, 16), [ref(pics, "MallHot")]),
        widget("Ten", CUSTOM, rect(440, 50, 32, 16), [ref(pics, "MallTen")]),
        widget("Price", CUSTOM, rect(480, 0, 160, 80), [None, ref(pics, "MallCurrencyA"), ref(pics, "MallCurrencyB")]),
        widget("Buy", CUSTOM, rect(650, 20, 100, 40), [ref(pics, "MallBuy")]),
        widget("Info", CUSTOM, rect(720, 4, 32, 32), pair("MallInfo")),
    ])
    rows["repeated"] = True
    rows["scroll"].update({"locked": False, "vertical": True, "stepY": 84, "endMarginY": 0})
    # The three membership steps are lit while chosen. The tier information page is not in the
    # sample: its button is hidden. The link is drawn (and answered) by the mall.
    tier = panel("MallTier", rect(100, 140, 760, 420), [
        widget("TierOption0", RADIO, rect(0, 0, 120, 48), pair("MallTab")),
        widget("TierOption1", RADIO, rect(0, 60, 120, 48), pair("MallTab")),
        widget("TierOption2", RADIO, rect(0, 120, 120, 48), pair("MallTab")),
        widget("TierChoice", CUSTOM, rect(200, 0, 300, 160), [ref(pics, "TierChoice%d" % n) for n in range(3)]),
        widget("TierDays", CUSTOM, rect(200, 200, 120, 40), [ref(pics, "TierDays")]),
        widget("TierBuy", BUTTON, rect(560, 300, 100, 40), pair("MallBuy")),
        dict(widget("TierInfo", BUTTON, rect(0, 300, 120, 48), pair("MallTab")), visible=False),
        widget("Link", CUSTOM_BUTTON, rect(200, 300, 120, 48), pair("MallTab")),
    ])
    tier["selection"] = 0
    def offer_page(name, badge):
        widgets = [
            widget("BigPicture", CUSTOM, rect(0, 0, 380, 440), [ref(pics, "OfferBigHot"), ref(pics, "OfferBig")]),
            widget("BigFrame", CUSTOM, rect(0, 0, 380, 440), [ref(pics, "OfferFrame"), ref(pics, "OfferFrame")]),
            widget("BigBuy", CUSTOM, rect(140, 390, 100, 40), [ref(pics, "MallBuy")]),
            widget("GridPictureButton", CUSTOM, rect(400, 0, 230, 200), [ref(pics, "OfferCell")] * 4),
            widget("GridBuy", CUSTOM, rect(465, 150, 100, 40), [ref(pics, "MallBuy")] * 4),
        ]
        if badge:
            widgets += [widget("BigBadge", CUSTOM, rect(300, 10, 32, 16), [ref(pics, "MallHot")]),
                        widget("GridBadge", CUSTOM, rect(630, 10, 32, 16), [ref(pics, "MallHot")]),
                        # Between the grid's rows: over an offer, the offer would take its touch.
                        widget("Link", CUSTOM_BUTTON, rect(600, 200, 120, 40), pair("MallTab")),
                        widget("StoreHidden", BUTTON, rect(250, 390, 120, 40), pair("MallTab"))]
        # The grid's right column reaches the design space's edge; its second row ends above the
        # menu bar.
        return panel(name, rect(40, 124, 920, 440), widgets)
    notice = panel("MallNotice", rect(200, 504, 560, 56), [widget("Notice", CUSTOM, rect(0, 0, 560, 56), [None, ref(pics, "NoticeBox")])])
    header = panel("MallHeader", rect(0, 0, DESIGN_W, 64), [
        widget("Back", BUTTON, rect(820, 8, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
        widget("Second", BUTTON, rect(700, 8, 100, 48), pair("MallTab"))])
    second = panel("MallHeader2", rect(0, 520, DESIGN_W, 40), [widget("Button", BUTTON, rect(8, 0, 96, 40), pair("MallTab"))])
    # The two header buttons lead nowhere in the sample: hidden.
    header["widgets"][1]["visible"] = False
    second["widgets"][0]["visible"] = False
    return [tabs, categories, rows, tier, offer_page("MallStorePage", True), offer_page("MallPackPage", False), notice, header, second]


def draw_panels(pics):
    main = panel("EggDrawMain", rect(280, 140, 400, 360), [
        widget("Title", CUSTOM, rect(20, 10, 360, 30), []),
        widget("Picture", CUSTOM_BUTTON, rect(166, 60, 68, 68), [ref(pics, "EggFrame")]),
        widget("Details", BUTTON, rect(166, 60, 68, 68), [None, None]),
        widget("Name", CUSTOM, rect(20, 140, 360, 30), []),
        widget("Marks", CUSTOM, rect(120, 180, 18, 18), [ref(pics, "MarkOff"), ref(pics, "MarkOn")]),
        widget("Grade", CUSTOM, rect(260, 180, 24, 24), [ref(pics, "Grade%d" % g) for g in range(GRADES)]),
        widget("Buy", BUTTON, rect(60, 290, 120, 48), [ref(pics, "MallBuy"), ref(pics, "MallBuyPressed")]),
        widget("Close", BUTTON, rect(220, 290, 120, 48), [ref(pics, "Button120x48"), ref(pics, "Button120x48Pressed")]),
    ], visible=True)
    back = panel("EggDrawBack", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("Backdrop", CUSTOM, rect(0, 0, DESIGN_W, DESIGN_H), [ref(pics, "EggShade"), ref(pics, "EggPanel")]),
        widget("DetailClose", CUSTOM, rect(0, 0, DESIGN_W, DESIGN_H), [])], visible=True)
    detail = panel("EggDrawDetail", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("CardFront", CUSTOM, rect(160, 116, 288, 407), []),
        widget("CardDetail", CUSTOM, rect(512, 116, 288, 407), [])])
    return [back, main, detail]


def add_to_menu(objects, pics, scripts):
    """Puts the mall's page and panels, the egg draw overlay and the two screens into the menu
    scene's objects; the menu root opens the mall as its shop screen. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    root = behaviour_fields(objects, scripts, "GUIMenuRootStateHandler")
    panels = mall_panels(pics)
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + [{"name": PAGE, "shownPanels": ["CurrencyBarPanel", "MenuBar"] + [
        p["name"] for p in panels if p["name"] not in ("MallCategories", "MallTier", "MallStorePage", "MallPackPage")],
        "preloadPanels": ["MallCategories", "MallTier", "MallStorePage", "MallPackPage"], "active": False}]
    manager["overlays"] = manager["overlays"] + [{"name": DRAW, "content": "#%d" % (SCREENS + 2), "active": False}]
    added = [
        # Back leads to the menu's first screen, home.
        {"m_Script": scripts["GUIShangChengStateHandler"], "backScreen": root["firstScreen"]},
        {"m_Script": scripts["GUIEggDrawStateHandler"]},
        {"m_Script": scripts["GUIPanelSet"], "panels": draw_panels(pics)},
    ]
    root["shopScreen"] = "#%d" % SCREENS
    root["overlayD"] = "#%d" % (SCREENS + 1)
    add_gui_behaviours(objects, SCREENS, added)
    return objects
