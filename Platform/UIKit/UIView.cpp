/*
 * Keeps the view tree and its geometry, finds the view under a touch and passes unhandled touches
 * along the responder chain. A view stores bounds, centre and transform; its frame is computed
 * from them, and points are converted one superview at a time by ToSuperview and FromSuperview. A
 * superview owns its subviews through shared pointers while the way back is a raw pointer, so
 * Detach, addSubview and the destructor have to keep both ends in step. A layer that belongs to a
 * view takes its bounds and scale from that view.
 */
#include "Platform/UIKit/UIView.h"

#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"

#include <algorithm>

namespace
{
bool gAnimationsEnabled = true;

CGPoint BoundsCenter(const CGRect& b)
{
    return CGPoint{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
}
}

void UIResponder::touchesBegan(const UITouchSet& touches, UIEvent* event)
{
    // A responder that does not override the touch methods just hands the touches on; the walk
    // ends quietly at the first responder whose nextResponder is null. An override that does not
    // call this version stops the touches there.
    if (UIResponder* next = nextResponder())
        next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, UIEvent* event)
{
    if (UIResponder* next = nextResponder())
        next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, UIEvent* event)
{
    if (UIResponder* next = nextResponder())
        next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, UIEvent* event)
{
    if (UIResponder* next = nextResponder())
        next->touchesCancelled(touches, event);
}

CGRect CALayer::bounds() const
{
    // m_Bounds counts for a layer without a view. It is not kept up to date while a view owns the
    // layer.
    return m_View ? m_View->bounds() : m_Bounds;
}

void CALayer::setBounds(const CGRect& bounds)
{
    if (m_View)
        m_View->setBounds(bounds);
    else
        m_Bounds = bounds;
}

CGFloat CALayer::contentsScale() const
{
    return m_View ? m_View->contentScaleFactor() : m_ContentsScale;
}

void CALayer::setContentsScale(CGFloat scale)
{
    // Zero and negative scales are ignored here, as the view's own setter ignores them, so the old
    // scale stays.
    if (m_View)
        m_View->setContentScaleFactor(scale);
    else if (scale > 0)
        m_ContentsScale = scale;
}

UIView::UIView(const CGRect& frame) : UIView(frame, std::unique_ptr<CALayer>(new CALayer)) {}

// Splits the frame into bounds at origin zero and a centre: (10, 20, 100, 50) gives bounds (0, 0,
// 100, 50) and centre (60, 45). A null layer is replaced by a plain one, so layer() has something
// to return.
UIView::UIView(const CGRect& frame, std::unique_ptr<CALayer> layer)
    : m_Layer(layer ? std::move(layer) : std::unique_ptr<CALayer>(new CALayer)),
      m_Bounds(CGRectMake(0, 0, frame.size.width, frame.size.height)),
      m_Center(CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2))
{
    m_Layer->m_View = this;
}

UIView::~UIView()
{
    // A subview held elsewhere outlives this view; its raw pointer back must not.
    for (const std::shared_ptr<UIView>& sub : m_Subviews)
        sub->m_Superview = nullptr;
    // The layer is destroyed after this body, when the view is no longer whole, so it must stop
    // asking the view first.
    m_Layer->m_View = nullptr;
}

// The smallest upright box around the four transformed corners, which are taken relative to the
// centre; the bounds origin plays no part. With bounds of 100 by 50, centre (60, 45) and a quarter
// turn, the corners reach 25 across and 50 down from the centre, so the frame is (35, -5, 50,
// 100).
CGRect UIView::frame() const
{
    const CGFloat hw = m_Bounds.size.width / 2, hh = m_Bounds.size.height / 2;
    const CGPoint corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    CGFloat minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i)
    {
        const CGPoint p = CGPointApplyAffineTransform(corners[i], m_Transform);
        minX = i == 0 ? p.x : std::min(minX, p.x);
        maxX = i == 0 ? p.x : std::max(maxX, p.x);
        minY = i == 0 ? p.y : std::min(minY, p.y);
        maxY = i == 0 ? p.y : std::max(maxY, p.y);
    }
    return CGRectMake(m_Center.x + minX, m_Center.y + minY, maxX - minX, maxY - minY);
}

void UIView::setFrame(const CGRect& frame)
{
    // The bounds origin and the transform stay as they are; the frame's size is stored as the size
    // before the transform.
    m_Center = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    m_Bounds.size = frame.size;
}

void UIView::setContentScaleFactor(CGFloat scale)
{
    if (scale > 0)
        m_ContentScaleFactor = scale;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view)
{
    if (!view || view.get() == this)
        return;
    // Detach drops the old superview's reference, which may be the last one.
    std::shared_ptr<UIView> keep = view;
    // Moved within its window, the view keeps its touches.
    if (view->window() && view->window() != window())
        CancelTouchesInLeavingView(*view);
    // A view that had a superview gets two notices: this one while superview() is null, and the
    // one below with the new superview. The touches are cancelled before this, because Detach cuts
    // the links that window() climbs.
    if (view->Detach())
        view->didMoveToSuperview();
    view->m_Superview = this;
    m_Subviews.push_back(keep);
    view->didMoveToSuperview();
}

