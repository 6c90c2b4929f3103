/*
 * Connects managed Material, MaterialPropertyBlock and Shader calls to their native counterparts.
 * Material calls resolve the wrapper, turn the property name into an ID and forward the value.
 * Material_SetPass also records the channels and shader of the pass it set, and
 * GetRememberedPassChannels hands the channels out while that shader can still be found. A
 * property block lives in a heap handle: InitBlock must run before the block is filled, and
 * DestroyBlock detaches the handle and passes it to the main thread for release. The global shader
 * setters write to one shared property sheet.
 */
#include "Runtime/ExportGenerated/MaterialBindings.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

using Vorna::Material;

namespace
{

// The remembered pass: the shader the channels belong to, by instance ID, so a destroyed shader
// is noticed before its channels are used.
struct RememberedPass
{
    // Stays 0 when the material had no shader, so the channels of such a pass are not handed out
    // unless that ID resolves.
    int shaderInstanceID = 0;
    const ChannelAssigns* channels = NULL;
};

RememberedPass& TheRememberedPass()
{
    // Built on first use and shared by Material_SetPass, GetRememberedPassChannels and
    // ForgetRememberedPass, so there is one remembered pass for the whole process, not one per
    // material.
    static RememberedPass pass;
    return pass;
}

// The native object behind a managed MaterialPropertyBlock; the finalizer thread may drop it.
struct MaterialPropertyBlockHandle
{
    MaterialPropertyBlock block;
    std::mutex mutex;
    // Starts at 1 for the reference the managed wrapper holds. ReleasePropertyBlockHandle deletes
    // the handle when the count reaches 0.
    int referenceCount = 1;
};

void ReleasePropertyBlockHandle(MaterialPropertyBlockHandle* handle)
{
    // The outcome is carried out of the locked scope because the mutex is a member of the handle.
    // Deleting inside the scope would destroy a mutex that the lock_guard still has to unlock.
    bool last;
    {
        std::lock_guard<std::mutex> lock(handle->mutex);
        last = --handle->referenceCount == 0;
    }
    if (last)
        delete handle;
}

// Uses the same lookup as Shader_PropertyToID, so a name given as a string here and an ID a script
// fetched beforehand refer to the same property.
FastPropertyName MaterialPropertyName(MonoString* name)
{
    FastPropertyName property;
    property.index = ScriptingStringToPropertyID(name);
    return property;
}

// Last step of the three material creators. A null material means creation failed, and the wrapper
// is then left unattached. With no wrapper nothing would refer to the new material, so it is
// destroyed before the exception is raised.
void AttachCreatedMaterial(MonoObject* self, Material* material)
{
    if (material == NULL)
        return;
    // Only a script calling the private creator itself can pass no wrapper.
    if (self == NULL)
    {
        DestroySingleObject(material);
        RaiseNullExceptionObject(self);
        return;
    }
    DontDestroyOnLoadIfPlaying(material);
    AttachScriptingWrapper(self, material);
}
} // namespace

const ChannelAssigns* GetRememberedPassChannels()
{
    RememberedPass& pass = TheRememberedPass();
    // The shader is looked up again on each call because it may have been destroyed since the pass
    // was set, and the stored channel pointer must not be used after that.
    if (pass.channels == NULL || PPtr<Shader>(pass.shaderInstanceID).Resolve() == NULL)
        return NULL;
    return pass.channels;
}

void ForgetRememberedPass()
{
    TheRememberedPass() = RememberedPass();
}

MaterialPropertyBlock* ScriptingWrapperToPropertyBlock(MonoObject* wrapper)
{
    MaterialPropertyBlockHandle* handle = static_cast<MaterialPropertyBlockHandle*>(ScriptingWrapperToNativePtr(wrapper));
    // The pointer leads into the handle and takes no reference on it, so use it within the current
    // call and don't store it.
    return handle != NULL ? &handle->block : NULL;
}

void Material_Internal_CreateWithShader(MonoObject* self, MonoObject* shader)
{
    Shader* native = ScriptingWrapperToObjectOrRaise<Shader>(shader);
    if (native == NULL)
        return;
    AttachCreatedMaterial(self, Material::CreateMaterial(*native, 0));
}

