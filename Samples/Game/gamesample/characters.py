"""The sample's characters 1001-1005 (1001-1003 the first team), the prize and fusion characters
beyond them and its weapon item: model prefabs in the resources (a box mesh from channel arrays with
one weapon bone and five clips made from curves), portrait, name and body art pictures, the
character data scene with its record set and loaders, and the item data scene."""
import math

from gamesample import effects
from gamesample.common import game_object, shared, texture

IDS = [1001, 1002, 1003, 1004, 1005]
COLOURS = {
    1001: (200, 60, 50),
    1002: (50, 140, 210),
    1003: (60, 170, 80),
    1004: (210, 170, 40),
    1005: (140, 80, 190),
}
# The body's half width, height and half depth per character.
SHAPES = {
    1001: (0.4, 1.8, 0.3),
    1002: (0.35, 1.7, 0.25),
    1003: (0.5, 1.6, 0.35),
    1004: (0.45, 2.0, 0.3),
    1005: (0.3, 1.5, 0.3),
}
# The characters the prize tables and the fusion recipe name besides the first five: each has the
# body mesh of one of those, a colour of its own and the shared clips. id -> (mesh of, colour)
EXTRA = {
    1007: (1002, (230, 120, 60)),
    1023: (1003, (40, 180, 170)),
    1025: (1001, (230, 90, 150)),
    1026: (1004, (120, 200, 60)),
    1028: (1005, (90, 90, 220)),
    1029: (1002, (200, 200, 210)),
    1041: (1001, (140, 90, 50)),
}
EXTRA_IDS = sorted(EXTRA)
for _ident, (_like, _colour) in EXTRA.items():
    COLOURS[_ident] = _colour
    SHAPES[_ident] = SHAPES[_like]
# The primary values (STR, VIT, DEX, SPI) at the base level, by the order of IDS + EXTRA_IDS
# (repeated for the later characters).
PRIMARY = [(14, 10, 8, 6), (8, 12, 6, 12), (10, 14, 6, 8), (12, 8, 12, 6), (6, 8, 10, 14)]
# Their text-7 names follow the first five's lines.
FIRST_EXTRA_NAME = 5
WEAPON_BONE = "Bip01 R Hand"
# Clip name, length, hit time (or None) and the body's swing: (time, y offset, x rotation).
CLIPS = [
    ("Idle", 1.0, [(0, 0, 0), (0.5, 0.03, 0), (1.0, 0, 0)]),
    ("Walk", 0.6, [(0, 0, 0), (0.15, 0.08, 0), (0.3, 0, 0), (0.45, 0.08, 0), (0.6, 0, 0)]),
    ("Attack", 0.6, [(0, 0, 0), (0.25, 0, -20), (0.375, 0, 25), (0.6, 0, 0)]),
    ("Hit", 0.5, [(0, 0, 0), (0.1, 0, 15), (0.5, 0, 0)]),
    ("Dead", 1.0, [(0, 0, 0), (0.6, -0.2, 80), (1.0, -0.4, 90)]),
]
HIT_TIME = 0.375
# The scripts the character scene adds to make-game-bundle.py's GAME_SCRIPTS.
SCRIPTS = ["EffectBehaviour"]
RESOURCE_PREFIX = "Assets/Resources/"
DIFFUSE = {"file": "library/vorna default resources", "path": 7}

# Shared-asset path IDs (the start-up pictures take 400-599): pictures from 1000, meshes, materials and clips from 800, prefabs from 900.
PICTURE_BASE = 1000
MESH_BASE = 800
MATERIAL_BASE = 820
CLIP_BASE = 840
PREFAB_BASE = 900
# The further characters' shared assets: pictures from 11000, materials from 11030, prefabs from
# 11100; their records in the character scene from 11300.
EXTRA_PICTURE_BASE = 11000
EXTRA_MATERIAL_BASE = 11030
EXTRA_PREFAB_BASE = 11100
EXTRA_RECORD_BASE = 11300
# Every character's body art, in IDS + EXTRA_IDS order, at 11200 + 2n.
ART_BASE = 11200
# The card front's frame the body art fills.
BODY_ART_SIZE = (240, 252)
BACKDROP = (40, 44, 56)


