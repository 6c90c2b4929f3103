/*
 * Opens SDL windows on X11 and feeds their events to the UIKit classes. The first open window
 * registers one input source on the main run loop and the last one to close removes it; on each
 * poll that source empties SDL's queue and finds the target window of a mouse or finger event by
 * its SDL id. Mouse and finger positions are turned from pixels into window points through the
 * presented view. Key events go two ways, as text editing for the first responder and as numbered
 * keys for the installed handler.
 */
#include "Platform/UIKit/NativeWindow.h"

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITextInput.h"
#include "Platform/UIKit/UIView.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// The mouse is delivered as one more finger, under this fixed number.
const long long kMouseFinger = LLONG_MIN;

std::vector<NativeWindow::Impl*>& OpenWindows()
{
    static std::vector<NativeWindow::Impl*> windows;
    return windows;
}

// The run loop's id for PollEvents, or 0 while it is not registered; real ids start at 1.
int gEventSource = 0;

std::function<void(int, bool)>& KeyHandler()
{
    static std::function<void(int, bool)> handler;
    return handler;
}

// The keys that edit the first responder's text, repeated while held.
bool EditingKeyFor(SDL_Keycode key, UITextEditingKey* editing)
{
    switch (key)
    {
    case SDLK_BACKSPACE: *editing = UITextEditingKeyDeleteBackward; return true;
    case SDLK_DELETE: *editing = UITextEditingKeyDeleteForward; return true;
    case SDLK_LEFT: *editing = UITextEditingKeyLeft; return true;
    case SDLK_RIGHT: *editing = UITextEditingKeyRight; return true;
    case SDLK_UP: *editing = UITextEditingKeyUp; return true;
    case SDLK_DOWN: *editing = UITextEditingKeyDown; return true;
    case SDLK_HOME: *editing = UITextEditingKeyHome; return true;
    case SDLK_END: *editing = UITextEditingKeyEnd; return true;
    // The output is left unset here, so callers may read it only after a true result.
    default: return false;
    }
}

// The input manager's number of an SDL key code, or 0.
int InputKeyForWindowKey(int sdlKey)
{
    // Characters, Backspace, Tab, Return, Escape and Delete share their numbers.
    if ((sdlKey >= 32 && sdlKey <= 127) || sdlKey == 8 || sdlKey == 9 || sdlKey == 13 || sdlKey == 27)
        return sdlKey;
    // These ranges rely on SDL numbering the keys in sequence, so keypad 5 becomes 257 + 4 = 261.
    // SDL puts keypad 0 after 9 and F13 apart from F12, which is why they are handled separately.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return 257 + (sdlKey - SDLK_KP_1);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return 282 + (sdlKey - SDLK_F1);
    if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F15)
        return 294 + (sdlKey - SDLK_F13);
    static const struct
    {
        int sdl, key;
    } kKeys[] = {
        {SDLK_KP_0, 256},       {SDLK_KP_PERIOD, 266},   {SDLK_KP_DIVIDE, 267}, {SDLK_KP_MULTIPLY, 268},
        {SDLK_KP_MINUS, 269},   {SDLK_KP_PLUS, 270},     {SDLK_KP_ENTER, 271},  {SDLK_KP_EQUALS, 272},
        {SDLK_UP, 273},         {SDLK_DOWN, 274},        {SDLK_RIGHT, 275},     {SDLK_LEFT, 276},
        {SDLK_INSERT, 277},     {SDLK_HOME, 278},        {SDLK_END, 279},       {SDLK_PAGEUP, 280},
        {SDLK_PAGEDOWN, 281},   {SDLK_NUMLOCKCLEAR, 300}, {SDLK_CAPSLOCK, 301}, {SDLK_SCROLLLOCK, 302},
        {SDLK_RSHIFT, 303},     {SDLK_LSHIFT, 304},      {SDLK_RCTRL, 305},     {SDLK_LCTRL, 306},
        {SDLK_RALT, 307},       {SDLK_LALT, 308},        {SDLK_RGUI, 309},      {SDLK_LGUI, 310},
        {SDLK_MODE, 313},       {SDLK_HELP, 315},        {SDLK_PRINTSCREEN, 316}, {SDLK_SYSREQ, 317},
        {SDLK_MENU, 319},       {SDLK_POWER, 320},       {SDLK_CLEAR, 12},      {SDLK_PAUSE, 19},
    };
    for (const auto& entry : kKeys)
        if (entry.sdl == sdlKey)
            return entry.key;
    return 0;
}

