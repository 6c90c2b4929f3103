/*
 * Holds the physics SDK and its scenes and drives them through the frame. InitializeClass makes
 * the SDK, a dynamics scene for bodies and an inactive scene; cloths live in a pool of further
 * scenes made on demand. Around the fixed steps, OnBeforeFixedSteps restores simulated poses,
 * FixedUpdate steps the scene, writes poses to the transforms and delivers reports, and
 * OnAfterFixedSteps blends poses for display. OnBeforeRender steps the cloth scenes on workers.
 * The SDK and scenes are shared by the whole file and null without physics, so most entry points
 * test them first.
 */
#include "Runtime/Dynamics/PhysicsManager.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitCooking.h"
#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/System/SystemInfo.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/CharacterController.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/ClothSimulationOwner.h"
#include "Runtime/Dynamics/Private/ErrorStream.h"
#include "Runtime/Dynamics/Private/NovodexAllocator.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/Private/PhysicsReports.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/JobScheduler.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Null until InitializeClass succeeds and again after CleanupClass; the manager can still hold and
// serialize its settings in that state.
PhysicsKitSDK* s_PhysicsSDK = nullptr;
PhysicsKitScene* s_DynamicsScene = nullptr;
PhysicsKitScene* s_InactiveScene = nullptr;
// The size is fixed by CreatePhysicsScenes; a slot is null until GetClothScene fills it and
// becomes null again when its scene has lost its cloths.
std::vector<PhysicsKitScene*> s_ClothScenePool;

const Vector3f kDefaultGravity(0.0f, -9.81f, 0.0f);
const int kDefaultSolverIterations = 6;
const float kDefaultMinPenetration = 0.01f;
// Contact-pair flags of the three actor groups: none, enter and exit, enter, exit and stay.
const uint32_t kActorGroupPairFlags[3] = { 0, 6, 14 };

// Runs at startup and again from RebuildWorld. The caller must have released the old dynamics
// scene and the cloth scenes, because the pointers to them are overwritten here.
void CreatePhysicsScenes()
{
    // Survives a rebuild, so it is made just once.
    if (s_InactiveScene == nullptr)
        s_InactiveScene = s_PhysicsSDK->CreateScene();
    s_DynamicsScene = s_PhysicsSDK->CreateScene();
    const float gravity[3] = { kDefaultGravity.x, kDefaultGravity.y, kDefaultGravity.z };
    s_DynamicsScene->SetGravity(gravity);
    s_DynamicsScene->SetTiming(1.0f, 8, 1);

    int processors = GetProcessorCount();
    // Four scenes per processor, at most 32: 1 processor gives 1 slot, 4 give 16, and 16 give 32
    // instead of 64.
    s_ClothScenePool.assign(processors <= 1 ? 1 : std::min(4 * processors, 32), nullptr);

    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            s_DynamicsScene->SetActorGroupPairFlags(a, b, kActorGroupPairFlags[a] | kActorGroupPairFlags[b]);

    // Must be the first material of the new scene, as material 0 is what ApplyDefaultMaterial and
    // CopyToDefaultMaterial overwrite.
    s_DynamicsScene->CreateMaterial(PhysicsKitMaterialDesc());
    PhysicsKitMaterialDesc flagged;
    flagged.flags |= 16;
    s_DynamicsScene->CreateMaterial(flagged);
}

// A scene released with cloths in it tells their owners first.
void ReleaseSceneWithCloths(PhysicsKitScene* scene)
{
    // Counts down so that a cloth taken out of the scene during its owner's call does not shift
    // those still to be visited.
    for (int i = scene->GetClothCount() - 1; i >= 0; --i)
        if (ClothSimulationOwner* owner = static_cast<ClothSimulationOwner*>(scene->GetCloth(i)->GetUserData()))
            owner->KitSceneReleased();
    s_PhysicsSDK->ReleaseScene(scene);
}

// Empties the slots but keeps their number, so GetClothScene can fill them again.
void ReleaseClothScenes()
{
    for (PhysicsKitScene*& scene : s_ClothScenePool)
    {
        if (scene != nullptr)
            ReleaseSceneWithCloths(scene);
        scene = nullptr;
    }
}

// Saves every loaded material's kit description and releases its kit material.
std::vector<std::pair<PhysicMaterial*, PhysicsKitMaterialDesc>> TakeMaterialsOutOfScene()
{
    std::vector<Object*> objects;
    Object::FindObjectsOfType(PhysicMaterial::GetClassIDStatic(), &objects, true);
    std::vector<std::pair<PhysicMaterial*, PhysicsKitMaterialDesc>> saved;
    for (Object* object : objects)
    {
        PhysicMaterial* material = static_cast<PhysicMaterial*>(object);
        PhysicsKitMaterial* kit = material->GetKitMaterial();
        if (kit == nullptr)
            continue;
        PhysicsKitMaterialDesc desc;
        // The description has to be read before the release on the next line, after which the kit
        // material no longer exists.
        kit->SaveToDesc(desc);
        s_DynamicsScene->ReleaseMaterial(kit);
        // Sets the index to -1 too, and keeps the material's destructor from releasing the same
        // kit material a second time.
        material->SetKitMaterial(nullptr);
        saved.emplace_back(material, desc);
    }
    return saved;
}

// The measure of a scene's load by which GetClothScene spreads the cloths.
int ClothVertexSum(const PhysicsKitScene& scene)
{
    int sum = 0;
    for (int i = 0; i < scene.GetClothCount(); ++i)
        sum += scene.GetCloth(i)->GetNumberOfVertices();
    return sum;
}

PhysicsKitScene* CreateClothScene()
{
    PhysicsKitScene* scene = s_PhysicsSDK->CreateScene();
    // A starting value; ClothSceneJob sets the manager's own gravity before each step.
    const float gravity[3] = { kDefaultGravity.x, kDefaultGravity.y, kDefaultGravity.z };
    scene->SetGravity(gravity);
    scene->SetTiming(1.0f, 8, 1);
    return scene;
}

