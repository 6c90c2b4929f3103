/*
 * Checks when a Behaviour is a member of its managers, how it is serialized and what loading does
 * to its membership. Membership follows two conditions, the enabled flag and an active game
 * object, and the counters in the recording behaviour show that each change adds or removes it
 * just once.
 */
#include <gtest/gtest.h>

#include "Tests/Runtime/GameCode/FrameTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
class BehaviourTest : public GameObjectTest
{
protected:
    // Runs a real pass of the global manager and searches the log for this behaviour's event, so
    // it checks the effect of membership and not only the flag from IsAddedToManager.
    bool InUpdatePass(RecordingBehaviour* behaviour)
    {
        EventLog().clear();
        GetBehaviourManager().Update();
        for (const std::string& event : EventLog())
        {
            if (event == behaviour->label + ".Update")
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(BehaviourTest, JoinsItsManagersOnlyWhileEnabledAndActive)
{
    RecordingBehaviour* b = AddRecordingBehaviour(m_GameObject, "b", RecordingBehaviour::kJoinUpdate);
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(InUpdatePass(b));

    m_GameObject->Activate();
    EXPECT_TRUE(b->IsAddedToManager());
    EXPECT_TRUE(InUpdatePass(b));

    b->SetEnabled(false);
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(InUpdatePass(b));

    // Enabled on an inactive game object: still outside.
    m_GameObject->Deactivate();
    b->SetEnabled(true);
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(InUpdatePass(b));

    m_GameObject->Activate();
    EXPECT_TRUE(InUpdatePass(b));
    m_GameObject->Deactivate();
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(InUpdatePass(b));
    // The two additions come from the two activations; enabling on the inactive object added
    // nothing. The two removals are the disabling and the last deactivation; the deactivation
    // while disabled did not count.
    EXPECT_EQ(b->addCount, 2);
    EXPECT_EQ(b->removeCount, 2);
}

TEST_F(BehaviourTest, SettingTheSameValueDoesNotTouchTheManagers)
{
    RecordingBehaviour* b = AddRecordingBehaviour(m_GameObject, "b", RecordingBehaviour::kJoinUpdate);
    m_GameObject->Activate();
    ASSERT_EQ(b->addCount, 1);
    b->SetEnabled(true);
    EXPECT_EQ(b->addCount, 1);
    EXPECT_EQ(b->removeCount, 0);
    b->SetEnabled(false);
    b->SetEnabled(false);
    EXPECT_EQ(b->removeCount, 1);
    // Re-awaking an enabled, registered behaviour adds nothing twice either.
    b->SetEnabled(true);
    b->AwakeAfterLoad(kActivateAwakeFromLoad);
    // One addition from the activation and one from enabling again; awaking adds none.
    EXPECT_EQ(b->addCount, 2);
}

TEST_F(BehaviourTest, TheFlagChangesBeforeTheSubclassIsCalled)
{
    RecordingBehaviour* b = AddRecordingBehaviour(m_GameObject, "b", RecordingBehaviour::kJoinUpdate);
    m_GameObject->Activate();
    // The subclass reads the flag inside its own add and remove calls and must see the new value
    // there.
    EXPECT_TRUE(b->flagDuringAdd);
    b->SetEnabled(false);
    EXPECT_FALSE(b->flagDuringRemove);
}

TEST_F(BehaviourTest, EnabledIsOneByteAlignedAfterTheComponentFields)
{
    RecordingBehaviour* b = AddRecordingBehaviour(m_GameObject, "b", RecordingBehaviour::kJoinUpdate);
    b->SetEnabled(false);
    dynamic_array<UInt8> bytes = WriteField(*b);
    // m_GameObject (file ID, path ID), m_Enabled, three bytes of padding.
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes[8], 0);
    b->SetEnabled(true);
    EXPECT_EQ(WriteField(*b)[8], 1);

    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    b->TransferTypeTree(transfer);
    const TypeTree* enabled = tree.FindDescendant("m_Enabled");
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->m_Type, "UInt8");
    // The align bit is masked out here and checked separately below.
    EXPECT_EQ(enabled->m_MetaFlag & ~(UInt32)kAlignBytesFlag, 257u);
    EXPECT_NE(enabled->m_MetaFlag & kAlignBytesFlag, 0u);
}

TEST_F(BehaviourTest, AwakeAfterLoadFollowsTheLoadedFlag)
{
    RecordingBehaviour* b = AddRecordingBehaviour(m_GameObject, "b", RecordingBehaviour::kJoinUpdate);
    m_GameObject->Activate();
    ASSERT_TRUE(b->IsAddedToManager());

    b->SetEnabled(false);
    dynamic_array<UInt8> disabled = WriteField(*b);
    b->SetEnabled(true);
    // Loads a disabled state into a behaviour that is enabled and registered. The awake call that
    // follows has to take it out of its manager.
    ReadField(*b, disabled);
    EXPECT_FALSE(b->GetEnabled());
    b->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(InUpdatePass(b));
}
