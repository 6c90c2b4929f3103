/*
 * Keeps one window-sized picture that stands in for a held camera's drawing while a hold lasts.
 * Hold starts it and SetHeldCamera names the camera; GetPictureTexture then supplies a pooled
 * texture to fill, and PictureMade declares it filled. From there GetPicture returns it until the
 * hold, the held camera, the window size or the texture no longer fits. Release ends the hold and
 * gives the texture back. All functions share one static state.
 */
#include "Runtime/Camera/HeldFrame.h"

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Graphics/TextureSettings.h"

namespace
{
// The texture and the cameras are kept as instance IDs, with 0 for none, so a destroyed texture
// resolves to null.
struct State
{
    bool held = false;
    float depth = 0.0f;
    bool made = false;
    SInt32 picture = 0;
    SInt32 heldCamera = 0;
    // The camera whose GUI layer grabbed the picture: another last camera makes it again.
    SInt32 madeBy = 0;
};
State s_State;

// Fractions are cut off. Allocation and checking both use this, so their sizes agree.
void WindowSize(int& width, int& height)
{
    RenderManager* manager = GetRenderManagerPtr();
    const Rectf window = manager != nullptr ? manager->GetWindowRect() : Rectf();
    width = (int)window.width;
    height = (int)window.height;
}

RenderTexture* ResolvePicture()
{
    return s_State.picture != 0 ? PPtr<RenderTexture>(s_State.picture).Resolve() : nullptr;
}

void GiveBackPicture()
{
    RenderTexture* texture = ResolvePicture();
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (texture != nullptr && pool != nullptr)
        pool->ReleaseTempBuffer(texture);
    s_State.picture = 0;
    s_State.made = false;
}
} // namespace

namespace HeldFrame
{
// Marks the picture as not made but keeps its texture, which GetPictureTexture can hand out again.
void Hold(float depth)
{
    s_State.held = true;
    s_State.depth = depth;
    s_State.made = false;
}

void Release()
{
    // Has to come before the reset, which forgets the ID needed to return the texture to the pool.
    GiveBackPicture();
    s_State = State();
}

bool IsHeld()
{
    return s_State.held;
}

float GetDepth()
{
    return s_State.depth;
}

bool Stands()
{
    return GetPicture() != nullptr;
}

void SetHeldCamera(const Camera* camera)
{
    s_State.heldCamera = camera != nullptr ? camera->GetInstanceID() : 0;
}

bool IsHeldCamera(const Camera& camera)
{
    return s_State.held && s_State.heldCamera != 0 && s_State.heldCamera == camera.GetInstanceID();
}

RenderTexture* GetPictureTexture()
{
    int width = 0, height = 0;
    WindowSize(width, height);
    RenderTexture* texture = ResolvePicture();
    // If the window grows from 800 by 600 to 1024 by 768, the old texture goes back to the pool
    // and one of the new size is requested.
    if (texture != nullptr && (texture->GetWidth() != width || texture->GetHeight() != height))
    {
        GiveBackPicture();
        texture = nullptr;
    }
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (texture == nullptr && pool != nullptr && width > 0 && height > 0)
    {
        texture = pool->GetTempBuffer(width, height, kDepthFormatNone, GetGfxDevice().GetDefaultRTFormat(), false, false,
                                      RenderBufferManager::kColorSpaceNeverSRGB);
        s_State.picture = texture != nullptr ? texture->GetInstanceID() : 0;
    }
    if (texture == nullptr || (!texture->IsCreated() && !texture->Create()))
        return nullptr;
    // Drawn texel for pixel: nearest sampling gives back each pixel as it was grabbed.
    if (texture->GetFilterMode() != kTexFilterNearest)
    {
        texture->SetFilterMode(kTexFilterNearest);
        texture->ApplySettings();
    }
    return texture;
}

void PictureMade()
{
    // Outside a hold, or if the texture is gone, the picture does not count as made.
    s_State.made = s_State.held && ResolvePicture() != nullptr;
    s_State.madeBy = s_State.heldCamera;
}

RenderTexture* GetPicture()
{
    if (!s_State.held || !s_State.made || s_State.madeBy != s_State.heldCamera)
        return nullptr;
    RenderTexture* texture = ResolvePicture();
    int width = 0, height = 0;
    WindowSize(width, height);
    if (texture == nullptr || !texture->IsCreated() || texture->GetWidth() != width || texture->GetHeight() != height)
    {
        // Once found unusable, the picture has to be made again, even if the window returns to its
        // old size.
        s_State.made = false;
        return nullptr;
    }
    return texture;
}
} // namespace HeldFrame
