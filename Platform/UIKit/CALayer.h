#pragma once

#include "Platform/UIKit/CoreGraphics.h"

class UIView;

// A view's layer shares the view's bounds and takes its content scale; only what the GL layer
// needs is kept. Layers are not composited: a window shows only what a GL layer presents.
class CALayer
{
public:
    CALayer() = default;
    virtual ~CALayer() = default;
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    CGFloat contentsScale() const;
    void setContentsScale(CGFloat scale);
    bool isOpaque() const { return m_Opaque; }
    void setOpaque(bool opaque) { m_Opaque = opaque; }
    // The view the layer backs, or null.
    UIView* delegate() const { return m_View; }

private:
    friend class UIView;
    UIView* m_View = nullptr;
    CGRect m_Bounds = CGRectMake(0, 0, 0, 0);
    CGFloat m_ContentsScale = 1;
    bool m_Opaque = false;
};

// Nothing animates, so changes inside a transaction take effect at once.
class CATransaction
{
public:
    static void begin() {}
    static void commit() {}
};
