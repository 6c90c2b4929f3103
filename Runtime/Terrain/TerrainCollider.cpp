/*
 * Builds a height field shape from a terrain asset's heightmap and, while the game is playing, a
 * capsule actor for each tree whose prefab has a capsule collider. Create starts with Cleanup, so
 * a rebuild first releases the old shape, capsules and heightmap link. Two instance IDs record
 * what must be undone later: the asset whose heightmap lists this collider, and the asset that got
 * a user entry from it. The heightmap reaches Create through a registered function pointer, and
 * the asset's destruction message leads to Cleanup.
 */
#include "Runtime/Terrain/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/LogAssert.h"

namespace TerrainColliderDetail
{
void OnTerrainColliderTerrainChanged(Object* receiver, int, MessageData& data)
{
    // The value is compared whole, not as a bit, so only a message carrying exactly
    // kTerrainWillBeDestroyed releases the shape; other changes are ignored here.
    if ((int)data.data == kTerrainWillBeDestroyed)
        static_cast<TerrainCollider*>(receiver)->Cleanup();
}

void RebuildTerrainCollider(TerrainCollider* collider)
{
    // Create takes the collider off the heightmap's list and may add it again, so that list
    // changes during this call.
    collider->Create(nullptr);
}

int TreeActorGroup(Vorna::GameObject& gameObject)
{
    int mask = gameObject.GetSupportedMessages();
    if (mask == -1)
        mask = gameObject.UpdateSupportedMessages();
    // Bit 1 wins over bit 2: a mask of 3 gives group 2, a mask of 2 gives 1 and a mask of 4 gives
    // 0.
    return (mask & 1) ? 2 : ((mask & 2) ? 1 : 0);
}
} // namespace TerrainColliderDetail

using namespace TerrainColliderDetail;

template<class TransferFunction>
void TerrainCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_TerrainData, "m_TerrainData");
    transfer.Transfer(m_CreateTreeColliders, "m_CreateTreeColliders");
}

IMPLEMENT_OBJECT_SERIALIZE(TerrainCollider)
IMPLEMENT_CLASS_HAS_POSTINIT(TerrainCollider)

TerrainCollider::TerrainCollider(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_CreateTreeColliders(true), m_LinkedTerrainData(0), m_AddedUserTo(0), m_InverseSize(1.0f, 1.0f, 1.0f)
{
}

TerrainCollider::~TerrainCollider()
{
    Cleanup();
    DropAddedUser(true);
}

void TerrainCollider::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTerrainChanged, OnTerrainColliderTerrainChanged, kMessageParameterInt);
    Heightmap::SetRebuildColliderFunction(RebuildTerrainCollider);
}

TerrainData* TerrainCollider::GetTerrainData() const
{
    return m_TerrainData.Resolve();
}

void TerrainCollider::SetTerrainData(PPtr<TerrainData> terrainData)
{
    if (terrainData == m_TerrainData)
        return;
    // The new reference is stored first because DropAddedUser compares against it; called earlier,
    // it would see the old asset as still held and keep its user entry.
    m_TerrainData = terrainData;
    DropAddedUser(false);
    Create(nullptr);
}

void TerrainCollider::Create(Rigidbody* ignoreRigidbody)
{
    Cleanup();
    TerrainData* terrainData = GetTerrainData();
    if (terrainData == nullptr || GetGameObject() == nullptr)
        return;
    Heightmap& heightmap = terrainData->GetHeightmap();
    PhysicsKitHeightField* field = heightmap.GetKitHeightField();
    if (field == nullptr)
        return;
    Vector3f size = heightmap.GetSize();
    m_InverseSize = Vector3f(1.0f / size.x, 1.0f / size.y, 1.0f / size.z);
    const Vector3f& scale = heightmap.GetScale();
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeHeightField;
    desc.heightField = field;
    desc.dimensions[0] = scale.x;
    desc.dimensions[1] = scale.y;
    desc.dimensions[2] = scale.z;
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
    if (m_Shape == nullptr)
        return;
    UpdateShapePose();
    heightmap.AddCollider(this);
    m_LinkedTerrainData = terrainData->GetInstanceID();
    // The asset's destruction notice reaches users only: the shape must go before the samples it reads.
    if (terrainData->GetUsers().count(GetGameObject()->GetInstanceID()) == 0)
    {
        // Only an entry made here is remembered, so DropAddedUser leaves alone one that was
        // already present.
        terrainData->AddUser(GetGameObject());
        m_AddedUserTo = terrainData->GetInstanceID();
    }
    if (m_CreateTreeColliders && IsGamePlaying())
        CreateTreeColliders(*terrainData);
}

