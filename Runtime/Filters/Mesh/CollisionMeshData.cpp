/*
 * Turns a render mesh into physics collision meshes and caches the results. Triangles are
 * extracted and duplicate vertices welded, the result is cooked into a stream, and a kit mesh is
 * created from that stream. Cooking can be done ahead of time by PrecookForUsage; the streams are
 * then consumed on a threaded load or by the first getter call, and a getter without a usable
 * stream cooks on demand. CollisionMeshData owns both streams and meshes until Cleanup.
 */
#include "Runtime/Filters/Mesh/CollisionMeshData.h"

#include <string.h>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitCooking.h"
#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitStream.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Transform-type bits of a scaled and of a mirrored transform.
const int kCookScaleBits = 2 | 4;
// Tested separately from the scale bits: mirroring reverses the triangle winding, so it leads to
// flipped normals and not to a change of positions.
const int kCookMirroredBit = 8;

// Copies the bits with memcpy, because reading a float through an integer pointer breaks the
// aliasing rules.
uint32_t FloatBits(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Hashes the exact bit patterns with wrapping unsigned arithmetic. The shifts fold high bits into
// the low ones, since the caller's mask keeps only the low bits.
uint32_t WeldHash(const Vector3f& p)
{
    uint32_t a = FloatBits(p.y) * 11u + FloatBits(p.x) - FloatBits(p.z) * 17u;
    a &= 0x7FFFFFFFu;
    return (a >> 12) ^ (a >> 22) ^ a;
}

void LogKitMeshRefused(const char* reason)
{
    ErrorString(std::string("The cooked collision mesh could not be made: ") + (reason != nullptr ? reason : "unknown reason"));
}

// The stream has just been written by the cooker, so it must be rewound or the kit would start
// reading at its end. Returns null after logging the reason if creation fails.
PhysicsKitMesh* CreateKitMesh(PhysicsKitStream& stream, bool convex)
{
    const char* reason = nullptr;
    stream.Rewind();
    PhysicsKitMesh* mesh = convex ? PhysicsKitCreateConvexMesh(stream, &reason) : PhysicsKitCreateTriangleMesh(stream, &reason);
    if (mesh == nullptr)
        LogKitMeshRefused(reason);
    return mesh;
}
} // namespace

// Merges vertices with exactly equal coordinates, with no tolerance, and keeps the first of each.
// Positions A, B, A, C give remap 0, 1, 0, 2 and shrink to A, B, C, so the indices 2, 1, 3 become
// 0, 1, 2. Returns false if nothing was merged; remap is filled in either case.
bool WeldVertices(std::vector<Vector3f>& positions, std::vector<UInt16>& indices, std::vector<UInt16>& remap)
{
    const size_t n = positions.size();
    size_t tableSize = 1;
    // The size must be a power of two so that tableSize - 1 works as a bit mask: 5 vertices give 8
    // buckets and mask 7. With no vertices it stays 1.
    while (tableSize < n)
        tableSize <<= 1;
    std::vector<int> buckets(tableSize, -1);
    std::vector<int> links(n, -1);
    remap.resize(n);
    size_t out = 0;
    for (size_t j = 0; j < n; ++j)
    {
        // A copy, as the array is compacted in place. out never passes j, so a write cannot
        // overwrite a vertex still to be read.
        const Vector3f p = positions[j];
        const uint32_t h = WeldHash(p) & uint32_t(tableSize - 1);
        int match = -1;
        for (int c = buckets[h]; c != -1; c = links[size_t(c)])
        {
            const Vector3f& q = positions[size_t(c)];
            if (q.x == p.x && q.y == p.y && q.z == p.z)
            {
                match = c;
                break;
            }
        }
        if (match != -1)
        {
            remap[j] = UInt16(match);
            continue;
        }
        remap[j] = UInt16(out);
        positions[out] = p;
        // The new vertex goes to the head of its bucket's chain. Links and buckets hold compacted
        // positions, not original ones, which is why a match can go straight into remap.
        links[out] = buckets[h];
        buckets[h] = int(out);
        ++out;
    }
    if (out == n)
        return false;
    positions.resize(out);
    // Indices beyond the original vertex count have no remap entry and are left as they are.
    for (UInt16& index : indices)
        index = index < n ? remap[index] : index;
    return true;
}

