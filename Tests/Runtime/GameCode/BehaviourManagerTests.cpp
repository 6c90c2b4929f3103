/*
 * Runs single passes of the behaviour managers and compares the logged calls, in order, with an
 * expected list. Behaviours join a manager under an integer key when they are enabled on an active
 * game object; a pass goes through the keys from low to high and, within a key, in the order of
 * joining. Leaving takes effect at once, even in the middle of a pass, while joining goes through
 * a pending list that is taken over when the next pass begins. The tests with nodes of their own
 * also cover a destroyed manager and direct function calls that replace the virtual one.
 */
#include <gtest/gtest.h>

#include "Tests/Runtime/GameCode/FrameTestSupport.h"

namespace
{
class BehaviourManagerTest : public GameObjectTest
{
protected:
    RecordingBehaviour* Add(const std::string& label, int key = -1, int managers = RecordingBehaviour::kJoinUpdate)
    {
        return AddRecordingBehaviour(m_GameObject, label, managers, key);
    }
    // The log is cleared first and returned as a copy, so each result holds the events of this one
    // pass and stays valid when the next pass clears the log.
    std::vector<std::string> Pass(BaseBehaviourManager& manager)
    {
        EventLog().clear();
        manager.Update();
        return EventLog();
    }
};

typedef std::vector<std::string> Events;
} // namespace

TEST_F(BehaviourManagerTest, KeysRunLowestFirstAndAdditionOrderWithinAKey)
{
    Add("script0", 0);
    Add("late10", 10);
    Add("engineA", -1);
    Add("scriptNeg", -5);
    Add("engineB", -1);
    // The behaviours join only here, in component order, which puts engineA before engineB
    // although another key was added between them.
    m_GameObject->Activate();
    EXPECT_EQ(Pass(GetBehaviourManager()),
              (Events{ "scriptNeg.Update", "engineA.Update", "engineB.Update", "script0.Update", "late10.Update" }));
}

TEST_F(BehaviourManagerTest, EachPassCallsItsOwnOperation)
{
    Add("all", -1, RecordingBehaviour::kJoinUpdate | RecordingBehaviour::kJoinFixedUpdate | RecordingBehaviour::kJoinLateUpdate |
                       RecordingBehaviour::kJoinSecondUpdate);
    m_GameObject->Activate();
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "all.Update" }));
    EXPECT_EQ(Pass(GetFixedBehaviourManager()), (Events{ "all.FixedUpdate" }));
    EXPECT_EQ(Pass(GetLateBehaviourManager()), (Events{ "all.LateUpdate" }));
    // The second update manager logs the same event name as the first, because it calls Update as
    // well. Each pass logs one event, so joining four managers does not mix their calls.
    EXPECT_EQ(Pass(GetUpdateManager()), (Events{ "all.Update" }));
}

TEST_F(BehaviourManagerTest, BehaviourDisablingItselfIsNotCalledAgainInThatPass)
{
    RecordingBehaviour* a = Add("a");
    RecordingBehaviour* b = Add("b");
    Add("c");
    m_GameObject->Activate();
    int calls = 0;
    // The handler ends with the behaviour disabled, having been on the pending list for a moment.
    // If enabling put it back into the running list, it could be called a second time in this
    // pass.
    b->onUpdate = [&](RecordingBehaviour& self) {
        calls++;
        self.SetEnabled(false);
        // Removed at once: re-enabling puts it on the pending list, not back into this pass.
        self.SetEnabled(true);
        self.SetEnabled(false);
    };
    a->onUpdate = nullptr;
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "b.Update", "c.Update" }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b->IsAddedToManager());
    // The pending entry must be gone as well, or b would come back here.
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "c.Update" }));
}

TEST_F(BehaviourManagerTest, ReenabledInThePassRunsFromTheNextPassAtTheEnd)
{
    Add("a");
    RecordingBehaviour* b = Add("b");
    Add("c");
    m_GameObject->Activate();
    b->onUpdate = [](RecordingBehaviour& self) {
        self.SetEnabled(false);
        self.SetEnabled(true);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "b.Update", "c.Update" }));
    // Leaving and joining again costs b its old place: it comes in from the pending list behind c.
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "c.Update", "b.Update" }));
}

TEST_F(BehaviourManagerTest, RemovalOfALaterBehaviourSkipsItAndKeepsTheRest)
{
    RecordingBehaviour* a = Add("a");
    RecordingBehaviour* b = Add("b");
    Add("c", 3);
    // The pass has not reached b when a disables it. The key 3 of c shows that the pass still goes
    // on to the next key afterwards.
    a->onUpdate = [b](RecordingBehaviour&) { b->SetEnabled(false); };
    m_GameObject->Activate();
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "c.Update" }));
}

