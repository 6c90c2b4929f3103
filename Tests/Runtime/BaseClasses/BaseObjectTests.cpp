/*
 * Tests the object base layer: handing out instance IDs, the map from ID to object, destruction,
 * lookups from several threads, and the handles that tie an object to its scripting wrapper. The
 * ID counter and the map are shared by the whole process, so tests that choose explicit IDs keep
 * to separate ranges, and the first test needs a counter nobody has used. ScopedObject cleans up
 * objects that outlive the checks, while raw pointers serve where the test destroys the object
 * itself. FakePersistentManager and FakeScriptingHost take the place of file loading and the
 * script runtime.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class ObjectFixture : public ::testing::Test
{
protected:
    // Runs before every test of the fixture, so the registry setup has to tolerate repeated calls.
    void SetUp() override { InitializeTestClassRegistry(); }

    // An instanceID of 0 asks for a newly allocated negative ID; any other value is used as given.
    static EditorExtension* Create(SInt32 instanceID = 0, ObjectCreationMode mode = CreateAndRegister)
    {
        return static_cast<EditorExtension*>(Object::CreateObjectByClassID(ClassID(EditorExtension), instanceID, kMemBaseObject, mode));
    }
};

// Must run before any other test of this binary hands out an instance ID.
TEST_F(ObjectFixture, RunTimeIDsStartAtMinus12AndStepByTwoThenJumpBelowMinus10000)
{
    ScopedObject<EditorExtension> first(Create());
    ScopedObject<EditorExtension> second(Create());
    EXPECT_EQ(-12, first->GetInstanceID());
    EXPECT_EQ(-14, second->GetInstanceID());

    // Without the reservation the third ID would be -16. With it the counter jumps, and the next
    // step of two gives -10002.
    Object::ReserveLowInstanceIDs();
    ScopedObject<EditorExtension> third(Create());
    EXPECT_EQ(-10002, third->GetInstanceID());

    // Once below, reserving again does not move the counter back up.
    Object::ReserveLowInstanceIDs();
    ScopedObject<EditorExtension> fourth(Create());
    EXPECT_EQ(-10004, fourth->GetInstanceID());
}

TEST_F(ObjectFixture, NoneAndTheMapsEmptyAndDeletedKeysFindNothing)
{
    ScopedObject<EditorExtension> object(Create());
    // 0 means no object and 123456 is a plain miss. The small negative IDs lie above -12, where
    // run-time allocation starts, so no allocated object can own them.
    for (SInt32 id : { 0, -1, -2, -6, 123456 })
    {
        EXPECT_EQ(nullptr, InstanceIDToObject(id)) << id;
        EXPECT_EQ(nullptr, Object::InstanceIDToObjectLocked(id)) << id;
    }
    // A real object must still be found, or a map that returned null for everything would pass the
    // loop above.
    EXPECT_EQ(object.get(), InstanceIDToObject(object->GetInstanceID()));
}

TEST_F(ObjectFixture, InstanceIDHashIsJenkinsMixOfTheUnsignedID)
{
    // Computed independently from the mix's definition.
    struct { SInt32 id; UInt32 hash; } cases[] = {
        { 0, 0x6B4ED927u }, { 2, 0xE267B84Cu }, { -12, 0x8A5E3B9Bu }, { 10002, 0x3EBE7D8Bu },
    };
    // The negative case pins down the unsigned conversion: -12 is mixed as 0xFFFFFFF4, and
    // sign-extending shifts would give a different hash.
    for (const auto& c : cases)
        EXPECT_EQ(c.hash, (UInt32)InstanceIDHash()(c.id)) << c.id;
}

TEST_F(ObjectFixture, CreationModesDecideRegistration)
{
    // CreateLockHeld relies on the caller already owning the map lock, so both creations sit
    // between locking and unlocking, and the lookups wait until the lock is released.
    LockInstanceIDMap();
    ScopedObject<EditorExtension> lockHeld(Create(0, CreateLockHeld));
    ScopedObject<EditorExtension> lockHeldWithID(Create(40002, CreateLockHeld));
    UnlockInstanceIDMap();
    EXPECT_EQ(lockHeld.get(), InstanceIDToObject(lockHeld->GetInstanceID()));
    EXPECT_EQ(lockHeldWithID.get(), InstanceIDToObject(40002));

    ScopedObject<EditorExtension> registered(Create(40004, CreateAndRegister));
    EXPECT_EQ(registered.get(), InstanceIDToObject(40004));

    // The object carries its ID from creation but cannot be found by it until RegisterInstanceID
    // puts it into the map.
    ScopedObject<EditorExtension> unregistered(Create(40006, CreateWithoutRegistering));
    EXPECT_EQ(40006, unregistered->GetInstanceID());
    EXPECT_EQ(nullptr, InstanceIDToObject(40006));
    Object::RegisterInstanceID(unregistered.get());
    EXPECT_EQ(unregistered.get(), InstanceIDToObject(40006));

    // Without a given ID, mode 1 allocates and registers like mode 0.
    ScopedObject<EditorExtension> allocated(Create(0, CreateWithoutRegistering));
    EXPECT_LT(allocated->GetInstanceID(), 0);
    EXPECT_EQ(allocated.get(), InstanceIDToObject(allocated->GetInstanceID()));
}

TEST_F(ObjectFixture, UnknownAndAbstractClassesCreateNothing)
{
    // Refusal is reported as a null pointer, so a caller that passes a class ID it does not
    // control must check the result.
    EXPECT_EQ(nullptr, Object::CreateObjectByClassID(0, 0, kMemBaseObject, CreateAndRegister));
    EXPECT_EQ(nullptr, Object::CreateObjectByClassID(ClassID(NamedObject), 0, kMemBaseObject, CreateAndRegister));
    EXPECT_EQ(nullptr, Object::CreateObjectByClassID(ClassID(GameManager), 0, kMemBaseObject, CreateAndRegister));
    EXPECT_EQ(nullptr, Object::CreateObjectByClassID(219, 0, kMemBaseObject, CreateAndRegister));
}

TEST_F(ObjectFixture, RegisteringATakenIDKeepsTheFirstEntry)
{
    ScopedObject<EditorExtension> first(Create(40010));
    ScopedObject<EditorExtension> second(Create(40010, CreateWithoutRegistering));
    // Registration does not overwrite: 40010 still leads to first, although second now carries the
    // same ID.
    Object::RegisterInstanceID(second.get());
    EXPECT_EQ(first.get(), InstanceIDToObject(40010));
    // Destroying the unregistered twin leaves the registered object findable.
    DestroySingleObject(second.release());
    // Removal by ID alone would have dropped first here, because both objects carry 40010.
    EXPECT_EQ(first.get(), InstanceIDToObject(40010));
}

TEST_F(ObjectFixture, DeletedObjectsLeaveTheMap)
{
    EditorExtension* object = Create();
    // The ID is copied first, because the object can no longer be asked for it after deletion.
    SInt32 id = object->GetInstanceID();
    DeleteObjectLocked(object);
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
    // Both functions accept null and do nothing.
    DeleteObject(nullptr);
    DestroySingleObject(nullptr);
}

TEST_F(ObjectFixture, DestroyAndUnloadDetachPersistentObjectsFromTheirFile)
{
    FakePersistentManager persistentManager;
    EditorExtension* transientObject = Create();
    DestroySingleObject(transientObject);
    // An object that was never marked persistent belongs to no file, so its destruction is not
    // reported to the manager.
    EXPECT_TRUE(persistentManager.dropped.empty());

    EditorExtension* persistent = Create(50002);
    persistent->SetIsPersistent(true);
    DestroySingleObject(persistent);
    ASSERT_EQ(1u, persistentManager.dropped.size());
    // The second number tells the two routes apart: DestroySingleObject reports 1, UnloadObject
    // reports 0.
    EXPECT_EQ(std::make_pair(50002, 1), persistentManager.dropped[0]);
    EXPECT_EQ(nullptr, InstanceIDToObject(50002));

    Create(50004)->SetIsPersistent(true);
    UnloadObject(50004);
    // No object with ID 50006 was created, yet unloading it is still reported, which makes three
    // entries in total.
    UnloadObject(50006);
    ASSERT_EQ(3u, persistentManager.dropped.size());
    EXPECT_EQ(std::make_pair(50004, 0), persistentManager.dropped[1]);
    EXPECT_EQ(std::make_pair(50006, 0), persistentManager.dropped[2]);
    EXPECT_EQ(nullptr, InstanceIDToObject(50004));
}

TEST_F(ObjectFixture, FindObjectsOfTypeSortedPutsFileObjectsAfterRunTimeObjects)
{
    ScopedObject<EditorExtension> a(Create(60008));
    ScopedObject<EditorExtension> b(Create());
    ScopedObject<EditorExtension> c(Create(60002));
    ScopedObject<EditorExtension> d(Create());
    std::vector<Object*> objects;
    int count = Object::FindObjectsOfType(ClassID(EditorExtension), &objects, true);
    ASSERT_EQ(count, (int)objects.size());
    std::vector<Object*> ours;
    // The search also returns objects of this class that were not made here, so the order is
    // compared on these four alone.
    for (Object* o : objects)
        if (o == a.get() || o == b.get() || o == c.get() || o == d.get())
            ours.push_back(o);
    // Ascending ID order puts the later run-time object first, since IDs count downwards: if b has
    // -10006, d has -10008, and the file IDs 60002 and 60008 follow.
    std::vector<Object*> expected = { d.get(), b.get(), c.get(), a.get() };
    EXPECT_EQ(expected, ours);
    EXPECT_TRUE(std::is_sorted(objects.begin(), objects.end(), [](Object* x, Object* y) { return x->GetInstanceID() < y->GetInstanceID(); }));

    std::vector<SInt32> ids;
    EXPECT_EQ(count, Object::FindAllDerivedObjects(18, &ids, true));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // The output list may be null when just the count is wanted.
    EXPECT_EQ(count, Object::FindAllDerivedObjects(0, nullptr, false));
    EXPECT_EQ(0, Object::FindAllDerivedObjects(130, nullptr, false));
}

TEST_F(ObjectFixture, AvailabilityAsksThePersistentManagerForObjectsNotLoaded)
{
    ScopedObject<EditorExtension> loaded(Create());
    EXPECT_TRUE(IsObjectAvailable(loaded->GetInstanceID()));
    // Nothing can vouch for 70002 yet: it is not in the map and no persistent manager exists.
    EXPECT_FALSE(IsObjectAvailable(70002));
    FakePersistentManager persistentManager;
    // Left out of the map on purpose, so a positive answer for 70002 has to come from the
    // persistent manager.
    ScopedObject<EditorExtension> onDisk(Create(70002, CreateWithoutRegistering));
    persistentManager.onDisk[70002] = onDisk.get();
    EXPECT_TRUE(IsObjectAvailable(70002));
    EXPECT_FALSE(IsObjectAvailable(70004));
}

TEST_F(ObjectFixture, ClearLoadedInstanceIDsZeroesThoseInTheMap)
{
    ScopedObject<EditorExtension> loaded(Create(70010));
    SInt32 ids[] = { 70008, 70010, 0, -3 };
    // The array is edited in place. 70010 is loaded and becomes 0, while 70008 and -3 are not in
    // the map and keep their values.
    ClearLoadedInstanceIDs(ids, 4);
    EXPECT_EQ(70008, ids[0]);
    EXPECT_EQ(0, ids[1]);
    EXPECT_EQ(-3, ids[3]);
}

TEST_F(ObjectFixture, ThreadSafeLookupLoadsOnDemandOnTheMainThreadAndReadsThreadedElsewhere)
{
    FakePersistentManager persistentManager;
    ScopedObject<EditorExtension> onDisk(Create(70020, CreateWithoutRegistering));
    persistentManager.onDisk[70020] = onDisk.get();

    // The worker goes first, while the object is still missing from the map; after the main-thread
    // lookup below, the ID is registered.
    Object* fromWorker = nullptr;
    std::thread worker([&] { fromWorker = Object::InstanceIDToObjectThreadSafe(70020); });
    // Joining before the checks makes the worker's write to the plain pointer visible here.
    worker.join();
    EXPECT_EQ(onDisk.get(), fromWorker);
    EXPECT_EQ(1, persistentManager.threadedReadCount.load());
    EXPECT_EQ(0, persistentManager.loadCount.load());

    EXPECT_EQ(onDisk.get(), Object::InstanceIDToObjectThreadSafe(70020));
    // The count rises to 1, which shows that the worker's threaded read had not put the object
    // into the map. This load does, so the plain lookup that follows succeeds.
    EXPECT_EQ(1, persistentManager.loadCount.load());
    EXPECT_EQ(onDisk.get(), InstanceIDToObject(70020));
    EXPECT_EQ(nullptr, Object::InstanceIDToObjectThreadSafe(0));
}

TEST_F(ObjectFixture, ObjectsRegisteredOnAnotherThreadAreFoundEverywhere)
{
    const int kCount = 2000;
    // Sized up front so that the loader writes existing elements and never reallocates. The main
    // thread reads the vector only after joining the loader.
    std::vector<EditorExtension*> made(kCount, nullptr);
    std::atomic<bool> done(false);
    std::atomic<int> foundOnWorker(0);
    std::thread loader([&] {
        for (int i = 0; i < kCount; i++)
        {
            // Odd indices register during creation and even ones through the separate call below,
            // so both ways into the map run against the concurrent reader.
            made[i] = Create(80000 + 2 * i, i % 2 ? CreateAndRegister : CreateWithoutRegistering);
            if (i % 2 == 0)
                Object::RegisterInstanceID(made[i]);
            if (Object::InstanceIDToObjectLocked(80000 + 2 * i) == made[i])
                foundOnWorker++;
        }
        done = true;
    });
    // The main thread keeps reading without the lock while the loader inserts.
    int reads = 0;
    while (!done)
    {
        // The stride of 97 samples 21 IDs per pass, from index 0 to 1940, spread over the whole
        // range while the map grows.
        for (int i = 0; i < kCount; i += 97)
        {
            Object* o = InstanceIDToObject(80000 + 2 * i);
            // Null is a valid answer, as the loader may not have reached this ID yet. A non-null
            // result must be the right object, and it is alive because nothing is destroyed before
            // the loader is joined.
            if (o != nullptr)
            {
                EXPECT_EQ(80000 + 2 * i, o->GetInstanceID());
            }
        }
        reads++;
    }
    loader.join();
    EXPECT_EQ(kCount, foundOnWorker.load());
    for (int i = 0; i < kCount; i++)
        ASSERT_EQ(made[i], InstanceIDToObject(80000 + 2 * i)) << i;

    // Destruction on another thread removes them for the main thread as well.
    std::thread destroyer([&] {
        // Just the even indices are destroyed, so the check below also shows that removing an ID
        // leaves its neighbours findable.
        for (int i = 0; i < kCount; i += 2)
            DestroySingleObject(made[i]);
    });
    destroyer.join();
    for (int i = 0; i < kCount; i++)
    {
        if (i % 2 == 0)
            EXPECT_EQ(nullptr, InstanceIDToObject(80000 + 2 * i));
        else
            DestroySingleObject(made[i]);
    }
}

TEST_F(ObjectFixture, HideFlagsKeepTheLowFourBitsApartFromTheCollectorMarks)
{
    ScopedObject<EditorExtension> object(Create());
    object->SetCollectorMarks(0x5A);
    // 0x1D is binary 11101, of which the low four bits, 1101, are kept as 0xD. The fifth bit is
    // dropped instead of spilling into the marks, which stay 0x5A.
    object->SetHideFlags(0x1D);
    EXPECT_EQ(0xD, object->GetHideFlags());
    EXPECT_EQ(0x5A, object->GetCollectorMarks());
    // Clears the hide flags but must leave the collector marks alone.
    object->ClearAfterCopy();
    EXPECT_EQ(0, object->GetHideFlags());
    EXPECT_EQ(0x5A, object->GetCollectorMarks());
}

TEST_F(ObjectFixture, ANewObjectHasNoIdentityYet)
{
    // Constructed directly, so even with CreateAndRegister the object has no ID: allocation and
    // registration happen in CreateObjectByClassID, not in the constructor.
    EditorExtension plain(kMemBaseObject, CreateAndRegister);
    EXPECT_EQ(0, plain.GetInstanceID());
    EXPECT_FALSE(plain.IsPersistent());
    EXPECT_EQ(kMemBaseObject, plain.GetMemoryLabel());
    EXPECT_EQ(0u, plain.GetGCHandle());
    EXPECT_EQ(nullptr, plain.GetCachedScriptingObject());
    EXPECT_STREQ("", plain.GetName());
    EXPECT_FALSE(plain.IsPrefab());
}

TEST_F(ObjectFixture, ImmediateDestructionSwitch)
{
    EXPECT_FALSE(GetDisableImmediateDestruction());
    SetDisableImmediateDestruction(true);
    EXPECT_TRUE(GetDisableImmediateDestruction());
    // The switch is global, so it has to be off again before the next test runs.
    SetDisableImmediateDestruction(false);
    EXPECT_FALSE(GetDisableImmediateDestruction());
}

TEST_F(ObjectFixture, TheInsidePhysicsFlagIsAnIntCallersPutBack)
{
    EXPECT_EQ(0, IsInsidePhysicsCallback());
    SetInsidePhysicsCallback(1);
    const int saved = IsInsidePhysicsCallback();
    // Stands for a nested caller. It restores the saved 1 instead of writing 0, which would end
    // the outer caller's state too early.
    SetInsidePhysicsCallback(2);
    EXPECT_TRUE(GetDisableImmediateDestruction());
    SetInsidePhysicsCallback(saved);
    EXPECT_EQ(1, IsInsidePhysicsCallback());
    // The destruction switch and the physics flag share one value: 2 reads as a disabled switch
    // above, and switching off here sets the flag to 0.
    SetDisableImmediateDestruction(false);
    EXPECT_EQ(0, IsInsidePhysicsCallback());
}

class WrapperFixture : public ObjectFixture
{
protected:
    // As a fixture member the host outlives the locals of the test body, so objects destroyed at
    // its end can still release their handles. Every test gets a new fixture, so the handle counts
    // start from zero.
    FakeScriptingHost host;
};

TEST_F(WrapperFixture, DestroyingTheObjectClearsTheWrappersNativePointerAndFreesTheHandle)
{
    FakeScriptingHost::Wrapper wrapper;
    EditorExtension* object = Create();
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(wrapper));
    EXPECT_TRUE(host.IsStrong(object->GetGCHandle()));
    SInt32 id = object->GetInstanceID();
    DestroySingleObject(object);
    // The wrapper can outlive the object, so its pointer must be cleared or scripts would reach
    // freed memory.
    EXPECT_EQ(nullptr, wrapper.nativePointer);
    EXPECT_EQ(0u, host.LiveStrongHandles());
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
}

TEST_F(WrapperFixture, ASecondAttachFreesTheFirstHandle)
{
    FakeScriptingHost::Wrapper first, second;
    ScopedObject<EditorExtension> object(Create());
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(first));
    UInt32 firstHandle = object->GetGCHandle();
    // Attaching the same wrapper again takes a new handle and frees the old one, so the count
    // stays at 1.
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(first));
    EXPECT_FALSE(host.IsLive(firstHandle));
    EXPECT_EQ(1u, host.LiveStrongHandles());

    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(second));
    EXPECT_EQ(1u, host.LiveStrongHandles());
    // The replaced wrapper loses its native pointer, because the object now belongs to second.
    EXPECT_EQ(nullptr, first.nativePointer);
    EXPECT_EQ(FakeScriptingHost::AsScriptingObject(second), object->GetCachedScriptingObject());

    object->SetCachedScriptingObject(nullptr);
    EXPECT_EQ(0u, host.LiveStrongHandles());
    EXPECT_EQ(0u, object->GetGCHandle());
    // Detaching without a wrapper changes nothing.
    object->SetCachedScriptingObject(nullptr);
}

TEST_F(WrapperFixture, WeakenThenStrengthenKeepsALiveWrapper)
{
    FakeScriptingHost::Wrapper wrapper;
    ScopedObject<EditorExtension> object(Create());
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(wrapper));
    // Weakening trades the strong handle for a weak one and cuts the link in both directions, so
    // the object no longer keeps the wrapper alive.
    object->WeakenScriptingObjectHandle();
    EXPECT_EQ(nullptr, object->GetCachedScriptingObject());
    EXPECT_EQ(nullptr, wrapper.nativePointer);
    EXPECT_EQ(0u, host.LiveStrongHandles());
    EXPECT_EQ(1u, host.LiveWeakHandles());
    EXPECT_FALSE(host.IsStrong(object->GetGCHandle()));

    // The wrapper has not been collected, so the weak handle still leads to it and is exchanged
    // for a strong one.
    EXPECT_TRUE(object->StrengthenScriptingObjectHandle());
    EXPECT_EQ(FakeScriptingHost::AsScriptingObject(wrapper), object->GetCachedScriptingObject());
    EXPECT_TRUE(host.IsStrong(object->GetGCHandle()));
    EXPECT_EQ(0u, host.LiveWeakHandles());
}

TEST_F(WrapperFixture, StrengtheningACollectedWrapperFailsAndLeavesNoHandle)
{
    FakeScriptingHost::Wrapper wrapper;
    ScopedObject<EditorExtension> object(Create());
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(wrapper));
    object->WeakenScriptingObjectHandle();
    // Plays the collector's part: from here on the weak handle has no wrapper to return.
    wrapper.collected = true;
    EXPECT_FALSE(object->StrengthenScriptingObjectHandle());
    EXPECT_EQ(0u, object->GetGCHandle());
    EXPECT_EQ(nullptr, object->GetCachedScriptingObject());
    EXPECT_EQ(0u, host.LiveWeakHandles() + host.LiveStrongHandles());
    // The failed attempt already released the handle, so a second attempt has nothing to resolve
    // and fails as well.
    EXPECT_FALSE(object->StrengthenScriptingObjectHandle());
}

TEST_F(WrapperFixture, WeakHandlesAreNotLeakedByRepeatedWeakeningOrDestruction)
{
    FakeScriptingHost::Wrapper wrapper;
    EditorExtension* object = Create();
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(wrapper));
    object->WeakenScriptingObjectHandle();
    // An already weak handle must not be joined by a second one, so the count stays at 1.
    object->WeakenScriptingObjectHandle();
    EXPECT_EQ(1u, host.LiveWeakHandles());
    DestroySingleObject(object);
    EXPECT_EQ(0u, host.LiveWeakHandles() + host.LiveStrongHandles());
}

// Uses ObjectFixture instead of WrapperFixture, so no scripting host exists. The attach must leave
// the object without a wrapper and log the reason once.
TEST_F(ObjectFixture, AttachingWithoutAScriptRuntimeIsRefused)
{
    LogRecorder log;
    FakeScriptingHost::Wrapper wrapper;
    ScopedObject<EditorExtension> object(Create());
    object->SetCachedScriptingObject(FakeScriptingHost::AsScriptingObject(wrapper));
    EXPECT_EQ(nullptr, object->GetCachedScriptingObject());
    EXPECT_EQ(1u, log.Count("script runtime is not running"));
}
} // namespace