void SendKey(const SDL_KeyboardEvent& key)
{
    // Repeats are dropped here only; the editing keys are delivered before this call and do
    // repeat.
    if (key.repeat || !KeyHandler())
        return;
    if (const int code = InputKeyForWindowKey(key.keysym.sym))
        KeyHandler()(code, key.state == SDL_PRESSED);
}

std::function<void()>& CloseHandler()
{
    static std::function<void()> handler;
    return handler;
}
}

void SetWindowKeyHandler(std::function<void(int key, bool down)> handler)
{
    KeyHandler() = std::move(handler);
}

void PostWindowKey(int key, bool down)
{
    // Callable from any thread, and never waits. The key must already have the input manager's
    // number, as it is not translated here. The handler is looked up when the block runs, so a
    // handler replaced in between gets the new key.
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [key, down] {
            if (KeyHandler())
                KeyHandler()(key, down);
        },
        false);
}

void SetWindowCloseHandler(std::function<void()> handler)
{
    CloseHandler() = std::move(handler);
}

struct NativeWindow::Impl
{
    NativeWindow* owner = nullptr;
    SDL_Window* window = nullptr;
    // Read once when the window opens and kept for callers.
    unsigned long x11Window = 0;
    // Weak, so the window does not keep the view alive; once the view is gone, pixels are mapped
    // by the screen scale.
    std::weak_ptr<UIView> presentedView;
    // Whether a mouse touch is in progress in this window; it pairs each begin with one end.
    bool mouseDown = false;
};

namespace
{
// Null when the event's window is not open, for instance when it was closed with events still
// queued; callers then drop the event.
NativeWindow::Impl* FindWindow(Uint32 id)
{
    for (NativeWindow::Impl* impl : OpenWindows())
        if (SDL_GetWindowID(impl->window) == id)
            return impl;
    return nullptr;
}

void SendTouch(NativeWindow::Impl* impl, long long finger, UITouchPhase phase, double x, double y, int taps)
{
    const InjectedTouch touch{finger, phase, impl->owner->pointForPixel(x, y), taps};
    DeliverTouchEvent({touch}, -1);
}

// Returns true if SDL had any event, even one ignored below, so the run loop counts the pass as
// having handled a source.
bool PollEvents()
{
    bool handled = false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        handled = true;
        switch (e.type)
        {
        case SDL_QUIT:
            // An installed handler replaces termination altogether; the application is told to
            // terminate only without one.
            if (CloseHandler())
                CloseHandler()();
            else
                UIApplicationInternal::Deliver(ApplicationEvent::kTerminate);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                UIApplicationInternal::Deliver(ApplicationEvent::kEnterBackground);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                UIApplicationInternal::Deliver(ApplicationEvent::kBecomeActive);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are left out, as the finger cases below
            // already deliver those touches.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                if (NativeWindow::Impl* impl = FindWindow(e.button.windowID))
                {
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    // A second press without a release, or a release without a press, is dropped
                    // so that begins and ends alternate.
                    if (down == impl->mouseDown)
                        break;
                    impl->mouseDown = down;
                    SendTouch(impl, kMouseFinger, down ? UITouchPhaseBegan : UITouchPhaseEnded, e.button.x, e.button.y,
                              e.button.clicks);
                }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                if (NativeWindow::Impl* impl = FindWindow(e.motion.windowID))
                    if (impl->mouseDown)
                        SendTouch(impl, kMouseFinger, UITouchPhaseMoved, e.motion.x, e.motion.y, 1);
            break;
        case SDL_TEXTINPUT:
            DeliverTypedText(e.text.text);
            break;
        case SDL_KEYDOWN:
        {
            UITextEditingKey editing;
            // Return and the editing keys act on the text first; the same press then also goes to
            // the key handler.
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                DeliverReturnKey();
            else if (EditingKeyFor(e.key.keysym.sym, &editing))
                DeliverEditingKey(editing);
            SendKey(e.key);
            break;
        }
        case SDL_KEYUP:
            SendKey(e.key);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (NativeWindow::Impl* impl = FindWindow(e.tfinger.windowID))
            {
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // pixels first: 0.25 in a window 640 wide is pixel 160.
                int w = 0, h = 0;
                SDL_GetWindowSize(impl->window, &w, &h);
                const UITouchPhase phase = e.type == SDL_FINGERDOWN   ? UITouchPhaseBegan
                                           : e.type == SDL_FINGERUP ? UITouchPhaseEnded
                                                                    : UITouchPhaseMoved;
                SendTouch(impl, (long long)e.tfinger.fingerId, phase, e.tfinger.x * w, e.tfinger.y * h, 1);
            }
            break;
        default:
            break;
        }
    }
    return handled;
}
}

