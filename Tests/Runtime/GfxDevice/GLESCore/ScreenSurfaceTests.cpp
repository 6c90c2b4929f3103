/*
 * Empties the global screen hooks, checks that the queries answer false and that presenting
 * returns, then puts the saved hooks back for later tests.
 */
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"

#include <gtest/gtest.h>

namespace
{
TEST(ScreenSurfaceTests, WithoutHooksNothingIsPresentedOrResolvedAndTheScreenHasNoSize)
{
    const ScreenSurfaceHooks saved = GetScreenSurfaceHooks();
    GetScreenSurfaceHooks() = ScreenSurfaceHooks{};
    EXPECT_FALSE(NeedsMSAAResolve(5));
    EXPECT_FALSE(ResolveMSAAForRenderTarget(5, 1, 0, 0, 0));
    PresentToScreen();
    int width = 0, height = 0;
    EXPECT_FALSE(GetScreenSurfaceSize(&width, &height));
    GetScreenSurfaceHooks() = saved;
}
}
