/*
 * Queues callbacks with a delay, a mode mask and an optional repeat rate, runs passes of the
 * DelayedCallManager by hand and checks which callbacks run and in which order. The user data of a
 * call is a Call object: RunCall logs its name and runs its action, through which tests re-enter
 * the manager, and CleanupCall counts clean-ups, of which each queued call must get exactly one.
 * The game clock stands still until a test calls Update on the time manager, so delays are
 * compared with whole frames of 0.05 s.
 */
#include <gtest/gtest.h>

#include <random>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/GameCode/FrameTestSupport.h"

using Vorna::GameObject;

namespace
{
// Clean-up only counts and does not free the object, so that a test can read the count afterwards.
struct Call
{
    std::string name;
    int cleanups = 0;
    std::function<void()> action;
};

void RunCall(Object*, void* userData)
{
    Call* call = static_cast<Call*>(userData);
    Record(call->name);
    if (call->action)
        call->action();
}

void OtherCall(Object*, void* userData)
{
    Record(static_cast<Call*>(userData)->name + "(other)");
}

void CleanupCall(void* userData)
{
    static_cast<Call*>(userData)->cleanups++;
}

// The first argument is the user data of a queued call, the second the data given to the cancel or
// query method.
bool MatchesName(void* callUserData, void* matchData)
{
    return static_cast<Call*>(callUserData)->name == *static_cast<std::string*>(matchData);
}

class CallDelayedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeFrameTestEngine();
        EventLog().clear();
        m_Time = static_cast<TimeManager*>(Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister));
        m_Calls = static_cast<DelayedCallManager*>(Object::CreateObjectByClassID(ClassID(DelayedCallManager), 0, kMemBaseObject, CreateAndRegister));
        SetManager(ManagerTable::kTimeManager, m_Time);
        SetManager(ManagerTable::kDelayedCallManager, m_Calls);
        // Every frame advances the game clock by exactly 0.05 s.
        m_Time->SetCaptureFramerate(20);
        m_Target = NewGameObject("target");
    }
    void TearDown() override
    {
        // The Call objects are members of the fixture and still exist here, so a clean-up that
        // runs while the manager is destroyed finds its data.
        DestroySingleObject(m_Calls);
        DestroySingleObject(m_Time);
        if (m_Target)
            DestroyGameObject(m_Target);
    }

    Call& NewCall(const std::string& name)
    {
        // The address of a Call is queued as user data. Holding it by pointer keeps that address
        // fixed when the vector grows, which also happens inside callbacks.
        m_Storage.push_back(std::unique_ptr<Call>(new Call()));
        m_Storage.back()->name = name;
        return *m_Storage.back();
    }
    // Without a target the call belongs to m_Target. Each call queued here has CleanupCall
    // attached, so its count can be checked.
    void Queue(Call& call, float delay, int mode, float repeatRate = 0.0f, Object* target = nullptr)
    {
        CallDelayed(&RunCall, PPtr<Object>(target ? target : m_Target), delay, &call, repeatRate, &CleanupCall, mode);
    }
    std::vector<std::string> Pass(int mask)
    {
        EventLog().clear();
        m_Calls->Update(mask);
        return EventLog();
    }

    TimeManager* m_Time = nullptr;
    DelayedCallManager* m_Calls = nullptr;
    GameObject* m_Target = nullptr;
    std::vector<std::unique_ptr<Call> > m_Storage;
};

typedef std::vector<std::string> Events;
} // namespace

TEST_F(CallDelayedTest, CallsRunInDueOrderAndEqualDueTimesInQueueOrder)
{
    m_Time->Update();
    Queue(NewCall("late"), 0.12f, 3);
    Queue(NewCall("mid1"), 0.06f, 3);
    Queue(NewCall("mid2"), 0.06f, 3);
    Queue(NewCall("start"), -10.0f, 3);
    Queue(NewCall("awake"), -1000.0f, 3);
    Queue(NewCall("now"), 0.0f, 3);
    // Negative delays sort by their size before a delay of zero, although all three were queued in
    // another order and are due at once.
    EXPECT_EQ(Pass(DelayedCallAfterUpdate), (Events{ "awake", "start", "now" }));
    m_Time->Update();
    m_Time->Update();
    // Two frames make 0.10 s, which is past 0.06 but short of 0.12. The third frame makes 0.15 and
    // brings "late", which runs in a different pass because mode 3 has bits for both.
    EXPECT_EQ(Pass(DelayedCallAfterUpdate), (Events{ "mid1", "mid2" }));
    m_Time->Update();
    EXPECT_EQ(Pass(DelayedCallFixedStep), (Events{ "late" }));
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 0u);
    for (const auto& call : m_Storage)
        EXPECT_EQ(call->cleanups, 1) << call->name;
}

