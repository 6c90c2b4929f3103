/*
 * Checks the table that gives each manager class a numbered slot, and the defaults that managers
 * inherit. Slots find their class IDs by class name, so the two classes defined here bear the
 * names of slots and must be registered before the table is initialised.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

namespace
{
// Level and global managers named as two of the table's slot classes.
class RenderSettings : public LevelGameManager
{
    REGISTER_DERIVED_CLASS(RenderSettings, LevelGameManager)
public:
    RenderSettings(MemLabelId label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
};

class TimeManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(TimeManager, GlobalGameManager)
public:
    TimeManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
};

IMPLEMENT_CLASS(RenderSettings)
IMPLEMENT_CLASS(TimeManager)

class ManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry();
        // SetUp runs before each test but the registry outlives them, so the classes are
        // registered only while they have no record. InitializeAllClasses has to follow, as new
        // records need their derivation data.
        if (Object::ClassIDToRTTI(ClassID(RenderSettings)) == nullptr)
        {
            RegisterClass_RenderSettings();
            RegisterClass_TimeManager();
            Object::InitializeAllClasses();
        }
        InitializeManagerTable();
    }
};

TEST_F(ManagerFixture, SlotsLearnTheClassIDsOfTheirRegisteredNames)
{
    ManagerTable& table = GetManagerTable();
    EXPECT_EQ(104, table.managerClassIDs[ManagerTable::kRenderSettings]);
    EXPECT_EQ(5, table.managerClassIDs[ManagerTable::kTimeManager]);
    // No class of this name is registered here, so the slot keeps -1.
    EXPECT_EQ(-1, table.managerClassIDs[ManagerTable::kPlayerSettings]);
    EXPECT_EQ(-1, table.managerClassIDs[ManagerTable::kNavMeshSettings]);
    EXPECT_STREQ("Scene", GetManagerSlotClassName(18));
    EXPECT_STREQ("NavMeshLayers", GetManagerSlotClassName(17));
    EXPECT_EQ(nullptr, GetManager(ManagerTable::kPlayerSettings));
    // Slot numbers such as 23 and -1 give null, just as an empty slot does.
    EXPECT_EQ(nullptr, GetManager(23));
    EXPECT_EQ(nullptr, GetManager(-1));
}

TEST_F(ManagerFixture, ADestroyedManagerLeavesEverySlotItHeld)
{
    GameManager* settings = static_cast<GameManager*>(Object::CreateObjectByClassID(ClassID(RenderSettings), 0, kMemBaseObject, CreateAndRegister));
    ASSERT_NE(nullptr, settings);
    SetManager(ManagerTable::kRenderSettings, settings);
    // The same manager goes into a second slot, whose class it does not match. Destruction must
    // therefore clear each slot that holds the pointer, not just the first one found, or
    // GetManager would return a dangling pointer.
    SetManager(ManagerTable::kHaloManager, settings);
    EXPECT_EQ(settings, GetManager(19));
    EXPECT_EQ(settings, GetManagerObject(19));
    EXPECT_EQ(settings, GetGameManager(20));
    DestroySingleObject(settings);
    EXPECT_EQ(nullptr, GetManager(19));
    EXPECT_EQ(nullptr, GetManager(20));
}

TEST_F(ManagerFixture, ManagersAreNamedAfterTheirClassAndHooksDoNothing)
{
    ScopedObject<TimeManager> time;
    ScopedObject<RenderSettings> render;
    EXPECT_STREQ("TimeManager", time->GetName());
    EXPECT_STREQ("RenderSettings", render->GetName());
    // The name comes from the class, so setting another has no effect.
    time->SetName("Renamed");
    EXPECT_STREQ("TimeManager", time->GetName());
    EXPECT_TRUE(time->DerivesFromClassID(ClassID(GlobalGameManager)));
    EXPECT_TRUE(time->DerivesFromClassID(ClassID(GameManager)));
    EXPECT_FALSE(time->DerivesFromClassID(ClassID(EditorExtension)));
    time->OnUpdateDone();
    time->FixedUpdate();
    time->NetworkUpdate();
}

TEST_F(ManagerFixture, TheGameIsAlwaysPlaying)
{
    EXPECT_TRUE(IsGamePlaying());
}
} // namespace
