/*
 * Runs a mesh as simulated cloth: it welds the mesh's vertices, cooks them into a kit cloth mesh
 * and hands the kit pointers into its own buffers to write results to. SetupMeshData must run
 * before SetupClothDesc, because cooking and the receive buffers use the arrays and counts it
 * fills. In each fixed step FixedUpdate sends the acceleration and flags new data, and
 * RefreshRenderData then spreads the simulated vertices over the render arrays and appends what
 * tearing added. Several sources can pause the cloth at once through one shared count.
 */
#include "Runtime/Dynamics/Cloth.h"

#include <algorithm>

#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/Private/MemoryStream.h"
#include "Runtime/Filters/Mesh/CollisionMeshData.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The bit pattern 0x3ECCCCCC.
const float kClothWakeCounter = 0.39999998f;

const char* const kAtLeastZero = "value must be greater than or equal to 0";
const char* const kAboveZero = "value must be greater than 0";
const char* const kAtMostOne = "value must be smaller than or equal to 1";

// Out of range input is logged and clamped, so 1.3 is stored as 1.
float ClampFromZeroToOne(float value)
{
    if (value < 0.0f)
    {
        ErrorString(kAtLeastZero);
        return 0.0f;
    }
    if (value > 1.0f)
    {
        ErrorString(kAtMostOne);
        return 1.0f;
    }
    return value;
}

// Above 0 and at most 1; the lower bound itself is stored for values at or below it.
float ClampAboveZeroToOne(float value)
{
    if (value <= 0.0f)
    {
        ErrorString(kAboveZero);
        return 0.0f;
    }
    if (value > 1.0f)
    {
        ErrorString(kAtMostOne);
        return 1.0f;
    }
    return value;
}

// A channel the mesh lacks leaves the output empty, which UpdateMeshData reads as nothing to
// extend. Otherwise the output has the full room, with the part beyond the copied vertices
// value-initialized for vertices that tearing adds later.
template<class T>
void CopyMeshChannel(const Mesh& mesh, int channel, UInt32 room, UInt32 count, std::vector<T>& out)
{
    StrideIterator<T> it = mesh.GetVertexData().GetChannelIterator<T>(channel);
    if (it.IsNull())
    {
        out.clear();
        return;
    }
    out.assign(room, T());
    for (UInt32 i = 0; i < count && i < mesh.GetVertexCount(); ++i)
        out[i] = it[i];
}
} // namespace

namespace Vorna
{
template<class TransferFunction>
void Cloth::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_BendingStiffness, "m_BendingStiffness");
    transfer.Transfer(m_StretchingStiffness, "m_StretchingStiffness");
    transfer.Transfer(m_Damping, "m_Damping");
    transfer.Transfer(m_Thickness, "m_Thickness");
    transfer.Transfer(m_UseGravity, "m_UseGravity");
    transfer.Transfer(m_SelfCollision, "m_SelfCollision");
    // The two flags before this can leave the stream off its alignment, so padding is needed ahead
    // of the vectors. Dropping it would shift everything that follows in saved data.
    transfer.Align();
    transfer.Transfer(m_ExternalAcceleration, "m_ExternalAcceleration");
    transfer.Transfer(m_RandomAcceleration, "m_RandomAcceleration");
}

IMPLEMENT_OBJECT_SERIALIZE(Cloth)