TEST_F(CallDelayedTest, PassesRunOnlyCallsWithABitOfTheirMask)
{
    struct Case
    {
        int mode;
        int mask;
        bool runs;
    };
    // A call runs when mode & mask is not zero: 3 & 2 is 2, but 3 & 4 is 0. The last row is the
    // exception: bit 8 is in both, and still the call does not run.
    const Case cases[] = {
        { 1, 1, true }, { 1, 2, false }, { 3, 2, true }, { 7, 4, true }, { 3, 4, false },
        { 32, 2, false }, { 32, 32, true }, { 16, 16, true }, { 2, 16, false }, { 8, 8, false },
    };
    m_Time->Update();
    for (const Case& c : cases)
    {
        Call& call = NewCall("c");
        Queue(call, 0.0f, c.mode);
        EXPECT_EQ(Pass(c.mask).size(), c.runs ? 1u : 0u) << "mode " << c.mode << " mask " << c.mask;
        // For a row that ran, the clean-up has already happened and there is nothing left to
        // cancel; for the others the cancelling does it. The count is one either way, and the next
        // row starts with an empty queue.
        m_Calls->CancelAllCallDelayed(PPtr<Object>(m_Target));
        EXPECT_EQ(call.cleanups, 1);
    }
}

TEST_F(CallDelayedTest, NextFrameCallQueuedInUpdateRunsInTheNextFramesAfterUpdatePass)
{
    m_Time->Update();
    // Frame N's Update queues; its after-update and after-late-update passes leave it.
    Queue(NewCall("next"), 0.0f, DelayedCallAfterUpdate | DelayedCallNextFrame);
    EXPECT_TRUE(Pass(DelayedCallAfterUpdate).empty());
    EXPECT_TRUE(Pass(DelayedCallAfterUpdate).empty());
    EXPECT_TRUE(Pass(DelayedCallEndOfFrame).empty());
    m_Time->Update();
    // A new frame alone is not enough: the first two passes have no bit in common with the mode,
    // so the call is left for the after-update pass.
    EXPECT_TRUE(Pass(DelayedCallBeforeFixedSteps).empty());
    EXPECT_TRUE(Pass(DelayedCallFixedStep).empty());
    EXPECT_EQ(Pass(DelayedCallAfterUpdate), (Events{ "next" }));
}

TEST_F(CallDelayedTest, CallQueuedInsideAPassWaitsForTheNextPass)
{
    m_Time->Update();
    Call& inner = NewCall("inner");
    Call& outer = NewCall("outer");
    // The inner call is due at once and its mode includes the bit of the running pass. Only the
    // rule that a pass leaves calls queued during it keeps it out until the next one.
    outer.action = [&] { Queue(inner, 0.0f, DelayedCallFixedStep | DelayedCallAfterUpdate); };
    Queue(outer, 0.0f, DelayedCallFixedStep);
    EXPECT_EQ(Pass(DelayedCallFixedStep), (Events{ "outer" }));
    EXPECT_EQ(Pass(DelayedCallAfterUpdate), (Events{ "inner" }));
}

TEST_F(CallDelayedTest, CancellingTheNextCallFromACallbackSkipsIt)
{
    m_Time->Update();
    Call& first = NewCall("first");
    Call& second = NewCall("second");
    Call& third = NewCall("third");
    // All three calls share target and callback, so the name has to select the one to cancel. It
    // is the very record the running pass would visit next, so the pass has to move on to the
    // third.
    first.action = [&] {
        std::string name = "second";
        m_Calls->CancelCallDelayed(PPtr<Object>(m_Target), &RunCall, &MatchesName, &name);
    };
    Queue(first, 0.0f, 2);
    Queue(second, 0.0f, 2);
    Queue(third, 0.0f, 2);
    EXPECT_EQ(Pass(2), (Events{ "first", "third" }));
    EXPECT_EQ(second.cleanups, 1);
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 0u);
}

TEST_F(CallDelayedTest, RepeatingCallOfADestroyedObjectIsDroppedWithOneCleanup)
{
    m_Time->Update();
    GameObject* doomed = NewGameObject("doomed");
    Call& repeating = NewCall("tick");
    // The repeat rate equals one frame, so the call is due once in each frame.
    Queue(repeating, 0.0f, 3, 0.05f, doomed);
    EXPECT_EQ(Pass(2), (Events{ "tick" }));
    m_Time->Update();
    EXPECT_EQ(Pass(2), (Events{ "tick" }));
    // The clean-up belongs to the whole series and not to a single run, since the next run still
    // needs the user data.
    EXPECT_EQ(repeating.cleanups, 0);

    DestroyGameObject(doomed);
    m_Time->Update();
    // The target no longer exists when the call is due, so the pass drops the call without running
    // it and cleans up its data.
    EXPECT_TRUE(Pass(2).empty());
    EXPECT_EQ(repeating.cleanups, 1);
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 0u);
    m_Time->Update();
    EXPECT_TRUE(Pass(3).empty());
    EXPECT_EQ(repeating.cleanups, 1);
}

