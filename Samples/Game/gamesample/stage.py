"""The chapter's battle levels, Stage401Main (the first) to Stage406Main, and the additive level
they share, Stage401Extra: the battle HUD with its controls in the 960 x 640 design space (widget
roots at the screen anchors, scaled by DesignRootScaler), the camera rig with its zoom clips, the
ground, the stage's wave spawner with three spawn points, the player's unit and the stage
controller, and in the shared assets the enemy kinds' prefabs and the party unit prefab the HUD's
set-up spawns the team from; the extra level holds the scenery and a light. A level is built from
small functions; other parts of the sample add their objects to it through STAGE_PARTS."""
import math

from gamesample.common import game_object, rect, shared, solid, texture
from gamesample import characters, effects, skin

# Path ids: shared assets 2200-2259, the main level 2260-2379, the extra level 2380-2399.
PICTURE_BASE = 2200
CLIP_BASE = 2230
SCRIPT_BASE = 2236
ENEMY_PREFAB = 2240
# The enemy's AI and attack scripts, then its attack object (the attack and the bare hands).
ENEMY_SCRIPT_BASE = 2252
ENEMY_ATTACK = 2255
MAIN_BASE = 2260
EXTRA_BASE = 2380
# The party's unit prefab in the shared assets: its scripts 3600-3609, the prefab from 3610.
PARTY_SCRIPT_BASE = 3600
PARTY_PREFAB = 3610
# The member slots in the main level: 3620-3629; the pause menu and confirm dialog: 3640-3699.
MEMBER_SLOT_BASE = 3620
PAUSE_BASE = 3640

DESIGN_W, DESIGN_H = 960, 640
MAIN_CAMERA_TAG = 5
PLAYER_TAG = 6
UNIT_LAYER = 10
# The HUD's fixed names (HudTexts, UnitTexts).
HUD_NAME = "GameHUD"
STAGE_NAME = "StageController"
RIG_NAME = "CameraRig"
# The stage's waves as the current stage names them (HudTexts.WaveObjectFormat).
WAVES_NAME = "Stage401Waves"
ZOOM_CLIPS = ["ZoomNear", "ZoomFar", "CameraIntro"]

ENEMY_ID = 2001
ENEMY_MAX_HP = 60
# Strong enough to wear down a party that only stands there within a minute or so, weak enough to
# leave every member standing for a player who attacks.
ENEMY_ATTACK_POWER = 60
# Slow enough not to reach the party before the battle starts, fast enough to close on it soon after.
ENEMY_SPEED = 4
# The enemy kinds: id -> name, colour, the body's half width, height and half depth, hit points,
# attack and speed. Each kind is a prefab of its own in the shared assets (the first stage's at
# ENEMY_PREFAB, the others at their slot) with its mesh and material at slot + 12 and + 13; a slot
# every ENEMY_KIND_STEP ids from ENEMY_KIND_BASE.
ENEMY_KINDS = {
    ENEMY_ID: ("Grunt", (140, 80, 190), (0.3, 1.5, 0.3), ENEMY_MAX_HP, ENEMY_ATTACK_POWER, ENEMY_SPEED),
    2003: ("Scout", (230, 210, 70), (0.25, 1.2, 0.22), 45, 50, 6),
    2004: ("Brute", (220, 120, 40), (0.6, 1.9, 0.45), 150, 80, 3),
    2005: ("Knight", (150, 160, 180), (0.45, 1.8, 0.4), 220, 90, 4),
    2006: ("Giant", (40, 150, 140), (0.8, 2.6, 0.6), 500, 130, 2),
}
ENEMY_KIND_BASE = 13300
ENEMY_KIND_STEP = 20
# The chapter's stages: id -> the enemy kind and its waves (wave, time, count). Each stage has a
# main level of its own, Stage<id>Main, whose spawner fields that kind.
STAGES = {
    401: (ENEMY_ID, [(1, 0, 2)]),
    402: (2003, [(1, 0, 2), (2, 10, 2)]),
    404: (2004, [(1, 0, 3)]),
    405: (2005, [(1, 0, 2), (2, 10, 2), (3, 20, 2)]),
    406: (2006, [(1, 0, 1), (2, 15, 2)]),
}
HERO_ID = 2002
HERO_MAX_HP = 400
# The level's own player unit's body: half width, height and half depth.
HERO_SHAPE = (0.4, 1.8, 0.4)

# The scripts the level's objects use; make-game-bundle.py appends them to GAME_SCRIPTS.
SCRIPTS = ["GameHUD", "StageController", "GuiButton", "GUIGauge", "VirtualStick", "WaveSpawner", "WaveSet",
           "SpawnPoint", "DesignRootScaler", "Unit", "MonsterCharacter", "MonsterDefinition",
           "PlayerUnitController", "GUILabelPlacer"]
