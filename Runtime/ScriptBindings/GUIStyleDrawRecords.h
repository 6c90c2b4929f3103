#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The managed draw records, laid out as the managed structs are; the managed style's engine
// record is the pointer in its first field.
struct GUIStyleDrawArguments
{
    MonoObject* image;
    void* style;
    float position[4];
};
struct GUIStyleSelectionArguments
{
    void* style;
    MonoObject* image;
    float position[4];
    int first;
    int last;
    float cursorColor[4];
    float selectionColor[4];
};

// The managed Event has the record's layout after its header; false (logged) when it has not.
bool CheckGUIEventLayout(MonoImage* engineImage);