Cloth::Cloth(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_KitCloth(nullptr), m_KitScene(nullptr), m_BendingStiffness(0.0f), m_StretchingStiffness(1.0f), m_Damping(0.0f),
      m_Thickness(0.2f), m_UseGravity(true), m_SelfCollision(false), m_ExternalAcceleration(0, 0, 0), m_RandomAcceleration(0, 0, 0), m_PauseCount(0),
      m_PausedByCloth(false), m_SettingsChanged(false), m_RendererSleepCount(0), m_SimPositions(&positions), m_SimNormals(&normals),
      m_SimIndices(&indices), m_VertexCount(0), m_KitVertexCount(0), m_ProcessedIndexCount(0), m_KitIndexCount(0), m_KitParentCount(0),
      m_FixedUpdateNode(this)
{
}

// By now any derived part is gone, so the call can reach no further than this class's own Cleanup.
Cloth::~Cloth()
{
    Cloth::Cleanup();
}

void Cloth::Reset()
{
    Super::Reset();
    m_BendingStiffness = 0.0f;
    m_StretchingStiffness = 1.0f;
    m_Damping = 0.0f;
    m_Thickness = 0.2f;
    m_UseGravity = true;
    m_SelfCollision = false;
    m_ExternalAcceleration = Vector3f(0, 0, 0);
    m_RandomAcceleration = Vector3f(0, 0, 0);
}

Mesh* Cloth::GetMesh() const
{
    return m_Mesh.Resolve();
}

// Reads the flags and changes the one bit, leaving the others as the kit has them. Without a kit
// cloth nothing happens, as SetupClothDesc derives the same bits from the fields at creation.
void Cloth::SetKitFlag(uint32_t flag, bool on)
{
    if (m_KitCloth == nullptr)
        return;
    uint32_t flags = m_KitCloth->GetFlags();
    m_KitCloth->SetFlags(on ? flags | flag : flags & ~flag);
}

// At 0 the kit's bending flag is cleared and the number is not sent; above 0 both are set.
void Cloth::SetBendingStiffness(float value)
{
    value = ClampFromZeroToOne(value);
    // Or-ed in, so that a later call with an unchanged value does not cancel a change still
    // waiting for FixedUpdate to wake the cloth.
    m_SettingsChanged |= value != m_BendingStiffness;
    m_BendingStiffness = value;
    if (m_KitCloth == nullptr)
        return;
    if (value > 0.0f)
        m_KitCloth->SetBendingStiffness(value);
    SetKitFlag(kPhysicsKitClothBending, value > 0.0f);
}

// Stretching has no flag to switch it off, so the value goes to the kit whatever it is.
void Cloth::SetStretchingStiffness(float value)
{
    value = ClampAboveZeroToOne(value);
    m_SettingsChanged |= value != m_StretchingStiffness;
    m_StretchingStiffness = value;
    if (m_KitCloth != nullptr)
        m_KitCloth->SetStretchingStiffness(value);
}

void Cloth::SetDamping(float value)
{
    value = ClampFromZeroToOne(value);
    m_SettingsChanged |= value != m_Damping;
    m_Damping = value;
    if (m_KitCloth == nullptr)
        return;
    if (value > 0.0f)
        m_KitCloth->SetDampingCoefficient(value);
    SetKitFlag(kPhysicsKitClothDamping, value > 0.0f);
}

// There is no upper bound here, unlike the stiffness and damping values. The same number serves as
// the self collision thickness, as it does in SetupClothDesc.
void Cloth::SetThickness(float value)
{
    if (value <= 0.0f)
    {
        ErrorString(kAboveZero);
        value = 0.0f;
    }
    m_SettingsChanged |= value != m_Thickness;
    m_Thickness = value;
    if (m_KitCloth == nullptr)
        return;
    m_KitCloth->SetThickness(value);
    m_KitCloth->SetSelfCollisionThickness(value);
}

void Cloth::SetUseGravity(bool value)
{
    m_SettingsChanged |= value != m_UseGravity;
    m_UseGravity = value;
    SetKitFlag(kPhysicsKitClothGravity, value);
}

void Cloth::SetSelfCollision(bool value)
{
    m_SettingsChanged |= value != m_SelfCollision;
    m_SelfCollision = value;
    SetKitFlag(kPhysicsKitClothSelfCollision, value);
}

// Nothing is sent to the kit here: FixedUpdate adds the random part and sends the sum in each
// step.
void Cloth::SetExternalAcceleration(const Vector3f& value)
{
    m_SettingsChanged |= value != m_ExternalAcceleration;
    m_ExternalAcceleration = value;
}

void Cloth::SetRandomAcceleration(const Vector3f& value)
{
    m_SettingsChanged |= value != m_RandomAcceleration;
    m_RandomAcceleration = value;
}

void Cloth::AddToManager()
{
    GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, -1);
}

