/*
 * Collects touches, acceleration, motion readings and notifications from the OS and keeps them for
 * scripts to poll. Touch callbacks feed ProcessTouchSet, which writes into a fixed set of slots
 * stamped with the input frame; AdvanceTouchPhases then closes that frame, raises gInputFrame and
 * derives mouse keys, position and events from the slots. The touch getters show the frame just
 * closed, so they must be read after AdvanceTouchPhases. Acceleration samples are grouped by the
 * same frame counter but sit behind a mutex, while motion readings change only when ReadMotion
 * runs or the motion state is reset. InstallInputEntryPoints connects all this to the shell and to
 * the script natives.
 */
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <memory>
#include <mutex>

#include "Platform/CoreMotion/CMMotionManager.h"
#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIWindow.h"
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "PlatformDependent/iPhonePlayer/Input/LocationService.h"
#include "PlatformDependent/iPhonePlayer/RemoteNotificationData.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The numbers match UITouch's own phases, which ProcessTouchSet stores without converting.
enum
{
    kBegan = 0,
    kMoved = 1,
    kStationary = 2,
    kEnded = 3,
    kCancelled = 4,
};

// One finger's record. frame is the input frame that last wrote it. A pendingPhase of 0 means
// nothing is held back, which works because only an end or a cancel is ever stored there.
struct TouchSlot
{
    Touch touch;
    // The identity of the UITouch followed; 0 when free.
    unsigned long long follows;
    unsigned frame;
    float timestamp;
    int pendingPhase;
};

bool IsFinished(int phase)
{
    return phase == kEnded || phase == kCancelled;
}

TouchSlot gSlots[kMaxTouchCount];

std::vector<UILocalNotification> gLocalNotifications;
std::vector<RemoteNotificationData> gRemoteNotifications;
// Read by acceleration samples on other threads.
std::atomic<unsigned> gInputFrame{0};

// Guards the four variables below, which samples may write from other threads while the main
// thread reads them.
std::mutex gAccelerationMutex;
std::vector<Acceleration> gAccelerations;
Vector3f gLastAcceleration;
double gLastAccelerationTimestamp = 0;
unsigned gLastAccelerationFrame = 0;

// requestedInterval holds what was asked for, even before a manager exists; currentInterval holds
// what the manager was given and is 0 until updates first start. tried limits the creation of a
// manager to one attempt.
struct MotionState
{
    std::unique_ptr<CMMotionManager> manager;
    bool tried = false;
    float requestedInterval = 1.0f / 30.0f;
    float currentInterval = 0;
    Vector3f rotationRate, rotationRateUnbiased, gravity, userAcceleration;
    Quaternionf attitude = Quaternionf(0, 0, 0, 1);
};
MotionState gMotion;

size_t gPreviousActiveCount = 0;
Vector2f gLastMousePosition;
bool gSentButtonHeld[2] = {false, false};
QueueMouseEventHook gQueueMouseEvent = nullptr;

// AdvanceTouchPhases raises gInputFrame at its end, so the frame that readers want is the one
// before the current number. The test on follows is needed because a reset slot has frame 0, which
// would match while gInputFrame is 1.
bool IsVisible(const TouchSlot& slot)
{
    return slot.follows != 0 && slot.frame == gInputFrame - 1;
}

bool Contains(const std::vector<UITouch*>& touches, unsigned long long identity)
{
    for (UITouch* t : touches)
        if (t && t->identity() == identity)
            return true;
    return false;
}

TouchSlot* FindSlot(const UITouch& t, unsigned frame)
{
    for (TouchSlot& slot : gSlots)
    {
        if (slot.follows != t.identity())
            continue;
        const bool pendingEnd = IsFinished(slot.pendingPhase);
        // An identity can come back for a new touch while the slot of the old one still has its
        // end to show. Such a slot is passed over and the new touch gets a free one, so the old
        // end is not overwritten.
        if (slot.frame < frame ? !pendingEnd : !(IsFinished(slot.touch.phase) || pendingEnd))
            return &slot;
    }
    for (TouchSlot& slot : gSlots)
        if (slot.follows == 0)
        {
            slot.follows = t.identity();
            return &slot;
        }
    // All slots are taken; ProcessTouchSet then drops this touch.
    return nullptr;
}