void UIView::removeFromSuperview()
{
    if (!m_Superview)
        return;
    // The superview may hold the last reference: keep this view alive until the end of the call.
    std::shared_ptr<UIView> keep = weak_from_this().lock();
    if (window())
        CancelTouchesInLeavingView(*this);
    // A touch handler may already have removed the view during the cancelling; Detach then returns
    // false and no second notice is sent.
    if (Detach())
        didMoveToSuperview();
}

// Clears both ends of the link. The erase may release the last reference to this view, so the
// caller must hold one of its own, as both callers here do.
bool UIView::Detach()
{
    UIView* parent = m_Superview;
    if (!parent)
        return false;
    m_Superview = nullptr;
    std::vector<std::shared_ptr<UIView>>& siblings = parent->m_Subviews;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [this](const std::shared_ptr<UIView>& v) { return v.get() == this; }),
                   siblings.end());
    return true;
}

void UIView::bringSubviewToFront(UIView* view)
{
    auto it = std::find_if(m_Subviews.begin(), m_Subviews.end(),
                           [view](const std::shared_ptr<UIView>& v) { return v.get() == view; });
    if (it == m_Subviews.end())
        return;
    // The end of m_Subviews is the front, where hitTest starts looking. The copy keeps the view
    // alive between erase and push_back; the superview does not change, so no notice is sent.
    std::shared_ptr<UIView> keep = *it;
    m_Subviews.erase(it);
    m_Subviews.push_back(keep);
}

UIWindow* UIView::window() const
{
    for (const UIView* v = this; v; v = v->m_Superview)
        if (const UIWindow* w = dynamic_cast<const UIWindow*>(v))
            return const_cast<UIWindow*>(w);
    return nullptr;
}

// Turns the point around the bounds centre, then places it at m_Center. With bounds (0, 0, 100,
// 50), centre (60, 45) and no transform, (10, 10) becomes (-40, -15) and then (20, 30).
CGPoint UIView::ToSuperview(const CGPoint& point) const
{
    const CGPoint bc = BoundsCenter(m_Bounds);
    const CGPoint r = CGPointApplyAffineTransform(CGPointMake(point.x - bc.x, point.y - bc.y), m_Transform);
    return CGPointMake(m_Center.x + r.x, m_Center.y + r.y);
}

// Undoes ToSuperview in the opposite order: off the centre, through the inverted transform, back
// onto the bounds centre.
CGPoint UIView::FromSuperview(const CGPoint& point) const
{
    const CGPoint bc = BoundsCenter(m_Bounds);
    const CGPoint r = CGPointApplyAffineTransform(CGPointMake(point.x - m_Center.x, point.y - m_Center.y),
                                                  CGAffineTransformInvert(m_Transform));
    return CGPointMake(bc.x + r.x, bc.y + r.y);
}

CGPoint UIView::convertPointToView(const CGPoint& point, const UIView* view) const
{
    CGPoint p = point;
    // Stops at the view without a superview, so the result is in that root's own coordinates. Both
    // views must share a root for the second half to make sense.
    for (const UIView* v = this; v->m_Superview; v = v->m_Superview)
        p = v->ToSuperview(p);
    return view ? view->convertPointFromView(p, nullptr) : p;
}

CGPoint UIView::convertPointFromView(const CGPoint& point, const UIView* view) const
{
    CGPoint p = view ? view->convertPointToView(point, nullptr) : point;
    // The climb yields the views from this one up to the root, but the point has to come down from
    // the root, hence the reversed walk below.
    std::vector<const UIView*> chain;
    for (const UIView* v = this; v->m_Superview; v = v->m_Superview)
        chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = (*it)->FromSuperview(p);
    return p;
}

bool UIView::pointInside(const CGPoint& point, UIEvent*) const
{
    return CGRectContainsPoint(m_Bounds, point);
}

UIView* UIView::hitTest(const CGPoint& point, UIEvent* event)
{
    // Failing here rules out the whole subtree: a subview that sticks out of its superview is not
    // hit in the part outside.
    if (m_Hidden || !m_UserInteractionEnabled || !pointInside(point, event))
        return nullptr;
    // From front to back, so where siblings overlap the one added last wins.
    for (auto it = m_Subviews.rbegin(); it != m_Subviews.rend(); ++it)
        if (UIView* hit = (*it)->hitTest((*it)->FromSuperview(point), event))
            return hit;
    return this;
}

void UIView::setAnimationsEnabled(bool enabled)
{
    gAnimationsEnabled = enabled;
}

bool UIView::areAnimationsEnabled()
{
    return gAnimationsEnabled;
}

UIResponder* UIView::nextResponder() const
{
    // The controller slots in between its view and the superview: its own nextResponder goes on to
    // the view's superview.
    if (m_ViewController)
        return m_ViewController;
    return m_Superview;
}