# The scripts of the enemy prefab, kept with it in the shared assets.
ASSET_SCRIPTS = ["Unit", "MonsterCharacter", "MonsterDefinition", "SpawnMember"]
ENEMY_SCRIPTS = ["UnitAI", "ActionData", "EffectBehaviour"]
# The party's unit prefab's own scripts (its unit script is the enemy prefab's).
PARTY_SCRIPTS = ["HeroCharacter", "PlayerUnitController"]

# Functions (scripts, at) -> objects of other parts of the sample, added to Stage401Main; at maps
# the level's named objects ("hud", "hudRoot", ...) to their references.
STAGE_PARTS = []

BUTTON_UP, BUTTON_DOWN = (200, 70, 60, 255), (140, 40, 30, 255)
# The attack button's design rect from the screen's bottom-right corner, the pause button's from
# the top-right one.
ATTACK_BUTTON = (-168, -168, 128, 128)
PAUSE_BUTTON = (-88, 24, 64, 64)
# name -> (width, height, colour)
PICTURES = {
    "AttackButton": (128, 128, BUTTON_UP), "AttackButtonPressed": (128, 128, BUTTON_DOWN),
    "MoveButton": (96, 96, (60, 140, 200, 255)), "MoveButtonPressed": (96, 96, (30, 90, 150, 255)),
    "SkillButton": (96, 96, (90, 180, 90, 255)), "SkillButtonPressed": (96, 96, (50, 120, 50, 255)),
    "PauseButton": (64, 64, (200, 200, 200, 255)), "PauseButtonPressed": (64, 64, (100, 100, 100, 255)),
    "ZoomButton": (64, 64, (200, 180, 60, 255)), "ZoomButtonPressed": (64, 64, (120, 100, 20, 255)),
    "SupporterButton": (80, 80, (140, 70, 170, 255)), "SupporterButtonPressed": (80, 80, (110, 50, 140, 255)),
    "ItemButton": (72, 72, (220, 200, 120, 255)), "ItemButtonPressed": (72, 72, (160, 140, 70, 255)),
    "MemberButton": (80, 80, (90, 110, 160, 255)), "MemberButtonPressed": (80, 80, (50, 70, 120, 255)),
    "StickBase": (200, 200, (255, 255, 255, 90)), "StickKnob": (80, 80, (255, 255, 255, 200)),
    "GaugeFrame": (256, 24, (30, 30, 40, 255)), "GaugeFill": (8, 8, (255, 255, 255, 255)),
    "Ground": (16, 16, (90, 120, 70, 255)),
    "PanelButton": (160, 80, (70, 90, 150, 255)), "PanelButtonPressed": (160, 80, (40, 55, 100, 255)),
    "Shade": (16, 16, (0, 0, 0, 140)), "DialogBox": (16, 16, (36, 40, 56, 235)),
}
# The pause menu's and the confirm dialog's buttons, design rects from the screen's centre.
RESUME_BUTTON, QUIT_BUTTON = (-200, -40, 160, 80), (40, -40, 160, 80)
CONFIRM_BOX = (-200, -150, 400, 300)
YES_BUTTON, NO_BUTTON = (-180, 40, 160, 80), (20, 40, 160, 80)
# The leave question's reference text: the dialog fits its questions to this width and line count.
CONFIRM_REFERENCE = "Do you want to leave the\nbattle and go back home?"


def pictures(out):
    made = []
    for i, name in enumerate(sorted(PICTURES)):
        w, h, colour = PICTURES[name]
        made.append(texture(out, "Stage" + name, PICTURE_BASE + i, w, h, solid(colour)))
    return {o["name"][len("Stage"):]: o for o in made}


def pic(pics, name):
    return shared(pics[name]["path"])


def vector(x, y, z):
    return {"x": x, "y": y, "z": z}


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def local_script(name, path):
    return {"class": "MonoScript", "name": name, "path": path, "fields": {
        "m_Name": name, "m_ClassName": name, "m_Namespace": "", "m_AssemblyName": "Game.dll"}}


def asset_scripts():
    return {name: "#%d" % (SCRIPT_BASE + i) for i, name in enumerate(ASSET_SCRIPTS)}, \
        [local_script(name, SCRIPT_BASE + i) for i, name in enumerate(ASSET_SCRIPTS)]


def enemy_scripts():
    return {name: "#%d" % (ENEMY_SCRIPT_BASE + i) for i, name in enumerate(ENEMY_SCRIPTS)}, \
        [local_script(name, ENEMY_SCRIPT_BASE + i) for i, name in enumerate(ENEMY_SCRIPTS)]


def party_scripts():
    return {name: "#%d" % (PARTY_SCRIPT_BASE + i) for i, name in enumerate(PARTY_SCRIPTS)}, \
        [local_script(name, PARTY_SCRIPT_BASE + i) for i, name in enumerate(PARTY_SCRIPTS)]