Vector2f ToScreenPixels(const CGPoint& p, float scale, float height)
{
    // From points with y downwards to pixels with y upwards: at scale 2 and height 960, the point
    // (10, 20) becomes (20, 920).
    return Vector2f(float(p.x) * scale, height - float(p.y) * scale);
}

// Clears what adds up over a frame. The finger id, position, identity and frame stamp are left to
// the caller.
void ResetSlotForEvent(TouchSlot& slot, int phase)
{
    slot.touch.deltaPosition = Vector2f(0, 0);
    slot.touch.deltaTime = 0;
    slot.touch.tapCount = 0;
    slot.touch.phase = phase;
    slot.pendingPhase = 0;
}

// The caller must hold gAccelerationMutex; it is not recursive, so locking here as well would
// deadlock.
void ClearAccelerationsLocked()
{
    gAccelerations.clear();
    gLastAcceleration = Vector3f(0, 0, 0);
    gLastAccelerationTimestamp = 0;
    gLastAccelerationFrame = 0;
}

void StopManagerUpdates(CMMotionManager& manager)
{
    manager.stopGyroUpdates();
    manager.stopDeviceMotionUpdates();
    manager.stopAccelerometerUpdates();
}

void StartMotionUpdates()
{
    if (!gMotion.manager)
        return;
    // An interval requested before the manager existed reaches it here.
    gMotion.currentInterval = gMotion.requestedInterval;
    gMotion.manager->startGyroUpdates();
    gMotion.manager->startDeviceMotionUpdates();
    gMotion.manager->setGyroUpdateInterval(gMotion.currentInterval);
    gMotion.manager->setDeviceMotionUpdateInterval(gMotion.currentInterval);
}

Vector3f ToVector(double x, double y, double z)
{
    return Vector3f(float(x), float(y), float(z));
}

void TouchesChanged(const std::vector<UITouch*>& touches, UIEvent* event)
{
    // Without an event the changed touches stand for the whole set, so a slot following any other
    // touch is then cancelled as stale.
    ProcessTouchSet(touches, event ? event->allTouches() : touches);
}

void QueueMouseEvent(const TouchMouseEvent& event)
{
    if (gQueueMouseEvent)
        gQueueMouseEvent(event);
}

// Builds an event at the current mouse position. The click count is the highest tap count among
// the first activeCount visible slots and at least 1; on the release of the last finger
// activeCount is 0, so it is 1.
TouchMouseEvent MakeMouseEvent(const InputManager& input, int type, int button, size_t activeCount)
{
    const float height = GetScreenManagerPtr() ? float(GetScreenManagerPtr()->GetHeight()) : 0.0f;
    const Vector2f& position = input.GetMousePosition();
    int clickCount = 1;
    size_t seen = 0;
    for (const TouchSlot& slot : gSlots)
    {
        if (seen >= activeCount)
            break;
        if (!IsVisible(slot))
            continue;
        ++seen;
        clickCount = std::max(clickCount, slot.touch.tapCount);
    }
    // The mouse position has y upwards and the event has it downwards: with height 960, a mouse y
    // of 920 becomes 40.
    return TouchMouseEvent{type, Vector2f(position.x, height - position.y), button, 1.0f, clickCount};
}

void QueueMouseButtonEvent(const InputManager& input, int button, bool held, size_t activeCount)
{
    if (held)
    {
        QueueMouseEvent(MakeMouseEvent(input, 0, button, activeCount));
        return;
    }
    QueueMouseEvent(MakeMouseEvent(input, 1, button, activeCount));
    // A release is followed by a second event of the same type far outside any screen, so the last
    // position queued is not where the finger was.
    QueueMouseEvent(TouchMouseEvent{1, Vector2f(FLT_MAX, FLT_MAX), 0, 0.0f, 0});
}

