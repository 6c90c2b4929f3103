#include "Runtime/ExportGenerated/PhysicsQueryBindings.h"

#include <cmath>
#include <vector>

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/MeshCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/Private/ScriptingValueLayout.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Utilities/LogAssert.h"

namespace PhysicsQueryBindingsDetail
{
const float kZeroDirection = 1e-5f;

enum HitField
{
    kHitPoint,
    kHitNormal,
    kHitFaceID,
    kHitDistance,
    kHitUV,
    kHitCollider
};

MonoClass* RaycastHitClass()
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kRaycastHit) : NULL;
}

const ScriptingValueLayout* GetHitLayout()
{
    static ScriptingValueLayout s_Layout("RaycastHit", { "m_Point", "m_Normal", "m_FaceID", "m_Distance", "m_UV", "m_Collider" });
    return s_Layout.Resolve(RaycastHitClass()) ? &s_Layout : NULL;
}

void WriteHit(const ScriptingValueLayout& layout, char* dest, const RaycastHit& hit)
{
    const float uv[2] = { hit.u, hit.v };
    layout.Write(dest, kHitPoint, hit.point);
    layout.Write(dest, kHitNormal, hit.normal);
    layout.Write(dest, kHitFaceID, (SInt32)hit.faceID);
    layout.Write(dest, kHitDistance, hit.distance);
    layout.Write(dest, kHitUV, uv);
    layout.WriteObject(dest, kHitCollider, ObjectToScriptingObject(hit.collider));
}

// Near-zero and non-finite directions ask nothing; others are made unit length.
bool UnitDirection(const Vector3f& direction, Vector3f& unit)
{
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        return false;
    const float length = Magnitude(direction);
    if (!(length > kZeroDirection))
        return false;
    unit = direction / length;
    return true;
}

MonoArray* EmptyHitArray()
{
    return RaycastHitsToScriptArray(NULL, 0);
}

PhysicsManager& Manager()
{
    return *GetPhysicsManagerPtr();
}
// Set 1 reads the second uv channel when the mesh has one, else the first.
Vector2f MeshTextureCoord(const Mesh* mesh, const Vector2f& barycentric, int faceID, int textureSet)
{
    UInt32 triangle[3];
    if (mesh == NULL || faceID < 0 || !mesh->GetTriangle(UInt32(faceID), triangle))
        return Vector2f(0.0f, 0.0f);
    std::vector<Vector2f> uvs;
    if (textureSet == 1 && (mesh->GetAvailableChannels() & kVertexChannelMaskTexCoord1) != 0)
        mesh->GetUVs(1, uvs);
    else
        mesh->GetUVs(0, uvs);
    if (triangle[0] >= uvs.size() || triangle[1] >= uvs.size() || triangle[2] >= uvs.size())
        return Vector2f(0.0f, 0.0f);
    const float u = barycentric.x, v = barycentric.y;
    return uvs[triangle[1]] * u + uvs[triangle[2]] * v + uvs[triangle[0]] * (1.0f - u - v);
}
} // namespace PhysicsQueryBindingsDetail

using namespace PhysicsQueryBindingsDetail;

void RaycastHitToScripting(const RaycastHit& hit, void* managedHit)
{
    if (const ScriptingValueLayout* layout = GetHitLayout())
        WriteHit(*layout, static_cast<char*>(managedHit), hit);
}

void ClearScriptingRaycastHitCollider(void* managedHit)
{
    if (const ScriptingValueLayout* layout = GetHitLayout())
        layout->WriteObject(static_cast<char*>(managedHit), kHitCollider, NULL);
}

MonoArray* RaycastHitsToScriptArray(const RaycastHit* hits, size_t count)
{
    const ScriptingValueLayout* layout = GetHitLayout();
    if (layout == NULL)
        return NULL;
    if (hits == NULL)
        count = 0;
    MonoArray* array = mono_array_new(mono_domain_get(), layout->GetClass(), count);
    if (array == NULL)
        return NULL;
    const int elementSize = mono_array_element_size(mono_object_get_class((MonoObject*)array));
    for (size_t i = 0; i < count; ++i)
        WriteHit(*layout, mono_array_addr_with_size(array, elementSize, i), hits[i]);
    return array;
}