// One pool scene on a worker: gravity and the cloths' accelerations scaled to the fixed step,
// one step of the smoothed frame time, then each cloth's owner takes the result.
void* ClothSceneJob(void* userData)
{
    PhysicsKitScene& scene = *static_cast<PhysicsKitScene*>(userData);
    const PhysicsManager& manager = *GetPhysicsManagerPtr();
    const float smoothed = manager.GetSmoothedClothFrameTime();
    // Needs a smoothed time above 0, which StartClothSimulation checks. With a fixed step of 0.02
    // and a smoothed time of 0.016 the ratio is 1.25: gravity -9.81 becomes -12.2625, and over
    // 0.016 that adds the same velocity, -0.1962, as -9.81 does over 0.02.
    const float ratio = GetTimeManagerPtr()->GetFixedDeltaTime() / smoothed;
    const Vector3f gravity = manager.GetGravity() * ratio;
    const float value[3] = { gravity.x, gravity.y, gravity.z };
    scene.SetGravity(value);
    for (int i = 0; i < scene.GetClothCount(); ++i)
    {
        float acceleration[3];
        scene.GetCloth(i)->GetExternalAcceleration(acceleration);
        for (float& a : acceleration)
            a *= ratio;
        // The scaled value replaces the one the cloth held, so the next job scales whatever the
        // cloth holds by then.
        scene.GetCloth(i)->SetExternalAcceleration(acceleration);
    }
    scene.Simulate(smoothed);
    scene.FlushStream();
    scene.FetchResults(1, true);
    // Runs after the results are fetched, and on the job's thread: owners in different pool scenes
    // may be called at the same time.
    for (int i = 0; i < scene.GetClothCount(); ++i)
        if (ClothSimulationOwner* owner = static_cast<ClothSimulationOwner*>(scene.GetCloth(i)->GetUserData()))
            owner->WriteBackSimulation();
    return nullptr;
}

// Zero, negative values and NaN all give 0, so the sleep velocity getters do not return NaN for
// them.
float SquareRootOrZero(float value)
{
    return value > 0.0f ? std::sqrt(value) : 0.0f;
}
// The write-back reaches each body's pose and transform through its component, actor, kit
// record, Bullet body, game object, component list and transform, a cache miss each: the bodies
// ahead in the order are fetched one link further at each of these places, so that the misses overlap.
const size_t kFetchComponentAt = 16, kFetchLinksAt = 12, kFetchRecordAt = 8, kFetchBodyAt = 4;

// Bumped whenever a body joins or leaves a depth list, so that the write-back order is gathered anew.
unsigned s_DepthListChanges = 0;

// The component, game object and transform each span a few cache lines, all of which the write reads.
void FetchLines(const void* object, int lines)
{
    // Steps by 64 bytes, so 3 lines are fetched at offsets 0, 64 and 128.
    for (int i = 0; i < lines; ++i)
        __builtin_prefetch(static_cast<const char*>(object) + 64 * i);
}

// Each place follows pointers that an earlier place has fetched. The body at index 20 has its
// component fetched while index 4 is written, its actor and game object at 8, the kit record and
// component list at 12, the Bullet body and transform at 16.
void FetchWriteBackLinks(Rigidbody& body, size_t place)
{
    PhysicsKitActor* actor = body.GetActor();
    Vorna::GameObject* gameObject = body.GetGameObject();
    if (actor == nullptr || gameObject == nullptr)
        return;
    if (place == kFetchLinksAt)
    {
        __builtin_prefetch(actor);
        FetchLines(gameObject, 2);
    }
    else if (place == kFetchRecordAt)
    {
        actor->FetchRecord();
        __builtin_prefetch(gameObject->GetComponentContainerInternal().data());
    }
    else
    {
        actor->FetchBody();
        const Vorna::GameObject::Container& components = gameObject->GetComponentContainerInternal();
        // The transform comes first; an unresolved reference is left to the write itself.
        if (!components.empty() && (components[0].component.GetRawWord() & 1) == 0)
            FetchLines(reinterpret_cast<const void*>(components[0].component.GetRawWord()), 4);
    }
}

void WritePoseBack(Rigidbody& body)
{
    PhysicsKitActor* actor = body.GetActor();
    // A sleeping body has not moved, and a body driven by its transform must not have that
    // transform overwritten by the simulation.
    if (actor == nullptr || actor->IsSleeping() || body.IsDrivenByTransform() || body.GetGameObject() == nullptr)
        return;
    Vector3f position;
    Quaternionf rotation;
    actor->GetGlobalPose(position.GetPtr(), rotation.GetPtr());
    body.GetGameObject()->QueryComponent<Transform>()->SetPositionAndRotation(position, rotation);
}

// In order, as a parent's transform moves its children's.
void WritePosesBack(const std::vector<Rigidbody*>& order)
{
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i)
    {
        // The bounds tests stop the fetching near the end; a list of four bodies or fewer is
        // written with no fetching ahead at all.
        if (i + kFetchComponentAt < count)
            FetchLines(order[i + kFetchComponentAt], 3);
        for (size_t place : { kFetchLinksAt, kFetchRecordAt, kFetchBodyAt })
            if (i + place < count)
                FetchWriteBackLinks(*order[i + place], place);
        WritePoseBack(*order[i]);
    }
}
} // namespace

PhysicsKitSDK* GetPhysicsSDK()
{
    return s_PhysicsSDK;
}

PhysicsKitScene* GetDynamicsScene()
{
    return s_DynamicsScene;
}

PhysicsKitScene* GetInactiveScene()
{
    return s_InactiveScene;
}

