"""What a person sees of a fall in the sample's battles, in the shared assets: a mark of dust on
the ground where a unit falls, which stays. The units' prefabs name it."""
from gamesample import characters

# Path ids: the dust 13420-13429.
DUST = 13420


def dust():
    """A flat box of one colour on the ground; an active prefab of the shared assets may carry no
    behaviour (its behaviours would run on the prefab itself), so nothing takes it away."""
    root = DUST
    mesh, paint = root + 4, root + 5
    return [
        {"class": "GameObject", "name": "Fall Dust", "path": root, "fields": {
            "m_Component": [{"first": 4, "second": "#%d" % (root + 1)}, {"first": 33, "second": "#%d" % (root + 2)},
                            {"first": 23, "second": "#%d" % (root + 3)}],
            "m_Name": "Fall Dust", "m_IsActive": 1}},
        {"class": "Transform", "path": root + 1, "fields": {"m_GameObject": "#%d" % root}},
        {"class": "MeshFilter", "path": root + 2, "fields": {"m_GameObject": "#%d" % root, "m_Mesh": "#%d" % mesh}},
        {"class": "MeshRenderer", "path": root + 3, "fields": {
            "m_GameObject": "#%d" % root, "m_Enabled": 1, "m_Materials": ["#%d" % paint]}},
        characters.box_mesh(root, mesh, (0.55, 0.02, 0.55)),
        characters.material(root, paint, (105, 95, 70)),
    ]


def assets():
    return dust()


def unit_fields():
    """The effect prefabs a unit prefab of the shared assets names."""
    return {"fallEffectPrefab": "#%d" % (DUST + 1)}
