/*
 * Hands the class registry the ID, registration function and class record function of the line,
 * trail and cloth renderers. The first two entries equal those set by RegisterLineTrailClasses, so
 * calling both repeats them.
 */
#include "Runtime/Filters/Misc/MiscRendererClasses.h"

#include "Runtime/Filters/Misc/ClothRenderer.h"
#include "Runtime/Filters/Misc/LineRenderer.h"
#include "Runtime/Filters/Misc/TrailRenderer.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterMiscRendererClasses()
{
    SetClassRegistrationFunction(LineRenderer::GetClassIDStatic(), &RegisterClass_LineRenderer, &LineRenderer::RegisterClassRecord);
    SetClassRegistrationFunction(TrailRenderer::GetClassIDStatic(), &RegisterClass_TrailRenderer, &TrailRenderer::RegisterClassRecord);
    SetClassRegistrationFunction(ClothRenderer::GetClassIDStatic(), &RegisterClass_ClothRenderer, &ClothRenderer::RegisterClassRecord);
}
