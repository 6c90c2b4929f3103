/*
 * Answers script queries on the level's navigation mesh and manages the native record behind each
 * managed path object. Queries fetch the mesh on every call and give a defined result when no
 * level mesh is loaded. A path record is made by NavMeshPath_CUSTOM_ctor, filled by a path
 * calculation, read for its status and corners, and released by NavMeshPath_DestroyNavMeshPath.
 * The wrapper's native pointer is the link between those steps, and a null pointer means there is
 * no record.
 */
#include "Runtime/ExportGenerated/NavMeshBindings.h"

#include <math.h>

#include "Runtime/NavMesh/Recast/QueryFilter.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/Private/NavMeshPathBinding.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/NavMesh/OffMeshLink.h"
#include "Runtime/Threads/MainThreadRelease.h"

namespace
{
// Corner buffers of up to this many bytes stay on the stack.
const int kCornerStackBytes = 2000;
// Largest corner count the stack test in NavMeshPath_CalculateCornersInternal lets through; this
// constant, kCornerStackBytes and that test must change together.
const int kCornerStackCount = 165;

// Each bit of the mask admits one flag, so -1 turns on all 32. Only the include flags are set
// here; the rest of the filter stays as constructed.
QueryFilter MaskFilter(int mask)
{
    QueryFilter filter;
    filter.SetIncludeFlags((unsigned int)mask);
    return filter;
}

// Result for point queries without a mesh. The infinite position and distance can't be mistaken
// for a point that was found.
void FillNoMeshSample(NavMeshHit* hit)
{
    hit->position = Vector3f::infinity;
    hit->normal = Vector3f(0.0f, 0.0f, 0.0f);
    hit->distance = HUGE_VALF;
    hit->mask = 0;
    hit->hit = 0;
}

MonoClass* NavMeshVector3Class()
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kVector3) : NULL;
}
} // namespace

// Raises only for a null path object. A path object whose native pointer is null gives NULL
// without an exception from here, so callers test the result in both cases.
NavMeshPath* NavMeshPathRecordOrRaise(MonoObject* path)
{
    if (path == NULL)
    {
        RaiseSystemException("NullReferenceException", "(null)");
        return NULL;
    }
    return static_cast<NavMeshPath*>(ScriptingWrapperToNativePtr(path));
}

MonoObject* OffMeshLinkData_GetOffMeshLinkInternal(int instanceID)
{
    if (instanceID == 0)
        return NULL;
    Object* object = PPtr<OffMeshLink>(instanceID).Resolve();
    // The id may no longer resolve, or may belong to another kind of object. The class must be
    // exactly OffMeshLink, so a derived class would be turned down too.
    if (object == NULL || object->GetClassID() != OffMeshLink::GetClassIDStatic())
        return NULL;
    return ObjectToScriptingObject(object);
}

int NavMesh_GetNavMeshLayerFromName(MonoString* name)
{
    NavMeshLayers* layers = GetNavMeshLayersPtr();
    // Without the layer settings the answer is -1, because 0 would read as a layer index.
    return layers != NULL ? layers->GetLayerFromName(ScriptingStringToStdString(name)) : -1;
}

float NavMesh_GetLayerCost(int layer)
{
    NavMeshLayers* layers = GetNavMeshLayersPtr();
    return layers != NULL ? layers->GetLayerCost((unsigned int)layer) : 0.0f;
}

void NavMesh_SetLayerCost(int layer, float cost)
{
    if (NavMeshLayers* layers = GetNavMeshLayersPtr())
        layers->SetLayerCost((unsigned int)layer, cost);
}

MonoBoolean NavMesh_INTERNAL_CALL_Raycast(const Vector3f* sourcePosition, const Vector3f* targetPosition, NavMeshHit* hit, int passableMask)
{
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
    {
        // With no mesh the ray counts as reaching its target unobstructed: from (0,0,0) to (3,0,4)
        // the distance is 5 and hit is 0. This differs from the infinite result of the two point
        // queries below.
        hit->position = *targetPosition;
        hit->normal = Vector3f(0.0f, 0.0f, 0.0f);
        hit->distance = Magnitude(*targetPosition - *sourcePosition);
        hit->mask = 0;
        hit->hit = 0;
        return 0;
    }
    return BoolToScriptingBool(mesh->Raycast(*sourcePosition, *targetPosition, *hit, MaskFilter(passableMask)));
}