void SendMouseEventsFromTouches(const InputManager& input, size_t activeCount)
{
    const Vector3f& delta = input.GetMouseDelta();
    // Compares the squared length, so movements of up to 0.001 pixels queue nothing.
    if (delta.x * delta.x + delta.y * delta.y + delta.z * delta.z > 1e-6f)
    {
        int type = 2;
        int button = 0;
        if (input.GetKey(kMouseButtonKeyBase))
            type = 3;
        // Only the second button sets a bit in the motion event: with the first alone button stays
        // 0, with the second held it is 2.
        if (input.GetKey(kMouseButtonKeyBase + 1))
        {
            type = 3;
            button |= 1 << 1;
        }
        QueueMouseEvent(MakeMouseEvent(input, type, button, activeCount));
    }
    // The third emulated button sets a key but queues no event. Presses and releases are found by
    // comparing with what was last sent, and that record is updated even when no hook is set, so a
    // hook installed during a press sees only the release.
    for (int button = 0; button < 2; ++button)
    {
        const bool held = input.GetKey(kMouseButtonKeyBase + button);
        if (held == gSentButtonHeld[button])
            continue;
        QueueMouseButtonEvent(input, button, held, activeCount);
        gSentButtonHeld[button] = held;
    }
}
}

UIView* FindGLView()
{
    UIWindow* window = UIApplication::sharedApplication().keyWindow();
    if (!window)
        return nullptr;
    // Looks at direct subviews only. The returned pointer is not an owning one; the view belongs
    // to the window.
    for (const std::shared_ptr<UIView>& view : window->subviews())
        if (dynamic_cast<CAEAGLLayer*>(view->layer()))
            return view.get();
    return nullptr;
}

void InstallInputEntryPoints(PlayerEntryPoints& entries)
{
    // One handler serves all four callbacks, because ProcessTouchSet takes the phase from each
    // touch and not from the callback that brought it.
    entries.touchesBegan = TouchesChanged;
    entries.touchesMoved = TouchesChanged;
    entries.touchesEnded = TouchesChanged;
    entries.touchesCancelled = TouchesChanged;
    entries.queueAcceleration = AddAccelerationEvent;
    entries.createKeyboardDelegate = CreateKeyboardDelegate;
    entries.setKeyboardViewsHidden = SetKeyboardViewsHidden;
    entries.receivedLocalNotification = AddLocalNotification;
    entries.receivedRemoteNotification = AddRemoteNotification;

    DeviceInputHooks& device = GetDeviceInputHooks();
    device.getTouchCount = GetTouchCount;
    device.getTouch = GetTouch;
    device.isMultiTouchEnabled = IsMultiTouchEnabled;
    device.setMultiTouchEnabled = SetMultiTouchEnabled;
    device.getDeviceOrientation = GetDeviceOrientation;
    device.getAcceleration = GetAcceleration;
    device.getAccelerationCount = GetAccelerationCount;
    device.getAccelerationEvent = GetAccelerationEvent;
    device.isGyroscopeAvailable = IsGyroscopeAvailable;
    device.isGyroscopeEnabled = IsGyroscopeEnabled;
    device.setGyroscopeEnabled = SetGyroscopeEnabled;
    device.getGyroscopeUpdateInterval = GetGyroscopeUpdateInterval;
    device.setGyroscopeUpdateInterval = SetGyroscopeUpdateInterval;
    device.getGyroRotationRate = GetGyroRotationRate;
    device.getGyroRotationRateUnbiased = GetGyroRotationRateUnbiased;
    device.getGravity = GetGravity;
    device.getUserAcceleration = GetUserAcceleration;
    device.getAttitude = GetAttitude;
    device.startLocation = LocationService::Start;
    device.stopLocation = LocationService::Stop;
    device.getLocationStatus = LocationService::GetStatus;
    device.isLocationEnabledByUser = LocationService::IsEnabledByUser;
    device.getLastLocation = LocationService::GetLastData;
    device.setCompassEnabled = LocationService::SetCompassEnabled;
    device.getCompassStatus = LocationService::GetCompassStatus;
    device.getLastHeading = LocationService::GetLastHeading;
}

