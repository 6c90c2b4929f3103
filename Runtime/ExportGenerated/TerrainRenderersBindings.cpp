/*
 * Bridges script calls to native WindZone and Tree objects. Each call first resolves the managed
 * wrapper to its native object; when that fails, the helper has raised the script exception and
 * the call returns a zero value or does nothing. The wind zone calls go through one getter and one
 * setter template, and the tree calls do the lookup themselves. No state is kept here.
 */
#include "Runtime/ExportGenerated/TerrainRenderersBindings.h"

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Terrain/Tree.h"
#include "Runtime/Terrain/WindZone.h"

namespace
{
// The accessor is a template argument, so its signature must match exactly: with Value = int, Get
// has to be an int member function that is const, or the instantiation does not compile.
template<class Value, Value (WindZone::*Get)() const>
Value WindZoneValue(MonoObject* self)
{
    WindZone* zone = ScriptingWrapperToObjectOrRaise<WindZone>(self);
    // Value() is 0 or 0.0f, so a script reading the radius of a destroyed zone gets 0.0f together
    // with the pending exception.
    return zone != NULL ? (zone->*Get)() : Value();
}

// Forwards the value unchanged; any range limit has to come from the WindZone setter itself.
template<class Value, void (WindZone::*Set)(Value)>
void SetWindZoneValue(MonoObject* self, Value value)
{
    if (WindZone* zone = ScriptingWrapperToObjectOrRaise<WindZone>(self))
        (zone->*Set)(value);
}
} // namespace

int WindZone_get_mode(MonoObject* self) { return WindZoneValue<int, &WindZone::GetMode>(self); }
void WindZone_set_mode(MonoObject* self, int value) { SetWindZoneValue<int, &WindZone::SetMode>(self, value); }
float WindZone_get_radius(MonoObject* self) { return WindZoneValue<float, &WindZone::GetRadius>(self); }
void WindZone_set_radius(MonoObject* self, float value) { SetWindZoneValue<float, &WindZone::SetRadius>(self, value); }
float WindZone_get_windMain(MonoObject* self) { return WindZoneValue<float, &WindZone::GetWindMain>(self); }
void WindZone_set_windMain(MonoObject* self, float value) { SetWindZoneValue<float, &WindZone::SetWindMain>(self, value); }
float WindZone_get_windTurbulence(MonoObject* self) { return WindZoneValue<float, &WindZone::GetWindTurbulence>(self); }
void WindZone_set_windTurbulence(MonoObject* self, float value) { SetWindZoneValue<float, &WindZone::SetWindTurbulence>(self, value); }
float WindZone_get_windPulseMagnitude(MonoObject* self) { return WindZoneValue<float, &WindZone::GetWindPulseMagnitude>(self); }
void WindZone_set_windPulseMagnitude(MonoObject* self, float value) { SetWindZoneValue<float, &WindZone::SetWindPulseMagnitude>(self, value); }
float WindZone_get_windPulseFrequency(MonoObject* self) { return WindZoneValue<float, &WindZone::GetWindPulseFrequency>(self); }
void WindZone_set_windPulseFrequency(MonoObject* self, float value) { SetWindZoneValue<float, &WindZone::SetWindPulseFrequency>(self, value); }

// Resolves self only for its side effect: a wrapper without a native tree still raises, as in the
// other calls, while the result is null either way.
MonoObject* Tree_get_data(MonoObject* self)
{
    // The tree's data reference is always empty in the player.
    ScriptingWrapperToObjectOrRaise<Tree>(self);
    return NULL;
}

// Stores nothing, so Tree_get_data keeps returning null after a set.
void Tree_set_data(MonoObject* self, MonoObject* value)
{
    if (ScriptingWrapperToObjectOrRaise<Tree>(self) == NULL)
        return;
    GetScriptingWrapperInstanceID(value);
}