MonoBoolean Physics_INTERNAL_CALL_Internal_Raycast(const Vector3f* origin, const Vector3f* direction, void* hitInfo, float distance, int layerMask)
{
    ClearScriptingRaycastHitCollider(hitInfo);
    Vector3f unit;
    if (!UnitDirection(*direction, unit))
        return 0;
    RaycastHit hit = {};
    if (!Manager().Raycast(Ray(*origin, unit), distance, hit, layerMask))
        return 0;
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

MonoBoolean Physics_INTERNAL_CALL_Internal_RaycastTest(const Vector3f* origin, const Vector3f* direction, float distance, int layerMask)
{
    Vector3f unit;
    if (!UnitDirection(*direction, unit))
        return 0;
    return BoolToScriptingBool(Manager().RaycastTest(Ray(*origin, unit), distance, layerMask));
}

MonoArray* Physics_INTERNAL_CALL_RaycastAll(const Vector3f* origin, const Vector3f* direction, float distance, int layerMask)
{
    Vector3f unit;
    if (!UnitDirection(*direction, unit))
        return EmptyHitArray();
    const std::vector<RaycastHit>& hits = Manager().RaycastAll(Ray(*origin, unit), distance, layerMask);
    return RaycastHitsToScriptArray(hits.empty() ? NULL : hits.data(), hits.size());
}

MonoBoolean Physics_INTERNAL_CALL_Internal_CapsuleCast(const Vector3f* point1, const Vector3f* point2, float radius, const Vector3f* direction, void* hitInfo,
                                                       float distance, int layerMask)
{
    ClearScriptingRaycastHitCollider(hitInfo);
    Vector3f unit;
    if (!UnitDirection(*direction, unit))
        return 0;
    RaycastHit hit = {};
    if (!Manager().CapsuleCast(*point1, *point2, radius, unit, hit, distance, layerMask))
        return 0;
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

MonoArray* Physics_INTERNAL_CALL_CapsuleCastAll(const Vector3f* point1, const Vector3f* point2, float radius, const Vector3f* direction, float distance, int layerMask)
{
    Vector3f unit;
    if (!UnitDirection(*direction, unit))
        return EmptyHitArray();
    const std::vector<RaycastHit>& hits = Manager().CapsuleCastAll(*point1, *point2, radius, unit, distance, layerMask);
    return RaycastHitsToScriptArray(hits.empty() ? NULL : hits.data(), hits.size());
}

MonoArray* Physics_INTERNAL_CALL_OverlapSphere(const Vector3f* position, float radius, int layerMask)
{
    const std::vector<Collider*>& colliders = Manager().OverlapSphere(*position, radius, layerMask);
    ScriptingManager* scripting = GetScriptingManagerPtr();
    MonoClass* colliderClass = scripting != NULL ? scripting->ClassIDToScriptingClass(Collider::GetClassIDStatic()) : NULL;
    return CreateScriptingObjectArray(colliders, colliderClass);
}

void Physics_IgnoreCollision(MonoObject* collider1, MonoObject* collider2, MonoBoolean ignore)
{
    Collider* first = ScriptingWrapperToObjectOrRaise<Collider>(collider1);
    if (first == NULL)
        return;
    Collider* second = ScriptingWrapperToObjectOrRaise<Collider>(collider2);
    if (second == NULL)
        return;
    Manager().IgnoreCollision(*first, *second, ScriptingBoolToBool(ignore));
}

float Physics_get_penetrationPenaltyForce() { return 0.0f; }
void Physics_set_penetrationPenaltyForce(float) {}

// Terrain colliders give the hit's place on the terrain, mesh colliders the hit face's uvs
// blended by the barycentric coordinate; the others have no coordinate. A null or destroyed
// collider raises nothing.
void RaycastHit_INTERNAL_CALL_CalculateRaycastTexCoord(MonoObject* collider, const Vector2f* barycentric, const Vector3f* point, int faceID,
                                                       int textureSet, Vector2f* result)
{
    if (TerrainCollider* terrain = ScriptingWrapperToObject<TerrainCollider>(collider))
        *result = terrain->GetTextureCoord(*point);
    else if (MeshCollider* meshCollider = ScriptingWrapperToObject<MeshCollider>(collider))
        *result = MeshTextureCoord(meshCollider->GetSharedMesh(), *barycentric, faceID, textureSet);
    else
        *result = Vector2f(0.0f, 0.0f);
}
