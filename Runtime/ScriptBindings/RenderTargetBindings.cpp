/*
 * Carries out the script calls that copy images between textures and that choose the render
 * target. The blit calls turn wrappers into native objects and pass them to the image filter
 * functions. The target calls unpack script buffer records into a texture and a surface, check
 * that color and depth belong together, and activate them through RenderTexture. In those records
 * a null texture stands for the screen, both when the active buffers are read and when they are
 * set again.
 */
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/ExportGenerated/GraphicsGLBindings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Also the size of the surface array in Graphics_Internal_SetRTBuffers, so its count check and its
// storage stay in step.
const int kMaxColorBuffers = 4;

// Both buffers from render textures; false (logged) when only one of them is the screen.
bool RenderTargetBuffersMix(const RenderTexture* color, const RenderTexture* depth)
{
    if (color != NULL && depth == NULL)
    {
        ErrorString("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying to set depth buffer from the screen.");
        return false;
    }
    if (color == NULL && depth != NULL)
    {
        ErrorString("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying to set color buffer from the screen.");
        return false;
    }
    // Two kinds of pair get here: both textures null, which is the screen as a whole, and both
    // non-null.
    return true;
}

// Describes the active target so that a script can keep the record and set it again later. With no
// active render texture the record gets a null texture and an empty surface, which the setters
// take as the screen.
void WriteActiveBuffer(ScriptingRenderBuffer* buffer, bool color)
{
    GfxDevice& device = GetGfxDevice();
    RenderTexture* active = device.GetActiveRenderTexture();
    if (active == NULL)
    {
        WriteScriptingRenderBuffer(buffer, NULL, RenderSurfaceHandle());
        return;
    }
    // The color record covers color surface 0 only, even if several color surfaces are active.
    WriteScriptingRenderBuffer(buffer, active, color ? device.GetActiveRenderColorSurface(0) : device.GetActiveRenderDepthSurface());
}
} // namespace

void Graphics_Blit(MonoObject* source, MonoObject* destination)
{
    BlitCopy(ScriptingWrapperToObject<Texture>(source), ScriptingWrapperToObject<RenderTexture>(destination));
}

void Graphics_Internal_BlitMaterial(MonoObject* source, MonoObject* destination, MonoObject* material, int pass, MonoBoolean setRenderTarget)
{
    Vorna::Material* blitMaterial = ScriptingWrapperToObject<Vorna::Material>(material);
    // A missing material is logged and ends the call before anything is drawn; no exception is
    // raised here.
    if (blitMaterial == NULL)
    {
        ErrorString("Graphics.Blit: material is null");
        return;
    }
    Blit(ScriptingWrapperToObject<Texture>(source), ScriptingWrapperToObject<RenderTexture>(destination), blitMaterial, pass,
         ScriptingBoolToBool(setRenderTarget));
}

void Graphics_Internal_BlitMultiTap(MonoObject* source, MonoObject* destination, MonoObject* material, MonoArray* offsets)
{
    Vorna::Material* blitMaterial = ScriptingWrapperToObject<Vorna::Material>(material);
    if (blitMaterial == NULL)
    {
        ErrorString("Graphics.BlitMultiTap: material is null");
        return;
    }
    // The taps point straight into the script array's storage and are not copied. If there is no
    // storage the count is forced to 0, so that pointer and count agree.
    const Vector2f* taps = GetScriptingArrayStart<Vector2f>(offsets);
    BlitMultiTap(ScriptingWrapperToObject<Texture>(source), ScriptingWrapperToObject<RenderTexture>(destination), blitMaterial,
                 taps != NULL ? GetScriptingArrayLength(offsets) : 0, taps);
}

void Graphics_GetActiveColorBuffer(ScriptingRenderBuffer* buffer) { WriteActiveBuffer(buffer, true); }
void Graphics_GetActiveDepthBuffer(ScriptingRenderBuffer* buffer) { WriteActiveBuffer(buffer, false); }

void Graphics_Internal_SetRT(MonoObject* texture)
{
    RenderTexture::SetActive(ScriptingWrapperToObject<RenderTexture>(texture), -1, 0);
}

void Graphics_Internal_SetRTBuffer(const ScriptingRenderBuffer* colorBuffer, const ScriptingRenderBuffer* depthBuffer)
{
    RenderTexture* color = ScriptingRenderBufferTexture(*colorBuffer);
    RenderTexture* depth = ScriptingRenderBufferTexture(*depthBuffer);
    // This check has to come before the test of color below: once it has passed, a null color
    // means that depth is null too, so the screen branch covers both.
    if (!RenderTargetBuffersMix(color, depth))
        return;
    if (color == NULL)
    {
        RenderTexture::SetActive(NULL, 0, 0);
        return;
    }
    RenderSurfaceHandle colorSurface = ScriptingRenderBufferSurface(*colorBuffer);
    // The target size is taken from the color texture, which cannot be null at this point.
    RenderTexture::SetActiveBuffers(1, &colorSurface, ScriptingRenderBufferSurface(*depthBuffer), color, color->GetWidth(), color->GetHeight(), -1,
                                    0);
}

void Graphics_Internal_SetRTBuffers(MonoArray* colorBuffers, const ScriptingRenderBuffer* depthBuffer)
{
    const int count = GetScriptingArrayLength(colorBuffers);
    const ScriptingRenderBuffer* buffers = GetScriptingArrayStart<ScriptingRenderBuffer>(colorBuffers);
    // Keeps the count between 1 and 4 before an element is touched, so buffers[0] exists and the
    // local surface array cannot overflow. An array of 5 is refused in the same way as an empty
    // one.
    if (buffers == NULL || count < 1 || count > kMaxColorBuffers)
    {
        ErrorString("Invalid color buffer count for SetRenderTarget");
        return;
    }
    // The first color buffer speaks for the group: it is compared with the depth buffer and it
    // supplies the target size. The other entries contribute only their surfaces.
    RenderTexture* color = ScriptingRenderBufferTexture(buffers[0]);
    RenderTexture* depth = ScriptingRenderBufferTexture(*depthBuffer);
    if (!RenderTargetBuffersMix(color, depth))
        return;
    if (color == NULL)
    {
        RenderTexture::SetActive(NULL, 0, 0);
        return;
    }
    RenderSurfaceHandle colorSurfaces[kMaxColorBuffers];
    for (int i = 0; i < count; i++)
        colorSurfaces[i] = ScriptingRenderBufferSurface(buffers[i]);
    RenderTexture::SetActiveBuffers(count, colorSurfaces, ScriptingRenderBufferSurface(*depthBuffer), color, color->GetWidth(), color->GetHeight(),
                                    -1, 0);
}
