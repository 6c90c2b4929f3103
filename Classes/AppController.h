#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "Platform/UIKit/UIAccelerometer.h"
#include "Platform/UIKit/UIApplication.h"

class CADisplayLink;

// The target frame rate as frames are paced: 30 for 0 or less, at most 60.
int GetDisplayFrameRate();
// The display link's interval at run-loop preparation: 60 / GetDisplayFrameRate, truncated.
int InitialDisplayLinkFrameInterval();
// The display link's interval for a run-time target rate: 1 below 1, else 60 / rate truncated
// and at least 1 (the 30-to-60 range does not apply).
int DisplayLinkFrameIntervalForRate(int rate);
// What the pacing thread sleeps after a frame that took `elapsed` seconds at `rate`: 0 for none.
double PacingSleepSeconds(int rate, double elapsed);
// Re-paces the display link for a new target frame rate (the engine's target-frame-rate hook).
void SetDisplayLinkFrameRate(int rate);

// The run-loop drain before each display-link frame: 1 ms slices while sources are handled, but
// at most one display refresh and this many slices, so a busy source cannot starve frames.
const double kRunLoopDrainSlice = 0.001;
const double kRunLoopDrainBudget = 1.0 / 60;
const int kRunLoopDrainMaxSlices = 16;

// The application delegate: starts the engine, paces frames and forwards life-cycle changes and
// accelerometer samples to the engine entries.
class AppController : public UIApplicationDelegate, public UIAccelerometerDelegate
{
public:
    AppController();
    ~AppController() override;

    bool applicationDidFinishLaunchingWithOptions(UIApplication& application) override;
    void applicationDidBecomeActive(UIApplication& application) override;
    void applicationWillResignActive(UIApplication& application) override;
    void applicationDidEnterBackground(UIApplication& application) override;
    void applicationWillEnterForeground(UIApplication& application) override;
    void applicationWillTerminate(UIApplication& application) override;
    void applicationDidReceiveMemoryWarning(UIApplication& application) override;
    void applicationDidReceiveLocalNotification(UIApplication& application,
                                                const UILocalNotification& notification) override;
    void applicationDidReceiveRemoteNotification(UIApplication& application, const PropertyListValue& userInfo) override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication& application,
                                                                     const std::vector<uint8_t>& deviceToken) override;
    void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication& application, const NSError& error) override;
    unsigned applicationSupportedInterfaceOrientationsForWindow(UIApplication& application, UIWindow* window) override;

    void startVorna(UIApplication& application);
    void prepareRunLoop();
    void RepaintDisplayLink();
    void Repaint();
    void registerAccelerometer();
    void accelerometerDidAccelerate(UIAccelerometer& accelerometer, const UIAcceleration& acceleration) override;

    // Null when the pacing thread paces frames or before run-loop preparation.
    CADisplayLink* displayLink() const { return m_DisplayLink.get(); }
    bool isPaused() const;
    bool isAccelerometerActive() const { return m_AccelerometerActive; }
    int accelerometerWatchdog() const { return m_AccelerometerWatchdog; }
    // Slices of the last drain and whether it was cut short.
    int lastDrainSlices() const { return m_LastDrainSlices; }
    bool lastDrainCapped() const { return m_LastDrainCapped; }
    bool hasPacingThread() const { return m_PacingThread.joinable(); }

    // The delegate UIKit launched, or null.
    static AppController* current();

private:
    void startRendering();
    void stopPacingThread();

    std::unique_ptr<CADisplayLink> m_DisplayLink;
    std::thread m_PacingThread;
    std::atomic<bool> m_StopPacing{false};
    std::atomic<bool> m_PacingDone{false};
    bool m_AccelerometerActive = false;
    int m_AccelerometerWatchdog = 90;
    int m_LastDrainSlices = 0;
    bool m_LastDrainCapped = false;
};