def shared_script_refs():
    """The asset scripts as the MonoManager lists them."""
    return [shared(SCRIPT_BASE + i) for i in range(len(ASSET_SCRIPTS))] + \
        [shared(ENEMY_SCRIPT_BASE + i) for i in range(len(ENEMY_SCRIPTS))] + \
        [shared(PARTY_SCRIPT_BASE + i) for i in range(len(PARTY_SCRIPTS))] + effects.shared_script_refs()


def position_key(t, pos):
    return {"time": t, "value": vector(*pos), "inSlope": vector(0, 0, 0), "outSlope": vector(0, 0, 0)}


def zoom_clips():
    """The rig's clips: the anchor moves from the other zoom level to this one's offset."""
    near, far = (0, 0.5, -45), (0, 0.4045029, -40.293911)
    paths = {"ZoomNear": (far, near), "ZoomFar": (near, far), "CameraIntro": ((0, 4, -60), near)}
    made = []
    for i, name in enumerate(ZOOM_CLIPS):
        start, end = paths[name]
        made.append({"class": "AnimationClip", "name": name, "path": CLIP_BASE + i, "fields": {
            "m_Name": name, "m_SampleRate": 30, "m_WrapMode": 0,
            "m_PositionCurves": [{"path": "Camera Anchor", "curve": {
                "m_Curve": [position_key(0, start), position_key(1.0, end)], "m_PreInfinity": 2, "m_PostInfinity": 2}}]}})
    return made


def main_level(ident):
    return "Stage%dMain" % ident


# The stages' main levels after the first, which the bundle lists after its other levels.
MORE_LEVELS = [main_level(ident) for ident in sorted(STAGES)[1:]]


def kind_slot(kind):
    return ENEMY_KIND_BASE + ENEMY_KIND_STEP * sorted(ENEMY_KINDS).index(kind)


def kind_prefab(kind):
    return ENEMY_PREFAB if kind == ENEMY_ID else kind_slot(kind)


def kind_definition_fields(script, kind, armed=False):
    _, _, shape, max_hp, attack, speed = ENEMY_KINDS[kind]
    return enemy_definition_fields(script, armed, kind, max_hp, attack, speed, shape)


def enemy_definition_fields(script, armed=False, ident=ENEMY_ID, max_hp=ENEMY_MAX_HP, attack=ENEMY_ATTACK_POWER, speed=ENEMY_SPEED,
                            shape=HERO_SHAPE):
    """A monster definition; an armed one (in the shared assets, beside its attack) can fight. Its
    unit's body is as high as its box and as wide as the box's larger half side."""
    return {"m_Script": script, "id": ident, "kind": 2, "value2": 1, "value4": 0,
            "height": shape[1], "size": max(shape[0], shape[2]),
            "resource0": characters.no_picture(), "resource1": characters.no_picture(),
            "resource2": characters.no_picture(), "resource3": characters.no_picture(),
            "resource4": characters.no_picture(), "resource5": characters.no_picture(),
            "statTemplate": characters.attribute(max_hp, attack, 5, speed), "statGrowth": characters.attribute(0, 0, 0, 0),
            "loader": None, "baseLevel": 1, "sortKey": ident, "bodyIndex": 0, "stagger": 10,
            "aiParamsHolder": None, "extra1": 0, "extra2": 0, "extra3": 0, "extra4": 0, "extra5": 0,
            "baseAttributes": characters.attribute(max_hp, attack, 5, speed), "weaponPrefab": "#%d" % (ENEMY_ATTACK + 3) if armed else None,
            "attackSets": [characters.attack_set("#%d" % (ENEMY_ATTACK + 2))] if armed else [],
            "plateHeight": 2.4, "partPrefabs": [], "nameIndex": 0, "killReward": None}


def enemy_attack():
    """The enemy's swing and the bare hands that choose it, in the shared assets."""
    refs, objects = enemy_scripts()
    root = ENEMY_ATTACK
    return objects + [
        {"class": "GameObject", "name": "Sample Enemy Attack", "path": root, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (root + 1)}, {"first": 114, "second": "#%d" % (root + 2)},
                            {"first": 114, "second": "#%d" % (root + 3)}],
            "m_Name": "Sample Enemy Attack", "m_IsActive": 1}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root}},
        {"class": "MonoBehaviour", "path": root + 2, "fields": dict(
            {"m_GameObject": "#%d" % root, "m_Enabled": 1}, **characters.attack_data(refs["ActionData"], 2, effects.spark_ref()))},
        {"class": "MonoBehaviour", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["EffectBehaviour"], "WeaponKind": 0}},
    ]


def enemy_prefabs():
    """Every enemy kind's prefab with its body's mesh and material; the asset scripts once."""
    refs, objects = asset_scripts()
    refs.update(enemy_scripts()[0])
    for kind in sorted(ENEMY_KINDS):
        objects += enemy_prefab(refs, kind)
    return objects


