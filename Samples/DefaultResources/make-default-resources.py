#!/usr/bin/env python3
"""Writes the description of the default resources file for vorna-data.

usage: make-default-resources.py OUTPUT_FOLDER

OUTPUT_FOLDER receives "default-resources.json" (build it with
`vorna-data build default-resources.json -o "Data/vorna default resources"`) and the images the
description names. Every object sits at the local file ID under which the engine's built-in table
looks it up. To add resources, write a function that appends objects to the list (with
`add_object`) and put it in RESOURCE_MAKERS.
"""

import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def add_object(objects, file_id, class_name, name, fields):
    if any(o["path"] == file_id for o in objects):
        raise SystemExit("file ID %d is used twice" % file_id)
    fields = dict(fields)
    fields.setdefault("m_Name", name)
    objects.append({"class": class_name, "name": name, "path": file_id, "fields": fields})


def read_text(relative):
    with open(os.path.join(HERE, relative), encoding="utf-8") as f:
        return f.read()


# Meshes. Triangles are wound clockwise as seen from outside (the engine's front faces): for each
# triangle (a, b, c), cross(b - a, c - a) points along the outward normal.

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalized(v):
    length = math.sqrt(dot(v, v))
    return (v[0] / length, v[1] / length, v[2] / length)


class MeshBuilder:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.triangles = [], [], [], []

    def vertex(self, position, normal, uv):
        self.vertices.append([round(c, 6) for c in position])
        self.normals.append([round(c, 6) for c in normal])
        self.uv.append([round(c, 6) for c in uv])
        return len(self.vertices) - 1

    def triangle(self, a, b, c):
        pa, pb, pc = self.vertices[a], self.vertices[b], self.vertices[c]
        facing = cross(sub(pb, pa), sub(pc, pa))
        if dot(facing, facing) < 1e-12:
            return
        outward = [self.normals[a][i] + self.normals[b][i] + self.normals[c][i] for i in range(3)]
        if dot(facing, outward) < 0:
            b, c = c, b
        self.triangles += [a, b, c]

    def quad(self, a, b, c, d):
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def grid(self, rows, columns, place):
        """(rows + 1) x (columns + 1) vertices from place(u, v) -> (position, normal); quads between."""
        first = len(self.vertices)
        for j in range(rows + 1):
            for i in range(columns + 1):
                u, v = i / columns, j / rows
                position, normal = place(u, v)
                self.vertex(position, normal, (u, v))
        for j in range(rows):
            for i in range(columns):
                at = first + j * (columns + 1) + i
                self.quad(at, at + columns + 1, at + columns + 2, at + 1)

    def fields(self, name):
        return {"m_Name": name, "vertices": self.vertices, "normals": self.normals, "uv": self.uv,
                "subMeshes": [{"triangles": self.triangles}]}


def cube_mesh():
    """A unit cube about the origin: four vertices of its own per face."""
    mesh = MeshBuilder()
    faces = [((0, 0, -1), (0, 1, 0)), ((0, 0, 1), (0, 1, 0)), ((-1, 0, 0), (0, 1, 0)), ((1, 0, 0), (0, 1, 0)),
             ((0, 1, 0), (0, 0, 1)), ((0, -1, 0), (0, 0, -1))]
    for normal, up in faces:
        right = cross(up, (-normal[0], -normal[1], -normal[2]))
        corner = lambda r, u: tuple(0.5 * normal[k] + 0.5 * r * right[k] + 0.5 * u * up[k] for k in range(3))
        a = mesh.vertex(corner(-1, -1), normal, (0, 0))
        b = mesh.vertex(corner(-1, 1), normal, (0, 1))
        c = mesh.vertex(corner(1, 1), normal, (1, 1))
        d = mesh.vertex(corner(1, -1), normal, (1, 0))
        mesh.quad(a, b, c, d)
    return mesh


def ring_point(angle, radius, y):
    return (radius * math.cos(angle), y, radius * math.sin(angle))


def sphere_mesh(segments=24, rings=16, radius=0.5):
    mesh = MeshBuilder()

    def place(u, v):
        polar = math.pi * v
        normal = ring_point(2 * math.pi * u, math.sin(polar), -math.cos(polar))
        return tuple(radius * c for c in normal), normal

    mesh.grid(rings, segments, place)
    return mesh


