"""What a person sees of the sample's battles beyond the units, in the shared assets: a spark where
a blow lands and the damage number over the struck unit, each taken away by its lifetime script
after a moment, and a mark of dust on the ground where a unit falls, which stays. The attacks and
the units' prefabs name them."""
from gamesample import characters
from gamesample.common import shared

# Path ids: the dust 13420-13429, the spark 13430-13439, the damage number 13440-13449 and the
# effects' scripts 13450-13459.
DUST = 13420
SPARK = 13430
NUMBER = 13440
SCRIPT_BASE = 13450
SCRIPTS = ["TimedDestroy", "CameraFacing"]
SPARK_SECONDS = 0.3
NUMBER_SECONDS = 0.8
BUILTIN = "library/vorna default resources"
# The built-in font, its atlas and its text shader.
FONT, FONT_ATLAS, TEXT_SHADER = 10102, 10103, 10101


def script_ref(name):
    return "#%d" % (SCRIPT_BASE + SCRIPTS.index(name))


def scripts():
    return [{"class": "MonoScript", "name": name, "path": SCRIPT_BASE + i, "fields": {
        "m_Name": name, "m_ClassName": name, "m_Namespace": "", "m_AssemblyName": "Game.dll"}} for i, name in enumerate(SCRIPTS)]


def shared_script_refs():
    """The effects' scripts as the MonoManager lists them."""
    return [shared(SCRIPT_BASE + i) for i in range(len(SCRIPTS))]


def lifetime(root, path, seconds):
    return {"class": "MonoBehaviour", "path": path, "fields": {
        "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": script_ref("TimedDestroy"), "delay": seconds}}


def box(root, name, shape, colour, extra=(), position=(0, 0, 0)):
    """An active prefab: a box of one colour with the given behaviours (path, object) after its renderer."""
    mesh, paint = root + 4, root + 5
    components = [{"first": 4, "second": "#%d" % (root + 1)}, {"first": 33, "second": "#%d" % (root + 2)},
                  {"first": 23, "second": "#%d" % (root + 3)}] + [{"first": 114, "second": "#%d" % o["path"]} for o in extra]
    return [
        {"class": "GameObject", "name": name, "path": root, "fields": {
            "m_Component": components, "m_Name": name, "m_IsActive": 1}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root, "m_LocalPosition": characters.vector(*position)}},
        {"class": "MeshFilter", "path": root + 2, "fields": {"m_GameObject": "#%d" % root, "m_Mesh": "#%d" % mesh}},
        {"class": "MeshRenderer", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Materials": ["#%d" % paint]}},
        characters.box_mesh(root, mesh, shape),
        characters.material(root, paint, colour),
    ] + list(extra)


SPARK_COLOUR = (140, 20, 20)
NUMBER_COLOUR = (1, 0.9, 0.2)


def dust():
    """A flat box on the ground."""
    return box(DUST, "Fall Dust", (0.55, 0.02, 0.55), (105, 95, 70))


def spark():
    """A deep red box round the struck unit at the blow's point (wider than a body, which would hide it), gone after a
    moment; the yellow damage number stands out from it, also where the light falls brightest."""
    return box(SPARK, "Hit Spark", (0.6, 0.9, 0.6), SPARK_COLOUR, [lifetime(SPARK, SPARK + 6, SPARK_SECONDS)])


def number():
    """The amount in yellow over the unit's head, turned to the camera, gone after a moment; the unit
    places it at its own position plus the prefab's."""
    root = NUMBER
    paint = root + 5
    return [
        {"class": "GameObject", "name": "Damage Number", "path": root, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (root + 1)}, {"first": "TextMesh", "second": "#%d" % (root + 2)},
                            {"first": 23, "second": "#%d" % (root + 3)}, {"first": 114, "second": "#%d" % (root + 6)},
                            {"first": 114, "second": "#%d" % (root + 7)}],
            "m_Name": "Damage Number", "m_IsActive": 1}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root, "m_LocalPosition": characters.vector(0, 2.0, 0)}},
        {"class": "TextMesh", "path": root + 2, "fields": {
            "m_GameObject": "#%d" % root, "m_Text": "", "m_OffsetZ": 0, "m_CharacterSize": 0.35, "m_LineSpacing": 1,
            "m_Anchor": 7, "m_Alignment": 1, "m_TabSize": 4, "m_FontSize": 0, "m_FontStyle": 0,
            "m_Font": {"file": BUILTIN, "path": FONT}}},
        {"class": "MeshRenderer", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Materials": ["#%d" % paint]}},
        {"class": "Material", "name": "Damage Number Material", "path": paint, "fields": {
            "m_Name": "Damage Number Material", "m_Shader": {"file": BUILTIN, "path": TEXT_SHADER},
            "m_SavedProperties": {
                "m_TexEnvs": [{"first": {"name": "_MainTex"}, "second": {
                    "m_Texture": {"file": BUILTIN, "path": FONT_ATLAS}, "m_Scale": {"x": 1, "y": 1}, "m_Offset": {"x": 0, "y": 0}}}],
                "m_Colors": [{"first": {"name": "_Color"}, "second": dict(zip("rgb", NUMBER_COLOUR), a=1)}]}}},
        lifetime(root, root + 6, NUMBER_SECONDS),
        {"class": "MonoBehaviour", "path": root + 7, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Script": script_ref("CameraFacing"), "mode": 2, "flip": False}},
    ]


def assets():
    return scripts() + dust() + spark() + number()


def spark_ref():
    """The spark as an attack's hit event names it, from the shared assets' own objects."""
    return "#%d" % (SPARK + 1)


def unit_fields():
    """The effect prefabs a unit prefab of the shared assets names."""
    return {"fallEffectPrefab": "#%d" % (DUST + 1), "damageNumberPrefab": "#%d" % (NUMBER + 1)}
