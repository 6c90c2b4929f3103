#pragma once

#include "Runtime/Utilities/BaseTypes.h"

class Heightmap;
class Rand;
struct ColorRGBA32;
struct DetailPatch;
struct DetailPrototype;
struct Vector2f;
struct Vector3f;

// The geometry one detail instance copies: a quad or a prototype mesh, uvs already in atlas space.
// normalCount may be short of vertexCount (a quad that never was a mesh has none).
struct DetailTemplateGeometry
{
    const Vector3f* vertices = nullptr;
    const Vector3f* normals = nullptr;
    const Vector2f* uvs = nullptr;
    const ColorRGBA32* colors = nullptr;
    int vertexCount = 0;
    int normalCount = 0;
    const UInt16* triangles = nullptr;
    int indexCount = 0;
};

// What detail patch meshes are made from: a terrain's detail database and its heightmap.
class DetailMeshSource
{
public:
    virtual ~DetailMeshSource() {}
    // Patches per side and sample cells per patch side.
    virtual int GetPatchCount() const = 0;
    virtual int GetPatchSamples() const = 0;
    // Patch (x, y) is element x + y * patch count.
    virtual const DetailPatch& GetPatch(int index) const = 0;
    virtual int GetPrototypeCount() const = 0;
    virtual const DetailPrototype& GetPrototype(int index) const = 0;
    virtual DetailTemplateGeometry GetTemplate(int index) const = 0;
    // The generator reseeded for every sample cell.
    virtual Rand& GetRandom() = 0;
    virtual const Heightmap& GetHeightmap() const = 0;
};
