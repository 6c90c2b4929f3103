#include "Runtime/ExportGenerated/ClothBindings.h"

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Filters/Misc/ClothRenderer.h"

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
