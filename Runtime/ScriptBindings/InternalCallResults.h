#pragma once

// The structs internal calls hand back, complete where the table adapts their functions
// (InternalCallAddress copies them); the families' headers only declare them.
#include "Runtime/Input/DeviceInput.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"
