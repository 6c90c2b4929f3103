/*
 * Runs PlayerLoop one frame at a time and compares the steps it makes with expected lists of event
 * names. Hooks, game managers, behaviours and delayed calls write to one shared log, so their
 * order relative to each other can be checked. UpdatePart and RenderPart build the stretches
 * common to frames, and FirstFrame and LaterFrame wrap them in the steps that differ. Time comes
 * from a static clock that the tests and the sleep hook advance, which makes the number of fixed
 * steps predictable. Loop state and hooks are global, so SetUp and TearDown both reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Tests/Runtime/GameCode/FrameTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using Vorna::GameObject;

// A game manager that records the hooks the loop calls on it.
class RecordingGameManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS_WITH_ID(RecordingGameManager, GlobalGameManager, 201)

public:
    // The parameter hides the string member of the same name; that string starts empty and SetUp
    // fills it in.
    RecordingGameManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

    void OnUpdateDone() override { Record(label + ".OnUpdateDone"); }
    void OnBeforeFixedSteps() override { Record(label + ".OnBeforeFixedSteps"); }
    void OnBeforeRender() override { Record(label + ".OnBeforeRender"); }
    void FixedUpdate() override { Record(label + ".FixedUpdate"); }
    void OnAfterFixedSteps() override
    {
        Record(label + ".OnAfterFixedSteps");
        if (onAfterFixedSteps)
            onAfterFixedSteps();
    }
    void OnZeroTimeStep() override { Record(label + ".OnZeroTimeStep"); }
    void NetworkUpdate() override { Record(label + ".NetworkUpdate"); }

    // One class fills the physics, network and master server slots, so this prefix is what tells
    // their events apart.
    std::string label;
    // Lets a test act between the fixed steps and the queued GUI events. Left empty, it is
    // skipped.
    std::function<void()> onAfterFixedSteps;
};

IMPLEMENT_CLASS(RecordingGameManager)

namespace
{
typedef std::vector<std::string> Events;

// These have static storage, so the hook lambdas can use them without a capture.
double s_Clock = 0.0;
bool s_DeviceValid = true;
int s_ScreenWidth = 640;
int s_ScreenHeight = 480;
std::vector<bool> s_CursorInside;

void RegisterPlayerTestClasses()
{
    RegisterClass_RecordingGameManager();
}

// The pointer is followed when the call runs, not when it is queued, so user data must be a string
// that lives long enough, such as a literal.
void RunDelayed(Object*, void* userData)
{
    Record(static_cast<const char*>(userData));
}

void InstallRecordingHooks()
{
    ResetPlayerLoopHooks();
    PlayerLoopHooks& h = GetPlayerLoopHooks();
// Names the event after the member: RECORD_HOOK(endFrame) sets h.endFrame to a lambda that records
// "endFrame".
#define RECORD_HOOK(member) h.member = [] { Record(#member); }
    // The screen size and device hooks return values and record nothing, so they do not show up in
    // the expected lists.
    h.getScreenWidth = [] { return s_ScreenWidth; };
    h.getScreenHeight = [] { return s_ScreenHeight; };
    h.setCursorInsideWindow = [](bool inside) {
        s_CursorInside.push_back(inside);
        Record("setCursorInsideWindow");
    };
    RECORD_HOOK(updatePendingResolution);
    RECORD_HOOK(presentFrame);
    RECORD_HOOK(resetDeviceFrameStats);
    RECORD_HOOK(beginFrame);
    RECORD_HOOK(endFrame);
    h.isDeviceValid = [] { return s_DeviceValid; };
    RECORD_HOOK(handleInvalidState);
    RECORD_HOOK(updateWebStreams);
    RECORD_HOOK(updatePreloading);
    RECORD_HOOK(notifySceneInvisible);
    RECORD_HOOK(garbageCollectRenderBuffers);
    RECORD_HOOK(garbageCollectTextMeshes);
    RECORD_HOOK(audioFixedUpdate);
    RECORD_HOOK(audioUpdate);
    RECORD_HOOK(animationUpdate);
    RECORD_HOOK(processQueuedGUIEvents);
    RECORD_HOOK(repaintGUI);
    RECORD_HOOK(navMeshUpdate);
    RECORD_HOOK(updateParticleSystems);
    RECORD_HOOK(updateParticleEmitters);
    RECORD_HOOK(processChangedTransforms);
    h.updateSkinnedMeshes = [](bool regular) { Record(regular ? "updateSkinnedMeshes(true)" : "updateSkinnedMeshes(false)"); };
    RECORD_HOOK(updateVideoTextures);
    RECORD_HOOK(dispatchPluginMessages);
    RECORD_HOOK(deliverQueuedGameCenterResult);
    RECORD_HOOK(renderCameras);
    RECORD_HOOK(renderSceneCameras);
    RECORD_HOOK(sceneEndFrame);
#undef RECORD_HOOK
}

// The steps from the time update to the end of the LateUpdate pass's delayed calls, for a frame
// with the given number of fixed steps.
Events UpdatePart(int fixedSteps)
{
    Events events = { "updateWebStreams", "updatePreloading", "notifySceneInvisible", "garbageCollectRenderBuffers",
                      "garbageCollectTextMeshes", "delayed.4" };
    for (int step = 0; step < fixedSteps; step++)
    {
        // Comes once, and only if there is a step at all, whereas OnAfterFixedSteps below is added
        // even for zero steps. UpdatePart(2) thus holds one OnBeforeFixedSteps, two blocks of five
        // events and one OnAfterFixedSteps.
        if (step == 0)
            events.push_back("physics.OnBeforeFixedSteps");
        events.insert(events.end(), { "audioFixedUpdate", "b.FixedUpdate", "animationUpdate", "physics.FixedUpdate", "delayed.1" });
    }
    // delayed.2 stands here twice because the same pass runs after Update and again after
    // LateUpdate.
    events.insert(events.end(), { "physics.OnAfterFixedSteps", "processQueuedGUIEvents", "navMeshUpdate", "b.Update", "delayed.2",
                                  "animationUpdate", "physics.OnUpdateDone", "network.NetworkUpdate", "masterServer.NetworkUpdate",
                                  "updateParticleSystems", "b.LateUpdate", "delayed.2", "audioUpdate", "updateParticleEmitters" });
    return events;
}

Events RenderPart()
{
    return { "physics.OnBeforeRender", "processChangedTransforms", "updateSkinnedMeshes(true)", "dispatchPluginMessages",
             "second.Update", "updateVideoTextures", "renderCameras", "renderSceneCameras", "repaintGUI", "delayed.32",
             "sceneEndFrame", "endFrame" };
}

Events FirstFrame()
{
    // No presentFrame comes before beginFrame here. After its normal steps the frame presents and
    // draws cameras and GUI a second time, without a second update; that draw ends without a
    // present, and the next frame starts with one.
    Events events = { "setCursorInsideWindow", "beginFrame" };
    Events update = UpdatePart(1);
    Events render = RenderPart();
    events.insert(events.end(), update.begin(), update.end());
    events.insert(events.end(), render.begin(), render.end());
    events.insert(events.end(), { "presentFrame", "beginFrame", "renderCameras", "renderSceneCameras", "repaintGUI", "endFrame",
                                  "updatePendingResolution", "deliverQueuedGameCenterResult" });
    return events;
}

Events LaterFrame(int fixedSteps)
{
    Events events = { "setCursorInsideWindow", "presentFrame", "resetDeviceFrameStats", "beginFrame" };
    Events update = UpdatePart(fixedSteps);
    Events render = RenderPart();
    events.insert(events.end(), update.begin(), update.end());
    events.insert(events.end(), render.begin(), render.end());
    events.insert(events.end(), { "updatePendingResolution", "deliverQueuedGameCenterResult" });
    return events;
}

class PlayerLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeFrameTestEngine(&RegisterPlayerTestClasses);
        EventLog().clear();
        s_Clock = 100.0;
        s_DeviceValid = true;
        s_CursorInside.clear();
        // Both time hooks are in place before the TimeManager is created and ResetTime runs, so it
        // reads the test clock from the start. Sleeping moves that clock, so a wait inside the
        // loop ends at once.
        GetTimeManagerHooks().realClock = [] { return s_Clock; };
        GetTimeManagerHooks().sleep = [](double seconds) { s_Clock += seconds; };

        m_Time = Create<TimeManager>(ManagerTable::kTimeManager);
        m_Input = Create<InputManager>(ManagerTable::kInputManager);
        m_Calls = Create<DelayedCallManager>(ManagerTable::kDelayedCallManager);
        m_Physics = Create<RecordingGameManager>(ManagerTable::kPhysicsManager);
        m_Physics->label = "physics";
        m_Network = Create<RecordingGameManager>(ManagerTable::kNetworkManager);
        m_Network->label = "network";
        m_MasterServer = Create<RecordingGameManager>(ManagerTable::kMasterServerInterface);
        m_MasterServer->label = "masterServer";
        m_Time->ResetTime();

        m_GameObject = NewGameObject("player");
        m_Behaviour = AddRecordingBehaviour(m_GameObject, "b",
                                            RecordingBehaviour::kJoinUpdate | RecordingBehaviour::kJoinFixedUpdate |
                                                RecordingBehaviour::kJoinLateUpdate);
        AddRecordingBehaviour(m_GameObject, "second", RecordingBehaviour::kJoinSecondUpdate);
        m_GameObject->Activate();

        // Each runs once in every pass of its mode.
        static const char* const kNames[] = { "delayed.4", "delayed.1", "delayed.2", "delayed.32" };
        static const int kModes[] = { 4, 1, 2, 32 };
        // The -1.0f makes the calls repeat; the one-off calls in the tests pass 0.0f there. The
        // names live in a static array because the queued calls keep their pointers after SetUp
        // returns.
        for (int i = 0; i < 4; i++)
            CallDelayed(&RunDelayed, PPtr<Object>(m_GameObject), 0.0f, (void*)kNames[i], -1.0f, nullptr, kModes[i]);

        // Makes the next PlayerLoop a first frame again, whatever earlier tests ran.
        ResetPlayerLoopState();
        InstallRecordingHooks();
    }
    void TearDown() override
    {
        // Hooks go first, so nothing done while objects are destroyed lands in them. The game
        // object goes before the managers, so these still exist while it is torn down.
        ResetPlayerLoopHooks();
        ResetPlayerLoopState();
        DestroyGameObject(m_GameObject);
        for (int slot : { ManagerTable::kTimeManager, ManagerTable::kInputManager, ManagerTable::kDelayedCallManager,
                          ManagerTable::kPhysicsManager, ManagerTable::kNetworkManager, ManagerTable::kMasterServerInterface })
        {
            // Managers are found by slot, so an emptied slot is skipped. A test that clears a slot
            // has to put its manager back, or it is not destroyed here.
            if (GameManager* manager = GetManager(slot))
                DestroySingleObject(manager);
        }
        ResetTimeManagerHooks();
    }

    template<class T>
    T* Create(int slot)
    {
        T* manager = static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        SetManager(slot, manager);
        return manager;
    }
    // Clears the log first and returns a copy, so the result holds the events of this frame alone
    // and later frames leave it unchanged.
    Events Loop()
    {
        EventLog().clear();
        EXPECT_TRUE(PlayerLoop());
        return EventLog();
    }

    TimeManager* m_Time = nullptr;
    InputManager* m_Input = nullptr;
    DelayedCallManager* m_Calls = nullptr;
    RecordingGameManager* m_Physics = nullptr;
    RecordingGameManager* m_Network = nullptr;
    RecordingGameManager* m_MasterServer = nullptr;
    GameObject* m_GameObject = nullptr;
    RecordingBehaviour* m_Behaviour = nullptr;
};
} // namespace

TEST_F(PlayerLoopTest, FirstAndLaterFramesMakeTheirStepsInOrder)
{
    EXPECT_EQ(Loop(), FirstFrame());
    EXPECT_EQ(GetFrameStats()->fixedStepCount, 1);
    EXPECT_EQ(Loop(), LaterFrame(1));
    EXPECT_EQ(GetFrameStats()->fixedStepCount, 1);
    // This much extra time is worth two fixed steps in a single frame, instead of one.
    s_Clock += 0.05;
    EXPECT_EQ(Loop(), LaterFrame(2));
    EXPECT_EQ(GetFrameStats()->fixedStepCount, 2);
    EXPECT_EQ(m_Time->GetFrameCount(), 3);
    EXPECT_FALSE(OutsideDrawingFrame());
}

TEST_F(PlayerLoopTest, MissingSubsystemsAreEmptySteps)
{
    ResetPlayerLoopHooks();
    EXPECT_EQ(Loop(), (Events{ "delayed.4", "physics.OnBeforeFixedSteps", "b.FixedUpdate", "physics.FixedUpdate", "delayed.1",
                               "physics.OnAfterFixedSteps", "b.Update", "delayed.2", "physics.OnUpdateDone",
                               "network.NetworkUpdate", "masterServer.NetworkUpdate", "b.LateUpdate", "delayed.2",
                               "physics.OnBeforeRender", "second.Update", "delayed.32" }));
    // Without any manager the frame still runs end to end.
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
        SetManager(slot, nullptr);
    // No time manager means no fixed steps, and no delayed call manager means no delayed calls;
    // the behaviours' own updates still run.
    EXPECT_EQ(Loop(), (Events{ "b.Update", "b.LateUpdate", "second.Update" }));
    // TearDown destroys managers through their slots, so they must be back before the test ends.
    SetManager(ManagerTable::kTimeManager, m_Time);
    SetManager(ManagerTable::kInputManager, m_Input);
    SetManager(ManagerTable::kDelayedCallManager, m_Calls);
    SetManager(ManagerTable::kPhysicsManager, m_Physics);
    SetManager(ManagerTable::kNetworkManager, m_Network);
    SetManager(ManagerTable::kMasterServerInterface, m_MasterServer);
}

TEST_F(PlayerLoopTest, NestedCallLogsAndLeavesTheRunningFrameAlone)
{
    Loop();
    LogRecorder log;
    bool nestedResult = false;
    m_Behaviour->onUpdate = [&](RecordingBehaviour&) { nestedResult = PlayerLoop(); };
    EXPECT_EQ(Loop(), LaterFrame(1));
    // The nested call reports success but does nothing beyond the log entry: the frame count is 2
    // after two outer calls.
    EXPECT_TRUE(nestedResult);
    EXPECT_EQ(log.Count("PlayerLoop called recursively!"), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType_Error);
    EXPECT_EQ(m_Time->GetFrameCount(), 2);
    m_Behaviour->onUpdate = nullptr;
    s_Clock += 0.02;
    // A further normal frame shows that the guard against recursion was released again.
    EXPECT_EQ(Loop(), LaterFrame(1));
}

TEST_F(PlayerLoopTest, LostDeviceSkipsRenderingButKeepsUpdating)
{
    Loop();
    s_DeviceValid = false;
    LogRecorder log;
    Events expected = { "setCursorInsideWindow", "presentFrame", "resetDeviceFrameStats", "beginFrame" };
    Events update = UpdatePart(1);
    expected.insert(expected.end(), update.begin(), update.end());
    // Compared with RenderPart, this lacks OnBeforeRender, skinned meshes, video textures,
    // cameras, GUI, the end-of-frame calls and sceneEndFrame. beginFrame still gets its endFrame.
    expected.insert(expected.end(), { "processChangedTransforms", "dispatchPluginMessages", "second.Update", "handleInvalidState",
                                      "endFrame", "updatePendingResolution", "deliverQueuedGameCenterResult" });
    EXPECT_EQ(Loop(), expected);
    s_Clock += 0.02;
    EXPECT_EQ(Loop(), expected);
    EXPECT_EQ(log.Count("Skipped rendering frame because GfxDevice is in invalid state (device lost)"), 2u);
    EXPECT_EQ(log.Entries()[0].type, LogType_Log);

    // An end-of-frame call queued while the device is lost waits for the first valid frame.
    CallDelayed(&RunDelayed, PPtr<Object>(m_GameObject), 0.0f, (void*)"endOfFrame", 0.0f, nullptr, DelayedCallEndOfFrame);
    Loop();
    s_DeviceValid = true;
    Events events = Loop();
    // The call runs once, so had the lost frame run it, the count here would be 0.
    EXPECT_EQ(std::count(events.begin(), events.end(), "endOfFrame"), 1);
}

TEST_F(PlayerLoopTest, ZeroTimeScaleTellsPhysicsAndRunsNoFixedSteps)
{
    Loop();
    Loop();
    m_Time->SetTimeScale(0.0f);
    s_Clock += 0.1;
    // The clock moved 0.1 seconds, but at scale 0 no game time passes, so there is no fixed step.
    Events events = Loop();
    EXPECT_EQ(std::count(events.begin(), events.end(), "physics.OnZeroTimeStep"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b.FixedUpdate"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "physics.OnAfterFixedSteps"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b.Update"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "renderCameras"), 1);
    EXPECT_EQ(GetFrameStats()->fixedStepCount, 0);
    // The zero-time step comes after the early delayed calls and before the fixed-step block.
    auto zero = std::find(events.begin(), events.end(), "physics.OnZeroTimeStep");
    // Checks direct neighbours, so an OnBeforeFixedSteps between the two would fail as well.
    EXPECT_EQ(*(zero - 1), "delayed.4");
    EXPECT_EQ(*(zero + 1), "physics.OnAfterFixedSteps");
}

TEST_F(PlayerLoopTest, TimeAdvancesBeforeTheFrameAndInputIsProcessedBeforeTheEarlyCalls)
{
    // Static, so the captureless lambdas below can reach them; they are set again on each run.
    static TimeManager* s_Time;
    static InputManager* s_Input;
    static std::vector<std::string> s_Probes;
    s_Time = m_Time;
    s_Input = m_Input;
    s_Probes.clear();
    PlayerLoopHooks& h = GetPlayerLoopHooks();
    h.beginFrame = [] { s_Probes.push_back("begin frame " + std::to_string(s_Time->GetFrameCount())); };
    h.updateWebStreams = [] { s_Probes.push_back("streams frame " + std::to_string(s_Time->GetFrameCount())); };
    h.garbageCollectTextMeshes = [] { s_Probes.push_back(s_Input->GetAxisRaw("Horizontal") == 1.0f ? "gc processed" : "gc raw"); };
    h.updatePendingResolution = [] { s_Probes.push_back(s_Input->GetKeyDown(StringToKey("right")) ? "resolution down" : "resolution clear"); };
    h.deliverQueuedGameCenterResult = [] { s_Probes.push_back(s_Input->GetKeyDown(StringToKey("right")) ? "gamecenter down" : "gamecenter clear"); };
    h.updateVideoTextures = [] { s_Probes.push_back(OutsideDrawingFrame() ? "video outside" : "video inside"); };
    h.renderCameras = [] { s_Probes.push_back(OutsideDrawingFrame() ? "render outside" : "render inside"); };
    CallDelayed(
        [](Object*, void*) { s_Probes.push_back(s_Input->GetAxisRaw("Horizontal") == 1.0f ? "early processed" : "early raw"); },
        PPtr<Object>(m_GameObject), 0.0f, nullptr, 0.0f, nullptr, DelayedCallBeforeFixedSteps);

    m_Input->SetKeyState(StringToKey("right"), true);
    Loop();
    // The first beginFrame still sees frame 0 because time advances after it; the second
    // beginFrame of a first frame sees 1. Axes are processed between the text mesh collection and
    // the early delayed calls. The key-down state lasts through updatePendingResolution and is
    // cleared before deliverQueuedGameCenterResult.
    EXPECT_EQ(s_Probes, (Events{ "begin frame 0", "streams frame 1", "gc raw", "early processed", "video outside", "render inside",
                                 "begin frame 1", "render inside", "resolution down", "gamecenter clear" }));
}

TEST_F(PlayerLoopTest, TextFieldGainingFocusDuringTheFrameResetsInput)
{
    static InputManager* s_Input;
    s_Input = m_Input;
    Loop();
    int right = StringToKey("right");
    // Focus that was there before the frame's GUI events: keys keep their state.
    m_Input->SetTextFieldInput(true);
    m_Input->SetKeyState(right, true);
    Loop();
    EXPECT_TRUE(m_Input->GetKey(right));
    EXPECT_GT(m_Input->GetAxis("Horizontal"), 0.0f);

    // Focus taken during the GUI events of the frame.
    m_Input->SetTextFieldInput(false);
    // The key is still held from the part above, so its loss comes from the focus change inside
    // this hook.
    GetPlayerLoopHooks().processQueuedGUIEvents = [] { s_Input->SetTextFieldInput(true); };
    Loop();
    EXPECT_FALSE(m_Input->GetKey(right));
    EXPECT_EQ(m_Input->GetAxis("Horizontal"), 0.0f);

    // Focus taken before step 17 (after the fixed steps) counts as already there.
    GetPlayerLoopHooks().processQueuedGUIEvents = nullptr;
    m_Input->SetTextFieldInput(false);
    m_Input->SetKeyState(right, true);
    // OnAfterFixedSteps is the event right before the GUI events, so this is the latest recorded
    // point at which focus still counts as old.
    m_Physics->onAfterFixedSteps = [] { s_Input->SetTextFieldInput(true); };
    Loop();
    EXPECT_TRUE(m_Input->GetKey(right));
    m_Physics->onAfterFixedSteps = nullptr;
}

TEST_F(PlayerLoopTest, DelayedCallQueuedInUpdateRunsInTheNextFramesAfterUpdatePass)
{
    Loop();
    bool queued = false;
    m_Behaviour->onUpdate = [&](RecordingBehaviour& self) {
        if (queued)
            return;
        queued = true;
        CallDelayed(&RunDelayed, PPtr<Object>(&self), 0.0f, (void*)"queued", 0.0f, nullptr,
                    DelayedCallAfterUpdate | DelayedCallNextFrame);
    };
    Events frameN = Loop();
    EXPECT_EQ(std::count(frameN.begin(), frameN.end(), "queued"), 0);
    Events frameN1 = Loop();
    auto update = std::find(frameN1.begin(), frameN1.end(), "b.Update");
    auto queuedCall = std::find(frameN1.begin(), frameN1.end(), "queued");
    // Searched from Update onwards, because animationUpdate also occurs in each fixed step before
    // it.
    auto animation = std::find(update, frameN1.end(), "animationUpdate");
    // In the pass after Update, not in the one after LateUpdate.
    EXPECT_LT(update, queuedCall);
    EXPECT_LT(queuedCall, animation);
    // The pass runs twice a frame, but a one-off call is used up by the first.
    EXPECT_EQ(std::count(frameN1.begin(), frameN1.end(), "queued"), 1);
}

TEST_F(PlayerLoopTest, FrameStatsAreClearedAtTheStartOfEveryFrameButTheFirst)
{
    // Far more than a frame could add up, so a value at or above it was not cleared, and one below
    // it was.
    const uint64_t kMarker = 1ull << 60;
    GetFrameStats()->behaviourTime = kMarker;
    Loop();
    EXPECT_GE(GetFrameStats()->behaviourTime, kMarker);
    GetFrameStats()->behaviourTime = kMarker;
    GetFrameStats()->renderTime = kMarker;
    Loop();
    EXPECT_LT(GetFrameStats()->behaviourTime, kMarker);
    EXPECT_LT(GetFrameStats()->renderTime, kMarker);
    EXPECT_EQ(GetFrameStats()->fixedStepCount, 1);

    GetFrameStats()->delayedCallTime = kMarker;
    // Presenting the pending frame is enough to clear the stats, without a loop.
    PlayerPresentPendingFrame();
    EXPECT_EQ(GetFrameStats()->delayedCallTime, 0u);
}

TEST_F(PlayerLoopTest, MouseInsideScreenIncludesTheEdges)
{
    struct Case
    {
        float x, y;
        bool inside;
    };
    // With the 640 by 480 screen set above, both 0 and the full size count as inside; half a unit
    // beyond is outside.
    const Case cases[] = { { 0, 0, true }, { 640, 480, true }, { 320, 200, true }, { -0.5f, 10, false },
                           { 640.5f, 10, false }, { 10, 480.5f, false }, { 10, -1, false } };
    for (const Case& c : cases)
    {
        s_CursorInside.clear();
        m_Input->SetMousePosition(Vector2f(c.x, c.y));
        UpdateMouseInsideScreen();
        // Stops here on failure, since the next line reads element 0.
        ASSERT_EQ(s_CursorInside.size(), 1u);
        EXPECT_EQ(s_CursorInside[0], c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(PlayerLoopTest, ExtraFrameRendersCamerasAndGUIAndPresentsOnlyWhenAsked)
{
    EventLog().clear();
    PlayerRenderExtraFrame(true);
    // No update steps and no end-of-frame calls: an extra frame just draws.
    EXPECT_EQ(EventLog(), (Events{ "beginFrame", "renderCameras", "renderSceneCameras", "repaintGUI", "endFrame", "presentFrame" }));
    EventLog().clear();
    s_DeviceValid = false;
    PlayerRenderExtraFrame(false);
    // With an invalid device the drawing is left out, but the begin and end still pair up, and
    // false leaves out the present.
    EXPECT_EQ(EventLog(), (Events{ "beginFrame", "endFrame" }));

    EventLog().clear();
    s_DeviceValid = true;
    RunEndOfFrameCalls();
    EXPECT_EQ(EventLog(), (Events{ "delayed.32" }));
}