int GetClothScenePoolSize()
{
    return (int)s_ClothScenePool.size();
}

// Null has two meanings here: the slot is out of range, or it has no scene at the moment.
PhysicsKitScene* GetClothSceneInSlot(int slot)
{
    return slot >= 0 && slot < (int)s_ClothScenePool.size() ? s_ClothScenePool[slot] : nullptr;
}

// Picks the pool scene with the fewest cloth vertices, making scenes as it goes. With sums of 500
// and 300 and a null third slot, the third scene is created, wins with 0 and ends the search, so
// later slots stay null. On a tie the lower slot is kept.
PhysicsKitScene* GetClothScene()
{
    if (s_PhysicsSDK == nullptr)
        return nullptr;
    PhysicsKitScene* kept = nullptr;
    int keptSum = 0;
    for (PhysicsKitScene*& slot : s_ClothScenePool)
    {
        if (slot == nullptr)
            slot = CreateClothScene();
        const int sum = ClothVertexSum(*slot);
        if (kept == nullptr || sum < keptSum)
        {
            kept = slot;
            keptSum = sum;
        }
        // Nothing can be lower than 0, and stopping here avoids creating scenes that are not
        // needed yet.
        if (sum == 0)
            break;
    }
    return kept;
}

PhysicsManager* GetPhysicsManagerPtr()
{
    GameManager* manager = GetManager(ManagerTable::kPhysicsManager);
    // The class ID is checked before the cast, so a manager of another class in the slot gives
    // null instead of a wrongly typed pointer.
    return manager != nullptr && manager->GetClassID() == PhysicsManager::GetClassIDStatic() ? static_cast<PhysicsManager*>(manager) : nullptr;
}

template<class TransferFunction>
void PhysicsManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Gravity, "m_Gravity", TransferMetaFlags(2048));
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial", TransferMetaFlags(2048));

    // These five settings live in the SDK while it is loaded, so they pass through locals: the
    // getters fetch them here and the setters hand back what was read.
    float bounceThreshold = GetBounceThreshold();
    float sleepVelocity = GetSleepVelocity();
    float sleepAngularVelocity = GetSleepAngularVelocity();
    float maxAngularVelocity = GetMaxAngularVelocity();
    float minPenetration = GetMinPenetrationForPenalty();
    transfer.Transfer(bounceThreshold, "m_BounceThreshold");
    transfer.Transfer(sleepVelocity, "m_SleepVelocity");
    transfer.Transfer(sleepAngularVelocity, "m_SleepAngularVelocity");
    transfer.Transfer(maxAngularVelocity, "m_MaxAngularVelocity");
    transfer.Transfer(minPenetration, "m_MinPenetrationForPenalty");
    transfer.Transfer(m_SolverIterationCount, "m_SolverIterationCount");
    transfer.Transfer(m_RaycastsHitTriggers, "m_RaycastsHitTriggers");
    // Pads after the single-byte bool so that the matrix starts on an aligned position. Moving it
    // changes the layout of the stored data.
    transfer.Align();
    transfer.Transfer(m_LayerCollisionMatrix, "m_LayerCollisionMatrix", TransferMetaFlags(1));
    if (transfer.IsReading())
    {
        SetBounceThreshold(bounceThreshold);
        SetSleepVelocity(sleepVelocity);
        SetSleepAngularVelocity(sleepAngularVelocity);
        SetMaxAngularVelocity(maxAngularVelocity);
        SetMinPenetrationForPenalty(minPenetration);
        // Puts the count just read through the setter's clamp to 1..100.
        SetSolverIterationCount(m_SolverIterationCount);
        // Rows missing from short data collide with everything.
        if (m_LayerCollisionMatrix.size() < 32)
            m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
    }
}

IMPLEMENT_OBJECT_SERIALIZE(PhysicsManager)
IMPLEMENT_CLASS_HAS_INIT(PhysicsManager)

