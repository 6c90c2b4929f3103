#pragma once

#include "Runtime/Math/Rect.h"

// x and y rounded to nearest (floor of value plus 0.5); width and height plus 0.5, truncated.
RectInt RoundRectToPixels(const Rectf& rect);
