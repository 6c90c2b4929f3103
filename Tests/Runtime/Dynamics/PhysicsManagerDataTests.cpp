// The physics manager and physic materials read from data folders the data tool's builder writes,
// in the player started on them in-process, through a level load.
#include "Tests/Runtime/Startup/StartupTestSupport.h"

#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Export/ApplicationDebugBindings.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

using StartupTest::GlobalManagerObjects;
using StartupTest::SourceObject;

namespace
{
const int kPhysicsManagerPath = 11;
// Before the start-up tests' environment starts the engine the first time: classes are registered
// once per process.
const bool s_PhysicsClassesRegistered = (RegisterPhysicsClasses(), true);

// One row for each of the 32 layers, with a bit for each layer it collides with, all on to begin
// with. Clearing bit 5 of row 2 gives 0xFFFFFFDF and switches the pair (2, 5) off, since a pair is
// decided by the row of its lower layer.
Json LayerRows()
{
    Json rows = Json::array();
    for (int i = 0; i < 32; ++i)
    {
        UInt32 row = 0xFFFFFFFFu;
        if (i == 2)
            row &= ~(1u << 5);
        // Below its own layer a missing bit changes nothing: row 3 keeps the pair (3, 7) on.
        if (i == 7)
            row &= ~(1u << 3);
        rows.push_back(row);
    }
    return rows;
}

// A data folder whose main data holds the physics manager with these fields and, when given,
// the physic material "Ice" at path 50; level 1 holds one game object.
void WritePhysicsFolder(const std::string& folder, Json managerFields, bool withIce)
{
    Json main = GlobalManagerObjects();
    // Callers pass just the manager fields their test is about.
    main.push_back(SourceObject("PhysicsManager", kPhysicsManagerPath, managerFields));
    // A game object with both cloth kinds in the first level.
    main.push_back(SourceObject("GameObject", 60,
                                Json{ { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#61" } }, Json{ { "first", 160 }, { "second", "#62" } },
                                                                     Json{ { "first", 163 }, { "second", "#63" } } }) },
                                      { "m_Name", "Flag" },
                                      { "m_IsActive", 1 } },
                                "Flag"));
    // References such as "#61" name an object by its path number, while "Flag" is the label given
    // as the last argument for the game object above. The numbers in the component list must match
    // the paths used here.
    main.push_back(SourceObject("Transform", 61, Json{ { "m_GameObject", "Flag" } }));
    // The attached collider entry has a null collider on purpose: the entry and its flags must
    // still be read back.
    main.push_back(SourceObject("InteractiveCloth", 62,
                                Json{ { "m_GameObject", "Flag" },
                                      { "m_Enabled", 1 },
                                      { "m_Damping", 0.5 },
                                      { "m_ExternalAcceleration", Json{ { "x", 0 }, { "y", 2 }, { "z", 0 } } },
                                      { "m_TearFactor", 1.5 },
                                      { "m_AttachedColliders", Json::array({ Json{ { "m_Collider", nullptr }, { "m_TwoWayInteraction", 1 }, { "m_Tearable", 0 } } }) } }));
    // Disabled in the data, so the test can check the pause count that a cloth has when it starts
    // that way.
    main.push_back(SourceObject("SkinnedCloth", 63,
                                Json{ { "m_GameObject", "Flag" },
                                      { "m_Enabled", 0 },
                                      { "m_WorldVelocityScale", 0.25 },
                                      { "m_Coefficients", Json::array({ Json{ { "maxDistance", 0.1 }, { "maxDistanceBias", 0 }, { "collisionSphereRadius", 0.5 },
                                                                              { "collisionSphereDistance", 0 } } }) } }));
    // The bounciness of 1.5 is above the limit, to show that loaded data is clamped on its way to
    // the kit.
    if (withIce)
        main.push_back(SourceObject("PhysicMaterial", 50, Json{ { "m_Name", "Ice" }, { "dynamicFriction", 0.05 }, { "staticFriction", 0.1 }, { "bounciness", 1.5 } }));
    StartupTest::WriteDataFile(folder + "/mainData", main);
    // The main data already carries the first level's objects, so the file level0 is the second
    // level. Its single object marks that the level load took place.
    Json second = Json::array();
    second.push_back(SourceObject("GameObject", 1, Json{ { "m_Name", "SecondLevelObject" } }));
    StartupTest::WriteDataFile(folder + "/level0", second);
    StartupTest::CopyStartupScripts(folder);
}

// Returns a copy of the description, so it stays valid when the kit material later changes or
// goes. The index must belong to a live material, because an empty slot gives null.
PhysicsKitMaterialDesc KitMaterial(int index)
{
    PhysicsKitMaterialDesc desc;
    GetDynamicsScene()->GetMaterialFromIndex(index)->SaveToDesc(desc);
    return desc;
}

class PhysicsManagerDataTests : public StartupTestBase
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(s_PhysicsClassesRegistered);
        s_Folder = new TempFolder();
        // The engine runs here only while the folders are written. It is shut down again because
        // each test starts the player itself with StartWithFirstLevel.
        InitializeEngine();
        // An iteration count of 0 lies below the allowed range, and the 150 in the other folder
        // lies above it. The tests expect them to become 1 and 100.
        WritePhysicsFolder(*s_Folder / "Plain",
                           Json{ { "m_SolverIterationCount", 0 }, { "m_BounceThreshold", 3.0 }, { "m_LayerCollisionMatrix", LayerRows() } }, false);
        WritePhysicsFolder(*s_Folder / "Ice", Json{ { "m_SolverIterationCount", 150 }, { "m_DefaultMaterial", "#50" } }, true);
        CleanupEngine();
    }
    static void TearDownTestSuite()
    {
        delete s_Folder;
        s_Folder = nullptr;
    }
    // Static because both tests read the same folders, which are written once for the suite.
    static TempFolder* s_Folder;
};
TempFolder* PhysicsManagerDataTests::s_Folder = nullptr;
} // namespace

