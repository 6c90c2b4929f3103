"""The tutorial scene: a camera with its GUI layer, the hint (a picture and a text), the dialog
(a text and two touch buttons), an actor whose looping clip plays until the tutorial starts its
demonstration clip, whose last event advances the tutorial, and the tutorial script."""
from gamesample.common import rect, shared, solid, texture
from gamesample.startup import TEXT_ROOT

BASE = 3200
PICTURES = {  # name -> (path, width, height, colour)
    "TutorialHintA": (3300, 256, 128, (60, 120, 200, 255)),
    "TutorialHintB": (3301, 256, 128, (200, 120, 60, 255)),
    "TutorialButton": (3302, 160, 64, (70, 110, 200, 255)),
    "TutorialButtonPressed": (3303, 160, 64, (40, 70, 150, 255)),
    "TutorialButtonDisabled": (3304, 160, 64, (90, 90, 90, 255)),
    "TutorialFigure": (3305, 64, 64, (230, 180, 40, 255)),
    "TutorialDialogFrame": (3306, 480, 240, (40, 48, 80, 230)),
}
DEMONSTRATION, LOOPING = "Demonstration", "Idle"
DEMONSTRATION_SECONDS = 2.0
HINT_TEMPLATE = "A hint of about this width on one line\nand a second line"
DIALOG_TEMPLATE = "A message of about this width on one line\nand a second line"
MAIN_CAMERA_TAG = 5
# Where the hint picture sits (screen fractions) and the colours it shows.
HINT_AT = (0.5, 0.65)
HINT_COLOURS = [PICTURES["TutorialHintA"][3][:3], PICTURES["TutorialHintB"][3][:3]]


def ref(path):
    return "#%d" % path


def vector(x, y, z):
    return {"x": x, "y": y, "z": z}


def thing(name, path, components, active=1, parent=None, position=(0, 0, 0), children=()):
    """A game object at path, its transform at path + 1; components are (class, path, fields)."""
    listed = [{"first": "Transform", "second": ref(path + 1)}] + [{"first": c, "second": ref(p)} for c, p, _ in components]
    fields = {"m_Component": listed, "m_Name": name, "m_IsActive": active}
    if name == "Tutorial Camera":
        fields["m_Tag"] = MAIN_CAMERA_TAG
    # A screen picture is its pixel inset alone: the transform's scale would add that fraction of
    # the screen to its size.
    scale = 0 if any(c == "GUITexture" for c, _, _ in components) else 1
    objects = [{"class": "GameObject", "name": name, "path": path, "fields": fields},
               {"class": "Transform", "path": path + 1, "fields": {
                   "m_GameObject": ref(path), "m_LocalPosition": vector(*position), "m_LocalScale": vector(scale, scale, 1),
                   "m_Father": ref(parent + 1) if parent is not None else None,
                   "m_Children": [ref(c + 1) for c in children]}}]
    for c, p, f in components:
        body = {"m_GameObject": ref(path)}
        if c != "Transform":
            body["m_Enabled"] = 1
        body.update(f)
        cls = "MonoBehaviour" if c == "MonoBehaviour" else c
        objects.append({"class": cls, "path": p, "fields": body})
    return objects


def picture(name, width, height, x=None, y=None):
    w, h = PICTURES[name][1], PICTURES[name][2]
    return {"m_Texture": ref(PICTURES[name][0]), "m_Color": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 0.5},
            "m_PixelInset": rect(-w / 2 if x is None else x, -h / 2 if y is None else y, width, height)}


def text(template):
    return {"m_Text": template, "m_Anchor": 4, "m_Alignment": 1, "m_PixelCorrect": 1}


def clips():
    """The looping clip sways the figure; the demonstration moves it across and calls Advance at its end."""
    def curve(keys):
        return {"m_Curve": [{"time": t, "value": vector(x, y, 0), "inSlope": vector(0, 0, 0), "outSlope": vector(0, 0, 0)}
                            for t, x, y in keys], "m_PreInfinity": 2, "m_PostInfinity": 2}
    idle = {"class": "AnimationClip", "name": LOOPING, "path": 3290, "fields": {
        "m_Name": LOOPING, "m_SampleRate": 30, "m_WrapMode": 2,
        "m_PositionCurves": [{"path": "Tutorial Figure", "curve": curve([(0, 0.5, 0.3), (0.5, 0.5, 0.32), (1.0, 0.5, 0.3)])}]}}
    demo = {"class": "AnimationClip", "name": DEMONSTRATION, "path": 3291, "fields": {
        "m_Name": DEMONSTRATION, "m_SampleRate": 30, "m_WrapMode": 0,
        "m_PositionCurves": [{"path": "Tutorial Figure", "curve": curve([(0, 0.2, 0.3), (DEMONSTRATION_SECONDS, 0.8, 0.3)])}],
        "m_Events": [{"time": DEMONSTRATION_SECONDS, "functionName": "Advance", "data": "", "objectReferenceParameter": None,
                      "floatParameter": 0, "intParameter": 0, "messageOptions": 0}]}}
    return [idle, demo]