PhysicsManager::PhysicsManager(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Gravity(kDefaultGravity), m_RaycastsHitTriggers(true), m_CachedDefaultMaterial(nullptr),
      m_SolverIterationCount(kDefaultSolverIterations), m_TransformMessagesEnabled(1), m_LayerCollisionMatrix(32, 0xFFFFFFFFu), m_KeptBounceThreshold(2.0f),
      m_KeptSleepVelocity(0.15f), m_KeptSleepAngularVelocity(0.14f), m_KeptMaxAngularVelocity(7.0f), m_KeptMinPenetration(kDefaultMinPenetration),
      m_SmoothedClothFrameTime(0.0f), m_ClothJobGroup(-1), m_SkinnedForCloth(false), m_Reports(new PhysicsReports())
{
    // Without the SDK there is no scene to report on, and the list of collider classes stays
    // empty.
    if (s_PhysicsSDK == nullptr)
        return;
    s_PhysicsSDK->SetParameter(1, kDefaultMinPenetration);
    s_PhysicsSDK->SetParameter(8, 1.0f);
    s_PhysicsSDK->SetParameter(73, 0.01f);
    InstallReports();
    // Collected once, for SetTransformMessagesEnabled; a collider class has to be registered
    // before the manager is constructed to be included.
    Object::FindAllDerivedClasses(ClassID(Collider), m_ColliderClasses, true);
}

PhysicsManager::~PhysicsManager()
{
    ReleaseReports();
}

// Turns the transform-changed message on or off for the collider classes, so that poses coming
// from the simulation are not reported to the colliders as moves. Calls are not counted: one call
// with true ends the pause, however many calls with false came before.
void PhysicsManager::SetTransformMessagesEnabled(bool enabled)
{
    MessageHandler& handler = GetMessageHandler();
    for (SInt32 classID : m_ColliderClasses)
        handler.SetClassMessageEnabled(classID, kTransformChanged.messageID, enabled);
    m_TransformMessagesEnabled = enabled ? 1 : 0;
}

void PhysicsManager::InitializeClass()
{
    RegisterFieldRename("PhysicsManager", "m_BounceTreshold", "m_BounceThreshold");
    // Must run before a manager is constructed, since the constructor installs its reports on the
    // dynamics scene made below.
    s_PhysicsSDK = PhysicsKitSDK::Create(&GetPhysicsErrorStream(), &GetPhysicsAllocator());
    if (s_PhysicsSDK == nullptr)
    {
        ErrorString("Couldn't load physics");
        return;
    }
    // A failure to start cooking is logged, but the scenes are still created.
    if (!PhysicsKitInitCooking())
        ErrorString("Couldn't load physics ");
    s_PhysicsSDK->SetParameter(98, 0.0f);
    CreatePhysicsScenes();
}

void PhysicsManager::CleanupClass()
{
    if (s_PhysicsSDK == nullptr)
        return;
    // The saved descriptions are dropped; the call matters because it releases the kit materials
    // while their scene still exists and clears the pointers to them.
    TakeMaterialsOutOfScene();
    ReleaseSceneWithCloths(s_DynamicsScene);
    s_DynamicsScene = nullptr;
    s_PhysicsSDK->ReleaseScene(s_InactiveScene);
    s_InactiveScene = nullptr;
    ReleaseClothScenes();
    s_ClothScenePool.clear();
    // Comes last, as releasing the scenes above goes through the SDK.
    delete s_PhysicsSDK;
    s_PhysicsSDK = nullptr;
}

void PhysicsManager::Reset()
{
    Super::Reset();
    if (s_PhysicsSDK == nullptr)
        return;
    // Gravity and the layer matrix change in the fields alone and reach the scene with the next
    // AwakeAfterLoad.
    m_Gravity = kDefaultGravity;
    m_LayerCollisionMatrix.assign(32, 0xFFFFFFFFu);
    m_SolverIterationCount = kDefaultSolverIterations;
    SetMinPenetrationForPenalty(kDefaultMinPenetration);
}

void PhysicsManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (s_PhysicsSDK == nullptr)
        return;
    SetGravity(m_Gravity);
    ApplyLayerMatrix();
    // Material 0 is shared by the whole scene, so a manager object that is not the registered one
    // must not write it.
    if (GetManager(ManagerTable::kPhysicsManager) == this)
        ApplyDefaultMaterial();
}

// Reads the half of the matrix on and above the diagonal: the pair 3 and 5 is decided by bit 5 of
// row 3, and bit 3 of row 5 is not looked at. The shift binds tighter than the &, so the test is
// (row >> j) & 1.
void PhysicsManager::ApplyLayerMatrix()
{
    for (int i = 0; i < 32; ++i)
        for (int j = i; j < 32; ++j)
            s_DynamicsScene->SetGroupCollisionFlag(i, j, (m_LayerCollisionMatrix[i] >> j & 1u) != 0);
}

void PhysicsManager::SetLayerCollisionMatrix(const std::vector<UInt32>& rows)
{
    m_LayerCollisionMatrix = rows;
    // Brings the row count to exactly 32: extra rows are cut and missing ones collide with
    // everything. The scene is not told until ApplyLayerMatrix runs.
    m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
}

void PhysicsManager::SetDefaultMaterial(PhysicMaterial* material)
{
    m_DefaultMaterial = material;
}

void PhysicsManager::ApplyDefaultMaterial()
{
    if (s_DynamicsScene == nullptr)
        return;
    // Caching before the copy makes the load order irrelevant: if the material has no kit material
    // yet, the copy does nothing, and its own AwakeAfterLoad repeats it once the kit material
    // exists.
    m_CachedDefaultMaterial = m_DefaultMaterial.Resolve();
    if (m_CachedDefaultMaterial != nullptr)
    {
        m_CachedDefaultMaterial->CopyToDefaultMaterial();
        return;
    }
    // With no default material set, material 0 gets friction 0.6 and no bounce.
    PhysicsKitMaterialDesc desc;
    desc.dynamicFriction = 0.6f;
    desc.staticFriction = 0.6f;
    desc.restitution = 0.0f;
    s_DynamicsScene->GetMaterialFromIndex(0)->LoadFromDesc(desc);
}

void PhysicsManager::SetGravity(const Vector3f& gravity)
{
    // Stored even without a scene, so that AwakeAfterLoad can apply it later.
    m_Gravity = gravity;
    if (s_DynamicsScene == nullptr)
        return;
    const float value[3] = { gravity.x, gravity.y, gravity.z };
    s_DynamicsScene->SetGravity(value);
}

// The SDK's value wins while it is loaded; the kept copy answers otherwise.
float PhysicsManager::KitSetting(int parameter, float kept) const
{
    return s_PhysicsSDK != nullptr ? s_PhysicsSDK->GetParameter(parameter) : kept;
}

float PhysicsManager::GetBounceThreshold() const
{
    // The SDK holds the threshold with the opposite sign: 2 is stored as -2 and turned back here.
    return s_PhysicsSDK != nullptr ? -s_PhysicsSDK->GetParameter(kPhysicsKitParamBounceThreshold) : m_KeptBounceThreshold;
}

void PhysicsManager::SetBounceThreshold(float value)
{
    m_KeptBounceThreshold = value;
    if (s_PhysicsSDK != nullptr)
        s_PhysicsSDK->SetParameter(kPhysicsKitParamBounceThreshold, -value);
}

float PhysicsManager::GetSleepVelocity() const
{
    // The SDK compares squares: 0.15 is stored as 0.0225, and the root gives 0.15 back.
    return s_PhysicsSDK != nullptr ? SquareRootOrZero(s_PhysicsSDK->GetParameter(kPhysicsKitParamSleepLinearVelocitySquared)) : m_KeptSleepVelocity;
}