def resource_name(kind, ident):
    return "Characters/%s%d" % (kind, ident)


def resource_path(kind, ident, extension):
    return RESOURCE_PREFIX + resource_name(kind, ident) + extension


def portrait_pixel(colour):
    def pixel(x, y):
        head = (x - 32) ** 2 + (y - 24) ** 2 <= 14 ** 2
        shoulders = y >= 44 and abs(x - 32) <= 26 - (63 - y) // 3
        if head or shoulders:
            return colour + (255,)
        return (40, 44, 56, 255)
    return pixel


def name_pixel(colour, ident):
    # A plate with one light mark per digit of the id's last figure, so the five differ at a glance.
    marks = ident % 10

    def pixel(x, y):
        if y < 2 or y > 13 or x < 2 or x > 125:
            return (20, 20, 24, 255)
        if 4 <= y <= 11 and any(8 + 12 * i <= x < 16 + 12 * i for i in range(marks)):
            return (240, 240, 240, 255)
        return colour + (255,)
    return pixel


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour)


def body_art_pixel(colour, shape):
    """The character standing full length on the portraits' backdrop, as wide and tall as its
    model's body; arms and legs a shade darker than head and torso."""
    width, height = BODY_ART_SIZE
    w, h, _ = shape
    tall = int(h * 112)
    half = int(w * 110)
    cx, feet = width // 2, height - 18
    top = feet - tall
    radius = tall // 9
    head_y = top + radius
    shoulders = top + 2 * radius + 6
    hips = top + tall * 58 // 100
    arm = max(8, half * 2 // 5)
    limbs = shade(colour, 0.72)

    def pixel(x, y):
        dx = x - cx
        if (dx ** 2 + (y - head_y) ** 2 <= radius ** 2 or
                (shoulders - 6 <= y < shoulders and abs(dx) <= radius // 2) or
                (shoulders <= y <= hips and abs(dx) <= half - (y - shoulders) * half // (5 * (hips - shoulders)))):
            return colour + (255,)
        if shoulders + 2 <= y <= hips + (hips - shoulders) // 5 and half + 4 <= abs(dx) <= half + 4 + arm:
            return limbs + (255,)
        if hips < y <= feet and half // 8 <= abs(dx) <= half * 4 // 5:
            return limbs + (255,)
        return stage_pixel(dx, y, feet, half + 24.0)
    return pixel


def stage_pixel(dx, y, feet, reach):
    """The body art's backdrop: the portraits' colour over a floor from feet - 4 down, and a
    shadow reach wide either side of the middle, dx from it."""
    if y > feet - 4 and (dx / reach) ** 2 + ((y - feet) / 8.0) ** 2 <= 1:
        return (28, 30, 38, 255)
    if y >= feet - 4:
        return (52, 56, 70, 255)
    return BACKDROP + (255,)


def art_paths():
    """(id, body art path) of every character."""
    return [(ident, ART_BASE + 2 * n) for n, ident in enumerate(IDS + EXTRA_IDS)]


def picture_paths():
    """(id, portrait path, name picture path) of every character."""
    return [(ident, PICTURE_BASE + 2 * n, PICTURE_BASE + 2 * n + 1) for n, ident in enumerate(IDS)] + \
        [(ident, EXTRA_PICTURE_BASE + 2 * k, EXTRA_PICTURE_BASE + 2 * k + 1) for k, ident in enumerate(EXTRA_IDS)]


def model_paths():
    """(id, prefab path, mesh path, material path) of every character."""
    first = {ident: n for n, ident in enumerate(IDS)}
    return [(ident, PREFAB_BASE + 10 * n, MESH_BASE + n, MATERIAL_BASE + n) for n, ident in enumerate(IDS)] + \
        [(ident, EXTRA_PREFAB_BASE + 10 * k, MESH_BASE + first[EXTRA[ident][0]], EXTRA_MATERIAL_BASE + k)
         for k, ident in enumerate(EXTRA_IDS)]


def pictures(out):
    made = []
    for ident, portrait, name in picture_paths():
        colour = COLOURS[ident]
        made.append(texture(out, "Portrait%d" % ident, portrait, 64, 64, portrait_pixel(colour)))
        made.append(texture(out, "Name%d" % ident, name, 128, 16, name_pixel(colour, ident)))
    for ident, body in art_paths():
        made.append(texture(out, "BodyArt%d" % ident, body, BODY_ART_SIZE[0], BODY_ART_SIZE[1],
                            body_art_pixel(COLOURS[ident], SHAPES[ident])))
    made.append(texture(out, "WeaponIcon", PICTURE_BASE + 20, 32, 32,
                        lambda x, y: (220, 220, 230, 255) if abs(x - y) <= 2 and 4 <= x <= 28 else (60, 50, 40, 255)))
    return made


def box_mesh(ident, path, shape=None):
    w, h, d = shape or SHAPES[ident]
    faces = [
        ((0, 0, -1), [(-w, 0, -d), (-w, h, -d), (w, h, -d), (w, 0, -d)]),
        ((0, 0, 1), [(w, 0, d), (w, h, d), (-w, h, d), (-w, 0, d)]),
        ((-1, 0, 0), [(-w, 0, d), (-w, h, d), (-w, h, -d), (-w, 0, -d)]),
        ((1, 0, 0), [(w, 0, -d), (w, h, -d), (w, h, d), (w, 0, d)]),
        ((0, 1, 0), [(-w, h, -d), (-w, h, d), (w, h, d), (w, h, -d)]),
        ((0, -1, 0), [(-w, 0, d), (-w, 0, -d), (w, 0, -d), (w, 0, d)]),
    ]
    vertices, normals, uv, triangles = [], [], [], []
    for normal, corners in faces:
        base = len(vertices)
        for corner in corners:
            vertices.append(list(corner))
            normals.append(list(normal))
        uv.extend([[0, 0], [0, 1], [1, 1], [1, 0]])
        triangles.extend([base, base + 1, base + 2, base, base + 2, base + 3])
    name = "Body%d" % ident
    return {"class": "Mesh", "name": name, "path": path, "fields": {
        "m_Name": name, "vertices": vertices, "normals": normals, "uv": uv, "subMeshes": [{"triangles": triangles}]}}


def material(ident, path, colour=None):
    r, g, b = colour or COLOURS[ident]
    name = "Body%d Material" % ident
    return {"class": "Material", "name": name, "path": path, "fields": {
        "m_Name": name, "m_Shader": DIFFUSE,
        "m_SavedProperties": {"m_Colors": [{"first": {"name": "_Color"},
                                            "second": {"r": r / 255.0, "g": g / 255.0, "b": b / 255.0, "a": 1}}]}}}


def vector(x, y, z):
    return {"x": x, "y": y, "z": z}


def key(time, value):
    return {"time": time, "value": value, "inSlope": vector(0, 0, 0), "outSlope": vector(0, 0, 0)}


def quaternion_x(degrees):
    half = math.radians(degrees) / 2
    return {"x": math.sin(half), "y": 0, "z": 0, "w": math.cos(half)}


def clips():
    made = []
    for i, (name, length, swing) in enumerate(CLIPS):
        positions = [key(t, vector(0, y, 0)) for t, y, _ in swing]
        rotations = [{"time": t, "value": quaternion_x(a), "inSlope": {"x": 0, "y": 0, "z": 0, "w": 0},
                      "outSlope": {"x": 0, "y": 0, "z": 0, "w": 0}} for t, _, a in swing]
        made.append({"class": "AnimationClip", "name": name, "path": CLIP_BASE + i, "fields": {
            "m_Name": name, "m_SampleRate": 30, "m_WrapMode": 0,
            "m_PositionCurves": [{"path": "Body", "curve": {"m_Curve": positions, "m_PreInfinity": 2, "m_PostInfinity": 2}}],
            "m_RotationCurves": [{"path": "Body", "curve": {"m_Curve": rotations, "m_PreInfinity": 2, "m_PostInfinity": 2}}]}})
    return made


def prefab(ident, root, mesh, body_material):
    """The model: a root with its animation, the body mesh and the weapon bone at the right hand."""
    name = "Model%d" % ident
    w, h, _ = SHAPES[ident]
    return [
        {"class": "GameObject", "name": name, "path": root, "fields": {
            "m_Component": [{"first": "Transform", "second": "#%d" % (root + 1)}, {"first": "Animation", "second": "#%d" % (root + 2)}],
            "m_Name": name, "m_IsActive": 1}},
        {"class": "Transform", "path": root + 1, "fields": {
            "m_GameObject": "#%d" % root, "m_Children": ["#%d" % (root + 4), "#%d" % (root + 8)]}},
        {"class": "Animation", "path": root + 2, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Animation": "#%d" % CLIP_BASE,
            "m_Animations": ["#%d" % (CLIP_BASE + i) for i in range(len(CLIPS))],
            "m_WrapMode": 0, "m_PlayAutomatically": 0, "m_AnimatePhysics": 0, "m_CullingType": 0}},
        {"class": "GameObject", "name": name + " Body", "path": root + 3, "fields": {
            "m_Component": [{"first": "Transform", "second": "#%d" % (root + 4)}, {"first": "MeshFilter", "second": "#%d" % (root + 5)},
                            {"first": "MeshRenderer", "second": "#%d" % (root + 6)}],
            "m_Name": "Body", "m_IsActive": 1}},
        {"class": "Transform", "path": root + 4, "fields": {"m_GameObject": "#%d" % (root + 3), "m_Father": "#%d" % (root + 1)}},
        {"class": "MeshFilter", "path": root + 5, "fields": {"m_GameObject": "#%d" % (root + 3), "m_Mesh": "#%d" % mesh}},
        {"class": "MeshRenderer", "path": root + 6, "fields": {
            "m_GameObject": "#%d" % (root + 3), "m_Enabled": 1, "m_Materials": ["#%d" % body_material]}},
        {"class": "GameObject", "name": name + " Weapon Bone", "path": root + 7, "fields": {
            "m_Component": [{"first": "Transform", "second": "#%d" % (root + 8)}], "m_Name": WEAPON_BONE, "m_IsActive": 1}},
        {"class": "Transform", "path": root + 8, "fields": {
            "m_GameObject": "#%d" % (root + 7), "m_Father": "#%d" % (root + 1), "m_LocalPosition": vector(w + 0.1, h * 0.55, 0)}},
    ]


def assets(out):
    """The shared objects and the resource names that reach them."""
    objects = pictures(out) + clips()
    for n, ident in enumerate(IDS):
        objects.append(box_mesh(ident, MESH_BASE + n))
    for ident, root, mesh, body_material in model_paths():
        objects.append(material(ident, body_material))
        objects.extend(prefab(ident, root, mesh, body_material))
    resources = []
    for (ident, root, _, _), (_, portrait, name) in zip(model_paths(), picture_paths()):
        resources.append((resource_name("Model", ident), root))
        resources.append((resource_name("Portrait", ident), portrait))
        resources.append((resource_name("Name", ident), name))
    for ident, body in art_paths():
        resources.append((resource_name("BodyArt", ident), body))
    resources.append(("Characters/WeaponIcon", PICTURE_BASE + 20))
    return objects, resources


def picture_ref(kind, ident):
    return {"path": resource_path(kind, ident, ".png"), "texture": None}


def no_picture():
    return {"path": "", "texture": None}


def attribute(max_hp, attack, defence, speed):
    return {"MaxHp": max_hp, "MaxSp": 300, "Stat2": 0, "Attack": attack, "Defence": defence, "Critical": 5,
            "Stat6": 0, "MoveSpeed": speed, "Stat8": 0}


def primary(strength, vitality, dexterity, spirit):
    """The four primary values (STR, VIT, DEX, SPI) the cards and the army battle's squads read."""
    return {"Attrib0": strength, "Attrib1": vitality, "Attrib2": dexterity, "Attrib3": spirit}


def game_data(path, script, **tables):
    """The player state's object; a data scene's copy hands its table sets to the live one."""
    fields = {"m_Script": script, "characterTables": None, "supporterTables": None, "itemTables": None, "stageTables": None}
    fields.update(tables)
    return game_object("Game Data", path, [fields])


def record_path(ident):
    """The character scene's path of the character's record object (its record behaviour at + 2)."""
    if ident in EXTRA:
        return EXTRA_RECORD_BASE + 10 * EXTRA_IDS.index(ident)
    return 200 + 10 * (IDS.index(ident) + 1)


def attack_data(script, reach, effect):
    """One swing that hits the nearest hostile up to reach ahead at the clip's hit time, with the
    effect prefab it leaves where it lands."""
    return {"m_Script": script, "Animation": "Attack", "FollowUpAnimation": "", "MovingAnimation": "",
            "TargetRelation": 32,
            "Events": [{"Time": HIT_TIME, "Type": 1, "ParamA": 0, "ParamB": 0, "ParamC": 0, "DamageKind": 1,
                        "Offset": vector(1, 1, reach), "Angles": vector(0, 0, 0), "Push": vector(0, 0, 0),
                        "Effect": effect}]}


def attack_set(attack):
    """The unarmed (kind 0) attack set with its one attack."""
    return {"Kind": 0, "IdleAnimation": "", "Attacks": [attack]}


def character_scene(scripts):
    """The character data scene: the record set with 1001-1005 and the further characters, each
    record with its model loader, and the attack with its hit event."""
    objects = []
    records = []
    base = 200
    # The attack and the bare hands that choose it sit on the set, which outlives the scene.
    attack, hands = base + 3, base + 4
    # Each character its own name line of section 7.
    names = list(range(len(IDS))) + [FIRST_EXTRA_NAME + k for k in range(len(EXTRA_IDS))]
    for n, ident in enumerate(IDS + EXTRA_IDS):
        path = record_path(ident)
        record = path + 2
        loader = path + 3
        records.append("#%d" % record)
        objects += game_object("Character %d" % ident, path, [
            {"m_Script": scripts["DataTable"], "id": ident, "kind": 1, "value2": 1 + n % 3, "value4": names[n],
             "resource0": picture_ref("Portrait", ident), "resource1": picture_ref("Portrait", ident),
             "resource2": picture_ref("BodyArt", ident), "resource3": no_picture(),
             "resource4": picture_ref("Name", ident),
             "resource5": no_picture(),
             "statTemplate": attribute(400 + 40 * n, 40 + 5 * n, 20 + 3 * n, 3),
             "statGrowth": attribute(30, 4, 2, 0),
             # The primary values: each character leans another way; the unit's battle figures
             # stay those of its template (the record does not derive them from these).
             "basePrimary": primary(*PRIMARY[n % len(PRIMARY)]), "primaryGrowth": primary(2, 2, 1, 1),
             "loader": "#%d" % loader, "baseLevel": 1, "sortKey": ident, "bodyIndex": 0, "stagger": 10,
             "defaultWeapon": "#%d" % hands, "attackSets": [attack_set("#%d" % attack)],
             # Its unit's body: as high as the model; its model is shown at its own scale.
             "height": SHAPES[ident][1], "size": 1.0},
            {"m_Script": scripts["TransformResourceLoader"], "assetPath": resource_path("Model", ident, ".prefab"),
             "dependencies": [], "mode": 0, "stateMirror": 0, "directAsset": None},
        ])
    objects += game_object("Characters", base, [{"m_Script": scripts["DataTableSet"], "entries": records, "baseId": 1001},
                                                attack_data(scripts["ActionData"], 3, shared(effects.SPARK + 1)),
                                                {"m_Script": scripts["EffectBehaviour"], "WeaponKind": 0}])
    objects += game_data(base + 95, scripts["GameDataManager"], characterTables="#%d" % (base + 2))
    return objects


def item_scene(scripts):
    """The item data scene: the set with the one weapon, a sword for the right hand."""
    base = 200
    weapon = base + 10
    objects = game_object("Weapon 4001", weapon, [
        {"m_Script": scripts["ItemDataTable"], "id": 4001, "kind": 0, "value2": 1, "value4": 0,
         "resource0": {"path": "Assets/Resources/Characters/WeaponIcon.png", "texture": None},
         "resource1": no_picture(), "resource2": no_picture(), "resource3": no_picture(), "resource4": no_picture(),
         "resource5": no_picture(), "category": 1, "slotKind": 1, "nameIndex": 1, "baseGrade": 1}])
    objects += game_object("Items", base, [{"m_Script": scripts["ItemTableSet"], "entries": ["#%d" % (weapon + 2)], "baseId": 4001}])
    objects += game_data(base + 95, scripts["GameDataManager"], itemTables="#%d" % (base + 2))
    return objects
