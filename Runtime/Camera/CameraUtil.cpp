/*
 * Turns a float rectangle into whole pixels, for viewports and render rectangles.
 */
#include "Runtime/Camera/CameraUtil.h"

#include <math.h>

RectInt RoundRectToPixels(const Rectf& rect)
{
    RectInt result;
    // Floor matters for negative origins: -1.7 gives -2, where a cast of -1.2 would give -1.
    result.x = (int)floorf(rect.x + 0.5f);
    result.y = (int)floorf(rect.y + 0.5f);
    result.width = (int)(rect.width + 0.5f);
    result.height = (int)(rect.height + 0.5f);
    return result;
}