// Gathers all submeshes into one triangle list; the submesh borders are lost. Returns false, with
// the output vectors untouched, if the mesh has no vertices.
bool ExtractCollisionData(const Mesh& mesh, std::vector<Vector3f>& positions, std::vector<UInt16>& indices, std::vector<UInt16>& remap)
{
    if (mesh.GetVertexCount() == 0)
        return false;
    mesh.GetVertices(positions);
    indices.clear();
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s)
    {
        const SubMesh& sub = mesh.GetSubMesh(s);
        const UInt16* data = mesh.GetSubMeshIndices(s);
        if (data == nullptr || sub.indexCount == 0)
            continue;
        if (sub.isTriStrip)
        {
            // Earlier submeshes have already filled the front, so the strip is converted behind
            // them and the list then cut to what was written. A strip of 5 indices has 3 windows,
            // at most 9 indices, and gets room for 15.
            const size_t start = indices.size();
            // Room for every window, whatever the stored triangle count says.
            indices.resize(start + size_t(sub.indexCount) * 3);
            const uint32_t written = ConvertStripToTriangleList(data, sub.indexCount, indices.data() + start);
            indices.resize(start + written);
        }
        else
            indices.insert(indices.end(), data, data + sub.indexCount);
    }
    WeldVertices(positions, indices, remap);
    return true;
}

// Returns false before writing to the stream if the mesh has no vertices. The matrix is used only
// when transformType has a scale bit; type 1, which the cached meshes use, has neither scale nor
// mirror bits.
bool CookCollisionMesh(const Mesh& mesh, bool convex, const Matrix4x4f& matrix, int transformType, PhysicsKitStream& stream)
{
    std::vector<Vector3f> positions;
    std::vector<UInt16> indices;
    std::vector<UInt16> remap;
    if (!ExtractCollisionData(mesh, positions, indices, remap))
        return false;
    if (transformType & kCookScaleBits)
    {
        for (Vector3f& p : positions)
            p = matrix.MultiplyVector3(p);
    }
    if (indices.size() == 3)
        indices.insert(indices.end(), indices.begin(), indices.begin() + 3);
    // A convex hull is computed from the points alone, so the triangle indices are ignored here.
    if (convex)
    {
        PhysicsKitConvexMeshDesc desc;
        desc.numVertices = uint32_t(positions.size());
        desc.pointStrideBytes = sizeof(Vector3f);
        desc.points = positions.data();
        desc.flags = kPhysicsKitConvexComputeHull;
        return PhysicsKitCookConvexMesh(desc, stream);
    }
    PhysicsKitTriangleMeshDesc desc;
    desc.numVertices = uint32_t(positions.size());
    // Integer division: leftover indices that do not fill a triangle are not counted.
    desc.numTriangles = uint32_t(indices.size() / 3);
    desc.pointStrideBytes = sizeof(Vector3f);
    desc.triangleStrideBytes = 3 * sizeof(UInt16);
    // The description only points into the local vectors, so they have to outlive the cook call
    // below.
    desc.points = positions.data();
    desc.triangles = indices.data();
    desc.flags = kPhysicsKitMesh16BitIndices | ((transformType & kCookMirroredBit) ? kPhysicsKitMeshFlipNormals : 0);
    return PhysicsKitCookTriangleMesh(desc, stream);
}

PhysicsKitMesh* CreateCollisionMesh(const Mesh& mesh, bool convex, const Matrix4x4f& matrix, int transformType)
{
    PhysicsKitStream stream;
    if (!CookCollisionMesh(mesh, convex, matrix, transformType, stream))
        return nullptr;
    return CreateKitMesh(stream, convex);
}

