#pragma once

#include "Runtime/Mono/MonoTypes.h"

// Compares the size and field offsets of every managed math type in the engine API image with
// the native type's; logs each mismatch as an error and returns false when any was found.
bool CheckMathTypeLayouts(MonoImage* engineImage);
// The same for the records that cross internal calls by value (touches, motion samples,
// location fixes, layer masks), against the platform layer's structures.
bool CheckRecordTypeLayouts(MonoImage* engineImage);
// Both checks; installed to run each time the engine API assembly loads.
bool CheckEngineTypeLayouts(MonoImage* engineImage);
