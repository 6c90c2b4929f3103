/*
 * Connects the managed skybox and frustum helpers to native code. The skybox calls turn the
 * wrapper into its native object first and do nothing more when none comes back. The plane calls
 * work directly on the elements of the managed array, so Plane must have the same layout on both
 * sides.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/CameraUtil.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Material.h"

namespace
{
const int kFrustumPlaneCount = 6;
}

MonoObject* Skybox_get_material(MonoObject* self)
{
    Skybox* skybox = ScriptingWrapperToObjectOrRaise<Skybox>(self);
    return skybox != NULL ? ObjectToScriptingObject(skybox->GetMaterial()) : NULL;
}

void Skybox_set_material(MonoObject* self, MonoObject* material)
{
    // Only self uses the raising lookup. The material goes through the plain conversion, and
    // whatever that yields is passed on to SetMaterial.
    if (Skybox* skybox = ScriptingWrapperToObjectOrRaise<Skybox>(self))
        skybox->SetMaterial(ScriptingWrapperToObject<Vorna::Material>(material));
}

void GeometryUtility_INTERNAL_CALL_Internal_ExtractPlanes(MonoArray* planes, const Matrix4x4f* worldToProjection)
{
    Plane* elements = GetScriptingArrayStart<Plane>(planes);
    // The test comes before the extraction because ExtractProjectionPlanes receives only a bare
    // pointer and cannot see the array's length. An array of five raises, while one of eight has
    // its first six elements filled.
    if (elements == NULL || GetScriptingArrayLength(planes) < kFrustumPlaneCount)
    {
        RaiseArgumentException("Planes array must hold at least 6 planes");
        return;
    }
    ExtractProjectionPlanes(*worldToProjection, elements);
}

MonoBoolean GeometryUtility_INTERNAL_CALL_TestPlanesAABB(MonoArray* planes, const AABB* bounds)
{
    const Plane* elements = GetScriptingArrayStart<Plane>(planes);
    // Without element storage the count is 0, so the length is read only when there are elements
    // to test.
    const int count = elements != NULL ? GetScriptingArrayLength(planes) : 0;
    return BoolToScriptingBool(IntersectAABBPlaneBounds(*bounds, elements, count));
}
