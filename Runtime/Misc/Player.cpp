/*
 * Drives one frame of the game and keeps its timing. PlayerLoop presents the picture the previous
 * call rendered, begins a new frame, advances time, runs input, fixed steps, behaviours, animation
 * and physics, then renders cameras and GUI and does housekeeping. Work of other subsystems goes
 * through function pointers in s_Hooks, where a null one is skipped, while managers are looked up
 * as they are needed. s_FrameStats collects ticks from the steps until the next presentation
 * clears it, so a frame's numbers can be read between two calls.
 */
#include "Runtime/Misc/Player.h"

#include <math.h>
#include <string.h>

#include "Platform/System/SystemTime.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
PlayerLoopHooks s_Hooks = {};
FrameStats s_FrameStats = {};
bool s_InPlayerLoop = false;
bool s_OutsideDrawingFrame = false;
bool s_FirstFrame = true;

// Adds the ticks of its scope to a frame-statistics field.
class ScopedFrameTimer
{
public:
    explicit ScopedFrameTimer(uint64_t& field) : m_Field(field), m_Start(mach_absolute_time()) {}
    // Adding instead of assigning lets one field cover several passes: runs of 300 and 200 ticks
    // leave 500.
    ~ScopedFrameTimer() { m_Field += mach_absolute_time() - m_Start; }

private:
    uint64_t& m_Field;
    uint64_t m_Start;
};

void Step(void (*hook)())
{
    if (hook != NULL)
        hook();
}

bool IsDeviceValid()
{
    return s_Hooks.isDeviceValid == NULL || s_Hooks.isDeviceValid();
}

GameManager* PhysicsManager()
{
    return GetManager(ManagerTable::kPhysicsManager);
}

void DelayedCallPass(int mode)
{
    ScopedFrameTimer timer(s_FrameStats.delayedCallTime);
    DelayedCallManager* manager = GetDelayedCallManagerPtr();
    if (manager != NULL)
        manager->Update(mode);
}

// Takes the accessor, not the manager, so that it is called only once the managers are known to
// exist.
void BehaviourPass(BaseBehaviourManager& (*manager)())
{
    if (AreBehaviourManagersCreated())
        manager().Update();
}

void TimedBehaviourPass(BaseBehaviourManager& (*manager)(), uint64_t& timeField)
{
    ScopedFrameTimer timer(timeField);
    BehaviourPass(manager);
}

void AnimationUpdate()
{
    ScopedFrameTimer timer(s_FrameStats.animationTime);
    Step(s_Hooks.animationUpdate);
}

void RenderCamerasAndGUI()
{
    Step(s_Hooks.renderCameras);
    Step(s_Hooks.renderSceneCameras);
    Step(s_Hooks.repaintGUI);
}
} // namespace

PlayerLoopHooks& GetPlayerLoopHooks()
{
    return s_Hooks;
}

void ResetPlayerLoopHooks()
{
    s_Hooks = PlayerLoopHooks();
}

FrameStats* GetFrameStats()
{
    return &s_FrameStats;
}

bool OutsideDrawingFrame()
{
    return s_OutsideDrawingFrame;
}

void ResetPlayerLoopState()
{
    // Hooks stay installed; with s_FirstFrame set, the next loop skips presenting, as nothing has
    // been rendered yet, and therefore the statistics have to be cleared here.
    s_FirstFrame = true;
    s_OutsideDrawingFrame = false;
    memset(&s_FrameStats, 0, sizeof(s_FrameStats));
}

void UpdateMouseInsideScreen()
{
    InputManager* input = GetInputManagerPtr();
    Vector2f position = input != NULL ? input->GetMousePosition() : Vector2f(0.0f, 0.0f);
    int width = s_Hooks.getScreenWidth != NULL ? s_Hooks.getScreenWidth() : 0;
    int height = s_Hooks.getScreenHeight != NULL ? s_Hooks.getScreenHeight() : 0;
    // The edges count as inside: on a width of 800, x = 800 passes and 801 fails. With no screen
    // hooks the size is 0 x 0, so only position (0, 0) passes.
    bool inside = position.x >= 0.0f && position.x <= (float)width && position.y >= 0.0f && position.y <= (float)height;
    if (s_Hooks.setCursorInsideWindow != NULL)
        s_Hooks.setCursorInsideWindow(inside);
}

void PlayerPresentPendingFrame()
{
    Step(s_Hooks.presentFrame);
    Step(s_Hooks.resetDeviceFrameStats);
    memset(&s_FrameStats, 0, sizeof(s_FrameStats));
}

void PlayerRenderExtraFrame(bool present)
{
    Step(s_Hooks.beginFrame);
    if (IsDeviceValid())
        RenderCamerasAndGUI();
    Step(s_Hooks.endFrame);
    if (present)
        Step(s_Hooks.presentFrame);
}

void RunEndOfFrameCalls()
{
    // Goes to the manager directly, without DelayedCallPass, so this pass adds nothing to
    // delayedCallTime; inside the loop its ticks fall under renderTime.
    DelayedCallManager* manager = GetDelayedCallManagerPtr();
    if (manager != NULL)
        manager->Update(DelayedCallEndOfFrame);
}

