/*
 * Expands the class registration macro for a Camera whose manager hooks do nothing.
 */
#include "Tests/Runtime/Camera/CameraStandIn.h"

IMPLEMENT_CLASS(Camera)
