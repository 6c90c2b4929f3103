/*
 * Turns script calls for frustum tests and static batching into engine calls. The plane functions
 * work directly on the memory of a managed Plane array, while the batching functions first copy an
 * array of managed records, field by field, into native source structs. One batching call returns
 * a new combined mesh built from vertex sources; the other combines indices into an existing mesh
 * that comes in by reference. A null record array, or a plane array too short to receive its
 * results, raises a script exception and the function returns before the engine does any work.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
const int kFrustumPlaneCount = 6;
}

// The planes are written straight into the managed array, so the caller must allocate it with at
// least six elements. Five raise an exception and leave the array as it was; seven are accepted.
void GeometryUtility_INTERNAL_CALL_Internal_ExtractPlanes(MonoArray* planes, const Matrix4x4f* worldToProjection)
{
    Plane* elements = GetScriptingArrayStart<Plane>(planes);
    if (elements == NULL || GetScriptingArrayLength(planes) < kFrustumPlaneCount)
    {
        RaiseArgumentException("Planes array must hold at least 6 planes");
        return;
    }
    ExtractProjectionPlanes(*worldToProjection, elements);
}

// Takes whatever number of planes the array holds, unlike the extraction above. Without element
// memory the count is 0 and the length is not asked for.
MonoBoolean GeometryUtility_INTERNAL_CALL_TestPlanesAABB(MonoArray* planes, const AABB* bounds)
{
    const Plane* elements = GetScriptingArrayStart<Plane>(planes);
    const int count = elements != NULL ? GetScriptingArrayLength(planes) : 0;
    return BoolToScriptingBool(IntersectAABBPlaneBounds(*bounds, elements, count));
}

MonoObject* StaticBatchingUtility_InternalCombineVertices(MonoArray* meshes, MonoString* meshName)
{
    if (meshes == NULL)
    {
        RaiseNullReferenceException("(null)");
        return NULL;
    }
    // The order of these names fixes the field numbers used in the loop below, 0 for the mesh up
    // to 3 for the lightmap vector, so both must change together.
    static const char* const kFields[] = { "mesh", "renderer", "transform", "lightmapTilingOffset" };
    const ScriptingRecordArray records(meshes, kFields, 4);
    if (!records.IsValid())
        return NULL;
    std::vector<StaticBatchVertexSource> sources(size_t(records.GetLength()));
    for (int i = 0; i < records.GetLength(); ++i)
    {
        StaticBatchVertexSource& source = sources[size_t(i)];
        source.mesh = ScriptingWrapperToObject<Mesh>(records.ReadObject(i, 0));
        source.renderer = ScriptingWrapperToObject<Renderer>(records.ReadObject(i, 1));
        source.transform = records.Read<Matrix4x4f>(i, 2);
        source.lightmapScaleOffset = records.Read<Vector4f>(i, 3);
    }
    Mesh* combined = CombineVerticesForStaticBatching(sources, ScriptingStringToStdString(meshName));
    return combined != NULL ? ObjectToScriptingObject(combined) : NULL;
}

void StaticBatchingUtility_InternalCombineIndices(MonoArray* subMeshes, MonoBoolean generateStrips, MonoObject** combinedMesh)
{
    if (subMeshes == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    static const char* const kFields[] = { "mesh", "vertexOffset", "gameObject", "subMeshIndex", "mirrored" };
    const ScriptingRecordArray records(subMeshes, kFields, 5);
    if (!records.IsValid())
        return;
    std::vector<StaticBatchIndexSource> sources(size_t(records.GetLength()));
    for (int i = 0; i < records.GetLength(); ++i)
    {
        StaticBatchIndexSource& source = sources[size_t(i)];
        source.mesh = ScriptingWrapperToObject<Mesh>(records.ReadObject(i, 0));
        source.vertexOffset = records.Read<int>(i, 1);
        source.gameObject = ScriptingWrapperToObject<Vorna::GameObject>(records.ReadObject(i, 2));
        source.subMeshIndex = records.Read<int>(i, 3);
        source.flip = records.ReadBool(i, 4);
    }
    // The mesh is changed in place and the reference is not written back. If no native mesh stands
    // behind it, nothing is combined and no exception is raised here.
    Mesh* combined = combinedMesh != NULL ? ScriptingWrapperToObject<Mesh>(*combinedMesh) : NULL;
    if (combined != NULL)
        CombineIndicesForStaticBatching(sources, ScriptingBoolToBool(generateStrips), *combined);
}