void Material_Internal_CreateWithMaterial(MonoObject* self, MonoObject* source)
{
    Material* native = ScriptingWrapperToObjectOrRaise<Material>(source);
    if (native == NULL)
        return;
    AttachCreatedMaterial(self, Material::CreateMaterialCopy(*native, 0));
}

void Material_Internal_CreateWithString(MonoObject* self, MonoString* contents)
{
    // Checked before the source is parsed. AttachCreatedMaterial would notice a missing wrapper
    // too, but it destroys just the material, not the shader the material was created with.
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    Material* material = Material::CreateMaterialFromSource(ScriptingStringToStdString(contents), 0);
    if (material == NULL)
        return;
    // The shader needs the same protection as the material, which gets its own in
    // AttachCreatedMaterial. Otherwise a scene load could take the shader away from a material
    // that stays.
    if (Shader* shader = material->GetShader())
        DontDestroyOnLoadIfPlaying(shader);
    AttachCreatedMaterial(self, material);
}

MonoBoolean Material_SetPass(MonoObject* self, int pass)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    if (material == NULL)
        return 0;
    const int passCount = material->GetPassCount();
    // Valid passes run from 0 to passCount - 1: with two passes, both -1 and 2 are logged and
    // refused. The remembered pass keeps its earlier value on this path.
    if (pass < 0 || pass >= passCount)
    {
        LogStringMode(Format("Trying to access pass %d, but material '%s' subshader (0) has only %d valid passes.", pass, material->GetName(), passCount), kError, material->GetInstanceID());
        return 0;
    }
    // A pass that the quality settings switch off returns false like a bad index, but without a
    // log entry, and it also leaves the remembered pass alone.
    if (!IsPassEnabledForQuality(pass, *material))
        return 0;
    RememberedPass& remembered = TheRememberedPass();
    Shader* shader = material->GetShader();
    // The ID and the channels are replaced together so that they describe the same pass. If
    // SetPass returns null, that null still overwrites the earlier channels, and
    // GetRememberedPassChannels gives null from then on.
    remembered.shaderInstanceID = shader != NULL ? shader->GetInstanceID() : 0;
    remembered.channels = material->SetPass(pass, 0);
    return BoolToScriptingBool(remembered.channels != NULL);
}

MonoBoolean Material_HasProperty(MonoObject* self, MonoString* name)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    return BoolToScriptingBool(material != NULL && material->HasProperty(MaterialPropertyName(name)));
}

float Material_GetFloat(MonoObject* self, MonoString* name)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    return material != NULL ? material->GetFloat(MaterialPropertyName(name)) : 0.0f;
}

void Material_SetFloat(MonoObject* self, MonoString* name, float value)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetFloat(MaterialPropertyName(name), value);
}

// Writes a result on both paths: without a material the caller gets a default-constructed color.
// Material_GetMatrix does the same with the identity matrix.
void Material_GetColor(MonoObject* self, MonoString* name, ColorRGBAf* result)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    *result = material != NULL ? material->GetColor(MaterialPropertyName(name)) : ColorRGBAf();
}

void Material_INTERNAL_CALL_SetColor(MonoObject* self, MonoString* name, const ColorRGBAf* color)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetColor(MaterialPropertyName(name), *color);
}

void Material_GetMatrix(MonoObject* self, MonoString* name, Matrix4x4f* result)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    *result = material != NULL ? material->GetMatrix(MaterialPropertyName(name)) : Matrix4x4f::identity;
}

void Material_INTERNAL_CALL_SetMatrix(MonoObject* self, MonoString* name, const Matrix4x4f* matrix)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetMatrix(MaterialPropertyName(name), *matrix);
}

MonoObject* Material_GetTexture(MonoObject* self, MonoString* name)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    return material != NULL ? ObjectToScriptingObject(material->GetTexture(MaterialPropertyName(name))) : NULL;
}

void Material_SetTexture(MonoObject* self, MonoString* name, MonoObject* texture)
{
    // A null texture is a legal value here, so it is resolved without raising and passed on as
    // null. Shader_SetGlobalTexture refuses one instead.
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetTexture(MaterialPropertyName(name), ScriptingWrapperToObject<Texture>(texture));
}

