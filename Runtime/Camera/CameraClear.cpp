// What a camera clears before it renders, and its skybox.

#include "Runtime/Camera/Private/CameraClear.h"

#include "Platform/System/SystemTime.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"

// An enabled Skybox component on the camera's own object wins. If it is missing, disabled or has
// no material, the render settings decide, and the result may be null.
Vorna::Material* CameraClear::GetSkyboxMaterial() const
{
    Vorna::GameObject* gameObject = const_cast<Camera&>(m_Camera).GetGameObject();
    Skybox* skybox = gameObject ? gameObject->QueryComponent<Skybox>() : NULL;
    if (skybox && skybox->GetEnabled())
    {
        if (Vorna::Material* material = skybox->GetMaterial())
            return material;
    }
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetSkyboxMaterial() : NULL;
}

void CameraClear::ClearWithSkybox(UInt32 clearFlags, const Rectf& rect, const ColorRGBAf& color, bool hasSkybox, float depth, int stencil)
{
    // A skybox camera skips the colour clear only when there is a skybox to cover the old pixels;
    // without one it clears to the background colour. Flag values not named here clear everything,
    // like kSolidColor.
    UInt32 bits;
    if (clearFlags == Camera::kDepthOnly)
        bits = kGfxClearDepth | kGfxClearStencil;
    else if (clearFlags == Camera::kDontClear)
        return;
    else if (clearFlags == Camera::kSkybox)
        bits = hasSkybox ? (kGfxClearDepth | kGfxClearStencil) : kGfxClearAll;
    else
        bits = kGfxClearAll;
    GfxDevice& device = GetGfxDevice();
    const RectInt r = RoundRectToPixels(rect);
    int scissor[4] = { r.x, r.y, r.width, r.height };
    // Adjusts the four numbers in place, so it has to come before they are handed to the device.
    FlipScreenRectIfNeeded(device, scissor);
    device.SetScissorRect(scissor[0], scissor[1], scissor[2], scissor[3]);
    const uint64_t start = mach_absolute_time();
    device.Clear(bits, color.GetPtr(), depth, stencil);
    device.GetFrameStats().AddClearTime(mach_absolute_time() - start);
    // The scissor confines the clear to the viewport; left on, it would also clip later drawing.
    device.DisableScissor();
}

void CameraClear::RenderSkybox() const
{
    if (m_Camera.GetClearFlags() != Camera::kSkybox)
        return;
    if (Vorna::Material* material = GetSkyboxMaterial())
        Skybox::RenderSkybox(material, m_Camera);
}

void CameraClear::DoClear() const
{
    // The clear must come first, or it would wipe the skybox's depth and, without a material, the
    // colour. Depth 1 is the far end of the range.
    ClearWithSkybox(m_Camera.GetClearFlags(), m_Camera.GetRenderRectangle(), m_Camera.GetBackgroundColor(), GetSkyboxMaterial() != NULL, 1.0f, 0);
    RenderSkybox();
}

void CameraClear::ClearWithSkyboxForScript(bool clearDepth, Camera* camera)
{
    // A null camera or one without a skybox material leaves the device untouched, even when a
    // depth clear was asked for.
    Vorna::Material* material = camera ? camera->GetSkyboxMaterial() : NULL;
    if (material == NULL)
        return;
    GfxDevice& device = GetGfxDevice();
    // A script can call this at any point, so the device may still hold another camera's matrices.
    device.SetProjectionMatrix(camera->GetProjectionMatrix());
    device.SetViewMatrix(camera->GetWorldToCameraMatrix());
    if (clearDepth)
    {
        // Only fills the colour argument; the colour bit is not in the mask, so existing pixels
        // stay until the skybox draws.
        const float black[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
        device.Clear(kGfxClearDepth | kGfxClearStencil, black, 1.0f, 0);
    }
    Skybox::RenderSkybox(material, *camera);
}
