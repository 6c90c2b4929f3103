#include "Platform/PhysicsKit/PhysicsKitCooking.h"

#include <stdlib.h>
#include <string.h>

#include "Platform/PhysicsKit/PhysicsKitCookedFormat.h"
#include "Platform/PhysicsKit/PhysicsKitStream.h"

namespace
{
void WritePoints(PhysicsKitStream& stream, const void* points, uint32_t count, uint32_t stride)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(points);
    for (uint32_t i = 0; i < count; ++i)
    {
        float p[3];
        memcpy(p, bytes + size_t(i) * stride, sizeof(p));
        stream.WriteFloat(p[0]);
        stream.WriteFloat(p[1]);
        stream.WriteFloat(p[2]);
    }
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

bool PhysicsKitCookTriangleMesh(const PhysicsKitTriangleMeshDesc& desc, PhysicsKitStream& stream)
{
    const bool sixteenBit = (desc.flags & kPhysicsKitMesh16BitIndices) != 0;
    if (desc.numVertices == 0 || desc.numTriangles == 0 || desc.points == nullptr || desc.triangles == nullptr)
        return false;
    if (desc.pointStrideBytes < 12 || desc.triangleStrideBytes < (sixteenBit ? 6u : 12u) || desc.numVertices > kPhysicsKitCookedMaxVertices)
        return false;
    const uint8_t* triangles = static_cast<const uint8_t*>(desc.triangles);
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
        for (int corner = 0; corner < 3; ++corner)
            if (TriangleIndex(triangles + size_t(t) * desc.triangleStrideBytes, corner, sixteenBit) >= desc.numVertices)
                return false;

    stream.WriteU32(kPhysicsKitCookedTriangleMagic);
    stream.WriteU32(kPhysicsKitCookedVersion);
    stream.WriteU32(desc.flags);
    stream.WriteU32(desc.numVertices);
    stream.WriteU32(desc.numTriangles);
    WritePoints(stream, desc.points, desc.numVertices, desc.pointStrideBytes);
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
        for (int corner = 0; corner < 3; ++corner)
            stream.WriteU16(uint16_t(TriangleIndex(triangles + size_t(t) * desc.triangleStrideBytes, corner, sixteenBit)));
    return true;
}

bool PhysicsKitCookConvexMesh(const PhysicsKitConvexMeshDesc& desc, PhysicsKitStream& stream)
{
    if (desc.numVertices == 0 || desc.points == nullptr || desc.pointStrideBytes < 12 || desc.numVertices > kPhysicsKitCookedMaxVertices)
        return false;
    stream.WriteU32(kPhysicsKitCookedConvexMagic);
    stream.WriteU32(kPhysicsKitCookedVersion);
    stream.WriteU32(desc.flags);
    stream.WriteU32(desc.numVertices);
    stream.WriteU32(0);
    WritePoints(stream, desc.points, desc.numVertices, desc.pointStrideBytes);
    return true;
}

bool PhysicsKitInitCooking()
{
    const char* fail = getenv("VORNA_PHYSICS_KIT_FAIL");
    return fail == nullptr || strcmp(fail, "cooking") != 0;
}