// The output is written just when the material resolves; otherwise the caller's value stays as it
// was. The offset and pivot getters follow the same rule.
void Material_Internal_GetTextureScale(MonoObject* self, MonoString* name, Vector2f* scale)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        *scale = material->GetTextureScale(MaterialPropertyName(name));
}

void Material_Internal_GetTextureOffset(MonoObject* self, MonoString* name, Vector2f* offset)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        *offset = material->GetTextureOffset(MaterialPropertyName(name));
}

void Material_Internal_GetTexturePivot(MonoObject* self, MonoString* name, Vector2f* pivot)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        *pivot = material->GetTexturePivot(MaterialPropertyName(name));
}

void Material_INTERNAL_CALL_SetTextureScale(MonoObject* self, MonoString* name, const Vector2f* scale)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetTextureScale(MaterialPropertyName(name), *scale);
}

void Material_INTERNAL_CALL_SetTextureOffset(MonoObject* self, MonoString* name, const Vector2f* offset)
{
    if (Material* material = ScriptingWrapperToObjectOrRaise<Material>(self))
        material->SetTextureOffset(MaterialPropertyName(name), *offset);
}

MonoString* Material_GetTag(MonoObject* self, MonoString* tag, MonoBoolean searchFallbacks, MonoString* defaultValue)
{
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    if (material == NULL)
        return NULL;
    // The native flag has the opposite sense of the managed one: searchFallbacks true is passed as
    // false.
    return ScriptingStringFromStdString(material->GetTag(ScriptingStringToStdString(tag), !ScriptingBoolToBool(searchFallbacks),
                                                          ScriptingStringToStdString(defaultValue)));
}

void Material_CopyPropertiesFromMaterial(MonoObject* self, MonoObject* other)
{
    // The source is tested before self, so a missing source ends in a log entry and not in an
    // exception, whatever state self is in.
    if (ScriptingWrapperToObject<Material>(other) == NULL)
    {
        LogStringMode("Trying to copy properties from null material.", kError);
        return;
    }
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    if (material == NULL)
        return;
    if (Material* source = ScriptingWrapperToObject<Material>(other))
        material->CopyPropertiesFromMaterial(*source);
}

// The inputs are resolved in the order start, end, self, and the first one that fails ends the
// call, so the target material is changed only when all three exist.
void Material_Lerp(MonoObject* self, MonoObject* start, MonoObject* end, float t)
{
    Material* from = ScriptingWrapperToObjectOrRaise<Material>(start);
    if (from == NULL)
        return;
    Material* to = ScriptingWrapperToObjectOrRaise<Material>(end);
    if (to == NULL)
        return;
    Material* material = ScriptingWrapperToObjectOrRaise<Material>(self);
    if (material == NULL)
        return;
    // Clamps t to the range 0 to 1, so 1.5 gives the end material's values and -2 the start's. A
    // NaN fails both comparisons and reaches Lerp unchanged.
    material->Lerp(*from, *to, std::min(std::max(t, 0.0f), 1.0f));
}

void MaterialPropertyBlock_InitBlock(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    // The wrapper owns this handle through its native pointer until DestroyBlock takes it back.
    SetValueWrapperPointer(self, new MaterialPropertyBlockHandle());
}

void MaterialPropertyBlock_DestroyBlock(MonoObject* self)
{
    MaterialPropertyBlockHandle* handle = static_cast<MaterialPropertyBlockHandle*>(GetValueWrapperPointer(self));
    if (handle == NULL)
        return;
    // Cleared before the release is handed over, so a second destroy finds NULL and returns, and
    // later calls through this wrapper can't reach a handle that is about to be freed.
    SetValueWrapperPointer(self, NULL);
    // From the finalizer: the reference is dropped on the main thread.
    ReleaseOnMainThread([](void* record) { ReleasePropertyBlockHandle(static_cast<MaterialPropertyBlockHandle*>(record)); }, handle);
}

void MaterialPropertyBlock_Clear(MonoObject* self)
{
    if (MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(self))
        block->Clear();
}

void MaterialPropertyBlock_AddFloat(MonoObject* self, int nameID, float value)
{
    // The two sizes after the pointer multiply to the number of floats behind it: 1 * 1 here, 1 *
    // 4 for a vector or color, 4 * 4 = 16 for a matrix. They must match the source type, or the
    // block would read past it.
    if (MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(self))
        block->AddProperty(nameID, &value, 1, 1, 1);
}

