#pragma once

#include <stddef.h>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// How far ahead a pass over many objects asks for the memory of the object it touches later.
const size_t kObjectPrefetchDistance = 8;

// Looks up each ID as Object::InstanceIDToObjectNoLock does, all at once so that the look-ups'
// cache misses overlap, and returns the map's generation at the look-ups: the answers hold
// while InstanceIDMapUnchangedSince says so.
UInt32 InstanceIDsToObjectsNoLock(const SInt32* instanceIDs, size_t count, Object** objects);
UInt32 CurrentInstanceIDMapGeneration();
// No entry of the instance-ID map was removed or replaced since the generation was taken, and
// no other thread's change waits to be folded in.
bool InstanceIDMapUnchangedSince(UInt32 generation);