// May run several times in one frame. The first change to a slot in a frame starts its deltas
// afresh, and later ones add to them: moves of 3 and 4 pixels give a delta of 7.
void ProcessTouchSet(const std::vector<UITouch*>& changed, const std::vector<UITouch*>& all)
{
    const unsigned frame = gInputFrame;
    const float scale = GetScreenScale();
    const float height = GetScreenManagerPtr() ? float(GetScreenManagerPtr()->GetHeight()) : 0.0f;

    // Slots of finished touches are freed here and not when the touch ends, so that the end stays
    // visible for its frame.
    for (TouchSlot& slot : gSlots)
        if (slot.frame < frame && (slot.follows == 0 || IsFinished(slot.touch.phase)))
            slot.follows = 0;

    for (UITouch* t : changed)
    {
        if (!t)
            continue;
        TouchSlot* slot = FindSlot(*t, frame);
        if (!slot)
            continue;
        const int phase = t->phase();
        if (phase == kBegan)
        {
            // Set before the time difference is taken below, so a new touch starts with a
            // deltaTime of 0 and not with the age of the slot's former touch.
            slot->timestamp = float(t->timestamp());
            ResetSlotForEvent(*slot, phase);
        }
        else if (slot->frame < frame)
            ResetSlotForEvent(*slot, phase);
        else if (IsFinished(phase))
        {
            // A touch that begins and ends within one frame would otherwise never show as begun.
            // Begun and ended in frame 5, it reads as begun after that frame is closed, and
            // AdvanceTouchPhases turns it into ended when it closes frame 6.
            if (slot->touch.phase == kBegan)
                slot->pendingPhase = phase;
            else
                slot->touch.phase = phase;
        }
        else if (phase == kMoved && slot->touch.phase == kStationary)
            slot->touch.phase = kMoved;

        UIView* view = t->view();
        const Vector2f position = ToScreenPixels(t->locationInView(view), scale, height);
        const Vector2f previous = ToScreenPixels(t->previousLocationInView(view), scale, height);
        slot->touch.position = position;
        // Added even when the phase stays as it was, so a touch that begins and moves in the same
        // frame still reports its movement.
        slot->touch.deltaPosition += position - previous;

        slot->touch.tapCount = t->tapCount();
        slot->touch.deltaTime += std::max(0.0f, float(t->timestamp()) - slot->timestamp);
        slot->frame = frame;
        // Kept as the base for the next difference, also across frames.
        slot->timestamp = std::max(0.0f, float(t->timestamp()));
    }

    for (TouchSlot& slot : gSlots)
    {
        // Finished touches, and those whose end is held back, may rightly be absent from the full
        // set. Any other slot absent from it has lost its touch; cancelling it ends its part in
        // the active count and lets a later call free it.
        if (slot.follows == 0 || IsFinished(slot.touch.phase) || IsFinished(slot.pendingPhase))
            continue;
        if (Contains(all, slot.follows))
            continue;
        slot.touch.phase = kCancelled;
        ErrorString("Stale touch detected!");
    }
}

void AdvanceTouchPhases()
{
    const unsigned frame = gInputFrame;
    // Held-back ends go first. Stamping them with this frame makes them visible in it and keeps
    // the next loop from turning them stationary.
    for (TouchSlot& slot : gSlots)
    {
        if (slot.frame >= frame || slot.follows == 0 || IsFinished(slot.touch.phase))
            continue;
        if (IsFinished(slot.pendingPhase))
        {
            slot.touch.phase = slot.pendingPhase;
            slot.pendingPhase = 0;
            slot.frame = frame;
            slot.touch.deltaPosition = Vector2f(0, 0);
        }
    }
    // Touches without news this frame are still down: they become stationary and are stamped so
    // that they stay visible. Slots written during the frame already carry its number and keep
    // their phase.
    for (TouchSlot& slot : gSlots)
    {
        if (slot.frame >= frame || slot.follows == 0 || IsFinished(slot.touch.phase))
            continue;
        slot.frame = frame;
        slot.touch.phase = kStationary;
        slot.touch.deltaPosition = Vector2f(0, 0);
    }
    // The counter must rise before the mouse emulation, which uses IsVisible and so needs the
    // frame just closed to be the previous one.
    gInputFrame = frame + 1;
    EmulateMouseFromTouches();
}

