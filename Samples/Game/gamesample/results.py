"""The result screens of the game sample: the stage's BattleResultScreen and the army battle's
FlowResultScreen with their pictures, styles, digit font and message box, made by result_screen()
for any level (the battle levels call it with their own ids), and the ResultScreens test level
that shows both in fixed states for the golden captures.

Path ids: shared pictures 3000-3079, the ResultScreens level 3100-3199."""
from gamesample.common import rect, shared, solid, texture

PICTURE_BASE = 3000
LEVEL_BASE = 3100
LEVEL_LIMIT = 3200
SCRIPTS = ["BattleResultScreen", "FlowResultScreen", "GUILabelPlacer", "GUIDrawUtil"]

# name -> (width, height, colour)
PICTURES = {
    "Bar": (8, 8, (16, 16, 24, 255)), "Background": (64, 64, (36, 52, 86, 255)),
    "Frame": (72, 70, (210, 190, 120, 255)), "Gold": (24, 24, (240, 200, 40, 255)),
    "Gem": (31, 24, (80, 200, 240, 255)), "Star": (27, 24, (255, 220, 60, 255)),
    "EmptyStar": (27, 24, (90, 90, 90, 255)), "Button": (32, 32, (70, 130, 70, 255)),
    "ButtonPressed": (32, 32, (40, 90, 40, 255)), "Box": (32, 32, (24, 30, 48, 230)),
    "Panel": (32, 32, (60, 70, 110, 255)), "Highlight": (71, 70, (255, 255, 255, 110)),
    "NamePlate": (194, 46, (90, 60, 40, 255)), "GaugeBack": (242, 23, (30, 30, 30, 255)),
    "GaugeFill": (242, 23, (80, 220, 90, 255)), "LevelBadge": (102, 58, (150, 40, 40, 255)),
    "EmptySlot": (8, 8, (50, 50, 60, 255)), "Close": (105, 53, (180, 60, 60, 255)),
    "Spin": (135, 118, (200, 120, 40, 255)), "Title": (200, 37, (120, 80, 160, 255)),
    "Banner": (260, 54, (90, 60, 130, 255)), "Destination": (93, 105, (60, 110, 150, 255)),
    "Experience": (62, 62, (160, 90, 220, 255)),
}
# A 3 x 5 bitmap per glyph, rows top down; drawn at 4 pixels a dot.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "%": ["#.#", "..#", ".#.", "#..", "#.#"], ",": ["...", "...", "...", ".#.", "#.."],
    "-": ["...", "...", "###", "...", "..."],
}
FIRST_CHAR = ord("%")
LAST_CHAR = ord("9")
DOT = 4


