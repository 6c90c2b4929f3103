#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.Behaviour: the enabled switch, read as exactly 0 or 1.
MonoBoolean Behaviour_Get_Custom_PropEnabled(MonoObject* self);
void Behaviour_Set_Custom_PropEnabled(MonoObject* self, MonoBoolean value);
