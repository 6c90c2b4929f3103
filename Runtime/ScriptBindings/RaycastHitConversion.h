#pragma once

#include <stddef.h>

#include "Runtime/Mono/MonoTypes.h"

struct RaycastHit;

// Hit records into managed RaycastHit values and arrays, the collider stored through the write
// barrier; the layout is read from the managed class.
void RaycastHitToScripting(const RaycastHit& hit, void* managedHit);
void ClearScriptingRaycastHitCollider(void* managedHit);
MonoArray* RaycastHitsToScriptArray(const RaycastHit* hits, size_t count);