def enemy_prefab(refs, kind):
    """An enemy kind in the shared assets: an inactive template (an active one would fight as it
    lies there) with its definition, unit, character, AI, spawn link and its box body."""
    name, colour, shape = ENEMY_KINDS[kind][:3]
    root = kind_prefab(kind)
    body = root + 8
    mesh, paint = kind_slot(kind) + 12, kind_slot(kind) + 13
    objects = [characters.box_mesh(kind, mesh, shape), characters.material(kind, paint, colour)]
    objects += [
        {"class": "GameObject", "name": name, "path": root, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (root + 1)}, {"first": 143, "second": "#%d" % (root + 2)},
                            {"first": 114, "second": "#%d" % (root + 3)}, {"first": 114, "second": "#%d" % (root + 4)},
                            {"first": 114, "second": "#%d" % (root + 5)}, {"first": 114, "second": "#%d" % (root + 6)},
                            {"first": 114, "second": "#%d" % (root + 7)}],
            "m_Name": name, "m_Layer": UNIT_LAYER, "m_IsActive": 0}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root, "m_Children": ["#%d" % (body + 1)]}},
        {"class": "CharacterController", "path": root + 2, "fields": {
            "m_GameObject": "#%d" % root, "m_Height": 1.5, "m_Radius": 0.4, "m_Center": vector(0, 0.75, 0)}},
        {"class": "MonoBehaviour", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["Unit"], "Side": 2, **effects.unit_fields()}},
        {"class": "MonoBehaviour", "path": root + 4, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["MonsterCharacter"], "Definition": "#%d" % (root + 5)}},
        dict({"class": "MonoBehaviour", "path": root + 5}, fields=dict(
            {"m_GameObject": "#%d" % root, "m_Enabled": 1}, **kind_definition_fields(refs["MonsterDefinition"], kind, True))),
        {"class": "MonoBehaviour", "path": root + 6, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["SpawnMember"]}},
        {"class": "MonoBehaviour", "path": root + 7, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["UnitAI"]}},
        {"class": "GameObject", "name": name + " Body", "path": body, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (body + 1)}, {"first": 33, "second": "#%d" % (body + 2)},
                            {"first": 23, "second": "#%d" % (body + 3)}], "m_Name": "Model", "m_IsActive": 1}},
        {"class": "Transform", "path": body + 1, "fields": {"m_GameObject": "#%d" % body, "m_Father": "#%d" % (root + 1)}},
        {"class": "MeshFilter", "path": body + 2, "fields": {
            "m_GameObject": "#%d" % body, "m_Mesh": "#%d" % mesh}},
        {"class": "MeshRenderer", "path": body + 3, "fields": {
            "m_GameObject": "#%d" % body, "m_Enabled": 1, "m_Materials": ["#%d" % paint]}},
    ]
    return objects


def party_prefab():
    """The unit the HUD's set-up spawns for each member of the team, an inactive template: unit, hero
    character (its record, model and supporter come from the set-up) and the player's control."""
    refs, objects = party_scripts()
    refs["Unit"] = asset_scripts()[0]["Unit"]
    root = PARTY_PREFAB
    objects += [
        {"class": "GameObject", "name": "Party Unit", "path": root, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (root + 1)}, {"first": 143, "second": "#%d" % (root + 2)},
                            {"first": 114, "second": "#%d" % (root + 3)}, {"first": 114, "second": "#%d" % (root + 4)},
                            {"first": 114, "second": "#%d" % (root + 5)}],
            "m_Name": "Party Unit", "m_Layer": UNIT_LAYER, "m_IsActive": 0}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root}},
        {"class": "CharacterController", "path": root + 2, "fields": {
            "m_GameObject": "#%d" % root, "m_Height": 1.8, "m_Radius": 0.4, "m_Center": vector(0, 0.9, 0)}},
        {"class": "MonoBehaviour", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["Unit"], "Side": 0, **effects.unit_fields()}},
        {"class": "MonoBehaviour", "path": root + 4, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["HeroCharacter"]}},
        {"class": "MonoBehaviour", "path": root + 5, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": refs["PlayerUnitController"]}},
    ]
    return objects


def assets(out):
    """The level's shared pictures (name -> object) and every shared object it adds."""
    pics = pictures(out)
    return pics, [pics[k] for k in sorted(pics)] + zoom_clips() + enemy_attack() + enemy_prefabs() + party_prefab() + effects.assets()


