/*
 * Forwards script movement calls to the native character controller and builds the script object
 * that describes a controller hit. Moves unwrap the controller and return zero when it is gone.
 * Hit objects are made by MakeControllerHit, which takes effect only after
 * InstallControllerHitConversion has registered it.
 */
#include "Runtime/ExportGenerated/CharacterControllerBindings.h"
#include "Runtime/ScriptBindings/ControllerHitConversion.h"

#include "Runtime/Dynamics/CharacterController.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace CharacterControllerBindingsDetail
{
template<class Value, Value (CharacterController::*Get)() const>
Value ControllerValue(MonoObject* self)
{
    CharacterController* controller = ScriptingWrapperToObjectOrRaise<CharacterController>(self);
    return controller != NULL ? (controller->*Get)() : Value();
}

void* MakeControllerHit(CharacterController& controller, const ControllerHitRecord& hit)
{
    MonoClass* klass = GetCommonClass(CommonScriptingClasses::kControllerColliderHit);
    if (klass == NULL)
    {
        ErrorString("OnControllerColliderHit: the engine API class VornaEngine.ControllerColliderHit is not loaded");
        return NULL;
    }
    // The order of names fixes the indexes used when the values are stored below, so both must
    // change together. All seven fields are resolved before the object is allocated, so a missing
    // one leaves no half-filled object behind.
    MonoClassField* fields[7];
    const char* names[7] = { "m_Controller", "m_Collider", "m_Point", "m_Normal", "m_MoveDirection", "m_MoveLength", "m_Push" };
    for (int i = 0; i < 7; ++i)
    {
        fields[i] = mono_class_get_field_from_name(klass, names[i]);
        if (fields[i] == NULL)
        {
            ErrorString("OnControllerColliderHit: VornaEngine.ControllerColliderHit lacks one of its fields");
            return NULL;
        }
    }
    // mono_object_new allocates zeroed memory without running a constructor, so the fields have to
    // be filled by hand.
    MonoObject* object = mono_object_new(mono_domain_get(), klass);
    if (object == NULL)
        return NULL;
    int push = 0;
    // mono_field_set_value takes the object pointer itself for a reference field but the address
    // of the data for a value field. That is why the first two pass wrappers and the rest pass
    // addresses, including that of the local push.
    mono_field_set_value(object, fields[0], ObjectToScriptingObject(&controller));
    mono_field_set_value(object, fields[1], ObjectToScriptingObject(hit.collider));
    mono_field_set_value(object, fields[2], const_cast<Vector3f*>(&hit.point));
    mono_field_set_value(object, fields[3], const_cast<Vector3f*>(&hit.normal));
    mono_field_set_value(object, fields[4], const_cast<Vector3f*>(&hit.moveDirection));
    mono_field_set_value(object, fields[5], const_cast<float*>(&hit.moveLength));
    mono_field_set_value(object, fields[6], &push);
    return object;
}
} // namespace CharacterControllerBindingsDetail

using namespace CharacterControllerBindingsDetail;

int CharacterController_INTERNAL_CALL_Move(MonoObject* self, const Vector3f* motion)
{
    CharacterController* controller = ScriptingWrapperToObjectOrRaise<CharacterController>(self);
    // A missing controller returns 0, the same as a move that yields 0.
    return controller != NULL ? controller->Move(*motion) : 0;
}

MonoBoolean CharacterController_INTERNAL_CALL_SimpleMove(MonoObject* self, const Vector3f* speed)
{
    CharacterController* controller = ScriptingWrapperToObjectOrRaise<CharacterController>(self);
    return BoolToScriptingBool(controller != NULL && controller->SimpleMove(*speed));
}

void InstallControllerHitConversion()
{
    SetControllerHitObjectMaker(MakeControllerHit);
}
