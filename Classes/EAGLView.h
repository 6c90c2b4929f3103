#pragma once

#include "Platform/UIKit/UIView.h"

// The GL view: its layer is a CAEAGLLayer; multiple and exclusive touch are on, and every touch
// phase goes to the engine's touch entries.
class EAGLView : public UIView
{
public:
    explicit EAGLView(const CGRect& frame);

    void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;
};