void PhysicsManager::SetSleepVelocity(float value)
{
    m_KeptSleepVelocity = value;
    if (s_PhysicsSDK != nullptr)
        s_PhysicsSDK->SetParameter(kPhysicsKitParamSleepLinearVelocitySquared, value * value);
}

float PhysicsManager::GetSleepAngularVelocity() const
{
    return s_PhysicsSDK != nullptr ? SquareRootOrZero(s_PhysicsSDK->GetParameter(kPhysicsKitParamSleepAngularVelocitySquared))
                                   : m_KeptSleepAngularVelocity;
}

void PhysicsManager::SetSleepAngularVelocity(float value)
{
    m_KeptSleepAngularVelocity = value;
    if (s_PhysicsSDK != nullptr)
        s_PhysicsSDK->SetParameter(kPhysicsKitParamSleepAngularVelocitySquared, value * value);
}

float PhysicsManager::GetMaxAngularVelocity() const
{
    return KitSetting(kPhysicsKitParamMaxAngularVelocity, m_KeptMaxAngularVelocity);
}

void PhysicsManager::SetMaxAngularVelocity(float value)
{
    m_KeptMaxAngularVelocity = value;
    if (s_PhysicsSDK != nullptr)
        s_PhysicsSDK->SetParameter(kPhysicsKitParamMaxAngularVelocity, value);
}

float PhysicsManager::GetMinPenetrationForPenalty() const
{
    return KitSetting(kPhysicsKitParamSkinWidth, m_KeptMinPenetration);
}

void PhysicsManager::SetMinPenetrationForPenalty(float value)
{
    m_KeptMinPenetration = value;
    if (s_PhysicsSDK != nullptr)
        s_PhysicsSDK->SetParameter(kPhysicsKitParamSkinWidth, value);
}

void PhysicsManager::SetSolverIterationCount(int count)
{
    // 0 becomes 1 and 250 becomes 100.
    m_SolverIterationCount = std::min(100, std::max(1, count));
}

// Depths 0 to 62 have a list each and negative ones share list 0. From 63 on all share list 63,
// where a parent is no longer sure to come before its child, hence the error.
int PhysicsManager::DepthListFor(int depth)
{
    if (depth <= 62)
        return std::max(0, depth);
    ErrorString("Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange");
    return 63;
}

void PhysicsManager::FixedUpdate()
{
    TimeManager* time = GetTimeManagerPtr();
    if (s_PhysicsSDK == nullptr || time == nullptr)
        return;
    // Runs before the step, so that mode 1 bodies keep the pose they are leaving;
    // OnAfterFixedSteps blends from it to the new one. Clearing disabled lets a body interpolate
    // again from this step on.
    for (RigidbodyInterpolationInfo& info : m_InterpolationList)
    {
        info.disabled = 0;
        if (info.body->GetInterpolation() == 1 && info.body->GetActor() != nullptr)
        {
            info.body->GetActor()->GetGlobalPose(info.position.GetPtr(), info.rotation.GetPtr());
        }
    }
    // The inactive scene is never stepped; only its queued commands are flushed.
    s_InactiveScene->FlushStream();
    s_DynamicsScene->Simulate(time->GetFixedDeltaTime());
    s_DynamicsScene->FlushStream();
    s_DynamicsScene->FetchResults(1, true);

    // The lists' links lead from one body to the next, a miss each before the next can be fetched:
    // their order is walked once after each change, and the write-back reads it from an array.
    // Every body enters its list through a change, so a manager that has seen none has none to write.
    if (m_WriteBackOrderChanges != s_DepthListChanges)
    {
        m_WriteBackOrder.clear();
        // Going through the lists by rising depth puts parents ahead of their children, which
        // WritePosesBack relies on.
        for (List<ListNode<Rigidbody>>& list : m_DepthLists)
            for (ListNode<Rigidbody>& node : list)
                m_WriteBackOrder.push_back(&*node);
        m_WriteBackOrderChanges = s_DepthListChanges;
    }
    // The poses come from the scene, so colliders must not take these transform changes for moves
    // made from outside.
    SetTransformMessagesEnabled(false);
    WritePosesBack(m_WriteBackOrder);
    SetTransformMessagesEnabled(true);
    // Follows the write-back and the re-enabled messages, so receivers find transforms at the new
    // poses and their own moves are noticed by colliders.
    DeliverReports();
}

void PhysicsManager::OnZeroTimeStep()
{
    if (s_PhysicsSDK == nullptr)
        return;
    // Runs the step with no time passing; unlike FixedUpdate it writes no poses back and delivers
    // no reports.
    s_DynamicsScene->Simulate(0.0f);
    s_DynamicsScene->FlushStream();
    s_DynamicsScene->FetchResults(1, true);
}

// Replaces the dynamics scene with a fresh one, which is possible just while no actor or cloth
// refers to the old one. Materials and reports are taken off the old scene first and put on the
// new one afterwards.
void PhysicsManager::RebuildWorld()
{
    // Cloths hold the scene as actors do.
    if (s_PhysicsSDK == nullptr || s_DynamicsScene->GetActorCount() != 0 || s_DynamicsScene->GetClothCount() != 0)
        return;
    std::vector<std::pair<PhysicMaterial*, PhysicsKitMaterialDesc>> saved = TakeMaterialsOutOfScene();
    ReleaseReports();
    ReleaseClothScenes();
    s_PhysicsSDK->ReleaseScene(s_DynamicsScene);
    s_DynamicsScene = nullptr;
    CreatePhysicsScenes();
    InstallReports();
    for (auto& entry : saved)
    {
        // Set before AwakeAfterLoad, which would otherwise find no kit material and create a
        // second one. This also updates the index, which may differ in the new scene.
        entry.first->SetKitMaterial(s_DynamicsScene->CreateMaterial(entry.second));
        entry.first->AwakeAfterLoad(0);
    }
    // Brings gravity, the layer matrix and the default material into the new scene.
    AwakeAfterLoad(0);
}

