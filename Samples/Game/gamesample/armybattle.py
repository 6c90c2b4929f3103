"""The army battle scene: the flow manager with its controls as touch buttons, digit fonts for the
round and the troop totals, the side names, turn-order entries, HUD anchors, the camera, and two
frame sets of three-frame sprite strips for the squads' figures. The pictures, frames and the quad
are shared assets; the squad and figure templates are scene objects; the result screen comes from
the results module. The battle itself comes from the set-up the menus leave in the game data."""
from gamesample import results, stage
from gamesample.startup import TEXT_ROOT
from gamesample.common import shared, solid, texture
from gamesample.startup import DESIGN_H, DESIGN_W

# Shared assets take 2800-2829, the scene's objects 2830-2999 (the two templates first).
DIGIT_BASE = 2800
STRIP_A, STRIP_B = 2810, 2811
BUTTON, BUTTON_PRESSED, BUTTON_DISABLED = 2812, 2813, 2814
BAR, FRAME_LEFT, FRAME_RIGHT = 2815, 2816, 2817
SPEED_ICON_BASE = 2818
MATERIAL_BASE = 2822
QUAD = 2828
FIGURE = 2830
SQUAD = 2842
SCENE_BASE = 2850
SCENE_END = 3000

PARTICLE_SHADER = {"file": "library/vorna default resources", "path": 203}
DEFAULT_FONT = {"file": "library/vorna default resources", "path": 10102}
BUTTONS = ["replay", "slower", "pause", "faster", "play", "skip", "resultHoldArea", "result"]
FRAMES = 3
STRIP_W, STRIP_H = 32, 48
SLOTS = 2

# Seven segments per digit: top, top left, top right, middle, bottom left, bottom right, bottom.
SEGMENTS = ["1110111", "0010010", "1011101", "1011011", "0111010", "1101011", "1101111", "1010010", "1111111", "1111011"]


def digit_pixel(d):
    on = SEGMENTS[d]

    def pixel(x, y):
        lit = ((on[0] == "1" and y <= 1 and 2 <= x <= 9) or (on[3] == "1" and 7 <= y <= 8 and 2 <= x <= 9) or
               (on[6] == "1" and y >= 14 and 2 <= x <= 9) or (on[1] == "1" and x <= 1 and 1 <= y <= 7) or
               (on[2] == "1" and x >= 10 and 1 <= y <= 7) or (on[4] == "1" and x <= 1 and 8 <= y <= 14) or
               (on[5] == "1" and x >= 10 and 8 <= y <= 14))
        return (250, 250, 240, 255) if lit else (0, 0, 0, 0)
    return pixel


def strip_pixel(body, trim):
    """Three poses side by side: the weapon arm down, level and raised."""
    def pixel(x, y):
        frame, fx = divmod(x, STRIP_W)
        head = (fx - 16) ** 2 + (y - 9) ** 2 <= 36
        torso = 11 <= fx <= 21 and 16 <= y <= 34
        legs = (12 <= fx <= 14 or 18 <= fx <= 20) and 35 <= y <= 46
        arm_y = (30, 22, 12)[frame]
        arm = 22 <= fx <= 28 and arm_y <= y <= arm_y + 3
        if head or torso or legs:
            return body + (255,)
        if arm:
            return trim + (255,)
        return (0, 0, 0, 0)
    return pixel


def pictures(out):
    made = [texture(out, "ArmyDigit%d" % d, DIGIT_BASE + d, 12, 16, digit_pixel(d)) for d in range(10)]
    made.append(texture(out, "SoldierStripA", STRIP_A, STRIP_W * FRAMES, STRIP_H, strip_pixel((200, 70, 60), (230, 230, 235))))
    made.append(texture(out, "SoldierStripB", STRIP_B, STRIP_W * FRAMES, STRIP_H, strip_pixel((60, 110, 210), (240, 200, 60))))
    made.append(texture(out, "BattleButton", BUTTON, 64, 40, solid((70, 90, 120, 255))))
    made.append(texture(out, "BattleButtonPressed", BUTTON_PRESSED, 64, 40, solid((120, 150, 200, 255))))
    made.append(texture(out, "BattleButtonDisabled", BUTTON_DISABLED, 64, 40, solid((60, 60, 60, 160))))
    made.append(texture(out, "TroopBar", BAR, 8, 8, solid((90, 220, 110, 255))))
    made.append(texture(out, "TurnFrameLeft", FRAME_LEFT, 48, 48, solid((60, 110, 210, 255))))
    made.append(texture(out, "TurnFrameRight", FRAME_RIGHT, 48, 48, solid((200, 70, 60, 255))))
    for i, colour in enumerate([(120, 120, 120), (240, 240, 240), (240, 200, 60), (240, 120, 40)]):
        made.append(texture(out, "SpeedIcon%d" % i, SPEED_ICON_BASE + i, 32, 32, solid(colour + (255,))))
    return made


