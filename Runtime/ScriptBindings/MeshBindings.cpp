/*
 * Moves mesh data between managed arrays and the native Mesh. Apart from creation, a binding turns
 * the managed wrapper into a Mesh through MeshOrRaise and touches no mesh when that gives NULL.
 * Vertex getters read the stored channels through ChannelArray or copy a container, while index
 * getters fill a temporary vector for IndexArray. Setters take an element pointer and count from
 * ArrayElements and hand both to the Mesh, with the index setters meeting in SetIndices. No state
 * is kept between calls, so the main rule is that each native element type matches its managed
 * class byte for byte.
 */
#include "Runtime/ExportGenerated/MeshBindings.h"

#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kGraphicsBindingsSource = "Runtime/ExportGenerated/iPhonePlayer-armv7/Graphics";
// Exclusive limit: Mesh_set_vertices accepts 65535 vertices and refuses 65536.
const int kMaxScriptVertexCount = 65536;

// Callers have to test the result, since a wrapper with no live Mesh behind it gives NULL and the
// binding must then return by itself.
Mesh* MeshOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Mesh>(self);
}

// The class is looked up on each call and not cached, so no class pointer is held here between
// calls. Without a manager the result is NULL.
MonoClass* EngineValueClass(int which)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(which) : NULL;
}

// Builds a managed array straight from the vertex data, stepping by the channel's stride because a
// vertex's channels may lie interleaved. T must have the layout of the managed class that
// elementClass selects, as the two are chosen separately by the caller.
template<class T>
MonoArray* ChannelArray(MonoObject* self, int channel, int elementClass)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    const VertexData& data = mesh->GetVertexData();
    StrideIterator<T> it = data.GetChannelIterator<T>(channel);
    // A channel the mesh doesn't have gives a null iterator, so the script receives an array of
    // length zero and not one of vertex-count length.
    const size_t count = it.IsNull() ? 0 : data.GetVertexCount();
    return CreateScriptingValueArrayStrided(reinterpret_cast<const T*>(it.ptr), count, it.stride, EngineValueClass(elementClass));
}

// Sets count before choosing the pointer, so callers may leave their variable uninitialised. An
// empty array gives NULL with count 0, and the start of the array is then not asked for. Nothing
// is copied here, so the pointer is meant only for the call that follows.
template<class T>
const T* ArrayElements(MonoArray* array, uint32_t& count)
{
    count = (uint32_t)GetScriptingArrayLength(array);
    return count != 0 ? GetScriptingArrayStart<T>(array) : NULL;
}

// Indices are unsigned natively but go out as managed int. Both are 32 bits wide, so the elements
// need no conversion.
MonoArray* IndexArray(const std::vector<UInt32>& indices)
{
    return CreateScriptingValueArray(indices.data(), indices.size(), mono_get_int32_class());
}

// Shared end of the index setters. The wrapper is resolved before the array is looked at, and
// flags tells the Mesh whether the indices form a strip and whether collision data is to be
// rebuilt.
void SetIndices(MonoObject* self, MonoArray* triangles, int submesh, int flags)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return;
    uint32_t count;
    const SInt32* indices = ArrayElements<SInt32>(triangles, count);
    mesh->SetSubMeshIndices(indices, count, submesh, flags);
}
} // namespace

void Mesh_Internal_Create(MonoObject* mono)
{
    CreateObjectForWrapper<Mesh>(mono, kGraphicsBindingsSource, 1130);
}

MonoArray* Mesh_get_vertices(MonoObject* self)
{
    return ChannelArray<Vector3f>(self, kShaderChannelVertex, CommonScriptingClasses::kVector3);
}

void Mesh_set_vertices(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Vector3f* vertices = ArrayElements<Vector3f>(value, count);
    // Tested before the wrapper is resolved, so an oversized array is logged and dropped with the
    // mesh's present vertices untouched. This path logs an error and raises no exception.
    if (count >= (uint32_t)kMaxScriptVertexCount)
    {
        LogStringMode("Mesh.vertices is too large. A mesh may not have more than 65000 vertices.", kError);
        return;
    }
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetVertices(vertices, count);
}

MonoArray* Mesh_get_normals(MonoObject* self)
{
    return ChannelArray<Vector3f>(self, kShaderChannelNormal, CommonScriptingClasses::kVector3);
}

void Mesh_set_normals(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Vector3f* normals = ArrayElements<Vector3f>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetNormals(normals, count);
}

MonoArray* Mesh_get_tangents(MonoObject* self)
{
    return ChannelArray<Vector4f>(self, kShaderChannelTangent, CommonScriptingClasses::kVector4);
}

void Mesh_set_tangents(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Vector4f* tangents = ArrayElements<Vector4f>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetTangents(tangents, count);
}

MonoArray* Mesh_get_uv(MonoObject* self)
{
    return ChannelArray<Vector2f>(self, kShaderChannelTexCoord0, CommonScriptingClasses::kVector2);
}

// Set 0 here is the one Mesh_get_uv reads as kShaderChannelTexCoord0; set 1 in Mesh_set_uv2 pairs
// with kShaderChannelTexCoord1 in the same way.
void Mesh_set_uv(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Vector2f* uvs = ArrayElements<Vector2f>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetUVs(0, uvs, count);
}

MonoArray* Mesh_get_uv2(MonoObject* self)
{
    return ChannelArray<Vector2f>(self, kShaderChannelTexCoord1, CommonScriptingClasses::kVector2);
}

void Mesh_set_uv2(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Vector2f* uvs = ArrayElements<Vector2f>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetUVs(1, uvs, count);
}