void Cloth::RemoveFromManager()
{
    m_FixedUpdateNode.remove_from_list();
}

// First brings this cloth's share of the pause count level with sleepCount, one step at a time. If
// sleepCount goes from 0 to 2, m_PauseCount rises by 2, and whatever other sources added to it
// stays intact.
void Cloth::FixedUpdate()
{
    // The cloth renderer keeps its own share of the pause count.
    while (m_RendererSleepCount < sleepCount)
    {
        ++m_RendererSleepCount;
        ChangePauseCount(true);
    }
    while (m_RendererSleepCount > sleepCount)
    {
        --m_RendererSleepCount;
        ChangePauseCount(false);
    }
    if (m_KitCloth != nullptr)
    {
        // The random part is drawn anew in each step, so the sum has to be sent even when no
        // setting changed.
        const Vector3f acceleration = m_ExternalAcceleration + RandomInsideBox(GetClothRandom(), m_RandomAcceleration);
        const float value[3] = { acceleration.x, acceleration.y, acceleration.z };
        m_KitCloth->SetExternalAcceleration(value);
        // A sleeping cloth would not show a changed setting, so it is woken, but not while a pause
        // put it to sleep, since that would undo the pause.
        if (m_SettingsChanged && !m_PausedByCloth)
            m_KitCloth->WakeUp(kClothWakeCounter);
        // RefreshRenderData sets the count back to 0, so nonzero means there are vertices not yet
        // taken over.
        hasNewData = m_KitVertexCount != 0;
    }
    m_SettingsChanged = false;
}

// The cloth runs while the count is 0. A disabled cloth that is also put to sleep once by the
// renderer has a count of 2; enabling it leaves 1 and it stays paused. The count is kept up even
// without a kit cloth.
void Cloth::ChangePauseCount(bool increase)
{
    m_PauseCount += increase ? 1 : -1;
    if (m_KitCloth == nullptr)
        return;
    if (m_PauseCount != 0)
        PauseSimulation();
    else
        ResumeSimulation();
}

// A cloth that fell asleep by itself is left alone and not marked, so ResumeSimulation will not
// wake it. A second pause ends here too, because the cloth already sleeps.
void Cloth::PauseSimulation()
{
    if (m_KitCloth == nullptr || m_KitCloth->IsSleeping())
        return;
    m_PausedByCloth = true;
    m_KitCloth->PutToSleep();
}

void Cloth::ResumeSimulation()
{
    if (m_KitCloth == nullptr || !m_PausedByCloth)
        return;
    m_PausedByCloth = false;
    m_KitCloth->WakeUp(kClothWakeCounter);
}

void Cloth::SetEnabled(bool enable)
{
    // Setting the same state twice must not count twice, or the pause count would never get back
    // to 0.
    if (enable == GetEnabled())
        return;
    Super::SetEnabled(enable);
    ChangePauseCount(!enable);
}

// Passes the loaded values through the setters, which clamps them and sends them to an existing
// kit cloth. Then an inactive object drops its cloth, while an active one keeps it or gets a new
// one.
void Cloth::AwakeAfterLoad(int awakeMode)
{
    if (m_KitCloth != nullptr)
    {
        SetThickness(m_Thickness);
        SetBendingStiffness(m_BendingStiffness);
        SetStretchingStiffness(m_StretchingStiffness);
        SetDamping(m_Damping);
        SetExternalAcceleration(m_ExternalAcceleration);
        SetRandomAcceleration(m_RandomAcceleration);
        SetUseGravity(m_UseGravity);
        SetSelfCollision(m_SelfCollision);
    }
    Super::AwakeAfterLoad(awakeMode);
    if (!IsActive())
        Cleanup();
    else if (m_KitCloth != nullptr)
        m_SettingsChanged = true;
    else
        Create();
    // Counting starts over, so awaking a disabled cloth repeatedly gives 1 each time and does not
    // add up.
    m_PauseCount = 0;
    if (!GetEnabled())
        ChangePauseCount(true);
}

