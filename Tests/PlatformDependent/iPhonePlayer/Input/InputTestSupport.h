#pragma once

// The input layer under a real GL view in a key window, with an input manager and a screen
// manager: touches go through the UIKit injector and EAGLView's touch entries.

#include <memory>
#include <vector>

#include "Classes/EAGLView.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIWindow.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

#include <gtest/gtest.h>

namespace inputtest
{
inline void RegisterInputClasses()
{
    RegisterClass_InputManager();
}

class InputLayerTest : public ::testing::Test
{
protected:
    // Screen height in pixels and scale; the window is the screen in points.
    void SetUpScreen(int heightPixels, float scale)
    {
        ResetUIKitForTests();
        NSRunLoop::mainRunLoop().useManualClock(100);
        InitializeTestClassRegistry(&RegisterInputClasses);
        m_Input = static_cast<InputManager*>(Object::CreateObjectByClassID(ClassID(InputManager), 0, kMemBaseObject, CreateAndRegister));
        SetManager(ManagerTable::kInputManager, m_Input);
        CreateScreenManager();
        const int widthPixels = heightPixels * 2 / 3;
        GetScreenManager().SetScreenSizeDirect(widthPixels, heightPixels);
        SetScreenScale(scale);
        const CGRect frame = CGRectMake(0, 0, widthPixels / scale, heightPixels / scale);
        m_Window = std::make_shared<UIWindow>(frame);
        m_View = std::make_shared<EAGLView>(frame);
        m_Window->addSubview(m_View);
        m_Window->makeKeyAndVisible();
        ResetPlayerEntryPoints();
        InstallInputEntryPoints(GetPlayerEntryPoints());
        InitInput();
    }
    void SetUp() override { SetUpScreen(480, 1.0f); }
    void TearDown() override
    {
        ShutdownInput();
        SetQueueMouseEventHook(nullptr);
        ResetPlayerEntryPoints();
        m_View.reset();
        m_Window.reset();
        SetManager(ManagerTable::kInputManager, nullptr);
        DestroySingleObject(m_Input);
        DestroyScreenManager();
        SetScreenScale(1.0f);
        ResetUIKitForTests();
    }

    // One touch event through UIKit, at a timestamp in seconds.
    void Send(const std::vector<InjectedTouch>& touches, double timestamp)
    {
        PostTouchEvent(touches, timestamp);
        Deliver();
    }
    // Everything posted to the main run loop so far.
    void Deliver()
    {
        while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
        {
        }
    }
    // The start of an engine frame: what scripts see in it.
    std::vector<Touch> Frame()
    {
        AdvanceTouchPhases();
        std::vector<Touch> touches;
        Touch touch;
        for (unsigned i = 0; GetTouch(i, touch); ++i)
            touches.push_back(touch);
        EXPECT_EQ(touches.size(), GetTouchCount());
        return touches;
    }

    InputManager* m_Input = nullptr;
    std::shared_ptr<UIWindow> m_Window;
    std::shared_ptr<EAGLView> m_View;
};

inline InjectedTouch Finger(long long finger, UITouchPhase phase, double x, double y, int taps = 1)
{
    return InjectedTouch{finger, phase, CGPointMake(x, y), taps};
}
}
