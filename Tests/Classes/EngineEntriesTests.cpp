/*
 * Checks a few engine entry functions directly and then runs the whole player on the sample data
 * in child processes. A scenario redirects the output, sets up a manual clock, puts a scripted
 * step around the engine's loop step and enters the run loop, from which it does not return. The
 * child ends with code 0 through the player's own quit or terminate path, or with code 3 when a
 * scenario check fails. The parent waits for it in EXPECT_EXIT and then reads the output file from
 * a folder that both processes share.
 */
#include "Classes/EngineEntries.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

#include "Classes/AppController.h"
#include "Classes/EAGLSurface.h"
#include "Classes/EAGLView.h"
#include "Classes/QuitSignals.h"
#include "Classes/ScreenCapture.h"
#include "Classes/ShellState.h"
#include "Classes/ShellWindow.h"
#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/EAGL/EAGLTestControl.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/CoreMotion/CoreMotionTestControl.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "PlatformDependent/iPhonePlayer/RemoteNotificationData.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Tests/Classes/PlayerTestSupport.h"

#include <gtest/gtest.h>

TEST(EngineEntries, DefaultScreenOrientationGivesTheRequestedOne)
{
    // Pairs of default and requested orientation. The two numberings differ, for example 1 gives 2
    // and 4 gives 5, and values outside the known ones, such as 7 and -1, give 0 just as 5 does.
    const int expected[][2] = {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : expected)
        EXPECT_EQ(c[1], RequestedOrientationForDefault(c[0])) << c[0];
}

TEST(EngineEntries, LoopScreenHooksReadTheScreenManagerAndSurviveItsEnd)
{
    TempFolder temp;
    // Keeps the preferences written during this test in the temporary folder.
    UserDefaults::SetStandardPath(temp.Path() + "/UserDefaults");
    CreateScreenManager();
    ScreenManager* screen = GetScreenManagerPtr();
    screen->SetScreenSizeDirect(320, 480);
    PlayerLoopHooks hooks = {};
    FillScreenManagerLoopHooks(hooks);
    EXPECT_EQ(320, hooks.getScreenWidth());
    hooks.setCursorInsideWindow(true);
    EXPECT_TRUE(screen->GetCursorInsideWindow());
    screen->RequestResolution(600, 400, false, 0);
    // Applies the pending request. Asking a 320 by 480 screen for 600 by 400 gives a width of 400,
    // not 600.
    hooks.updatePendingResolution();
    EXPECT_EQ(400, hooks.getScreenWidth());
    DestroyScreenManager();
    // The hooks stay installed after the manager is gone, so they have to cope without it: sizes
    // read as 0 and the other two calls return without effect.
    EXPECT_EQ(0, hooks.getScreenWidth());
    EXPECT_EQ(0, hooks.getScreenHeight());
    hooks.updatePendingResolution();
    hooks.setCursorInsideWindow(false);
    UserDefaults::SetStandardPath("");
}

TEST(EngineEntries, AntiAliasingGivesAtMostFourSamples)
{
    // Counts above 4 come down to 4 and negative ones go up to 0; 2 passes unchanged.
    const int expected[][2] = {{8, 4}, {4, 4}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : expected)
        EXPECT_EQ(c[1], ClampMSAASamples(c[0])) << c[0];
}