void Cloth::Deactivate(int operation)
{
    Super::Deactivate(operation);
    Cleanup();
}

void Cloth::Cleanup()
{
    if (m_KitCloth != nullptr)
    {
        // The mesh is fetched before the cloth is released, as the pointer is reached through the
        // cloth, and is freed after it because the cloth uses it. A repeated Cleanup finds no
        // cloth and just zeroes the counts.
        PhysicsKitClothMesh* mesh = m_KitCloth->GetClothMesh();
        m_KitScene->ReleaseCloth(m_KitCloth);
        PhysicsKitReleaseClothMesh(mesh);
        m_KitCloth = nullptr;
        m_KitScene = nullptr;
    }
    m_PausedByCloth = false;
    m_VertexCount = 0;
    m_KitVertexCount = 0;
    vertexCount = 0;
    simulatedVertexCount = 0;
    m_ProcessedIndexCount = 0;
    m_KitIndexCount = 0;
    indexCount = 0;
    m_KitParentCount = 0;
    hasNewData = false;
}

// For a scene that is going away: the cloth is not handed back to it. The pointers are nulled
// before Cleanup, which then only resets the state. The cloth must still be readable when this is
// called, since its mesh is fetched from it.
void Cloth::KitSceneReleased()
{
    if (m_KitCloth == nullptr)
        return;
    PhysicsKitReleaseClothMesh(m_KitCloth->GetClothMesh());
    m_KitCloth = nullptr;
    m_KitScene = nullptr;
    Cleanup();
}

// Cooks the welded points and 16-bit triangle indices that SetupMeshData left in the simulation
// buffers. The result is null, with an error logged, if cooking or creation fails. Otherwise the
// mesh lives until Cleanup or KitSceneReleased frees it through the cloth.
PhysicsKitClothMesh* Cloth::CookClothMesh(bool tearable)
{
    PhysicsKitClothMeshDesc desc;
    desc.numVertices = m_VertexCount;
    desc.numTriangles = m_ProcessedIndexCount / 3;
    desc.pointStrideBytes = sizeof(Vector3f);
    desc.triangleStrideBytes = 3 * sizeof(UInt16);
    desc.points = m_SimPositions->data();
    desc.triangles = m_SimIndices->data();
    desc.flags = 2 | (tearable ? kPhysicsKitClothMeshTearable : 0);
    MemoryStream stream(NULL, 0);
    PhysicsKitClothMesh* mesh = PhysicsKitCookClothMesh(desc, stream) ? PhysicsKitCreateClothMesh(stream) : nullptr;
    if (mesh == nullptr)
        ErrorString("Failed cooking cloth");
    return mesh;
}

// The kit receives raw pointers into these vectors and to the count members. Resizing a vector
// while the cloth lives would leave the kit writing to freed memory, so room for growth is
// reserved up front and the sizes are passed as maximums.
void Cloth::SetupReceiveBuffers(PhysicsKitClothDesc& desc)
{
    PhysicsKitClothReceiveBuffers& out = desc.meshData;
    out.positions = m_SimPositions->data();
    out.positionStride = sizeof(Vector3f);
    out.normals = m_SimNormals->empty() ? nullptr : m_SimNormals->data();
    out.normalStride = sizeof(Vector3f);
    out.maxVertices = UInt32(m_SimPositions->size());
    out.numVertices = &m_KitVertexCount;
    out.indices = m_SimIndices->data();
    out.indexStride = sizeof(UInt16);
    out.maxIndices = UInt32(m_SimIndices->size());
    out.numIndices = &m_KitIndexCount;
    // Parent indices exist when SetupMeshData was asked for growth, and tell which vertex a torn
    // one was split from.
    if (!m_ParentIndices.empty())
    {
        out.parentIndices = m_ParentIndices.data();
        out.parentIndexStride = sizeof(UInt16);
        out.maxParentIndices = UInt32(m_ParentIndices.size());
        out.numParentIndices = &m_KitParentCount;
    }
    out.flags = 1;
}