def frame_material(n, strip, frame):
    name = "SoldierFrame%d" % n
    return {"class": "Material", "name": name, "path": MATERIAL_BASE + n, "fields": {
        "m_Name": name, "m_Shader": PARTICLE_SHADER,
        "m_SavedProperties": {
            "m_TexEnvs": [{"first": {"name": "_MainTex"}, "second": {
                "m_Texture": "#%d" % strip, "m_Scale": {"x": 1.0 / FRAMES, "y": 1}, "m_Offset": {"x": frame / float(FRAMES), "y": 0}}}],
            "m_Colors": [{"first": {"name": "_TintColor"}, "second": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 0.5}}]}}}


def quad_mesh():
    """A 1 x 1.5 upright quad standing on its base, facing -z."""
    return {"class": "Mesh", "name": "SoldierQuad", "path": QUAD, "fields": {
        "m_Name": "SoldierQuad", "vertices": [[-0.5, 0, 0], [-0.5, 1.5, 0], [0.5, 1.5, 0], [0.5, 0, 0]],
        "normals": [[0, 0, -1]] * 4, "uv": [[0, 0], [0, 1], [1, 1], [1, 0]], "subMeshes": [{"triangles": [0, 1, 2, 0, 2, 3]}]}}


def vector(x, y, z):
    return {"x": x, "y": y, "z": z}


def node(path, name, components, father=None, children=(), position=(0, 0, 0), scale=(1, 1, 1), active=1):
    """A game object at path, its transform at path + 1; components are (class, path) pairs."""
    objects = [
        {"class": "GameObject", "name": name, "path": path, "fields": {
            "m_Component": [{"first": "Transform", "second": "#%d" % (path + 1)}] +
                           [{"first": c, "second": "#%d" % p} for c, p in components],
            "m_Name": name, "m_IsActive": active}},
        {"class": "Transform", "path": path + 1, "fields": dict(
            {"m_GameObject": "#%d" % path, "m_LocalPosition": vector(*position), "m_LocalScale": vector(*scale),
             "m_Children": ["#%d" % c for c in children]}, **({"m_Father": "#%d" % father} if father else {}))},
    ]
    return objects


def behaviour(path, owner, script, fields):
    body = {"m_GameObject": "#%d" % owner, "m_Enabled": 1, "m_Script": script}
    body.update(fields)
    return {"class": "MonoBehaviour", "path": path, "fields": body}


def gui_texture(path, owner, picture, colour=(0.5, 0.5, 0.5, 0.5)):
    """A picture sized by its transform, so the layout follows the screen."""
    r, g, b, a = colour
    return {"class": "GUITexture", "path": path, "fields": {
        "m_GameObject": "#%d" % owner, "m_Enabled": 1, "m_Texture": picture,
        "m_Color": {"r": r, "g": g, "b": b, "a": a},
        "m_PixelInset": {"x": 0, "y": 0, "width": 0, "height": 0}}}


def placed(rect):
    """Position and scale of a design-space rectangle (x, y from the bottom left, width, height)."""
    x, y, w, h = rect
    return {"position": ((x + w / 2.0) / DESIGN_W, (y + h / 2.0) / DESIGN_H, 0),
            "scale": (w / float(DESIGN_W), h / float(DESIGN_H), 1)}


