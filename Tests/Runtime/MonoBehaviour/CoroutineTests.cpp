/*
 * Runs coroutines of managed test scripts through simulated frames and compares the order of the
 * events they log. The fixture provides a started behaviour with the script "Waits", a cleared
 * event list and the number of live coroutine records before the test. StartCoroutine runs the
 * first step at once; later steps come from RunFrame, from another coroutine's last step or from
 * an operation's callback. Many tests also compare the live count with the starting one, since a
 * record stays while a managed Coroutine still refers to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

namespace
{

// Takes the place of an AsyncOperation: the coroutine code receives its address as an opaque
// pointer and reaches it only through the hook functions below. The count starts at 1 for the
// test's own reference, so a waiting coroutine brings it to 2.
struct FakeOperation
{
    bool done = false;
    int references = 1;
    DelayedCall* callback = nullptr;
    Object* owner = nullptr;
    void* userData = nullptr;
    CleanupUserData* cleanup = nullptr;
};

bool OperationIsDone(AsyncOperation* operation)
{
    return reinterpret_cast<FakeOperation*>(operation)->done;
}
bool OperationHasCallback(AsyncOperation* operation)
{
    return reinterpret_cast<FakeOperation*>(operation)->callback != nullptr;
}
// Stores the callback with its owner, data and clean-up. Clearing goes through the same hook,
// which is how a stopped coroutine withdraws from an operation that is still pending.
void OperationSetCallback(AsyncOperation* operation, DelayedCall* callback, Object* owner, void* userData, CleanupUserData* cleanup)
{
    FakeOperation* fake = reinterpret_cast<FakeOperation*>(operation);
    fake->callback = callback;
    fake->owner = owner;
    fake->userData = userData;
    fake->cleanup = cleanup;
}
void OperationRetain(AsyncOperation* operation)
{
    reinterpret_cast<FakeOperation*>(operation)->references++;
}
// Only counts. The operation lives on the test's stack, so reaching 0 frees nothing and the count
// can still be read.
void OperationRelease(AsyncOperation* operation)
{
    reinterpret_cast<FakeOperation*>(operation)->references--;
}
// As the operation does when it completes: the callback once, then its clean-up.
void CompleteOperation(FakeOperation& operation)
{
    // The state is copied out and the callback cleared before the call, because the callback runs
    // script code at once: a coroutine resumed there already sees an operation that is done and
    // has no waiter. The clean-up runs after the callback, as the callback still uses the user
    // data.
    operation.done = true;
    DelayedCall* callback = operation.callback;
    void* userData = operation.userData;
    CleanupUserData* cleanup = operation.cleanup;
    Object* owner = operation.owner;
    operation.callback = nullptr;
    if (callback != nullptr)
    {
        callback(owner, userData);
        cleanup(userData);
    }
}

MonoObject* ManagedOperation(FakeOperation* operation)
{
    MonoObject* managed = mono_object_new(mono_domain_get(), EngineClass("AsyncOperation"));
    // Mono copies the field's value from the address it is given, so this passes the address of
    // the local pointer; the managed field then holds the operation's address.
    mono_field_set_value(managed, mono_class_get_field_from_name(EngineClass("AsyncOperation"), "m_Ptr"), &operation);
    return managed;
}
} // namespace

class CoroutineTest : public BehaviourTestBase
{
protected:
    void SetUp() override
    {
        BehaviourTestBase::SetUp();
        m_GameObject = NewActive("coroutines");
        m_Behaviour = AddScript(m_GameObject, "Waits");
        // Two frames take the new behaviour past its start-up before the events are cleared, so
        // the tests see only what their own coroutines and the regular per-frame messages add.
        RunFrame(kFrame);
        RunFrame(kFrame);
        Events().clear();
        // Taken last, as the baseline for leak checks. Tests compare against it rather than
        // against 0, so records from elsewhere do not matter.
        m_LiveBefore = GetLiveCoroutineCount();
    }

    // The events without the per-frame ones of the names given.
    static EventList Without(std::initializer_list<const char*> names)
    {
        EventList kept;
        for (const std::string& event : Events())
        {
            if (std::none_of(names.begin(), names.end(), [&](const char* name) { return event == name; }))
                kept.push_back(event);
        }
        return kept;
    }

    // The enumerator of a coroutine method taking one int.
    MonoObject* Enumerator(const char* method, int value)
    {
        MonoMethod* found = mono_class_get_method_from_name(ScriptClass("Waits"), method, 1);
        // For a value-type parameter mono_runtime_invoke expects a pointer to the raw value, not a
        // boxed object.
        void* argument = &value;
        void* arguments[] = { argument };
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(found, m_Behaviour->GetInstance(), arguments, &exception);
        EXPECT_EQ(nullptr, exception);
        return result;
    }

    // As the finalizer of the managed Coroutine in the script's field would.
    void FinalizeInner()
    {
        MonoObject* inner = ScriptTest::FieldValue<MonoObject*>(m_Behaviour->GetInstance(), "inner");
        ASSERT_NE(nullptr, inner);
        Coroutine_CUSTOM_ReleaseCoroutine(inner);
    }

    Vorna::GameObject* m_GameObject = nullptr;
    MonoBehaviour* m_Behaviour = nullptr;
    int m_LiveBefore = 0;
};

TEST_F(CoroutineTest, YieldingNullThreeTimesStepsOncePerFrameAfterUpdate)
{
    // The fixture's behaviour logs Update and LateUpdate as well; it is removed because this test
    // compares the complete event list.
    DestroyGameObjectHierarchy(m_GameObject);
    MonoBehaviour* behaviour = AddScript(NewActive("null yields"), "YieldsNullThreeTimes");
    Events().clear();
    for (int i = 0; i < 5; i++)
        RunFrame(kFrame);
    // The first step runs inside StartCoroutine, before the first Update. Later steps fall between
    // Update and LateUpdate, one per frame. Three yields need four MoveNext calls, the last of
    // which ends the coroutine, so the fifth frame shows no step.
    EXPECT_EQ((EventList{ "MoveNext 1", "got Coroutine", "Update", "LateUpdate",
                       "Update", "MoveNext 2", "LateUpdate",
                       "Update", "MoveNext 3", "LateUpdate",
                       "Update", "MoveNext 4", "LateUpdate",
                       "Update", "LateUpdate" }),
              Events());

    // Finished, the record lives on for its managed Coroutine until that one is finalized.
    EXPECT_EQ(m_LiveBefore + 1, GetLiveCoroutineCount());
    MonoObject* managed = ScriptTest::FieldValue<MonoObject*>(behaviour->GetInstance(), "started");
    ASSERT_NE(nullptr, managed);
    // The pinned handle keeps the managed Coroutine alive and gives the other thread a plain
    // number to carry instead of an object pointer.
    UInt32 handle = mono_gchandle_new(managed, true);

    // The finalizer thread only hands the release over; the main thread makes it. It needs no
    // script manager, which clean-up may have taken out of the table already.
    GameManager* scriptManager = GetManager(ManagerTable::kMonoManager);
    // Taken out only while the finalizer thread runs and put back right after the join, before the
    // checks, so later code finds the manager again.
    SetManager(ManagerTable::kMonoManager, nullptr);
    std::thread finalizer([handle] {
        MonoThread* thread = mono_thread_attach(mono_get_root_domain());
        Coroutine_CUSTOM_ReleaseCoroutine(mono_gchandle_get_target(handle));
        mono_thread_detach(thread);
    });
    finalizer.join();
    SetManager(ManagerTable::kMonoManager, scriptManager);
    // Still one more than before: the release is only queued at this point. It takes effect in
    // ProcessPendingCoroutineReleases, called on the main thread.
    EXPECT_EQ(m_LiveBefore + 1, GetLiveCoroutineCount());
    ProcessPendingCoroutineReleases();
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
    mono_gchandle_free(handle);
}

TEST_F(CoroutineTest, WaitForSecondsResumesAtTheFirstPassHalfASecondLater)
{
    ASSERT_NE(nullptr, m_Behaviour->StartCoroutine("WaitHalfASecond", nullptr));
    EXPECT_EQ((EventList{ "waiting" }), Events());
    // Half a second is four frames of 0.125 s. After each of the first three the only coroutine
    // event is still "waiting"; the fourth resumes it, between Update and LateUpdate.
    for (int frame = 1; frame <= 3; frame++)
    {
        RunFrame(kFrame);
        EXPECT_EQ(1u, Without({ "Update", "LateUpdate", "FixedUpdate" }).size()) << frame;
    }
    Events().clear();
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "Update", "resumed after 0.50", "LateUpdate" }), Without({ "FixedUpdate" }));
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(CoroutineTest, WaitForFixedUpdateAndEndOfFrameResumeInTheirPasses)
{
    m_Behaviour->StartCoroutine("WaitFixed", nullptr);
    m_Behaviour->StartCoroutine("WaitEndOfFrame", nullptr);
    RunFrame(kFrame);
    EventList events = Events();
    // Guards the indexing from the end of the list below.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ("FixedUpdate", events[0]);
    EXPECT_EQ("after fixed step", events[1]);
    EXPECT_EQ("LateUpdate", events[events.size() - 2]);
    EXPECT_EQ("end of frame", events.back());
    // The coroutine resumes after one fixed step only, even if a frame should contain several.
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "after fixed step"));
}

TEST_F(CoroutineTest, AYieldedCoroutineResumesItsWaiterInItsLastStep)
{
    ASSERT_NE(nullptr, m_Behaviour->StartCoroutine("Outer", nullptr));
    EXPECT_EQ((EventList{ "A before", "B first" }), Events());
    Events().clear();
    RunFrame(kFrame);
    // "A after" follows "B last" within one pass: the inner coroutine's last step resumes its
    // waiter directly, without losing a frame.
    EXPECT_EQ((EventList{ "Update", "B last", "A after", "LateUpdate" }), Without({ "FixedUpdate" }));
    // The script field still holds the managed Coroutine of the inner one, which keeps its record
    // alive. The live count returns to the baseline only after this release.
    FinalizeInner();
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());

    // One that has already finished is null to the script, which then waits one frame.
    Events().clear();
    m_Behaviour->StartCoroutine("YieldsFinished", nullptr);
    EXPECT_EQ((EventList{ "ends at once", "finished is null" }), Events());
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "ends at once", "finished is null", "Update", "after finished", "LateUpdate" }), Without({ "FixedUpdate" }));
}

TEST_F(CoroutineTest, StopAllCoroutinesDropsWaitingCoroutinesForGood)
{
    // Two kinds of waiting are stopped together: one for time and one for another coroutine.
    m_Behaviour->StartCoroutine("WaitHalfASecond", nullptr);
    m_Behaviour->StartCoroutine("Outer", nullptr);
    m_Behaviour->StopAllCoroutines();
    EXPECT_TRUE(m_Behaviour->GetActiveCoroutines().empty());
    Events().clear();
    // Six frames make 0.75 s, past the half second wait, so a coroutine that was still scheduled
    // would have logged by then.
    for (int i = 0; i < 6; i++)
        RunFrame(kFrame);
    EXPECT_TRUE(Without({ "Update", "LateUpdate", "FixedUpdate" }).empty());
    // Only the inner coroutine's record is left, for its managed Coroutine.
    EXPECT_EQ(m_LiveBefore + 1, GetLiveCoroutineCount());
    FinalizeInner();
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(CoroutineTest, StopCoroutineStopsEveryCoroutineOfThatNameButNotThoseFromEnumerators)
{
    m_Behaviour->StartCoroutine("Named", BoxInt(1));
    m_Behaviour->StartCoroutine("Named", BoxInt(2));
    // Started from an enumerator, the coroutine carries no method name for StopCoroutine to match,
    // so it is the only one to resume.
    MonoObject* fromEnumerator = m_Behaviour->StartCoroutineFromEnumerator(Enumerator("Named", 3));
    ASSERT_NE(nullptr, fromEnumerator);
    m_Behaviour->StopCoroutine("Named");
    // Names are compared with their case: "named" must not touch the coroutine that is left.
    m_Behaviour->StopCoroutine("named");
    RunFrame(kFrame);
    Coroutine_CUSTOM_ReleaseCoroutine(fromEnumerator);
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
    EXPECT_EQ((EventList{ "named start 1", "named start 2", "named start 3", "named resumed 3" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));
}

TEST_F(CoroutineTest, DeactivatingStopsCoroutinesExceptForTheLevelLoadToggle)
{
    // The level load toggle leaves coroutine 1 running, and it resumes in the next frame. The
    // normal deactivation drops coroutine 2 for good: activating the object again does not bring
    // it back, even after two frames.
    m_Behaviour->StartCoroutine("Named", BoxInt(1));
    m_GameObject->Deactivate(Vorna::kDeprecatedDeactivateToggleForLevelLoad);
    m_GameObject->Activate();
    RunFrame(kFrame);
    m_Behaviour->StartCoroutine("Named", BoxInt(2));
    m_GameObject->Deactivate(Vorna::kNormalDeactivate);
    m_GameObject->Activate();
    RunFrame(kFrame);
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "named start 1", "named resumed 1", "named start 2" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));
}

TEST_F(CoroutineTest, StartingFailuresAreLoggedAndGiveNull)
{
    LogRecorder log;
    EXPECT_EQ(nullptr, m_Behaviour->StartCoroutine("NoSuchMethod", nullptr));
    EXPECT_EQ(1u, log.Count("Coroutine 'NoSuchMethod' couldn't be started!"));
    // A method that is not a coroutine is still called.
    EXPECT_EQ(nullptr, m_Behaviour->StartCoroutine("NotACoroutine", (MonoObject*)mono_string_new_wrapper("x")));
    EXPECT_EQ((EventList{ "called with x" }), Events());
    // A value that is not an enumerator.
    EXPECT_EQ(nullptr, m_Behaviour->StartCoroutineFromEnumerator((MonoObject*)mono_string_new_wrapper("x")));
    EXPECT_EQ(1u, log.Count("Coroutine couldn't be started!"));

    m_GameObject->Deactivate();
    EXPECT_EQ(nullptr, m_Behaviour->StartCoroutine("Named", BoxInt(1)));
    // The enumerator is created by a direct method call, which works on an inactive object too; it
    // is the start that is refused.
    EXPECT_EQ(nullptr, m_Behaviour->StartCoroutineFromEnumerator(Enumerator("Named", 1)));
    EXPECT_EQ(1u, log.Count("Coroutine 'Named' couldn't be started because the the game object 'coroutines' is inactive!"));
    EXPECT_EQ(1u, log.Count("Coroutine couldn't be started because the the game object 'coroutines' is inactive!"));
    m_GameObject->Activate();
}

TEST_F(CoroutineTest, AnExceptionEndsTheCoroutineAndOtherValuesWaitAFrame)
{
    LogRecorder log;
    m_Behaviour->StartCoroutine("Throws", nullptr);
    m_Behaviour->StartCoroutine("YieldsSomethingElse", nullptr);
    // Two frames, so that a coroutine stepped again after its exception would log a second time.
    // The coroutine that yields a value with no special meaning continues just as after null.
    RunFrame(kFrame);
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "throws first", "after 42" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));
    EXPECT_EQ(1u, log.Count("coroutine failed"));
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(CoroutineTest, DestroyingTheBehaviourStopsItsCoroutines)
{
    m_Behaviour->StartCoroutine("WaitHalfASecond", nullptr);
    m_Behaviour->StartCoroutine("Named", BoxInt(1));
    // m_GameObject and m_Behaviour dangle from here on, so only the event list and the live count
    // are used. The events need no filter because the destroyed behaviour logs no more updates.
    DestroyGameObjectHierarchy(m_GameObject);
    for (int i = 0; i < 6; i++)
        RunFrame(kFrame);
    EXPECT_EQ((EventList{ "waiting", "named start 1" }), Events());
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(CoroutineTest, AsynchronousOperationsContinueTheirCoroutineWhenDone)
{
    CoroutineHooks hooks = {};
    hooks.asyncOperationIsDone = &OperationIsDone;
    hooks.asyncOperationHasCoroutineCallback = &OperationHasCallback;
    hooks.asyncOperationSetCoroutineCallback = &OperationSetCallback;
    hooks.asyncOperationRetain = &OperationRetain;
    hooks.asyncOperationRelease = &OperationRelease;
    SetCoroutineHooks(hooks);

    FakeOperation operation;
    m_Behaviour->StartCoroutine("YieldValue", ManagedOperation(&operation));
    // One reference belongs to the test, the other to the waiting coroutine, which must keep the
    // operation alive while its callback is registered.
    EXPECT_EQ(2, operation.references);
    ASSERT_NE(nullptr, operation.callback);
    LogRecorder log;
    // Yielded by a second coroutine: an error, and that one polls frame by frame.
    m_Behaviour->StartCoroutine("YieldValue", ManagedOperation(&operation));
    EXPECT_EQ(1u, log.Count("This asynchronous operation is already being yielded from another coroutine."));
    RunFrame(kFrame);
    // This event comes from the second coroutine: the operation is not done, so the first one is
    // still waiting for its callback.
    EXPECT_EQ((EventList{ "after value" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));

    Events().clear();
    // Resumes the first coroutine inside the callback, without a frame in between. It then gives
    // up its reference, which brings the count back to 1.
    CompleteOperation(operation);
    EXPECT_EQ((EventList{ "after value" }), Events());
    EXPECT_EQ(1, operation.references);

    // A finished operation continues at the next frame.
    Events().clear();
    m_Behaviour->StartCoroutine("YieldValue", ManagedOperation(&operation));
    // The operation is still marked done from the completion above. Even so the coroutine does not
    // run on within StartCoroutine but waits for the next frame.
    EXPECT_TRUE(Events().empty());
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "after value" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));

    // Stopped while it waits, it lets go of the operation and its callback.
    FakeOperation pending;
    m_Behaviour->StartCoroutine("YieldValue", ManagedOperation(&pending));
    m_Behaviour->StopAllCoroutines();
    EXPECT_EQ(nullptr, pending.callback);
    EXPECT_EQ(1, pending.references);
    // The hooks are shared state. Cleared here, they cannot lead a later test into the fake's
    // functions.
    SetCoroutineHooks(CoroutineHooks());
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(CoroutineTest, TwoCoroutinesWaitingForOneLeaveTheSecondBehind)
{
    LogRecorder log;
    Coroutine* inner = m_Behaviour->StartCoroutine("Inner", nullptr);
    ASSERT_NE(nullptr, inner);
    // One managed Coroutine is yielded by both coroutines below, so both try to wait for the same
    // record.
    MonoObject* managed = CreateManagedCoroutine(inner);
    m_Behaviour->StartCoroutine("YieldValue", managed);
    m_Behaviour->StartCoroutine("YieldValue", managed);
    EXPECT_EQ(1u, log.Count("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!"));
    RunFrame(kFrame);
    RunFrame(kFrame);
    // A record has room for one waiter. The second coroutine gets the error and is not resumed, so
    // "after value" appears once even after two frames.
    EXPECT_EQ((EventList{ "B first", "B last", "after value" }), Without({ "Update", "LateUpdate", "FixedUpdate" }));
    ReleaseCoroutine(inner);
}
