/*
 * Hands the class registry, for two line-drawing components, the class ID together with the
 * function that registers the class and its class record function.
 */
#include "Runtime/Filters/Misc/LineTrailClasses.h"

#include "Runtime/Filters/Misc/LineRenderer.h"
#include "Runtime/Filters/Misc/TrailRenderer.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterLineTrailClasses()
{
    SetClassRegistrationFunction(LineRenderer::GetClassIDStatic(), &RegisterClass_LineRenderer, &LineRenderer::RegisterClassRecord);
    SetClassRegistrationFunction(TrailRenderer::GetClassIDStatic(), &RegisterClass_TrailRenderer, &TrailRenderer::RegisterClassRecord);
}
