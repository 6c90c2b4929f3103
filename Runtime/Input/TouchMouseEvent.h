#pragma once

#include "Runtime/Math/Vector2.h"

// A mouse event for the immediate-mode GUI: type 0 down, 1 up, 2 move, 3 drag; position with a
// top-left origin.
struct TouchMouseEvent
{
    int type;
    Vector2f position;
    int button;
    float pressure;
    int clickCount;
};
