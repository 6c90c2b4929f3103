/*
 * Connects the managed cloth classes to their native objects. A call first resolves the managed
 * wrapper to a native object of the type it needs, then reads or changes that object; if there is
 * none, it returns a zero value or NULL, or does nothing. Plain properties share small templates
 * that take the native accessor as a template argument. Arrays go out as newly created managed
 * arrays and come in through a native vector copy. No state is kept between calls.
 */
#include "Runtime/ExportGenerated/ClothBindings.h"

#include <vector>

#include "Runtime/Dynamics/Cloth.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/InteractiveCloth.h"
#include "Runtime/Dynamics/SkinnedCloth.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/ClothRenderer.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace ClothBindingsDetail
{
// T selects the native type the wrapper must resolve to, and Get is fixed at compile time, so each
// property gets its own instantiation. The accessor must be declared in T itself: a pointer to an
// inherited member has the base class's type, which a template argument does not convert.
template<class T, class Value, Value (T::*Get)() const>
Value ClothValue(MonoObject* self)
{
    T* cloth = ScriptingWrapperToObjectOrRaise<T>(self);
    // Value() is 0.0f for float and false for bool, so the return value alone does not tell a
    // missing object from a real zero.
    return cloth != NULL ? (cloth->*Get)() : Value();
}

// Set must take its argument by value to match this member pointer type. Setters that take a const
// reference need SetClothVector instead.
template<class T, class Value, void (T::*Set)(Value)>
void SetClothValue(MonoObject* self, Value value)
{
    if (T* cloth = ScriptingWrapperToObjectOrRaise<T>(self))
        (cloth->*Set)(value);
}

// Separate from ClothValue because the accessor returns a reference and the result leaves through
// a pointer. When the wrapper has no native cloth, the caller's vector is not written and keeps
// what it held.
template<const Vector3f& (Vorna::Cloth::*Get)() const>
void GetClothVector(MonoObject* self, Vector3f* value)
{
    if (Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self))
        *value = (cloth->*Get)();
}

// The vector is dereferenced as soon as a cloth is found, so value must point to a real vector.
template<void (Vorna::Cloth::*Set)(const Vector3f&)>
void SetClothVector(MonoObject* self, const Vector3f* value)
{
    if (Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self))
        (cloth->*Set)(*value);
}

// Builds the managed Vector3 array for vertices and normals. A NULL result means that the element
// class could not be found; an empty list still asks for an array, of length 0.
MonoArray* VectorArray(const std::vector<Vector3f>& values)
{
    MonoManager* manager = GetMonoManagerPtr();
    // Without a scripting manager the class counts as not loaded, so both cases end in the same
    // error below.
    MonoClass* vector3 = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kVector3) : NULL;
    if (vector3 == NULL)
    {
        ErrorString("Cloth: the engine API class VornaEngine.Vector3 is not loaded");
        return NULL;
    }
    // data() of an empty vector need not be a usable pointer, so NULL goes with a count of 0. With
    // three vertices the call gets the address of the first and a count of 3.
    return CreateScriptingValueArray<Vector3f>(values.empty() ? NULL : values.data(), values.size(), vector3);
}

// Finds the element class by name on each call, so no class pointer is kept here between calls.
// The error is logged in this function, and a caller only has to stop on NULL.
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

