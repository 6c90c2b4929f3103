#include <gtest/gtest.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

namespace
{
class PPtrFixture : public ::testing::Test
{
protected:
    void SetUp() override { InitializeTestClassRegistry(); }
};

TEST_F(PPtrFixture, NullAndRunTimeReferencesNeverAskThePersistentManager)
{
    FakePersistentManager persistentManager;
    EXPECT_EQ(nullptr, PPtr<Object>().Resolve());
    EXPECT_EQ(nullptr, PPtr<Object>(-40).Resolve());
    EXPECT_EQ(nullptr, ReadPersistentObject(0));
    EXPECT_EQ(nullptr, ReadPersistentObject(-40));
    EXPECT_EQ(0, persistentManager.loadCount.load());
    // A positive ID that is not registered does reach the manager, so the count moves from 0 to 1
    // even though nothing is found. Zero and negative IDs stop earlier.
    EXPECT_EQ(nullptr, PPtr<Object>(90002).Resolve());
    EXPECT_EQ(1, persistentManager.loadCount.load());
}

TEST_F(PPtrFixture, ResolvesLoadedObjectsAndLoadsOthersOnDemand)
{
    // Declared first so that it is destroyed last: the hooks stay installed while the objects
    // below are destroyed.
    FakePersistentManager persistentManager;
    ScopedObject<EditorExtension> loaded;
    PPtr<EditorExtension> toLoaded(loaded.get());
    EXPECT_EQ(loaded.get(), toLoaded.Resolve());
    EXPECT_EQ(loaded->GetInstanceID(), toLoaded.GetInstanceID());

    // Left unregistered on purpose; a registered object would be found directly and no load would
    // be seen.
    ScopedObject<EditorExtension> onDisk(static_cast<EditorExtension*>(Object::CreateObjectByClassID(ClassID(EditorExtension), 90010, kMemBaseObject, CreateWithoutRegistering)));
    persistentManager.onDisk[90010] = onDisk.get();
    PPtr<Object> toDisk(90010);
    EXPECT_EQ(onDisk.get(), toDisk.Resolve());
    // The first call loaded and registered the object, so this one finds it without the manager
    // and the count stays at 1.
    EXPECT_EQ(onDisk.get(), toDisk.Resolve());
    EXPECT_EQ(1, persistentManager.loadCount.load());
}

TEST_F(PPtrFixture, AReferenceToAnObjectOfAnotherClassResolvesToNull)
{
    ScopedObject<EditorExtension> plain;
    PPtr<NamedObject> wrongClass(plain->GetInstanceID());
    EXPECT_EQ(nullptr, wrongClass.Resolve());
    CachedPPtr<NamedObject> cachedWrongClass;
    cachedWrongClass.SetInstanceID(plain->GetInstanceID());
    EXPECT_EQ(nullptr, cachedWrongClass.Resolve());
    // The same ID resolves through a reference to the base class, so the nulls above come from the
    // class check and not from a missing object.
    EXPECT_EQ(plain.get(), PPtr<Object>(plain->GetInstanceID()).Resolve());
}

TEST_F(PPtrFixture, ACachedReferenceWithIDZeroIsTheWordOneAndResolvesToNull)
{
    FakePersistentManager persistentManager;
    CachedPPtr<Object> reference;
    reference.SetInstanceID(0);
    // An unresolved ID is stored with its lowest bit set: 0 becomes 1. This keeps a pending ID of
    // zero distinct from the word 0, a null pointer, which resolving leaves behind.
    EXPECT_EQ(1u, reference.GetRawWord());
    EXPECT_EQ(0, reference.GetInstanceID());
    EXPECT_EQ(nullptr, reference.Resolve());
    EXPECT_EQ(0u, reference.GetRawWord());
    EXPECT_EQ(nullptr, reference.Resolve());
    EXPECT_EQ(0, persistentManager.loadCount.load());
}

TEST_F(PPtrFixture, ACachedReferenceLoadsItsTargetOnceThenKeepsThePointer)
{
    FakePersistentManager persistentManager;
    ScopedObject<EditorExtension> onDisk(static_cast<EditorExtension*>(Object::CreateObjectByClassID(ClassID(EditorExtension), 90020, kMemBaseObject, CreateWithoutRegistering)));
    persistentManager.onDisk[90020] = onDisk.get();
    CachedPPtr<EditorExtension> reference;
    reference.SetInstanceID(90020);
    // 90020 is even, so the tag gives 90021 and clearing the bit gives the ID back.
    EXPECT_EQ(90020 | 1u, reference.GetRawWord());
    EXPECT_EQ(90020, reference.GetInstanceID());
    EXPECT_EQ(onDisk.get(), reference.Resolve());
    // Resolving replaces the tagged ID with the bare pointer, whose lowest bit is clear thanks to
    // alignment. From then on GetInstanceID has to get the ID from the object.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(onDisk.get()), reference.GetRawWord());
    EXPECT_EQ(onDisk.get(), reference.Resolve());
    EXPECT_EQ(1, persistentManager.loadCount.load());
    EXPECT_EQ(90020, reference.GetInstanceID());

    // Negative IDs keep their value through the tag.
    reference.SetInstanceID(-10010);
    EXPECT_EQ(-10010, reference.GetInstanceID());
}

TEST_F(PPtrFixture, AFailedCachedResolutionIsNotRetried)
{
    FakePersistentManager persistentManager;
    CachedPPtr<Object> reference;
    reference.SetInstanceID(90030);
    EXPECT_EQ(nullptr, reference.Resolve());
    ScopedObject<EditorExtension> late(static_cast<EditorExtension*>(Object::CreateObjectByClassID(ClassID(EditorExtension), 90030, kMemBaseObject, CreateAndRegister)));
    // The object now exists under the right ID, but the failed attempt has used up the stored ID,
    // so the reference stays null and no second load is made.
    EXPECT_EQ(nullptr, reference.Resolve());
    EXPECT_EQ(1, persistentManager.loadCount.load());
}

// The step of two matches the ID given to the second object below and keeps IDs even, which leaves
// the tag bit free.
struct AddTwo : GenerateIDFunctor
{
    SInt32 GenerateInstanceID(SInt32 id, TransferMetaFlags) override { return id + 2; }
};

TEST_F(PPtrFixture, RemappingACachedReferenceStoresTheNewIDTagged)
{
    ScopedObject<EditorExtension> a;
    ScopedObject<EditorExtension> b(static_cast<EditorExtension*>(Object::CreateObjectByClassID(ClassID(EditorExtension), a->GetInstanceID() + 2, kMemBaseObject, CreateAndRegister)));
    CachedPPtr<Object> reference(a.get());
    AddTwo addTwo;
    PPtrRemapTransfer remap(0, true);
    remap.SetGenerateIDFunctor(&addTwo);
    reference.Transfer(remap);
    // The set low bit shows that remapping stored an ID in place of the pointer; the next Resolve
    // looks the object up.
    EXPECT_EQ(1u, reference.GetRawWord() & 1);
    EXPECT_EQ(b.get(), reference.Resolve());

    // Without write-back the reference keeps its target.
    PPtrRemapTransfer look(0, false);
    look.SetGenerateIDFunctor(&addTwo);
    reference.Transfer(look);
    EXPECT_EQ(b.get(), reference.Resolve());
}

TEST_F(PPtrFixture, TypeStringsNameTheTargetClass)
{
    EXPECT_STREQ("PPtr<Object>", PPtr<Object>::GetTypeString());
    EXPECT_STREQ("PPtr<EditorExtension>", PPtr<EditorExtension>::GetTypeString());
    // Compares the pointers and not the text: both reference kinds must return the very same
    // string.
    EXPECT_EQ(PPtr<NamedObject>::GetTypeString(), CachedPPtr<NamedObject>::GetTypeString());
}
} // namespace
