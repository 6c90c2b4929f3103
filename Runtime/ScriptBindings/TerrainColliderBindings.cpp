/*
 * Lets scripts read and replace the terrain data a collider uses, raising an exception when the
 * collider itself cannot be resolved.
 */
#include "Runtime/ExportGenerated/TerrainColliderBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Terrain/TerrainData.h"

MonoObject* TerrainCollider_get_terrainData(MonoObject* self)
{
    TerrainCollider* collider = ScriptingWrapperToObjectOrRaise<TerrainCollider>(self);
    return collider != nullptr ? ObjectToScriptingObject(collider->GetTerrainData()) : nullptr;
}

void TerrainCollider_set_terrainData(MonoObject* self, MonoObject* value)
{
    // The data is handed over by instance ID, and a null value becomes ID 0, which clears the
    // reference.
    if (TerrainCollider* collider = ScriptingWrapperToObjectOrRaise<TerrainCollider>(self))
        collider->SetTerrainData(PPtr<TerrainData>(value != nullptr ? GetScriptingWrapperInstanceID(value) : 0));
}
