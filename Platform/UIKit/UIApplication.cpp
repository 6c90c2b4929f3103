#include "Platform/UIKit/UIApplication.h"

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIAccelerometer.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "Platform/UIKit/UIWindow.h"

#include <cmath>
#include <cstdlib>

namespace
{
std::function<void()>& TerminateHandler()
{
    static std::function<void()> handler;
    return handler;
}

UIApplicationLaunchOptions& NextLaunchOptions()
{
    static UIApplicationLaunchOptions options;
    return options;
}

UIInterfaceOrientation StartingStatusBarOrientation()
{
    const std::vector<std::string>* value = InfoDictionaryValue("UIInterfaceOrientation");
    if (!value || value->empty())
        return UIInterfaceOrientationPortrait;
    const std::string& name = value->front();
    if (name == "UIInterfaceOrientationPortraitUpsideDown")
        return UIInterfaceOrientationPortraitUpsideDown;
    if (name == "UIInterfaceOrientationLandscapeLeft")
        return UIInterfaceOrientationLandscapeLeft;
    if (name == "UIInterfaceOrientationLandscapeRight")
        return UIInterfaceOrientationLandscapeRight;
    return UIInterfaceOrientationPortrait;
}

void Post(ApplicationEvent event)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([event] { UIApplicationInternal::Deliver(event); }, false);
}
}

CGAffineTransform InterfaceOrientationTransform(UIInterfaceOrientation orientation)
{
    switch (orientation)
    {
    case UIInterfaceOrientationPortraitUpsideDown:
        return CGAffineTransformMakeRotation(M_PI);
    case UIInterfaceOrientationLandscapeRight:
        return CGAffineTransformMakeRotation(M_PI / 2);
    case UIInterfaceOrientationLandscapeLeft:
        return CGAffineTransformMakeRotation(-M_PI / 2);
    default:
        return CGAffineTransformIdentity;
    }
}

UIApplication::UIApplication() : m_StatusBarOrientation(StartingStatusBarOrientation()) {}

UIApplication& UIApplication::sharedApplication()
{
    static UIApplication* application = new UIApplication;
    return *application;
}

void UIApplication::setStatusBarOrientation(UIInterfaceOrientation orientation)
{
    if (orientation >= UIInterfaceOrientationPortrait && orientation <= UIInterfaceOrientationLandscapeLeft)
        m_StatusBarOrientation = orientation;
}

void UIApplicationInternal::Deliver(ApplicationEvent event)
{
    UIApplication& app = UIApplication::sharedApplication();
    UIApplicationDelegate* delegate = app.m_Delegate;
    switch (event)
    {
    case ApplicationEvent::kResignActive:
        if (app.m_State != UIApplicationStateActive)
            return;
        app.m_State = UIApplicationStateInactive;
        if (delegate)
            delegate->applicationWillResignActive(app);
        return;
    case ApplicationEvent::kBecomeActive:
        if (app.m_State == UIApplicationStateBackground)
        {
            app.m_State = UIApplicationStateInactive;
            if (delegate)
                delegate->applicationWillEnterForeground(app);
        }
        if (app.m_State != UIApplicationStateInactive)
            return;
        app.m_State = UIApplicationStateActive;
        if (delegate)
            delegate->applicationDidBecomeActive(app);
        return;
    case ApplicationEvent::kEnterBackground:
        Deliver(ApplicationEvent::kResignActive);
        if (app.m_State != UIApplicationStateInactive)
            return;
        app.m_State = UIApplicationStateBackground;
        if (delegate)
            delegate->applicationDidEnterBackground(app);
        return;
    case ApplicationEvent::kMemoryWarning:
        if (delegate)
            delegate->applicationDidReceiveMemoryWarning(app);
        return;
    case ApplicationEvent::kTerminate:
        if (delegate)
            delegate->applicationWillTerminate(app);
        if (TerminateHandler())
            TerminateHandler()();
        else
            std::exit(0);
        return;
    }
}

void UIApplicationInternal::Launch(UIApplicationDelegate& delegate)
{
    UIApplication& app = UIApplication::sharedApplication();
    app.m_Delegate = &delegate;
    app.m_State = UIApplicationStateInactive;
    app.m_StatusBarOrientation = StartingStatusBarOrientation();
    app.m_LaunchOptions = NextLaunchOptions();
    delegate.applicationDidFinishLaunchingWithOptions(app);
    Post(ApplicationEvent::kBecomeActive);
}

void UIApplicationInternal::SetKeyWindow(UIWindow* window)
{
    UIApplication::sharedApplication().m_KeyWindow = window;
}

void UIApplicationInternal::ForgetWindow(UIWindow* window)
{
    UIApplication& app = UIApplication::sharedApplication();
    if (app.m_KeyWindow == window)
        app.m_KeyWindow = nullptr;
}

void UIApplicationInternal::Reset()
{
    UIApplication& app = UIApplication::sharedApplication();
    app.m_Delegate = nullptr;
    app.m_State = UIApplicationStateInactive;
    app.m_KeyWindow = nullptr;
    app.m_StatusBarOrientation = StartingStatusBarOrientation();
    app.m_IdleTimerDisabled = false;
    app.m_LaunchOptions = UIApplicationLaunchOptions();
    NextLaunchOptions() = UIApplicationLaunchOptions();
    TerminateHandler() = nullptr;
}

int UIApplicationMain(int argc, char* argv[], UIApplicationDelegate& delegate)
{
    UIApplicationInternal::Launch(delegate);
    NSRunLoop::mainRunLoop().run();
    return 0;
}

void PostApplicationResignActive()
{
    Post(ApplicationEvent::kResignActive);
}

void PostApplicationBecomeActive()
{
    Post(ApplicationEvent::kBecomeActive);
}

void PostApplicationEnterBackground()
{
    Post(ApplicationEvent::kEnterBackground);
}

void PostApplicationMemoryWarning()
{
    Post(ApplicationEvent::kMemoryWarning);
}

void SetApplicationLaunchOptions(const UIApplicationLaunchOptions& options)
{
    NextLaunchOptions() = options;
}

void PostLocalNotificationDelivery(const UILocalNotification& notification)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [notification] {
            UIApplication& app = UIApplication::sharedApplication();
            if (app.delegate())
                app.delegate()->applicationDidReceiveLocalNotification(app, notification);
        },
        false);
}

void PostRemoteNotificationDelivery(const std::shared_ptr<const PropertyListValue>& userInfo)
{
    if (!userInfo)
        return;
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [userInfo] {
            UIApplication& app = UIApplication::sharedApplication();
            if (app.delegate())
                app.delegate()->applicationDidReceiveRemoteNotification(app, *userInfo);
        },
        false);
}

void PostApplicationTerminate()
{
    Post(ApplicationEvent::kTerminate);
}

void PostDeviceOrientation(UIDeviceOrientation orientation)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [orientation] { UIDevice::currentDevice().setPhysicalOrientation(orientation); }, false);
}

void SetApplicationTerminateHandler(std::function<void()> handler)
{
    TerminateHandler() = std::move(handler);
}

void ResetUIKitForTests()
{
    GetUIKitSettings() = UIKitSettings();
    NSRunLoop::mainRunLoop().reset();
    NSNotificationCenter::defaultCenter().reset();
    UIDevice::currentDevice().reset();
    UIAccelerometer::sharedAccelerometer().reset();
    UIApplicationInternal::Reset();
    ResetTouchTracker();
    ResetKeyboardForTests();
    ResetLocalNotificationsForTests();
    UIView::setAnimationsEnabled(true);
}