def cap(mesh, segments, radius, y, facing):
    center = mesh.vertex((0, y, 0), (0, facing, 0), (0.5, 0.5))
    rim = [mesh.vertex(ring_point(2 * math.pi * i / segments, radius, y), (0, facing, 0),
                       (0.5 + 0.5 * math.cos(2 * math.pi * i / segments), 0.5 + 0.5 * math.sin(2 * math.pi * i / segments)))
           for i in range(segments + 1)]
    for i in range(segments):
        mesh.triangle(center, rim[i], rim[i + 1])


def cylinder_mesh(segments=24, radius=0.5, half_height=1.0):
    mesh = MeshBuilder()

    def place(u, v):
        angle = 2 * math.pi * u
        return ring_point(angle, radius, -half_height + 2 * half_height * v), ring_point(angle, 1, 0)

    mesh.grid(1, segments, place)
    cap(mesh, segments, radius, half_height, 1)
    cap(mesh, segments, radius, -half_height, -1)
    return mesh


def capsule_mesh(segments=24, hemisphere_rings=8, radius=0.5, half_height=1.0):
    """Height 2 overall: two hemispheres about y = +-0.5 joined by a cylinder."""
    mesh = MeshBuilder()
    rings = 2 * hemisphere_rings + 1
    centre = half_height - radius

    def place(u, v):
        ring = v * rings
        if ring <= hemisphere_rings:
            polar, middle = math.pi / 2 * ring / hemisphere_rings, -centre
        elif ring >= hemisphere_rings + 1:
            polar, middle = math.pi / 2 * (1 + (ring - hemisphere_rings - 1) / hemisphere_rings), centre
        else:
            polar, middle = math.pi / 2, -centre + 2 * centre * (ring - hemisphere_rings)
        normal = ring_point(2 * math.pi * u, math.sin(polar), -math.cos(polar))
        return (radius * normal[0], middle + radius * normal[1], radius * normal[2]), normal

    mesh.grid(rings, segments, place)
    return mesh


def plane_mesh(cells=10, size=10.0):
    """Facing +y, about the origin."""
    mesh = MeshBuilder()
    mesh.grid(cells, cells, lambda u, v: ((size * (0.5 - u), 0, size * (0.5 - v)), (0, 1, 0)))
    return mesh


# Textures.

def write_png(path, width, height, channels, pixel):
    """pixel(x, y) gives the channel bytes of the pixel; rows are written top first."""
    color_type = {1: 0, 4: 6}[channels]
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def soft_spot(x, y, size):
    """White, its alpha full in the middle and falling off smoothly to nothing at the rim."""
    dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
    t = max(0.0, 1.0 - math.sqrt(dx * dx + dy * dy))
    return (255, 255, 255, int(round(255 * t * t * (3 - 2 * t))))


# The resources.

def standard_shaders(objects, output):
    add_object(objects, 6, "Shader", "Normal-VertexLit.shader",
               {"m_Name": "VertexLit", "m_Script": read_text("Shaders/Normal-VertexLit.shader")})
    add_object(objects, 7, "Shader", "Normal-Diffuse.shader",
               {"m_Name": "Diffuse", "m_Script": read_text("Shaders/Normal-Diffuse.shader")})


def default_materials(objects, output):
    add_object(objects, 10302, "Material", "Default-Diffuse.mat", {
        "m_Name": "Default-Diffuse", "m_Shader": "Normal-Diffuse.shader",
        "m_SavedProperties": {"m_Colors": [{"first": {"name": "_Color"}, "second": {"r": 1, "g": 1, "b": 1, "a": 1}}]}})


def light_cookies(objects, output):
    size = 64
    write_png(os.path.join(output, "Soft.png"), size, size, 4, lambda x, y: soft_spot(x, y, size))
    add_object(objects, 10001, "Texture2D", "Soft.psd", {
        "m_Name": "Soft", "png": "Soft.png", "m_TextureFormat": 1, "m_MipMap": False,
        "m_TextureSettings": {"m_FilterMode": 1, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 1}})


def particle_resources(objects, output):
    """The soft white dot and the alpha-blended material new particle systems draw with."""
    size = 64
    write_png(os.path.join(output, "Default-Particle.png"), size, size, 4, lambda x, y: soft_spot(x, y, size))
    add_object(objects, 10300, "Texture2D", "Default-Particle.psd", {
        "m_Name": "Default-Particle", "png": "Default-Particle.png", "m_TextureFormat": 4, "m_MipMap": False,
        "m_TextureSettings": {"m_FilterMode": 1, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 1}})
    add_object(objects, 203, "Shader", "Particle Alpha Blend.shader",
               {"m_Name": "Particles/Alpha Blended", "m_Script": read_text("Shaders/Particle Alpha Blend.shader")})
    add_object(objects, 10301, "Material", "Default-Particle.mat", {
        "m_Name": "Default-Particle", "m_Shader": "#203",
        "m_SavedProperties": {
            "m_TexEnvs": [{"first": {"name": "_MainTex"},
                           "second": {"m_Texture": "#10300", "m_Scale": {"x": 1, "y": 1}, "m_Offset": {"x": 0, "y": 0}}}],
            "m_Colors": [{"first": {"name": "_TintColor"}, "second": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 0.5}}]}})


