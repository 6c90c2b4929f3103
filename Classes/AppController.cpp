/*
 * Drives the player from the application's life cycle: launch, frames, pausing, notifications and
 * shutdown. Launch installs hooks and initialises the player, then a delayed call on the main run
 * loop loads the first level and starts the frames. Frames come either from a display link or, on
 * an older system version, from a pacing thread that posts each repaint to the main thread and
 * waits for it. Both end in Repaint, which skips its work while the shared shell state says
 * paused. The destructor undoes the hooks and stops both frame sources before the shell is
 * destroyed.
 */
#include "Classes/AppController.h"

#include <chrono>
#include <cstdio>

#include "Classes/EAGLSurface.h"
#include "Classes/EAGLView.h"
#include "Classes/QuitSignals.h"
#include "Classes/ShellState.h"
#include "Classes/ShellWindow.h"
#include "Platform/EAGL/CADisplayLink.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "PlatformDependent/iPhonePlayer/Notifications/NotificationServices.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
// The controller built last. Its destructor clears this only if it still points to that object.
AppController* gAppController = nullptr;

void PrintLine(const char* text)
{
    printf("%s\n", text);
    fflush(stdout);
}

// Taken from the steady clock, so a change of the system time does not disturb the pacing.
double MonotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}

// The result lies between 1 and 60: a target of zero or below gives 30, and 120 gives 60.
int GetDisplayFrameRate()
{
    const int rate = GetTargetFrameRate();
    if (rate <= 0)
        return 30;
    return rate >= 60 ? 60 : rate;
}

// Display refreshes per frame, assuming 60 a second and rounding down: 30 gives 2, 25 gives
// int(2.4) = 2, 45 gives 1. As the rate is at most 60, the result is at least 1.
int InitialDisplayLinkFrameInterval()
{
    return int(60.0 / GetDisplayFrameRate());
}

// Unlike the initial interval this takes a rate that has not been clamped, so it guards both ends:
// 0 would divide by zero, and 120 would give int(0.5) = 0.
int DisplayLinkFrameIntervalForRate(int rate)
{
    if (rate < 1)
        return 1;
    const int interval = int(60.0 / rate);
    return interval < 1 ? 1 : interval;
}

// What is left of the frame's time. At rate 30 a frame that took 0.010 s leaves about 0.023 s. One
// late by less than 1 ms gets no sleep, but one late by more still sleeps 1 ms: 0.050 s gives
// 0.001. The rate must not be 0.
double PacingSleepSeconds(int rate, double elapsed)
{
    double remaining = 1.0 / rate - elapsed;
    if (remaining < -0.001)
        remaining = 0.001;
    return remaining > 0 ? remaining : 0;
}

void SetDisplayLinkFrameRate(int rate)
{
    // Does nothing before the link exists or when the pacing thread is in use; that thread reads
    // the rate anew for each frame.
    if (gAppController && gAppController->displayLink())
        gAppController->displayLink()->setFrameInterval(DisplayLinkFrameIntervalForRate(rate));
}

AppController* AppController::current()
{
    return gAppController;
}

AppController::AppController()
{
    gAppController = this;
}

AppController::~AppController()
{
    // Comes first because the thread's repaints run on this object, and while it winds down the
    // main run loop may still serve one. The link's callback holds this pointer too, so it is
    // invalidated next.
    stopPacingThread();
    if (m_DisplayLink)
        m_DisplayLink->invalidate();
    // The delegate and the hooks are cleared only if they are still the ones set here, so a later
    // owner's are left alone.
    if (UIAccelerometer::sharedAccelerometer().delegate() == this)
        UIAccelerometer::sharedAccelerometer().setDelegate(nullptr);
    if (GetTimeManagerHooks().targetFrameRateChanged == SetDisplayLinkFrameRate)
        GetTimeManagerHooks().targetFrameRateChanged = nullptr;
    if (GetScreenManagerHooks().requestRotationCheck == RequestRotationCheck)
        GetScreenManagerHooks().requestRotationCheck = nullptr;
    DestroyShell();
    if (gAppController == this)
        gAppController = nullptr;
}

bool AppController::isPaused() const
{
    return GetShellState().paused;
}

bool AppController::applicationDidFinishLaunchingWithOptions(UIApplication& application)
{
    PrintLine("-> applicationDidFinishLaunching()");
    const UIApplicationLaunchOptions& options = application.launchOptions();
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    // A notification that caused the launch is passed on before the player starts. The entry
    // points are optional, hence the null tests.
    if (options.localNotification && entries.receivedLocalNotification)
        entries.receivedLocalNotification(*options.localNotification);
    if (options.remoteNotification && entries.receivedRemoteNotification)
        entries.receivedRemoteNotification(*options.remoteNotification);
    UIDevice& device = UIDevice::currentDevice();
    if (!device.isGeneratingDeviceOrientationNotifications())
        device.beginGeneratingDeviceOrientationNotifications();
    startVorna(application);
    return false;
}

