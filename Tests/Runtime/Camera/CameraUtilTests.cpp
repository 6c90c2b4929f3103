/*
 * Checks the conversion of float rectangles to whole pixels through a small table.
 */
#include <gtest/gtest.h>

#include "Runtime/Camera/Base/CameraUtil.h"

// Position and size both round to the nearest integer, halves upwards: 10.5 gives 11, -0.5 gives
// 0, and 1.49 gives 1.
TEST(RoundRectToPixels, RoundsThePositionAndTruncatesTheSize)
{
    struct Case
    {
        Rectf in;
        RectInt out;
    } cases[] = {
        {Rectf(10.5f, 20.4f, 99.6f, 50.5f), RectInt(11, 20, 100, 51)},
        {Rectf(-0.5f, -1.6f, 0.4f, 1.49f), RectInt(0, -2, 0, 1)},
        {Rectf(0, 0, 320, 240), RectInt(0, 0, 320, 240)},
    };
    for (const Case& c : cases)
    {
        RectInt r = RoundRectToPixels(c.in);
        EXPECT_EQ(c.out, r) << c.in.x << " " << c.in.y << " " << c.in.width << " " << c.in.height << " -> " << r.x << " " << r.y
                            << " " << r.width << " " << r.height;
    }
}
