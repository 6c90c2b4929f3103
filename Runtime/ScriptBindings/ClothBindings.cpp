/*
 * Connects script cloth components to the native cloth classes: state flags, simulated vertices
 * and normals, collider attachment, forces and skinning coefficients. Calls unwrap the cloth first
 * and return false, null or nothing when it is gone. Arrays going out are typed by a script class
 * looked up at call time, and a missing class is logged and yields null. Arrays coming in are
 * copied into native vectors before the cloth sees them.
 */
#include "Runtime/ExportGenerated/ClothBindings.h"

#include <vector>

#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/Misc/ClothRenderer.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace ClothBindingsDetail
{
// Works for the base cloth class and for derived ones, since T sets both the type looked up and
// the class of the getter. For bool, Value() is false, so a missing cloth reports 0.
template<class T, class Value, Value (T::*Get)() const>
Value ClothValue(MonoObject* self)
{
    T* cloth = ScriptingWrapperToObjectOrRaise<T>(self);
    return cloth != NULL ? (cloth->*Get)() : Value();
}

MonoArray* VectorArray(const std::vector<Vector3f>& values)
{
    MonoManager* manager = GetMonoManagerPtr();
    // A missing manager and a missing class are folded into one null test and share one message.
    MonoClass* vector3 = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kVector3) : NULL;
    if (vector3 == NULL)
    {
        ErrorString("Cloth: the engine API class VornaEngine.Vector3 is not loaded");
        return NULL;
    }
    // Empty input is passed as an explicit NULL with size 0, so the script gets an empty array
    // when the cloth has no vertices or normals.
    return CreateScriptingValueArray<Vector3f>(values.empty() ? NULL : values.data(), values.size(), vector3);
}

// Logs the failure itself, so a caller only has to return on null.
MonoClass* CoefficientClass()
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* klass = manager != NULL ? manager->GetEngineClass("ClothSkinningCoefficient") : NULL;
    if (klass == NULL)
        ErrorString("SkinnedCloth: the engine API class VornaEngine.ClothSkinningCoefficient is not loaded");
    return klass;
}
} // namespace ClothBindingsDetail

using namespace ClothBindingsDetail;

MonoBoolean Cloth_get_useGravity(MonoObject* self) { return BoolToScriptingBool(ClothValue<Vorna::Cloth, bool, &Vorna::Cloth::GetUseGravity>(self)); }
MonoBoolean Cloth_get_selfCollision(MonoObject* self) { return BoolToScriptingBool(ClothValue<Vorna::Cloth, bool, &Vorna::Cloth::GetSelfCollision>(self)); }

MonoArray* Cloth_get_vertices(MonoObject* self)
{
    Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self);
    return cloth != NULL ? VectorArray(cloth->GetVertices()) : NULL;
}

MonoArray* Cloth_get_normals(MonoObject* self)
{
    Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self);
    return cloth != NULL ? VectorArray(cloth->GetNormals()) : NULL;
}

MonoBoolean InteractiveCloth_get_isTeared(MonoObject* self)
{
    return BoolToScriptingBool(ClothValue<Vorna::InteractiveCloth, bool, &Vorna::InteractiveCloth::GetIsTeared>(self));
}

// Null and destroyed colliders are ignored.
void InteractiveCloth_AttachToCollider(MonoObject* self, MonoObject* collider, MonoBoolean tearable, MonoBoolean twoWayInteraction)
{
    Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self);
    if (cloth == NULL)
        return;
    // The raising lookup is kept for the cloth; the collider uses the plain one, so a bad collider
    // ends the call without an exception.
    if (Collider* target = ScriptingWrapperToObject<Collider>(collider))
        cloth->AttachToCollider(target, ScriptingBoolToBool(tearable), ScriptingBoolToBool(twoWayInteraction));
}

void InteractiveCloth_DetachFromCollider(MonoObject* self, MonoObject* collider)
{
    Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self);
    if (cloth == NULL)
        return;
    if (Collider* target = ScriptingWrapperToObject<Collider>(collider))
        cloth->DetachFromCollider(target);
}

void InteractiveCloth_INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector3f* force, const Vector3f* position, float radius, int mode)
{
    // The force and position pointers are read only once the cloth is known to exist.
    if (Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self))
        cloth->AddForceAtPosition(*force, *position, radius, mode);
}

MonoArray* SkinnedCloth_get_coefficients(MonoObject* self)
{
    Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self);
    if (cloth == NULL)
        return NULL;
    MonoClass* klass = CoefficientClass();
    if (klass == NULL)
        return NULL;
    const std::vector<ClothConstrainCoefficients>& coefficients = cloth->GetCoefficients();
    // Elements are handed over as raw native structs, so ClothConstrainCoefficients must keep the
    // same layout as the script's ClothSkinningCoefficient. SkinnedCloth_set_coefficients relies
    // on the same match.
    return CreateScriptingValueArray<ClothConstrainCoefficients>(coefficients.empty() ? NULL : coefficients.data(), coefficients.size(), klass);
}

void SkinnedCloth_set_coefficients(MonoObject* self, MonoArray* coefficients)
{
    // A null array counts as an empty one: count is 0, the copy is skipped, and the cloth receives
    // an empty vector.
    const size_t count = coefficients != NULL ? mono_array_length(coefficients) : 0;
    Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self);
    if (cloth == NULL)
        return;
    std::vector<ClothConstrainCoefficients> values(count);
    if (count != 0)
    {
        const ClothConstrainCoefficients* elements = GetScriptingArrayStart<ClothConstrainCoefficients>(coefficients);
        // Returning here leaves the cloth's present coefficients untouched, since SetCoefficients
        // has not been called yet.
        if (elements == NULL)
        {
            ErrorString("SkinnedCloth.coefficients: the array's elements are not skinning coefficients");
            return;
        }
        // Copies out of the script's array, so the vector passed on does not point into managed
        // memory.
        values.assign(elements, elements + count);
    }
    cloth->SetCoefficients(values);
}

void SkinnedCloth_SetEnabledFading(MonoObject* self, MonoBoolean enabled, float interpolationTime)
{
    if (Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self))
        cloth->SetEnabledFading(ScriptingBoolToBool(enabled), interpolationTime);
}