// Returns false if no mesh could be cooked; the description is filled in even then.
bool Cloth::SetupClothDesc(PhysicsKitClothDesc& desc, bool tearable)
{
    SetupReceiveBuffers(desc);
    GameObject* gameObject = GetGameObject();
    desc.collisionGroup = gameObject != nullptr ? int(gameObject->GetLayer()) : 0;
    desc.clothMesh = CookClothMesh(tearable);
    desc.bendingStiffness = m_BendingStiffness;
    desc.stretchingStiffness = m_StretchingStiffness;
    desc.dampingCoefficient = m_Damping;
    desc.thickness = m_Thickness;
    desc.selfCollisionThickness = m_Thickness;
    // The cast fixes which base pointer is stored, so code reading it back must cast to
    // ClothSimulationOwner and not to Cloth.
    desc.userData = static_cast<ClothSimulationOwner*>(this);
    // Starts from the description's own flags, so bits not handled here keep their defaults. The
    // conditions match those in the setters.
    uint32_t flags = desc.flags;
    flags = m_BendingStiffness > 0.0f ? flags | kPhysicsKitClothBending : flags & ~kPhysicsKitClothBending;
    flags = m_Damping > 0.0f ? flags | kPhysicsKitClothDamping : flags & ~kPhysicsKitClothDamping;
    flags = m_UseGravity ? flags | kPhysicsKitClothGravity : flags & ~kPhysicsKitClothGravity;
    flags = m_SelfCollision ? flags | kPhysicsKitClothSelfCollision : flags & ~kPhysicsKitClothSelfCollision;
    desc.flags = flags;
    return desc.clothMesh != nullptr;
}

