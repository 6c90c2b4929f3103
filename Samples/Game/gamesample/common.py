"""Shared pieces of the game sample's descriptions: objects, references, pictures."""
import os
import struct
import zlib
from itertools import chain, repeat

SHARED = "sharedassets0.assets"
# The least contrast ratio between a text's colour and what is behind it.
MIN_CONTRAST = 4.5


def shared(path):
    return {"file": SHARED, "path": path}


def picture_ref(pics, name):
    """The shared reference of a picture the script made; a name it did not make stops the build."""
    if name not in pics:
        raise SystemExit("make-game-bundle.py: no sample picture named %s" % name)
    return shared(pics[name]["path"])


def script(name, path, assembly="Game.dll", namespace=""):
    return {"class": "MonoScript", "name": name, "path": path, "fields": {
        "m_Name": name, "m_ClassName": name, "m_Namespace": namespace, "m_AssemblyName": assembly}}


def game_object(name, path, behaviours):
    """A game object at path with its transform at path + 1 and the behaviours (field dicts with
    "m_Script") at path + 2, path + 3, ..."""
    components = [{"first": 4, "second": "#%d" % (path + 1)}]
    objects = [None, {"class": "Transform", "path": path + 1, "fields": {"m_GameObject": name}}]
    for i, fields in enumerate(behaviours):
        component = path + 2 + i
        components.append({"first": 114, "second": "#%d" % component})
        body = {"m_GameObject": name, "m_Enabled": 1}
        body.update(fields)
        objects.append({"class": "MonoBehaviour", "path": component, "fields": body})
    objects[0] = {"class": "GameObject", "name": name, "path": path, "fields": {
        "m_Component": components, "m_Name": name, "m_IsActive": 1}}
    return objects


def rect(x, y, width, height):
    return {"x": x, "y": y, "width": width, "height": height}


def write_png(path, width, height, pixel):
    """An RGBA picture; pixel(x, y) gives (r, g, b, a), y down."""
    colour = getattr(pixel, "colour", None)
    given = getattr(pixel, "rows", None)
    if colour is not None:
        rows = (b"\0" + bytes(colour) * width) * height
    elif given is not None:
        rows = b"".join(b"\0" + bytes(line) for line in given)
    else:
        lines = []
        for y in range(height):
            lines.append(b"\0")
            lines.append(bytes(chain.from_iterable(map(pixel, range(width), repeat(y, width)))))
        rows = b"".join(lines)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ring(w, h, colour, thickness=6):
    """A frame of the colour, thickness pixels wide, clear inside."""
    def pixel(x, y):
        inside = thickness <= x < w - thickness and thickness <= y < h - thickness
        return (0, 0, 0, 0) if inside else colour
    return pixel


def texture(out, name, path, width, height, pixel):
    """The picture written beside the descriptions and its shared-asset object."""
    write_png(os.path.join(out, name + ".png"), width, height, pixel)
    return {"class": "Texture2D", "name": name, "path": path, "fields": {
        "m_Name": name, "png": name + ".png", "m_TextureFormat": 5, "m_IsReadable": False}}


class solid:
    """The pixel function of a picture of one colour (r, g, b, a)."""

    def __init__(self, colour):
        self.colour = tuple(colour)

    def __call__(self, x, y):
        return self.colour


class given_rows:
    """The pixel function of a picture whose RGBA rows are at hand (bytes, top row first)."""

    def __init__(self, rows):
        self.rows = rows

    def __call__(self, x, y):
        return self.rows[y][4 * x:4 * x + 4]


class Pictures:
    """Pictures written beside the descriptions at shared-asset paths from first on."""

    def __init__(self, out, first):
        self.out = out
        self.path = first
        self.made = []

    def add(self, name, width, height, pixel):
        self.made.append(texture(self.out, name, self.path, width, height, pixel))
        self.path += 1

    def add_solids(self, solids):
        """Plain pictures by name: name -> (width, height, colour)."""
        for name in sorted(solids):
            w, h, colour = solids[name]
            self.add(name, w, h, solid(colour))

    def by_name(self):
        return {o["name"]: o for o in self.made}


def gui_object(objects):
    """The scene's GUI game object."""
    return next(o for o in objects if o["class"] == "GameObject" and o["name"] == "GUI")


def behaviour_fields(objects, scripts, name):
    """The fields of the scene's behaviour running the script name; None without one."""
    return next((o["fields"] for o in objects if o["class"] == "MonoBehaviour" and o["fields"].get("m_Script") == scripts[name]),
                None)


def add_gui_behaviours(objects, first, bodies):
    """Adds behaviours of the given fields to the scene's GUI game object, at paths from first on."""
    gui = gui_object(objects)
    for i, fields in enumerate(bodies):
        body = {"m_GameObject": "GUI", "m_Enabled": 1}
        body.update(fields)
        objects.append({"class": "MonoBehaviour", "path": first + i, "fields": body})
        gui["fields"]["m_Component"].append({"first": 114, "second": "#%d" % (first + i)})


def luminance(colour):
    """The relative luminance of an (r, g, b) of 0-1."""
    def linear(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)