void PhysicsManager::AddRigidbodyToDepthGroup(int depth, ListNode<Rigidbody>& node)
{
    // A node can be in one list at a time, so a body that changes depth leaves its old list first.
    node.remove_from_list();
    m_DepthLists[DepthListFor(depth)].push_back(node);
    DepthListsChanged();
}

// Must be called when a node leaves a depth list by other means as well; otherwise the write-back
// array would go on pointing at a body that may no longer exist.
void PhysicsManager::DepthListsChanged()
{
    ++s_DepthListChanges;
}

void PhysicsManager::AddToInterpolationList(RigidbodyInterpolationInfo& info)
{
    // Removing first means that adding the same info twice leaves a single entry.
    info.remove_from_list();
    m_InterpolationList.push_back(info);
}

void PhysicsManager::OnUpdateDone()
{
    CharacterController::SyncControllerTransforms();
}

// Puts the simulated pose back on transforms that OnAfterFixedSteps had moved to a blended one, so
// the fixed steps start from the real pose. It sets them without notification, since nothing has
// moved as far as the scene is concerned.
void PhysicsManager::OnBeforeFixedSteps()
{
    if (s_PhysicsSDK == nullptr)
        return;
    for (RigidbodyInterpolationInfo& info : m_InterpolationList)
    {
        PhysicsKitActor* actor = info.body->GetActor();
        if (actor == nullptr || actor->IsSleeping() || info.body->GetGameObject() == nullptr)
            continue;
        Vector3f position;
        Quaternionf rotation;
        actor->GetGlobalPose(position.GetPtr(), rotation.GetPtr());
        info.body->GetGameObject()->QueryComponent<Transform>()->SetPositionAndRotationWithoutNotification(position, rotation);
    }
}

void PhysicsManager::OnAfterFixedSteps()
{
    TimeManager* time = GetTimeManagerPtr();
    if (s_PhysicsSDK == nullptr || time == nullptr)
        return;
    SetTransformMessagesEnabled(false);
    // The time the frame has run past the last fixed step.
    float diff = (float)time->GetCurTime() - (float)time->GetFixedTime();
    float step = time->GetFixedDeltaTime();
    // With a step of 0.02 and 0.01 s past the last step, t is 0.5. A step of 0 gives 1, which is
    // the current pose, instead of a division by zero.
    float t = step > 0 ? std::min(1.0f, std::max(0.0f, diff / step)) : 1.0f;
    for (RigidbodyInterpolationInfo& info : m_InterpolationList)
    {
        PhysicsKitActor* actor = info.body->GetActor();
        if (info.disabled || actor == nullptr || actor->IsSleeping() || info.body->GetGameObject() == nullptr)
            continue;
        Vector3f position;
        Quaternionf rotation;
        actor->GetGlobalPose(position.GetPtr(), rotation.GetPtr());
        int mode = info.body->GetInterpolation();
        if (mode == 1)
        {
            // Shows the body between the last two poses: x = 1 before the step and 2 after it give
            // 1.5 at t = 0.5.
            position = position * t + info.position * (1.0f - t);
            rotation = Slerp(info.rotation, rotation, t);
        }
        else if (mode == 2)
        {
            Vector3f linear, angular;
            actor->GetLinearVelocity(linear.GetPtr());
            actor->GetAngularVelocity(angular.GetPtr());
            // Mode 2 looks ahead from the current pose by the unclamped time: at velocity 3 and
            // 0.01 s past the step it adds 0.03.
            position = position + linear * diff;
            float length = Magnitude(angular);
            // Guards the division by the length below; a slower spin leaves the rotation as
            // simulated.
            if (length > 1e-5f)
            {
                // A quaternion takes the sine and cosine of half the angle: 2 rad/s over 0.01 s
                // turns by 0.02, so both use 0.01. Multiplying from the left applies the turn in
                // world space.
                Vector3f axis = angular / length * std::sin(diff * length * 0.5f);
                Quaternionf delta = NormalizeSafe(Quaternionf(axis.x, axis.y, axis.z, std::cos(diff * length * 0.5f)));
                rotation = delta * rotation;
            }
        }
        else
            continue;
        info.body->GetGameObject()->QueryComponent<Transform>()->SetPositionAndRotation(position, rotation);
    }
    SetTransformMessagesEnabled(true);
}

void PhysicsManager::InstallReports()
{
    m_Reports->Install(s_DynamicsScene);
}

// Must run while the scene still exists, before RebuildWorld releases it.
void PhysicsManager::ReleaseReports()
{
    m_Reports->Release(s_DynamicsScene);
}

std::vector<TriggerRecord>& PhysicsManager::GetTriggerRecords()
{
    return m_Reports->GetTriggerRecords();
}

std::vector<CollisionRecord>& PhysicsManager::GetCollisionRecords()
{
    return m_Reports->GetCollisionRecords();
}

std::vector<BrokenJointRecord>& PhysicsManager::GetBrokenJointRecords()
{
    return m_Reports->GetBrokenJointRecords();
}

void PhysicsManager::DeliverReports()
{
    m_Reports->Deliver();
}

