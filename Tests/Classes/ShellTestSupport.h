/*
 * Runs the shell's own start, loop and shutdown code in a test, with counters standing where the
 * engine would be. The fixture publishes its FakeEngine through one global pointer, because the
 * installed entries capture nothing and have no other way to reach it. A test sets its inputs on
 * the engine and screen manager, chooses a last frame, calls RunApplication and then reads the
 * counters and shell state. Work in the middle of a run goes through the frame callback.
 */
#pragma once

// A shell over fake engine entries: the fake start creates the window and context as the
// graphics-device hook would, and each fake frame clears the screen surface and presents it.

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/AppController.h"
#include "Classes/EAGLSurface.h"
#include "Classes/EAGLView.h"
#include "Classes/ShellState.h"
#include "Classes/ShellWindow.h"
#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/EAGL/EAGLTestControl.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

namespace shelltest
{
// Mostly a record of the calls the shell made. requestedOrientation and onFrame are inputs; the
// orientation is read once during init, so it must be set before the application runs.
struct FakeEngine
{
    int initCount = 0;
    int startFirstLevelCount = 0;
    int frames = 0;
    int processInputCount = 0;
    std::vector<bool> pauseCalls;
    int shutdownCount = 0;
    int requestedOrientation = 0;
    // Called at the end of every fake frame with its number (from 1).
    std::function<void(int)> onFrame;
    bool windowCreated = false;
};

// Returns a reference to the pointer so that the fixture can both set and clear it. The fake
// entries dereference it without a check, so an engine must be installed before they run.
inline FakeEngine*& CurrentFakeEngine()
{
    static FakeEngine* engine = nullptr;
    return engine;
}

// The orientation is requested before the window is made, and the size the window reports is then
// handed to the screen manager.
inline void FakeInit(const char*)
{
    FakeEngine& engine = *CurrentFakeEngine();
    ++engine.initCount;
    GetScreenManager().SetRequestedOrientation(engine.requestedOrientation);
    int width = 0, height = 0, api = 0;
    engine.windowCreated = CreateWindowAndContext(nullptr, &width, &height, &api);
    GetScreenManager().SetScreenSizeDirect(width, height);
}

// Uses whichever bind function was loaded, the core one or the OES extension of GLES 1, and does
// nothing when neither is there.
inline void BindScreenFramebuffer()
{
    if (gGL.glBindFramebuffer)
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebufferName);
    else if (gGL.glBindFramebufferOES)
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, ScreenFramebufferName);
}

// Clears the whole surface to one colour.
inline void ClearScreen(float r, float g, float b)
{
    BindScreenFramebuffer();
    const EAGLSurface& surface = GetMainSurface();
    gGL.glViewport(0, 0, GLsizei(surface.width), GLsizei(surface.height));
    gGL.glClearColor(r, g, b, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
}

// The counter rises first, so the callback sees 1 for the first frame. It runs after the present,
// so anything it draws or changes cannot affect the frame just shown.
inline void FakeLoopStep()
{
    FakeEngine& engine = *CurrentFakeEngine();
    ++engine.frames;
    if (engine.windowCreated)
    {
        ClearScreen(0, 1, 0);
        PresentToScreen();
    }
    if (engine.onFrame)
        engine.onFrame(engine.frames);
}

// Resets the entries before replacing some of them, so the others do not keep functions set by an
// earlier test. Only the address of the engine is kept, so it must outlive its use.
inline void InstallFakeEngine(FakeEngine& engine)
{
    CurrentFakeEngine() = &engine;
    ResetPlayerEntryPoints();
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    entries.playerInitApplication = FakeInit;
    entries.playerStartFirstLevel = [] { ++CurrentFakeEngine()->startFirstLevelCount; };
    entries.playerLoopStep = FakeLoopStep;
    entries.playerProcessInput = [] { ++CurrentFakeEngine()->processInputCount; };
    entries.playerSetPaused = [](bool paused) { CurrentFakeEngine()->pauseCalls.push_back(paused); };
    entries.playerShutdown = [] { ++CurrentFakeEngine()->shutdownCount; };
}

// Gives null until the shell has created its GL view.
inline CAEAGLLayer* ShellLayer()
{
    EAGLView* view = GetShellGLView();
    return view ? static_cast<CAEAGLLayer*>(view->layer()) : nullptr;
}

// A fresh process for the shell: UIKit on the manual clock, a screen manager, preferences in a
// temporary folder, fake engine entries.
class ShellTest : public ::testing::Test
{
protected:
    // Some tests call TearDown and SetUp again halfway through, so this must rebuild the state by
    // itself. That is why the engine is assigned afresh before it is installed.
    void SetUp() override
    {
        ResetUIKitForTests();
        ResetShellState();
        ResetSurfaceSupportFlags();
        NSRunLoop::mainRunLoop().useManualClock(0);
        ASSERT_NE(m_Temp.Path(), "");
        UserDefaults::SetStandardPath(m_Temp.Path() + "/UserDefaults");
        CreateScreenManager();
        engine = FakeEngine();
        InstallFakeEngine(engine);
        SetTargetFrameRate(-1);
        // Termination only stops the run loop, so RunApplication returns to the test.
        SetApplicationTerminateHandler([] { NSRunLoop::mainRunLoop().stop(); });
    }
    // The controller goes first, while the screen manager and entries still exist. The engine
    // pointer is cleared only after the entries have been reset, so no fake entry is left to
    // follow a null pointer.
    void TearDown() override
    {
        controller.reset();
        ResetShellState();
        ResetPlayerEntryPoints();
        ResetTimeManagerHooks();
        SetTargetFrameRate(-1);
        GetScreenManagerHooks() = ScreenManagerHooks{};
        GetScreenSurfaceHooks() = ScreenSurfaceHooks{};
        DestroyScreenManager();
        UserDefaults::SetStandardPath("");
        CurrentFakeEngine() = nullptr;
        ResetUIKitForTests();
    }

    // UIApplicationMain with a new AppController until the run loop is stopped.
    int RunApplication()
    {
        // Kept in a member so that the controller outlives the run loop and the test can inspect
        // the shell afterwards.
        controller.reset(new AppController());
        char name[] = "shell-test";
        char* argv[] = {name, nullptr};
        return UIApplicationMain(1, argv, *controller);
    }
    // Stops the run loop at the end of the given frame.
    void StopAfterFrame(int last, std::function<void(int)> each = nullptr)
    {
        // Replaces the engine's frame callback, so a test passes its own work as each, which also
        // runs in the last frame. Comparing with >= repeats the stop request if further frames
        // still run.
        engine.onFrame = [this, last, each](int frame) {
            if (each)
                each(frame);
            if (frame >= last)
                NSRunLoop::mainRunLoop().stop();
        };
    }

    FakeEngine engine;
    std::unique_ptr<AppController> controller;
    // Lives as long as the fixture, so a second SetUp in one test uses the same preferences path
    // again.
    TempFolder m_Temp;
};
}