class Level:
    """Objects of one level with ids handed out from a base; named references for the parts."""

    def __init__(self, base, limit):
        self.next, self.limit = base, limit
        self.objects = []
        self.at = {}

    def take(self, count):
        path = self.next
        self.next += count
        if self.next > self.limit:
            raise ValueError("the level's ids run past %d" % self.limit)
        return path

    def add(self, name, behaviours, extra=(), parent=None, position=(0, 0, 0), scale=(1, 1, 1), layer=0, tag=0, active=1):
        """A game object with its transform, the given engine components (class, fields) and the
        behaviours; returns the ids of the object and its components."""
        path = self.take(2 + len(extra) + len(behaviours))
        objects = game_object(name, path, [])
        go, transform = objects
        go["fields"]["m_Layer"] = layer
        go["fields"]["m_Tag"] = tag
        go["fields"]["m_IsActive"] = active
        transform["fields"]["m_GameObject"] = "#%d" % path
        transform["fields"]["m_LocalPosition"] = vector(*position)
        transform["fields"]["m_LocalScale"] = vector(*scale)
        if parent is not None:
            transform["fields"]["m_Father"] = "#%d" % (parent + 1)
            for o in self.objects:
                if o["path"] == parent + 1:
                    o["fields"].setdefault("m_Children", []).append("#%d" % (path + 1))
        ids = [path]
        at = path + 2
        for cls, fields in extra:
            body = {"m_GameObject": "#%d" % path}
            body.update(fields)
            objects.append({"class": cls, "path": at, "fields": body})
            go["fields"]["m_Component"].append({"first": cls, "second": "#%d" % at})
            ids.append(at)
            at += 1
        for fields in behaviours:
            body = {"m_GameObject": "#%d" % path, "m_Enabled": 1}
            body.update(fields)
            objects.append({"class": "MonoBehaviour", "path": at, "fields": body})
            go["fields"]["m_Component"].append({"first": 114, "second": "#%d" % at})
            ids.append(at)
            at += 1
        self.objects += objects
        return ids

    def add_at(self, path, *args, **kw):
        """add with ids from path on, for objects whose ids come from a range of their own."""
        saved = self.next, self.limit
        self.next, self.limit = path, path + 100
        try:
            return self.add(*args, **kw)
        finally:
            self.next, self.limit = saved


# Anchor -> viewport pivot (x, y up) of a widget root.
PIVOTS = {0: (0, 1), 2: (1, 1), 6: (0, 0), 8: (1, 0), 4: (0.5, 0.5), 1: (0.5, 1), 7: (0.5, 0)}


def widget_root(level, hud, anchor):
    return level.add("HUD Root %d" % anchor, [{"m_Script": level.scripts["DesignRootScaler"]}], parent=hud,
                     position=PIVOTS[anchor] + (0,), scale=(1.0 / DESIGN_W, 1.0 / DESIGN_H, 1))[0]


def texture_widget(level, name, root, anchor, r, picture, behaviours=()):
    """A texture drawn over the design rectangle r = (x, y, w, h), y down from the anchor point."""
    x, y, w, h = r
    return level.add(name, list(behaviours), extra=[("GUITexture", {"m_Texture": picture, "m_Color": colour(0.5, 0.5, 0.5, 0.5)})],
                     parent=root, position=(x + w / 2.0, -(y + h / 2.0), 0), scale=(w, h, 1))


def button(level, pics, name, root, anchor, r, picture):
    # The texture element is named: a button switched off before its start never looks for it.
    ids = texture_widget(level, name, root, anchor, r, pic(pics, picture), [{
        "m_Script": level.scripts["GuiButton"], "normalTexture": pic(pics, picture),
        "pressedTexture": pic(pics, picture + "Pressed"), "disabledTexture": pic(pics, picture), "guiTexture": None,
        "inputButton": "", "normalColor": colour(1, 1, 1), "disabledColor": colour(0.5, 0.5, 0.5),
        "hitRect": rect(*r), "anchor": anchor}])
    for o in level.objects:
        if o["path"] == ids[2]:
            o["fields"]["guiTexture"] = "#%d" % ids[1]
    return "#%d" % ids[2]


def gauge(level, pics, name, root, anchor, r, fill):
    ids = level.add(name, [{"m_Script": level.scripts["GUIGauge"], "bar": None, "color": colour(*fill),
                            "rect": rect(*r), "anchor": anchor, "vertical": False, "value": 1.0}],
                    parent=root, position=(r[0] + r[2] / 2.0, -(r[1] + r[3] / 2.0), 0), scale=(r[2], r[3], 1))
    bar = level.add(name + " Bar", [], extra=[("GUITexture", {"m_Texture": pic(pics, "GaugeFill"), "m_Color": colour(*fill)})],
                    parent=ids[0])
    for o in level.objects:
        if o["path"] == ids[1]:
            o["fields"]["bar"] = "#%d" % bar[1]
    return "#%d" % ids[1]


