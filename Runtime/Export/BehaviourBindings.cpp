#include "Runtime/Export/BehaviourBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/GameCode/Behaviour.h"

MonoBoolean Behaviour_Get_Custom_PropEnabled(MonoObject* self)
{
    Behaviour* behaviour = ScriptingWrapperToObjectOrRaise<Behaviour>(self);
    return BoolToScriptingBool(behaviour != nullptr && behaviour->GetEnabled());
}

void Behaviour_Set_Custom_PropEnabled(MonoObject* self, MonoBoolean value)
{
    if (Behaviour* behaviour = ScriptingWrapperToObjectOrRaise<Behaviour>(self))
        behaviour->SetEnabled(ScriptingBoolToBool(value));
}
