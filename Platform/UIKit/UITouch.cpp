/*
 * Turns injected finger changes into UITouch objects and delivers them to views as began, moved,
 * ended and cancelled calls. Deliver hit-tests a new finger, binds its touch to the view found for
 * the rest of its life, and collects a batch of changed touches; Dispatch groups these by phase
 * and view, makes the calls and retires finished touches. CancelIn feeds the same Dispatch when a
 * view leaves its window, possibly from inside a handler. The touch objects come from a pool and
 * are used again for later fingers.
 */
#include "Platform/UIKit/UITouch.h"

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIWindow.h"

#include <algorithm>
#include <deque>
#include <set>

// Null once the view has been destroyed, as the touch holds it weakly. window() is then null too.
UIView* UITouch::view() const
{
    return m_View.lock().get();
}

UIWindow* UITouch::window() const
{
    UIView* v = view();
    return v ? v->window() : nullptr;
}

CGPoint UITouch::locationInView(const UIView* view) const
{
    // Locations are stored in the space that a null view stands for, so a null argument returns
    // them unconverted.
    return view ? view->convertPointFromView(m_Location, nullptr) : m_Location;
}

CGPoint UITouch::previousLocationInView(const UIView* view) const
{
    return view ? view->convertPointFromView(m_PreviousLocation, nullptr) : m_PreviousLocation;
}

class TouchTracker
{
public:
    static TouchTracker& Get()
    {
        // Allocated once and never deleted, so it stays usable while other statics are destroyed
        // at exit.
        static TouchTracker* tracker = new TouchTracker;
        return *tracker;
    }

    void Deliver(const std::vector<InjectedTouch>& changes, double timestamp);
    void CancelIn(const UIView& leaving, double timestamp);
    // Forgets all fingers without telling any view. The pool and the identity counter are kept.
    void Reset()
    {
        for (Active& a : m_Active)
            Release(a.touch);
        m_Active.clear();
        m_Ignored.clear();
    }

private:
    struct Active
    {
        long long finger;
        UITouch* touch;
    };

    // A UITouch keeps its address for the tracker's life. A pointer held after the touch has ended
    // therefore stays valid, but may come to describe another finger.
    UITouch* Acquire()
    {
        if (m_Free.empty())
        {
            m_Pool.emplace_back(new UITouch);
            return m_Pool.back().get();
        }
        UITouch* t = m_Free.back();
        m_Free.pop_back();
        return t;
    }
    void Release(UITouch* t)
    {
        t->m_View.reset();
        m_Free.push_back(t);
    }
    // The result points into m_Active, so it must not be used after an entry is added or removed.
    Active* Find(long long finger)
    {
        for (Active& a : m_Active)
            if (a.finger == finger)
                return &a;
        return nullptr;
    }
    void Dispatch(const UITouchSet& changed, double timestamp);
    // A touch that ends in the current batch still counts here, as it leaves m_Active at the end
    // of Dispatch.
    bool ViewHasTouch(const UIView* view) const
    {
        for (const Active& a : m_Active)
            if (a.touch->view() == view)
                return true;
        return false;
    }

    // Owns every touch; m_Free and m_Active hold plain pointers into it.
    std::deque<std::unique_ptr<UITouch>> m_Pool;
    std::vector<UITouch*> m_Free;
    std::vector<Active> m_Active;
    // Fingers whose touches went to no view; their later changes are dropped.
    std::set<long long> m_Ignored;
    unsigned long long m_LastIdentity = 0;
    // Inside Dispatch: the touches being delivered keep the phases that delivery gave them.
    bool m_Dispatching = false;
};

void TouchTracker::Deliver(const std::vector<InjectedTouch>& changes, double timestamp)
{
    UITouchSet changed;
    for (const InjectedTouch& change : changes)
    {
        if (change.phase == UITouchPhaseBegan)
        {
            // A second begin for a finger already down is dropped, whether that finger is followed
            // or ignored.
            if (Find(change.finger) || m_Ignored.count(change.finger))
                continue;
            UIWindow* window = UIApplication::sharedApplication().keyWindow();
            UIView* view = window ? window->hitTest(window->convertPointFromView(change.location, nullptr), nullptr)
                                  : nullptr;
            std::shared_ptr<UIView> owner = view ? view->weak_from_this().lock() : nullptr;
            // A view without multiple touch follows one finger at a time. A refused finger is
            // ignored until its own end or cancel, so it cannot join in halfway when the first is
            // lifted.
            if (!owner || (!view->isMultipleTouchEnabled() && ViewHasTouch(view)))
            {
                m_Ignored.insert(change.finger);
                continue;
            }
            UITouch* touch = Acquire();
            touch->m_Identity = ++m_LastIdentity;
            touch->m_View = owner;
            touch->m_Location = touch->m_PreviousLocation = change.location;
            touch->m_Phase = UITouchPhaseBegan;
            touch->m_TapCount = std::max(1, change.tapCount);
            touch->m_Timestamp = timestamp;
            m_Active.push_back(Active{change.finger, touch});
            changed.push_back(touch);
            continue;
        }
        if (m_Ignored.count(change.finger))
        {
            if (change.phase == UITouchPhaseEnded || change.phase == UITouchPhaseCancelled)
                m_Ignored.erase(change.finger);
            continue;
        }
        Active* active = Find(change.finger);
        if (!active)
            continue;
        UITouch* touch = active->touch;
        // A touch has one phase per delivery and the first change wins: after Began, a Moved for
        // the same finger in the same batch is dropped, its location included.
        if (std::find(changed.begin(), changed.end(), touch) != changed.end())
            continue;
        touch->m_PreviousLocation = touch->m_Location;
        touch->m_Location = change.location;
        touch->m_Phase = change.phase;
        touch->m_Timestamp = timestamp;
        changed.push_back(touch);
    }
    if (!changed.empty())
        Dispatch(changed, timestamp);
}