def hud(level, pics):
    s = level.scripts
    at = level.at
    box = skin.style("HudDialog", border=4)
    h = level.add(HUD_NAME, [{"m_Script": s["GameHUD"]}, {
        "m_Script": s["GUILabelPlacer"], "boxStyle": box, "centerButtonStyle": skin.style("HudCenter", border=4),
        "leftButtonStyle": skin.style("HudLeft", border=4), "rightButtonStyle": skin.style("HudRight", border=4),
        "text": "", "leftButtonRect": rect(95, 220, 131, 60), "rightButtonRect": rect(335, 220, 131, 60),
        "centerButtonRect": rect(215, 220, 131, 60), "x": 0, "y": 0, "mode": 0}])
    at["hud"] = "#%d" % h[1]
    hud_path = h[0]
    bottom_right = widget_root(level, hud_path, 8)
    bottom_left = widget_root(level, hud_path, 6)
    top_right = widget_root(level, hud_path, 2)
    top_left = widget_root(level, hud_path, 0)
    at["hudRoots"] = {8: bottom_right, 6: bottom_left, 2: top_right, 0: top_left}
    at["attackButton"] = button(level, pics, "Attack Button", bottom_right, 8, ATTACK_BUTTON, "AttackButton")
    at["moveButton"] = button(level, pics, "Move Button", bottom_right, 8, (-296, -120, 96, 96), "MoveButton")
    at["skillButton"] = button(level, pics, "Skill Button", bottom_right, 8, (-136, -296, 96, 96), "SkillButton")
    at["pauseButton"] = button(level, pics, "Pause Button", top_right, 2, PAUSE_BUTTON, "PauseButton")
    at["zoomButton"] = button(level, pics, "Zoom Button", top_right, 2, (-168, 24, 64, 64), "ZoomButton")
    at["supporterButton"] = button(level, pics, "Supporter Button", bottom_right, 8, (-280, -280, 80, 80), "SupporterButton")
    at["itemButton"] = button(level, pics, "Item Slot Button", bottom_right, 8, (-392, -96, 72, 72), "ItemButton")
    # Each member button in its slot, which the HUD shows once the party has two members.
    slots = [level.add_at(getattr(level, "member_slot_base", MEMBER_SLOT_BASE) + 2 * i, "Member Slot %d" % i, [], parent=top_left) for i in range(2)]
    at["memberSlots"] = ["#%d" % (slot[0] + 1) for slot in slots]
    at["memberButtons"] = [button(level, pics, "Member Button %d" % i, slots[i][0], 0, (24 + 96 * i, 96, 80, 80), "MemberButton")
                           for i in range(2)]
    stick_bg = texture_widget(level, "Stick Base", bottom_left, 6, (40, -240, 200, 200), pic(pics, "StickBase"))
    knob = texture_widget(level, "Stick Knob", bottom_left, 6, (100, -180, 80, 80), pic(pics, "StickKnob"))
    stick = level.add("Move Pad", [{"m_Script": s["VirtualStick"], "background": "#%d" % stick_bg[1], "knob": "#%d" % knob[1],
                                    "horizontalAxis": "", "verticalAxis": "", "position": {"x": 140, "y": 500},
                                    "offset": {"x": 0, "y": 0}, "travel": 50, "halfSize": 100, "knobTravel": 0.05,
                                    "anchor": 6, "circular": True, "deadZone": 0.2, "digital": False}], parent=hud_path)
    at["movePad"] = "#%d" % stick[1]
    # The pad's word above it (the knob covers its middle), shown and hidden with it.
    pad_caption = level.add("Move Pad Caption", [], extra=[("GUIText", {"m_Text": "Move", "m_Anchor": 7, "m_Alignment": 1})],
                            parent=stick[0], position=(140 / 960, 250 / 640, 0))
    # What the results hide, which the HUD's states leave drawn: the move pad, the item button, and
    # below the gauges and the clock, whose time the result shows itself.
    at["hiddenAfterBattle"] = ["#%d" % stick_bg[0], "#%d" % knob[0], "#%d" % stick[0], "#%d" % pad_caption[0],
                               "#%d" % (int(at["itemButton"][1:]) - 3)]
    at["healthGauge"] = gauge(level, pics, "Health Gauge", top_left, 0, (24, 24, 256, 24), (0.3, 0.9, 0.3, 1))
    at["pipGauge"] = gauge(level, pics, "Pip Gauge", top_left, 0, (24, 56, 256, 12), (0.3, 0.6, 1.0, 1))
    clock = level.add("Stage Clock", [], extra=[("GUIText", {"m_Text": "0:00:00", "m_Anchor": 1, "m_Alignment": 1})],
                      position=(0.5, 0.97, 0))
    at["clockText"] = "#%d" % clock[1]
    counter = level.add("Stage Counter", [], extra=[("GUIText", {"m_Text": "Enemies 0/0", "m_Anchor": 1, "m_Alignment": 1})],
                        position=(0.5, 0.91, 0))
    at["counterText"] = "#%d" % counter[1]
    at["hiddenAfterBattle"] += ["#%d" % (int(at["healthGauge"][1:]) - 2), "#%d" % (int(at["pipGauge"][1:]) - 2), "#%d" % clock[0]]
    pause_menu(level, pics, hud_path)
    return h


def centre_root(level, name, parent):
    return level.add(name, [{"m_Script": level.scripts["DesignRootScaler"]}], parent=parent,
                     position=PIVOTS[4] + (0,), scale=(1.0 / DESIGN_W, 1.0 / DESIGN_H, 1))[0]


