/*
 * Cooks triangle meshes into a stream, loads them back, and simulates cloth on them by correcting
 * positions. A substep predicts positions from the velocities, corrects them over several passes
 * for edge lengths, anchors, collisions, pressure and attachments, and then takes the new
 * velocities from how far the vertices really moved. The solvers therefore share the position
 * array and leave cloth velocities alone. Vertex data sits in flat float arrays, three values per
 * vertex, and tearing extends the simulated ones together. Simulate ends by copying the result to
 * the caller's buffers.
 */
#include "Platform/PhysicsKit/PhysicsKitCloth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <memory>
#include <utility>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitUserStream.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

// Holds three floats per vertex and three indices per triangle. A cloth copies both arrays when it
// is made, so tearing one cloth changes neither the mesh nor other cloths made from it.
class PhysicsKitClothMesh
{
public:
    std::vector<float> positions;
    std::vector<uint16_t> indices;
    uint32_t flags = 0;
};

namespace
{
const uint32_t kClothMeshMagic = 0x48434B56; // "VKCH"
const uint32_t kClothMeshVersion = 1;
// Triangle corners are stored in 16 bits, so the highest vertex number in use is 65534.
const uint32_t kClothMaxVertices = 65535;
// Longer steps are split until no part exceeds this. It also serves as the duration over which
// AddDirectedForceAtPos applies forces and accelerations.
const float kClothMaxSubStep = 1.0f / 60.0f;
// Passes over the constraints in one substep. SolveEdges spreads its stiffness over this number,
// so changing it alters accuracy and cost more than how stiff a single edge is.
const int kClothSolverIterations = 4;
// Below this speed (m/s) for every vertex, a cloth whose wake counter ran out falls asleep.
const float kClothSleepSpeed = 0.02f;
// Counts meshes created and not yet released; atomic so that threads can create and release meshes
// at the same time.
std::atomic<int> s_LiveClothMeshes(0);

bool StoreClothU32(PhysicsKitUserStream& stream, uint32_t value)
{
    return stream.StoreBuffer(&value, sizeof(value));
}

bool ReadClothU32(PhysicsKitUserStream& stream, uint32_t& value)
{
    return stream.ReadBuffer(&value, sizeof(value));
}

inline void ClothSet(std::vector<float>& values, int i, const btVector3& v)
{
    values[3 * i] = v.x();
    values[3 * i + 1] = v.y();
    values[3 * i + 2] = v.z();
}

inline btVector3 ClothBt(const std::vector<float>& values, int i)
{
    return btVector3(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
}

inline btVector3 ReadStrided(const void* base, uint32_t stride, int i)
{
    float v[3];
    // Copying the bytes means that neither the base address nor the stride has to be aligned for
    // floats.
    memcpy(v, static_cast<const uint8_t*>(base) + size_t(stride) * i, sizeof(v));
    return btVector3(v[0], v[1], v[2]);
}

// Signed distance from p to a sphere, box or capsule placed at pose (negative inside) with the
// outward direction; false for shapes the cloth does not collide with.
bool ClothShapeDistance(const btCollisionShape* shape, const btTransform& pose, const btVector3& p, float& distance, btVector3& normal)
{
    // Working in the shape's own frame makes the box axis-aligned and puts the capsule along Y.
    // The pose only rotates and moves, so distances found here hold in the world too.
    const btVector3 q = pose.invXform(p);
    // This direction remains when the point lies on a sphere's centre or a capsule's axis, where
    // no outward direction can be computed.
    btVector3 localNormal(0, 1, 0);
    switch (shape->getShapeType())
    {
        case SPHERE_SHAPE_PROXYTYPE:
        {
            const float r = static_cast<const btSphereShape*>(shape)->getRadius();
            const float length = q.length();
            distance = length - r;
            if (length > 1e-6f)
                localNormal = q / length;
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
        {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            const btVector3 d(std::fabs(q.x()) - h.x(), std::fabs(q.y()) - h.y(), std::fabs(q.z()) - h.z());
            // Only the axes on which the point is beyond a face count. For half extents of 1 and q
            // = (3, 0.5, 0), d is (2, -0.5, -1), so outside is (2, 0, 0), the distance 2, the
            // clamped point (1, 0.5, 0) and the normal +X.
            const btVector3 outside(std::max(d.x(), 0.0f), std::max(d.y(), 0.0f), std::max(d.z(), 0.0f));
            if (outside.length2() > 0)
            {
                distance = outside.length();
                const btVector3 clamped(std::min(std::max(q.x(), -h.x()), h.x()), std::min(std::max(q.y(), -h.y()), h.y()),
                                        std::min(std::max(q.z(), -h.z()), h.z()));
                localNormal = (q - clamped) / distance;
            }
            else
            {
                // Inside the box no entry of d is positive, and the largest one belongs to the
                // nearest face. With half extents of 1 and q = (0.9, 0, 0), d is (-0.1, -1, -1),
                // so the way out is +X and the distance is -0.1.
                const int axis = d.maxAxis();
                distance = d[axis];
                localNormal = btVector3(0, 0, 0);
                localNormal[axis] = q[axis] < 0 ? -1.0f : 1.0f;
            }
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE:
        {
            const btCapsuleShape* capsule = static_cast<const btCapsuleShape*>(shape);
            const float half = capsule->getHalfHeight();
            // Clamping q.y to the straight part gives the nearest point of the inner segment; from
            // there the capsule is handled like a sphere. Above or below the segment this yields
            // the round caps.
            const btVector3 closest(0, std::min(std::max(q.y(), -half), half), 0);
            const btVector3 offset = q - closest;
            const float length = offset.length();
            distance = length - capsule->getRadius();
            if (length > 1e-6f)
                localNormal = offset / length;
            break;
        }
        default:
            // Distance and normal are left unset here, so callers must test the result before
            // reading them.
            return false;
    }
    // A direction is turned by the rotation alone; the pose's translation must not enter.
    normal = pose.getBasis() * localNormal;
    return true;
}

// The actor's Bullet shapes: the compound's children (child i is shape i), else its one shape.
int ClothShapeCount(const PhysicsKitActorBody& body)
{
    const btCollisionShape* shape = body.body->getCollisionShape();
    if (shape != nullptr && shape->isCompound())
        return static_cast<const btCompoundShape*>(shape)->getNumChildShapes();
    return shape != nullptr ? 1 : 0;
}

// Sets pose to the shape's place in the world: the body's pose times the child's offset for a
// compound, or the body's pose alone for a single shape, in which case index is not looked at. A
// compound index must be below ClothShapeCount.
const btCollisionShape* ClothShapeAt(const PhysicsKitActorBody& body, int index, btTransform& pose)
{
    const btCollisionShape* shape = body.body->getCollisionShape();
    pose = body.body->getWorldTransform();
    if (shape != nullptr && shape->isCompound())
    {
        const btCompoundShape* compound = static_cast<const btCompoundShape*>(shape);
        pose = pose * compound->getChildTransform(index);
        return compound->getChildShape(index);
    }
    return shape;
}
} // namespace

// Everything is checked before the first write, so a refused description leaves the stream
// untouched. A write that fails later returns false with part of the data already stored.
bool PhysicsKitCookClothMesh(const PhysicsKitClothMeshDesc& desc, PhysicsKitUserStream& stream)
{
    // The smallest strides are one packed element: 12 bytes for three floats and 6 bytes for three
    // 16-bit corners.
    if (desc.numVertices == 0 || desc.numVertices > kClothMaxVertices || desc.numTriangles == 0 || desc.points == nullptr ||
        desc.triangles == nullptr || desc.pointStrideBytes < 12 || desc.triangleStrideBytes < 6)
        return false;
    const uint8_t* triangles = static_cast<const uint8_t*>(desc.triangles);
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
    {
        uint16_t corners[3];
        memcpy(corners, triangles + size_t(t) * desc.triangleStrideBytes, sizeof(corners));
        for (uint16_t corner : corners)
            if (corner >= desc.numVertices)
                return false;
    }
    // PhysicsKitCreateClothMesh reads these five values in the same order; a change to the layout
    // needs a new version number so that older streams are refused.
    if (!StoreClothU32(stream, kClothMeshMagic) || !StoreClothU32(stream, kClothMeshVersion) || !StoreClothU32(stream, desc.flags) ||
        !StoreClothU32(stream, desc.numVertices) || !StoreClothU32(stream, desc.numTriangles))
        return false;
    const uint8_t* points = static_cast<const uint8_t*>(desc.points);
    // The caller's strides are dropped here: the stream holds tightly packed points followed by
    // tightly packed triangles.
    for (uint32_t i = 0; i < desc.numVertices; ++i)
        if (!stream.StoreBuffer(points + size_t(i) * desc.pointStrideBytes, 12))
            return false;
    for (uint32_t t = 0; t < desc.numTriangles; ++t)
        if (!stream.StoreBuffer(triangles + size_t(t) * desc.triangleStrideBytes, 6))
            return false;
    return true;
}

// Returns a mesh that the caller must hand to PhysicsKitReleaseClothMesh, or null with a static
// message in error when that pointer is given. The unique_ptr frees a partly filled mesh on
// failure.
PhysicsKitClothMesh* PhysicsKitCreateClothMesh(PhysicsKitUserStream& stream, const char** error)
{
    uint32_t magic = 0, version = 0, flags = 0, vertexCount = 0, triangleCount = 0;
    const char* reason = nullptr;
    std::unique_ptr<PhysicsKitClothMesh> mesh(new PhysicsKitClothMesh());
    if (!ReadClothU32(stream, magic) || !ReadClothU32(stream, version) || !ReadClothU32(stream, flags) || !ReadClothU32(stream, vertexCount) ||
        !ReadClothU32(stream, triangleCount))
        reason = "The cooked cloth mesh stream is truncated";
    else if (magic != kClothMeshMagic || version != kClothMeshVersion)
        reason = "The stream does not hold a cooked cloth mesh";
    else if (vertexCount == 0 || vertexCount > kClothMaxVertices || triangleCount == 0)
        reason = "The cooked cloth mesh has no usable counts";
    else
    {
        mesh->flags = flags;
        mesh->positions.resize(size_t(vertexCount) * 3);
        // The vertex count was limited to 65535 above, so this buffer is at most 786420 bytes and
        // the byte count cannot overflow.
        if (!stream.ReadBuffer(mesh->positions.data(), vertexCount * 12))
            reason = "The cooked cloth mesh stream is shorter than its counts";
        // Triangles are appended as they arrive instead of reserving room for triangleCount, so a
        // count far beyond the stream's real length costs no memory up front. The loop stops at
        // the first failure, and corners are checked again because the solvers index with them
        // unchecked.
        for (uint32_t t = 0; reason == nullptr && t < triangleCount; ++t)
        {
            uint16_t corners[3];
            if (!stream.ReadBuffer(corners, sizeof(corners)))
                reason = "The cooked cloth mesh stream is shorter than its counts";
            else if (corners[0] >= vertexCount || corners[1] >= vertexCount || corners[2] >= vertexCount)
                reason = "The cooked cloth mesh has indices past its vertices";
            else
                mesh->indices.insert(mesh->indices.end(), corners, corners + 3);
        }
    }
    if (reason != nullptr)
    {
        if (error != nullptr)
            *error = reason;
        return nullptr;
    }
    ++s_LiveClothMeshes;
    return mesh.release();
}

void PhysicsKitReleaseClothMesh(PhysicsKitClothMesh* mesh)
{
    if (mesh == nullptr)
        return;
    delete mesh;
    --s_LiveClothMeshes;
}

int PhysicsKitLiveClothMeshCount()
{
    return s_LiveClothMeshes.load();
}

int PhysicsKitClothMeshVertexCount(const PhysicsKitClothMesh* mesh)
{
    return mesh != nullptr ? int(mesh->positions.size() / 3) : 0;
}

bool PhysicsKitClothMeshIsTearable(const PhysicsKitClothMesh* mesh)
{
    return mesh != nullptr && (mesh->flags & kPhysicsKitClothMeshTearable) != 0;
}

// The description is copied, but the scene is kept by reference and must outlive the cloth.
// desc.clothMesh must not be null. The order below matters: edges need the indices and rest
// positions, and the rest volume needs the starting positions.
PhysicsKitCloth::PhysicsKitCloth(PhysicsKitScene& scene, const PhysicsKitClothDesc& desc)
    : m_Scene(scene), m_Desc(desc), m_WakeCounter(desc.wakeUpCounter)
{
    const PhysicsKitClothMesh& mesh = *desc.clothMesh;
    m_Positions = mesh.positions;
    m_CookedVertexCount = uint32_t(m_Positions.size() / 3);
    m_VertexCapacity = m_CookedVertexCount;
    // Extra vertices are possible only if the mesh was cooked as tearable and the caller's vertex
    // buffer has room for them. Otherwise the capacity equals the cooked count and Tear returns at
    // once.
    if ((mesh.flags & kPhysicsKitClothMeshTearable) != 0 && desc.meshData.maxVertices > m_VertexCapacity)
        m_VertexCapacity = std::min<uint32_t>(desc.meshData.maxVertices, kClothMaxVertices);
    m_Previous = m_Positions;
    m_Velocities.assign(m_Positions.size(), 0.0f);
    m_PendingVelocity.assign(m_Positions.size(), 0.0f);
    m_Indices = mesh.indices;
    // Each vertex starts as its own parent; Tear later adds entries that name the vertex a copy
    // was split from.
    m_Parents.resize(m_CookedVertexCount);
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
        m_Parents[i] = uint16_t(i);
    // Kept apart from m_Positions because the rest shape must survive movement: edge lengths are
    // measured on it, and self-collision uses it to recognise neighbours.
    m_RestPositions = m_Positions;

    std::vector<float> masses(m_CookedVertexCount, 0.0f);
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
    {
        const btVector3 a = ClothBt(m_Positions, m_Indices[t]), b = ClothBt(m_Positions, m_Indices[t + 1]), c = ClothBt(m_Positions, m_Indices[t + 2]);
        // A triangle's mass is its area times the density, split evenly between its corners. A
        // right triangle with legs 2 and 1 and density 0.3 has area 1 and gives each corner 0.1.
        const float share = 0.5f * (b - a).cross(c - a).length() * m_Desc.density / 3.0f;
        for (int k = 0; k < 3; ++k)
            masses[m_Indices[t + k]] += share;
    }
    m_InverseMasses.resize(m_CookedVertexCount);
    // A vertex in no triangle, or only in triangles of almost no area, would lead to a division by
    // zero; it gets an inverse mass of 1 instead.
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
        m_InverseMasses[i] = masses[i] > 1e-8f ? 1.0f / masses[i] : 1.0f;
    BuildEdges();
    UpdateNormals();
    m_RestVolume = EnclosedVolume();
}

PhysicsKitCloth::~PhysicsKitCloth()
{
}

// Derives all edges afresh from the triangles and rest positions, so it has to run again whenever
// m_Indices changes.
void PhysicsKitCloth::BuildEdges()
{
    m_Edges.clear();
    // (low, high) vertex pair -> the corners opposite it in the triangles sharing it.
    std::map<std::pair<int, int>, std::vector<int>> opposite;
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
        {
            int a = m_Indices[t + k], b = m_Indices[t + (k + 1) % 3];
            // Sorting the pair puts an edge under one key whichever way a triangle runs along it.
            // Triangles (0, 1, 2) and (2, 1, 3) both file edge 1-2, with opposite corners 0 and 3;
            // the result is a stretch edge 1-2 and a bending edge 0-3.
            opposite[std::make_pair(std::min(a, b), std::max(a, b))].push_back(m_Indices[t + (k + 2) % 3]);
        }
    for (const auto& entry : opposite)
    {
        const int a = entry.first.first, b = entry.first.second;
        m_Edges.push_back(Edge{ a, b, (ClothBt(m_RestPositions, a) - ClothBt(m_RestPositions, b)).length(), false });
        // Bending needs exactly two triangles on the edge. A border edge has one opposite corner,
        // and an edge shared by three or more gets no bending edge.
        if (entry.second.size() == 2 && entry.second[0] != entry.second[1])
        {
            const int c = entry.second[0], d = entry.second[1];
            m_Edges.push_back(Edge{ c, d, (ClothBt(m_RestPositions, c) - ClothBt(m_RestPositions, d)).length(), true });
        }
    }
}

void PhysicsKitCloth::GetPosition(int vertex, float position[3]) const
{
    for (int k = 0; k < 3; ++k)
        position[k] = m_Positions[3 * vertex + k];
}

void PhysicsKitCloth::SetExternalAcceleration(const float acceleration[3])
{
    std::copy(acceleration, acceleration + 3, m_ExternalAcceleration);
}

void PhysicsKitCloth::GetExternalAcceleration(float acceleration[3]) const
{
    std::copy(m_ExternalAcceleration, m_ExternalAcceleration + 3, acceleration);
}

void PhysicsKitCloth::WakeUp(float wakeCounter)
{
    m_Sleeping = false;
    m_WakeCounter = wakeCounter;
}

// Clearing the velocities keeps old motion from resuming on waking. Until WakeUp, Simulate only
// writes the buffers.
void PhysicsKitCloth::PutToSleep()
{
    m_Sleeping = true;
    std::fill(m_Velocities.begin(), m_Velocities.end(), 0.0f);
}

// Expects one entry per cooked vertex. Velocities are cleared with the move, so the jump does not
// carry on as motion in the next step.
void PhysicsKitCloth::SetPositions(const void* positions, uint32_t stride)
{
    if (positions == nullptr)
        return;
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
    {
        ClothSet(m_Positions, i, ReadStrided(positions, stride, i));
        ClothSet(m_Previous, i, ReadStrided(positions, stride, i));
    }
    std::fill(m_Velocities.begin(), m_Velocities.end(), 0.0f);
}

// Like the coefficients, expects one entry per cooked vertex. The anchors have no effect until
// SetConstrainCoefficients has been called as well.
void PhysicsKitCloth::SetConstrainPositions(const void* positions, uint32_t stride)
{
    m_ConstrainPositions.resize(size_t(m_CookedVertexCount) * 3);
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
        ClothSet(m_ConstrainPositions, i, ReadStrided(positions, stride, i));
}

void PhysicsKitCloth::SetConstrainNormals(const void* normals, uint32_t stride)
{
    m_ConstrainNormals.resize(size_t(m_CookedVertexCount) * 3);
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
        ClothSet(m_ConstrainNormals, i, ReadStrided(normals, stride, i));
}

void PhysicsKitCloth::SetConstrainCoefficients(const PhysicsKitClothConstrainCoefficients* coefficients, uint32_t stride)
{
    m_Coefficients.resize(m_CookedVertexCount);
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
        memcpy(&m_Coefficients[i], reinterpret_cast<const uint8_t*>(coefficients) + size_t(stride) * i, sizeof(m_Coefficients[i]));
}

// Pins the vertices that lie inside the shape or within the cloth's thickness of its surface at
// this moment. Later movement adds none, and shapes ClothShapeDistance cannot measure attach
// nothing.
void PhysicsKitCloth::AttachToShape(PhysicsKitActor* actor, int shape, uint32_t flags)
{
    if (actor == nullptr || shape < 0 || shape >= ClothShapeCount(*actor->GetBody()))
        return;
    const PhysicsKitActorBody& body = *actor->GetBody();
    btTransform pose;
    const btCollisionShape* kitShape = ClothShapeAt(body, shape, pose);
    const btTransform& world = body.body->getWorldTransform();
    for (int i = 0; i < GetNumberOfVertices(); ++i)
    {
        float distance;
        btVector3 normal;
        const btVector3 p = ClothBt(m_Positions, i);
        if (!ClothShapeDistance(kitShape, pose, p, distance, normal) || distance > m_Desc.thickness)
            continue;
        // A vertex has at most one attachment and the first one wins; two would pull it to
        // different places in SolveAttachments.
        auto same = std::find_if(m_Attachments.begin(), m_Attachments.end(), [&](const Attachment& a) { return a.vertex == i; });
        if (same != m_Attachments.end())
            continue;
        // The point is stored in the body's frame, not the child shape's, because SolveAttachments
        // turns it back with the body's transform.
        const btVector3 local = world.invXform(p);
        m_Attachments.push_back(Attachment{ i, actor, shape, { local.x(), local.y(), local.z() }, flags });
    }
}

void PhysicsKitCloth::DetachFromShape(PhysicsKitActor* actor, int shape)
{
    m_Attachments.erase(std::remove_if(m_Attachments.begin(), m_Attachments.end(),
                                       [&](const Attachment& a) { return a.actor == actor && a.shape == shape; }),
                        m_Attachments.end());
}

// Attachments hold plain actor pointers that SolveAttachments follows in each pass, so this has to
// be called before an attached actor is destroyed.
void PhysicsKitCloth::ForgetActor(PhysicsKitActor* actor)
{
    m_Attachments.erase(std::remove_if(m_Attachments.begin(), m_Attachments.end(), [&](const Attachment& a) { return a.actor == actor; }),
                        m_Attachments.end());
}

int PhysicsKitCloth::GetAttachedVertexCount() const
{
    return (int)m_Attachments.size();
}

// Gives each vertex within radius the full effect, without falloff towards the rim. The velocity
// changes add up in m_PendingVelocity until the next substep takes them.
void PhysicsKitCloth::AddDirectedForceAtPos(const float position[3], const float force[3], float radius, int mode)
{
    const btVector3 at(position[0], position[1], position[2]);
    const btVector3 f(force[0], force[1], force[2]);
    for (int i = 0; i < GetNumberOfVertices(); ++i)
    {
        if ((ClothBt(m_Positions, i) - at).length2() > radius * radius)
            continue;
        const float inverseMass = m_InverseMasses[i];
        btVector3 change;
        // Impulses are divided by the vertex's mass, velocity changes are used as they are, and
        // accelerations and forces act for 1/60 s. In the default mode a force of 6 on a vertex of
        // mass 0.5 adds 6 * 2 / 60 = 0.2 to its velocity.
        switch (mode)
        {
            case kPhysicsKitImpulse:
            case kPhysicsKitSmoothImpulse: change = f * inverseMass; break;
            case kPhysicsKitVelocityChange:
            case kPhysicsKitSmoothVelocityChange: change = f; break;
            case kPhysicsKitAcceleration: change = f * kClothMaxSubStep; break;
            default: change = f * inverseMass * kClothMaxSubStep; break;
        }
        for (int k = 0; k < 3; ++k)
            m_PendingVelocity[3 * i + k] += change[k];
    }
}

void PhysicsKitCloth::Simulate(float elapsed, const float gravity[3])
{
    // The negated comparison also turns away NaN, which would otherwise spread into every
    // position.
    if (!(elapsed > 0) || !std::isfinite(elapsed))
        return;
    // A sleeping or static cloth does not move, but its buffers are still filled so that the
    // caller finds valid data after each step.
    if (m_Sleeping || (m_Desc.flags & kPhysicsKitClothStatic) != 0)
    {
        WriteReceiveBuffers();
        return;
    }
    // A step of 0.04 s is 2.4 times the longest substep and becomes three substeps of about 0.0133
    // s. The max covers steps shorter than one substep.
    const int subSteps = std::max(1, (int)std::ceil(elapsed / kClothMaxSubStep));
    const float h = elapsed / subSteps;
    for (int s = 0; s < subSteps; ++s)
        SubStep(h, gravity);
    std::fill(m_PendingVelocity.begin(), m_PendingVelocity.end(), 0.0f);
    // With a factor of 1 or less, edges at their rest length would already count as overstretched,
    // so tearing is off there.
    if ((m_Desc.flags & kPhysicsKitClothTearable) != 0 && m_Desc.tearFactor > 1.0f)
        Tear();
    // Runs after Tear, since a new vertex needs a normal and the old one has lost a triangle, and
    // before the buffers are written.
    UpdateNormals();

    m_WakeCounter -= elapsed;
    // Holds the largest squared speed, which is why the threshold is squared in the comparison
    // below. One moving vertex is enough to keep the whole cloth awake.
    float fastest = 0.0f;
    for (size_t i = 0; i < m_Velocities.size(); i += 3)
        fastest = std::max(fastest, m_Velocities[i] * m_Velocities[i] + m_Velocities[i + 1] * m_Velocities[i + 1] + m_Velocities[i + 2] * m_Velocities[i + 2]);
    if (m_WakeCounter <= 0 && fastest < kClothSleepSpeed * kClothSleepSpeed)
        PutToSleep();
    WriteReceiveBuffers();
}

// One round of predicting, correcting and measuring. h must be above 0, because the last step
// divides by it.
void PhysicsKitCloth::SubStep(float h, const float gravity[3])
{
    btVector3 acceleration(m_ExternalAcceleration[0], m_ExternalAcceleration[1], m_ExternalAcceleration[2]);
    if ((m_Desc.flags & kPhysicsKitClothGravity) != 0)
        acceleration += btVector3(gravity[0], gravity[1], gravity[2]);
    // Damping takes this share of the velocity per second.
    const float keep = (m_Desc.flags & kPhysicsKitClothDamping) != 0 ? std::max(0.0f, 1.0f - 10.0f * m_Desc.dampingCoefficient * h) : 1.0f;
    const int count = GetNumberOfVertices();
    for (int i = 0; i < count; ++i)
    {
        // Pending changes are velocities already and go in whole, while accelerations are scaled
        // by the substep.
        btVector3 v = ClothBt(m_Velocities, i) + ClothBt(m_PendingVelocity, i) + acceleration * h;
        // Damping also acts on what this substep has just added. With a coefficient of 0.5 and h =
        // 0.01, keep is 1 - 10 * 0.5 * 0.01 = 0.95; the clamp at 0 stops large values from
        // reversing the motion.
        v *= keep;
        ClothSet(m_Velocities, i, v);
        ClothSet(m_Previous, i, ClothBt(m_Positions, i));
        ClothSet(m_Positions, i, ClothBt(m_Positions, i) + v * h);
    }
    // Cleared inside the substep so that a push counts once, however many substeps the step is
    // split into.
    std::fill(m_PendingVelocity.begin(), m_PendingVelocity.end(), 0.0f);
    // Done once per substep, ahead of the passes, as building the grid costs far more than the
    // other corrections; the passes then settle what it disturbed.
    if ((m_Desc.flags & kPhysicsKitClothSelfCollision) != 0)
        SolveSelfCollisions();
    for (int iteration = 0; iteration < kClothSolverIterations; ++iteration)
    {
        SolveEdges(h);
        SolveConstraints();
        if ((m_Desc.flags & kPhysicsKitClothDisableCollision) == 0)
            SolveCollisions(h);
        if ((m_Desc.flags & kPhysicsKitClothPressure) != 0)
            SolvePressure();
        // Attachments come last in a pass, so attached vertices end the substep exactly on their
        // actor whatever the other corrections did.
        SolveAttachments();
    }
    // Measuring the velocity from the distance really covered carries every correction into the
    // next substep: a vertex stopped by a shape also loses its speed towards it.
    const float inverseH = 1.0f / h;
    for (int i = 0; i < count; ++i)
        ClothSet(m_Velocities, i, (ClothBt(m_Positions, i) - ClothBt(m_Previous, i)) * inverseH);
}

void PhysicsKitCloth::SolveEdges(float)
{
    // Converts a stiffness for the whole substep into one for a single pass, so that the passes
    // together reach it. For 0.9375, the part left over is 0.0625, its fourth root is 0.5, and
    // each pass removes half of the remaining error.
    auto share = [](float stiffness) {
        stiffness = std::min(1.0f, std::max(0.0f, stiffness));
        return 1.0f - std::pow(1.0f - stiffness, 1.0f / kClothSolverIterations);
    };
    const float stretch = share(m_Desc.stretchingStiffness);
    const float bend = (m_Desc.flags & kPhysicsKitClothBending) != 0 ? share(m_Desc.bendingStiffness) : 0.0f;
    for (const Edge& edge : m_Edges)
    {
        const float stiffness = edge.bending ? bend : stretch;
        if (stiffness <= 0)
            continue;
        // Each end moves in proportion to its inverse mass, so the lighter vertex moves further.
        const float wa = m_InverseMasses[edge.a], wb = m_InverseMasses[edge.b];
        if (wa + wb <= 0)
            continue;
        btVector3 pa = ClothBt(m_Positions, edge.a), pb = ClothBt(m_Positions, edge.b);
        const btVector3 d = pb - pa;
        const float length = d.length();
        // Ends that coincide give no direction to push along, and the division below would fail.
        if (length < 1e-9f)
            continue;
        // At rest length 1, length 1.2, stiffness 1 and equal masses, each end moves 0.1 towards
        // the other. A compressed edge makes the factor negative and pushes the ends apart. Later
        // edges already see the moved positions.
        const btVector3 correction = d * ((length - edge.rest) / length * stiffness / (wa + wb));
        ClothSet(m_Positions, edge.a, pa + correction * wa);
        ClothSet(m_Positions, edge.b, pb - correction * wb);
    }
}

// Keeps vertices near their anchors and outside their collision spheres. It needs both
// coefficients and anchors; the arrays cover the cooked vertices, so copies made by Tear are not
// held here.
void PhysicsKitCloth::SolveConstraints()
{
    if (m_Coefficients.empty() || m_ConstrainPositions.empty())
        return;
    for (uint32_t i = 0; i < m_CookedVertexCount; ++i)
    {
        const PhysicsKitClothConstrainCoefficients& c = m_Coefficients[i];
        const btVector3 anchor = ClothBt(m_ConstrainPositions, i);
        btVector3 p = ClothBt(m_Positions, i);
        // A distance of 0 pins the vertex to its anchor, and negative values are treated the same
        // way.
        const float maxDistance = std::max(0.0f, c.maxDistance);
        btVector3 offset = p - anchor;
        if (offset.length() > maxDistance)
            p = anchor + (offset.length() > 1e-9f ? offset.normalized() * maxDistance : btVector3(0, 0, 0));
        // The collision sphere sits behind the vertex along its normal; a distance of 0 means none.
        if (c.collisionSphereDistance > 0 && !m_ConstrainNormals.empty())
        {
            const btVector3 centre = anchor - ClothBt(m_ConstrainNormals, i) * c.collisionSphereDistance;
            const btVector3 away = p - centre;
            // The sphere is applied after the distance limit and so has the last word where both
            // act. A vertex exactly at the centre has no direction to leave by and stays.
            if (away.length() < c.collisionSphereRadius && away.length() > 1e-9f)
                p = centre + away.normalized() * c.collisionSphereRadius;
        }
        ClothSet(m_Positions, i, p);
    }
}

// Pushes vertices out of the scene's actors until they keep the cloth's thickness from the
// surface, and with two-way collision pushes the actors back.
void PhysicsKitCloth::SolveCollisions(float h)
{
    const float thickness = std::max(0.0f, m_Desc.thickness);
    const bool twoWay = (m_Desc.flags & kPhysicsKitClothCollisionTwoWay) != 0 && m_Desc.collisionResponseCoefficient > 0;
    for (int a = 0; a < m_Scene.GetActorCount(); ++a)
    {
        const PhysicsKitActorBody& body = *m_Scene.GetActor(a)->GetBody();
        // The group of the actor's first shape decides for the whole actor; an actor without
        // shapes counts as group 0.
        if (!m_Scene.GetGroupCollisionFlag(m_Desc.collisionGroup, body.shapeGroups.empty() ? 0 : body.shapeGroups[0]))
            continue;
        btVector3 low, high;
        // The bounds enclose the whole actor. Grown by the thickness, they reject distant vertices
        // cheaply without losing one that the exact test below would accept.
        body.body->getAabb(low, high);
        low -= btVector3(thickness, thickness, thickness);
        high += btVector3(thickness, thickness, thickness);
        const int shapes = ClothShapeCount(body);
        for (int s = 0; s < shapes; ++s)
        {
            btTransform pose;
            const btCollisionShape* kitShape = ClothShapeAt(body, s, pose);
            for (int i = 0; i < GetNumberOfVertices(); ++i)
            {
                btVector3 p = ClothBt(m_Positions, i);
                if (p.x() < low.x() || p.y() < low.y() || p.z() < low.z() || p.x() > high.x() || p.y() > high.y() || p.z() > high.z())
                    continue;
                float distance;
                btVector3 normal;
                if (!ClothShapeDistance(kitShape, pose, p, distance, normal) || distance >= thickness)
                    continue;
                // A vertex 0.01 inside the surface with a thickness of 0.02 has distance -0.01 and
                // moves 0.03 along the normal.
                p += normal * (thickness - distance);
                btRigidBody* rigid = body.body.get();
                if (twoWay && rigid->getInvMass() != 0 && m_InverseMasses[i] > 0)
                {
                    // Depth divided by h is the speed the correction gives the vertex, and
                    // dividing by the inverse mass turns it into momentum. For depth 0.01, h =
                    // 0.01 and a vertex mass of 0.1, the body receives 0.1 times the response
                    // coefficient, against the normal.
                    const btVector3 push = normal * (-(thickness - distance) / (m_InverseMasses[i] * h) * m_Desc.collisionResponseCoefficient);
                    // The second argument is the lever arm from the centre of mass, so an
                    // off-centre push also turns the body.
                    rigid->applyImpulse(push, p - rigid->getCenterOfMassPosition());
                    // Applying an impulse does not wake a sleeping Bullet body by itself.
                    rigid->activate(true);
                }
                // Friction: the sliding part of this step's motion is cut by the friction share.
                const btVector3 moved = p - ClothBt(m_Previous, i);
                const btVector3 tangential = moved - normal * moved.dot(normal);
                // A friction of 0 leaves sliding alone and 1 cancels it; the clamp keeps larger
                // values from dragging the vertex backwards.
                p -= tangential * std::min(1.0f, std::max(0.0f, m_Desc.friction));
                ClothSet(m_Positions, i, p);
            }
        }
    }
}

// Vertices closer than the self-collision thickness are pushed apart, unless they already lay that
// close at rest (neighbours); found through a grid of cells of that size.
void PhysicsKitCloth::SolveSelfCollisions()
{
    const float reach = m_Desc.selfCollisionThickness;
    if (!(reach > 0))
        return;
    const int count = GetNumberOfVertices();
    auto cellOf = [reach](const btVector3& p, int dx, int dy, int dz) {
        // Rounding down rather than towards zero keeps cells equally wide around the origin: with
        // a reach of 0.1, x = -0.05 falls in cell -1 and x = 0.05 in cell 0.
        const int64_t x = (int64_t)std::floor(p.x() / reach) + dx, y = (int64_t)std::floor(p.y() / reach) + dy, z = (int64_t)std::floor(p.z() / reach) + dz;
        // Different cells may get the same key. That only adds candidates, because the real
        // distance is tested for each pair.
        return (x * 73856093) ^ (y * 19349663) ^ (z * 83492791);
    };
    std::unordered_map<int64_t, std::vector<int>> cells;
    for (int i = 0; i < count; ++i)
        cells[cellOf(ClothBt(m_Positions, i), 0, 0, 0)].push_back(i);
    // Cells are as wide as the reach, so vertices closer than that are in the same cell or one of
    // the 26 around it.
    for (int i = 0; i < count; ++i)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz)
                {
                    auto found = cells.find(cellOf(ClothBt(m_Positions, i), dx, dy, dz));
                    if (found == cells.end())
                        continue;
                    for (int j : found->second)
                    {
                        // Demanding j above i skips the vertex itself and handles a pair from one
                        // side only. The rest-distance test also spares a torn copy and its
                        // parent, which share a rest position.
                        if (j <= i || (ClothBt(m_RestPositions, i) - ClothBt(m_RestPositions, j)).length2() < reach * reach)
                            continue;
                        const btVector3 pi = ClothBt(m_Positions, i), pj = ClothBt(m_Positions, j);
                        const btVector3 d = pj - pi;
                        const float length = d.length();
                        const float wi = m_InverseMasses[i], wj = m_InverseMasses[j];
                        if (length >= reach || length < 1e-9f || wi + wj <= 0)
                            continue;
                        // The factor is negative here, so the two move apart. With a reach of 0.1,
                        // a gap of 0.06 and equal masses, each moves 0.02.
                        const btVector3 correction = d * ((length - reach) / length / (wi + wj));
                        ClothSet(m_Positions, i, pi + correction * wi);
                        ClothSet(m_Positions, j, pj - correction * wj);
                    }
                }
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
// mesh the parts outside cancel, leaving the enclosed volume, positive when the triangles wind
// outwards.
float PhysicsKitCloth::EnclosedVolume() const
{
    float volume = 0.0f;
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
        volume += ClothBt(m_Positions, m_Indices[t]).dot(ClothBt(m_Positions, m_Indices[t + 1]).cross(ClothBt(m_Positions, m_Indices[t + 2])));
    return volume / 6.0f;
}

// One projection of the volume constraint: every vertex moves along the volume's gradient.
void PhysicsKitCloth::SolvePressure()
{
    // The pressure is a factor on the rest volume: 1 holds the original volume and 2 aims for
    // twice as much.
    const float target = m_Desc.pressure * m_RestVolume;
    // Without a usable rest volume there is no target to aim for; the negated test also stops on
    // NaN.
    if (!(std::fabs(m_RestVolume) > 1e-9f))
        return;
    const int count = GetNumberOfVertices();
    std::vector<btVector3> gradient(count, btVector3(0, 0, 0));
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
    {
        const int a = m_Indices[t], b = m_Indices[t + 1], c = m_Indices[t + 2];
        const btVector3 pa = ClothBt(m_Positions, a), pb = ClothBt(m_Positions, b), pc = ClothBt(m_Positions, c);
        // The volume term a . (b x c) / 6 changes with each corner by the cross product of the
        // other two over 6. The cyclic order has to be kept, or the sign flips.
        gradient[a] += pb.cross(pc) / 6.0f;
        gradient[b] += pc.cross(pa) / 6.0f;
        gradient[c] += pa.cross(pb) / 6.0f;
    }
    float weight = 0.0f;
    for (int i = 0; i < count; ++i)
        weight += m_InverseMasses[i] * gradient[i].length2();
    if (!(weight > 1e-12f))
        return;
    // The volume error divided by the weighted gradient gives the step that would close it if
    // volume changed linearly. As it does not, the remainder is left to the following passes.
    const float lambda = (target - EnclosedVolume()) / weight;
    for (int i = 0; i < count; ++i)
        ClothSet(m_Positions, i, ClothBt(m_Positions, i) + gradient[i] * (lambda * m_InverseMasses[i]));
}

// Places attached vertices straight at their point on the actor's current pose, regardless of
// their mass. Nothing is passed back, so the cloth does not pull on the actor here.
void PhysicsKitCloth::SolveAttachments()
{
    for (const Attachment& attachment : m_Attachments)
    {
        const btTransform& world = attachment.actor->GetBody()->body->getWorldTransform();
        ClothSet(m_Positions, attachment.vertex, world(btVector3(attachment.local[0], attachment.local[1], attachment.local[2])));
    }
}

// An edge stretched past the tear factor splits its first vertex: the copy takes over one of the
// triangles on the edge. One split per step, until the reserved vertex room is full.
void PhysicsKitCloth::Tear()
{
    if ((uint32_t)GetNumberOfVertices() >= m_VertexCapacity)
        return;
    for (const Edge& edge : m_Edges)
    {
        // Bending edges join opposite corners and are not triangle sides, so there is nothing to
        // split along them.
        if (edge.bending || edge.rest <= 0)
            continue;
        const float length = (ClothBt(m_Positions, edge.a) - ClothBt(m_Positions, edge.b)).length();
        if (length <= m_Desc.tearFactor * edge.rest)
            continue;
        // If two triangles share the edge, the later one in m_Indices is kept and becomes the one
        // that moves to the copy.
        int triangle = -1;
        for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
        {
            bool hasA = false, hasB = false;
            for (int k = 0; k < 3; ++k)
            {
                hasA |= m_Indices[t + k] == edge.a;
                hasB |= m_Indices[t + k] == edge.b;
            }
            if (hasA && hasB)
                triangle = (int)t;
        }
        if (triangle < 0)
            continue;
        const int copy = GetNumberOfVertices();
        // These arrays are indexed by the same vertex number and must grow together with the three
        // below. The copied rest position gives the rebuilt edges their old rest lengths.
        for (std::vector<float>* values : { &m_Positions, &m_Previous, &m_Velocities, &m_RestPositions })
            for (int k = 0; k < 3; ++k)
                values->push_back((*values)[3 * edge.a + k]);
        m_PendingVelocity.insert(m_PendingVelocity.end(), 3, 0.0f);
        m_InverseMasses.push_back(m_InverseMasses[edge.a]);
        // The parent may itself be a copy from an earlier tear, so reaching a cooked vertex can
        // take several lookups.
        m_Parents.push_back(uint16_t(edge.a));
        // Just this triangle changes over to the copy; the others around the old vertex keep it,
        // which opens the gap.
        for (int k = 0; k < 3; ++k)
            if (m_Indices[triangle + k] == edge.a)
                m_Indices[triangle + k] = uint16_t(copy);
        // Rebuilding replaces the very list this loop walks, so the method has to return straight
        // after it.
        BuildEdges();
        return;
    }
}

void PhysicsKitCloth::UpdateNormals()
{
    m_Normals.assign(m_Positions.size(), 0.0f);
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3)
    {
        const int a = m_Indices[t], b = m_Indices[t + 1], c = m_Indices[t + 2];
        // The cross product is left at its full length, twice the triangle's area, so larger
        // triangles weigh more in a shared vertex's normal.
        const btVector3 n = (ClothBt(m_Positions, b) - ClothBt(m_Positions, a)).cross(ClothBt(m_Positions, c) - ClothBt(m_Positions, a));
        for (int corner : { a, b, c })
            ClothSet(m_Normals, corner, ClothBt(m_Normals, corner) + n);
    }
    for (int i = 0; i < GetNumberOfVertices(); ++i)
    {
        const btVector3 n = ClothBt(m_Normals, i);
        // A vertex whose triangles have no area, or cancel out, keeps a zero normal instead of
        // being divided by zero.
        if (n.length2() > 0)
            ClothSet(m_Normals, i, n.normalized());
    }
}

// Copies the cloth's state to the buffers from the description. Null pointers are skipped one by
// one, and the counts reported are those that fitted, not the cloth's own. The buffers must stay
// valid as long as the cloth is simulated.
void PhysicsKitCloth::WriteReceiveBuffers()
{
    const PhysicsKitClothReceiveBuffers& out = m_Desc.meshData;
    const uint32_t vertices = std::min<uint32_t>(GetNumberOfVertices(), out.maxVertices);
    for (uint32_t i = 0; i < vertices; ++i)
    {
        if (out.positions != nullptr)
            memcpy(static_cast<uint8_t*>(out.positions) + size_t(out.positionStride) * i, &m_Positions[3 * i], 12);
        if (out.normals != nullptr)
            memcpy(static_cast<uint8_t*>(out.normals) + size_t(out.normalStride) * i, &m_Normals[3 * i], 12);
    }
    if (out.numVertices != nullptr)
        *out.numVertices = vertices;
    // Counts single indices, three per triangle, as does the limit in maxIndices.
    const uint32_t indices = std::min<uint32_t>((uint32_t)m_Indices.size(), out.maxIndices);
    if (out.indices != nullptr)
        for (uint32_t i = 0; i < indices; ++i)
            memcpy(static_cast<uint8_t*>(out.indices) + size_t(out.indexStride) * i, &m_Indices[i], 2);
    if (out.numIndices != nullptr)
        *out.numIndices = indices;
    // The parents let the caller give a torn copy the data of the vertex it came from.
    const uint32_t parents = std::min<uint32_t>((uint32_t)m_Parents.size(), out.maxParentIndices);
    if (out.parentIndices != nullptr)
        for (uint32_t i = 0; i < parents; ++i)
            memcpy(static_cast<uint8_t*>(out.parentIndices) + size_t(out.parentIndexStride) * i, &m_Parents[i], 2);
    if (out.numParentIndices != nullptr)
        *out.numParentIndices = parents;
}
