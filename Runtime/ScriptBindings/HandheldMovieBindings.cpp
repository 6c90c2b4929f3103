/*
 * Connects script calls for full-screen movies and the display buffer depth to the iOS player and
 * the player settings.
 */
#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"

#include "PlatformDependent/iPhonePlayer/Vibrate.h"
#include "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Mono/ScriptingUtility.h"

MonoBoolean Handheld_INTERNAL_CALL_PlayFullScreenMovie(MonoString* path, const ColorRGBAf* background, int controlMode, int scalingMode)
{
    // The background is converted from float channels to the packed 32-bit colour the player
    // takes.
    return BoolToScriptingBool(PlayFullScreenMovie(MonoStringToStdString(path), ColorRGBA32(*background), controlMode, scalingMode));
}

MonoBoolean Handheld_get_use32BitDisplayBuffer()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    // Missing settings read as false.
    return BoolToScriptingBool(settings != NULL && settings->use32BitDisplayBuffer);
}

void Handheld_set_use32BitDisplayBuffer(MonoBoolean value)
{
    // Without settings the new value is dropped.
    if (PlayerSettings* settings = GetPlayerSettingsPtr())
        settings->use32BitDisplayBuffer = ScriptingBoolToBool(value);
}