def primitive_meshes(objects, output):
    meshes = [(10202, "Cube.fbx", "Cube", cube_mesh), (10206, "New-Cylinder.fbx", "Cylinder", cylinder_mesh),
              (10207, "New-Sphere.fbx", "Sphere", sphere_mesh), (10208, "New-Capsule.fbx", "Capsule", capsule_mesh),
              (10209, "New-Plane.fbx", "Plane", plane_mesh)]
    for file_id, name, mesh_name, make in meshes:
        add_object(objects, file_id, "Mesh", name, make().fields(mesh_name))


# The built-in font, GUI shaders and game skin.

FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_SIZE = 16

SKIN_TEXTURES = [
    (11001, "box", (40, 40, 40, 200), (120, 120, 120, 255)),
    (11002, "button active", (30, 30, 30, 255), (200, 200, 200, 255)),
    (11003, "button hover", (90, 90, 90, 255), (230, 230, 230, 255)),
    (11004, "button on hover", (80, 110, 160, 255), (230, 230, 230, 255)),
    (11005, "button on", (60, 90, 140, 255), (200, 200, 200, 255)),
    (11006, "button", (70, 70, 70, 255), (170, 170, 170, 255)),
    (11007, "horizontal scrollbar thumb", (120, 120, 120, 255), (200, 200, 200, 255)),
    (11008, "horizontal scrollbar", (30, 30, 30, 160), (80, 80, 80, 255)),
    (11009, "horizontalslider", (30, 30, 30, 160), (80, 80, 80, 255)),
    (11010, "slider thumb active", (60, 60, 60, 255), (230, 230, 230, 255)),
    (11011, "slider thumb", (110, 110, 110, 255), (200, 200, 200, 255)),
    (11012, "slidert humb hover", (140, 140, 140, 255), (230, 230, 230, 255)),
    (11013, "toggle active", (30, 30, 30, 255), (200, 200, 200, 255)),
    (11014, "toggle hover", (90, 90, 90, 255), (230, 230, 230, 255)),
    (11015, "toggle on hover", (110, 170, 110, 255), (230, 230, 230, 255)),
    (11016, "toggle on", (90, 150, 90, 255), (200, 200, 200, 255)),
    (11017, "toggle on active", (60, 110, 60, 255), (200, 200, 200, 255)),
    (11018, "toggle", (70, 70, 70, 255), (170, 170, 170, 255)),
    (11019, "vertical scrollbar thumb", (120, 120, 120, 255), (200, 200, 200, 255)),
    (11020, "vertical scrollbar", (30, 30, 30, 160), (80, 80, 80, 255)),
    (11021, "verticalslider", (30, 30, 30, 160), (80, 80, 80, 255)),
    (11022, "window on", (50, 50, 60, 240), (150, 150, 170, 255)),
    (11023, "window", (40, 40, 45, 230), (120, 120, 130, 255)),
    (11024, "textfield", (20, 20, 20, 255), (110, 110, 110, 255)),
    (11025, "textfield on", (20, 20, 30, 255), (150, 150, 200, 255)),
    (11026, "textfield hover", (30, 30, 30, 255), (140, 140, 140, 255)),
]


def framed(x, y, size, fill, edge):
    """A square with a one-texel rim of the edge colour and rounded corners left clear."""
    last = size - 1
    corner = (x in (0, last)) and (y in (0, last))
    if corner:
        return (0, 0, 0, 0)
    return edge if x in (0, last) or y in (0, last) else fill


# The shaders cameras and image filters find by name: the depth texture, the blit copy, flares and halos.
def camera_shaders(objects, output):
    for file_id, name, shader_name in [(61, "Camera-DepthTexture.shader", "Hidden/Camera-DepthTexture"),
                                       (66, "Internal-BlitCopy.shader", "Hidden/BlitCopy"),
                                       (102, "Internal-Flare.shader", "Hidden/Internal-Flare"),
                                       (105, "Internal-Halo.shader", "Hidden/Internal-Halo")]:
        add_object(objects, file_id, "Shader", name, {"m_Name": shader_name, "m_Script": read_text("Shaders/" + name)})


