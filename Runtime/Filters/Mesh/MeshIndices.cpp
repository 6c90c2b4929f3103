/*
 * Edits and reads back a mesh's indices, which are kept as 16-bit values in one byte buffer shared
 * by its sub-meshes. A SubMesh record marks its slice with firstByte and indexCount, and the
 * slices follow one another in sub-mesh order, so resizing one moves those behind it. The triangle
 * setters pass through one routine that checks its input, waits for pending skinning and then
 * rewrites the slice. Reading a triangle list goes the other way, widening the indices to 32 bits
 * and expanding strips.
 */
#include "Runtime/Filters/Mesh/Private/MeshIndices.h"

#include "Runtime/Filters/Mesh/Mesh.h"

#include <math.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Filters/Mesh/Private/MeshErrors.h"

namespace
{
uint32_t CountNonDegenerateWindows(const UInt16* indices, uint32_t count)
{
    return CountStripTriangles(indices, count);
}
} // namespace

MeshIndices::MeshIndices(Mesh& mesh) : m_Mesh(mesh)
{
}

// The checks come before the first write, so a false return leaves the mesh as it was. A count of
// zero is valid, even with null indices, and empties the slice.
bool MeshIndices::SetSubMeshIndices(const void* indices, uint32_t count, int subMesh, int flags)
{
    if (indices == nullptr && count != 0)
    {
        LogMeshError("failed setting triangles. triangles is NULL", &m_Mesh);
        return false;
    }
    if (subMesh < 0 || subMesh >= m_Mesh.GetSubMeshCount())
    {
        LogMeshError("Failed setting triangles. Submesh index is out of bounds.", &m_Mesh);
        return false;
    }
    const bool strip = (flags & kMeshIndicesStrip) != 0;
    // A list needs whole triangles, so 7 indices are refused, while a strip may have any length.
    if (!strip && count % 3 != 0)
    {
        LogMeshError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.", &m_Mesh);
        return false;
    }
    const bool sixteen = (flags & kMeshIndices16Bit) != 0;
    const uint32_t vertexCount = m_Mesh.m_VertexData.GetVertexCount();
    // The 16-bit flag decides how the source is read. Signed input from SetSubMeshTriangles is
    // read as unsigned here, so an index of -1 becomes 4294967295 and fails the range check.
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t index = sixteen ? static_cast<const UInt16*>(indices)[i] : static_cast<const UInt32*>(indices)[i];
        if (index >= vertexCount)
        {
            LogMeshError("Failed setting triangles. Some indices are referencing out of bounds vertices.", &m_Mesh);
            return false;
        }
    }
    m_Mesh.WaitForPendingSkinning();

    SubMesh& sub = m_Mesh.m_SubMeshes[subMesh];
    // Stored indices take two bytes whatever the source width, and just the difference in size is
    // inserted or erased at the end of the slice. Going from 6 to 9 indices gives oldBytes 12 and
    // newBytes 18, so 6 zero bytes go in at firstByte + 12.
    const size_t oldBytes = size_t(sub.indexCount) * 2;
    const size_t newBytes = size_t(count) * 2;
    if (newBytes > oldBytes)
    {
        const std::vector<UInt8> zeros(newBytes - oldBytes, 0);
        m_Mesh.m_IndexBuffer.insert(m_Mesh.m_IndexBuffer.begin() + sub.firstByte + oldBytes, zeros.data(), zeros.data() + zeros.size());
    }
    else if (newBytes < oldBytes)
        m_Mesh.m_IndexBuffer.erase(m_Mesh.m_IndexBuffer.begin() + sub.firstByte + newBytes, m_Mesh.m_IndexBuffer.begin() + sub.firstByte + oldBytes);
    sub.indexCount = count;
    sub.isTriStrip = strip ? 1 : 0;
    // The later slices have moved, so their starts are rebuilt front to back, each from the one
    // before. With firstByte 0 and 9 indices here, the next sub-mesh starts at byte 18.
    for (int s = subMesh + 1; s < m_Mesh.GetSubMeshCount(); ++s)
        m_Mesh.m_SubMeshes[s].firstByte = m_Mesh.m_SubMeshes[s - 1].firstByte + 2 * m_Mesh.m_SubMeshes[s - 1].indexCount;

    // Taken after the resize, because growing the buffer can move its storage.
    UInt16* out = reinterpret_cast<UInt16*>(m_Mesh.m_IndexBuffer.data() + sub.firstByte);
    if (sixteen && newBytes > 0)
        memcpy(out, indices, newBytes);
    else
    {
        for (uint32_t i = 0; i < count; ++i)
            out[i] = UInt16(static_cast<const UInt32*>(indices)[i]);
    }
    // A strip is counted from the 16-bit copy, so this has to follow the write above. A list of 12
    // indices gives 4 triangles.
    sub.triangleCount = strip ? CountNonDegenerateWindows(out, count) : count / 3;
    // With this flag the indices are not scanned: the sub-mesh takes the full vertex range and the
    // mesh's current bounds, so m_LocalAABB must be up to date beforehand.
    if (flags & kMeshIndicesWholeMeshRange)
    {
        sub.firstVertex = 0;
        sub.vertexCount = vertexCount;
        sub.localAABB = m_Mesh.m_LocalAABB;
    }
    else
    {
        RecalculateSubMeshVertexRange(subMesh);
        m_Mesh.UpdateSubMeshBounds(subMesh);
    }
    if (flags & kMeshIndicesRebuildCollision)
        m_Mesh.m_CollisionData.MarkDirty();
    m_Mesh.SetChannelsDirty(0, true);
    return true;
}

bool MeshIndices::SetSubMeshTriangles(const SInt32* indices, uint32_t count, int subMesh, bool strip)
{
    return SetSubMeshIndices(indices, count, subMesh, kMeshIndicesRebuildCollision | (strip ? kMeshIndicesStrip : 0));
}

