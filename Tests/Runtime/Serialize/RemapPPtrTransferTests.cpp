/*
 * Runs PPtrRemapTransfer over objects and a map with a functor that records the instance IDs and
 * flags it receives. The functor answers with the ID plus an offset, and the transfer's second
 * constructor argument decides whether those answers replace the references. SetGenerateIDFunctor
 * comes before the transfer, as the functor supplies the new IDs.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"

namespace
{
struct Recorder : GenerateIDFunctor
{
    std::vector<std::pair<SInt32, int> > seen;
    // Stays 0 where a test just listens; otherwise it makes changed IDs easy to tell from the old.
    SInt32 offset = 0;
    SInt32 GenerateInstanceID(SInt32 id, TransferMetaFlags flags) override
    {
        seen.push_back(std::make_pair(id, flags));
        return id + offset;
    }
};

class RemapFixture : public ::testing::Test
{
protected:
    void SetUp() override { InitializeSerializeTestClasses(); }
};

TEST_F(RemapFixture, EveryReferenceIsPassedWithTheFlagsOfItsFields)
{
    ScopedObject<Everything> object(static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    object->Fill(-20, 30);
    Recorder recorder;
    PPtrRemapTransfer transfer(0, false);
    transfer.SetGenerateIDFunctor(&recorder);
    object->TransferPPtrRemap(transfer);
    // A null reference is passed too, as the ID 0, and the order of the pairs is checked along
    // with their flags.
    std::vector<std::pair<SInt32, int> > expected = {
        { -20, 0x40 }, { 30, 0 }, { -20, 0x40 }, { -20, 0x50 }, { 0, 0x50 },
    };
    EXPECT_EQ(expected, recorder.seen);
    EXPECT_EQ(0, transfer.GetMetaFlags());
}

TEST_F(RemapFixture, WriteBackReplacesReferencesAndLeavesPlainDataAlone)
{
    ScopedObject<Everything> object(static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    object->Fill(-20, 30);
    Recorder recorder;
    recorder.offset = 1000;
    PPtrRemapTransfer transfer(0, true);
    transfer.SetGenerateIDFunctor(&recorder);
    object->TransferPPtrRemap(transfer);
    EXPECT_EQ(980, object->m_Ref.GetInstanceID());
    EXPECT_EQ(1030, object->m_WeakRef.GetInstanceID());
    EXPECT_EQ(980, object->m_Cached.GetInstanceID());
    EXPECT_EQ(980, object->m_Inners[0].ref.GetInstanceID());
    // This reference was 0, and 0 + 1000 is written back like the other results.
    EXPECT_EQ(1000, object->m_Inners[1].ref.GetInstanceID());
    EXPECT_EQ(77, object->m_Inners[0].a);
    EXPECT_EQ("hello", object->m_String);
}

TEST_F(RemapFixture, MapKeysThatAreReferencesAreRebuilt)
{
    std::map<PPtr<Object>, int> map = { { PPtr<Object>(2), 20 }, { PPtr<Object>(4), 40 } };
    Recorder recorder;
    recorder.offset = -10;
    PPtrRemapTransfer transfer(0, true);
    transfer.SetGenerateIDFunctor(&recorder);
    transfer.Transfer(map, "map", kStrongPPtrMask);
    // Keys of a std::map are const, so new ones need new entries. The size is tested first because
    // operator[] below would add a missing key.
    ASSERT_EQ(2u, map.size());
    EXPECT_EQ(20, map[PPtr<Object>(-8)]);
    EXPECT_EQ(40, map[PPtr<Object>(-6)]);
    EXPECT_EQ(0x40, recorder.seen[0].second);
}

TEST(PPtrRemapTransfer, MetaFlagsStackCombinesPushedFlags)
{
    PPtrRemapTransfer transfer(0, false);
    EXPECT_EQ(0, transfer.GetMetaFlags());
    transfer.PushMetaFlag(0x40);
    transfer.PushMetaFlag(0x1);
    EXPECT_EQ(0x41, transfer.GetMetaFlags());
    transfer.PopMetaFlag();
    EXPECT_EQ(0x40, transfer.GetMetaFlags());
    transfer.PopMetaFlag();
    // One pop more than there were pushes; the flags still read 0.
    transfer.PopMetaFlag();
    EXPECT_EQ(0, transfer.GetMetaFlags());
}
} // namespace
