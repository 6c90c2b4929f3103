/*
 * Drives cloth from a skinned mesh and puts the simulated result back into the renderer's
 * vertices. SetSkinnedVertices copies the skinned pose into the simulation arrays through m_Remap
 * and sends it to the kit as constraint targets. LateUpdate turns the root bone's motion into an
 * acceleration and advances the fade, which scales how far vertices may stray. WriteBackSimulation
 * then writes through the buffer pointers that SetSkinnedVertices stored, so it does nothing until
 * that call has succeeded. Create rebuilds the kit cloth and forgets those pointers.
 */
#include "Runtime/Dynamics/SkinnedCloth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

// One function serves both reading and writing, so the order of these calls is part of the stored
// layout.
template<class TransferFunction>
void ClothConstrainCoefficients::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(maxDistance, "maxDistance");
    transfer.Transfer(maxDistanceBias, "maxDistanceBias");
    transfer.Transfer(collisionSphereRadius, "collisionSphereRadius");
    transfer.Transfer(collisionSphereDistance, "collisionSphereDistance");
}

// The template body is visible only in this source file, so other files can link against just
// these four instantiations. A new transfer type needs its own line here.
template void ClothConstrainCoefficients::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void ClothConstrainCoefficients::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void ClothConstrainCoefficients::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void ClothConstrainCoefficients::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);

// ApplyCoefficients passes our array to the kit through a reinterpret_cast. This checks the size
// only (four floats, 16 bytes); the order of the fields has to be kept in step by hand.
static_assert(sizeof(ClothConstrainCoefficients) == sizeof(PhysicsKitClothConstrainCoefficients), "records of 16 bytes");

namespace Vorna
{
// The fade state and m_Sent are not stored, so a loaded cloth starts with the constructor's fade
// values.
template<class TransferFunction>
void SkinnedCloth::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_WorldVelocityScale, "m_WorldVelocityScale");
    transfer.Transfer(m_WorldAccelerationScale, "m_WorldAccelerationScale");
    transfer.Transfer(m_Coefficients, "m_Coefficients", TransferMetaFlags(1));
}

IMPLEMENT_OBJECT_SERIALIZE(SkinnedCloth)
IMPLEMENT_CLASS(SkinnedCloth)

SkinnedCloth::SkinnedCloth(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_WorldVelocityScale(0.5f), m_WorldAccelerationScale(1.0f), m_FadeWeight(0.0f), m_FadeTarget(1.0f), m_FadeTime(0.1f),
      m_FirstPositions(true), m_SkinnedPositions(nullptr), m_SkinnedNormals(nullptr), m_SkinnedTangents(nullptr), m_SkinnedStride(0),
      m_LastPosition(0, 0, 0), m_LastVelocity(0, 0, 0), m_RendererPauses(0), m_LateUpdateNode(this)
{
}

SkinnedCloth::~SkinnedCloth()
{
    // The renderer link, not the game object: its components may already be freed.
    if (skinnedRenderer != nullptr)
        skinnedRenderer->SetCloth(nullptr);
}

// The emptied list is refilled with default records by the next ApplyCoefficients. Until then
// SetCoefficients accepts only an empty vector.
void SkinnedCloth::Reset()
{
    Super::Reset();
    m_WorldVelocityScale = 0.5f;
    m_WorldAccelerationScale = 1.0f;
    m_Coefficients.clear();
}

SkinnedMeshRenderer* SkinnedCloth::GetRenderer()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? gameObject->QueryComponent<SkinnedMeshRenderer>() : nullptr;
}

// Falls back to the origin without a root bone. Successive calls then agree, so LateUpdate sees no
// motion.
Vector3f SkinnedCloth::RootPosition()
{
    SkinnedMeshRenderer* renderer = GetRenderer();
    Transform* root = renderer != nullptr ? renderer->GetRootBoneTransform() : nullptr;
    return root != nullptr ? root->GetPosition() : Vector3f(0, 0, 0);
}

void SkinnedCloth::AddToManager()
{
    GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, -1);
}

void SkinnedCloth::RemoveFromManager()
{
    m_LateUpdateNode.remove_from_list();
}

// Starts with Cleanup so that it can be called again at any time, as SetSkinnedVertices does when
// the mesh changes.
void SkinnedCloth::Create()
{
    Cleanup();
    // Without a skinned mesh renderer there is nothing to follow.
    SkinnedMeshRenderer* renderer = GetRenderer();
    if (renderer == nullptr || renderer->GetMesh() == nullptr)
        return;
    // Takes a fresh baseline for the motion. With a stale origin, a root at x = 10 and a 0.02 s
    // frame would look like a speed of 500.
    m_LastPosition = RootPosition();
    m_LastVelocity = Vector3f(0, 0, 0);
    renderer->SetCloth(this);
    // Remembered so that SetSkinnedVertices can notice a swapped mesh.
    m_Mesh = renderer->GetMesh();
    if (!SetupMeshData(false, true, 1))
        return;
    PhysicsKitClothDesc desc;
    if (!SetupClothDesc(desc, false))
        return;
    desc.flags |= kPhysicsKitClothDisableCollision;
    PhysicsKitScene* scene = GetClothScene();
    m_KitCloth = scene != nullptr ? scene->CreateCloth(desc) : nullptr;
    // No cloth took over the cloth mesh, so it is released here. This also covers a null scene.
    if (m_KitCloth == nullptr)
        PhysicsKitReleaseClothMesh(desc.clothMesh);
    else
        m_KitScene = scene;
    // Called even when no kit cloth was made, because it also sizes m_Coefficients to the vertex
    // count.
    ApplyCoefficients();
    m_SkinnedPositions = m_SkinnedNormals = m_SkinnedTangents = nullptr;
    m_SkinnedStride = 0;
}

