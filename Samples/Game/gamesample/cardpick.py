"""The menu scene's card pick page: five cards 191 apart over the hidden holder of the fourteen
prize pictures, the pick highlight, the shuffle banner, the three pay buttons (second, third and
later picks) and the back button; the screen on the GUI object, reached from
a free entry of the menu bar."""
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, rect, solid
from gamesample.startup import DESIGN_W, panel, ref, widget

# Path ids: pictures 12100-12149, the screen 12150.
PICTURES = 12100
SCREEN = 12150
IMAGE, BUTTON, CUSTOM = 0, 1, 4
PAGE = "CardPick"
PANEL = "CardPickPanel"
BAR_ENTRY = 8
PRIZE_PICTURES = 14
CARD_W, CARD_H, CARD_STEP, CARD_Y = 180, 250, 191, 60
CAPTION_H = 64
# The middle card stands where the cards gather, x 385.
FIRST_CARD_X = 385 - 2 * CARD_STEP
PAY_BUTTONS = ["PaySecondPick", "PayThirdPick", "PayLaterPick"]

# name -> (width, height, colour)
SOLIDS = {
    "CardPickBack": (CARD_W, CARD_H, (40, 50, 120, 255)),
    "CardPickHighlight": (CARD_W, CARD_H, (250, 230, 90, 110)),
    "CardPickBanner": (300, 50, (200, 80, 60, 255)),
    "CardPickGold": (160, 60, (220, 170, 40, 255)), "CardPickGoldPressed": (160, 60, (180, 130, 20, 255)),
    "CardPickGems": (160, 60, (60, 170, 220, 255)), "CardPickGemsPressed": (160, 60, (30, 120, 180, 255)),
    "CardPickExit": (120, 48, (90, 90, 110, 255)), "CardPickExitPressed": (120, 48, (60, 60, 80, 255)),
    # The plate under a face-up card's prize words.
    "CardPickPlate": (CARD_W, CAPTION_H, (20, 24, 48, 255)),
}


def prize_picture(n):
    """A framed card face of its own colour with n + 1 marks down its middle, so that no two look alike."""
    colour = (60 + (n * 53) % 190, 200 - (n * 37) % 150, 80 + (n * 71) % 170, 255)
    light = (240, 240, 230, 255)

    def pixel(x, y):
        if x < 6 or y < 6 or x >= CARD_W - 6 or y >= CARD_H - 6:
            return light
        if 80 <= x < 100 and 20 <= y < 20 + 15 * (n + 1) and (y - 20) % 15 < 10:
            return light
        return colour
    return pixel


def pictures(out):
    made = Pictures(out, PICTURES)
    for name in sorted(SOLIDS):
        w, h, colour = SOLIDS[name]
        made.add(name, w, h, solid(colour))
    for n in range(PRIZE_PICTURES):
        made.add("CardPickPrize%d" % n, CARD_W, CARD_H, prize_picture(n))
    assert made.path <= SCREEN
    return made.by_name()


def card_panel(pics):
    pay = [("CardPickGold", "CardPickGoldPressed")] * 2 + [("CardPickGems", "CardPickGemsPressed")]
    return panel(PANEL, rect(0, 64, DESIGN_W, 504), [
        widget("CardPictures", CUSTOM, rect(0, 0, 1, 1), [ref(pics, "CardPickPrize%d" % n) for n in range(PRIZE_PICTURES)]),
        widget("ShuffleBanner", CUSTOM, rect(330, 4, 300, 50), [ref(pics, "CardPickBanner")])] + [
        widget("Card%d" % i, CUSTOM, rect(FIRST_CARD_X + CARD_STEP * i, CARD_Y, CARD_W, CARD_H), [ref(pics, "CardPickBack")])
        for i in range(5)] + [
        widget("PickHighlight", CUSTOM, rect(FIRST_CARD_X, CARD_Y, CARD_W, CARD_H), [ref(pics, "CardPickHighlight")]),
        # The first card's prize words at the foot of its face; the screen steps them to each card.
        widget("PrizeCaption", CUSTOM, rect(FIRST_CARD_X, CARD_Y + CARD_H - CAPTION_H, CARD_W, CAPTION_H),
               [ref(pics, "CardPickPlate")])] + [
        widget(name, CUSTOM, rect(400, 340, 160, 60), [ref(pics, a), ref(pics, b)]) for name, (a, b) in zip(PAY_BUTTONS, pay)] + [
        widget("Back", BUTTON, rect(800, 440, 120, 48), [ref(pics, "CardPickExit"), ref(pics, "CardPickExitPressed")])])


def add_to_menu(objects, pics, scripts):
    """Puts the card pick page and its screen into the menu scene's GUI object and gives the screen
    a free entry of the menu bar. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    panels = [card_panel(pics)]
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + [{"name": PAGE, "shownPanels": ["CurrencyBarPanel", "MenuBar"] + [p["name"] for p in panels],
                                            "preloadPanels": [], "active": False}]
    add_gui_behaviours(objects, SCREEN, [{"m_Script": scripts["GUICardPickStateHandler"]}])
    bar = behaviour_fields(objects, scripts, "GUIMenuBarStateHandler")
    if bar is not None and bar["screens"][BAR_ENTRY] is None:
        bar["screens"][BAR_ENTRY] = "#%d" % SCREEN
    return objects