void MaterialPropertyBlock_INTERNAL_CALL_AddVector(MonoObject* self, int nameID, const Vector4f* vector)
{
    if (MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(self))
        block->AddProperty(nameID, &vector->x, 1, 4, 1);
}

void MaterialPropertyBlock_INTERNAL_CALL_AddColor(MonoObject* self, int nameID, const ColorRGBAf* color)
{
    if (MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(self))
        block->AddProperty(nameID, &color->r, 1, 4, 1);
}

void MaterialPropertyBlock_INTERNAL_CALL_AddMatrix(MonoObject* self, int nameID, const Matrix4x4f* matrix)
{
    if (MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(self))
        block->AddProperty(nameID, matrix->GetPtr(), 4, 4, 1);
}

MonoObject* Shader_Find(MonoString* name)
{
    ScriptMapper* mapper = GetScriptMapper();
    return mapper != NULL ? ObjectToScriptingObject(mapper->FindShader(ScriptingStringToStdString(name))) : NULL;
}

MonoObject* Shader_FindBuiltin(MonoString* name)
{
    return ObjectToScriptingObject(GetBuiltinResource(Shader::GetClassIDStatic(), ScriptingStringToStdString(name)));
}

void Shader_EnableKeyword(MonoString* keyword)
{
    // Keywords are switched by index in one global set, so the change is not tied to a single
    // material or shader.
    g_ShaderKeywords.Enable(GetShaderKeywordIndex(ScriptingStringToStdString(keyword)));
}

void Shader_DisableKeyword(MonoString* keyword)
{
    g_ShaderKeywords.Disable(GetShaderKeywordIndex(ScriptingStringToStdString(keyword)));
}

int Shader_PropertyToID(MonoString* name) { return ScriptingStringToPropertyID(name); }

void Shader_SetGlobalFloat(MonoString* name, float value)
{
    if (Lumaform::PropertySheet* sheet = GetGlobalPropertySheet())
        sheet->SetFloat(MaterialPropertyName(name), value);
}

void Shader_INTERNAL_CALL_SetGlobalColor(MonoString* name, const ColorRGBAf* color)
{
    // The sheet receives a plain vector, with r, g, b and a placed in x, y, z and w and no color
    // conversion in this step.
    if (Lumaform::PropertySheet* sheet = GetGlobalPropertySheet())
        sheet->SetVector(MaterialPropertyName(name), Vector4f(color->r, color->g, color->b, color->a));
}

void Shader_INTERNAL_CALL_SetGlobalMatrix(MonoString* name, const Matrix4x4f* matrix)
{
    if (Lumaform::PropertySheet* sheet = GetGlobalPropertySheet())
        sheet->SetMatrix(MaterialPropertyName(name), *matrix);
}

void Shader_SetGlobalTexture(MonoString* name, MonoObject* texture)
{
    Texture* native = ScriptingWrapperToObjectOrRaise<Texture>(texture);
    if (native == NULL)
        return;
    if (Lumaform::PropertySheet* sheet = GetGlobalPropertySheet())
        sheet->SetTexture(MaterialPropertyName(name), native);
}

void Shader_SetGlobalTextureMatrixName(MonoString* name, MonoString* matrixName)
{
    Lumaform::PropertySheet* sheet = GetGlobalPropertySheet();
    if (sheet == NULL)
        return;
    // The entry is created when the name is new, so a script may set the matrix name before it
    // assigns a texture. Shader_SetGlobalTexGenMode works the same way.
    TexEnv* env = sheet->GetOrCreateTextureProperty(MaterialPropertyName(name)).texEnv;
    if (env != NULL)
        env->SetMatrixName(MaterialPropertyName(matrixName).index);
}

void Shader_SetGlobalTexGenMode(MonoString* name, int mode)
{
    Lumaform::PropertySheet* sheet = GetGlobalPropertySheet();
    if (sheet == NULL)
        return;
    TexEnv* env = sheet->GetOrCreateTextureProperty(MaterialPropertyName(name)).texEnv;
    if (env != NULL)
        env->SetTexGen(mode);
}

