/*
 * Adds to a view what makes it a window: key status, a root view controller and, if the settings
 * ask for it, a desktop window to show it in.
 */
#include "Platform/UIKit/UIWindow.h"

#include "Platform/UIKit/NativeWindow.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIViewController.h"

#include <algorithm>
#include <cmath>

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

UIWindow::~UIWindow()
{
    // SetKeyWindow hands the application a raw pointer, so it must hear when the window goes.
    UIApplicationInternal::ForgetWindow(this);
}

void UIWindow::makeKeyAndVisible()
{
    UIApplicationInternal::SetKeyWindow(this);
    setHidden(false);
    const UIKitSettings& settings = GetUIKitSettings();
    // Opened once; if Open gave nothing, the next call tries again. Points become pixels: 320 by
    // 480 at scale 2 asks for 640 by 960.
    if (settings.showWindow && !m_NativeWindow)
    {
        const CGFloat scale = UIScreen::mainScreen().scale();
        const CGRect b = bounds();
        m_NativeWindow = NativeWindow::Open(settings.windowTitle, int(std::lround(b.size.width * scale)),
                                            int(std::lround(b.size.height * scale)));
    }
}

bool UIWindow::isKeyWindow() const
{
    return UIApplication::sharedApplication().keyWindow() == this;
}

void UIWindow::setRootViewController(const std::shared_ptr<UIViewController>& controller)
{
    m_RootViewController = controller;
    UIView* view = controller ? controller->view() : nullptr;
    // The view has to be owned by a shared_ptr: otherwise lock() gives null, which addSubview
    // ignores.
    if (view && view->superview() != this)
        addSubview(view->weak_from_this().lock());
}
