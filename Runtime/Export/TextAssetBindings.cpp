/*
 * Hands a text asset's stored content to scripts, either as text or as raw bytes.
 */
#include "Runtime/Export/TextAssetBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/TextAsset.h"

MonoString* TextAsset_Get_Custom_PropText(MonoObject* self)
{
    TextAsset* asset = ScriptingWrapperToObjectOrRaise<TextAsset>(self);
    // c_str() carries no length, so the text stops at the first NUL: five bytes "ab\0cd" give
    // "ab", while PropBytes returns all five.
    return asset != nullptr ? ScriptingStringFromCString(asset->GetScript().c_str()) : nullptr;
}

MonoArray* TextAsset_Get_Custom_PropBytes(MonoObject* self)
{
    TextAsset* asset = ScriptingWrapperToObjectOrRaise<TextAsset>(self);
    if (asset == nullptr)
        return nullptr;
    const TextAsset::ScriptString& content = asset->GetScript();
    return CreateScriptingValueArray(content.data(), content.size(), 1, mono_get_byte_class());
}

void ProceduralMaterial_CUSTOM_StopRebuilds()
{
}
