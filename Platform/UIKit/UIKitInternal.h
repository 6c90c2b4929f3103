#pragma once

// Shared by the UIKit and EAGL stand-ins, not by their callers.

#include "Platform/UIKit/CoreGraphics.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <string>
#include <vector>

class UIApplicationDelegate;
class UIView;
class UIWindow;

enum class ApplicationEvent
{
    kResignActive,
    kBecomeActive,
    kEnterBackground,
    kMemoryWarning,
    kTerminate,
};

class UIApplicationInternal
{
public:
    static void Deliver(ApplicationEvent event);
    static void Launch(UIApplicationDelegate& delegate);
    static void SetKeyWindow(UIWindow* window);
    static void ForgetWindow(UIWindow* window);
    static void Reset();
};

// Delivers at once, on the main thread.
void DeliverTouchEvent(const std::vector<InjectedTouch>& touches, double timestamp);
void ResetTouchTracker();
// Before view leaves its window: the touches in it are cancelled (see TouchTracker::CancelIn).
void CancelTouchesInLeavingView(const UIView& view);
// Typing into the first responder at once, on the main thread.
void DeliverTypedText(const std::string& text);
void DeliverReturnKey();
void DeliverEditingKey(UITextEditingKey key);
void ResetKeyboardForTests();
void ResetLocalNotificationsForTests();

// 1 identity, 2 a half turn, 3 a quarter turn by +pi/2, 4 by -pi/2.
CGAffineTransform InterfaceOrientationTransform(UIInterfaceOrientation orientation);
