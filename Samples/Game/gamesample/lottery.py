"""The menu scene's lottery and event ticket pages: the lottery's backdrop over the whole screen
(its panel first, under the currency and menu bars), two turning lights, the grid of the rarest
prizes, the wheel of twelve slots with its highlight, the two draw buttons in one place (one shows
at a time) and the hidden link; the event page's ticket counter, ticket picture and its two
buttons; the two screens, two free entries of the menu bar and the
texts they name."""
import math

from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, rect
from gamesample.startup import DESIGN_H, DESIGN_W, panel, ref, widget

IMAGE, BUTTON, CUSTOM = 0, 1, 4
# Path ids: pictures 9640-9689, the screens 9690-9691.
PICTURES = 9640
SCREENS = 9690
SCRIPTS = ["GUILotteryStateHandler", "GUIEventTicketStateHandler"]
PAGES = ["LotteryPage", "EventTicketPage"]
# The menu bar's entries of the two screens, taken when free.
# The lottery opens from menu-bar entry 12, the event tickets from home's event buttons.
BAR_ENTRIES = [12]
SCREEN_FIELDS = {"GUIEventTicketStateHandler": {"countSuffix": " tickets"}}

# name -> (width, height, colour)
SOLIDS = {
    "LotteryBackdrop": (16, 16, (40, 20, 60, 255)), "LotteryTitle": (300, 48, (200, 150, 40, 255)),
    "LotterySlot0": (72, 72, (240, 200, 40, 255)), "LotterySlot1": (72, 72, (190, 190, 210, 255)),
    "LotterySlot2": (72, 72, (170, 110, 60, 255)), "LotteryCell": (80, 80, (70, 50, 100, 255)),
    "LotteryDraw": (160, 56, (60, 150, 80, 255)), "LotteryDrawPressed": (160, 56, (40, 110, 60, 255)),
    "LotteryTicket": (160, 56, (200, 120, 40, 255)), "LotteryTicketPressed": (160, 56, (150, 90, 30, 255)),
    "LotteryBack": (100, 40, (90, 90, 120, 255)), "LotteryBackPressed": (100, 40, (60, 60, 90, 255)),
    "EventButton": (200, 60, (40, 100, 170, 255)), "EventButtonPressed": (200, 60, (40, 90, 150, 255)),
    "EventTicket": (120, 120, (230, 180, 60, 255)),
}


def ring(size, border, colour):
    """A square frame: the colour on the border, clear inside."""
    def pixel(x, y):
        inside = border <= x < size - border and border <= y < size - border
        return (0, 0, 0, 0) if inside else colour
    return pixel


def rays(size, colour):
    """Eight light rays from the centre, clear between them, so that a turn shows."""
    def pixel(x, y):
        dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
        if dx * dx + dy * dy > (size / 2) ** 2:
            return (0, 0, 0, 0)
        return colour if int(math.atan2(dy, dx) / (math.pi / 8)) % 2 == 0 else (0, 0, 0, 0)
    return pixel


def pictures(out):
    made = Pictures(out, PICTURES)
    made.add_solids(SOLIDS)
    made.add("LotteryHighlight", 84, 84, ring(84, 6, (255, 255, 255, 255)))
    made.add("LotteryLight", 200, 200, rays(200, (255, 240, 160, 90)))
    assert made.path <= SCREENS
    return made.by_name()


def pair(pics, name):
    return [ref(pics, name), ref(pics, name + "Pressed")]


def lottery_panel(pics):
    return panel("LotteryPanel", rect(0, 0, DESIGN_W, DESIGN_H), [
        widget("LotteryBackground", CUSTOM, rect(0, 0, DESIGN_W, DESIGN_H), [ref(pics, "LotteryBackdrop")]),
        widget("LotteryTitle", IMAGE, rect(40, 80, 300, 48), [ref(pics, "LotteryTitle")]),
        widget("LotteryLightA", CUSTOM, rect(520, 216, 200, 200), [ref(pics, "LotteryLight")]),
        widget("LotteryLightB", CUSTOM, rect(30, 210, 200, 200), [ref(pics, "LotteryLight")]),
        widget("LotteryPrizeGrid", CUSTOM, rect(40, 150, 80, 80), [ref(pics, "LotteryCell")]),
        widget("LotteryWheel", CUSTOM, rect(404, 100, 432, 432),
               [ref(pics, "LotterySlot0"), ref(pics, "LotterySlot1"), ref(pics, "LotterySlot2"), ref(pics, "LotteryHighlight")]),
        widget("LotteryCurrencyButton", BUTTON, rect(230, 470, 160, 56), pair(pics, "LotteryDraw")),
        widget("LotteryTicketButton", BUTTON, rect(230, 470, 160, 56), pair(pics, "LotteryTicket")),
        widget("LotteryLink", BUTTON, rect(230, 400, 160, 56), pair(pics, "LotteryDraw")),
        widget("AllyBackButton", BUTTON, rect(840, 80, 100, 40), pair(pics, "LotteryBack")),
    ])


def event_panel(pics):
    return panel("EventTicketPanel", rect(0, 64, DESIGN_W, 504), [
        widget("EventTicketCount", CUSTOM, rect(380, 40, 200, 40), []),
        widget("EventTicketButton", CUSTOM, rect(420, 90, 120, 120), [ref(pics, "EventTicket")]),
        widget("EventMainButton", BUTTON, rect(380, 240, 200, 60), pair(pics, "EventButton")),
        widget("EventLinkButton", BUTTON, rect(380, 320, 200, 60), pair(pics, "EventButton")),
        widget("AllyBackButton", BUTTON, rect(840, 16, 100, 40), pair(pics, "LotteryBack")),
    ])


def add_to_menu(objects, pics, scripts):
    """Puts the two pages and screens into the menu scene's GUI object; the lottery's panel goes
    first so that its backdrop lies under every other panel. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    groups = {"LotteryPage": lottery_panel(pics), "EventTicketPage": event_panel(pics)}
    manager["panels"] = [groups["LotteryPage"]] + manager["panels"] + [groups["EventTicketPage"]]
    manager["pages"] = manager["pages"] + [
        {"name": page, "shownPanels": [groups[page]["name"], "CurrencyBarPanel", "MenuBar"],
         "preloadPanels": [], "active": False} for page in PAGES]
    add_gui_behaviours(objects, SCREENS, [dict({"m_Script": scripts[name]}, **SCREEN_FIELDS.get(name, {})) for name in SCRIPTS])
    bar = behaviour_fields(objects, scripts, "GUIMenuBarStateHandler")
    for i, entry in enumerate(BAR_ENTRIES):
        if bar is not None and bar["screens"][entry] is None:
            bar["screens"][entry] = "#%d" % (SCREENS + i)
    home = behaviour_fields(objects, scripts, "GUIHomeStateHandler")
    if home is not None and home.get("eventScreen") is None:
        home["eventScreen"] = "#%d" % (SCREENS + SCRIPTS.index("GUIEventTicketStateHandler"))
    return objects


# Texts the two screens name; texts.py keeps any line it already holds.
TEXTS = {
    16: {174: "No event tickets left. Play the latest stage?"},
}
