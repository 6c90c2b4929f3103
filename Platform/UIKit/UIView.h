#pragma once

#include "Platform/UIKit/CALayer.h"
#include "Platform/UIKit/CoreGraphics.h"
#include "Platform/UIKit/UIResponder.h"

#include <memory>
#include <vector>

enum UIViewAutoresizing
{
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1,
    UIViewAutoresizingFlexibleWidth = 2,
    UIViewAutoresizingFlexibleRightMargin = 4,
    UIViewAutoresizingFlexibleTopMargin = 8,
    UIViewAutoresizingFlexibleHeight = 16,
    UIViewAutoresizingFlexibleBottomMargin = 32,
};

class UIViewController;
class UIWindow;

// Views live in std::shared_ptr (touches reach no other view); a superview keeps its subviews.
// The autoresizing mask is kept but not applied (nothing lays the views out).
class UIView : public UIResponder, public std::enable_shared_from_this<UIView>
{
public:
    // initWithFrame: with a plain layer.
    explicit UIView(const CGRect& frame);
    // initWithFrame: for a subclass whose layer class is another one.
    UIView(const CGRect& frame, std::unique_ptr<CALayer> layer);
    ~UIView() override;
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The frame is the transformed bounds around the centre, in the superview's coordinates.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return m_Bounds; }
    void setBounds(const CGRect& bounds) { m_Bounds = bounds; }
    CGPoint center() const { return m_Center; }
    void setCenter(const CGPoint& center) { m_Center = center; }
    CGAffineTransform transform() const { return m_Transform; }
    void setTransform(const CGAffineTransform& transform) { m_Transform = transform; }
    // 1 unless set.
    CGFloat contentScaleFactor() const { return m_ContentScaleFactor; }
    void setContentScaleFactor(CGFloat scale);
    CALayer* layer() const { return m_Layer.get(); }

    bool isHidden() const { return m_Hidden; }
    void setHidden(bool hidden) { m_Hidden = hidden; }
    bool isUserInteractionEnabled() const { return m_UserInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_UserInteractionEnabled = enabled; }
    // Without multiple touch a view gets only the first of the touches that are down on it.
    bool isMultipleTouchEnabled() const { return m_MultipleTouchEnabled; }
    void setMultipleTouchEnabled(bool enabled) { m_MultipleTouchEnabled = enabled; }
    bool isExclusiveTouch() const { return m_ExclusiveTouch; }
    void setExclusiveTouch(bool exclusive) { m_ExclusiveTouch = exclusive; }
    unsigned autoresizingMask() const { return m_AutoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_AutoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_AutoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_AutoresizesSubviews = autoresizes; }

    UIView* superview() const { return m_Superview; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return m_Subviews; }
    // Moves the view from its old superview, to the front; out of another window (or out of
    // one into none), the touches in it are cancelled as removeFromSuperview cancels them.
    void addSubview(const std::shared_ptr<UIView>& view);
    // After the view was added to or removed from a superview.
    virtual void didMoveToSuperview() {}
    // Out of its window, the touches in the view and its subviews are cancelled first, through
    // the responder chain the view still has; their fingers' later changes go nowhere.
    void removeFromSuperview();
    void bringSubviewToFront(UIView* view);
    // The window the view is in (itself when it is one), or null.
    UIWindow* window() const;

    // convertPoint:fromView: and convertPoint:toView:; a null view means the window's coordinates.
    CGPoint convertPointFromView(const CGPoint& point, const UIView* view) const;
    CGPoint convertPointToView(const CGPoint& point, const UIView* view) const;
    // In the view's own coordinates.
    virtual bool pointInside(const CGPoint& point, UIEvent* event) const;
    // The deepest visible, interactive subview (or this view) under the point; null when none.
    virtual UIView* hitTest(const CGPoint& point, UIEvent* event);

    // Nothing animates; the flag is only kept.
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

    // The view's controller, else the superview.
    UIResponder* nextResponder() const override;

private:
    friend class UIViewController;
    // Off the superview, without a word to anyone; false when it had none.
    bool Detach();
    CGPoint ToSuperview(const CGPoint& point) const;
    CGPoint FromSuperview(const CGPoint& point) const;

    std::unique_ptr<CALayer> m_Layer;
    CGRect m_Bounds;
    CGPoint m_Center;
    CGAffineTransform m_Transform = CGAffineTransformIdentity;
    CGFloat m_ContentScaleFactor = 1;
    bool m_Hidden = false;
    bool m_UserInteractionEnabled = true;
    bool m_MultipleTouchEnabled = false;
    bool m_ExclusiveTouch = false;
    unsigned m_AutoresizingMask = UIViewAutoresizingNone;
    bool m_AutoresizesSubviews = true;
    UIView* m_Superview = nullptr;
    std::vector<std::shared_ptr<UIView>> m_Subviews;
    UIViewController* m_ViewController = nullptr;
};