TEST_F(CallDelayedTest, WithTimeScaleZeroOnlyImmediateCallsRun)
{
    m_Time->Update();
    // The game clock no longer advances, so a delay of 0.01 s does not run out in any number of
    // frames. A delay of zero does not need the clock to move.
    m_Time->SetTimeScale(0.0f);
    Queue(NewCall("later"), 0.01f, 3);
    Queue(NewCall("now"), 0.0f, 3);
    EXPECT_EQ(Pass(2), (Events{ "now" }));
    for (int frame = 0; frame < 20; frame++)
    {
        m_Time->Update();
        EXPECT_TRUE(Pass(3).empty());
    }
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 1u);
}

TEST_F(CallDelayedTest, RepeatCopySortingAfterTheCursorRunsAgainInThatPass)
{
    m_Time->Update();
    Call& repeating = NewCall("repeat");
    Queue(repeating, 0.0f, 2, 0.3f);
    // Due between the repeating call (now - 1) and its copy (now - 0.7).
    Queue(NewCall("between"), -0.8f, 2);
    Queue(NewCall("future"), 5.0f, 2);
    // When the first run queues its copy, the pass already points to "between", and the copy sorts
    // behind that, so the same pass meets it.
    EXPECT_EQ(Pass(2), (Events{ "repeat", "between", "repeat" }));
    // The second copy (now - 0.4) sorts before the cursor's record ("future"): met next pass.
    EXPECT_EQ(Pass(2), (Events{ "repeat" }));
}

TEST_F(CallDelayedTest, NegativeRepeatRunsOncePerFrameWithTheNextFrameGate)
{
    m_Time->Update();
    Queue(NewCall("check"), 0.0f, DelayedCallAfterUpdate | DelayedCallNextFrame, -1.0f);
    EXPECT_TRUE(Pass(2).empty());
    for (int frame = 0; frame < 3; frame++)
    {
        m_Time->Update();
        // The next run is queued with the same gate, so a second pass in the frame finds nothing
        // to run, although the negative rate sets no waiting time.
        EXPECT_EQ(Pass(2), (Events{ "check" }));
        EXPECT_TRUE(Pass(2).empty());
    }
}

TEST_F(CallDelayedTest, CancelVariantsMatchObjectCallbackAndData)
{
    GameObject* other = NewGameObject("other");
    Call& a = NewCall("a");
    Call& b = NewCall("b");
    Call& c = NewCall("c");
    Call& d = NewCall("d");
    // The delay of 1 s keeps all four calls pending, as no pass runs in this test. They differ in
    // callback (d), target (c) or just the name (a and b).
    Queue(a, 1.0f, 3);
    Queue(b, 1.0f, 3);
    Queue(c, 1.0f, 3, 0.0f, other);
    CallDelayed(&OtherCall, PPtr<Object>(m_Target), 1.0f, &d, 0.0f, &CleanupCall, 3);

    std::string name = "b";
    EXPECT_TRUE(m_Calls->HasDelayedCall(PPtr<Object>(m_Target), &RunCall, &MatchesName, &name));
    m_Calls->CancelCallDelayed(PPtr<Object>(m_Target), &RunCall, &MatchesName, &name);
    EXPECT_FALSE(m_Calls->HasDelayedCall(PPtr<Object>(m_Target), &RunCall, &MatchesName, &name));
    EXPECT_EQ(b.cleanups, 1);
    // With a null match function the user data does not matter; a is still queued and is found.
    EXPECT_TRUE(m_Calls->HasDelayedCall(PPtr<Object>(m_Target), &RunCall, nullptr, nullptr));

    // Takes calls of this target with either callback, so a and d go. The callback of c would
    // match, but its target is another object.
    m_Calls->CancelCallDelayedEither(PPtr<Object>(m_Target), &OtherCall, &RunCall);
    EXPECT_EQ(a.cleanups, 1);
    EXPECT_EQ(d.cleanups, 1);
    EXPECT_EQ(c.cleanups, 0);
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 1u);

    m_Calls->CancelAllCallDelayed(PPtr<Object>(other));
    EXPECT_EQ(c.cleanups, 1);
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 0u);
    DestroyGameObject(other);
}

