#pragma once

// A desktop window for a UIWindow: it shows what a GL layer presents and turns mouse and finger
// events into touches, typed text and the return key into the first responder's keyboard input,
// and window events into life-cycle events. For the UIKit and EAGL stand-ins only; SDL2 stays in
// the source.

#include "Platform/UIKit/CoreGraphics.h"

#include <functional>
#include <memory>
#include <string>

class UIView;

// A pixel of the desktop window (top-left origin) in window coordinates: through the presented
// view's points, or over the screen scale before anything was presented.
CGPoint PointForWindowPixel(const UIView* presentedView, double x, double y);

// Key presses and releases in a window, as the input manager numbers keys (the desktop key set:
// characters by their ASCII code, the keypad from 256, arrows 273-276, F1 from 282, modifiers
// 303-313). Repeats of a held key are not passed on; keys without a number are dropped.
void SetWindowKeyHandler(std::function<void(int key, bool down)> handler);

// Closing the last window calls this instead of terminating the application (null: terminate).
void SetWindowCloseHandler(std::function<void()> handler);

class NativeWindow
{
public:
    // Null, with the reason on standard error, when no X11 window can be had.
    static std::unique_ptr<NativeWindow> Open(const std::string& title, int width, int height);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // The X11 window id.
    unsigned long x11Window() const;
    // The window takes the size of what is presented into it.
    void setContentSize(int width, int height);
    // The view whose layer is shown: window pixels map to its points.
    void setPresentedView(UIView* view);
    // PointForWindowPixel with the presented view.
    CGPoint pointForPixel(double x, double y) const;

    struct Impl;

private:
    NativeWindow();
    std::unique_ptr<Impl> m_Impl;
};
