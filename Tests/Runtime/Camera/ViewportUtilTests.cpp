/*
 * Checks that a screen rectangle is turned over to the opposite edge on a device without OpenGL
 * texture coordinates.
 */
#include "Runtime/Camera/ViewportUtil.h"

#include <gtest/gtest.h>

#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"

namespace
{
// A device with Direct3D-style clip space, which flips every rectangle on the screen.
class FlippingDevice : public NullGfxDevice
{
public:
    FlippingDevice() { m_UsesOpenGLTextureCoords = false; }
};

TEST(ViewportUtilTests, OnTheScreenARectangleFlipsWithinTheScreenHeightOfThePlayerLoop)
{
    FlippingDevice device;
    PlayerLoopHooks& loop = GetPlayerLoopHooks();
    // The hooks are global, so this copy puts them back for later tests.
    const PlayerLoopHooks saved = loop;
    loop.getScreenHeight = [] { return 100; };
    int rect[4] = {5, 10, 50, 20};
    FlipScreenRectIfNeeded(device, rect);
    EXPECT_EQ(5, rect[0]);
    // 100 - 10 - 20 = 70; the size stays the same.
    EXPECT_EQ(70, rect[1]);
    EXPECT_EQ(50, rect[2]);
    EXPECT_EQ(20, rect[3]);
    loop = saved;
}
}
