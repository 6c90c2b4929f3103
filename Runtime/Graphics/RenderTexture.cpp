/*
 * Combines the device's capability with a shared switch that starts on.
 */
#include "Runtime/Graphics/RenderTexture.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"

bool RenderTexture::s_Enabled = true;

bool RenderTexture::IsEnabled()
{
    return gGraphicsCaps.hasRenderToTexture && s_Enabled;
}