// A view that leaves its window takes the touches it follows with it: each is cancelled on the
// view while the view's responder chain still reaches the window (a view above the GL view passes
// the touches it does not handle on to it), and the finger's later changes are dropped. Otherwise
// the touch's end would go to a view whose chain leads nowhere, and the views that saw it begin
// would wait for it for ever. Touches that end in the delivery under way end there.
void TouchTracker::CancelIn(const UIView& leaving, double timestamp)
{
    UITouchSet cancelled;
    for (const Active& a : m_Active)
    {
        UITouch* touch = a.touch;
        if (touch->m_Phase == UITouchPhaseEnded || touch->m_Phase == UITouchPhaseCancelled)
            continue;
        bool inside = false;
        // Walks from the touched view up through its superviews, so a touch on the leaving view
        // itself counts as well.
        for (const UIView* v = touch->view(); v && !inside; v = v->superview())
            inside = v == &leaving;
        if (!inside)
            continue;
        touch->m_PreviousLocation = touch->m_Location;
        touch->m_Phase = UITouchPhaseCancelled;
        touch->m_Timestamp = timestamp;
        cancelled.push_back(touch);
        // Its number is held until the finger lifts; without this, a new begin could arrive for a
        // finger that is still down.
        m_Ignored.insert(a.finger);
    }
    if (!cancelled.empty())
        Dispatch(cancelled, timestamp);
}

void TouchTracker::Dispatch(const UITouchSet& changed, double timestamp)
{
    // A handler can cause another dispatch before this one ends. The earlier value is put back at
    // the end, so the outer call still counts as running.
    const bool nested = m_Dispatching;
    m_Dispatching = true;
    UIEvent event;
    event.m_Timestamp = timestamp;
    for (Active& a : m_Active)
    {
        // Only the outermost dispatch marks unchanged touches as stationary. A nested one would
        // otherwise overwrite phases that the outer one has yet to deliver.
        if (!nested && std::find(changed.begin(), changed.end(), a.touch) == changed.end())
            a.touch->m_Phase = UITouchPhaseStationary;
        event.m_AllTouches.push_back(a.touch);
    }

    // Per phase, one call for each view in the order the views first appear.
    const UITouchPhase phases[] = {UITouchPhaseBegan, UITouchPhaseMoved, UITouchPhaseEnded, UITouchPhaseCancelled};
    for (UITouchPhase phase : phases)
    {
        // Strong references, so a handler that destroys a view does not leave a dangling pointer
        // for the calls that follow.
        std::vector<std::shared_ptr<UIView>> views;
        for (UITouch* t : changed)
        {
            std::shared_ptr<UIView> v = t->m_View.lock();
            if (t->m_Phase == phase && v && std::find(views.begin(), views.end(), v) == views.end())
                views.push_back(v);
        }
        for (const std::shared_ptr<UIView>& view : views)
        {
            // Gathered just before each call, since an earlier handler may have cancelled some
            // touches. With A and C moved on one view and B ended on another, the first gets moved
            // with A and C, then the second gets ended with B.
            UITouchSet set;
            for (UITouch* t : changed)
                if (t->m_Phase == phase && t->view() == view.get())
                    set.push_back(t);
            switch (phase)
            {
            case UITouchPhaseBegan:
                view->touchesBegan(set, &event);
                break;
            case UITouchPhaseMoved:
                view->touchesMoved(set, &event);
                break;
            case UITouchPhaseEnded:
                view->touchesEnded(set, &event);
                break;
            default:
                view->touchesCancelled(set, &event);
                break;
            }
        }
    }

    // Finished touches are retired after all the calls, so the event still lists them during
    // delivery. A nested dispatch removes those of its own batch and leaves the outer one's in
    // place.
    for (size_t i = 0; i < m_Active.size();)
    {
        UITouch* t = m_Active[i].touch;
        if (std::find(changed.begin(), changed.end(), t) != changed.end() &&
            (t->m_Phase == UITouchPhaseEnded || t->m_Phase == UITouchPhaseCancelled))
        {
            Release(t);
            m_Active.erase(m_Active.begin() + long(i));
        }
        else
            ++i;
    }
    m_Dispatching = nested;
}

// Delivers at once, inside the call. A negative timestamp stands for the run loop's current time.
void DeliverTouchEvent(const std::vector<InjectedTouch>& touches, double timestamp)
{
    TouchTracker::Get().Deliver(touches, timestamp < 0 ? NSRunLoop::mainRunLoop().now() : timestamp);
}

void CancelTouchesInLeavingView(const UIView& view)
{
    TouchTracker::Get().CancelIn(view, NSRunLoop::mainRunLoop().now());
}

void ResetTouchTracker()
{
    TouchTracker::Get().Reset();
}

// A negative timestamp is passed on as it is and becomes the time of delivery, not of posting.
void PostTouchEvent(const std::vector<InjectedTouch>& touches, double timestamp)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([touches, timestamp] { DeliverTouchEvent(touches, timestamp); },
                                                         false);
}