MonoBoolean NavMesh_INTERNAL_CALL_SamplePosition(const Vector3f* sourcePosition, NavMeshHit* hit, float maxDistance, int allowedMask)
{
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
    {
        FillNoMeshSample(hit);
        return 0;
    }
    return BoolToScriptingBool(mesh->SamplePosition(*sourcePosition, *hit, maxDistance, MaskFilter(allowedMask)));
}

MonoBoolean NavMesh_INTERNAL_CALL_FindClosestEdge(const Vector3f* sourcePosition, NavMeshHit* hit, int passableMask)
{
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
    {
        FillNoMeshSample(hit);
        return 0;
    }
    return BoolToScriptingBool(mesh->FindClosestEdge(*sourcePosition, *hit, MaskFilter(passableMask)));
}

MonoBoolean NavMesh_INTERNAL_CALL_CalculatePathInternal(const Vector3f* sourcePosition, const Vector3f* targetPosition, int passableMask,
                                                        MonoObject* path)
{
    // The path is checked before the mesh, so a null path raises even when no level mesh is
    // loaded. Without a mesh the record keeps its earlier contents.
    NavMeshPath* record = NavMeshPathRecordOrRaise(path);
    if (record == NULL)
        return 0;
    NavMesh* mesh = GetLevelNavMesh();
    if (mesh == NULL)
        return 0;
    return BoolToScriptingBool(mesh->CalculatePathPolygons(*sourcePosition, *targetPosition, MaskFilter(passableMask), *record) > 0);
}

int NavMeshPath_get_status(MonoObject* self)
{
    NavMeshPath* record = static_cast<NavMeshPath*>(ScriptingWrapperToNativePtr(self));
    return record != NULL ? record->status : NavMeshPath::kStatusInvalid;
}

// Runs on the finalizer thread too: it clears the wrapper, and the record is freed on the main thread.
void NavMeshPath_DestroyNavMeshPath(MonoObject* self)
{
    NavMeshPath* record = static_cast<NavMeshPath*>(GetValueWrapperPointer(self));
    if (record == NULL)
        return;
    // Cleared before the release is queued, so a second call finds NULL and returns, and the
    // record can't be queued twice.
    SetValueWrapperPointer(self, NULL);
    ReleaseOnMainThread([](void* path) { VORNA_DELETE(static_cast<NavMeshPath*>(path), kMemDefault); }, record);
}

// Returns NULL when the wrapper has no record, but an empty array when there is no mesh or the
// path has no polygons.
MonoArray* NavMeshPath_CalculateCornersInternal(MonoObject* self)
{
    NavMeshPath* record = static_cast<NavMeshPath*>(ScriptingWrapperToNativePtr(self));
    if (record == NULL)
        return NULL;
    NavMesh* mesh = GetLevelNavMesh();
    const int polygons = record->polygonCount;
    if (mesh == NULL || polygons <= 0)
        return CreateScriptingValueArray((const Vector3f*)NULL, 0, NavMeshVector3Class());

    // Two more corners than polygons, so a path within a single polygon still has room for three.
    const int capacity = polygons + 2;
    Vector3f stackCorners[kCornerStackCount];
    Vector3f* corners = stackCorners;
    // 163 polygons give 1995 and stay on the stack with a capacity of exactly 165; 164 give 2007
    // and go to the heap.
    const bool onStack = 12 * polygons + 39 < kCornerStackBytes;
    if (!onStack)
        corners = static_cast<Vector3f*>(MallocWithLabel(sizeof(Vector3f) * (size_t)capacity, 16, kMemDefault, kAllocateOptionNone,
                                                         "Runtime/ExportGenerated/iPhonePlayer-armv7/NavMeshPathBindings", __LINE__));
    // A failed allocation leaves corners NULL and ends in an empty array.
    const int count = corners != NULL ? mesh->CalculatePathCorners(corners, capacity, *record) : 0;
    MonoArray* result = CreateScriptingValueArray(corners, (size_t)count, NavMeshVector3Class());
    // Freed only after the managed array has been filled from it, and only when it came from the
    // heap.
    if (!onStack && corners != NULL)
        VORNA_FREE(kMemDefault, corners);
    return result;
}

void NavMeshPath_CUSTOM_ctor(MonoObject* self)
{
    // Allocated under kMemDefault, the same label the release uses; the two have to agree.
    NavMeshPath* record = VORNA_NEW(NavMeshPath, kMemDefault)();
    SetValueWrapperPointer(self, record);
}