namespace
{
// Environment variable through which the child process learns the parent's folder.
const char* const kScenarioFolder = "VORNA_PLAYER_SCENARIO_FOLDER";

// The engine's own loop step, kept here so that the scripted step can call it.
void (*s_EngineLoopStep)() = nullptr;
// Receives the player's frame count after each step that advanced it.
std::function<void(int)> s_AfterFrame;
// Raised by a scenario's script to end the run; it takes effect at the start of the next loop
// step.
bool s_QuitBeforeNextFrame = false;

// Leaves with a code other than the 0 that the tests expect. _exit runs no exit handlers and
// flushes no streams, hence the explicit flush of the message.
[[noreturn]] void FailScenario(const std::string& why)
{
    fprintf(stderr, "scenario failed: %s\n", why.c_str());
    fflush(stderr);
    _exit(3);
}

// Stands in for the engine's loop step. A quit request is made before the real step so that this
// very step can act on it. The script is called only if the frame count has changed, so a step
// that runs no frame does not repeat the actions of the last one.
void ScriptedLoopStep()
{
    if (s_QuitBeforeNextFrame)
        GetInputManager().SetQuitRequested(true);
    const int before = GetPlayerFrameCount();
    s_EngineLoopStep();
    if (GetPlayerFrameCount() != before && s_AfterFrame)
        s_AfterFrame(GetPlayerFrameCount());
}

int PresentedFrames()
{
    EAGLView* view = GetShellGLView();
    // -1 for a missing view keeps that case apart from a view that has presented nothing yet.
    return view ? EAGLPresentedFrameCount(*static_cast<CAEAGLLayer*>(view->layer())) : -1;
}

// The whole player in this process on the sample data with a manual clock; s_AfterFrame
// scripts it. The process ends through the player's quit or the application's terminate.
[[noreturn]] void RunPlayerScenario()
{
    AppController controller;
    char name[] = "vorna-player";
    char* argv[] = {name, nullptr};
    UIApplicationMain(1, argv, controller);
    // Both expected ways out end the process inside UIApplicationMain, so getting here is already
    // a failure.
    FailScenario("the run loop ended without the quit path");
}

void StartScenario(const std::string& folder)
{
    const int out = open((folder + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Replacing the descriptor itself catches everything written to standard output, whichever
    // code in the process writes it.
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
        FailScenario("no output file");
    // A stream that goes to a file is normally fully buffered. Line buffering keeps the finished
    // lines even when the process ends through _exit.
    setvbuf(stdout, nullptr, _IOLBF, 0);

    UIKitSettings& ui = GetUIKitSettings();
    ui.bundlePath = TestBuildFolder();
    ui.showWindow = false;
    UserDefaults::SetStandardPath(folder + "/UserDefaults");
    NSRunLoop::mainRunLoop().useManualClock(0);

    // The order matters here: installing fills in the loop step, which is then saved and replaced.
    // Installing later would overwrite the scripted step, and saving after the replacement would
    // make that step call itself.
    InstallPlayerEntryPoints(PlayerStartupSettings());
    s_EngineLoopStep = GetPlayerEntryPoints().playerLoopStep;
    GetPlayerEntryPoints().playerLoopStep = ScriptedLoopStep;
}

// Pause and resume, then a requested landscape orientation, then the quit request.
void RunPauseAndTurnScenario(const std::string& folder)
{
    StartScenario(folder);
    // Static so that the delayed block can still read it after the frame callback has returned.
    static int presentsAtPause = -1;
    s_AfterFrame = [](int frame) {
        if (frame == 5)
        {
            presentsAtPause = PresentedFrames();
            PostApplicationResignActive();
            // Called half a second into the pause on the run loop's clock. The frame count and the
            // present count must both stand where they were at frame 5.
            NSRunLoop::mainRunLoop().performSelectorAfterDelay(
                [] {
                    if (GetPlayerFrameCount() != 5)
                        FailScenario("frames ran while paused: " + std::to_string(GetPlayerFrameCount()));
                    if (PresentedFrames() != presentsAtPause)
                        FailScenario("the surface was presented while paused");
                    if (GetPlayerPause() != 2)
                        FailScenario("pause state " + std::to_string(GetPlayerPause()));
                    PostApplicationMemoryWarning();
                    // Lets frames run again; the script's next stage waits for frame 6.
                    PostApplicationBecomeActive();
                },
                0.5);
        }
        else if (frame == 6)
        {
            if (GetPlayerPause() != 0)
                FailScenario("not resumed");
            // Confirms the size before the turn, so that the swapped size found later is known to
            // be the effect of the orientation request.
            if (GetScreenManager().GetWidth() != 320 || GetScreenManager().GetHeight() != 480)
                FailScenario("the portrait screen is not 320x480");
            GetScreenManager().SetRequestedOrientation(3);
        }
        else if (frame >= 7 && GetShellState().presentSuppressed == false && !s_QuitBeforeNextFrame)
        {
            // Reached at the first frame from 7 on at which presents are no longer suppressed, so
            // the turn may take several frames. The screen manager and the surface must then both
            // have gone from 320 by 480 to 480 by 320.
            if (GetScreenManager().GetWidth() != 480 || GetScreenManager().GetHeight() != 320)
                FailScenario("after the turn the screen is " + std::to_string(GetScreenManager().GetWidth()) + "x" +
                             std::to_string(GetScreenManager().GetHeight()));
            if (GetMainSurface().width != 480 || GetMainSurface().height != 320)
                FailScenario("the surface did not turn");
            // Besides asking for the quit, this keeps the branch above from being entered again.
            s_QuitBeforeNextFrame = true;
        }
    };
    RunPlayerScenario();
}

void RunTerminateScenario(const std::string& folder)
{
    StartScenario(folder);
    s_AfterFrame = [](int frame) {
        if (frame == 3)
            PostApplicationTerminate();
        // The terminate posted after frame 3 has to end the process before another frame
        // completes.
        if (frame > 3)
            FailScenario("a frame ran after the terminate");
    };
    RunPlayerScenario();
}

// A quit signal after frame 3, with a preference set that only the quit path saves.
void RunQuitSignalScenario(const std::string& folder)
{
    StartScenario(folder);
    InstallQuitSignalHandlers();
    s_AfterFrame = [](int frame) {
        if (frame == 3)
        {
            // Set immediately before the signal, so that the value can be on disk afterwards only
            // if the quit path has saved it.
            PlayerPrefs::SetInt("quitBySignal", 7);
            // raise returns only after the handler has run, so the signal has been taken before
            // the next loop step begins.
            raise(SIGTERM);
        }
        if (frame > 3)
            FailScenario("a frame ran after the quit signal");
    };
    RunPlayerScenario();
}

// Launched from a local and a remote notification with the gyroscope asked for at start; one more
// local notification arrives while frames run.
void RunNotificationLaunchScenario(const std::string& folder)
{
    StartScenario(folder);
    // Both calls come before the launch, because the gyroscope must already be running at the
    // first frame.
    SetGyroAvailable(true);
    SetGyroscopeAtStart(true);
    UIApplicationLaunchOptions options;
    UILocalNotification opened;
    opened.alertBody = "opened";
    options.localNotification = std::make_shared<UILocalNotification>(opened);
    // A remote notification's payload holds its alert under the aps key; the text given there must
    // come back as the alert body.
    options.remoteNotification = PropertyListValue::Dictionary(
        {{PropertyListValue::String("aps"),
          PropertyListValue::Dictionary({{PropertyListValue::String("alert"), PropertyListValue::String("pushed")}})}});
    // Has to be in place before the run loop starts, as the launch is what picks the options up.
    SetApplicationLaunchOptions(options);
    s_AfterFrame = [](int frame) {
        if (frame == 1)
        {
            if (!IsGyroscopeEnabled())
                FailScenario("the gyroscope did not start with the player");
            if (GetLocalNotificationCount() != 1 || GetRemoteNotificationCount() != 1)
                FailScenario("the launch notifications were not kept");
            if (CopyRemoteNotification(0)->alertBody != "pushed")
                FailScenario("the remote notification's alert is lost");
            UILocalNotification later;
            later.alertBody = "later";
            // Delivered while the player runs. By frame 3 it must stand at index 1, behind the
            // notification from the launch at index 0, with neither replacing the other.
            PostLocalNotificationDelivery(later);
        }
        else if (frame == 3)
        {
            if (GetLocalNotificationCount() != 2 || *CopyLocalNotification(0)->alertBody != "opened" ||
                *CopyLocalNotification(1)->alertBody != "later")
                FailScenario("the delivered notification was not kept after the launch one");
            s_QuitBeforeNextFrame = true;
        }
    };
    RunPlayerScenario();
}

// After frame 2 the device clears the screen and presents it; the capture's corner and centre
// pixels go to the output.
void RunClearAndCaptureScenario(const std::string& folder)
{
    StartScenario(folder);
    s_AfterFrame = [](int frame) {
        if (frame != 2)
            return;
        // Three different colour values, so that exchanged channels would show in the output.
        const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
        GetGfxDevice().Clear(kGfxClearAll, color, 1.0f, 0);
        GetGfxDevice().PresentFrame();
        std::vector<unsigned char> rgba;
        int width = 0, height = 0;
        // Captured in the same callback as the clear and the present, before another frame can
        // draw over them.
        if (!ReadScreenSurfacePixels(&rgba, &width, &height))
            FailScenario("no capture");
        // Byte offsets of the corner and the centre pixel. On a 320 by 480 screen the centre is at
        // (240 * 320 + 160) * 4 = 307840.
        for (size_t at : {size_t(0), (size_t(height / 2) * size_t(width) + size_t(width / 2)) * 4})
            printf("capture pixel %d %d %d %d\n", rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]);
        printf("renderer kind %d\n", int(GetGfxDevice().GetRenderer()));
        s_QuitBeforeNextFrame = true;
    };
    RunPlayerScenario();
}

// A finger down on the sample menu's button after frame 3 and up after frame 5, at the given
// point (window points, y down).
void RunMenuTapScenario(const std::string& folder, float upX, float upY)
{
    StartScenario(folder);
    static CGPoint s_Up;
    // Assigned apart from the declaration, because a static's initialiser would take only the
    // first call's point.
    s_Up = CGPointMake(upX, upY);
    s_AfterFrame = [](int frame) {
        // The press and the release carry the same touch number, 1, which makes them one finger's
        // gesture. The two frames between them let the menu see the button held, and the three
        // after the release leave it time to answer before the quit.
        if (frame == 3)
            PostTouchEvent({{1, UITouchPhaseBegan, CGPointMake(70, 56)}});
        else if (frame == 5)
            PostTouchEvent({{1, UITouchPhaseEnded, s_Up}});
        else if (frame == 8)
        {
            printf("menu tap done\n");
            s_QuitBeforeNextFrame = true;
        }
    };
    RunPlayerScenario();
}

// Bright pixels of the captured screen inside a rectangle given in window points, y down.
int BrightPixelsIn(int x0, int y0, int x1, int y1)
{
    // Takes window points as pixel positions, which holds while the surface has one pixel per
    // point, as the 320 by 480 screen here does.
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!ReadScreenSurfacePixels(&rgba, &width, &height))
        FailScenario("no capture");
    int count = 0;
    for (int y = y0; y < y1 && y < height; ++y)
        for (int x = x0; x < x1 && x < width; ++x)
        {
            const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
            // All three channels must be high, so white text counts while a strong single colour
            // does not.
            if (rgba[at] > 200 && rgba[at + 1] > 200 && rgba[at + 2] > 200)
                ++count;
        }
    return count;
}

// The sample form: a tap on its text field, text typed on the keyboard stand-in and the return
// key; a tap on the toggle; the window dragged by 30, 30 points.
void RunFormScenario(const std::string& folder)
{
    StartScenario(folder);
    s_AfterFrame = [](int frame) {
        switch (frame)
        {
        case 3:
            // The same rectangle is counted again at frame 11. It covers the place where the typed
            // text will appear, so it should hold no bright pixels yet.
            printf("field text pixels before %d\n", BrightPixelsIn(66, 342, 158, 366));
            PostTouchEvent({{1, UITouchPhaseBegan, CGPointMake(60, 354)}});
            break;
        case 4:
            PostTouchEvent({{1, UITouchPhaseEnded, CGPointMake(60, 354)}});
            break;
        case 6:
            // The leading space matters: the field already holds Vorna, and the result is expected
            // to read Vorna rocks.
            PostKeyboardText(" rocks");
            break;
        case 9:
            PostKeyboardReturn();
            break;
        case 11:
            printf("field text pixels after %d\n", BrightPixelsIn(66, 342, 158, 366));
            // Each gesture gets a touch number of its own, 1 for the field, 2 for the toggle and 3
            // for the window.
            PostTouchEvent({{2, UITouchPhaseBegan, CGPointMake(60, 424)}});
            break;
        case 12:
            PostTouchEvent({{2, UITouchPhaseEnded, CGPointMake(60, 424)}});
            break;
        case 14:
            PostTouchEvent({{3, UITouchPhaseBegan, CGPointMake(200, 390)}});
            break;
        case 15:
            // Moves by 30 points both ways, from 200, 390 to 230, 420. The form reports the window
            // at 200, 370 afterwards, so it started at 170, 340.
            PostTouchEvent({{3, UITouchPhaseMoved, CGPointMake(230, 420)}});
            break;
        case 16:
            PostTouchEvent({{3, UITouchPhaseEnded, CGPointMake(230, 420)}});
            break;
        case 19:
            printf("form done\n");
            s_QuitBeforeNextFrame = true;
            break;
        default:
            break;
        }
    };
    RunPlayerScenario();
}

// The death test's child runs the test body again: it takes the parent's folder.
class ScenarioFolder
{
public:
    ScenarioFolder()
    {
        // In this style the child starts the test program afresh and runs the test body up to the
        // death statement, so this constructor runs in both processes. It has to be set before
        // EXPECT_EXIT is reached.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Set in the child, which inherits the parent's environment; the child uses the path but
        // does not own the folder.
        if (const char* given = getenv(kScenarioFolder))
            m_Path = given;
        else
        {
            m_Temp.reset(new TempFolder());
            m_Path = m_Temp->Path();
            // Exported before the child is started, so that both processes work on the same
            // folder.
            setenv(kScenarioFolder, m_Path.c_str(), 1);
        }
    }
    ~ScenarioFolder()
    {
        // Only the owner clears the variable. If it stayed set, the next ScenarioFolder in this
        // process would take the old path for its own.
        if (m_Temp)
            unsetenv(kScenarioFolder);
    }
    const std::string& Path() const { return m_Path; }
    // Meant for the parent once EXPECT_EXIT has returned, when the child has finished writing.
    std::string Output() const
    {
        std::string out;
        ReadStringFromFile(&out, m_Path + "/out.txt");
        return out;
    }

private:
    std::unique_ptr<TempFolder> m_Temp;
    std::string m_Path;
};
}