size_t GetTouchCount()
{
    size_t count = 0;
    for (const TouchSlot& slot : gSlots)
        count += IsVisible(slot);
    return count;
}

bool GetTouch(unsigned index, Touch& touch)
{
    for (const TouchSlot& slot : gSlots)
    {
        if (!IsVisible(slot))
            continue;
        // index counts visible touches, not slots: with slots 0 and 2 visible, index 1 gives slot
        // 2, whose fingerId is 2.
        if (index == 0)
        {
            touch = slot.touch;
            return true;
        }
        --index;
    }
    return false;
}

size_t GetActiveTouchCount()
{
    size_t count = 0;
    // A touch whose end is held back still counts, so the emulated button is down for the frame in
    // which a quick tap shows as begun.
    for (const TouchSlot& slot : gSlots)
        count += slot.follows != 0 && !IsFinished(slot.touch.phase);
    return count;
}

unsigned GetInputFrame()
{
    return gInputFrame;
}

void ResetTouches()
{
    for (int i = 0; i < kMaxTouchCount; ++i)
    {
        TouchSlot& slot = gSlots[i];
        slot = TouchSlot();
        // The finger id is the slot's index. It is set only here and survives reuse of the slot,
        // so touches held at the same time have different ids.
        slot.touch.fingerId = i;
        slot.touch.phase = kCancelled;
    }
}

void InitInput()
{
    // Starts at 1 so that reset slots, with frame 0, count as older, and so that the first
    // acceleration sample sees a new frame.
    gInputFrame = 1;
    ResetTouches();
    gPreviousActiveCount = 0;
    gLastMousePosition = Vector2f(0, 0);
    gSentButtonHeld[0] = gSentButtonHeld[1] = false;
    std::lock_guard<std::mutex> lock(gAccelerationMutex);
    ClearAccelerationsLocked();
}

void ShutdownInput()
{
    ResetTouches();
    {
        std::lock_guard<std::mutex> lock(gAccelerationMutex);
        ClearAccelerationsLocked();
    }
    UIDevice& device = UIDevice::currentDevice();
    // Ends what GetDeviceOrientation began; the check avoids an end without a matching begin.
    if (device.isGeneratingDeviceOrientationNotifications())
        device.endGeneratingDeviceOrientationNotifications();
}

bool IsMultiTouchEnabled()
{
    UIView* view = FindGLView();
    return view && view->isMultipleTouchEnabled();
}

void SetMultiTouchEnabled(bool enabled)
{
    if (UIView* view = FindGLView())
        view->setMultipleTouchEnabled(enabled);
}

int GetDeviceOrientation()
{
    UIDevice& device = UIDevice::currentDevice();
    // Begun on first use only, since the OS counts begin and end calls and ShutdownInput ends them
    // once.
    if (!device.isGeneratingDeviceOrientationNotifications())
        device.beginGeneratingDeviceOrientationNotifications();
    return int(device.orientation());
}

void AddAccelerationEvent(float x, float y, float z, double timestamp)
{
    std::lock_guard<std::mutex> lock(gAccelerationMutex);
    // The list is emptied by the first sample of a new frame, not by the frame change itself. A
    // frame without samples therefore still shows the earlier ones.
    if (gLastAccelerationFrame != gInputFrame)
    {
        gAccelerations.clear();
        gLastAcceleration = Vector3f(0, 0, 0);
    }
    // The last timestamp outlives the frame change, so the time also spans frames: samples at
    // 10.00 and 10.02 give 0.02. The first sample after a reset gets 0.
    const float deltaTime = gLastAccelerationTimestamp > 0 ? float(timestamp - gLastAccelerationTimestamp) : 0.0f;
    gAccelerations.push_back(Acceleration{Vector3f(x, y, z), deltaTime});
    gLastAcceleration = Vector3f(x, y, z);
    gLastAccelerationTimestamp = timestamp;
    gLastAccelerationFrame = gInputFrame;
}