NativeWindow::NativeWindow() : m_Impl(new Impl) {}

std::unique_ptr<NativeWindow> NativeWindow::Open(const std::string& title, int width, int height)
{
    // Checked before SDL is touched, so a run without a display needs no clean-up.
    if (!std::getenv("DISPLAY"))
    {
        std::fprintf(stderr, "UIWindow: no display (DISPLAY is not set); running without a window\n");
        return nullptr;
    }
    // The driver hint has to be set before the video subsystem starts, which is when SDL chooses
    // its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "UIWindow: no window (%s); running without a window\n", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, width), std::max(1, height), SDL_WINDOW_SHOWN);
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before it will describe the window.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    {
        std::fprintf(stderr, "UIWindow: no X11 window (%s); running without a window\n", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        // Balances the successful SDL_InitSubSystem above. SDL counts these calls, so other open
        // windows keep their video subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<NativeWindow> result(new NativeWindow);
    // The back pointer stays valid because the object lives on the heap, cannot be copied and owns
    // its Impl.
    result->m_Impl->owner = result.get();
    result->m_Impl->window = window;
    result->m_Impl->x11Window = (unsigned long)info.info.x11.window;
    OpenWindows().push_back(result->m_Impl.get());
    // Further windows share the one source, since SDL has a single event queue for all of them.
    if (gEventSource == 0)
        gEventSource = NSRunLoop::mainRunLoop().addInputSource(PollEvents);
    return result;
}

NativeWindow::~NativeWindow()
{
    std::vector<Impl*>& open = OpenWindows();
    // Leaves the list before the SDL window is destroyed, so FindWindow never asks SDL about a
    // dead window.
    open.erase(std::remove(open.begin(), open.end(), m_Impl.get()), open.end());
    if (open.empty() && gEventSource != 0)
    {
        NSRunLoop::mainRunLoop().removeInputSource(gEventSource);
        gEventSource = 0;
    }
    SDL_DestroyWindow(m_Impl->window);
    // Matches the SDL_InitSubSystem made by Open for this window, and comes after the window
    // itself is destroyed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned long NativeWindow::x11Window() const
{
    return m_Impl->x11Window;
}

void NativeWindow::setContentSize(int width, int height)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Impl->window, &w, &h);
    // Sizes that are not positive are ignored, and an unchanged size causes no resize request.
    if (width > 0 && height > 0 && (w != width || h != height))
        SDL_SetWindowSize(m_Impl->window, width, height);
}

void NativeWindow::setPresentedView(UIView* view)
{
    m_Impl->presentedView = view ? view->weak_from_this() : std::weak_ptr<UIView>();
}

CGPoint NativeWindow::pointForPixel(double x, double y) const
{
    // The locked pointer lasts until the call returns, so the view cannot be destroyed during the
    // conversion.
    return PointForWindowPixel(m_Impl->presentedView.lock().get(), x, y);
}

CGPoint PointForWindowPixel(const UIView* view, double x, double y)
{
    if (!view)
    {
        const CGFloat scale = UIScreen::mainScreen().scale();
        return CGPointMake(x / scale, y / scale);
    }
    // Pixels become the view's points, offset by its bounds origin, and then window coordinates.
    // At scale 2 with bounds origin (0, 10), pixel (100, 50) is point (50, 35) in the view.
    const CGFloat scale = view->contentScaleFactor();
    const CGRect b = view->bounds();
    return view->convertPointToView(CGPointMake(b.origin.x + x / scale, b.origin.y + y / scale), nullptr);
}
