#pragma once

#include "Platform/UIKit/CoreGraphics.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UITouch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIView;
struct UIApplicationLaunchOptions;
struct UILocalNotification;
class PropertyListValue;
struct NSError;
enum UITextEditingKey : int;

// The test-control side of UIKit: what a person, the device and the OS would do. Each Post call
// may come from any thread; it is delivered from the main run loop as one handled source.

// One finger's change; the finger is any number that names it while it is down.
struct InjectedTouch
{
    long long finger;
    UITouchPhase phase;
    // In the key window's coordinates (points).
    CGPoint location;
    // Taken when the finger begins.
    int tapCount = 1;
};

// One touch event. Began goes to the view under the point in the key window (a view without
// multiple touch takes only its first finger); a finger's other phases follow it. A finger
// changes at most once per event: a second change of it in the same event, changes of fingers
// that are not down and a begin of one that is are dropped. timestamp < 0: the run loop's clock
// at delivery.
void PostTouchEvent(const std::vector<InjectedTouch>& touches, double timestamp = -1);

// A key pressed (down) or released in the window, numbered as SetWindowKeyHandler numbers keys;
// it goes to that handler, as the window's own keys do.
void PostWindowKey(int key, bool down);

// The on-screen keyboard: text typed into the first responder, its return key, and the Done
// button of the toolbar on screen (the first one that is shown and has one).
void PostKeyboardText(const std::string& text);
void PostKeyboardReturn();
// An editing key (see UITextEditingKey) on the first responder's text.
void PostKeyboardEditingKey(UITextEditingKey key);
void PostToolbarDone();
// What the keyboard's views were told, in order: "<kind>: become first responder", "<kind>:
// resign first responder", "<kind>: added", "<kind>: removed", "<kind>: text \"...\"" (a secure
// field's text is never written: "(secure)"), kinds "text field", "text view", "toolbar".
std::vector<std::string> KeyboardRecord();
void ClearKeyboardRecord();
UIView* CurrentFirstResponder();

// An interruption: applicationWillResignActive when active.
void PostApplicationResignActive();
// applicationWillEnterForeground when in the background, then applicationDidBecomeActive.
void PostApplicationBecomeActive();
// Resigns active first when active, then applicationDidEnterBackground.
void PostApplicationEnterBackground();
void PostApplicationMemoryWarning();
// applicationWillTerminate, then the terminate handler.
void PostApplicationTerminate();
// UIDevice::setPhysicalOrientation from the run loop.
void PostDeviceOrientation(UIDeviceOrientation orientation);

// The options the next launch hands the delegate (kept until ResetUIKitForTests).
void SetApplicationLaunchOptions(const UIApplicationLaunchOptions& options);
// The OS delivers a notification to the running application.
void PostLocalNotificationDelivery(const UILocalNotification& notification);
void PostRemoteNotificationDelivery(const std::shared_ptr<const PropertyListValue>& userInfo);
// The OS answers a remote registration with a token (and the types it enabled) or a failure.
void PostRemoteNotificationRegistration(const std::vector<uint8_t>& deviceToken, unsigned enabledTypes);
void PostRemoteNotificationRegistrationFailure(const NSError& error);

// What ends the process after applicationWillTerminate; by default exit(0). A test's handler
// usually stops the main run loop so that UIApplicationMain returns.
void SetApplicationTerminateHandler(std::function<void()> handler);

// Back to a fresh process: settings, run loop, notification observers, device, accelerometer,
// application state, touches and the keyboard. Windows and views that still exist are left alone.
void ResetUIKitForTests();
