/*
 * Checks that a new Rectf is zero and that Intersect shrinks a rectangle in place to the part it
 * shares with another.
 */
#include "Runtime/Math/Rect.h"

#include <gtest/gtest.h>

namespace
{

TEST(Rect, NewRectIsZero)
{
    EXPECT_EQ(Rectf(0, 0, 0, 0), Rectf());
}

TEST(Rect, IntersectTable)
{
    struct Case { Rectf a, b, expected; };
    // Without overlap the size is clamped to 0 and the corner is the larger of the two: x from 0
    // and 20 gives 20, and the width 10 - 20 becomes 0.
    const Case cases[] = {
        {Rectf(0, 0, 10, 10), Rectf(5, 5, 10, 10), Rectf(5, 5, 5, 5)},
        {Rectf(0, 0, 10, 10), Rectf(2, 3, 4, 5), Rectf(2, 3, 4, 5)},
        {Rectf(2, 3, 4, 5), Rectf(0, 0, 10, 10), Rectf(2, 3, 4, 5)},
        {Rectf(0, 0, 10, 10), Rectf(20, 0, 5, 5), Rectf(20, 0, 0, 5)},
        {Rectf(0, 0, 10, 10), Rectf(0, 30, 5, 5), Rectf(0, 30, 5, 0)},
        {Rectf(0, 0, 10, 10), Rectf(10, 0, 5, 5), Rectf(10, 0, 0, 5)},
        {Rectf(-5, -5, 10, 10), Rectf(-10, -1, 8, 2), Rectf(-5, -1, 3, 2)},
    };
    for (const Case& c : cases)
    {
        Rectf r = c.a;
        r.Intersect(c.b);
        EXPECT_EQ(c.expected, r) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}

} // namespace