// If the native cloth holds a bending stiffness of 0.5, this returns 0.5; if the wrapper has no
// native cloth, it returns 0.
float Cloth_get_bendingStiffness(MonoObject* self) { return ClothValue<Vorna::Cloth, float, &Vorna::Cloth::GetBendingStiffness>(self); }
void Cloth_set_bendingStiffness(MonoObject* self, float value) { SetClothValue<Vorna::Cloth, float, &Vorna::Cloth::SetBendingStiffness>(self, value); }
float Cloth_get_stretchingStiffness(MonoObject* self) { return ClothValue<Vorna::Cloth, float, &Vorna::Cloth::GetStretchingStiffness>(self); }
void Cloth_set_stretchingStiffness(MonoObject* self, float value) { SetClothValue<Vorna::Cloth, float, &Vorna::Cloth::SetStretchingStiffness>(self, value); }
float Cloth_get_damping(MonoObject* self) { return ClothValue<Vorna::Cloth, float, &Vorna::Cloth::GetDamping>(self); }
void Cloth_set_damping(MonoObject* self, float value) { SetClothValue<Vorna::Cloth, float, &Vorna::Cloth::SetDamping>(self, value); }
float Cloth_get_thickness(MonoObject* self) { return ClothValue<Vorna::Cloth, float, &Vorna::Cloth::GetThickness>(self); }
void Cloth_set_thickness(MonoObject* self, float value) { SetClothValue<Vorna::Cloth, float, &Vorna::Cloth::SetThickness>(self, value); }
// The template works with the native bool, because the member pointer type has to match exactly;
// the conversion to Mono's boolean happens outside it. A missing cloth therefore reads as false.
MonoBoolean Cloth_get_useGravity(MonoObject* self) { return BoolToScriptingBool(ClothValue<Vorna::Cloth, bool, &Vorna::Cloth::GetUseGravity>(self)); }
void Cloth_set_useGravity(MonoObject* self, MonoBoolean value) { SetClothValue<Vorna::Cloth, bool, &Vorna::Cloth::SetUseGravity>(self, ScriptingBoolToBool(value)); }
MonoBoolean Cloth_get_selfCollision(MonoObject* self) { return BoolToScriptingBool(ClothValue<Vorna::Cloth, bool, &Vorna::Cloth::GetSelfCollision>(self)); }
void Cloth_set_selfCollision(MonoObject* self, MonoBoolean value) { SetClothValue<Vorna::Cloth, bool, &Vorna::Cloth::SetSelfCollision>(self, ScriptingBoolToBool(value)); }
void Cloth_INTERNAL_get_externalAcceleration(MonoObject* self, Vector3f* value) { GetClothVector<&Vorna::Cloth::GetExternalAcceleration>(self, value); }
void Cloth_INTERNAL_set_externalAcceleration(MonoObject* self, const Vector3f* value) { SetClothVector<&Vorna::Cloth::SetExternalAcceleration>(self, value); }
void Cloth_INTERNAL_get_randomAcceleration(MonoObject* self, Vector3f* value) { GetClothVector<&Vorna::Cloth::GetRandomAcceleration>(self, value); }
void Cloth_INTERNAL_set_randomAcceleration(MonoObject* self, const Vector3f* value) { SetClothVector<&Vorna::Cloth::SetRandomAcceleration>(self, value); }
// Follows the same rule as ClothValue, written out by hand: no native cloth gives 0.
MonoBoolean Cloth_get_enabled(MonoObject* self)
{
    Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self);
    return cloth != NULL ? BoolToScriptingBool(cloth->GetEnabled()) : 0;
}

void Cloth_set_enabled(MonoObject* self, MonoBoolean value)
{
    if (Vorna::Cloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::Cloth>(self))
        cloth->SetEnabled(ScriptingBoolToBool(value));
}

// Each read builds a new managed array, so changing its elements does not move the cloth, and a
// script loop should read the property once. NULL means no native cloth or no Vector3 class.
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

// From here the templates are given InteractiveCloth, so the wrapper has to resolve to that type
// and not just to the cloth base.
float InteractiveCloth_get_friction(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetFriction>(self); }
void InteractiveCloth_set_friction(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetFriction>(self, value); }
float InteractiveCloth_get_density(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetDensity>(self); }
void InteractiveCloth_set_density(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetDensity>(self, value); }
float InteractiveCloth_get_pressure(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetPressure>(self); }
void InteractiveCloth_set_pressure(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetPressure>(self, value); }
float InteractiveCloth_get_collisionResponse(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetCollisionResponse>(self); }
void InteractiveCloth_set_collisionResponse(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetCollisionResponse>(self, value); }
float InteractiveCloth_get_tearFactor(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetTearFactor>(self); }
void InteractiveCloth_set_tearFactor(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetTearFactor>(self, value); }
float InteractiveCloth_get_attachmentTearFactor(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetAttachmentTearFactor>(self); }
void InteractiveCloth_set_attachmentTearFactor(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetAttachmentTearFactor>(self, value); }
float InteractiveCloth_get_attachmentResponse(MonoObject* self) { return ClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::GetAttachmentResponse>(self); }
void InteractiveCloth_set_attachmentResponse(MonoObject* self, float value) { SetClothValue<Vorna::InteractiveCloth, float, &Vorna::InteractiveCloth::SetAttachmentResponse>(self, value); }
// There is no matching setter, so scripts can only observe this flag.
MonoBoolean InteractiveCloth_get_isTeared(MonoObject* self)
{
    return BoolToScriptingBool(ClothValue<Vorna::InteractiveCloth, bool, &Vorna::InteractiveCloth::GetIsTeared>(self));
}

MonoObject* InteractiveCloth_get_mesh(MonoObject* self)
{
    Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self);
    // The mesh is not checked here, so a cloth without one passes null on to the conversion.
    return cloth != NULL ? ObjectToScriptingObject(cloth->GetMesh()) : NULL;
}

void InteractiveCloth_set_mesh(MonoObject* self, MonoObject* mesh)
{
    // The two lookups differ on purpose in strictness: self uses the raising one, the mesh the
    // plain one. SetMesh is called even when the mesh argument yields no native object.
    if (Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self))
        cloth->SetMesh(ScriptingWrapperToObject<Mesh>(mesh));
}

// Null and destroyed colliders are ignored.
void InteractiveCloth_AttachToCollider(MonoObject* self, MonoObject* collider, MonoBoolean tearable, MonoBoolean twoWayInteraction)
{
    // The cloth is resolved before the collider is looked at, so a wrapper without a native cloth
    // is dealt with first even if the collider is null too.
    Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self);
    if (cloth == NULL)
        return;
    if (Collider* target = ScriptingWrapperToObject<Collider>(collider))
        cloth->AttachToCollider(target, ScriptingBoolToBool(tearable), ScriptingBoolToBool(twoWayInteraction));
}

