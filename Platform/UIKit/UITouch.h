#pragma once

#include "Platform/UIKit/CoreGraphics.h"
#include "Platform/UIKit/UIResponder.h"

#include <memory>

class UIView;
class UIWindow;

enum UITouchPhase
{
    UITouchPhaseBegan = 0,
    UITouchPhaseMoved = 1,
    UITouchPhaseStationary = 2,
    UITouchPhaseEnded = 3,
    UITouchPhaseCancelled = 4,
};

// One finger from the moment it touches until it lifts. UIKit owns the object; it stays valid
// for the life of the process and may follow a later finger once this one has ended.
class UITouch
{
public:
    UITouchPhase phase() const { return m_Phase; }
    // Seconds on the main run loop's clock.
    double timestamp() const { return m_Timestamp; }
    int tapCount() const { return m_TapCount; }
    // The view the touch began in; null once that view is gone.
    UIView* view() const;
    UIWindow* window() const;
    // In the view's coordinates; a null view means the window's.
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;
    // Set when the finger begins, never given to another finger (the object itself may be).
    unsigned long long identity() const { return m_Identity; }

private:
    friend class TouchTracker;
    unsigned long long m_Identity = 0;
    UITouchPhase m_Phase = UITouchPhaseCancelled;
    double m_Timestamp = 0;
    int m_TapCount = 0;
    std::weak_ptr<UIView> m_View;
    CGPoint m_Location = CGPointMake(0, 0);
    CGPoint m_PreviousLocation = CGPointMake(0, 0);
};

// One delivery of touches: every touch that is down (the changed ones and the stationary
// others) and, for the last time, those that ended or were cancelled in it.
class UIEvent
{
public:
    const UITouchSet& allTouches() const { return m_AllTouches; }
    double timestamp() const { return m_Timestamp; }

private:
    friend class TouchTracker;
    UITouchSet m_AllTouches;
    double m_Timestamp = 0;
};