void AppController::startVorna(UIApplication&)
{
    SetOSVersionFlags();
    // Both hooks are set before PlayerInitApplication, so requests made during start-up already
    // reach them.
    GetTimeManagerHooks().targetFrameRateChanged = SetDisplayLinkFrameRate;
    // Start-up sets the allowed orientations before the window exists.
    GetScreenManagerHooks().requestRotationCheck = RequestRotationCheck;
    PlayerInitApplication(GetUIKitSettings().bundlePath.c_str());
    ShellState& shell = GetShellState();
    if (shell.activityIndicator)
        shell.activityIndicator->startAnimating();
    // The first level loads from the main run loop 0.1 s later, so the launch callback returns
    // first. The call holds this pointer, so the controller has to outlive the delay.
    NSRunLoop::mainRunLoop().performSelectorAfterDelay([this] { prepareRunLoop(); }, 0.1);
}

// Finishes start-up in a fixed order: the level is loaded while the splash and indicator are still
// there, then those are removed, and only then does a frame source start.
void AppController::prepareRunLoop()
{
    ShellState& shell = GetShellState();
    PlayerStartFirstLevel();
    ProbeGLExtensions();
    shell.runLoopPrepared = true;
    if (shell.activityIndicator)
        shell.activityIndicator->stopAnimating();
    if (shell.splashView)
        shell.splashView->removeFromSuperview();
    shell.splashView.reset();
    shell.activityIndicator.reset();
    // Posted by hand so that observers take up the device's present orientation without waiting
    // for it to turn.
    NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification,
                                                               &UIDevice::currentDevice());

    // An earlier link is dropped first, so a second call does not leave two of them driving
    // frames.
    if (m_DisplayLink)
        m_DisplayLink->invalidate();
    m_DisplayLink.reset();
    if (shell.osAtLeast31)
    {
        const int interval = InitialDisplayLinkFrameInterval();
        if (interval < 1)
            PrintLine("Assertion failed: animationFrameInterval >= 1");
        m_DisplayLink = CADisplayLink::displayLinkWithTarget([this](CADisplayLink&) { RepaintDisplayLink(); });
        m_DisplayLink->setFrameInterval(interval);
        m_DisplayLink->addToRunLoop(NSRunLoop::mainRunLoop(), NSDefaultRunLoopMode);
    }
    registerAccelerometer();
    if (PlayerEntryPoints& entries = GetPlayerEntryPoints(); entries.createKeyboardDelegate)
        entries.createKeyboardDelegate();
    // The fallback when no link was made. Both flags are reset before the thread starts, as it
    // reads one at once and sets the other on its way out.
    if (!m_DisplayLink && !m_PacingThread.joinable())
    {
        m_StopPacing = false;
        m_PacingDone = false;
        m_PacingThread = std::thread([this] { startRendering(); });
    }
    // Two frames are run right away instead of waiting for the link or the thread.
    Repaint();
    Repaint();
}

// Pending run loop work is drained before the frame, within limits on time and slices. The link is
// paused meanwhile, so that it does not fire again from inside the drain.
void AppController::RepaintDisplayLink()
{
    m_DisplayLink->setPaused(true);
    const NSRunLoop::DrainResult drained =
        NSRunLoop::mainRunLoop().drainSources(kRunLoopDrainSlice, kRunLoopDrainBudget, kRunLoopDrainMaxSlices);
    m_LastDrainSlices = drained.slices;
    m_LastDrainCapped = drained.capped;
    m_DisplayLink->setPaused(false);
    Repaint();
}

// Body of the pacing thread. The repaint runs on the main thread and this one blocks until it is
// done, so the elapsed time covers the whole frame and frames cannot queue up.
void AppController::startRendering()
{
    while (!m_StopPacing)
    {
        const int rate = GetDisplayFrameRate();
        const double start = MonotonicSeconds();
        NSRunLoop::mainRunLoop().performSelectorOnMainThread([this] { Repaint(); }, true);
        const double sleep = PacingSleepSeconds(rate, MonotonicSeconds() - start);
        // The stop flag is tested again, since it may have been set during the repaint; a stop
        // then need not wait out a sleep.
        if (sleep > 0 && !m_StopPacing)
            std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    // Set as the last act, which lets stopPacingThread leave its loop and join.
    m_PacingDone = true;
}

// To be called on the main thread, whose run loop it keeps turning in steps of up to 1 ms until
// the thread reports that it is done. Joining straight away could deadlock: the thread would wait
// for a repaint and the main thread for the thread.
void AppController::stopPacingThread()
{
    if (!m_PacingThread.joinable())
        return;
    m_StopPacing = true;
    // The thread may be waiting for a repaint that only the main run loop serves.
    while (!m_PacingDone)
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.001, true);
    m_PacingThread.join();
}