// Mirrors the attach call: a collider that no longer has a native object is skipped, so detaching
// has to happen while the collider still exists.
void InteractiveCloth_DetachFromCollider(MonoObject* self, MonoObject* collider)
{
    Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self);
    if (cloth == NULL)
        return;
    if (Collider* target = ScriptingWrapperToObject<Collider>(collider))
        cloth->DetachFromCollider(target);
}

// Both vectors are dereferenced without a check once the cloth is found. The mode goes through as
// a raw int, so its range is not tested here.
void InteractiveCloth_INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector3f* force, const Vector3f* position, float radius, int mode)
{
    if (Vorna::InteractiveCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::InteractiveCloth>(self))
        cloth->AddForceAtPosition(*force, *position, radius, mode);
}

float SkinnedCloth_get_worldVelocityScale(MonoObject* self) { return ClothValue<Vorna::SkinnedCloth, float, &Vorna::SkinnedCloth::GetWorldVelocityScale>(self); }
void SkinnedCloth_set_worldVelocityScale(MonoObject* self, float value) { SetClothValue<Vorna::SkinnedCloth, float, &Vorna::SkinnedCloth::SetWorldVelocityScale>(self, value); }
float SkinnedCloth_get_worldAccelerationScale(MonoObject* self) { return ClothValue<Vorna::SkinnedCloth, float, &Vorna::SkinnedCloth::GetWorldAccelerationScale>(self); }
void SkinnedCloth_set_worldAccelerationScale(MonoObject* self, float value) { SetClothValue<Vorna::SkinnedCloth, float, &Vorna::SkinnedCloth::SetWorldAccelerationScale>(self, value); }
// Returns NULL if either the cloth or the managed element class is missing; a cloth with no
// coefficients gives an array of length 0.
MonoArray* SkinnedCloth_get_coefficients(MonoObject* self)
{
    Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self);
    if (cloth == NULL)
        return NULL;
    MonoClass* klass = CoefficientClass();
    if (klass == NULL)
        return NULL;
    // Bound by reference to avoid a second copy, since the elements are only needed while the
    // managed array is being filled.
    const std::vector<ClothConstrainCoefficients>& coefficients = cloth->GetCoefficients();
    // The native struct stands for the managed element as it is, so ClothSkinningCoefficient and
    // ClothConstrainCoefficients must keep the same fields, order and size.
    return CreateScriptingValueArray<ClothConstrainCoefficients>(coefficients.empty() ? NULL : coefficients.data(), coefficients.size(), klass);
}

// Replaces the whole list. An array of four elements becomes a vector of four; a null array and an
// empty one both become an empty vector, which is still passed to the cloth.
void SkinnedCloth_set_coefficients(MonoObject* self, MonoArray* coefficients)
{
    // The length call reads the array object, so null has to be turned into a count of 0 first.
    const size_t count = coefficients != NULL ? mono_array_length(coefficients) : 0;
    Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self);
    if (cloth == NULL)
        return;
    std::vector<ClothConstrainCoefficients> values(count);
    if (count != 0)
    {
        const ClothConstrainCoefficients* elements = GetScriptingArrayStart<ClothConstrainCoefficients>(coefficients);
        // Returning here leaves the cloth with the coefficients it had, since nothing has been
        // handed over yet.
        if (elements == NULL)
        {
            ErrorString("SkinnedCloth.coefficients: the array's elements are not skinning coefficients");
            return;
        }
        // The elements are copied out of managed memory, so the cloth is given a native vector and
        // never a pointer into the managed array.
        values.assign(elements, elements + count);
    }
    // The count is passed on as it came, without a comparison with the number of cloth vertices.
    cloth->SetCoefficients(values);
}

// The time goes through unchanged, including zero or negative values.
void SkinnedCloth_SetEnabledFading(MonoObject* self, MonoBoolean enabled, float interpolationTime)
{
    if (Vorna::SkinnedCloth* cloth = ScriptingWrapperToObjectOrRaise<Vorna::SkinnedCloth>(self))
        cloth->SetEnabledFading(ScriptingBoolToBool(enabled), interpolationTime);
}

// ClothRenderer is a type of its own outside the Vorna namespace, so the wrapper is resolved to it
// directly. A missing renderer reads as false.
MonoBoolean ClothRenderer_get_pauseWhenNotVisible(MonoObject* self)
{
    ClothRenderer* renderer = ScriptingWrapperToObjectOrRaise<ClothRenderer>(self);
    return renderer != NULL ? BoolToScriptingBool(renderer->GetPauseWhenNotVisible()) : 0;
}

void ClothRenderer_set_pauseWhenNotVisible(MonoObject* self, MonoBoolean value)
{
    if (ClothRenderer* renderer = ScriptingWrapperToObjectOrRaise<ClothRenderer>(self))
        renderer->SetPauseWhenNotVisible(ScriptingBoolToBool(value));
}
