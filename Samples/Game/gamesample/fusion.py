"""The fusion page of the menu scene: the six ingredient slots (each the ingredient's portrait, with
a veil over the ones the player lacks), the result's card and the fuse button; the
screen on the GUI object, reached from the menu bar; the one recipe in the character scene's game
data and the screen's text lines. Path ids 11600-11649, in the shared assets and the menu scene."""
from gamesample import characters
from gamesample.common import Pictures, add_gui_behaviours, behaviour_fields, rect, shared, solid
from gamesample.startup import DESIGN_W, panel, ref, widget

PICTURES = 11600
SCREEN = 11620
PAGE = "Fusion"
PANEL = "FusionPanel"
IMAGE, BUTTON, CUSTOM = 0, 1, 4
BAR_ENTRY = 13
INGREDIENTS = [1001, 1002, 1003, 1004, 1005, 1007]
RESULT, RESULT_LEVEL = 1041, 1
TEXTS = {16: {160: "An ingredient is missing. Draw more characters?", 161: "Fuse these six characters into one?",
              173: "The fusion worked. See your team?"}}


def pictures(out):
    made = Pictures(out, PICTURES)
    made.add("FusionVeil", 100, 100, solid((0, 0, 0, 170)))
    made.add("FusionBack", 420, 300, solid((50, 40, 70, 255)))
    assert made.path <= SCREEN
    return made.by_name()


def portrait(ident):
    return shared(next(p for i, p, _ in characters.picture_paths() if i == ident))


def fusion_panel(pics):
    slots = []
    for n, ident in enumerate(INGREDIENTS):
        # The picture for recipe 0 first; the screen draws its missing veil from texture 3.
        textures = [portrait(ident), None, None, ref(pics, "FusionVeil")]
        slots.append(widget("Ingredient%d" % (n + 1), CUSTOM, rect(50 + 130 * (n % 3), 30 + 140 * (n // 3), 100, 100), textures))
    return panel(PANEL, rect(0, 64, DESIGN_W, 504), [
        widget("FusionBack", IMAGE, rect(30, 10, 420, 300), [ref(pics, "FusionBack")])] + slots + [
        widget("ResultCard", CUSTOM, rect(560, 10, 288, 407), []),
        widget("FuseButton", BUTTON, rect(140, 340, 200, 60), [ref(pics, "Button200x60"), ref(pics, "Button200x60Pressed")])])


def add_to_menu(objects, pics, scripts):
    """Puts the fusion page and its screen into the menu scene's objects. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    panels = [fusion_panel(pics)]
    manager["panels"] = manager["panels"] + panels
    manager["pages"] = manager["pages"] + [{"name": PAGE, "shownPanels": ["CurrencyBarPanel", "MenuBar"] + [p["name"] for p in panels],
                                            "preloadPanels": [], "active": False}]
    add_gui_behaviours(objects, SCREEN, [{"m_Script": scripts["GUIFusionStateHandler"]}])
    bar = behaviour_fields(objects, scripts, "GUIMenuBarStateHandler")
    if bar is not None and bar["screens"][BAR_ENTRY] is None:
        bar["screens"][BAR_ENTRY] = "#%d" % SCREEN
    return objects


def add_recipe(objects, scripts):
    """Gives the character scene's game data the recipe. Returns the objects."""
    def record(ident):
        return "#%d" % (characters.record_path(ident) + 2)
    data = behaviour_fields(objects, scripts, "GameDataManager")
    data["fusionRecipes"] = [{"ingredients": [record(i) for i in INGREDIENTS], "result": record(RESULT), "resultLevel": RESULT_LEVEL}]
    return objects