// One frame on the main thread: restore the surface if needed, process input, step the player,
// then look at orientation requests.
void AppController::Repaint()
{
    ShellState& shell = GetShellState();
    // A quit signal is acted on by the next frame step, paused or not.
    if (shell.paused && QuitSignalReceived() == 0)
        return;
    EAGLSurface& surface = GetMainSurface();
    // The shell counts the surface as created but its renderbuffer is gone, so it is made again
    // from the view before anything is drawn.
    if (shell.surfaceCreated && surface.colorRenderbuffer == 0 && shell.glView)
    {
        CreateSurface(shell.glView.get(), &surface);
        RunSuppressedFrames(1);
    }
    PlayerProcessInput();
    PlayerLoopStep();
    CheckOrientationRequest();
    // Until a first sample arrives, registration is repeated every 90 frames. The counter is set
    // to 90 and lowered in the same frame, so it reaches 0 on the 90th frame and the 91st
    // registers again, about 3 s later at 30 frames a second.
    if (GetAccelerometerFrequency() > 0 && !m_AccelerometerActive)
    {
        if (m_AccelerometerWatchdog <= 0)
        {
            PrintLine("-> force accelerometer registration");
            registerAccelerometer();
            m_AccelerometerWatchdog = 90;
        }
        --m_AccelerometerWatchdog;
    }
}

// The delegate is taken off while the interval changes and then set again. The interval is in
// seconds, 1/60 for a frequency of 60; a frequency of 0 or less means no registration and avoids
// the division.
void AppController::registerAccelerometer()
{
    const int frequency = GetAccelerometerFrequency();
    if (frequency <= 0)
        return;
    UIAccelerometer& accelerometer = UIAccelerometer::sharedAccelerometer();
    accelerometer.setDelegate(nullptr);
    accelerometer.setUpdateInterval(1.0 / frequency);
    accelerometer.setDelegate(this);
}

void AppController::accelerometerDidAccelerate(UIAccelerometer&, const UIAcceleration& acceleration)
{
    if (GetPlayerEntryPoints().queueAcceleration)
        GetPlayerEntryPoints().queueAcceleration(float(acceleration.x), float(acceleration.y), float(acceleration.z),
                                                 acceleration.timestamp);
    // Set even if no entry point takes the sample: one delivery proves the registration works and
    // ends the retries in Repaint.
    m_AccelerometerActive = true;
}

// From here on Repaint returns early, unless a quit signal has come in.
void AppController::applicationWillResignActive(UIApplication&)
{
    PrintLine("-> applicationWillResignActive()");
    PlayerSetPaused(true);
    GetShellState().paused = true;
}

void AppController::applicationDidBecomeActive(UIApplication&)
{
    PrintLine("-> applicationDidBecomeActive()");
    ShellState& shell = GetShellState();
    // The player is resumed only after an actual pause, since becoming active need not follow one.
    if (shell.paused)
        PlayerSetPaused(false);
    shell.paused = false;
}

void AppController::applicationWillTerminate(UIApplication&)
{
    PrintLine("-> applicationWillTerminate()");
    PlayerShutdown();
}

void AppController::applicationDidReceiveLocalNotification(UIApplication&, const UILocalNotification& notification)
{
    if (GetPlayerEntryPoints().receivedLocalNotification)
        GetPlayerEntryPoints().receivedLocalNotification(notification);
}

void AppController::applicationDidReceiveRemoteNotification(UIApplication&, const PropertyListValue& userInfo)
{
    if (GetPlayerEntryPoints().receivedRemoteNotification)
        GetPlayerEntryPoints().receivedRemoteNotification(userInfo);
}

void AppController::applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::vector<uint8_t>& deviceToken)
{
    DidRegisterForRemoteNotifications(deviceToken);
}

void AppController::applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication&, const NSError& error)
{
    // A missing description is passed as null; otherwise the pointer refers to the string inside
    // error.
    DidFailToRegisterForRemoteNotifications(error.localizedDescription ? &*error.localizedDescription : nullptr);
}

void AppController::applicationDidReceiveMemoryWarning(UIApplication&)
{
    // The warning is logged and nothing is released here.
    PrintLine("WARNING -> applicationDidReceiveMemoryWarning()");
}

void AppController::applicationDidEnterBackground(UIApplication&)
{
    PrintLine("-> applicationDidEnterBackground()");
}

void AppController::applicationWillEnterForeground(UIApplication&)
{
    PrintLine("-> applicationWillEnterForeground()");
}

unsigned AppController::applicationSupportedInterfaceOrientationsForWindow(UIApplication&, UIWindow*)
{
    // 30 is binary 11110, so bits 1 to 4 are set, and the answer is the same for any window.
    return 30;
}
