#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/PropertyList.h"
#include "Platform/UIKit/UIDevice.h"

class UIApplication;
struct UILocalNotification;

// What the application was launched for: a local notification the person opened it from
// (UIApplicationLaunchOptionsLocalNotificationKey) and a remote one's payload
// (UIApplicationLaunchOptionsRemoteNotificationKey); each null when absent.
struct UIApplicationLaunchOptions
{
    std::shared_ptr<const UILocalNotification> localNotification;
    PropertyListRef remoteNotification;
};
class UIWindow;

// What a failed OS request reports.
struct NSError
{
    std::optional<std::string> localizedDescription;
    std::string domain;
    int code = 0;
};

enum UIApplicationState
{
    UIApplicationStateActive = 0,
    UIApplicationStateInactive = 1,
    UIApplicationStateBackground = 2,
};

// The life-cycle callbacks, each on the main thread from the main run loop.
class UIApplicationDelegate
{
public:
    virtual ~UIApplicationDelegate() = default;
    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication& application) { return true; }
    virtual void applicationDidBecomeActive(UIApplication& application) {}
    virtual void applicationWillResignActive(UIApplication& application) {}
    virtual void applicationDidEnterBackground(UIApplication& application) {}
    virtual void applicationWillEnterForeground(UIApplication& application) {}
    // After it returns the process ends (see SetApplicationTerminateHandler).
    virtual void applicationWillTerminate(UIApplication& application) {}
    virtual void applicationDidReceiveMemoryWarning(UIApplication& application) {}
    // A notification delivered while the application runs.
    virtual void applicationDidReceiveLocalNotification(UIApplication& application,
                                                        const UILocalNotification& notification)
    {
    }
    virtual void applicationDidReceiveRemoteNotification(UIApplication& application, const PropertyListValue& userInfo)
    {
    }
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication& application,
                                                                             const std::vector<uint8_t>& deviceToken)
    {
    }
    virtual void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication& application, const NSError& error) {}
    // application:supportedInterfaceOrientationsForWindow: -- an orientation mask, by default all.
    virtual unsigned applicationSupportedInterfaceOrientationsForWindow(UIApplication& application, UIWindow* window)
    {
        return UIInterfaceOrientationMaskAll;
    }
};

class UIApplication
{
public:
    static UIApplication& sharedApplication();
    UIApplication(const UIApplication&) = delete;
    UIApplication& operator=(const UIApplication&) = delete;

    // Null before UIApplicationMain.
    UIApplicationDelegate* delegate() const { return m_Delegate; }
    UIApplicationState applicationState() const { return m_State; }
    // The window that last became key and still exists.
    UIWindow* keyWindow() const { return m_KeyWindow; }
    // At launch the info dictionary's "UIInterfaceOrientation" (portrait without one); values
    // outside 1-4 are ignored.
    UIInterfaceOrientation statusBarOrientation() const { return m_StatusBarOrientation; }
    void setStatusBarOrientation(UIInterfaceOrientation orientation);
    // The options of the current launch; empty when it had none.
    const UIApplicationLaunchOptions& launchOptions() const { return m_LaunchOptions; }
    bool isIdleTimerDisabled() const { return m_IdleTimerDisabled; }
    void setIdleTimerDisabled(bool disabled) { m_IdleTimerDisabled = disabled; }

    // Local notifications: a scheduled one reaches the delegate from the main run loop at its
    // fire date (none: at once) and a repeating one is scheduled again; present-now delivers on
    // the next pass. Cancel removes the scheduled one equal to the given one.
    void scheduleLocalNotification(const UILocalNotification& notification);
    void presentLocalNotificationNow(const UILocalNotification& notification);
    void cancelLocalNotification(const UILocalNotification& notification);
    void cancelAllLocalNotifications();
    std::vector<UILocalNotification> scheduledLocalNotifications() const;
    // This platform has no push service: every registration fails from the run loop with
    // "remote notifications are not supported on this platform".
    void registerForRemoteNotificationTypes(unsigned types);
    void unregisterForRemoteNotifications();
    unsigned enabledRemoteNotificationTypes() const;

private:
    friend class UIApplicationInternal;
    UIApplication();
    UIApplicationDelegate* m_Delegate = nullptr;
    UIApplicationState m_State = UIApplicationStateInactive;
    UIWindow* m_KeyWindow = nullptr;
    UIInterfaceOrientation m_StatusBarOrientation = UIInterfaceOrientationPortrait;
    bool m_IdleTimerDisabled = false;
    UIApplicationLaunchOptions m_LaunchOptions;
};

// Launches the application: applicationDidFinishLaunchingWithOptions, then from the main run
// loop applicationDidBecomeActive, and runs the main run loop. It ends through the terminate
// handler; it returns 0 only when the run loop is stopped.
int UIApplicationMain(int argc, char* argv[], UIApplicationDelegate& delegate);