bool MeshIndices::SetSubMeshTriangles16(const UInt16* indices, uint32_t count, int subMesh, bool strip)
{
    return SetSubMeshIndices(indices, count, subMesh, kMeshIndices16Bit | kMeshIndicesRebuildCollision | (strip ? kMeshIndicesStrip : 0));
}

// Needs firstByte and indexCount to be set already, since they select the indices to scan. An
// empty sub-mesh gets the range 0, 0.
void MeshIndices::ComputeSubMeshVertexRange(SubMesh& sub) const
{
    const UInt16* indices = reinterpret_cast<const UInt16*>(m_Mesh.m_IndexBuffer.data() + sub.firstByte);
    if (sub.indexCount == 0)
    {
        sub.firstVertex = 0;
        sub.vertexCount = 0;
        return;
    }
    // The bounds start at the opposite ends of the 16-bit range, so the first index sets both.
    UInt16 lowest = 0xFFFF, highest = 0;
    for (uint32_t i = 0; i < sub.indexCount; ++i)
    {
        lowest = indices[i] < lowest ? indices[i] : lowest;
        highest = indices[i] > highest ? indices[i] : highest;
    }
    sub.firstVertex = lowest;
    // Both ends are included, hence the + 1. Indices 5, 9 and 7 give firstVertex 5 and vertexCount
    // 5, which also covers vertices 6 and 8.
    sub.vertexCount = uint32_t(highest) - lowest + 1;
}

void MeshIndices::RecalculateSubMeshVertexRange(int subMesh)
{
    ComputeSubMeshVertexRange(m_Mesh.m_SubMeshes[subMesh]);
}

// Cuts or adds sub-meshes at the end of the list; an unchanged count alters nothing.
void MeshIndices::SetSubMeshCount(int count)
{
    m_Mesh.WaitForPendingSkinning();
    if (count < 0)
    {
        LogMeshError("Mesh.subMeshCount can not be negative.", &m_Mesh);
        return;
    }
    const int current = m_Mesh.GetSubMeshCount();
    if (count == 0)
    {
        m_Mesh.m_IndexBuffer.clear();
        m_Mesh.m_SubMeshes.clear();
    }
    else if (count < current)
    {
        // The first dropped sub-mesh starts where the kept data ends, so its firstByte must be
        // read before the records are cut. With three sub-meshes of 6 indices each, a count of 2
        // keeps 24 bytes.
        m_Mesh.m_IndexBuffer.resize_uninitialized(m_Mesh.m_SubMeshes[count].firstByte);
        m_Mesh.m_SubMeshes.resize_uninitialized(size_t(count));
    }
    else if (count > current)
    {
        SubMesh added;
        // New records share the current end of the buffer as their start, which keeps the slices
        // in order; the buffer itself does not grow here.
        added.firstByte = UInt32(m_Mesh.m_IndexBuffer.size());
        m_Mesh.m_SubMeshes.resize_initialized(size_t(count), added);
        m_Mesh.RecalculateBounds();
    }
}

void MeshIndices::GetTriangles(std::vector<UInt32>& out) const
{
    out.clear();
    for (int s = 0; s < m_Mesh.GetSubMeshCount(); ++s)
    {
        // A separate vector is needed because GetSubMeshTriangles clears its output, which would
        // drop the triangles gathered so far.
        std::vector<UInt32> triangles;
        GetSubMeshTriangles(s, triangles);
        out.insert(out.end(), triangles.begin(), triangles.end());
    }
}

// The output is cleared first, so it is empty after a failure. A sub-mesh without indices counts
// as success.
bool MeshIndices::GetSubMeshTriangles(int subMesh, std::vector<UInt32>& out) const
{
    out.clear();
    if (subMesh < 0 || subMesh >= m_Mesh.GetSubMeshCount())
    {
        LogMeshError("Failed getting triangles. Submesh index is out of bounds.", &m_Mesh);
        return false;
    }
    const SubMesh& sub = m_Mesh.m_SubMeshes[subMesh];
    const UInt16* indices = m_Mesh.GetSubMeshIndices(subMesh);
    if (indices == nullptr || sub.indexCount == 0)
        return true;
    if (sub.isTriStrip)
        AppendStripAsTriangles(indices, sub.indexCount, out);
    else
        out.assign(indices, indices + sub.indexCount);
    return true;
}

// Gives the strip indices as stored. A sub-mesh held as a list returns true with an empty output,
// so false means just a bad sub-mesh index.
bool MeshIndices::GetTriangleStrip(int subMesh, std::vector<UInt32>& out) const
{
    out.clear();
    if (subMesh < 0 || subMesh >= m_Mesh.GetSubMeshCount())
    {
        LogMeshError("Failed getting triangles. Submesh index is out of bounds.", &m_Mesh);
        return false;
    }
    const UInt16* indices = m_Mesh.GetSubMeshIndices(subMesh);
    if (m_Mesh.m_SubMeshes[subMesh].isTriStrip && indices != nullptr)
        out.assign(indices, indices + m_Mesh.m_SubMeshes[subMesh].indexCount);
    return true;
}

// Builds the triangle list of the whole mesh on each call, so fetching many triangles this way is
// costly. The number counts across sub-meshes, and out is untouched on failure.
bool MeshIndices::GetTriangle(uint32_t triangle, UInt32 out[3]) const
{
    std::vector<UInt32> triangles;
    GetTriangles(triangles);
    if (triangle >= triangles.size() / 3)
        return false;
    // Triangle 2 takes entries 6, 7 and 8.
    for (int k = 0; k < 3; ++k)
        out[k] = triangles[size_t(triangle) * 3 + k];
    return true;
}
