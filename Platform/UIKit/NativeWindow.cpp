#include "Platform/UIKit/NativeWindow.h"

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIScreen.h"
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
const long long kMouseFinger = LLONG_MIN;

std::vector<NativeWindow::Impl*>& OpenWindows()
{
    static std::vector<NativeWindow::Impl*> windows;
    return windows;
}

int gEventSource = 0;
}

struct NativeWindow::Impl
{
    NativeWindow* owner = nullptr;
    SDL_Window* window = nullptr;
    unsigned long x11Window = 0;
    std::weak_ptr<UIView> presentedView;
    bool mouseDown = false;
};

namespace
{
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
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                if (NativeWindow::Impl* impl = FindWindow(e.button.windowID))
                {
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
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
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                DeliverReturnKey();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (NativeWindow::Impl* impl = FindWindow(e.tfinger.windowID))
            {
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
    if (!std::getenv("DISPLAY"))
    {
        std::fprintf(stderr, "UIWindow: no display (DISPLAY is not set); running without a window\n");
        return nullptr;
    }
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
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    {
        std::fprintf(stderr, "UIWindow: no X11 window (%s); running without a window\n", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<NativeWindow> result(new NativeWindow);
    result->m_Impl->owner = result.get();
    result->m_Impl->window = window;
    result->m_Impl->x11Window = (unsigned long)info.info.x11.window;
    OpenWindows().push_back(result->m_Impl.get());
    if (gEventSource == 0)
        gEventSource = NSRunLoop::mainRunLoop().addInputSource(PollEvents);
    return result;
}

NativeWindow::~NativeWindow()
{
    std::vector<Impl*>& open = OpenWindows();
    open.erase(std::remove(open.begin(), open.end(), m_Impl.get()), open.end());
    if (open.empty() && gEventSource != 0)
    {
        NSRunLoop::mainRunLoop().removeInputSource(gEventSource);
        gEventSource = 0;
    }
    SDL_DestroyWindow(m_Impl->window);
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
    if (width > 0 && height > 0 && (w != width || h != height))
        SDL_SetWindowSize(m_Impl->window, width, height);
}

void NativeWindow::setPresentedView(UIView* view)
{
    m_Impl->presentedView = view ? view->weak_from_this() : std::weak_ptr<UIView>();
}

CGPoint NativeWindow::pointForPixel(double x, double y) const
{
    return PointForWindowPixel(m_Impl->presentedView.lock().get(), x, y);
}

CGPoint PointForWindowPixel(const UIView* view, double x, double y)
{
    if (!view)
    {
        const CGFloat scale = UIScreen::mainScreen().scale();
        return CGPointMake(x / scale, y / scale);
    }
    const CGFloat scale = view->contentScaleFactor();
    const CGRect b = view->bounds();
    return view->convertPointToView(CGPointMake(b.origin.x + x / scale, b.origin.y + y / scale), nullptr);
}