void SkinnedCloth::Cleanup()
{
    Super::Cleanup();
    if (skinnedRenderer != nullptr)
        skinnedRenderer->SetCloth(nullptr);
}

// Scales a copy, so the stored distances survive a fade: at weight 0.5 a maxDistance of 0.05 is
// sent as 0.025 and stays 0.05 in m_Coefficients.
void SkinnedCloth::ApplyCoefficients()
{
    // Keeps existing records, adds defaults for new vertices and drops the surplus: 100 records
    // for 80 vertices lose the last 20.
    m_Coefficients.resize(m_VertexCount);
    if (m_KitCloth == nullptr)
        return;
    m_Sent = m_Coefficients;
    if (m_FadeWeight != 1.0f)
        for (ClothConstrainCoefficients& c : m_Sent)
            c.maxDistance *= m_FadeWeight;
    if (!m_Sent.empty())
        m_KitCloth->SetConstrainCoefficients(reinterpret_cast<const PhysicsKitClothConstrainCoefficients*>(m_Sent.data()),
                                             sizeof(ClothConstrainCoefficients));
}

void SkinnedCloth::SetCoefficients(const std::vector<ClothConstrainCoefficients>& coefficients)
{
    if (coefficients.size() != m_Coefficients.size())
    {
        ErrorString("Number of coefficients must match number of vertices!");
        return;
    }
    m_Coefficients = coefficients;
    ApplyCoefficients();
}

void SkinnedCloth::SetSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride)
{
    SkinnedMeshRenderer* renderer = GetRenderer();
    Mesh* mesh = renderer != nullptr ? renderer->GetMesh() : nullptr;
    // m_Remap has one entry per mesh vertex, so another mesh or vertex count makes it unusable.
    // Create may fail, hence the null check that follows.
    if (mesh == nullptr || PPtr<Mesh>(mesh) != m_Mesh || mesh->GetVertexCount() != m_Remap.size())
        Create();
    if (m_KitCloth == nullptr || positions == nullptr)
        return;
    std::vector<Vector3f>& simPositions = *m_SimPositions;
    std::vector<Vector3f>& simNormals = *m_SimNormals;
    for (size_t i = 0; i < m_Remap.size(); ++i)
    {
        // Vertices are interleaved: with a stride of 40, vertex 3 starts at byte 120. Where
        // several mesh vertices share a simulated one, the last one copied wins.
        memcpy(&simPositions[m_Remap[i]], static_cast<const UInt8*>(positions) + size_t(stride) * i, sizeof(Vector3f));
        if (normals != nullptr)
            memcpy(&simNormals[m_Remap[i]], static_cast<const UInt8*>(normals) + size_t(stride) * i, sizeof(Vector3f));
    }
    // Runs once after construction or enabling to place the cloth on the skin. Doing it on later
    // calls would overwrite the simulated motion; those move only the constraint targets.
    if (m_FirstPositions)
    {
        m_FirstPositions = false;
        m_KitCloth->SetPositions(simPositions.data(), sizeof(Vector3f));
    }
    m_KitCloth->SetConstrainPositions(simPositions.data(), sizeof(Vector3f));
    if (normals != nullptr)
        m_KitCloth->SetConstrainNormals(simNormals.data(), sizeof(Vector3f));
    // Borrowed pointers: the buffers must stay valid until WriteBackSimulation, which writes to
    // them despite the const.
    m_SkinnedPositions = positions;
    m_SkinnedNormals = normals;
    m_SkinnedTangents = tangents;
    m_SkinnedStride = stride;
}