TEST_F(PhysicsManagerDataTests, SettingsFromDataReachTheKit)
{
    StartWithFirstLevel(*s_Folder / "Plain");
    PhysicsManager* manager = GetPhysicsManagerPtr();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(GetPhysicsSDK(), nullptr);
    EXPECT_EQ(manager->GetSolverIterationCount(), 1);
    // The kit takes the threshold as a negative number, so 3 is handed over as -3 while the
    // manager's getter still gives 3.
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->GetParameter(kPhysicsKitParamBounceThreshold), -3.0f);
    EXPECT_FLOAT_EQ(manager->GetBounceThreshold(), 3.0f);
    // No default material: material 0 is the built-in one.
    PhysicsKitMaterialDesc zero = KitMaterial(0);
    EXPECT_FLOAT_EQ(zero.dynamicFriction, 0.6f);
    EXPECT_FLOAT_EQ(zero.staticFriction, 0.6f);
    EXPECT_FLOAT_EQ(zero.restitution, 0.0f);
    // The pair was cleared in row 2 only, yet it is off in both orders. The pair (7, 3), cleared
    // only in the higher layer's row, stays on, and (2, 4) is an untouched pair for comparison.
    EXPECT_FALSE(GetDynamicsScene()->GetGroupCollisionFlag(2, 5));
    EXPECT_FALSE(GetDynamicsScene()->GetGroupCollisionFlag(5, 2));
    EXPECT_TRUE(GetDynamicsScene()->GetGroupCollisionFlag(7, 3));
    EXPECT_TRUE(GetDynamicsScene()->GetGroupCollisionFlag(2, 4));

    // Both cloth kinds come back from data; without a mesh neither makes a kit cloth.
    Vorna::GameObject* flag = StartupTest::FindGameObject("Flag");
    ASSERT_NE(flag, nullptr);
    Vorna::InteractiveCloth* interactive = flag->QueryComponent<Vorna::InteractiveCloth>();
    Vorna::SkinnedCloth* skinned = flag->QueryComponent<Vorna::SkinnedCloth>();
    ASSERT_NE(interactive, nullptr);
    ASSERT_NE(skinned, nullptr);
    // Exact comparison is fine here: 0.5, 2, 1.5 and 0.25 are all exact as floats.
    EXPECT_EQ(interactive->GetDamping(), 0.5f);
    EXPECT_EQ(interactive->GetExternalAcceleration(), Vector3f(0, 2, 0));
    EXPECT_EQ(interactive->GetTearFactor(), 1.5f);
    ASSERT_EQ(interactive->GetAttachedColliders().size(), 1u);
    EXPECT_TRUE(interactive->GetAttachedColliders()[0].m_TwoWayInteraction);
    EXPECT_EQ(interactive->GetKitCloth(), nullptr);
    EXPECT_EQ(skinned->GetWorldVelocityScale(), 0.25f);
    ASSERT_EQ(skinned->GetCoefficients().size(), 1u);
    EXPECT_EQ(skinned->GetCoefficients()[0].maxDistance, 0.1f);
    // A disabled cloth starts with its pause count raised.
    EXPECT_FALSE(skinned->GetEnabled());
    EXPECT_EQ(skinned->GetPauseCount(), 1);
}

TEST_F(PhysicsManagerDataTests, TheDefaultMaterialIsMaterialZeroAndKeepsItsSettingsThroughALevelLoad)
{
    StartWithFirstLevel(*s_Folder / "Ice");
    PhysicsManager* manager = GetPhysicsManagerPtr();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetSolverIterationCount(), 100);
    // This pointer is used again after the level load, so the test also relies on the default
    // material object surviving it.
    PhysicMaterial* ice = manager->GetCachedDefaultMaterial();
    ASSERT_NE(ice, nullptr);
    EXPECT_STREQ(ice->GetName(), "Ice");
    ASSERT_NE(ice->GetKitMaterial(), nullptr);
    const int before = ice->GetKitMaterial()->GetMaterialIndex();
    // Bounciness past 1 from data reaches the kit as 1.
    EXPECT_FLOAT_EQ(KitMaterial(before).restitution, 1.0f);

    Application_CUSTOM_LoadLevelAsync(ScriptingStringFromCString("Second"), -1, false, true);
    // The load is looked at after one frame. Finding the second level's object proves that the
    // level changed, so the checks below really see the state after a load.
    StartupTest::RunFrame();
    ASSERT_NE(StartupTest::FindGameObject("SecondLevelObject"), nullptr);
    ASSERT_NE(ice->GetKitMaterial(), nullptr);
    // The index is read again instead of reusing the one from before the load, so the test does
    // not depend on the kit keeping the same slot.
    PhysicsKitMaterialDesc kept = KitMaterial(ice->GetKitMaterial()->GetMaterialIndex());
    EXPECT_FLOAT_EQ(kept.dynamicFriction, 0.05f);
    EXPECT_FLOAT_EQ(kept.staticFriction, 0.1f);
    // Material 0 takes the default material's values, including the clamped bounciness, in place
    // of the built-in 0.6 friction seen in the other test.
    PhysicsKitMaterialDesc zero = KitMaterial(0);
    EXPECT_FLOAT_EQ(zero.dynamicFriction, 0.05f);
    EXPECT_FLOAT_EQ(zero.staticFriction, 0.1f);
    EXPECT_FLOAT_EQ(zero.restitution, 1.0f);
}