def glyph_pixel(rows):
    def pixel(x, y):
        on = rows[y // DOT][x // DOT] == "#"
        return (255, 255, 255, 255) if on else (0, 0, 0, 0)
    return pixel


def pictures(out):
    """name -> shared texture object, the glyphs as "Glyph<code>"."""
    made = {}
    for i, name in enumerate(sorted(PICTURES)):
        w, h, colour = PICTURES[name]
        made[name] = texture(out, "Result" + name, PICTURE_BASE + i, w, h, solid(colour))
    base = PICTURE_BASE + len(PICTURES)
    for i, char in enumerate(sorted(GLYPHS)):
        made["Glyph%d" % ord(char)] = texture(out, "ResultGlyph%d" % ord(char), base + i, 3 * DOT, 5 * DOT,
                                              glyph_pixel(GLYPHS[char]))
    if base + len(GLYPHS) > LEVEL_BASE - 20:
        raise ValueError("the result pictures run past their ids")
    return made


def pic(pics, name):
    return shared(pics[name]["path"])


def state(background=None, colour=(1, 1, 1, 1)):
    return {"m_Background": background, "m_TextColor": {"r": colour[0], "g": colour[1], "b": colour[2], "a": colour[3]}}


def offset(n):
    return {"m_Left": n, "m_Right": n, "m_Top": n, "m_Bottom": n}


def style(name, normal=None, pressed=None, alignment=4, colour=(1, 1, 1, 1), font=None):
    """A style drawn from our pictures: normal, and pressed for the active looks; its words in the
    skin's font, or in the shared font given."""
    active = pressed if pressed is not None else normal
    made = {
        "m_Name": name,
        "m_Normal": state(normal, colour), "m_Hover": state(normal, colour), "m_Active": state(active, colour),
        "m_Focused": state(normal, colour), "m_OnNormal": state(normal, colour), "m_OnHover": state(normal, colour),
        "m_OnActive": state(active, colour), "m_OnFocused": state(normal, colour),
        "m_Border": offset(0), "m_Padding": offset(2), "m_Margin": offset(0), "m_Overflow": offset(0),
        "m_ImagePosition": 0, "m_FontSize": 0, "m_Alignment": alignment, "m_WordWrap": True, "m_Clipping": 1,
        "m_FixedHeight": 0.0, "m_StretchWidth": True}
    if font is not None:
        made["m_Font"] = shared(font)
    return made


def image(pics, name, r):
    return {"texture": pic(pics, name), "rect": r}


def prize(kind, low, high, weight=1):
    return {"item": None, "unit": None, "kind": kind, "value": low, "baseValue": high, "extra": weight}


def panel(**fields):
    body = {"enabled": 0, "available": 0, "price1": 0, "price2": 0, "shown": 0, "shownAt": 0.0, "seed": 0,
            "isDecided": 0, "candidates": []}
    body.update(fields)
    return body


def result_screen(level, name, pics, scripts, texts, flow=False, screen_fields=None, active=1):
    """A result screen object in a level of the stage module's Level kind: the screen, its message
    box and its digit font as behaviours of one object; returns the screen's reference."""
    box, button, pressed = pic(pics, "Box"), pic(pics, "Button"), pic(pics, "ButtonPressed")
    path = level.next
    screen_ref, placer_ref, font_ref = "#%d" % (path + 2), "#%d" % (path + 3), "#%d" % (path + 4)
    styles = {
        "closeButtonStyle": style("Close", pic(pics, "Close")),
        "exitMenuBoxStyle": style("ExitBox", box, alignment=1),
        "exitDestination1Style": style("Exit1", pic(pics, "Destination")),
        "exitDestination2Style": style("Exit2", pic(pics, "Destination")),
        "exitDestination3Style": style("Exit3", pic(pics, "Destination")),
        "counterBoxStyle": style("Counter", box, alignment=5),
        "secondRouletteFrameStyle": style("SecondFrame", pic(pics, "Panel")),
        "spinButtonStyle": style("Spin", pic(pics, "Spin"), button),
        "listBoxStyle": style("ListBox", pic(pics, "Panel"), alignment=1),
        "listSliderStyle": style("Slider", box), "listThumbStyle": style("Thumb", button),
        "rouletteBoxStyle": style("RouletteBox", box), "rouletteInnerBoxStyle": style("RouletteInner", pic(pics, "Panel")),
        "rouletteTitleStyle": style("RouletteTitle", pic(pics, "Title")), "rouletteOkStyle": style("RouletteOk", button, pressed),
        "rouletteSlotButtonStyle": style("SlotButton"), "nameStyle": style("Name", alignment=3),
        "rewardIconStyle": style("RewardIcon"), "detailLabelStyle": style("DetailLabel", alignment=3),
    }
    screen = {
        "m_Script": scripts["FlowResultScreen" if flow else "BattleResultScreen"],
        "barTexture": pic(pics, "Bar"), "backgroundTexture": pic(pics, "Background"),
        "numberFont": font_ref, "levelFont": font_ref, "messageBoxDrawer": placer_ref, "textSource": texts,
        "currency1Icon": pic(pics, "Gold"), "currency2Icon": pic(pics, "Gem"), "kind6Icon": pic(pics, "Experience"),
        "rouletteFrameTexture": pic(pics, "Frame"), "listHighlightTexture": pic(pics, "Highlight"),
        "secondRouletteTitleTexture": pic(pics, "Title"), "secondRouletteBannerTexture": pic(pics, "Banner"),
        "namePlateTexture": pic(pics, "NamePlate"), "expGaugeBackTexture": pic(pics, "GaugeBack"),
        "expGaugeFillTexture": pic(pics, "GaugeFill"), "levelBadgeTexture": pic(pics, "LevelBadge"),
        "emptySlotTexture": pic(pics, "EmptySlot"), "starTexture": pic(pics, "Star"),
        "emptyStarTexture": pic(pics, "EmptyStar"),
        "decoration1": image(pics, "Panel", rect(30, 160, 300, 56)),
        "decoration2": image(pics, "EmptySlot", rect(0, 0, 0, 0)),
        "decoration3": image(pics, "EmptySlot", rect(0, 0, 0, 0)),
        "decoration4": image(pics, "EmptySlot", rect(0, 0, 0, 0)),
        "statusDecoration": image(pics, "EmptySlot", rect(0, 0, 0, 0)),
    }
    screen.update(styles)
    if flow:
        # The army battle's outcome word and the captions of its two amounts.
        # The outcome in the large font: the style's own font decides a wrapped text's size.
        from gamesample.menu import LARGE_FONT
        screen.update({"outcomeStyle": style("Outcome", font=LARGE_FONT), "captionStyle": style("Caption", alignment=3)})
        # The player's level on a badge of the picture's size, worded "Level" above the number.
        screen.update({"levelBadgeRect": rect(30, 4, 110, 84), "levelCaptionRect": rect(55, 8, 80, 24),
                       "levelNumberRect": rect(30, 36, 110, 43)})
    screen.update(screen_fields or {})
    placer = {"m_Script": scripts["GUILabelPlacer"], "m_Enabled": 0, "boxStyle": style("Message", box),
              "centerButtonStyle": style("MessageOk", button, pressed),
              "leftButtonStyle": style("MessageLeft", button, pressed),
              "rightButtonStyle": style("MessageRight", pic(pics, "Close")), "x": 200, "y": 170}
    glyphs = [pic(pics, "Glyph%d" % c) if ("Glyph%d" % c) in pics else None for c in range(FIRST_CHAR, LAST_CHAR + 1)]
    font = {"m_Script": scripts["GUIDrawUtil"], "m_Enabled": 0, "glyphs": glyphs, "firstChar": FIRST_CHAR,
            "spacing": 2.0, "spaceWidth": 8.0, "lineHeight": 20.0}
    level.add(name, [screen, placer, font], active=active)
    return screen_ref


def result_level(pics, scripts, text_script, text_asset):
    """Both screens in fixed states: the stage's won with its free roulette decided, and the army
    battle's (disabled until a test shows it) with a paid spin offered over 26 prizes and reward pools
    of three sources; their texts
    from the sample's text table."""
    from gamesample.stage import Level
    level = Level(LEVEL_BASE, LEVEL_LIMIT)
    ids = level.add("Result Texts", [{"m_Script": text_script, "tables": [
        {"name": "", "label": "", "source": text_asset, "sections": []}], "currentIndex": 0, "loadOnDemand": 1}])
    texts = "#%d" % ids[1]
    decided = {"reference": prize(1, 50, 50), "extra": 50}
    # Left unset, it takes the scene's (empty) snapshot when it first draws.
    result_screen(level, "StageResult", pics, scripts, texts, screen_fields={
        "isSetUp": 0, "isVictory": 1, "amount0": 10, "amount1": 120, "amount2": 350, "showCloseButton": 1,
        "firstRoulette": panel(enabled=1, isDecided=1, decided=decided, candidates=[prize(1, 50, 50)]),
        "secondRoulette": panel(enabled=1, available=1, price1=20, price2=5, candidates=[prize(2, 5, 5)])})
    prizes = [prize(1 + i % 2, 10 * (i + 1), 10 * (i + 1)) for i in range(26)]
    result_screen(level, "FlowResult", pics, scripts, texts, flow=True, screen_fields={
        "m_Enabled": 0, "isSetUp": 1, "isVictory": 0, "amount0": 100, "amount1": 100, "amount2": 100, "showCloseButton": 0,
        "secondRoulette": panel(enabled=1, available=1, price2=10, candidates=prizes),
        "rewards": {"winRewardPool": [prize(1, 100, 300, 3), prize(2, 5, 5, 1), prize(6, 50, 50, 2)],
                    "extraRewardPool": prizes[:10], "lossRewardPool": prizes[:5], "currencySound": None}})
    return level.objects
