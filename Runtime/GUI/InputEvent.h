#pragma once

#include <stdint.h>

#include "Runtime/Math/Vector2.h"

// The one event format of the immediate-mode GUI. The managed Event holds this record in place
// after its object header, field for field, so both sides copy it as a block.
struct InputEvent
{
    enum Type
    {
        kMouseDown = 0,
        kMouseUp = 1,
        kMouseMove = 2,
        kMouseDrag = 3,
        kKeyDown = 4,
        kKeyUp = 5,
        kScrollWheel = 6,
        kRepaint = 7,
        kLayout = 8,
        kIgnore = 11,
        kUsed = 12,
    };
    enum Modifiers
    {
        kShift = 1 << 0,
        kControl = 1 << 1,
        kAlt = 1 << 2,
        kCommand = 1 << 3,
        kFunctionKey = 1 << 6,
    };

    int type;
    Vector2f mousePosition;
    Vector2f delta;
    int button;
    int modifiers;
    float pressure;
    int clickCount;
    uint16_t character;
    uint16_t keyCode;
    // Owned: NUL-terminated, from malloc, or null.
    char* commandName;

    InputEvent();
    InputEvent(const InputEvent& other);
    InputEvent& operator=(const InputEvent& other);
    ~InputEvent();

    void SetCommandName(const char* name);
};

// A copy of the text in the allocation InputEvent frees; null for null.
char* DuplicateEventString(const char* text);
void FreeEventString(char* text);