def pause_menu(level, pics, hud_path):
    """The pause menu, a shade over the whole screen with Resume and Quit, the confirm dialog with
    its question and Yes and No, and the continue offer with its price, Continue and Give up; the
    HUD shows each in its state."""
    at = level.at
    saved = level.next, level.limit
    level.next = getattr(level, "pause_base", PAUSE_BASE)
    level.limit = level.next + 60
    shade = level.add("Pause Panel", [], extra=[("GUITexture", {"m_Texture": pic(pics, "Shade"), "m_Color": colour(0.5, 0.5, 0.5, 0.5)})],
                      parent=hud_path, position=(0.5, 0.5, -0.5))
    at["pausePanel"] = "#%d" % shade[0]
    buttons = centre_root(level, "Pause Menu", hud_path)
    at["resumeButton"] = button(level, pics, "Resume Button", buttons, 4, RESUME_BUTTON, "PanelButton")
    at["quitButton"] = button(level, pics, "Quit Button", buttons, 4, QUIT_BUTTON, "PanelButton")
    dialog(level, pics, hud_path, "Confirm", ("Confirm Yes Button", "Confirm No Button"), CONFIRM_REFERENCE,
           ("confirmPanel", "confirmYesButton", "confirmNoButton", "confirmLabel"))
    dialog(level, pics, hud_path, "Continue", ("Continue Button", "Give Up Button"), "",
           ("continuePanel", "payContinueButton", "giveUpButton", "continuePriceText"))
    level.next, level.limit = saved


def dialog(level, pics, hud_path, name, buttons, text, keys):
    """A dialog over the screen's centre: its box, a text (that text the reference the HUD fits its
    own to) and two buttons; keys name the panel, the buttons and the text in level.at."""
    at = level.at
    root = centre_root(level, name + " Panel", hud_path)
    at[keys[0]] = "#%d" % root
    box = texture_widget(level, name + " Box", root, 4, CONFIRM_BOX, pic(pics, "DialogBox"))
    for o in level.objects:
        if o["path"] == box[0] + 1:
            o["fields"]["m_LocalPosition"]["z"] = -0.25
    at[keys[1]] = button(level, pics, buttons[0], root, 4, YES_BUTTON, "PanelButton")
    at[keys[2]] = button(level, pics, buttons[1], root, 4, NO_BUTTON, "PanelButton")
    label = level.add(name + " Text", [], extra=[("GUIText", {"m_Text": text, "m_Anchor": 4, "m_Alignment": 1})],
                      parent=root, position=(0, 70, 0.25))
    at[keys[3]] = "#%d" % label[1]


def wire_hud(level):
    at = level.at
    for o in level.objects:
        if "#%d" % o["path"] == at["hud"]:
            o["fields"].update({
                "attackButton": at["attackButton"], "actionButtons": [at["moveButton"]], "skillButton": at["skillButton"],
                "supporterButton": at["supporterButton"], "memberButtons": at["memberButtons"], "memberSlots": at["memberSlots"],
                "itemSlots": [{"icon": None, "button": at["itemButton"], "countText": None, "cooldownText": None, "itemId": 0,
                               "cooldownEnd": 0, "uses": 0, "awaitingConfirmation": False, "shownCount": -1,
                               "shownCooldown": -1}],
                "pauseButton": at["pauseButton"], "zoomButton": at["zoomButton"], "movePad": at["movePad"],
                "healthGauge": at["healthGauge"], "pipGauge": at["pipGauge"], "clockText": at["clockText"],
                "counterTextsA": [at["counterText"]], "stageObject": at["stage"], "cameraRig": None, "cameraAnchor": None,
                "hiddenAfterBattle": at["hiddenAfterBattle"], "pausePanel": at["pausePanel"], "resumeButton": at["resumeButton"], "quitButton": at["quitButton"],
                "confirmPanel": at["confirmPanel"], "confirmYesButton": at["confirmYesButton"],
                "confirmNoButton": at["confirmNoButton"], "confirmLabel": at["confirmLabel"],
                "continuePanel": at["continuePanel"], "payContinueButton": at["payContinueButton"],
                "giveUpButton": at["giveUpButton"], "continuePriceText": at["continuePriceText"],
                "partyUnitPrefab": shared(PARTY_PREFAB)})