TEST(EngineEntries, PauseResumeAndTurnWithTheSampleData)
{
    ScenarioFolder folder;
    // Code 0 can be told apart from a failed scenario check, which exits with 3.
    EXPECT_EXIT(RunPauseAndTurnScenario(folder.Path()), testing::ExitedWithCode(0), "");
    const std::string out = folder.Output();
    EXPECT_TRUE(playertest::HasLinesInOrder(out, {"-> applicationDidFinishLaunching()", "SampleLogger: Start",
                                                  "-> applicationWillResignActive()",
                                                  "SampleLogger: OnApplicationPause(true)",
                                                  "WARNING -> applicationDidReceiveMemoryWarning()",
                                                  "-> applicationDidBecomeActive()",
                                                  "SampleLogger: OnApplicationPause(false)",
                                                  "SampleLogger: OnApplicationQuit"}));
    // Searching again from just after the first match shows that the pause was announced only
    // once.
    const size_t firstPause = out.find("SampleLogger: OnApplicationPause(true)");
    EXPECT_EQ(std::string::npos, out.find("SampleLogger: OnApplicationPause(true)", firstPause + 1));
    // The sample logs through the engine's log, which names the call's place after each message.
    EXPECT_NE(std::string::npos, out.find("SampleLogger: Start\n \n(Filename: "));
}

