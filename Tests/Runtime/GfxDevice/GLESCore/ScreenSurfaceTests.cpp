#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"

#include <gtest/gtest.h>

namespace
{
TEST(ScreenSurfaceTests, WithoutHooksNothingIsPresentedOrResolved)
{
    const ScreenSurfaceHooks saved = GetScreenSurfaceHooks();
    GetScreenSurfaceHooks() = ScreenSurfaceHooks{};
    EXPECT_FALSE(NeedsMSAAResolve(5));
    EXPECT_FALSE(ResolveMSAAForRenderTarget(5, 1, 0, 0, 0));
    PresentToScreen();
    GetScreenSurfaceHooks() = saved;
}
}
