#pragma once

// The structs internal calls hand back, complete where the table adapts their functions
// (InternalCallAddress copies them); the families' headers only declare them.
#include "PlatformDependent/iPhonePlayer/LocationService.h"
#include "PlatformDependent/iPhonePlayer/iPhoneInputImpl.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"
