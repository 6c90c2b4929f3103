#!/usr/bin/env python3
"""Writes the terrain sample's descriptions: Settings.json with the terrain shaders in its
ScriptMapper, Level0.json with the terrain scene, and the control map PNG of its two layers."""
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SHADERS = [
    ("TerrainSplatFirstPass", "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass"),
    ("TerrainSplatAddPass", "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass"),
    ("TerrainDetailBillboard", "Hidden/TerrainEngine/Details/BillboardWavingDoublePass"),
    ("TerrainDetailVertexLit", "Hidden/TerrainEngine/Details/Vertexlit"),
    ("TerrainDetailWaving", "Hidden/TerrainEngine/Details/WavingDoublePass"),
    ("TerrainBillboardTree", "Hidden/TerrainEngine/BillboardTree"),
    ("SampleTree", "Nature/Sample Tree"),
    ("SampleTreeRendertex", "Hidden/TerrainEngine/Sample Tree Rendertex"),
]


def write_png(path, width, height, rgba):
    rows = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main(out):
    os.makedirs(out, exist_ok=True)
    objects = [
        {"class": "PlayerSettings", "path": 1, "fields": {"companyName": "Vorna", "productName": "Vorna Terrain Sample"}},
        {"class": "InputManager", "path": 2},
        {"class": "TagManager", "path": 3},
        {"class": "MonoManager", "path": 6, "fields": {"m_Scripts": ["Terrain"], "m_AssemblyNames": ["VornaEngine.dll", "VornaEditor.dll"]}},
        {"class": "RenderManager", "path": 7},
        {"class": "TimeManager", "path": 8},
        {"class": "BuildSettings", "path": 12, "fields": {"levels": ["Samples/Terrain"]}},
        {"class": "QualitySettings", "path": 14},
        {"class": "MonoScript", "name": "Terrain", "path": 300, "fields": {
            "m_Name": "Terrain", "m_ClassName": "Terrain", "m_Namespace": "VornaEngine", "m_AssemblyName": "VornaEngine.dll"}},
    ]
    mapper = [{"first": {"file": "library/vorna default resources", "path": 7}, "second": "Diffuse"},
              {"first": {"file": "library/vorna default resources", "path": 6}, "second": "VertexLit"}]
    for i, (name, shader) in enumerate(SHADERS):
        with open(os.path.join(HERE, "Shaders", name + ".shader")) as f:
            text = f.read()
        objects.append({"class": "Shader", "name": name, "path": 20 + i, "fields": {"m_Name": name, "m_Script": text}})
        mapper.append({"first": name, "second": shader})
    objects.insert(3, {"class": "ScriptMapper", "path": 5, "fields": {"m_Shaders": {"m_ObjectToName": mapper}}})
    with open(os.path.join(out, "Settings.json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)

    size = 64
    rgba = []
    for y in range(size):
        for x in range(size):
            w = 0.5 + 0.5 * math.sin(x * 0.2) * math.cos(y * 0.15)
            g = int(round(255 * w))
            rgba += [255 - g, g, 0, 0]
    write_png(os.path.join(out, "TerrainControl.png"), size, size, rgba)
    rgba = []
    for y in range(16):
        for x in range(16):
            rgba += [70 + 10 * ((x ^ y) & 1), 140, 60, 255]
    write_png(os.path.join(out, "TerrainGrass.png"), 16, 16, rgba)
    rgba = []
    for y in range(16):
        for x in range(16):
            rgba += [150, 120 + 15 * ((x // 4 + y // 4) & 1), 90, 255]
    write_png(os.path.join(out, "TerrainRock.png"), 16, 16, rgba)

    rgba = []
    for y in range(32):
        for x in range(32):
            blade = abs(x - 16) < 3 + (x * 7 + y * 3) % 3 and y < 30
            rgba += [60, 150 + y * 2, 40, 255 if blade else 0]
    write_png(os.path.join(out, "TerrainGrassBlade.png"), 32, 32, rgba)
    rgba = []
    for y in range(16):
        for x in range(16):
            rgba += [40, 110 + 5 * ((x + y) % 3), 35, 255]
    write_png(os.path.join(out, "TerrainLeaves.png"), 16, 16, rgba)

    def texture(name, path):
        return {"class": "Texture2D", "name": name, "path": path, "fields": {
            "m_Name": name, "png": name + ".png", "m_TextureFormat": 4, "m_MipMap": False,
            "m_TextureSettings": {"m_FilterMode": 1, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 0}}}

    def splat(name):
        return {"texture": name, "tileSize": {"x": 16, "y": 16}, "tileOffset": {"x": 0, "y": 0}}

    # Grass in 8 x 8 patches of 16 x 16 cells, two blades a cell in the band nearest the camera.
    patches = []
    for py in range(8):
        for px in range(8):
            counts = [2 if py < 3 and 2 <= px < 6 else 0] * 256
            patches.append({"bounds": {"m_Center": {"x": 0, "y": 0, "z": 0}, "m_Extent": {"x": 0, "y": 0, "z": 0}},
                            "layerIndices": [0], "numberOfObjects": counts})
    grass = {"prototypeTexture": "TerrainGrassBlade", "minWidth": 0.6, "maxWidth": 1.0, "minHeight": 0.5, "maxHeight": 0.9,
             "noiseSpread": 0.1, "bendFactor": 0.1, "healthyColor": {"r": 0.26, "g": 0.98, "b": 0.16, "a": 1},
             "dryColor": {"r": 0.8, "g": 0.74, "b": 0.1, "a": 1}, "lightmapFactor": 1, "renderMode": 2, "usePrototypeMesh": 0}
    trees = []
    for i in range(20):
        u, v = 0.2 + 0.6 * ((i * 37) % 20) / 20.0, 0.25 + 0.6 * ((i * 11) % 20) / 20.0
        # Standing on the ground: the height of the sine grid below, as the data tool builds it.
        h = 0.4 + 0.3 * math.sin(0.09 * u * 128) * math.cos(0.07 * v * 128)
        trees.append({"position": {"x": u, "y": h, "z": v},
                      "widthScale": 1.5, "heightScale": 3.0, "color": {"rgba": 4294967295}, "lightmapColor": {"rgba": 4294967295}, "index": 0})

    level = [
        texture("TerrainGrass", 40), texture("TerrainRock", 41), texture("TerrainControl", 42), texture("TerrainGrassBlade", 43),
        texture("TerrainLeaves", 44),
        {"class": "Material", "name": "Sample Tree Material", "path": 50, "fields": {
            "m_Name": "Sample Tree Material", "m_Shader": "SampleTree",
            "m_SavedProperties": {
                "m_TexEnvs": [{"first": {"name": "_MainTex"}, "second": {"m_Texture": "TerrainLeaves", "m_Scale": {"x": 1, "y": 1}, "m_Offset": {"x": 0, "y": 0}}}],
                "m_Colors": [{"first": {"name": "_Color"}, "second": {"r": 1, "g": 1, "b": 1, "a": 1}}]}}},
        {"class": "GameObject", "name": "Sample Tree", "path": 140, "fields": {
            "m_Component": [{"first": 4, "second": "#141"}, {"first": 33, "second": "#142"}, {"first": 23, "second": "#143"}],
            "m_Name": "Sample Tree", "m_IsActive": 0}},
        {"class": "Transform", "path": 141, "fields": {"m_GameObject": "Sample Tree"}},
        {"class": "MeshFilter", "path": 142, "fields": {"m_GameObject": "Sample Tree", "m_Mesh": {"file": "library/vorna default resources", "path": 10206}}},
        {"class": "MeshRenderer", "path": 143, "fields": {"m_GameObject": "Sample Tree", "m_Enabled": 1, "m_Materials": ["Sample Tree Material"]}},
        {"class": "TerrainData", "name": "Ground", "path": 80, "fields": {
            "m_Name": "Ground",
            "heightmap": {"resolution": 129, "size": [128, 24, 128], "heights": {"sine": [0.3, 0.09, 0.07], "base": 0.4}},
            "m_SplatDatabase": {"m_Splats": [splat("TerrainGrass"), splat("TerrainRock")], "m_AlphaTextures": ["TerrainControl"],
                                "m_AlphamapResolution": 64, "m_BaseMapResolution": 64},
            "m_DetailDatabase": {"m_Patches": patches, "m_DetailPrototypes": [grass], "m_PatchCount": 8, "m_PatchSamples": 16,
                                 "WavingGrassTint": {"r": 0.7, "g": 0.6, "b": 0.5, "a": 1}, "m_WavingGrassStrength": 0.5,
                                 "m_WavingGrassAmount": 0.5, "m_WavingGrassSpeed": 0.5, "m_TreeInstances": trees,
                                 "m_TreePrototypes": [{"prefab": "Sample Tree", "bendFactor": 0.5}]}}},
        {"class": "GameObject", "name": "Main Camera", "path": 100, "fields": {
            "m_Component": [{"first": 4, "second": "#101"}, {"first": 20, "second": "#102"}],
            "m_Name": "Main Camera", "m_Tag": 5, "m_IsActive": 1}},
        {"class": "Transform", "path": 101, "fields": {
            "m_GameObject": "Main Camera", "m_LocalPosition": {"x": 64, "y": 40, "z": -30},
            "m_LocalRotation": {"x": 0.25881905, "y": 0, "z": 0, "w": 0.96592583}}},
        {"class": "Camera", "path": 102, "fields": {
            "m_GameObject": "Main Camera", "m_Enabled": 1, "m_ClearFlags": 2, "far clip plane": 1000,
            "m_BackGroundColor": {"r": 0.5, "g": 0.65, "b": 0.85, "a": 1}}},
        {"class": "GameObject", "name": "Sun", "path": 110, "fields": {
            "m_Component": [{"first": 4, "second": "#111"}, {"first": 108, "second": "#112"}],
            "m_Name": "Sun", "m_IsActive": 1}},
        {"class": "Transform", "path": 111, "fields": {
            "m_GameObject": "Sun", "m_LocalRotation": {"x": 0.40557979, "y": -0.23911762, "z": 0.11061587, "w": 0.87571987}}},
        {"class": "Light", "path": 112, "fields": {
            "m_GameObject": "Sun", "m_Enabled": 1, "m_Type": 1, "m_Color": {"r": 1, "g": 0.97, "b": 0.9, "a": 1}, "m_Intensity": 0.6}},
        {"class": "GameObject", "name": "Wind", "path": 120, "fields": {
            "m_Component": [{"first": 4, "second": "#121"}, {"first": 182, "second": "#122"}],
            "m_Name": "Wind", "m_IsActive": 1}},
        {"class": "Transform", "path": 121, "fields": {"m_GameObject": "Wind"}},
        {"class": "WindZone", "path": 122, "fields": {"m_GameObject": "Wind"}},
        {"class": "GameObject", "name": "Landscape", "path": 130, "fields": {
            "m_Component": [{"first": 4, "second": "#131"}, {"first": 114, "second": "#132"}],
            "m_Name": "Landscape", "m_IsActive": 1}},
        {"class": "Transform", "path": 131, "fields": {"m_GameObject": "Landscape"}},
        {"class": "MonoBehaviour", "path": 132, "fields": {
            "m_GameObject": "Landscape", "m_Enabled": 1, "m_Script": "Terrain", "m_TerrainData": "Ground",
            "m_PixelErrorTolerance": 2.0, "m_TreeBillboardStart": 70.0}},
    ]
    with open(os.path.join(out, "Level0.json"), "w") as f:
        json.dump({"objects": level}, f, indent=1)


if __name__ == "__main__":
    main(sys.argv[1])