// Consumes the stream even if creation fails: it is deleted and the caller's pointer cleared, so
// the same data is not tried twice. The stream must not be null.
PhysicsKitMesh* CollisionMeshData::IntegrateStream(PhysicsKitStream*& stream, bool convex)
{
    PhysicsKitMesh* mesh = CreateKitMesh(*stream, convex);
    delete stream;
    stream = nullptr;
    return mesh;
}

// Tries the cached mesh, then the precooked stream, then a fresh cook. The second test is not an
// else, so a stream that fails falls through to cooking. The result stays owned by this object;
// null means that all ways failed, and the next call tries again.
PhysicsKitMesh* CollisionMeshData::GetConvexMesh(const Mesh& mesh)
{
    if (m_Convex == nullptr && m_ConvexStream != nullptr)
        m_Convex = IntegrateStream(m_ConvexStream, true);
    if (m_Convex == nullptr)
        m_Convex = CreateCollisionMesh(mesh, true, Matrix4x4f::identity, 1);
    return m_Convex;
}

PhysicsKitMesh* CollisionMeshData::GetTriangleMesh(const Mesh& mesh)
{
    if (m_Triangle == nullptr && m_TriangleStream != nullptr)
        m_Triangle = IntegrateStream(m_TriangleStream, false);
    if (m_Triangle == nullptr)
        m_Triangle = CreateCollisionMesh(mesh, false, Matrix4x4f::identity, 1);
    return m_Triangle;
}

// Only sets the flag; the cached meshes stay in place until Cleanup.
void CollisionMeshData::MarkDirty()
{
    if (HasCachedData())
        m_Dirty = 1;
}

// Cooks to streams and creates no kit meshes; that is left to AwakeFromLoad or the getters. An
// existing stream is kept, and after a failed cook the member stays null, so a getter will cook on
// demand.
void CollisionMeshData::PrecookForUsage(const Mesh& mesh)
{
    const int usage = mesh.GetMeshUsageFlags();
    if ((usage & kMeshUsagePrecookTriangles) && m_TriangleStream == nullptr)
    {
        PhysicsKitStream* stream = new PhysicsKitStream();
        if (CookCollisionMesh(mesh, false, Matrix4x4f::identity, 1, *stream))
            m_TriangleStream = stream;
        else
            delete stream;
    }
    if ((usage & kMeshUsagePrecookConvex) && m_ConvexStream == nullptr)
    {
        PhysicsKitStream* stream = new PhysicsKitStream();
        if (CookCollisionMesh(mesh, true, Matrix4x4f::identity, 1, *stream))
            m_ConvexStream = stream;
        else
            delete stream;
    }
}

// Cached data is marked dirty unless the awake comes from a disk load. Streams become meshes here
// only for a threaded load; otherwise they wait for the first getter call.
void CollisionMeshData::AwakeFromLoad(int awakeMode)
{
    if (HasCachedData() && (awakeMode & kDidLoadFromDisk) == 0)
        m_Dirty = 1;
    if ((awakeMode & kDidLoadThreaded) == 0)
        return;
    if (m_TriangleStream != nullptr && m_Triangle == nullptr)
        m_Triangle = IntegrateStream(m_TriangleStream, false);
    if (m_ConvexStream != nullptr && m_Convex == nullptr)
        m_Convex = IntegrateStream(m_ConvexStream, true);
}

// Clears every pointer after releasing it, so a later getter builds new meshes and does not return
// released ones.
void CollisionMeshData::Cleanup()
{
    PhysicsKitReleaseMesh(m_Triangle);
    PhysicsKitReleaseMesh(m_Convex);
    m_Triangle = nullptr;
    m_Convex = nullptr;
    delete m_TriangleStream;
    delete m_ConvexStream;
    m_TriangleStream = nullptr;
    m_ConvexStream = nullptr;
    m_Dirty = 0;
}