void TerrainCollider::CreateTreeColliders(TerrainData& terrainData)
{
    PhysicsKitScene* scene = GetDynamicsScene();
    if (scene == nullptr)
        return;
    PhysicsKitShapeDesc capsule;
    capsule.type = kPhysicsKitShapeCapsule;
    capsule.materialIndex = GetMaterialIndex();
    capsule.userData = this;
    PhysicsKitActorDesc actorDesc;
    actorDesc.group = TreeActorGroup(*GetGameObject());
    // The descriptor points at the capsule, so the values changed for each tree below reach
    // CreateActor without being set again.
    actorDesc.shapes = &capsule;
    actorDesc.shapeCount = 1;
    const Vector3f origin = GetGameObject()->QueryComponent<Transform>()->GetPosition();
    const Vector3f size = terrainData.GetHeightmap().GetSize();
    const std::vector<TreePrototype>& prototypes = terrainData.GetTreeDatabase().GetTreePrototypes();
    bool refused = false;
    for (const TreeInstance& tree : terrainData.GetTreeDatabase().GetInstances())
    {
        if (tree.index < 0 || tree.index >= (int)prototypes.size())
        {
            ErrorString("Prototype for tree missing.");
            continue;
        }
        Vorna::GameObject* prefab = prototypes[tree.index].prefab.Resolve();
        CapsuleCollider* prefabCapsule = prefab != nullptr ? prefab->QueryComponent<CapsuleCollider>() : nullptr;
        if (prefabCapsule == nullptr)
            continue;
        const float r = prefabCapsule->GetRadius();
        const float ws = tree.widthScale, hs = tree.heightScale;
        const Vector3f& c = prefabCapsule->GetCenter();
        capsule.dimensions[0] = std::max(0.00001f, r * std::fabs(ws));
        // The length is the scaled height less both end caps: height 4, radius 0.5, width scale 2
        // and height scale 1 give radius 1 and length 4 - 2 = 2. A tree wider than it is tall
        // falls to the 0.00001 floor.
        capsule.dimensions[1] = std::max(0.00001f, std::max(0.00001f, std::fabs(prefabCapsule->GetHeight() * hs)) - 2.0f * r * std::fabs(ws));
        capsule.group = (int)prefab->GetLayer();
        // Tree positions are fractions of the terrain size: x 0.5 on a 500 wide terrain at x 100
        // lands at 350, before the scaled capsule centre is added.
        const Vector3f centre = origin + Vector3f(tree.position.x * size.x, tree.position.y * size.y, tree.position.z * size.z) +
                                Vector3f(c.x * ws, c.y * hs, c.z * ws);
        std::copy(centre.GetPtr(), centre.GetPtr() + 3, actorDesc.position);
        PhysicsKitActor* actor = scene->CreateActor(actorDesc);
        if (actor == nullptr)
        {
            refused = true;
            break;
        }
        m_TreeShapes.push_back(actor->GetShape(0));
    }
    // All or nothing: one refused actor ends the loop and drops the capsules already made, while
    // the terrain shape itself stays.
    if (refused)
    {
        ErrorString("Could not create tree colliders. Maybe there are more Trees then PhysX can handle?");
        ReleaseTreeColliders();
    }
}

void TerrainCollider::ReleaseTreeColliders()
{
    // Each actor was made with a single shape, so going from shape to actor releases each one
    // once.
    for (PhysicsKitShape* shape : m_TreeShapes)
        shape->GetActor().GetScene().ReleaseActor(&shape->GetActor());
    m_TreeShapes.clear();
}

void TerrainCollider::Unlink()
{
    if (m_LinkedTerrainData == 0)
        return;
    // The stored ID is used, not m_TerrainData, which SetTerrainData has already changed by the
    // time Cleanup runs. An asset that no longer resolves is skipped.
    TerrainData* linked = static_cast<TerrainData*>(ResolvePPtr(m_LinkedTerrainData, TerrainData::GetClassIDStatic()));
    if (linked != nullptr)
        linked->GetHeightmap().RemoveCollider(this);
    m_LinkedTerrainData = 0;
}

void TerrainCollider::DropAddedUser(bool leaving)
{
    if (m_AddedUserTo == 0 || (!leaving && m_AddedUserTo == m_TerrainData.GetInstanceID()))
        return;
    TerrainData* old = static_cast<TerrainData*>(ResolvePPtr(m_AddedUserTo, TerrainData::GetClassIDStatic()));
    if (old != nullptr && GetGameObject() != nullptr)
        old->RemoveUser(GetGameObject());
    m_AddedUserTo = 0;
}

void TerrainCollider::Cleanup()
{
    Collider::Cleanup();
    ReleaseTreeColliders();
    Unlink();
}

void TerrainCollider::TransformChanged(int flags)
{
    Collider::TransformChanged(flags);
    if (m_Shape != nullptr)
        UpdateShapePose();
}

void TerrainCollider::UpdateShapePose()
{
    if (m_Shape == nullptr || GetGameObject() == nullptr)
        return;
    const Vector3f position = GetGameObject()->QueryComponent<Transform>()->GetPosition();
    // The identity rotation keeps the terrain upright however its transform is turned; only the
    // position is followed.
    const float rotation[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    m_Shape->SetGlobalPose(position.GetPtr(), rotation);
}

Vector2f TerrainCollider::GetTextureCoord(const Vector3f& point)
{
    Vector3f position = GetGameObject() != nullptr ? GetGameObject()->QueryComponent<Transform>()->GetPosition() : Vector3f(0, 0, 0);
    // A hit at x 350 on a 500 wide terrain placed at x 100 gives 250 / 500 = 0.5. Until Create has
    // stored a size the inverse is 1, so the result is a plain offset.
    return Vector2f((point.x - position.x) * m_InverseSize.x, (point.z - position.z) * m_InverseSize.z);
}