def sprite(path, father, name, x):
    return node(path, name, [("MeshFilter", path + 2), ("MeshRenderer", path + 3)], father=father, position=(x, 0, 0)) + [
        {"class": "MeshFilter", "path": path + 2, "fields": {"m_GameObject": "#%d" % path, "m_Mesh": shared(QUAD)}},
        {"class": "MeshRenderer", "path": path + 3, "fields": {
            "m_GameObject": "#%d" % path, "m_Enabled": 0, "m_Materials": [shared(MATERIAL_BASE)]}}]


def prefabs(scripts):
    """The figure (two sprite layers side by side) and the squad (its HUD panel a child with the
    commander's portrait): templates the battle copies, kept below the field with their pictures
    off; neither runs anything of its own."""
    objects = node(FIGURE, "SoldierFigurePrefab", [("MonoBehaviour", FIGURE + 2)], children=(FIGURE + 4, FIGURE + 8),
                   position=(0, -100, 0))
    objects.append(behaviour(FIGURE + 2, FIGURE, scripts["SoldierFigure"],
                             {"spriteA": "#%d" % (FIGURE + 6), "spriteB": "#%d" % (FIGURE + 10)}))
    objects += sprite(FIGURE + 3, FIGURE + 1, "SpriteA", -0.3)
    objects += sprite(FIGURE + 7, FIGURE + 1, "SpriteB", 0.3)
    objects += node(SQUAD, "SquadPrefab", [("MonoBehaviour", SQUAD + 2)], children=(SQUAD + 4,), position=(0, -100, 0))
    objects.append(behaviour(SQUAD + 2, SQUAD, scripts["SoldierGroup"], {
        "leaderPrefab": "#%d" % (FIGURE + 2), "soldierPrefab": "#%d" % (FIGURE + 2), "hudRoot": "#%d" % (SQUAD + 3),
        "portrait": "#%d" % (SQUAD + 7), "portraitColour": {"r": 1, "g": 1, "b": 1, "a": 1}}))
    objects += node(SQUAD + 3, "SquadHud", [], father=SQUAD + 1, children=(SQUAD + 6,))
    objects += node(SQUAD + 5, "SquadPortrait", [("GUITexture", SQUAD + 7)], father=SQUAD + 4,
                    scale=placed((0, 0, 40, 40))["scale"])
    objects.append(gui_texture(SQUAD + 7, SQUAD + 5, None))
    objects[-1]["fields"]["m_Enabled"] = 0
    return objects


def assets(out):
    made = pictures(out)
    for n in range(2 * FRAMES):
        made.append(frame_material(n, STRIP_A if n < FRAMES else STRIP_B, n % FRAMES))
    made.append(quad_mesh())
    for o in made:
        assert DIGIT_BASE <= o["path"] < FIGURE, o
    return made


class Scene:
    def __init__(self):
        self.objects = []
        self.next = SCENE_BASE

    def take(self, n):
        at = self.next
        self.next += n
        assert self.next <= SCENE_END, "the army battle scene ran out of its path ids"
        return at

    def picture(self, name, picture, rect):
        """A GUI picture of its own object over a design-space rectangle; the GUITexture's path."""
        at = self.take(3)
        self.objects += node(at, name, [("GUITexture", at + 2)], **placed(rect))
        self.objects.append(gui_texture(at + 2, at, picture))
        return at + 2


