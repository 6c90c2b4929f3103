/*
 * Checks mesh descriptions and writes them to a stream as a header followed by packed vertices
 * and, for triangle meshes, indices. Both cook functions finish their checks before the first byte
 * goes out, so a refused description leaves the stream untouched. A stream that fails partway
 * stops the cooking at once, and what it took before then stays written.
 */
#include "Platform/PhysicsKit/PhysicsKitCooking.h"

#include <stdlib.h>
#include <string.h>

#include "Platform/PhysicsKit/PhysicsKitCookedFormat.h"
#include "Platform/PhysicsKit/PhysicsKitUserStream.h"

namespace
{
bool StoreU32(PhysicsKitUserStream& stream, uint32_t value)
{
    return stream.StoreBuffer(&value, sizeof(value));
}

bool StoreHeader(PhysicsKitUserStream& stream, uint32_t magic, uint32_t flags, uint32_t vertexCount, uint32_t triangleCount)
{
    return StoreU32(stream, magic) && StoreU32(stream, kPhysicsKitCookedVersion) && StoreU32(stream, flags) && StoreU32(stream, vertexCount) &&
           StoreU32(stream, triangleCount);
}

bool StorePoints(PhysicsKitUserStream& stream, const void* points, uint32_t count, uint32_t stride)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(points);
    for (uint32_t i = 0; i < count; ++i)
    {
        float p[3];
        // Copied bytewise because the stride may leave points unaligned; size_t keeps large
        // offsets from wrapping at 32 bits.
        memcpy(p, bytes + size_t(i) * stride, sizeof(p));
        if (!stream.StoreBuffer(p, sizeof(p)))
            return false;
    }
    return true;
}

uint32_t TriangleIndex(const uint8_t* triangle, int corner, bool sixteenBit)
{
    if (sixteenBit)
    {
        uint16_t value;
        memcpy(&value, triangle + corner * 2, sizeof(value));
        return value;
    }
    uint32_t value;
    memcpy(&value, triangle + corner * 4, sizeof(value));
    return value;
}
} // namespace

bool PhysicsKitCookTriangleMesh(const PhysicsKitTriangleMeshDesc& desc, PhysicsKitUserStream& stream)
{
    const bool sixteenBit = (desc.flags & kPhysicsKitMesh16BitIndices) != 0;
    if (desc.numVertices == 0 || desc.numTriangles == 0 || desc.points == nullptr || desc.triangles == nullptr)
        return false;
    // A point needs three floats (12 bytes), a triangle three indices (6 or 12 bytes). The vertex
    // limit of 65536 makes 65535 the highest index, which still fits 16 bits.
    if (desc.pointStrideBytes < 12 || desc.triangleStrideBytes < (sixteenBit ? 6u : 12u) || desc.numVertices > kPhysicsKitCookedMaxVertices)
        return false;
    const uint8_t* triangles = static_cast<const uint8_t*>(desc.triangles);
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
        for (int corner = 0; corner < 3; ++corner)
            if (TriangleIndex(triangles + size_t(t) * desc.triangleStrideBytes, corner, sixteenBit) >= desc.numVertices)
                return false;

    // The flags are stored as given, though indices are always written as 16 bits. A mesh cooked
    // from 32-bit indices therefore has the 16-bit flag clear, and the flag does not tell the
    // stored width.
    if (!StoreHeader(stream, kPhysicsKitCookedTriangleMagic, desc.flags, desc.numVertices, desc.numTriangles) ||
        !StorePoints(stream, desc.points, desc.numVertices, desc.pointStrideBytes))
        return false;
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
    {
        uint16_t corners[3];
        for (int corner = 0; corner < 3; ++corner)
            corners[corner] = uint16_t(TriangleIndex(triangles + size_t(t) * desc.triangleStrideBytes, corner, sixteenBit));
        if (!stream.StoreBuffer(corners, sizeof(corners)))
            return false;
    }
    return true;
}

bool PhysicsKitCookConvexMesh(const PhysicsKitConvexMeshDesc& desc, PhysicsKitUserStream& stream)
{
    if (desc.numVertices == 0 || desc.points == nullptr || desc.pointStrideBytes < 12 || desc.numVertices > kPhysicsKitCookedMaxVertices)
        return false;
    // The triangle count of 0 goes with the convex magic; no indices follow the points.
    return StoreHeader(stream, kPhysicsKitCookedConvexMagic, desc.flags, desc.numVertices, 0) &&
           StorePoints(stream, desc.points, desc.numVertices, desc.pointStrideBytes);
}

bool PhysicsKitInitCooking()
{
    const char* fail = getenv("VORNA_PHYSICS_KIT_FAIL");
    return fail == nullptr || strcmp(fail, "cooking") != 0;
}
