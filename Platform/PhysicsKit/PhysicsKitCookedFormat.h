#pragma once

#include <stdint.h>

// A cooked mesh: magic, version, description flags, vertex count, triangle count (0 for a
// convex mesh), the vertices as float triples, then three 16-bit indices per triangle.
enum : uint32_t
{
    kPhysicsKitCookedTriangleMagic = 0x4D544B56, // "VKTM"
    kPhysicsKitCookedConvexMagic = 0x58434B56,   // "VKCX"
    kPhysicsKitCookedVersion = 1,
    kPhysicsKitCookedMaxVertices = 65536,
};