// Undoes the root bone's rotation with its conjugate. The simulation arrays are rotated in place,
// so a second pass over the same result would rotate it twice.
void SkinnedCloth::WriteBackSimulation()
{
    if (m_SkinnedPositions == nullptr)
        return;
    SkinnedMeshRenderer* renderer = GetRenderer();
    Transform* root = renderer != nullptr ? renderer->GetRootBoneTransform() : nullptr;
    const Quaternionf rotation = root != nullptr ? Conjugate(root->GetRotation()) : Quaternionf(0, 0, 0, 1);
    std::vector<Vector3f>& simPositions = *m_SimPositions;
    std::vector<Vector3f>& simNormals = *m_SimNormals;
    for (UInt32 i = 0; i < m_VertexCount && i < simPositions.size(); ++i)
    {
        simPositions[i] = RotateVectorByQuat(rotation, simPositions[i]);
        simNormals[i] = RotateVectorByQuat(rotation, simNormals[i]);
    }
    // The renderer's own buffer, handed over earlier in the frame.
    UInt8* outPositions = static_cast<UInt8*>(const_cast<void*>(m_SkinnedPositions));
    UInt8* outNormals = static_cast<UInt8*>(const_cast<void*>(m_SkinnedNormals));
    for (size_t i = 0; i < m_Remap.size(); ++i)
    {
        memcpy(outPositions + size_t(m_SkinnedStride) * i, &simPositions[m_Remap[i]], sizeof(Vector3f));
        if (outNormals != nullptr)
            memcpy(outNormals + size_t(m_SkinnedStride) * i, &simNormals[m_Remap[i]], sizeof(Vector3f));
    }
    // Tangents are not simulated; the skinned ones are turned by the same rotation. Only three
    // floats are touched, and whatever follows them in the vertex is left alone.
    if (m_SkinnedTangents != nullptr)
    {
        UInt8* outTangents = static_cast<UInt8*>(const_cast<void*>(m_SkinnedTangents));
        for (size_t i = 0; i < m_Remap.size(); ++i)
        {
            Vector3f t;
            memcpy(&t, outTangents + size_t(m_SkinnedStride) * i, sizeof(t));
            t = RotateVectorByQuat(rotation, t);
            memcpy(outTangents + size_t(m_SkinnedStride) * i, &t, sizeof(t));
        }
    }
}

void SkinnedCloth::LateUpdate()
{
    // Replays the difference one step at a time, so pauses stay balanced: going from 1 to 3 calls
    // ChangePauseCount(true) twice.
    while (m_RendererPauses < SkinnedClothTarget::sleepCount)
    {
        ++m_RendererPauses;
        ChangePauseCount(true);
    }
    while (m_RendererPauses > SkinnedClothTarget::sleepCount)
    {
        --m_RendererPauses;
        ChangePauseCount(false);
    }
    TimeManager* time = GetTimeManagerPtr();
    const float delta = time != nullptr ? time->GetDeltaTime() : 0.0f;
    const float inverseDelta = time != nullptr ? time->GetInvDeltaTime() : 0.0f;
    if (m_KitCloth != nullptr)
    {
        Vector3f a = m_ExternalAcceleration + RandomInsideBox(GetClothRandom(), m_RandomAcceleration);
        const Vector3f p = RootPosition();
        // Points against the movement. Going from x = 0 to 0.1 with an inverse delta of 50 gives v
        // = -5; from rest, at the default scales, drag adds -12.5 and inertia -250.
        const Vector3f v = (m_LastPosition - p) * inverseDelta;
        a += v * Magnitude(v) * m_WorldVelocityScale;
        a -= (m_LastVelocity - v) * inverseDelta * m_WorldAccelerationScale;
        m_LastPosition = p;
        m_LastVelocity = v;
        const float value[3] = { a.x, a.y, a.z };
        m_KitCloth->SetExternalAcceleration(value);
    }
    if (m_FadeWeight == m_FadeTarget)
        return;
    // A zero time would divide by zero, so it jumps to the target. Otherwise 0.02 s of a 0.1 s
    // fade moves the weight by 0.2, and the clamp lands exactly on the target, which lets the
    // equality test above end the fade.
    if (m_FadeTime == 0.0f)
        m_FadeWeight = m_FadeTarget;
    else if (m_FadeWeight < m_FadeTarget)
        m_FadeWeight = std::min(m_FadeTarget, m_FadeWeight + delta / m_FadeTime);
    else
        m_FadeWeight = std::max(m_FadeTarget, m_FadeWeight - delta / m_FadeTime);
    ApplyCoefficients();
    if (m_FadeWeight == 0.0f && m_FadeTarget == 0.0f)
        SetEnabled(false);
}

void SkinnedCloth::SetEnabled(bool enable)
{
    if (enable == GetEnabled())
        return;
    Super::SetEnabled(enable);
    SkinnedMeshRenderer* renderer = GetRenderer();
    if (enable)
    {
        // Starts at weight 0, so the cloth loosens from the skin gradually. The motion baseline is
        // reset too, so movement made while disabled is not read as a burst of speed.
        m_FadeWeight = 0.0f;
        m_FadeTarget = 1.0f;
        m_FadeTime = 0.1f;
        m_FirstPositions = true;
        if (renderer != nullptr)
            renderer->SetCloth(this);
        m_LastPosition = RootPosition();
        m_LastVelocity = Vector3f(0, 0, 0);
    }
    else if (renderer != nullptr)
        renderer->SetCloth(nullptr);
}

void SkinnedCloth::SetEnabledFading(bool enabled, float interpolationTime)
{
    if (enabled)
    {
        if (!GetEnabled())
            SetEnabled(true);
        m_FadeTarget = 1.0f;
    }
    else
        m_FadeTarget = 0.0f;
    // Has to come after SetEnabled(true), which sets the fade time to 0.1. The time is for the
    // full range from 0 to 1, so a fade from 0.5 takes half of it.
    m_FadeTime = interpolationTime;
}
} // namespace Vorna