// Colors are fetched through the Mesh into a local vector and not through ChannelArray, so the
// script sees ColorRGBAf whatever form GetColors reads from. The managed array must hold its own
// copy, because the vector dies on return.
MonoArray* Mesh_get_colors(MonoObject* self)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    std::vector<ColorRGBAf> colors;
    mesh->GetColors(colors);
    return CreateScriptingValueArray(colors.data(), colors.size(), EngineValueClass(CommonScriptingClasses::kColor));
}

void Mesh_set_colors(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const ColorRGBAf* colors = ArrayElements<ColorRGBAf>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetColors(colors, count);
}

MonoArray* Mesh_get_colors32(MonoObject* self)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    std::vector<ColorRGBA32> colors;
    mesh->GetColors32(colors);
    return CreateScriptingValueArray(colors.data(), colors.size(), EngineValueClass(CommonScriptingClasses::kColor32));
}

void Mesh_set_colors32(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const ColorRGBA32* colors = ArrayElements<ColorRGBA32>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetColors32(colors, count);
}

MonoArray* Mesh_get_boneWeights(MonoObject* self)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    const Mesh::BoneInfluenceContainer& weights = mesh->GetSkin();
    // The container's elements go out as they are, so BoneInfluence has to keep the layout of the
    // managed bone weight class. The setter relies on the same match in the other direction.
    return CreateScriptingValueArray(weights.data(), weights.size(), EngineValueClass(CommonScriptingClasses::kBoneWeight));
}

void Mesh_set_boneWeights(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const BoneInfluence* weights = ArrayElements<BoneInfluence>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetBoneWeights(weights, count);
}

MonoArray* Mesh_get_bindposes(MonoObject* self)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    const Mesh::MatrixContainer& poses = mesh->GetBindposes();
    return CreateScriptingValueArray(poses.data(), poses.size(), EngineValueClass(CommonScriptingClasses::kMatrix4x4));
}

void Mesh_set_bindposes(MonoObject* self, MonoArray* value)
{
    uint32_t count;
    const Matrix4x4f* poses = ArrayElements<Matrix4x4f>(value, count);
    if (Mesh* mesh = MeshOrRaise(self))
        mesh->SetBindposes(poses, count);
}

MonoArray* Mesh_get_triangles(MonoObject* self)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    std::vector<UInt32> indices;
    mesh->GetTriangles(indices);
    return IndexArray(indices);
}

// Replaces the whole submesh layout, unlike Mesh_SetTriangles, which writes one submesh and leaves
// the count alone.
void Mesh_set_triangles(MonoObject* self, MonoArray* value)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return;
    // Has to come before the indices are set: a mesh with three submeshes is first cut to one, and
    // the new list then becomes submesh 0.
    mesh->SetSubMeshCount(1);
    SetIndices(self, value, 0, kMeshIndicesRebuildCollision);
}

MonoArray* Mesh_GetTriangles(MonoObject* self, int submesh)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    std::vector<UInt32> indices;
    mesh->GetSubMeshTriangles(submesh, indices);
    return IndexArray(indices);
}

void Mesh_SetTriangles(MonoObject* self, MonoArray* triangles, int submesh)
{
    SetIndices(self, triangles, submesh, kMeshIndicesRebuildCollision);
}

MonoArray* Mesh_GetTriangleStrip(MonoObject* self, int submesh)
{
    Mesh* mesh = MeshOrRaise(self);
    if (mesh == NULL)
        return NULL;
    std::vector<UInt32> indices;
    mesh->GetTriangleStrip(submesh, indices);
    return IndexArray(indices);
}

void Mesh_SetTriangleStrip(MonoObject* self, MonoArray* triangles, int submesh)
{
    SetIndices(self, triangles, submesh, kMeshIndicesRebuildCollision | kMeshIndicesStrip);
}

// Same path as the other index setters but without kMeshIndicesRebuildCollision. With strip false
// the flags are 0, a plain triangle list.
void Mesh_SetTrianglesDontRebuildCollisionTriangles(MonoObject* self, MonoArray* triangles, MonoBoolean strip, int submesh)
{
    SetIndices(self, triangles, submesh, ScriptingBoolToBool(strip) ? kMeshIndicesStrip : 0);
}

void Mesh_CombineMeshes(MonoObject* self, MonoArray* combine, MonoBoolean mergeSubMeshes, MonoBoolean useMatrices)
{
    if (combine == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    // The order fixes the column numbers used in the loop below: 0 is the mesh, 1 the submesh
    // index, 2 the transform. Reordering the names means changing those reads too.
    static const char* const kFields[] = { "m_Mesh", "m_SubMeshIndex", "m_Transform" };
    const ScriptingRecordArray records(combine, kFields, 3);
    if (!records.IsValid())
        return;
    CombineInstances instances(size_t(records.GetLength()));
    for (int i = 0; i < records.GetLength(); ++i)
    {
        // The lookup that doesn't raise is used here, so one entry without a mesh doesn't stop the
        // loop; the entry is passed on to CombineMeshes as it is.
        instances[size_t(i)].mesh = ScriptingWrapperToObject<Mesh>(records.ReadObject(i, 0));
        instances[size_t(i)].subMeshIndex = records.Read<int>(i, 1);
        instances[size_t(i)].transform = records.Read<Matrix4x4f>(i, 2);
    }
    // The target is resolved last, once all records have been copied to native form.
    if (Mesh* target = MeshOrRaise(self))
        CombineMeshes(instances, *target, ScriptingBoolToBool(mergeSubMeshes), ScriptingBoolToBool(useMatrices));
}