TEST_F(BehaviourManagerTest, DestroyingALaterBehaviourDuringThePassIsSafe)
{
    RecordingBehaviour* a = Add("a");
    RecordingBehaviour* b = Add("b");
    Add("c");
    m_GameObject->Activate();
    // Here b is destroyed while it still lies ahead in the running pass, so the pass may not hold
    // on to its node. The component is first taken from the game object, which would otherwise
    // keep a pointer to a destroyed object.
    a->onUpdate = [this, b](RecordingBehaviour& self) {
        m_GameObject->RemoveComponentAtIndex(m_GameObject->GetComponentIndex(b));
        DestroySingleObject(b);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "c.Update" }));
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "c.Update" }));
}

TEST_F(BehaviourManagerTest, AdditionsDuringAPassWaitForTheNextPass)
{
    RecordingBehaviour* a = Add("a", 5);
    RecordingBehaviour* early = Add("early", -100);
    RecordingBehaviour* later = Add("later", 50);
    early->SetEnabled(false);
    later->SetEnabled(false);
    m_GameObject->Activate();
    // Key 50 lies ahead of the running pass and key -100 behind it. Without the pending list,
    // later would run in this pass and early would not; with it, both start together in the next
    // one.
    a->onUpdate = [early, later](RecordingBehaviour& self) {
        early->SetEnabled(true);
        later->SetEnabled(true);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update" }));
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "early.Update", "a.Update", "later.Update" }));
}

TEST_F(BehaviourManagerTest, AKeyFirstUsedDuringAPassRunsFromTheNextPass)
{
    RecordingBehaviour* a = Add("a", 0);
    RecordingBehaviour* fresh = Add("fresh", 77);
    // Disabled before activation, fresh has not joined yet, so key 77 gets its first member while
    // the pass is going through the keys.
    fresh->SetEnabled(false);
    m_GameObject->Activate();
    a->onUpdate = [fresh](RecordingBehaviour& self) {
        fresh->SetEnabled(true);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update" }));
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "fresh.Update" }));
}

TEST_F(BehaviourManagerTest, EnabledDuringTheFirstFixedStepRunsInTheSecond)
{
    RecordingBehaviour* a = Add("a", -1, RecordingBehaviour::kJoinFixedUpdate);
    RecordingBehaviour* b = Add("b", -1, RecordingBehaviour::kJoinFixedUpdate);
    b->SetEnabled(false);
    m_GameObject->Activate();
    // The two passes below stand for two fixed steps of one frame: what joins in the first step
    // runs in the second, without waiting for another frame.
    a->onFixedUpdate = [b](RecordingBehaviour& self) {
        b->SetEnabled(true);
        self.onFixedUpdate = nullptr;
    };
    EXPECT_EQ(Pass(GetFixedBehaviourManager()), (Events{ "a.FixedUpdate" }));
    EXPECT_EQ(Pass(GetFixedBehaviourManager()), (Events{ "a.FixedUpdate", "b.FixedUpdate" }));
}

TEST_F(BehaviourManagerTest, DestroyedManagerLeavesItsNodesUnlinked)
{
    RecordingBehaviour* a = Add("a");
    m_GameObject->Activate();
    BehaviourManager* manager = new BehaviourManager();
    // An additional node for a, next to the one by which it joined the global manager. It lives
    // longer than the manager, whose destructor therefore has to unlink it.
    BehaviourListNode node(a);
    manager->AddBehaviour(node, 4);
    EXPECT_TRUE(node.is_attached());
    delete manager;
    EXPECT_FALSE(node.is_attached());
}

TEST_F(BehaviourManagerTest, RemovalsBetweenPassesKeepTheOrderOfTheRestAndReturnsGoLast)
{
    std::vector<RecordingBehaviour*> added;
    for (const char* label : { "a", "b", "c", "d", "e" })
        added.push_back(Add(label));
    m_GameObject->Activate();
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "a.Update", "b.Update", "c.Update", "d.Update", "e.Update" }));
    added[1]->SetEnabled(false);
    added[3]->SetEnabled(false);
    // The removals are made in another order than the additions; c and e must keep theirs.
    added[0]->SetEnabled(false);
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "c.Update", "e.Update" }));
    added[3]->SetEnabled(true);
    added[0]->SetEnabled(true);
    // Disabled while still on the pending list, a must leave that list too. It then joins once
    // more and runs a single time, behind d.
    added[0]->SetEnabled(false);
    added[0]->SetEnabled(true);
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "c.Update", "e.Update", "d.Update", "a.Update" }));
    m_GameObject->RemoveComponentAtIndex(m_GameObject->GetComponentIndex(added[2]));
    DestroySingleObject(added[2]);
    EXPECT_EQ(Pass(GetBehaviourManager()), (Events{ "e.Update", "d.Update", "a.Update" }));
}