TEST(EngineEntries, AQuitSignalQuitsThroughTheQuitPathBeforeTheNextFrame)
{
    ScenarioFolder folder;
    EXPECT_EXIT(RunQuitSignalScenario(folder.Path()), testing::ExitedWithCode(0), "");
    // The count of 3 updates shows that no frame came between the signal and the quit.
    EXPECT_TRUE(playertest::HasLinesInOrder(folder.Output(), {"SampleLogger: Start",
                                                              "SampleLogger: OnApplicationQuit after 3 updates"}));
    // Reads the preferences from the child's file, so the value has to have been written out
    // before that process ended.
    UserDefaults saved(folder.Path() + "/UserDefaults");
    UserDefaultsValue value;
    ASSERT_TRUE(saved.ValueForKey("quitBySignal", &value));
    EXPECT_EQ(7, value.IntValue());
}

TEST(EngineEntries, TerminateCleansUpAndEndsTheProcess)
{
    ScenarioFolder folder;
    EXPECT_EXIT(RunTerminateScenario(folder.Path()), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(playertest::HasLinesInOrder(folder.Output(), {"SampleLogger: Start", "-> applicationWillTerminate()",
                                                              "SampleLogger: OnApplicationQuit after 3 updates"}));
}

TEST(EngineEntries, LaunchNotificationsAndTheGyroscopeAtStartReachTheInputLayer)
{
    ScenarioFolder folder;
    EXPECT_EXIT(RunNotificationLaunchScenario(folder.Path()), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(playertest::HasLinesInOrder(folder.Output(), {"SampleLogger: Start", "SampleLogger: OnApplicationQuit"}));
}

TEST(EngineEntries, AClearBeforeThePresentIsWhatTheCaptureShows)
{
    ScenarioFolder folder;
    EXPECT_EXIT(RunClearAndCaptureScenario(folder.Path()), testing::ExitedWithCode(0), "");
    const std::string out = folder.Output();
    EXPECT_TRUE(playertest::HasLinesInOrder(out, {"Creating OpenGLES2.0 graphics device", "SampleLogger: Start",
                                                  "renderer kind 8"}));
    EXPECT_EQ(std::string::npos, out.find("OpenGLES error"));
    size_t at = 0;
    int pixels = 0;
    // Goes through the printed pixels one by one; moving on by one character keeps the search from
    // finding the same line again.
    while ((at = out.find("capture pixel ", at)) != std::string::npos)
    {
        int rgba[4] = {0, 0, 0, 0};
        ASSERT_EQ(4, sscanf(out.c_str() + at, "capture pixel %d %d %d %d", &rgba[0], &rgba[1], &rgba[2], &rgba[3]));
        // 0.25, 0.5 and 0.75 of 255 are 63.75, 127.5 and 191.25. The tolerance of 1 allows for
        // either way of rounding.
        EXPECT_NEAR(64, rgba[0], 1);
        EXPECT_NEAR(128, rgba[1], 1);
        EXPECT_NEAR(191, rgba[2], 1);
        EXPECT_EQ(255, rgba[3]);
        ++pixels;
        ++at;
    }
    // Without this count the test would pass if no pixel line had been printed at all.
    EXPECT_EQ(2, pixels);
}

TEST(EngineEntries, ATapOnTheSampleMenusButtonCountsOncePressedOnItAndReleasedOutsideNothing)
{
    {
        ScenarioFolder folder;
        // Pressed and released at the same point on the button, which must count as exactly one
        // press.
        EXPECT_EXIT(RunMenuTapScenario(folder.Path(), 70, 56), testing::ExitedWithCode(0), "");
        const std::string out = folder.Output();
        EXPECT_TRUE(playertest::HasLinesInOrder(out, {"SampleLogger: Start", "SampleMenu: pressed 1", "menu tap done"})) << out;
        EXPECT_EQ(std::string::npos, out.find("SampleMenu: pressed 2"));
    }
    {
        ScenarioFolder folder;
        // The finger goes down on the button but comes up at 300, 400, outside it, so no press may
        // be reported.
        EXPECT_EXIT(RunMenuTapScenario(folder.Path(), 300, 400), testing::ExitedWithCode(0), "");
        const std::string out = folder.Output();
        EXPECT_TRUE(playertest::HasLinesInOrder(out, {"SampleLogger: Start", "menu tap done"})) << out;
        EXPECT_EQ(std::string::npos, out.find("SampleMenu: pressed"));
    }
}

TEST(EngineEntries, TheSampleFormTakesTypedTextATogglesTapAndAWindowDrag)
{
    ScenarioFolder folder;
    EXPECT_EXIT(RunFormScenario(folder.Path()), testing::ExitedWithCode(0), "");
    const std::string out = folder.Output();
    EXPECT_TRUE(playertest::HasLinesInOrder(out, {"SampleLogger: Start", "SampleForm: field Vorna rocks",
                                                  "SampleForm: field done Vorna rocks", "SampleForm: sound on",
                                                  "SampleForm: window at 200 370", "form done"}))
        << out;
    const size_t done = out.find("SampleForm: field done");
    // The return key must finish the field only once.
    EXPECT_EQ(std::string::npos, out.find("SampleForm: field done", done + 1)) << out;
    // A toggle that took the one tap twice would switch back and print this.
    EXPECT_EQ(std::string::npos, out.find("SampleForm: sound off")) << out;
    int before = -1, after = -1;
    sscanf(out.c_str() + out.find("field text pixels before"), "field text pixels before %d", &before);
    sscanf(out.c_str() + out.find("field text pixels after"), "field text pixels after %d", &after);
    EXPECT_EQ(0, before) << out;
    // A loose lower bound, so the check does not depend on the exact shape of the letters.
    EXPECT_GT(after, 20) << out;
}