def gui_shaders(objects, output):
    for file_id, name, shader_name in [(9000, "Internal-GUITextureClip.shader", "Hidden/Internal-GUITextureClip"),
                                       (9001, "Internal-GUITextureClipText.shader", "Hidden/Internal-GUITextureClipText"),
                                       (9002, "Internal-GUITexture.shader", "Hidden/Internal-GUITexture"),
                                       (9003, "Internal-GUITextureBlit.shader", "Hidden/Internal-GUITextureBlit"),
                                       (9004, "Internal-GUITextureUnclipped.shader", "Hidden/Internal-GUITextureUnclipped"),
                                       (9005, "Internal-GUITextureOpaque.shader", "Hidden/Internal-GUITextureOpaque"),
                                       (9006, "Internal-GUIColor.shader", "Hidden/Internal-GUIColor"),
                                       (9007, "Internal-GUIColorOpaque.shader", "Hidden/Internal-GUIColorOpaque"),
                                       (10101, "Font.shader", "GUI/Text Shader")]:
        add_object(objects, file_id, "Shader", name, {"m_Name": shader_name, "m_Script": read_text("Shaders/" + name)})


def builtin_font(objects, output):
    """DejaVu Sans rendered as the built-in "Arial.ttf": its atlas, material and font (the engine's table
    finds all three under that name by their file IDs)."""
    add_object(objects, 10103, "Texture2D", "Arial.ttf texture", {
        "m_Name": "Font Texture", "fontAtlas": {"ttf": FONT_FILE, "size": FONT_SIZE},
        "m_TextureSettings": {"m_FilterMode": 0, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 1}})
    add_object(objects, 10100, "Material", "Arial.ttf material", {
        "m_Name": "Font Material", "m_Shader": "#10101",
        "m_SavedProperties": {
            "m_TexEnvs": [{"first": {"name": "_MainTex"},
                           "second": {"m_Texture": "#10103", "m_Scale": {"x": 1, "y": 1}, "m_Offset": {"x": 0, "y": 0}}}],
            "m_Colors": [{"first": {"name": "_Color"}, "second": {"r": 1, "g": 1, "b": 1, "a": 1}}]}})
    add_object(objects, 10102, "Font", "Arial.ttf", {
        "m_Name": "Arial", "ttf": FONT_FILE, "size": FONT_SIZE, "m_DefaultMaterial": "#10100", "m_Texture": "#10103"})


def state(background, color):
    return {"m_Background": background, "m_TextColor": {"r": color[0], "g": color[1], "b": color[2], "a": color[3]}}


def offset(left, right, top, bottom):
    return {"m_Left": left, "m_Right": right, "m_Top": top, "m_Bottom": bottom}


def style(name, normal=None, hover=None, active=None, on_normal=None, on_hover=None, on_active=None, border=(0, 0, 0, 0),
          padding=(0, 0, 0, 0), margin=(0, 0, 0, 0), alignment=0, image_position=0, word_wrap=False, fixed_height=0.0,
          stretch_width=True):
    white = (0.9, 0.9, 0.9, 1)
    return {
        "m_Name": name,
        "m_Normal": state(normal, white), "m_Hover": state(hover, (1, 1, 1, 1)), "m_Active": state(active, white),
        "m_Focused": state(None, white), "m_OnNormal": state(on_normal, white), "m_OnHover": state(on_hover, (1, 1, 1, 1)),
        "m_OnActive": state(on_active, white), "m_OnFocused": state(None, white),
        "m_Border": offset(*border), "m_Padding": offset(*padding), "m_Margin": offset(*margin), "m_Overflow": offset(0, 0, 0, 0),
        "m_ImagePosition": image_position, "m_Alignment": alignment, "m_WordWrap": word_wrap, "m_Clipping": 1,
        "m_FixedHeight": fixed_height, "m_StretchWidth": stretch_width}


