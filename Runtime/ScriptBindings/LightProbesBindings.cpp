/*
 * Lets managed scripts read and replace the data of a LightProbes object, sample it at a point and
 * choose which LightProbes the lightmap settings use. Calls on a LightProbes wrapper first resolve
 * it to the native object and return early when that yields null. Bulk data crosses as flat value
 * arrays whose lengths are compared with the expected count before native code gets the pointer.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/Lighting/LightProbes.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/QualityScreenBindings.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
LightProbes* LightProbesOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<LightProbes>(self);
}
} // namespace

MonoArray* LightProbes_get_positions(MonoObject* self)
{
    LightProbes* probes = LightProbesOrRaise(self);
    if (probes == NULL)
        return NULL;
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* vector3 = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kVector3) : NULL;
    if (vector3 == NULL)
    {
        ErrorString("LightProbes.positions: the engine API class VornaEngine.Vector3 is not loaded");
        return NULL;
    }
    const std::vector<Vector3f>& positions = probes->GetPositions();
    return CreateScriptingValueArray<Vector3f>(positions.empty() ? NULL : positions.data(), positions.size(), vector3);
}

MonoArray* LightProbes_get_coefficients(MonoObject* self)
{
    LightProbes* probes = LightProbesOrRaise(self);
    if (probes == NULL)
        return NULL;
    const std::vector<LightProbeCoefficients>& sets = probes->GetCoefficients();
    // The sets are exported as one run of floats starting at the first set's sh, which relies on
    // LightProbeCoefficients holding nothing but its 9*3 floats. The second probe's values
    // therefore start at element 27.
    const float* first = sets.empty() ? NULL : sets[0].sh;
    return CreateScriptingValueArray<float>(first, sets.size() * LightProbeCoefficients::kCount, mono_get_single_class());
}

void LightProbes_set_coefficients(MonoObject* self, MonoArray* value)
{
    const int length = GetScriptingArrayLength(value);
    LightProbes* probes = LightProbesOrRaise(self);
    if (probes == NULL)
        return;
    // The length must match the current probe count exactly: two probes need 2 * 27 = 54 floats,
    // and a longer array is refused as well as a shorter one.
    if (value == NULL || length != probes->GetPositionCount() * LightProbeCoefficients::kCount)
    {
        RaiseArgumentException("Coefficients array must have probeCount*9*3 elements");
        return;
    }
    probes->SetCoefficients(GetScriptingArrayStart<float>(value), length);
}

void LightProbes_INTERNAL_CALL_GetInterpolatedLightProbe(MonoObject* self, const Vector3f* position, MonoObject* renderer, MonoArray* coefficients)
{
    if (coefficients == NULL || GetScriptingArrayLength(coefficients) != LightProbeCoefficients::kCount)
    {
        RaiseArgumentException("Coefficients array must have 9*3 elements");
        return;
    }
    LightProbes* probes = LightProbesOrRaise(self);
    if (probes == NULL)
        return;
    Renderer* native = ScriptingWrapperToObject<Renderer>(renderer);
    // The renderer is optional. With one, the address of its last probe cell is passed; without
    // one that argument is NULL and startCell stays at -1. The weights are scratch space that the
    // script does not receive.
    int startCell = -1;
    float weights[4];
    probes->GetInterpolatedLightProbe(*position, native != NULL ? &native->GetLastLightProbeCell() : NULL, startCell,
                                      GetScriptingArrayStart<float>(coefficients), weights);
}

void LightmapSettings_set_lightProbes(MonoObject* value)
{
    // ID 0 stands for no probes. It is stored for a null value and also for a wrapper that no
    // longer leads to a native object.
    if (LightmapSettings* settings = GetLightmapSettingsPtr())
        settings->SetLightProbesInstanceID(ScriptingWrapperToObject<LightProbes>(value) != NULL ? GetScriptingWrapperInstanceID(value) : 0);
}