namespace PhysicsManagerQueryDetail
{
const float kLargestRayDistance = 3.4028235e38f;
const float kInfiniteSweep = 1e6f;
const int kMaxCapsuleHits = 128;

// One buffer for all callers: the reference RaycastAll returns shows new contents after the next
// call. CapsuleCastAll has its own, so the two do not disturb each other.
std::vector<RaycastHit>& RayAllHits()
{
    static std::vector<RaycastHit> s_Hits;
    return s_Hits;
}

std::vector<RaycastHit>& CapsuleAllHits()
{
    static std::vector<RaycastHit> s_Hits;
    return s_Hits;
}

RaycastHit ConvertRaycastHit(const PhysicsKitRaycastHit& kit)
{
    RaycastHit hit;
    hit.point = Vector3f(kit.point[0], kit.point[1], kit.point[2]);
    hit.normal = Vector3f(kit.normal[0], kit.normal[1], kit.normal[2]);
    hit.faceID = kit.faceID;
    hit.distance = kit.distance;
    hit.u = kit.u;
    hit.v = kit.v;
    // The shape's user data is its Collider; a hit without a shape gives a null collider.
    hit.collider = kit.shape != nullptr ? static_cast<Collider*>(kit.shape->userData) : nullptr;
    return hit;
}

// Rays: infinity becomes the largest float; NaN and negative distances ask nothing.
bool RayDistance(float& distance)
{
    if (!(distance >= 0))
        return false;
    if (distance == HUGE_VALF)
        distance = kLargestRayDistance;
    return true;
}

bool SweepDistance(float& distance)
{
    if (!(distance >= 0))
        return false;
    if (distance == HUGE_VALF)
        distance = kInfiniteSweep;
    return true;
}

bool ValidRadius(float radius)
{
    // NaN fails the first comparison and infinity the second; a radius of 0 is accepted.
    return radius >= 0 && std::isfinite(radius);
}
} // namespace PhysicsManagerQueryDetail

bool PhysicsManager::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    if (s_DynamicsScene == nullptr || !RayDistance(maxDistance))
        return false;
    PhysicsKitRaycastHit kitHit;
    // The caller's hit is written on success alone and keeps its old contents on a miss.
    if (!PhysicsKitRaycastClosest(*s_DynamicsScene, ray.GetOrigin().GetPtr(), ray.GetDirection().GetPtr(), maxDistance, (uint32_t)layerMask, kitHit))
        return false;
    hit = ConvertRaycastHit(kitHit);
    return true;
}

bool PhysicsManager::RaycastTest(const Ray& ray, float maxDistance, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    if (s_DynamicsScene == nullptr || !RayDistance(maxDistance))
        return false;
    return PhysicsKitRaycastAny(*s_DynamicsScene, ray.GetOrigin().GetPtr(), ray.GetDirection().GetPtr(), maxDistance, (uint32_t)layerMask);
}

bool PhysicsManager::RaycastAny(const Ray& ray, float maxDistance, int layerMask)
{
    return RaycastTest(ray, maxDistance, layerMask);
}

const std::vector<RaycastHit>& PhysicsManager::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    std::vector<RaycastHit>& hits = RayAllHits();
    hits.clear();
    if (s_DynamicsScene == nullptr || !RayDistance(maxDistance))
        return hits;
    std::vector<PhysicsKitRaycastHit> kitHits;
    PhysicsKitRaycastAll(*s_DynamicsScene, ray.GetOrigin().GetPtr(), ray.GetDirection().GetPtr(), maxDistance, (uint32_t)layerMask, kitHits);
    for (const PhysicsKitRaycastHit& kitHit : kitHits)
        hits.push_back(ConvertRaycastHit(kitHit));
    return hits;
}

const std::vector<Collider*>& PhysicsManager::OverlapSphere(const Vector3f& position, float radius, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    // The result vector is a member that the next call clears, so callers must copy what they want
    // to keep.
    m_QueryResults.clear();
    if (s_DynamicsScene == nullptr || !ValidRadius(radius))
        return m_QueryResults;
    std::vector<PhysicsKitShape*> shapes;
    PhysicsKitOverlapSphereBounds(*s_DynamicsScene, position.GetPtr(), radius, (uint32_t)layerMask, shapes);
    m_QueryResults.reserve(shapes.size());
    // The first query goes by bounds and may return shapes that merely come near; the exact test
    // drops them, and shapes without a collider are left out.
    for (PhysicsKitShape* shape : shapes)
        if (shape->CheckOverlapSphere(position.GetPtr(), radius) && shape->userData != nullptr)
            m_QueryResults.push_back(static_cast<Collider*>(shape->userData));
    return m_QueryResults;
}

bool PhysicsManager::CheckSphere(const Vector3f& position, float radius, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    if (s_DynamicsScene == nullptr || !ValidRadius(radius))
        return false;
    return PhysicsKitCheckSphere(*s_DynamicsScene, position.GetPtr(), radius, (uint32_t)layerMask);
}

bool PhysicsManager::CheckCapsule(const Vector3f& start, const Vector3f& end, float radius, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    if (s_DynamicsScene == nullptr || !ValidRadius(radius))
        return false;
    return PhysicsKitCheckCapsule(*s_DynamicsScene, start.GetPtr(), end.GetPtr(), radius, (uint32_t)layerMask);
}

bool PhysicsManager::CapsuleCast(const Vector3f& start, const Vector3f& end, float radius, const Vector3f& direction, RaycastHit& hit, float distance,
                                 int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    if (s_DynamicsScene == nullptr || !ValidRadius(radius) || !SweepDistance(distance))
        return false;
    // The direction is not normalized here: (0, 0, 1) at distance 5 sweeps 5 units, (0, 0, 2)
    // sweeps 10.
    Vector3f motion = direction * distance;
    PhysicsKitRaycastHit kitHit;
    if (PhysicsKitCapsuleSweep(*s_DynamicsScene, start.GetPtr(), end.GetPtr(), radius, motion.GetPtr(), (uint32_t)layerMask, &kitHit, 1) < 1)
        return false;
    hit = ConvertRaycastHit(kitHit);
    hit.u = hit.v = 0;
    return true;
}

