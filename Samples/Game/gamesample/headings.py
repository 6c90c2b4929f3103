"""Each page of the menu scene (Home) names itself in a heading right of the currency bar's
buttons, and a page whose use is not plain from its buttons has a line saying what to do; their
words are in the label table (labels.HEADINGS, labels.HINTS). Path ids 12200-12219, in the shared
assets."""
from gamesample import labels
from gamesample.common import Pictures, behaviour_fields, rect, solid
from gamesample.startup import panel, ref, widget

PICTURES = 12200
IMAGE = 0
# A heading stands on the pages' ground over a rule, so that it does not read as a button; a line
# on a panel of its own.
GROUND, RULE, BACKING = (24, 32, 64, 255), (120, 150, 230, 255), (40, 48, 80, 255)
HEADING = rect(696, 8, 224, 48)
# The mall's Back stands at the top right: its heading goes between the currency bar's buttons and it.
HEADING_AT = {"ItemMall": rect(692, 8, 120, 48)}
# Each line in free space of its page, clear of what shows or comes up there.
HINT_AT = {"CardPick": rect(40, 480, 720, 40), "Fusion": rect(30, 490, 900, 40), "EventTicketPage": rect(180, 460, 600, 40),
           "UpgradeMenu": rect(180, 450, 600, 40)}
# The blank page under the menu's first screen.
UNNAMED = ("Default",)


def size_name(kind, r):
    return "%s%dx%d" % (kind, r["width"], r["height"])


def boxes():
    return [("Heading", r) for r in [HEADING] + list(HEADING_AT.values())] + [("Hint", r) for r in HINT_AT.values()]


def ruled(h):
    return lambda x, y: RULE if y >= h - 3 else GROUND


def pictures(out):
    made = Pictures(out, PICTURES)
    for kind, w, h in sorted({(kind, r["width"], r["height"]) for kind, r in boxes()}):
        made.add("%s%dx%d" % (kind, w, h), w, h, ruled(h) if kind == "Heading" else solid(BACKING))
    assert made.path <= PICTURES + 20
    return made.by_name()


def add_to_menu(objects, pics, scripts):
    """Gives each page of the menu scene its heading panel and the pages of a line their line
    panel. Returns the objects."""
    manager = behaviour_fields(objects, scripts, "GUIManager")
    for page in manager["pages"]:
        name = page["name"]
        if name in UNNAMED:
            continue
        if name not in labels.HEADINGS:
            raise SystemExit("headings.py: the page %s has no heading in the label table" % name)
        if (name in labels.HINTS) != (name in HINT_AT):
            raise SystemExit("headings.py: the page %s has a line but no place for it, or a place but no line" % name)
        shown = [("Heading", HEADING_AT.get(name, HEADING))] + ([("Hint", HINT_AT[name])] if name in HINT_AT else [])
        for kind, r in shown:
            manager["panels"] = manager["panels"] + [panel("%s %s" % (kind, name), r, [
                widget(kind, IMAGE, rect(0, 0, r["width"], r["height"]), [ref(pics, size_name(kind, r))])])]
            page["shownPanels"] = page["shownPanels"] + ["%s %s" % (kind, name)]
    return objects