bool Cloth::SetupMeshData(bool toWorld, bool skinned, int growth)
{
    Mesh* mesh = GetMesh();
    std::vector<Vector3f> welded;
    std::vector<UInt16> weldedIndices;
    if (mesh == nullptr || !ExtractCollisionData(*mesh, welded, weldedIndices, m_Remap))
        return false;
    const UInt32 V = mesh->GetVertexCount();
    const UInt32 N = UInt32(welded.size());
    const UInt32 I = UInt32(weldedIndices.size());
    const UInt32 G = UInt32(std::max(1, growth));

    bool renderData = skinned;
    if (!skinned)
    {
        const VertexData& data = mesh->GetVertexData();
        StrideIterator<Vector2f> uv0 = data.GetChannelIterator<Vector2f>(3);
        StrideIterator<Vector2f> uv1 = data.GetChannelIterator<Vector2f>(4);
        StrideIterator<ColorRGBA32> colours = data.GetChannelIterator<ColorRGBA32>(2);
        // Vertices welded together may still differ in texture coordinates or colour, and one
        // shared vertex cannot hold both values. The first difference found ends the search and
        // calls for separate render arrays.
        for (UInt32 i = N; i < V && i < m_Remap.size() && !renderData; ++i)
        {
            const UInt32 j = m_Remap[i];
            renderData = (!uv0.IsNull() && uv0[i] != uv0[j]) || (!uv1.IsNull() && uv1[i] != uv1[j]) || (!colours.IsNull() && colours[i] != colours[j]);
        }
        // An empty remap tells UpdateMeshData that simulation and rendering share their vertices.
        if (!renderData)
            m_Remap.clear();
    }

    // Room for the simulation: with N = 8 and G = 2 it is 16 vertices, the upper 8 being spare for
    // tearing.
    const UInt32 C = std::max(std::max(N, m_KitVertexCount), N * G);
    const bool separate = renderData && !skinned;
    // With separate arrays the kit writes to the own buffers and UpdateMeshData expands them;
    // otherwise it writes straight into the render arrays.
    m_SimPositions = separate ? &m_OwnPositions : &positions;
    m_SimNormals = separate ? &m_OwnNormals : &normals;
    m_SimIndices = separate ? &m_OwnIndices : &indices;
    m_SimPositions->assign(C, Vector3f(0, 0, 0));
    std::copy(welded.begin(), welded.end(), m_SimPositions->begin());
    m_SimNormals->assign(C, Vector3f(0, 0, 0));
    m_SimIndices->assign(std::max(I, I * G), 0);
    std::copy(weldedIndices.begin(), weldedIndices.end(), m_SimIndices->begin());
    if (G > 1)
        m_ParentIndices.assign(C, 0);
    else
        m_ParentIndices.clear();

    UInt32 renderRoom = C;
    if (separate)
    {
        std::vector<UInt32> triangles;
        mesh->GetTriangles(triangles);
        indices.assign(triangles.size() + size_t(I) * (G - 1), 0);
        std::copy(triangles.begin(), triangles.end(), indices.begin());
        indexCount = UInt32(triangles.size());
        // The render arrays keep the mesh's full vertex count plus the growth of the simulation: V
        // = 24, N = 8 and G = 2 give 32.
        renderRoom = V + N * (G - 1);
        positions.assign(renderRoom, Vector3f(0, 0, 0));
        normals.assign(renderRoom, Vector3f(0, 0, 0));
        vertexCount = V;
    }
    else
    {
        // A skinned cloth fills no render arrays here: they are emptied and the simulation moves
        // to the own buffers.
        if (skinned)
        {
            positions.clear();
            normals.clear();
            indices.clear();
            m_SimPositions = &m_OwnPositions;
            m_SimNormals = &m_OwnNormals;
            m_SimIndices = &m_OwnIndices;
            m_OwnPositions.assign(C, Vector3f(0, 0, 0));
            std::copy(welded.begin(), welded.end(), m_OwnPositions.begin());
            m_OwnNormals.assign(C, Vector3f(0, 0, 0));
            m_OwnIndices.assign(std::max(I, I * G), 0);
            std::copy(weldedIndices.begin(), weldedIndices.end(), m_OwnIndices.begin());
        }
        vertexCount = N;
        indexCount = I;
    }
    m_VertexCount = N;
    simulatedVertexCount = N;
    m_ProcessedIndexCount = I;
    m_KitIndexCount = I;

    StrideIterator<Vector3f> meshNormals = mesh->GetVertexData().GetChannelIterator<Vector3f>(1);
    if (meshNormals.IsNull())
        ErrorString("Cloth simulation requires normals!");
    else if (renderData || skinned)
    {
        // Several mesh vertices can map to one welded vertex, in which case the last one's normal
        // stays.
        for (UInt32 i = 0; i < V && i < m_Remap.size(); ++i)
            (*m_SimNormals)[m_Remap[i]] = meshNormals[i];
    }
    else
    {
        for (UInt32 i = 0; i < N; ++i)
            (*m_SimNormals)[i] = meshNormals[i];
    }

    if (!skinned)
    {
        CopyMeshChannel(*mesh, 3, renderRoom, vertexCount, uv);
        CopyMeshChannel(*mesh, 4, renderRoom, vertexCount, uv2);
        CopyMeshChannel(*mesh, 2, renderRoom, vertexCount, colors);
        CopyMeshChannel(*mesh, 5, renderRoom, vertexCount, tangents);
    }

    // Points take the full matrix, but normals the one without scale, so a scaled object does not
    // stretch them.
    if (toWorld)
    {
        Transform* transform = GetGameObject() != nullptr ? GetGameObject()->QueryComponent<Transform>() : nullptr;
        if (transform != nullptr)
        {
            const Matrix4x4f toWorldMatrix = transform->GetLocalToWorldMatrix();
            const Matrix4x4f rotation = transform->GetWorldMatrixWithoutScale();
            for (UInt32 i = 0; i < N; ++i)
                (*m_SimPositions)[i] = toWorldMatrix.MultiplyPoint3((*m_SimPositions)[i]);
            if (!meshNormals.IsNull())
                for (UInt32 i = 0; i < N; ++i)
                    (*m_SimNormals)[i] = rotation.MultiplyVector3((*m_SimNormals)[i]);
        }
        // Marks the vertices as present, so the next FixedUpdate with a kit cloth reports new
        // data.
        m_KitVertexCount = N;
    }
    return true;
}