def camera_rig(level):
    rig = level.add(RIG_NAME, [], extra=[("Animation", {
        "m_Enabled": 1, "m_Animation": shared(CLIP_BASE), "m_Animations": [shared(CLIP_BASE + i) for i in range(len(ZOOM_CLIPS))],
        "m_WrapMode": 0, "m_PlayAutomatically": 0, "m_AnimatePhysics": 0, "m_CullingType": 0})],
        position=(0, 0, 0))
    anchor = level.add("Camera Anchor", [], extra=[
        ("Camera", {"m_Enabled": 1, "m_ClearFlags": 1, "m_BackGroundColor": colour(0.35, 0.45, 0.6),
                    "near clip plane": 0.3, "far clip plane": 200, "field of view": 12.5}),
        ("GUILayer", {"m_Enabled": 1}), ("AudioListener", {"m_Enabled": 1})],
        parent=rig[0], position=(0, 0.5, -45), tag=MAIN_CAMERA_TAG)
    level.at["cameraRig"] = "#%d" % (rig[0] + 1)
    level.at["cameraAnchor"] = "#%d" % (anchor[0] + 1)


def ground(level, pics):
    level.add("Ground", [], extra=[("BoxCollider", {"m_Enabled": True, "m_Size": vector(80, 1, 80)})],
              position=(0, -0.5, 0))


def spawner(level, ident=401):
    """The stage's waves, Stage<id>Waves, with its enemy kind and schedule."""
    s = level.scripts
    kind, waves = STAGES[ident]
    w = level.add(WAVES_NAME.replace("401", str(ident)), [
        {"m_Script": s["WaveSet"], "entries": [{
            "kindA": None, "kindB": None, "specialPayload": None, "subWaveSet": None, "time": time,
            "maxAlive": 0, "maxCost": 0, "wave": wave, "pointLoad": 0, "countA": count, "costA": 1, "countB": 0, "costB": 0,
            "spawnSpecial": False} for wave, time, count in waves], "maxAlive": 16, "maxCost": 160, "loop": False,
            "propagate": False, "reserved": 8},
        {"m_Script": s["WaveSpawner"], "subSpawnerPrefab": None, "unitPrefab": shared(kind_prefab(kind)), "altUnitPrefab": None,
         "specialPrefab": None, "hud": level.at["hud"], "waveSet": None, "parent": None, "reportsToHud": True},
        kind_definition_fields(s["MonsterDefinition"], kind)],
        parent=level.at["stagePath"])
    # The entries' kind: the enemy's definition, kept beside the schedule.
    for o in level.objects:
        if o["path"] == w[1]:
            for entry in o["fields"]["entries"]:
                entry["kindA"] = "#%d" % w[3]
    for o in level.objects:
        if o["path"] == w[2]:
            o["fields"]["waveSet"] = "#%d" % w[1]
    # Three points 4 to 8 units in front of the player's start.
    for i, (x, z) in enumerate([(-3, 4), (0, 6), (3, 8)]):
        level.add("Spawn Point %d" % i, [{"m_Script": s["SpawnPoint"]}], parent=w[0], position=(x, 0, z), scale=(2, 1, 2))
    level.at["spawner"] = "#%d" % w[2]


def stage_controller(level):
    ids = level.add(STAGE_NAME, [{"m_Script": level.scripts["StageController"]}])
    level.at["stage"] = "#%d" % ids[1]
    level.at["stagePath"] = ids[0]


def player_unit(level):
    s = level.scripts
    ids = level.add("Player", [{"m_Script": s["Unit"], "Side": 0}, {"m_Script": s["MonsterCharacter"], "Definition": None},
                               {"m_Script": s["PlayerUnitController"]},
                               enemy_definition_fields(s["MonsterDefinition"], False, HERO_ID, HERO_MAX_HP, 40, 2)],
                    extra=[("CharacterController", {"m_Height": 1.8, "m_Radius": 0.4, "m_Center": vector(0, 0.9, 0)})],
                    layer=UNIT_LAYER, tag=PLAYER_TAG)
    # The player's unit until the party set-up brings the team: its own definition.
    for o in level.objects:
        if o["path"] == ids[3]:
            o["fields"]["Definition"] = "#%d" % ids[5]


def stage_main(pics, scripts, ident=401):
    """The main level of the chapter's stage ident."""
    level = Level(MAIN_BASE, EXTRA_BASE)
    level.scripts = scripts
    hud(level, pics)
    stage_controller(level)
    camera_rig(level)
    ground(level, pics)
    spawner(level, ident)
    player_unit(level)
    wire_hud(level)
    for part in STAGE_PARTS:
        level.objects += part(scripts, level.at)
    return level.objects


def stage_extra():
    level = Level(EXTRA_BASE, 2400)
    angle = math.radians(50) / 2
    level.add("Stage Light", [], extra=[("Light", {"m_Enabled": 1, "m_Type": 1, "m_Color": colour(1, 0.96, 0.9),
                                                   "m_Intensity": 0.8})])
    for o in level.objects:
        if o["class"] == "Transform":
            o["fields"]["m_LocalRotation"] = {"x": math.sin(angle), "y": 0, "z": 0, "w": math.cos(angle)}
    level.add("Stage Scenery", [], extra=[("BoxCollider", {"m_Enabled": True, "m_Size": vector(4, 3, 4)})],
              position=(10, 1.5, 20))
    return level.objects
