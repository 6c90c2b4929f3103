#pragma once

#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIResponder.h"

#include <memory>

class UIView;

class UIViewController : public UIResponder
{
public:
    // The interface orientation starts as the status bar's.
    UIViewController();
    ~UIViewController() override;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    // Null until set.
    UIView* view() const { return m_View.get(); }
    void setView(const std::shared_ptr<UIView>& view);
    bool wantsFullScreenLayout() const { return m_WantsFullScreenLayout; }
    void setWantsFullScreenLayout(bool wants) { m_WantsFullScreenLayout = wants; }
    UIInterfaceOrientation interfaceOrientation() const { return m_InterfaceOrientation; }

    virtual void willRotateToInterfaceOrientation(UIInterfaceOrientation toInterfaceOrientation, double duration) {}
    virtual void didRotateFromInterfaceOrientation(UIInterfaceOrientation fromInterfaceOrientation) {}
    // Asked before OS 6.0; by default portrait only.
    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation);
    // Asked from OS 6.0 on; by default true, and every orientation but upside down (all on iPad).
    virtual bool shouldAutorotate();
    virtual unsigned supportedInterfaceOrientations();

    // Turns the key window's root view controller to the device orientation when it is an
    // interface orientation the controller accepts (and, from OS 6.0, the application delegate
    // allows for the window): willRotate, then the controller's view gets the orientation's
    // transform and the screen bounds turned, the status bar turns, then didRotate.
    static void attemptRotationToDeviceOrientation();

    // presentModalViewController:animated: -- the controller shows over this one until it is
    // dismissed; the caller keeps it alive meanwhile.
    void presentModalViewController(UIViewController* controller, bool animated);
    void dismissModalViewControllerAnimated(bool animated);
    UIViewController* modalViewController() const { return m_ModalViewController; }

    // The view's superview.
    UIResponder* nextResponder() const override;

    // How long UIKit says a rotation takes.
    static constexpr double kRotationDuration = 0.3;

private:
    std::shared_ptr<UIView> m_View;
    bool m_WantsFullScreenLayout = false;
    UIInterfaceOrientation m_InterfaceOrientation;
    UIViewController* m_ModalViewController = nullptr;
};
