/*
 * Gives scripts the enabled property of a behaviour; getter and setter both resolve the managed
 * object first and touch the native one only if that succeeds.
 */
#include "Runtime/Mono/BehaviourBindings.h"

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
// The behaviour of the managed this; null with the null-reference exception pending.
Behaviour* BehaviourOrRaise(MonoObject* self)
{
    Behaviour* behaviour = ScriptingWrapperToObject<Behaviour>(self);
    if (behaviour == NULL)
        RaiseNullException(self);
    return behaviour;
}
} // namespace

MonoBoolean Behaviour_Get_Custom_PropEnabled(MonoObject* self)
{
    Behaviour* behaviour = BehaviourOrRaise(self);
    // A null behaviour yields 0, which the script does not see because the exception is pending.
    return behaviour != NULL && behaviour->GetEnabled() ? 1 : 0;
}

void Behaviour_Set_Custom_PropEnabled(MonoObject* self, MonoBoolean value)
{
    if (Behaviour* behaviour = BehaviourOrRaise(self))
        behaviour->SetEnabled(value != 0);
}
