#pragma once

#include "Platform/UIKit/UIView.h"

#include <memory>

class NativeWindow;
class UIViewController;

class UIWindow : public UIView
{
public:
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    // Becomes the application's key window and shows; with the showWindow setting it opens a
    // desktop window of the screen's size in pixels, or says on standard error why it cannot.
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    UIViewController* rootViewController() const { return m_RootViewController.get(); }
    // The controller's view becomes a subview when it is not one yet.
    void setRootViewController(const std::shared_ptr<UIViewController>& controller);

    // The desktop window that shows what this window's GL layer presents; null without one.
    NativeWindow* nativeWindow() const { return m_NativeWindow.get(); }

private:
    std::shared_ptr<UIViewController> m_RootViewController;
    std::unique_ptr<NativeWindow> m_NativeWindow;
};