def battle_scene(scripts, result_pics):
    """The scene; result_pics are the result screens' pictures (results.pictures)."""
    s = Scene()
    s.objects += prefabs(scripts)
    camera = s.take(4)
    s.objects += node(camera, "BattleCamera", [("Camera", camera + 2), ("GUILayer", camera + 3)], position=(0, 13, -24))
    s.objects[-1]["fields"]["m_LocalRotation"] = {"x": 0.2164, "y": 0, "z": 0, "w": 0.9763}
    s.objects.append({"class": "Camera", "path": camera + 2, "fields": {
        "m_GameObject": "#%d" % camera, "m_Enabled": 1, "m_BackGroundColor": {"r": 0.35, "g": 0.45, "b": 0.3, "a": 1},
        "m_ClearFlags": 2, "field of view": 50, "near clip plane": 0.3, "far clip plane": 200}})
    s.objects.append({"class": "GUILayer", "path": camera + 3, "fields": {"m_GameObject": "#%d" % camera, "m_Enabled": 1}})

    light = s.take(3)
    s.objects += node(light, "BattleLight", [("Light", light + 2)])
    s.objects[-1]["fields"]["m_LocalRotation"] = {"x": 0.4226, "y": 0.2, "z": 0, "w": 0.8839}
    s.objects.append({"class": "Light", "path": light + 2, "fields": {
        "m_GameObject": "#%d" % light, "m_Enabled": 1, "m_Type": 1, "m_Color": {"r": 1, "g": 0.97, "b": 0.9, "a": 1},
        "m_Intensity": 0.8}})

    digits = s.take(3)
    s.objects += node(digits, "Digits", [("MonoBehaviour", digits + 2)])
    s.objects.append(behaviour(digits + 2, digits, scripts["GUIDrawUtil"], {
        "glyphs": [shared(DIGIT_BASE + d) for d in range(10)], "firstChar": 48, "spacing": 1, "spaceWidth": 12, "lineHeight": 16}))

    sets = s.take(4)
    s.objects += node(sets, "FrameSets", [("MonoBehaviour", sets + 2), ("MonoBehaviour", sets + 3)])
    for k in range(2):
        frames = [shared(MATERIAL_BASE + k * FRAMES + f) for f in range(FRAMES)]
        # Idle shows the first pose; walk, attack, fall and hit run through all three.
        lists = [{"frames": frames[:1]}] + [{"frames": frames}] * 4
        s.objects.append(behaviour(sets + 2 + k, sets, scripts["SoldierFrameSet"], {
            "lists": lists, "classCode": 1, "flagA": False, "flagB": k == 1, "weaponKind": 0, "secondaryWeaponKind": 0}))

    round_digits = [s.picture("RoundDigit%d" % i, None, (440 + 14 * i, 590, 12, 16)) for i in range(2)]
    troop_digits = {}
    for side, x in (("left", 40), ("right", 840)):
        troop_digits[side] = [s.picture("%sTroopDigit%d" % (side, i), None, (x + 14 * i, 600, 12, 16)) for i in range(4)]

    anchors = {}
    for side, x in (("left", 0.1), ("right", 0.8)):
        anchors[side] = []
        for i in range(SLOTS):
            at = s.take(2)
            s.objects += node(at, "%sHudAnchor%d" % (side, i), [], position=(x, 0.75 - 0.12 * i, 0))
            anchors[side].append(at + 1)

    gauges = {}
    for name, inset in (("roundGaugeA", (420, 570, 120, 8)), ("leftTroopGauge", (40, 580, 160, 8)),
                        ("rightTroopGauge", (760, 580, 160, 8))):
        # The gauge's object spans the rectangle; its bar is a child whose scale is the fill.
        at = s.take(6)
        s.objects += node(at, name, [("MonoBehaviour", at + 2)], children=(at + 4,), **placed(inset))
        s.objects += node(at + 3, name + "Bar", [("GUITexture", at + 5)], father=at + 1)
        s.objects.append(gui_texture(at + 5, at + 3, shared(BAR)))
        s.objects.append(behaviour(at + 2, at, scripts["GUIGauge"], {
            "bar": "#%d" % (at + 5), "anchor": 0, "vertical": False, "value": 1,
            "rect": {"x": inset[0], "y": DESIGN_H - inset[1] - inset[3], "width": inset[2], "height": inset[3]}}))
        gauges[name] = at + 2

    buttons = {}
    for i, name in enumerate(BUTTONS):
        at = s.take(4)
        x, y = 40 + 80 * (i % 6), 20 + 50 * (i // 6)
        s.objects += node(at, name + "Button", [("GUITexture", at + 2), ("MonoBehaviour", at + 3)], **placed((x, y, 64, 40)))
        s.objects.append(gui_texture(at + 2, at, shared(BUTTON)))
        s.objects.append(behaviour(at + 3, at, scripts["GuiButton"], {
            "normalTexture": shared(BUTTON), "pressedTexture": shared(BUTTON_PRESSED), "disabledTexture": shared(BUTTON_DISABLED),
            "guiTexture": "#%d" % (at + 2), "inputButton": "", "hitRect": {"x": x, "y": 640 - y - 40, "width": 64, "height": 40},
            "anchor": 0}))
        buttons[name] = at + 3

    turn_frames = [s.picture("TurnFrame%d" % i, shared(FRAME_LEFT), (700 + 56 * (i % 4), 20, 48, 48)) for i in range(2 * SLOTS)]
    turn_portraits = [s.picture("TurnPortrait%d" % i, None, (704 + 56 * (i % 4), 24, 40, 40)) for i in range(2 * SLOTS)]
    speed = s.picture("SpeedIndicator", shared(SPEED_ICON_BASE + 1), (520, 24, 32, 32))
    names = {}
    for side, x in (("left", 0.05), ("right", 0.75)):
        at = s.take(3)
        s.objects += node(at, side + "NameText", [("GUIText", at + 2)], position=(x, 0.96, 0))
        s.objects.append({"class": "GUIText", "path": at + 2, "fields": {
            "m_GameObject": "#%d" % at, "m_Enabled": 1, "m_Text": "", "m_Font": DEFAULT_FONT, "m_Anchor": 0,
            "m_FontSize": 0, "m_PixelCorrect": 1}})
        names[side] = at + 2
    marker = s.take(2)
    s.objects += node(marker, "ActorMarker", [])

    # The result screen of the results module, switched on by the battle for its result states.
    level = stage.Level(s.next, SCENE_END)
    # Its prizes: after a victory a free pick of gold, gems or experience (counts of gold and
    # experience are shares of what the battle pays), and a paid spin of gold after either result.
    spins = [results.prize(1, 50 * (i + 1), 50 * (i + 1)) for i in range(5)]
    rewards = {"winRewardPool": [results.prize(1, 100, 300, 3), results.prize(2, 5, 5, 1), results.prize(6, 50, 50, 2)],
               "extraRewardPool": spins, "lossRewardPool": spins[:3], "currencySound": None}
    screen = results.result_screen(level, "FlowResult", result_pics, scripts, None, flow=True,
                                   screen_fields={"m_Enabled": 0, "rewards": rewards})
    s.objects += level.objects
    s.take(level.next - s.next)

    manager = s.take(3)
    s.objects += node(manager, "BattleFlowManager", [("MonoBehaviour", manager + 2)])
    refs = lambda paths: ["#%d" % p for p in paths]
    fields = {
        "squadPrefab": "#%d" % (SQUAD + 2), "soldierEntries": [], "frameSets": refs([sets + 2, sets + 3]), "attackEffects": [],
        "rootPrefab": shared(TEXT_ROOT), "leftName": "", "rightName": "",
        "speedIcons": [shared(SPEED_ICON_BASE + i) for i in range(4)],
        "leftFrameTexture": shared(FRAME_LEFT), "rightFrameTexture": shared(FRAME_RIGHT),
        "roundDigitFont": "#%d" % (digits + 2), "levelDigitFont": "#%d" % (digits + 2), "troopDigitFont": "#%d" % (digits + 2),
        "roundDigits": refs(round_digits), "leftTroopDigits": refs(troop_digits["left"]),
        "rightTroopDigits": refs(troop_digits["right"]),
        "roundGaugeA": "#%d" % gauges["roundGaugeA"], "leftTroopGauge": "#%d" % gauges["leftTroopGauge"],
        "rightTroopGauge": "#%d" % gauges["rightTroopGauge"],
        "leftHudAnchors": refs(anchors["left"]), "rightHudAnchors": refs(anchors["right"]),
        "leftNameText": "#%d" % names["left"], "rightNameText": "#%d" % names["right"],
        "speedIndicator": "#%d" % speed, "actorMarker": "#%d" % (marker + 1),
        "turnFrames": refs(turn_frames), "turnPortraits": refs(turn_portraits), "battleCamera": "#%d" % camera,
        "resultScreenObject": screen,
    }
    for name in BUTTONS:
        fields[name if name == "resultHoldArea" else name + "Button"] = "#%d" % buttons[name]
    s.objects.append(behaviour(manager + 2, manager, scripts["BattleFlowManager"], fields))
    return s.objects