def textures(out):
    return [texture(out, name, path, w, h, solid(colour)) for name, (path, w, h, colour) in sorted(PICTURES.items())]


def button(name, path, parent, x, scripts):
    return thing(name, path, [
        ("GUITexture", path + 2, picture("TutorialButton", 160, 64, x, -140)),
        ("MonoBehaviour", path + 3, {
            "m_Script": scripts["GuiButton"], "normalTexture": ref(PICTURES["TutorialButton"][0]),
            "pressedTexture": ref(PICTURES["TutorialButtonPressed"][0]),
            "disabledTexture": ref(PICTURES["TutorialButtonDisabled"][0]), "guiTexture": ref(path + 2), "inputButton": "",
            "hitRect": rect(480 + x, 320 + 76, 160, 64), "anchor": 0})],
        parent=parent, position=(0.5, 0.5, 2))


def tutorial_scene(out, scripts):
    camera, hint_image, hint_text, dialog, yes, no = BASE, BASE + 10, BASE + 15, BASE + 20, BASE + 25, BASE + 30
    script_at, actor, figure = BASE + 40, BASE + 50, BASE + 60
    objects = textures(out) + clips()
    objects += thing("Tutorial Camera", camera, [
        ("Camera", camera + 2, {"m_ClearFlags": 2, "m_BackGroundColor": {"r": 0.1, "g": 0.12, "b": 0.2, "a": 1}}),
        ("GUILayer", camera + 3, {})], position=(0, 0, -5))
    objects += thing("Hint Image", hint_image, [("GUITexture", hint_image + 2, picture("TutorialHintA", 256, 128))],
                     position=HINT_AT + (0,))
    objects += thing("Hint Text", hint_text, [("GUIText", hint_text + 2, text(HINT_TEMPLATE))], position=(0.5, 0.4, 1))
    objects += thing("Dialog", dialog, [
        ("GUITexture", dialog + 2, picture("TutorialDialogFrame", 480, 240)),
        ("GUIText", dialog + 3, text(DIALOG_TEMPLATE))], active=0, position=(0.5, 0.5, 1), children=(yes, no))
    objects += button("Dialog Yes", yes, dialog, -200, scripts)
    objects += button("Dialog No", no, dialog, 40, scripts)
    objects += thing("Tutorial Figure", figure, [("GUITexture", figure + 2, picture("TutorialFigure", 64, 64))],
                     parent=actor, position=(0.5, 0.3, 0))
    objects += thing("Tutorial Actor", actor, [
        ("Animation", actor + 2, {"m_Animation": ref(3290), "m_Animations": [ref(3290), ref(3291)], "m_WrapMode": 0,
                                  "m_PlayAutomatically": 1, "m_AnimatePhysics": 0, "m_CullingType": 0}),
        ("MonoBehaviour", actor + 3, {"m_Script": scripts["TutorialActor"], "animation": ref(actor + 2),
                                      "target": ref(figure + 2), "scene": ref(script_at + 2)})],
        children=(figure,))
    objects += thing("Tutorial", script_at, [("MonoBehaviour", script_at + 2, {
        "m_Script": scripts["TutorialScene"], "rootPrefab": shared(TEXT_ROOT),
        "hintImageHolder": ref(hint_image + 2), "hintImage": ref(hint_image + 2),
        "hintTextHolder": ref(hint_text + 2), "hintText": ref(hint_text + 2),
        "dialogRoot": ref(dialog + 3), "yesButton": ref(yes + 3), "noButton": ref(no + 3), "dialogText": ref(dialog + 3),
        "step": 0, "savedTimeScale": -1,
        "demoAnimation1": ref(actor + 2), "demoAnimation2": None, "demoAnimation3": None, "demoAnimations": [],
        "hintImageA": {"path": "", "texture": ref(PICTURES["TutorialHintA"][0])},
        "hintImageB": {"path": "", "texture": ref(PICTURES["TutorialHintB"][0])}})])
    return objects