namespace
{
std::vector<std::string> s_DirectCalls;
std::vector<std::pair<Behaviour*, void*>> s_DirectFailures;
// When set, DirectCall unlinks this node. It must be reset to null after use, since it is shared
// by all later calls.
BehaviourListNode* s_NodeToDetach = nullptr;

// The target is a C string that serves as the label in s_DirectCalls. The label "throws" reports a
// failure through the out parameter; the address stored there is just a non-null value that the
// test can recognise.
void DirectCall(void* target, void** exception)
{
    s_DirectCalls.push_back(static_cast<const char*>(target));
    // The node is unlinked before the failure is reported, so the manager has to handle a failed
    // call whose node has already left.
    if (s_NodeToDetach != nullptr)
        s_NodeToDetach->remove_from_list();
    if (std::string(static_cast<const char*>(target)) == "throws")
        *exception = &s_DirectCalls;
}

void RecordFailure(Behaviour* behaviour, void* exception)
{
    s_DirectFailures.push_back(std::make_pair(behaviour, exception));
}
} // namespace

TEST_F(BehaviourManagerTest, ADirectCallStandsForThePassMethodUntilClearedOrTheNodeLeaves)
{
    RecordingBehaviour* a = Add("a");
    RecordingBehaviour* b = Add("b");
    m_GameObject->Activate();
    BehaviourManager manager;
    // The behaviour b has two nodes here, with the keys 0 and 1, so its virtual and its direct
    // call can be told apart in one pass.
    BehaviourListNode first(a), second(b), third(b);
    manager.AddBehaviour(first, 0);
    manager.AddBehaviour(second, 0);
    manager.AddBehaviour(third, 1);
    BaseBehaviourManager::SetDirectCallFailedHandler(&RecordFailure);
    s_DirectCalls.clear();
    s_DirectFailures.clear();

    // Not attached to a member list yet: only the pending one, whose entries move on the next pass.
    second.SetDirectCall(&DirectCall, const_cast<char*>("second"));
    // Only a and the third node reach the event log; the second node went to DirectCall, which
    // writes to s_DirectCalls.
    EXPECT_EQ(Pass(manager), (Events{ "a.Update", "b.Update" }));
    EXPECT_EQ(s_DirectCalls, (Events{ "second" }));

    first.SetDirectCall(&DirectCall, const_cast<char*>("throws"));
    s_DirectCalls.clear();
    // The failing call does not end the pass: the second node and then the third one still run.
    EXPECT_EQ(Pass(manager), (Events{ "b.Update" }));
    EXPECT_EQ(s_DirectCalls, (Events{ "throws", "second" }));
    ASSERT_EQ(1u, s_DirectFailures.size());
    EXPECT_EQ(a, s_DirectFailures[0].first);
    EXPECT_EQ(&s_DirectCalls, s_DirectFailures[0].second);

    // A call that takes its own node out: the failure is reported without a behaviour.
    s_DirectFailures.clear();
    s_DirectCalls.clear();
    s_NodeToDetach = &first;
    EXPECT_EQ(Pass(manager), (Events{ "b.Update" }));
    s_NodeToDetach = nullptr;
    ASSERT_EQ(1u, s_DirectFailures.size());
    EXPECT_EQ(nullptr, s_DirectFailures[0].first);
    // Leaving the list clears the direct call, so a node does not keep a stale function and
    // target.
    EXPECT_FALSE(first.HasDirectCall());

    second.ClearDirectCall();
    s_DirectCalls.clear();
    // The first node is gone by now. The two events are the second node, back on the virtual
    // method, and the third.
    EXPECT_EQ(Pass(manager), (Events{ "b.Update", "b.Update" }));
    EXPECT_TRUE(s_DirectCalls.empty());

    // Returning to a manager starts without the direct call.
    third.SetDirectCall(&DirectCall, const_cast<char*>("third"));
    // Adding a node that is already in the manager moves it instead of linking it twice: the pass
    // below still has two events.
    manager.AddBehaviour(third, 1);
    EXPECT_FALSE(third.HasDirectCall());
    EXPECT_EQ(Pass(manager), (Events{ "b.Update", "b.Update" }));
    EXPECT_TRUE(s_DirectCalls.empty());
    // The handler is static and would stay in place for later tests.
    BaseBehaviourManager::SetDirectCallFailedHandler(nullptr);
}
