#pragma once

#include <stdint.h>

#include "Runtime/Mono/MonoTypes.h"

// The record TouchScreenKeyboard's constructor hands over by value, in the managed field order.
struct TouchScreenKeyboardConstructorArguments
{
    MonoString* text;
    MonoString* textPlaceholder;
    uint32_t keyboardType;
    uint32_t autocorrection;
    uint32_t multiline;
    uint32_t secure;
    uint32_t alert;
};

// TouchScreenKeyboard forwards to the platform's one on-screen keyboard. The managed object's
// first field holds its keyboard record, 0 once destroyed. Main thread, except Destroy, which the
// finalizer thread may call: the record is then freed on the main thread.
// Frees the records that other threads let go of; every keyboard call on the main thread runs it.
void ProcessPendingTouchScreenKeyboardReleases();
