#pragma once

#include <stdint.h>

class PhysicsKitUserStream;

// Triangle-mesh description flags.
enum
{
    kPhysicsKitMeshFlipNormals = 1,
    kPhysicsKitMesh16BitIndices = 2,
};
// Convex description flags.
enum
{
    kPhysicsKitConvexComputeHull = 4,
};
// The vertical axis of a mesh that is no height field.
enum { kPhysicsKitNotHeightField = 255 };

struct PhysicsKitTriangleMeshDesc
{
    uint32_t numVertices = 0;
    uint32_t numTriangles = 0;
    uint32_t pointStrideBytes = 0;
    uint32_t triangleStrideBytes = 0;
    const void* points = nullptr;
    const void* triangles = nullptr;
    uint32_t flags = 0;
    uint32_t materialIndexStride = 0;
    const void* materialIndices = nullptr;
    uint32_t heightFieldVerticalAxis = kPhysicsKitNotHeightField;
    float heightFieldVerticalExtent = 0.0f;
    float convexEdgeThreshold = 0.001f;
};

struct PhysicsKitConvexMeshDesc
{
    uint32_t numVertices = 0;
    uint32_t pointStrideBytes = 0;
    const void* points = nullptr;
    uint32_t flags = 0;
};

// Cooking writes a stream that keeps the description's vertices, indices and flags; a
// description the kit cannot use (no vertices or triangles, strides too short, indices past
// the vertices) cooks nothing and gives false, as does a stream that refuses the bytes.
bool PhysicsKitCookTriangleMesh(const PhysicsKitTriangleMeshDesc& desc, PhysicsKitUserStream& stream);
bool PhysicsKitCookConvexMesh(const PhysicsKitConvexMeshDesc& desc, PhysicsKitUserStream& stream);

// Starts cooking for the process; false when it cannot start (the environment variable
// VORNA_PHYSICS_KIT_FAIL set to "cooking" makes it fail).
bool PhysicsKitInitCooking();
