/*
 * Checks that the physics manager's settings, materials, layers and cloth scenes reach the physics
 * kit, mostly by setting a value on the manager and reading it back from the kit's SDK or scene.
 * FreshPhysicsManager registers the classes once, replaces the manager in the manager table and
 * wakes it, so a test starts there before it touches a scene. The log hook, the processor count
 * override, the time manager and the message handler are global and outlive a test, which is why
 * tests put them back. Cloth tests build PoolCloth strips in the scene GetClothScene picks, and
 * OnBeforeRender then steps those scenes and drops the empty ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/System/SystemInfo.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/ClothSimulationOwner.h"
#include "Runtime/Dynamics/Private/ErrorStream.h"
#include "Runtime/Dynamics/Private/MemoryStream.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// The hook is a plain function pointer and carries no state of its own, so its lines have to go to
// a variable at file level.
std::vector<PhysicsLogLine> s_PhysicsLog;

void RecordPhysicsLine(const std::string& message, std::string&, std::string&, int, std::string& file, int& line, int mode, int)
{
    s_PhysicsLog.push_back(PhysicsLogLine{ message, file, line, mode });
}

// Class registration can run once per process, hence the static flag. The order counts: classes
// are registered before InitializeAllClasses, and the probe messages before the message handlers
// are initialized. A new class or message for these tests belongs ahead of the matching step.
void RegisterPhysicsTestClasses()
{
    static bool s_Registered = false;
    if (s_Registered)
        return;
    s_Registered = true;
    RegisterPhysicsClasses();
    // The cloth tests' meshes.
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    RegisterRendererClasses();
    RegisterMiscRendererClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    RegisterBodyProbeMessages();
    Vorna::GameObject::InitializeMessageHandlers();
}

// Offsets in the manager's stream: gravity 12 bytes, the material reference 8, then the floats.
const size_t kBounceThresholdAt = 20;
const size_t kSleepVelocityAt = 24;
const size_t kSolverIterationsAt = 40;
// The 32 layer rows of 4 bytes come last, so the stream ends at 52 + 128 = 180 bytes.
const size_t kLayerRowsAt = 52;

// Overwrites four bytes in place, so at + 4 must not pass the end of bytes. Using memcpy avoids a
// misaligned or wrongly typed access to the byte buffer.
void PutFloat(dynamic_array<UInt8>& bytes, size_t at, float value)
{
    memcpy(&bytes[at], &value, 4);
}

void PutInt(dynamic_array<UInt8>& bytes, size_t at, int value)
{
    memcpy(&bytes[at], &value, 4);
}

// Returns a copy of the values at the time of the call; a later change to the material needs a new
// call. The index must name an existing material, because the result is dereferenced unchecked.
PhysicsKitMaterialDesc SceneMaterial(int index)
{
    PhysicsKitMaterialDesc desc;
    GetDynamicsScene()->GetMaterialFromIndex(index)->SaveToDesc(desc);
    return desc;
}
} // namespace

// Empties the shared list before installing the hook, so lines from an earlier recording don't
// count. The returned reference stays good after StopPhysicsLog, until the next call here clears
// the list.
std::vector<PhysicsLogLine>& RecordPhysicsLog()
{
    s_PhysicsLog.clear();
    SetLogMessageHook(&RecordPhysicsLine);
    return s_PhysicsLog;
}

// Removes the hook but keeps the recorded lines. Tests call this before their ASSERTs, since an
// early return would otherwise leave the hook installed for the tests that follow.
void StopPhysicsLog()
{
    SetLogMessageHook(nullptr);
}

// Makes the frame time independent of the real clock by setting a capture frame rate, and creates
// the time manager when the table has none. The rate is a whole number, so just frame times of the
// form 1/n come out exactly: 0.02 gives 50 and 0.04 gives 25, but 0.03 gives 33, which is a frame
// of about 0.0303. Zero is not allowed, as it is the divisor.
TimeManager& FixedFrameTime(float frameTime)
{
    if (GetManager(ManagerTable::kTimeManager) == nullptr)
    {
        Object* time = Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister);
        time->Reset();
        time->AwakeAfterLoad(0);
        SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
    }
    TimeManager& time = GetTimeManager();
    time.SetFixedDeltaTime(0.02f);
    // Rounding matters because 1.0f / frameTime can land just below the whole number, and a plain
    // cast would then turn 50 into 49.
    time.SetCaptureFramerate(int(std::lround(1.0f / frameTime)));
    time.Update();
    time.Update();
    return time;
}
// Registration must come first, because the manager is created by its class ID. The previous
// manager is destroyed before the new one is made, so a reference from an earlier call is dead
// after this one. The new manager enters the table before AwakeAfterLoad runs.
PhysicsManager& FreshPhysicsManager()
{
    RegisterPhysicsTestClasses();
    if (GameManager* old = GetManager(ManagerTable::kPhysicsManager))
        DestroySingleObject(old);
    PhysicsManager* manager =
        static_cast<PhysicsManager*>(Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kPhysicsManager, manager);
    manager->AwakeAfterLoad(0);
    return *manager;
}

TEST(PhysicsManagerTest, KitHeldSettingsAreConvertedBothWays)
{
    PhysicsManager& manager = FreshPhysicsManager();
    ASSERT_NE(GetPhysicsSDK(), nullptr);
    manager.SetBounceThreshold(2.0f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(4), -2.0f);
    EXPECT_FLOAT_EQ(manager.GetBounceThreshold(), 2.0f);
    manager.SetSleepVelocity(0.15f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(2), 0.0225f);
    // The getter has to undo the square, so a small rounding error is allowed.
    EXPECT_NEAR(manager.GetSleepVelocity(), 0.15f, 1e-6f);
    manager.SetSleepAngularVelocity(0.5f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(3), 0.25f);
    manager.SetMaxAngularVelocity(9.0f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(7), 9.0f);
    // No setter above touches these four parameters; their values come from setting up the manager
    // and the kit.
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(1), 0.01f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(8), 1.0f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(73), 0.01f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(98), 0.0f);
}

TEST(PhysicsManagerTest, StreamedSettingsReachTheKit)
{
    PhysicsManager& manager = FreshPhysicsManager();
    // Writing the current settings first gives a complete stream to patch, so fields the test
    // doesn't change keep valid values.
    dynamic_array<UInt8> bytes = WriteField(manager);
    ASSERT_EQ(bytes.size(), kLayerRowsAt + 32 * 4);
    PutFloat(bytes, kBounceThresholdAt, 3.0f);
    PutFloat(bytes, kSleepVelocityAt, 0.25f);
    struct
    {
        int stored;
        int read;
    } solverCases[] = { { 0, 1 }, { -4, 1 }, { 150, 100 }, { 12, 12 } };
    for (auto c : solverCases)
    {
        PutInt(bytes, kSolverIterationsAt, c.stored);
        // The return value equals the stream size, so the read consumes the stream exactly, layer
        // rows included.
        EXPECT_EQ(ReadField(manager, bytes), bytes.size());
        EXPECT_EQ(manager.GetSolverIterationCount(), c.read) << c.stored;
    }
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(4), -3.0f);
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(2), 0.0625f);
    // Writing reads the values back from the kit.
    GetPhysicsSDK()->SetParameter(4, -5.0f);
    // A copy cached in the manager would still give the 3 read above. Getting 5 shows that the
    // stream takes the kit's -5 and negates it.
    dynamic_array<UInt8> again = WriteField(manager);
    float bounce = 0;
    memcpy(&bounce, &again[kBounceThresholdAt], 4);
    EXPECT_FLOAT_EQ(bounce, 5.0f);
}

// Row i bit j decides a pair when j is not below i, so a pair is switched off in the row of its
// lower layer. Clearing the bit in the higher layer's row alone has no effect.
TEST(PhysicsManagerTest, LayerRowsSwitchPairsOnlyFromTheirOwnLayerUp)
{
    PhysicsManager& manager = FreshPhysicsManager();
    std::vector<UInt32> rows(32, 0xFFFFFFFFu);
    rows[3] &= ~(1u << 5); // (3, 5): read
    rows[9] &= ~(1u << 2); // (9, 2): row 2 decides that pair
    manager.SetLayerCollisionMatrix(rows);
    manager.AwakeAfterLoad(0);
    EXPECT_FALSE(GetDynamicsScene()->GetGroupCollisionFlag(3, 5));
    // The kit's flag is symmetric: clearing one bit for (3, 5) also turns off (5, 3).
    EXPECT_FALSE(GetDynamicsScene()->GetGroupCollisionFlag(5, 3));
    EXPECT_TRUE(GetDynamicsScene()->GetGroupCollisionFlag(2, 9));
    EXPECT_TRUE(GetDynamicsScene()->GetGroupCollisionFlag(4, 5));
    // Reset brings back a matrix in which layers 3 and 5 collide, and AwakeAfterLoad carries it to
    // the scene.
    manager.Reset();
    manager.AwakeAfterLoad(0);
    EXPECT_TRUE(GetDynamicsScene()->GetGroupCollisionFlag(3, 5));
}

// Material 0 follows the manager's default material when there is one and otherwise has friction
// 0.6 and no bounce. It is a copy of the values, so edits to the default material reach it at
// certain moments rather than immediately.
TEST(PhysicsManagerTest, MaterialZeroIsTheDefaultMaterialOrTheBuiltInOne)
{
    PhysicsManager& manager = FreshPhysicsManager();
    PhysicsKitMaterialDesc zero = SceneMaterial(0);
    EXPECT_FLOAT_EQ(zero.dynamicFriction, 0.6f);
    EXPECT_FLOAT_EQ(zero.staticFriction, 0.6f);
    EXPECT_FLOAT_EQ(zero.restitution, 0.0f);

    PhysicMaterial* ice = static_cast<PhysicMaterial*>(Object::CreateObjectByClassID(ClassID(PhysicMaterial), 0, kMemBaseObject, CreateAndRegister));
    ice->Reset();
    ice->SetName("Ice");
    ice->SetDynamicFriction(0.05f);
    ice->SetStaticFriction(0.1f);
    ice->AwakeAfterLoad(0);
    manager.SetDefaultMaterial(ice);
    manager.AwakeAfterLoad(0); // as after a level load
    EXPECT_FLOAT_EQ(SceneMaterial(0).dynamicFriction, 0.05f);
    EXPECT_EQ(manager.GetCachedDefaultMaterial(), ice);
    // Friction waits for the next load; bounciness refreshes material 0 at once.
    ice->SetStaticFriction(0.3f);
    EXPECT_FLOAT_EQ(SceneMaterial(0).staticFriction, 0.1f);
    ice->SetBounciness(0.5f);
    EXPECT_FLOAT_EQ(SceneMaterial(0).restitution, 0.5f);
    // The bounciness change copies the whole material, so the friction of 0.3 set earlier arrives
    // with it.
    EXPECT_FLOAT_EQ(SceneMaterial(0).staticFriction, 0.3f);
    // With the default material gone, the next AwakeAfterLoad has to fall back to the built-in
    // 0.6.
    DestroySingleObject(ice);
    manager.AwakeAfterLoad(0);
    EXPECT_FLOAT_EQ(SceneMaterial(0).dynamicFriction, 0.6f);
}

TEST(PhysicsManagerTest, RebuildingTheWorldKeepsMaterialsAndSkipsAnOccupiedScene)
{
    PhysicsManager& manager = FreshPhysicsManager();
    PhysicMaterial* rubber = static_cast<PhysicMaterial*>(Object::CreateObjectByClassID(ClassID(PhysicMaterial), 0, kMemBaseObject, CreateAndRegister));
    rubber->Reset();
    rubber->SetBounciness(0.9f);
    rubber->AwakeAfterLoad(0);
    // Index 0 belongs to the default material, so a material of its own starts at 1.
    ASSERT_GE(rubber->GetMaterialIndex(), 1);
    PhysicsKitScene* before = GetDynamicsScene();
    PhysicsKitScene* inactive = GetInactiveScene();

    // The actor description points to the shape, so shape has to live at least until CreateActor
    // returns.
    PhysicsKitShapeDesc shape;
    PhysicsKitActorDesc desc;
    desc.shapes = &shape;
    desc.shapeCount = 1;
    PhysicsKitActor* actor = before->CreateActor(desc);
    // A scene that still holds an actor is left alone, so the same pointer comes back.
    manager.RebuildWorld();
    EXPECT_EQ(GetDynamicsScene(), before);
    // The actor must go before the next call, or the rebuild would be skipped again and the checks
    // below would look at the old scene.
    before->ReleaseActor(actor);

    manager.RebuildWorld();
    EXPECT_EQ(GetInactiveScene(), inactive);
    ASSERT_NE(rubber->GetKitMaterial(), nullptr);
    // The scene is fetched anew because before may be dangling after the rebuild. The material
    // must sit at its old index, since that number is what refers to it.
    EXPECT_EQ(GetDynamicsScene()->GetMaterialFromIndex(rubber->GetMaterialIndex()), rubber->GetKitMaterial());
    EXPECT_FLOAT_EQ(rubber->GetKitMaterial()->GetDesc().restitution, 0.9f);
    EXPECT_FLOAT_EQ(SceneMaterial(0).dynamicFriction, 0.6f);
    // These pair flags are held by the scene, so a rebuilt scene must have them as well.
    EXPECT_EQ(GetDynamicsScene()->GetActorGroupPairFlags(1, 2), 14u);
    EXPECT_EQ(GetDynamicsScene()->GetActorGroupPairFlags(0, 1), 6u);
    EXPECT_EQ(GetDynamicsScene()->GetActorGroupPairFlags(0, 0), 0u);
    DestroySingleObject(rubber);
}

// One processor gets a single slot. With more, the pool has four slots per processor up to a limit
// of 32, so 4 gives 16, 8 gives 32 and 16 stays at 32.
TEST(PhysicsManagerTest, ClothPoolFollowsTheProcessorCount)
{
    PhysicsManager& manager = FreshPhysicsManager();
    struct
    {
        int processors;
        int slots;
    } cases[] = { { 1, 1 }, { 4, 16 }, { 8, 32 }, { 16, 32 } };
    for (auto c : cases)
    {
        SetProcessorCountOverride(c.processors);
        // The pool is sized again by the rebuild, so the override has to be in place before this
        // call.
        manager.RebuildWorld();
        EXPECT_EQ(GetClothScenePoolSize(), c.slots) << c.processors;
    }
    SetProcessorCountOverride(0);
}

// Depths 0 to 62 have a list of their own. Depth 63 maps to the last list and already logs the
// error, and deeper levels such as 70 share that list, which makes two log lines here.
TEST(PhysicsManagerTest, DeepHierarchiesShareTheLastListWithAnError)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    EXPECT_EQ(PhysicsManager::DepthListFor(0), 0);
    EXPECT_EQ(PhysicsManager::DepthListFor(62), 62);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PhysicsManager::DepthListFor(63), 63);
    EXPECT_EQ(PhysicsManager::DepthListFor(70), 63);
    StopPhysicsLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, "Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange");
}

TEST(PhysicsManagerTest, FixedStepsMoveTheDynamicsSceneOnly)
{
    PhysicsManager& manager = FreshPhysicsManager();
    if (GetManager(ManagerTable::kTimeManager) == nullptr)
    {
        Object* time = Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister);
        time->Reset();
        time->AwakeAfterLoad(0);
        SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
    }
    PhysicsKitShapeDesc shape;
    PhysicsKitActorDesc desc;
    // Both actors are dynamic, so the one in the inactive scene stays put because its scene isn't
    // stepped and not because it can't move.
    desc.dynamic = true;
    desc.shapes = &shape;
    desc.shapeCount = 1;
    PhysicsKitActor* falling = GetDynamicsScene()->CreateActor(desc);
    PhysicsKitActor* parked = GetInactiveScene()->CreateActor(desc);
    manager.OnZeroTimeStep();
    float p[3];
    falling->GetGlobalPosition(p);
    // An exact comparison is right here, since a zero step must leave the position untouched.
    EXPECT_EQ(p[1], 0.0f);
    for (int i = 0; i < 10; ++i)
        manager.FixedUpdate();
    falling->GetGlobalPosition(p);
    EXPECT_LT(p[1], -0.01f);
    parked->GetGlobalPosition(p);
    EXPECT_EQ(p[1], 0.0f);
    // Releasing both actors matters beyond this test, because a scene that still holds one is not
    // rebuilt.
    GetDynamicsScene()->ReleaseActor(falling);
    GetInactiveScene()->ReleaseActor(parked);
}

TEST(PhysicsManagerTest, KitErrorsReachTheLogWithTheirPlaceExceptDebugWarnings)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    GetPhysicsErrorStream().ReportError(206, "debug chatter", "kit.cpp", 10);
    GetPhysicsErrorStream().ReportError(3, "bad actor", "kit.cpp", 42);
    GetPhysicsErrorStream().Print("kit says hello");
    StopPhysicsLog();
    // Three reports went in and two lines came out: code 206 is dropped, code 3 is logged as an
    // error with its file and line, and Print gives a plain log line.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, "bad actor");
    EXPECT_EQ(log[0].file, "kit.cpp");
    EXPECT_EQ(log[0].line, 42);
    EXPECT_EQ(log[0].mode, kError);
    EXPECT_EQ(log[1].message, "kit says hello");
    EXPECT_EQ(log[1].mode, kLog);
}

// Turning transform messages off affects the handler entries of the collider classes. The handler
// is shared by the whole process, so they have to be on again when the test ends.
TEST(PhysicsManagerTest, TransformMessagesOfColliderClassesSwitchOffAndBack)
{
    PhysicsManager& manager = FreshPhysicsManager();
    const std::vector<SInt32>& classes = manager.GetColliderClasses();
    EXPECT_NE(std::find(classes.begin(), classes.end(), ClassID(BoxCollider)), classes.end());
    EXPECT_EQ(std::find(classes.begin(), classes.end(), 56), classes.end());
    MessageHandler& handler = GetMessageHandler();
    const int message = kTransformChanged.messageID;
    ASSERT_TRUE(handler.HasMessage(message, ClassID(BoxCollider)));
    manager.SetTransformMessagesEnabled(false);
    EXPECT_FALSE(handler.HasMessage(message, ClassID(BoxCollider)));
    EXPECT_FALSE(manager.GetTransformMessagesEnabled());
    manager.SetTransformMessagesEnabled(true);
    EXPECT_TRUE(handler.HasMessage(message, ClassID(BoxCollider)));
    // Switching on gives a class only what it registered.
    EXPECT_FALSE(handler.HasMessage(message, 75));
    handler.SetClassMessageEnabled(75, message, true);
    EXPECT_FALSE(handler.HasMessage(message, 75));
    // Nothing is checked after this; the call just has to return when given so large a class
    // number.
    handler.SetClassMessageEnabled(100000, message, false);
}

namespace
{
// Counts the results it takes from its kit cloth, on whatever thread steps the cloth.
class CountingClothOwner : public ClothSimulationOwner
{
public:
    void WriteBackSimulation() override { ++writeBacks; }
    void KitSceneReleased() override {}
    // Written by the thread that steps the cloth and read by the test's thread, hence atomic.
    std::atomic<int> writeBacks{ 0 };
};

// A kit cloth of a 2 x n strip in scene, owned by owner.
struct PoolCloth
{
    // Lays out two rows of points 0.1 apart at height 1, cooks them into a mesh and creates the
    // cloth from it. The strip has 2 * columns vertices, the number the pool compares: 4 columns
    // give 8 vertices and 6 triangles. At least 2 columns are needed for a triangle, and the
    // indexes must fit in 16 bits.
    PoolCloth(PhysicsKitScene* target, int columns, ClothSimulationOwner* owner) : scene(target)
    {
        std::vector<float> points;
        std::vector<UInt16> triangles;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < columns; ++c)
                points.insert(points.end(), { c * 0.1f, 1.0f, r * 0.1f });
        // Each cell between two columns becomes two triangles. With 4 columns, cell 0 gives (0, 4,
        // 1) and (1, 4, 5), where 4 and 5 lie in the second row.
        for (int c = 0; c + 1 < columns; ++c)
            triangles.insert(triangles.end(), { UInt16(c), UInt16(columns + c), UInt16(c + 1), UInt16(c + 1), UInt16(columns + c), UInt16(columns + c + 1) });
        PhysicsKitClothMeshDesc desc;
        desc.numVertices = UInt32(points.size() / 3);
        desc.numTriangles = UInt32(triangles.size() / 3);
        // The strides are three 4-byte floats per point and three 2-byte indexes per triangle.
        desc.pointStrideBytes = 12;
        desc.triangleStrideBytes = 6;
        desc.points = points.data();
        desc.triangles = triangles.data();
        desc.flags = 2;
        MemoryStream stream(NULL, 0);
        // GoogleTest's ASSERT macros return from the function and can't be used in a constructor,
        // so a failure is noted here and construction goes on.
        EXPECT_TRUE(PhysicsKitCookClothMesh(desc, stream));
        mesh = PhysicsKitCreateClothMesh(stream);
        PhysicsKitClothDesc clothDesc;
        clothDesc.clothMesh = mesh;
        clothDesc.userData = owner;
        cloth = scene->CreateCloth(clothDesc);
    }
    // The cloth uses the mesh and therefore goes first. The scene must still exist at this point,
    // so a PoolCloth has to be gone before its scene is released.
    ~PoolCloth()
    {
        scene->ReleaseCloth(cloth);
        PhysicsKitReleaseClothMesh(mesh);
    }
    // Not owned; the pool decides when the scene goes.
    PhysicsKitScene* scene;
    PhysicsKitClothMesh* mesh = nullptr;
    PhysicsKitCloth* cloth = nullptr;
};

} // namespace

// GetClothScene walks the slots in order, makes a scene where a slot has none, and stops at the
// first scene without cloth. If the whole pool is occupied, the scene with the fewest vertices
// wins. Asking for a scene can therefore create one that stays empty until the next render.
TEST(PhysicsManagerTest, NewClothGoesToTheLeastLoadedPoolSceneAndAnEmptySceneGoesAtTheNextRender)
{
    SetProcessorCountOverride(1);
    PhysicsManager& manager = FreshPhysicsManager();
    manager.RebuildWorld();
    SetProcessorCountOverride(0);
    ASSERT_EQ(GetClothScenePoolSize(), 1);
    PhysicsKitScene* only = GetClothScene();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(GetClothSceneInSlot(0), only);
    {
        PoolCloth cloth(only, 4, nullptr);
        // With a single slot there is nothing else to choose, so the occupied scene is returned
        // again.
        EXPECT_EQ(GetClothScene(), only);
    }

    SetProcessorCountOverride(2);
    manager.RebuildWorld();
    SetProcessorCountOverride(0);
    ASSERT_EQ(GetClothScenePoolSize(), 8);
    // The walk stops at the first empty scene: only slot 0 exists at first.
    PhysicsKitScene* first = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(1), nullptr);
    std::unique_ptr<PoolCloth> a(new PoolCloth(first, 4, nullptr));
    PhysicsKitScene* second = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(1), second);
    std::unique_ptr<PoolCloth> b(new PoolCloth(second, 4, nullptr));
    // Slots 0 and 1 hold 8 vertices each; slot 2 is made empty and wins.
    PhysicsKitScene* third = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(2), third);
    std::unique_ptr<PoolCloth> c(new PoolCloth(third, 6, nullptr));
    // Slot 3 is made empty and wins; the walk stops there.
    PhysicsKitScene* fourth = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(3), fourth);
    EXPECT_EQ(GetClothSceneInSlot(4), nullptr);

    // Slot 0 loses its cloth; the scenes without cloth go at the next render.
    a.reset();
    FixedFrameTime(0.02f);
    manager.OnBeforeRender();
    EXPECT_EQ(GetClothSceneInSlot(0), nullptr);
    // Slots are not closed up after a removal: the second scene stays in slot 1 although slot 0 is
    // now empty.
    EXPECT_EQ(GetClothSceneInSlot(1), second);
    EXPECT_EQ(GetClothSceneInSlot(3), nullptr);
    // A tie between equal sums goes to the earlier slot; the empty slot 0 gets a new scene first.
    PhysicsKitScene* renewed = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(0), renewed);
    std::unique_ptr<PoolCloth> d(new PoolCloth(renewed, 4, nullptr));
    // Slots 0 to 2 now hold 8, 8 and 12 vertices, so the walk passes them and makes a new scene in
    // slot 3.
    PhysicsKitScene* next = GetClothScene();
    EXPECT_EQ(GetClothSceneInSlot(3), next);
    c.reset();
    b.reset();
    d.reset();
    // With the cloths gone, this render drops the remaining scenes, so none are left over.
    manager.OnBeforeRender();
}

TEST(PhysicsManagerTest, PoolScenesStepOnTheWorkersWithGravityScaledToTheFixedStep)
{
    SetProcessorCountOverride(2);
    PhysicsManager& manager = FreshPhysicsManager();
    manager.RebuildWorld();
    SetProcessorCountOverride(0);
    FixedFrameTime(0.02f);
    // Declared before cloths and so destroyed after them, because the kit cloths keep pointers to
    // these owners.
    CountingClothOwner owners[4];
    std::vector<std::unique_ptr<PoolCloth>> cloths;
    // An empty scene wins over an occupied one, so the four cloths end up in four different
    // scenes.
    for (CountingClothOwner& owner : owners)
        cloths.emplace_back(new PoolCloth(GetClothScene(), 5, &owner));
    const float push[3] = { 1.0f, 0.0f, 0.0f };
    for (auto& cloth : cloths)
        cloth->cloth->SetExternalAcceleration(push);
    manager.OnBeforeRender();
    EXPECT_FLOAT_EQ(manager.GetSmoothedClothFrameTime(), 0.02f);
    // Checked right after OnBeforeRender, so the workers' steps and write-backs must be finished
    // when it returns.
    for (CountingClothOwner& owner : owners)
        EXPECT_EQ(owner.writeBacks.load(), 1);
    // At a frame time equal to the fixed step the ratio is 1.
    float gravity[3], acceleration[3];
    cloths[0]->scene->GetGravity(gravity);
    EXPECT_FLOAT_EQ(gravity[1], manager.GetGravity().y);
    cloths[0]->cloth->GetExternalAcceleration(acceleration);
    EXPECT_FLOAT_EQ(acceleration[0], 1.0f);
    float p[3];
    cloths[0]->cloth->GetPosition(0, p);
    // Vertex 0 started at height 1, so a lower value shows that gravity acted in this one step.
    EXPECT_LT(p[1], 1.0f);

    // Frames of 0.04 s ease the smoothed time up; the step ratio then scales gravity down.
    FixedFrameTime(0.04f);
    manager.OnBeforeRender();
    // The smoothed time keeps 99 percent of its old value: 0.0198 + 0.0004 = 0.0202. The ratio
    // 0.02 / 0.0202 then leaves about 0.990 of the manager's gravity.
    EXPECT_FLOAT_EQ(manager.GetSmoothedClothFrameTime(), 0.99f * 0.02f + 0.01f * 0.04f);
    cloths[1]->scene->GetGravity(gravity);
    EXPECT_NEAR(gravity[1], manager.GetGravity().y * 0.02f / (0.99f * 0.02f + 0.01f * 0.04f), 1e-5f);
    cloths.clear();
    manager.OnBeforeRender();
    for (int slot = 0; slot < GetClothScenePoolSize(); ++slot)
        EXPECT_EQ(GetClothSceneInSlot(slot), nullptr) << slot;
}
