/*
 * Exercises the registry that maps class IDs to names, RTTI records and base classes, and the
 * callback table that fills it. The fixture initialises the registry before each test, and the
 * tests then query it through static Object functions. The registry is process-wide, so whatever
 * one test registers or limits is seen by the next, and tests that change it must leave it usable.
 * The callback test goes through the whole cycle: register callbacks, initialise, post-initialise,
 * clean up and initialise again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The class callbacks are plain function pointers without a context argument, so they report
// through this shared vector. A test clears it before it counts on the content.
std::vector<int>& CallOrder()
{
    static std::vector<int> s_Order;
    return s_Order;
}

class RegistryFixture : public ::testing::Test
{
protected:
    void SetUp() override { InitializeTestClassRegistry(); }

    // Scans IDs 0 to 220, the range below the maximum of 221 that the last test sets. IDs without
    // a record are skipped, so the result is ascending and may have gaps.
    static std::vector<int> RegisteredIDs()
    {
        std::vector<int> ids;
        for (int id = 0; id < 221; id++)
            if (Object::ClassIDToRTTI(id) != nullptr)
                ids.push_back(id);
        return ids;
    }
};

TEST_F(RegistryFixture, EngineCoreClassesHaveTheirIDsNamesBasesAndFactories)
{
    // Being abstract and having a factory are separate facts: LevelGameManager is abstract and
    // still has a factory, while Object has none.
    struct { int id; const char* name; int super; bool isAbstract; bool hasFactory; } cases[] = {
        { 0, "Object", 0, true, false },
        { 3, "LevelGameManager", 9, true, true },
        { 6, "GlobalGameManager", 9, true, true },
        { 9, "GameManager", 0, true, true },
        { 18, "EditorExtension", 0, false, true },
        { 130, "NamedObject", 18, true, true },
    };
    for (const auto& c : cases)
    {
        Object::RTTI* rtti = Object::ClassIDToRTTI(c.id);
        ASSERT_NE(nullptr, rtti) << c.name;
        EXPECT_EQ(c.name, Object::ClassIDToString(c.id));
        EXPECT_EQ(c.id, Object::StringToClassID(c.name));
        EXPECT_EQ(c.id, Object::StringToClassID(std::string(c.name)));
        // Object reports 0, its own ID, as its super class, although its base pointer is null.
        EXPECT_EQ(c.super, Object::GetSuperClassID(c.id)) << c.name;
        EXPECT_EQ(c.isAbstract, rtti->isAbstract) << c.name;
        EXPECT_EQ(c.hasFactory, rtti->factory != nullptr) << c.name;
    }
    EXPECT_EQ((int)sizeof(EditorExtension), Object::ClassIDToRTTI(18)->size);
    EXPECT_EQ((int)sizeof(NamedObject), Object::ClassIDToRTTI(130)->size);
    EXPECT_EQ(nullptr, Object::ClassIDToRTTI(0)->base);
}

TEST_F(RegistryFixture, UnknownNamesAndIDs)
{
    // Unknown input gives a neutral result: an empty name, -1 for a name that differs only in
    // case, and null for a negative ID.
    EXPECT_EQ("", Object::ClassIDToString(219));
    EXPECT_EQ(-1, Object::StringToClassID(""));
    EXPECT_EQ(-1, Object::StringToClassID("editorextension"));
    EXPECT_EQ(nullptr, Object::ClassIDToRTTI(-5));
}

TEST_F(RegistryFixture, EveryRegisteredClassDerivesFromItselfAndFromObject)
{
    for (int id : RegisteredIDs())
    {
        // A record other than Object without a base is an orphan, like class 211 of the callback
        // test. It does not derive from Object, so it is skipped, which keeps this test
        // independent of the order in which tests run.
        if (Object::ClassIDToRTTI(id)->base == nullptr && id != 0)
            continue;
        EXPECT_TRUE(Object::IsDerivedFromClassID(id, id)) << id;
        EXPECT_TRUE(Object::IsDerivedFromClassID(id, 0)) << id;
    }
    EXPECT_TRUE(Object::IsDerivedFromClassID(130, 18));
    EXPECT_TRUE(Object::IsDerivedFromClassID(3, 9));
    EXPECT_FALSE(Object::IsDerivedFromClassID(18, 130));
    EXPECT_FALSE(Object::IsDerivedFromClassID(9, 18));
    // An ID without a record derives from nothing, not even from itself. 500 and -1 lie outside
    // the registered range and must also answer false.
    EXPECT_FALSE(Object::IsDerivedFromClassID(219, 219));
    EXPECT_FALSE(Object::IsDerivedFromClassID(500, 0));
    EXPECT_FALSE(Object::IsDerivedFromClassID(-1, 0));
}

TEST_F(RegistryFixture, FindAllDerivedClassesIsAscendingAndIncludesTheClass)
{
    std::vector<SInt32> all;
    Object::FindAllDerivedClasses(9, all, false);
    // All three classes are abstract, so they appear only because the last argument is false.
    EXPECT_EQ((std::vector<SInt32>{ 3, 6, 9 }), all);

    std::vector<SInt32> concrete;
    Object::FindAllDerivedClasses(18, concrete, true);
    // With true, abstract classes are left out: 18 is concrete and stays, 130 is abstract and
    // goes. Only membership is checked, so more classes derived from 18 do no harm.
    EXPECT_TRUE(std::is_sorted(concrete.begin(), concrete.end()));
    EXPECT_NE(concrete.end(), std::find(concrete.begin(), concrete.end(), 18));
    EXPECT_EQ(concrete.end(), std::find(concrete.begin(), concrete.end(), 130));

    std::vector<SInt32> withAbstract;
    Object::FindAllDerivedClasses(18, withAbstract, false);
    EXPECT_NE(withAbstract.end(), std::find(withAbstract.begin(), withAbstract.end(), 130));

    std::vector<SInt32> everything;
    Object::FindAllDerivedClasses(0, everything, false);
    EXPECT_EQ(0, everything.front());
}

TEST_F(RegistryFixture, CastByClassIDFollowsDerivation)
{
    ScopedObject<EditorExtension> object;
    Object* asObject = object.get();
    EXPECT_EQ(object.get(), CastByClassID<EditorExtension>(asObject));
    EXPECT_EQ(nullptr, CastByClassID<NamedObject>(asObject));
    EXPECT_EQ(nullptr, CastByClassID<EditorExtension>(static_cast<Object*>(nullptr)));
    EXPECT_TRUE(object->DerivesFromClassID(0));
    EXPECT_EQ("EditorExtension", object->GetClassName());
}

TEST_F(RegistryFixture, ASecondRegistrationOfARecordIsIgnored)
{
    // ID 18 already has a record, so its name and abstract flag stay, and the new name does not
    // enter the lookup by name.
    Object::RegisterClass(18, 0, "SomethingElse", 4, nullptr, true);
    EXPECT_EQ("EditorExtension", Object::ClassIDToString(18));
    EXPECT_EQ(-1, Object::StringToClassID("SomethingElse"));
    EXPECT_FALSE(Object::ClassIDToRTTI(18)->isAbstract);
}

// Each kind of callback leaves its own mark, so one vector shows both kind and order: the ID for
// registration, the negated ID for cleanup, and 1000 more for post-initialisation, as in 1204 for
// class 204.
void OrderCallback205() { CallOrder().push_back(205); }
void OrderCallback203() { CallOrder().push_back(203); }
void OrderCallback204() { CallOrder().push_back(204); }
void CleanupCallback203() { CallOrder().push_back(-203); }
void CleanupCallback205() { CallOrder().push_back(-205); }
void PostCallback204() { CallOrder().push_back(1204); }
// Base 210 has no record, so class 211 ends up without a base pointer.
void RegisterOrphan() { Object::RegisterClass(211, 210, "OrphanClass", 8, nullptr, false); }

TEST_F(RegistryFixture, CallbacksRunInClassIDOrderAndADuplicateIsReportedAndReplaces)
{
    LogRecorder log;
    CallOrder().clear();
    RegisterClassCallbacks(205, OrderCallback205, nullptr, CleanupCallback205);
    // Class 203 first gets the callback of 205. If the second registration did not replace it, the
    // recorded order would be 205, 204, 205.
    RegisterClassCallbacks(203, OrderCallback205, nullptr, nullptr);
    EXPECT_EQ(0u, log.Size());
    RegisterClassCallbacks(203, OrderCallback203, nullptr, CleanupCallback203);
    RegisterClassCallbacks(204, OrderCallback204, PostCallback204, nullptr);
    RegisterClassCallbacks(211, RegisterOrphan, nullptr, nullptr);
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ("ClassID: 203 is already registered. ClassID's have to be unique", log.Entries()[0].message);
    EXPECT_EQ(LogType_Error, log.Entries()[0].type);

    Object::InitializeAllClasses();
    // Registered as 205, 203, 204, 211 and run by ascending ID. RegisterOrphan runs too but
    // records nothing.
    EXPECT_EQ((std::vector<int>{ 203, 204, 205 }), CallOrder());
    Object::CallPostInitializeClasses();
    EXPECT_EQ(1204, CallOrder().back());

    // A class whose base was never registered derives only from itself.
    EXPECT_TRUE(Object::IsDerivedFromClassID(211, 211));
    EXPECT_FALSE(Object::IsDerivedFromClassID(211, 0));
    // The same 0 as for a class directly under Object, so this value alone does not prove
    // derivation from Object.
    EXPECT_EQ(0, Object::GetSuperClassID(211));

    // Clean-up runs the cleanup callbacks in order and frees the table: registering again is
    // no duplicate, and the map is made again by the next initialisation.
    CallOrder().clear();
    Object::CleanupAllClasses();
    // Class 204 was registered with a null cleanup callback and is therefore missing here.
    EXPECT_EQ((std::vector<int>{ -203, -205 }), CallOrder());
    EXPECT_EQ(0u, Object::GetInstanceIDMapBucketCount());
    RegisterClassCallbacks(203, OrderCallback203, nullptr, nullptr);
    EXPECT_EQ(1u, log.Size());
    Object::InitializeAllClasses();
    // A new map starts with 2^17 buckets (it shrinks by the library's rules once emptied).
    EXPECT_EQ(131072u, Object::GetInstanceIDMapBucketCount());
    // Only 203 was registered again, yet the bond between 130 and 18 holds after the new
    // initialisation.
    EXPECT_TRUE(Object::IsDerivedFromClassID(130, 18));
}

TEST_F(RegistryFixture, AMaximumBelowTheHighestRegisteredIDIsReported)
{
    LogRecorder log;
    RegisterMaximumClassID(100);
    Object::InitializeAllClasses();
    EXPECT_EQ(1u, log.Count("Predefined maximum classID is too low. Please change RegisterMaximumClassID in RegisterAllClasses to the highest possible classID used in a player + 1."));
    EXPECT_TRUE(Object::IsDerivedFromClassID(18, 0));
    // With a maximum of 100, class 18 still gets its derivation data, but 130 lies above the limit
    // and gets none.
    EXPECT_FALSE(Object::IsDerivedFromClassID(130, 18));

    // Later tests share the registry, so the limit has to go back up and the classes be
    // initialised again. The log stays at one entry because 221 is high enough.
    RegisterMaximumClassID(221);
    Object::InitializeAllClasses();
    EXPECT_TRUE(Object::IsDerivedFromClassID(130, 18));
    EXPECT_EQ(1u, log.Size());
}
} // namespace
