/*
 * Ties a controller to its view and carries out interface rotation for the key window's root
 * controller. The controller shares ownership of the view while the view points back with a raw
 * pointer, which setView and the destructor keep valid. A rotation starts from the device
 * orientation, passes the permission questions of the running system version, and then updates
 * controller, status bar and view between the two rotation callbacks.
 */
#include "Platform/UIKit/UIViewController.h"

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

UIViewController::UIViewController()
    : m_InterfaceOrientation(UIApplication::sharedApplication().statusBarOrientation())
{
}

UIViewController::~UIViewController()
{
    // The view may outlive the controller. The check leaves the pointer alone when another
    // controller has since taken the view over.
    if (m_View && m_View->m_ViewController == this)
        m_View->m_ViewController = nullptr;
}

void UIViewController::setView(const std::shared_ptr<UIView>& view)
{
    // The old view is released from this controller before m_View lets go of it, since that may
    // destroy the view.
    if (m_View && m_View->m_ViewController == this)
        m_View->m_ViewController = nullptr;
    m_View = view;
    if (m_View)
        m_View->m_ViewController = this;
}

bool UIViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation)
{
    return orientation == UIInterfaceOrientationPortrait;
}

bool UIViewController::shouldAutorotate()
{
    return true;
}

unsigned UIViewController::supportedInterfaceOrientations()
{
    return UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiomPad
               ? UIInterfaceOrientationMaskAll
               : UIInterfaceOrientationMaskAllButUpsideDown;
}

void UIViewController::attemptRotationToDeviceOrientation()
{
    UIApplication& app = UIApplication::sharedApplication();
    UIWindow* window = app.keyWindow();
    UIViewController* root = window ? window->rootViewController() : nullptr;
    if (!root)
        return;
    const int device = UIDevice::currentDevice().physicalOrientation();
    // The device can report positions that are no interface orientation; those leave the interface
    // as it is, and the cast below relies on this range.
    if (device < UIInterfaceOrientationPortrait || device > UIInterfaceOrientationLandscapeLeft)
        return;
    const UIInterfaceOrientation to = UIInterfaceOrientation(device);
    const UIInterfaceOrientation from = root->m_InterfaceOrientation;
    if (to == from)
        return;
    bool allowed;
    // System 6.0 itself takes this branch; an older one is asked the single question in the else
    // branch.
    if (NSStringCompareNumeric(UIDevice::currentDevice().systemVersion(), "6.0") != NSOrderedAscending)
    {
        unsigned mask = root->supportedInterfaceOrientations();
        // Each orientation has its own bit, at the position of its enum value. Controller and
        // delegate must both have the bit set, and shouldAutorotate is asked only after that.
        if (UIApplicationDelegate* delegate = app.delegate())
            mask &= delegate->applicationSupportedInterfaceOrientationsForWindow(app, window);
        allowed = (mask & (1u << to)) != 0 && root->shouldAutorotate();
    }
    else
        allowed = root->shouldAutorotateToInterfaceOrientation(to);
    if (!allowed)
        return;

    // During this call interfaceOrientation() still gives the old value; by didRotate it gives the
    // new one, which is why that callback is handed the old.
    root->willRotateToInterfaceOrientation(to, kRotationDuration);
    root->m_InterfaceOrientation = to;
    app.setStatusBarOrientation(to);
    if (UIView* view = root->view())
    {
        view->setTransform(InterfaceOrientationTransform(to));
        const CGRect screen = UIScreen::mainScreen().bounds();
        const bool landscape = to == UIInterfaceOrientationLandscapeLeft || to == UIInterfaceOrientationLandscapeRight;
        // The bounds are measured before the transform, so landscape swaps the sides: a 320 by 480
        // screen gives bounds of 480 by 320, which the quarter turn lays over the screen again.
        view->setBounds(landscape ? CGRectMake(0, 0, screen.size.height, screen.size.width)
                                  : CGRectMake(0, 0, screen.size.width, screen.size.height));
    }
    root->didRotateFromInterfaceOrientation(from);
}

UIResponder* UIViewController::nextResponder() const
{
    return m_View ? m_View->superview() : nullptr;
}

void UIViewController::presentModalViewController(UIViewController* controller, bool animated)
{
    // Just remembered as a raw pointer: no view is added and nothing animates.
    m_ModalViewController = controller;
}

void UIViewController::dismissModalViewControllerAnimated(bool animated)
{
    m_ModalViewController = nullptr;
}