// Takes over what tearing added, then refreshes the render arrays. With N = 8, a remap of 24
// entries and a kit count of 10, k is 2: the remap gains entries 8 and 9, and the new render
// vertices are 24 and 25.
void Cloth::UpdateMeshData()
{
    const UInt32 N = m_VertexCount;
    if (m_KitVertexCount > N)
    {
        const UInt32 k = m_KitVertexCount - N;
        UInt32 base = N;
        if (!m_Remap.empty())
        {
            base = UInt32(m_Remap.size());
            for (UInt32 j = 0; j < k; ++j)
                m_Remap.push_back(UInt16(N + j));
        }
        // A new vertex takes its texture coordinates, colour and tangent from its parent, as the
        // kit supplies none of these. The bounds checks skip vertices that no longer fit the room.
        for (UInt32 j = 0; j < k; ++j)
        {
            const UInt32 parent = N + j < m_ParentIndices.size() ? m_ParentIndices[N + j] : 0;
            if (!uv.empty() && base + j < uv.size() && parent < uv.size())
                uv[base + j] = uv[parent];
            if (!uv2.empty() && base + j < uv2.size() && parent < uv2.size())
                uv2[base + j] = uv2[parent];
            if (!colors.empty() && base + j < colors.size() && parent < colors.size())
                colors[base + j] = colors[parent];
            if (!tangents.empty() && base + j < tangents.size() && parent < tangents.size())
                tangents[base + j] = tangents[parent];
        }
        // Raised after the loops that use the old count, so the next call handles only vertices
        // torn since.
        m_VertexCount = m_KitVertexCount;
        simulatedVertexCount = m_VertexCount;
        vertexCount += k;
    }
    if (!m_Remap.empty() && m_SimPositions != &positions)
    {
        // The smallest of the three sizes bounds the copy. For a skinned cloth positions is empty,
        // so nothing is copied.
        const UInt32 count = std::min<UInt32>(vertexCount, UInt32(std::min(positions.size(), m_Remap.size())));
        for (UInt32 i = 0; i < count; ++i)
        {
            positions[i] = (*m_SimPositions)[m_Remap[i]];
            normals[i] = (*m_SimNormals)[m_Remap[i]];
        }
        // Indices already processed are left alone; those the kit appended go behind the render
        // triangles for as long as there is room.
        if (m_KitIndexCount > m_ProcessedIndexCount)
        {
            for (UInt32 i = m_ProcessedIndexCount; i < m_KitIndexCount && indexCount < indices.size(); ++i)
            {
                const UInt16 x = (*m_SimIndices)[i];
                indices[indexCount++] = x < m_VertexCount || x >= m_Remap.size() ? x : m_Remap[x];
            }
            m_ProcessedIndexCount = m_KitIndexCount;
        }
    }
    else if (m_KitIndexCount > m_ProcessedIndexCount)
    {
        // With shared buffers the kit has already written the indices in place, so the counts are
        // all that must follow.
        m_ProcessedIndexCount = m_KitIndexCount;
        indexCount = m_KitIndexCount;
    }
}

// The count is zeroed after use, not before, because UpdateMeshData reads it. Until the kit writes
// again, FixedUpdate reports no new data.
void Cloth::RefreshRenderData()
{
    UpdateMeshData();
    m_KitVertexCount = 0;
}

std::vector<Vector3f> Cloth::GetVertices() const
{
    return *m_SimPositions;
}

// Returns a copy cut to the vertices in use, leaving out the room kept for tearing.
std::vector<Vector3f> Cloth::GetNormals() const
{
    const size_t count = std::min<size_t>(m_VertexCount, m_SimNormals->size());
    return std::vector<Vector3f>(m_SimNormals->begin(), m_SimNormals->begin() + count);
}
IMPLEMENT_CLASS(Cloth)
} // namespace Vorna