def game_skin(objects, output):
    """The GUISkin script and the game skin over pictures of our own."""
    add_object(objects, 12001, "MonoScript", "GUISkin", {
        "m_Name": "GUISkin", "m_ClassName": "GUISkin", "m_Namespace": "VornaEngine", "m_AssemblyName": "VornaEngine.dll"})
    size = 12
    for file_id, name, fill, edge in SKIN_TEXTURES:
        picture = name.replace(" ", "-") + ".png"
        write_png(os.path.join(output, picture), size, size, 4, lambda x, y, f=fill, e=edge: framed(x, y, size, f, e))
        add_object(objects, file_id, "Texture2D", "GameSkin/" + name + ".png", {
            "m_Name": name, "png": picture, "m_TextureFormat": 4, "m_MipMap": False,
            "m_TextureSettings": {"m_FilterMode": 1, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 1}})
    tex = lambda file_id: "#%d" % file_id
    add_object(objects, 11000, "MonoBehaviour", "GameSkin/GameSkin.guiskin", {
        "m_Name": "GameSkin", "m_Script": "#12001", "m_Enabled": 1, "m_Font": "#10102",
        "m_box": style("box", normal=tex(11001), border=(4, 4, 4, 4), padding=(4, 4, 4, 4), margin=(4, 4, 4, 4), alignment=1),
        "m_button": style("button", normal=tex(11006), hover=tex(11003), active=tex(11002), on_normal=tex(11005),
                          on_hover=tex(11004), on_active=tex(11002), border=(4, 4, 4, 4), padding=(6, 6, 3, 3), margin=(4, 4, 4, 4),
                          alignment=4),
        "m_toggle": style("toggle", normal=tex(11018), hover=tex(11014), active=tex(11013), on_normal=tex(11016),
                          on_hover=tex(11015), on_active=tex(11017), border=(4, 4, 4, 4), padding=(15, 0, 3, 0),
                          margin=(4, 4, 4, 4)),
        "m_label": style("label", padding=(0, 0, 3, 3), margin=(4, 4, 4, 4), word_wrap=True),
        "m_textField": style("textfield", normal=tex(11024), hover=tex(11026), active=tex(11026), on_normal=tex(11025),
                             border=(3, 3, 3, 3), padding=(3, 3, 3, 3), margin=(4, 4, 4, 4)),
        "m_textArea": style("textarea", normal=tex(11024), hover=tex(11026), on_normal=tex(11025), border=(3, 3, 3, 3),
                            padding=(3, 3, 3, 3), margin=(4, 4, 4, 4), word_wrap=True),
        "m_window": style("window", normal=tex(11023), on_normal=tex(11022), border=(5, 5, 5, 5), padding=(8, 8, 20, 8),
                          alignment=1),
        "m_horizontalSlider": style("horizontalslider", normal=tex(11009), border=(3, 3, 0, 0), fixed_height=12.0),
        "m_horizontalSliderThumb": style("horizontalsliderthumb", normal=tex(11011), hover=tex(11012), active=tex(11010),
                                         border=(4, 4, 0, 0), fixed_height=12.0),
        "m_verticalSlider": style("verticalslider", normal=tex(11021), border=(0, 0, 3, 3), stretch_width=False),
        "m_verticalSliderThumb": style("verticalsliderthumb", normal=tex(11011), hover=tex(11012), active=tex(11010),
                                       border=(0, 0, 4, 4), stretch_width=False),
        "m_horizontalScrollbar": style("horizontalscrollbar", normal=tex(11008), border=(4, 4, 0, 0), fixed_height=12.0),
        "m_horizontalScrollbarThumb": style("horizontalscrollbarthumb", normal=tex(11007), border=(4, 4, 0, 0),
                                            fixed_height=12.0),
        "m_horizontalScrollbarLeftButton": style("horizontalscrollbarleftbutton"),
        "m_horizontalScrollbarRightButton": style("horizontalscrollbarrightbutton"),
        "m_verticalScrollbar": style("verticalscrollbar", normal=tex(11020), border=(0, 0, 4, 4), stretch_width=False),
        "m_verticalScrollbarThumb": style("verticalscrollbarthumb", normal=tex(11019), border=(0, 0, 4, 4),
                                          stretch_width=False),
        "m_verticalScrollbarUpButton": style("verticalscrollbarupbutton"),
        "m_verticalScrollbarDownButton": style("verticalscrollbardownbutton"),
        "m_ScrollView": style("scrollview"),
        "m_CustomStyles": [],
        "m_Settings": {"m_DoubleClickSelectsWord": True, "m_TripleClickSelectsLine": True,
                       "m_CursorColor": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_CursorFlashSpeed": -1,
                       "m_SelectionColor": {"r": 0.5, "g": 0.5, "b": 1, "a": 1}}})


RESOURCE_MAKERS = [standard_shaders, default_materials, light_cookies, particle_resources, primitive_meshes, camera_shaders, gui_shaders, builtin_font,
                   game_skin]


def main(arguments):
    if len(arguments) != 1:
        raise SystemExit(__doc__)
    output = arguments[0]
    os.makedirs(output, exist_ok=True)
    objects = []
    for make in RESOURCE_MAKERS:
        make(objects, output)
    with open(os.path.join(output, "default-resources.json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