TEST_F(CallDelayedTest, DestructionRunsEveryPendingCleanupOnce)
{
    Call& a = NewCall("a");
    Call& b = NewCall("b");
    Call& requeue = NewCall("requeue");
    Queue(a, 1.0f, 3);
    Queue(b, 2.0f, 3, 1.0f);
    // A clean-up that queues again sees an empty queue and must not loop.
    CallDelayed(&RunCall, PPtr<Object>(m_Target), 3.0f, &requeue, 0.0f,
                [](void* data) {
                    CleanupCall(data);
                    // This call has neither a target nor a clean-up, so it adds nothing to the
                    // counts.
                    CallDelayed(&RunCall, PPtr<Object>(InstanceIDToObject(0)), 1.0f, nullptr, 0.0f, nullptr, 3);
                },
                3);
    m_Calls->ClearAll();
    EXPECT_EQ(a.cleanups, 1);
    EXPECT_EQ(b.cleanups, 1);
    EXPECT_EQ(requeue.cleanups, 1);
    // Destroying the manager after ClearAll must not run a clean-up again. A new one takes its
    // place, because TearDown destroys m_Calls.
    DestroySingleObject(m_Calls);
    m_Calls = static_cast<DelayedCallManager*>(Object::CreateObjectByClassID(ClassID(DelayedCallManager), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kDelayedCallManager, m_Calls);
    EXPECT_EQ(a.cleanups, 1);
}

TEST_F(CallDelayedTest, WithoutAManagerTheCallIsDroppedWithItsCleanup)
{
    SetManager(ManagerTable::kDelayedCallManager, nullptr);
    Call& call = NewCall("lost");
    Queue(call, 0.0f, 3);
    // The caller gave its user data away with the call, so the data is cleaned up at once even
    // though nothing could be queued.
    EXPECT_EQ(call.cleanups, 1);
    SetManager(ManagerTable::kDelayedCallManager, m_Calls);
}

TEST_F(CallDelayedTest, NestedPassThatRemovesTheOuterNextRecordIsSafe)
{
    m_Time->Update();
    Call& first = NewCall("first");
    Call& second = NewCall("second");
    Call& third = NewCall("third");
    // The level loader runs its own pass from inside a callback.
    first.action = [&] { m_Calls->Update(DelayedCallAfterLevelLoad); };
    Queue(first, 0.0f, 2);
    // Mode 16 has no bit in common with the outer mask 2, so the event "second" can only come from
    // the nested pass. That pass removes the record the outer one would visit next, and the outer
    // one must still reach the third.
    Queue(second, 0.0f, 16);
    Queue(third, 0.0f, 2);
    EXPECT_EQ(Pass(2), (Events{ "first", "second", "third" }));
    EXPECT_EQ(m_Calls->GetQueuedCallCount(), 0u);
}

TEST_F(CallDelayedTest, RandomQueueCancelAndPassesRunEveryCleanupExactlyOnce)
{
    // The fixed seed repeats the same sequence in each run. Of ten steps, about four queue a call,
    // four run a pass, one advances a frame and one may destroy a target.
    std::mt19937 random(1234);
    std::vector<GameObject*> targets = { m_Target, NewGameObject("t1"), NewGameObject("t2") };
    m_Time->Update();
    for (int step = 0; step < 3000; step++)
    {
        int op = random() % 10;
        GameObject* target = targets[random() % targets.size()];
        if (target == nullptr)
            continue;
        if (op < 4)
        {
            Call& call = NewCall("r");
            // Modes go from 1 to 63, so each has at least one of the six bits that the passes
            // below choose from.
            int mode = 1 + (int)(random() % 63);
            float delay = (float)(random() % 5) * 0.05f;
            // One call in four draws a repeat rate of -0.05, 0 or 0.05, which covers the negative
            // kind, no repeat and once per frame.
            float repeat = (random() % 4 == 0) ? ((float)(random() % 3) - 1.0f) * 0.05f : 0.0f;
            if (random() % 5 == 0)
                call.action = [this, target] { m_Calls->CancelAllCallDelayed(PPtr<Object>(target)); };
            else if (random() % 5 == 0)
                call.action = [this, &call, target] { Queue(NewCall("child"), 0.0f, 3, 0.0f, target); (void)call; };
            Queue(call, delay, mode, repeat, target);
        }
        else if (op < 8)
        {
            Pass(1 << (random() % 6));
        }
        else if (op == 8)
        {
            m_Time->Update();
        }
        else if (random() % 8 == 0 && target != m_Target)
        {
            // The entry is set to null before the object goes, so that later steps skip it and the
            // loop at the end does not destroy it twice.
            for (GameObject*& t : targets)
                if (t == target)
                    t = nullptr;
            DestroyGameObject(target);
        }
    }
    // What is still pending gets its clean-up now. After that each call, whether it ran, was
    // cancelled, lost its target or was cleared here, must have exactly one.
    m_Calls->ClearAll();
    for (const auto& call : m_Storage)
        ASSERT_EQ(call->cleanups, 1);
    for (GameObject* t : targets)
        if (t != nullptr && t != m_Target)
            DestroyGameObject(t);
}