Vector3f GetAcceleration()
{
    std::lock_guard<std::mutex> lock(gAccelerationMutex);
    return gLastAcceleration;
}

size_t GetAccelerationCount()
{
    std::lock_guard<std::mutex> lock(gAccelerationMutex);
    return gAccelerations.size();
}

Acceleration GetAccelerationEvent(size_t index)
{
    std::lock_guard<std::mutex> lock(gAccelerationMutex);
    // The size is checked under the same lock as the read, because a sample on another thread may
    // have emptied the list since the caller asked for the count.
    return index < gAccelerations.size() ? gAccelerations[index] : Acceleration{Vector3f(0, 0, 0), 0.0f};
}

void EnableGyroscope()
{
    if (!gMotion.manager && !gMotion.tried)
    {
        // Set before the attempt, so a device without a gyroscope is asked once and later calls go
        // straight to StartMotionUpdates, which does nothing without a manager.
        gMotion.tried = true;
        gMotion.manager = CMMotionManager::create();
        if (gMotion.manager && !gMotion.manager->isGyroAvailable())
        {
            StopManagerUpdates(*gMotion.manager);
            gMotion.manager.reset();
        }
    }
    StartMotionUpdates();
}

void SetGyroscopeEnabled(bool enabled)
{
    if (enabled)
    {
        EnableGyroscope();
        return;
    }
    // The manager is kept, so enabling again only restarts its updates.
    if (gMotion.manager)
    {
        gMotion.manager->stopGyroUpdates();
        gMotion.manager->stopDeviceMotionUpdates();
    }
}

void SetGyroscopeUpdateInterval(float seconds)
{
    // Limited to between 1/60 and 1 second: 0.001 becomes 1/60 and 5 becomes 1.
    seconds = std::min(std::max(seconds, 1.0f / 60.0f), 1.0f);
    gMotion.requestedInterval = seconds;
    if (!gMotion.manager)
        return;
    gMotion.currentInterval = seconds;
    gMotion.manager->setGyroUpdateInterval(seconds);
    gMotion.manager->setDeviceMotionUpdateInterval(seconds);
}

float GetGyroscopeUpdateInterval()
{
    // The interval in use, not the one requested: 0 until a manager has been started.
    return gMotion.currentInterval;
}

bool IsGyroscopeEnabled()
{
    return gMotion.manager != nullptr;
}

bool IsGyroscopeAvailable()
{
    return gMotion.manager && gMotion.manager->isGyroAvailable();
}

int GetMainGyroscope()
{
    return 0;
}

void ReadMotion()
{
    const Vector3f zero(0, 0, 0);
    const Quaternionf identity(0, 0, 0, 1);
    // Everything is put at rest first, so a source that has no data this time reads as zero, or as
    // no rotation, and not as its last value.
    gMotion.rotationRate = zero;
    gMotion.rotationRateUnbiased = zero;
    gMotion.gravity = zero;
    gMotion.userAcceleration = zero;
    gMotion.attitude = identity;
    if (!gMotion.manager)
        return;
    CMGyroData gyro;
    if (gMotion.manager->gyroData(gyro))
        gMotion.rotationRate = ToVector(gyro.rotationRate.x, gyro.rotationRate.y, gyro.rotationRate.z);
    CMDeviceMotion motion;
    if (gMotion.manager->deviceMotion(motion))
    {
        gMotion.attitude = Quaternionf(float(motion.attitude.x), float(motion.attitude.y), float(motion.attitude.z),
                                       float(motion.attitude.w));
        // The unbiased rate comes from device motion and the plain one from the gyroscope data
        // above, so either can be present without the other.
        gMotion.rotationRateUnbiased = ToVector(motion.rotationRate.x, motion.rotationRate.y, motion.rotationRate.z);
        gMotion.userAcceleration =
            ToVector(motion.userAcceleration.x, motion.userAcceleration.y, motion.userAcceleration.z);
        gMotion.gravity = ToVector(motion.gravity.x, motion.gravity.y, motion.gravity.z);
    }
}

Vector3f GetGyroRotationRate()
{
    return gMotion.rotationRate;
}