const std::vector<RaycastHit>& PhysicsManager::CapsuleCastAll(const Vector3f& start, const Vector3f& end, float radius, const Vector3f& direction,
                                                              float distance, int layerMask)
{
    using namespace PhysicsManagerQueryDetail;
    std::vector<RaycastHit>& hits = CapsuleAllHits();
    hits.clear();
    if (s_DynamicsScene == nullptr || !ValidRadius(radius) || !SweepDistance(distance))
        return hits;
    Vector3f motion = direction * distance;
    // A fixed buffer on the stack, so one call returns at most 128 hits.
    PhysicsKitRaycastHit kitHits[kMaxCapsuleHits];
    int count = PhysicsKitCapsuleSweep(*s_DynamicsScene, start.GetPtr(), end.GetPtr(), radius, motion.GetPtr(), (uint32_t)layerMask, kitHits, kMaxCapsuleHits);
    for (int i = 0; i < count; ++i)
        hits.push_back(ConvertRaycastHit(kitHits[i]));
    return hits;
}

void PhysicsManager::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore)
{
    if (s_DynamicsScene == nullptr)
        return;
    PhysicsKitShape* shape1 = collider1.GetShape();
    PhysicsKitShape* shape2 = collider2.GetShape();
    if (shape1 == nullptr || shape2 == nullptr)
    {
        ErrorString("Ignore collision failed. Both colliders need to be activated when calling this IgnoreCollision");
        return;
    }
    // The scene names a shape in a pair by its actor and its position among that actor's shapes,
    // so the position is searched for here.
    auto indexOf = [](PhysicsKitShape* shape) {
        PhysicsKitActor& actor = shape->GetActor();
        for (int i = 0; i < actor.GetShapeCount(); ++i)
            if (actor.GetShape(i) == shape)
                return i;
        return -1;
    };
    s_DynamicsScene->SetShapePairFlags(&shape1->GetActor(), indexOf(shape1), &shape2->GetActor(), indexOf(shape2), ignore ? kPhysicsKitIgnorePair : 0);
}

void PhysicsManager::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
    {
        ErrorString(Format("layer numbers must be between 0 and %d", 32));
        return;
    }
    if (s_DynamicsScene != nullptr)
        s_DynamicsScene->SetGroupCollisionFlag(layer1, layer2, !ignore);
    // Sets the bit in both rows, so the half that ApplyLayerMatrix reads agrees with the other:
    // layers 8 and 9 change bit 9 of row 8 and bit 8 of row 9. This happens without a scene too,
    // to be applied later.
    if (ignore)
    {
        m_LayerCollisionMatrix[layer1] &= ~(1u << layer2);
        m_LayerCollisionMatrix[layer2] &= ~(1u << layer1);
    }
    else
    {
        m_LayerCollisionMatrix[layer1] |= 1u << layer2;
        m_LayerCollisionMatrix[layer2] |= 1u << layer1;
    }
}

bool PhysicsManager::GetIgnoreLayerCollision(int layer1, int layer2)
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
    {
        ErrorString(Format("layer numbers must be between 0 and %d", 32));
        return false;
    }
    // The scene's flag is the answer while a scene exists, so rows stored by
    // SetLayerCollisionMatrix show up here once they have been applied.
    if (s_DynamicsScene == nullptr)
        return (m_LayerCollisionMatrix[layer1] >> layer2 & 1u) == 0;
    return !s_DynamicsScene->GetGroupCollisionFlag(layer1, layer2);
}

void PhysicsManager::OnBeforeRender()
{
    StartClothSimulation();
    FinishClothSimulation();
}

void PhysicsManager::StartClothSimulation()
{
    TimeManager* time = GetTimeManagerPtr();
    if (s_PhysicsSDK == nullptr || time == nullptr)
        return;
    const float delta = time->GetDeltaTime();
    // The first frame is taken as it is, later ones count for 1 percent: 0.016 followed by a frame
    // of 0.036 gives 0.01584 + 0.00036 = 0.0162, so one long frame hardly changes the cloth step.
    m_SmoothedClothFrameTime = m_SmoothedClothFrameTime == 0.0f ? delta : 0.99f * m_SmoothedClothFrameTime + 0.01f * delta;
    m_ClothJobGroup = -1;
    if (s_ClothScenePool.empty())
        return;
    // Skinning is done before any job starts; its upload waits in FinishClothSimulation until the
    // jobs have ended.
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(false);
    m_SkinnedForCloth = true;
    JobScheduler& scheduler = GetJobScheduler();
    // Sized for one job per slot, the most the loop can submit.
    m_ClothJobGroup = scheduler.BeginGroup((int)s_ClothScenePool.size());
    for (PhysicsKitScene*& slot : s_ClothScenePool)
    {
        if (slot == nullptr)
            continue;
        // A scene without cloths is given back here; GetClothScene makes a new one when the slot
        // is needed again.
        if (slot->GetClothCount() == 0)
        {
            s_PhysicsSDK->ReleaseScene(slot);
            slot = nullptr;
            continue;
        }
        // A frame time of 0 would make the step ratio infinite.
        if (m_SmoothedClothFrameTime <= 0.0f)
            continue;
        // If the group or the submission fails, the scene is stepped right here on the calling
        // thread, so its cloths do not miss the frame.
        if (m_ClothJobGroup < 0 || !scheduler.SubmitJob(m_ClothJobGroup, ClothSceneJob, slot, nullptr))
            ClothSceneJob(slot);
    }
}

// The wait has to come before the upload, since jobs may still be writing their results. With no
// group and no skinning pending, the call does nothing.
void PhysicsManager::FinishClothSimulation()
{
    if (m_ClothJobGroup >= 0)
        GetJobScheduler().WaitForGroup(m_ClothJobGroup);
    m_ClothJobGroup = -1;
    if (m_SkinnedForCloth)
        SkinnedMeshRenderer::UploadSkinnedVertices();
    m_SkinnedForCloth = false;
}