bool PlayerLoop()
{
    if (s_InPlayerLoop)
    {
        ErrorString("PlayerLoop called recursively!");
        return true;
    }
    // The flag is cleared only at the bottom, so a return added in between must clear it as well,
    // or later calls would be refused as recursive.
    s_InPlayerLoop = true;
    s_OutsideDrawingFrame = true;

    UpdateMouseInsideScreen();
    if (!s_FirstFrame)
        PlayerPresentPendingFrame();
    Step(s_Hooks.beginFrame);

    TimeManager* time = GetTimeManagerPtr();
    int frameRate = CalculateFrameRate();
    if (time != NULL)
    {
        time->WaitForFrameRate(frameRate);
        time->Update();
    }

    Step(s_Hooks.updateWebStreams);
    Step(s_Hooks.updatePreloading);
    Step(s_Hooks.notifySceneInvisible);
    Step(s_Hooks.garbageCollectRenderBuffers);
    Step(s_Hooks.garbageCollectTextMeshes);

    if (InputManager* input = GetInputManagerPtr())
        input->ProcessInput();

    DelayedCallPass(DelayedCallBeforeFixedSteps);

    if (time != NULL && fabsf(time->GetTimeScale()) < 1e-6f)
    {
        if (GameManager* physics = PhysicsManager())
            physics->OnZeroTimeStep();
    }

    int fixedSteps = 0;
    // StepFixed decides how many rounds this frame gets, possibly none. With three, physics hears
    // OnBeforeFixedSteps once, ahead of the first, and fixedStepCount becomes 3. Behaviours go
    // before FixedUpdate, so what they change is there for physics in the same step.
    while (time != NULL && time->StepFixed())
    {
        if (fixedSteps == 0)
        {
            if (GameManager* physics = PhysicsManager())
                physics->OnBeforeFixedSteps();
        }
        Step(s_Hooks.audioFixedUpdate);
        TimedBehaviourPass(&GetFixedBehaviourManager, s_FrameStats.fixedBehaviourTime);
        AnimationUpdate();
        {
            ScopedFrameTimer timer(s_FrameStats.physicsTime);
            if (GameManager* physics = PhysicsManager())
                physics->FixedUpdate();
        }
        DelayedCallPass(DelayedCallFixedStep);
        fixedSteps++;
    }
    s_FrameStats.fixedStepCount = fixedSteps;
    // Called even when the loop above took no step.
    if (GameManager* physics = PhysicsManager())
        physics->OnAfterFixedSteps();

    InputManager* input = GetInputManagerPtr();
    // Remembered before GUI events and scripts run, so that the end of the frame can tell a field
    // that took the keyboard in this frame from one that already had it.
    bool textFieldInputBefore = input != NULL && input->GetTextFieldInput();

    Step(s_Hooks.processQueuedGUIEvents);
    Step(s_Hooks.navMeshUpdate);
    TimedBehaviourPass(&GetBehaviourManager, s_FrameStats.behaviourTime);
    DelayedCallPass(DelayedCallAfterUpdate);
    // Coroutines and records the managed finalizer thread let go of are freed here, once a frame.
    ProcessMainThreadReleases();

    AnimationUpdate();
    if (GameManager* physics = PhysicsManager())
        physics->OnUpdateDone();
    if (GameManager* network = GetManager(ManagerTable::kNetworkManager))
        network->NetworkUpdate();
    if (GameManager* masterServer = GetManager(ManagerTable::kMasterServerInterface))
        masterServer->NetworkUpdate();

    Step(s_Hooks.updateParticleSystems);
    TimedBehaviourPass(&GetLateBehaviourManager, s_FrameStats.behaviourTime);
    // A second pass of the same mode gives calls added by the late behaviours a chance to run in
    // this frame.
    DelayedCallPass(DelayedCallAfterUpdate);
    Step(s_Hooks.audioUpdate);
    Step(s_Hooks.updateParticleEmitters);

    if (IsDeviceValid())
    {
        if (GameManager* physics = PhysicsManager())
            physics->OnBeforeRender();
    }
    Step(s_Hooks.processChangedTransforms);
    {
        ScopedFrameTimer timer(s_FrameStats.skinningTime);
        if (IsDeviceValid() && s_Hooks.updateSkinnedMeshes != NULL)
            s_Hooks.updateSkinnedMeshes(true);
    }
    Step(s_Hooks.dispatchPluginMessages);
    BehaviourPass(&GetUpdateManager);
    if (IsDeviceValid())
        Step(s_Hooks.updateVideoTextures);

    s_OutsideDrawingFrame = false;
    // Validity is asked again at each use, since the device can be lost within a frame. An invalid
    // one skips the end-of-frame calls along with rendering, but endFrame below still closes what
    // beginFrame opened.
    if (IsDeviceValid())
    {
        ScopedFrameTimer timer(s_FrameStats.renderTime);
        RenderCamerasAndGUI();
        RunEndOfFrameCalls();
        Step(s_Hooks.sceneEndFrame);
    }
    else
    {
        LogString("Skipped rendering frame because GfxDevice is in invalid state (device lost)");
        Step(s_Hooks.handleInvalidState);
    }
    Step(s_Hooks.endFrame);

    if (s_FirstFrame)
    {
        // The first frame is shown at once; a second one is rendered for the next loop to present.
        Step(s_Hooks.presentFrame);
        PlayerRenderExtraFrame(false);
        s_FirstFrame = false;
    }

    s_OutsideDrawingFrame = true;
    Step(s_Hooks.updatePendingResolution);
    // Looked up again because scripts and rendering have run since the earlier lookup.
    input = GetInputManagerPtr();
    if (input != NULL)
    {
        input->InputEndFrame();
        // Keys held when a text field takes the keyboard must not keep driving axes.
        if (input->GetTextFieldInput() && !textFieldInputBefore)
            input->ResetInputAxes();
    }
    GetMemoryManager().FrameMaintenance();
    Step(s_Hooks.deliverQueuedGameCenterResult);

    s_OutsideDrawingFrame = false;
    s_InPlayerLoop = false;
    return true;
}