Vector3f GetGyroRotationRateUnbiased()
{
    return gMotion.rotationRateUnbiased;
}

Vector3f GetGravity()
{
    return gMotion.gravity;
}

Vector3f GetUserAcceleration()
{
    return gMotion.userAcceleration;
}

Quaternionf GetAttitude()
{
    return gMotion.attitude;
}

void StopAllMotionUpdates()
{
    if (gMotion.manager)
        StopManagerUpdates(*gMotion.manager);
    // tried stays set, so EnableGyroscope makes no new manager after this; ResetMotionForTests
    // clears it.
    gMotion.manager.reset();
}

void ResetMotionForTests()
{
    StopAllMotionUpdates();
    gMotion = MotionState();
}

void SetQueueMouseEventHook(QueueMouseEventHook hook)
{
    gQueueMouseEvent = hook;
}

void EmulateMouseFromTouches()
{
    InputManager* input = GetInputManagerPtr();
    if (!input)
        return;
    const size_t active = GetActiveTouchCount();
    // One active finger holds the first button, two the first and second, three or more all of
    // them. Going from two fingers to one sets the first key again, releases the second and leaves
    // the third alone. A release is sent only when the count drops, so these keys are not cleared
    // on every frame without touches.
    for (size_t button = 0; button < 3; ++button)
    {
        if (active > button)
            input->SetKeyState(kMouseButtonKeyBase + int(button), true);
        else if (gPreviousActiveCount > button)
            input->SetKeyState(kMouseButtonKeyBase + int(button), false);
    }
    gPreviousActiveCount = active;

    // The mouse sits at the average of the visible touches: fingers at (100, 100) and (300, 100)
    // put it at (200, 100). A touch that ended this frame is visible though no longer active, so
    // the release happens where the finger left. The delta is measured from the last such average,
    // so it also jumps when a finger is added or lifted.
    Vector2f sum(0, 0);
    size_t visible = 0;
    for (const TouchSlot& slot : gSlots)
        if (IsVisible(slot))
        {
            sum += slot.touch.position;
            ++visible;
        }
    // Guards the division. Without visible touches neither position nor delta is set here, and the
    // last position stays as the base for the next delta.
    if (visible > 0)
    {
        const Vector2f position(sum.x / float(visible), sum.y / float(visible));
        input->SetMousePosition(position);
        input->SetMouseDelta(Vector3f(position.x - gLastMousePosition.x, position.y - gLastMousePosition.y, 0));
        gLastMousePosition = position;
    }
    SendMouseEventsFromTouches(*input, active);
}

void AddLocalNotification(const UILocalNotification& notification)
{
    gLocalNotifications.push_back(notification);
}

void AddRemoteNotification(const PropertyListValue& userInfo)
{
    // Converted on arrival, so the list holds finished records and not the payload itself.
    gRemoteNotifications.push_back(MakeRemoteNotificationData(userInfo));
}

size_t GetLocalNotificationCount()
{
    return gLocalNotifications.size();
}

size_t GetRemoteNotificationCount()
{
    return gRemoteNotifications.size();
}

std::unique_ptr<UILocalNotification> CopyLocalNotification(size_t index)
{
    if (index >= gLocalNotifications.size())
        return nullptr;
    return std::make_unique<UILocalNotification>(gLocalNotifications[index]);
}

std::unique_ptr<RemoteNotificationData> CopyRemoteNotification(size_t index)
{
    if (index >= gRemoteNotifications.size())
        return nullptr;
    std::unique_ptr<RemoteNotificationData> copy = std::make_unique<RemoteNotificationData>(gRemoteNotifications[index]);
    // A mutable copy of the user info: a dictionary of its own with the same entries.
    if (copy->userInfo)
        copy->userInfo = PropertyListValue::Dictionary(copy->userInfo->DictionaryValue());
    return copy;
}

void ClearLocalNotifications()
{
    // Copies handed out earlier belong to their callers and are not affected.
    gLocalNotifications.clear();
}

void ClearRemoteNotifications()
{
    gRemoteNotifications.clear();
}
