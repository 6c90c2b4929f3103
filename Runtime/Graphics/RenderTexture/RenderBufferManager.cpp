/*
 * Keeps a pool of temporary render textures so that repeated requests can reuse them. A texture is
 * in one of two places: the taken set while a caller uses it, or the free list, stamped with the
 * frame of its release. GetTempBuffer moves a matching texture from free to taken or creates one,
 * ReleaseTempBuffer moves it back, and GarbageCollect destroys those left free too long. Both
 * containers hold instance IDs instead of pointers, so a texture destroyed elsewhere is noticed at
 * lookup. The hooks installed at the end connect the pool to engine setup, the player loop and the
 * shader code.
 */
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
RenderBufferManager* s_RenderBufferManager = NULL;

// The class check matters as much as the null check: an ID that leads to another kind of object
// also gives NULL, so the cast is valid.
RenderTexture* LiveTexture(SInt32 instanceID)
{
    Object* object = Object::InstanceIDToObjectThreadSafe(instanceID);
    return object != NULL && object->GetClassID() == RenderTexture::GetClassIDStatic() ? static_cast<RenderTexture*>(object) : NULL;
}

// The current camera's pixel width or height, rounded; 0 without a camera.
int CameraSide(bool width)
{
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    Camera* camera = hooks.getCurrentCamera != NULL ? hooks.getCurrentCamera() : NULL;
    if (camera == NULL || hooks.getScreenViewportRect == NULL)
        return 0;
    const Rectf rect = hooks.getScreenViewportRect(camera);
    const float side = (width ? rect.width : rect.height) + 0.5f;
    // Adding 0.5 and truncating rounds to nearest: 799.6 gives 800, while 0.3 gives 0.8 and so 0.
    // The upper bound keeps the cast in range, and NaN fails both comparisons.
    return side >= 1.0f && side < 1073741824.0f ? (int)side : 0;
}

// Shader requests are always for 2D buffers that keep their contents on reuse and follow the
// active colour space.
RenderTexture* ShaderTempBuffer(int width, int height, int depthFormat, int colorFormat)
{
    RenderBufferManager* manager = GetRenderBufferManagerPtr();
    return manager ? manager->GetTempBuffer(width, height, depthFormat, colorFormat, false, false, RenderBufferManager::kColorSpaceFollowActive)
                   : NULL;
}

void ShaderReleaseBuffer(RenderTexture* texture)
{
    // The pointer is fetched without creating a manager, so a release after shutdown does nothing.
    if (RenderBufferManager* manager = GetRenderBufferManagerPtr())
        manager->ReleaseTempBuffer(texture);
}

void CollectBuffers()
{
    if (RenderBufferManager* manager = GetRenderBufferManagerPtr())
        manager->GarbageCollect();
}

// Destroys buffers still in use too, not just the free ones.
void ReleaseCachedBuffers()
{
    if (RenderBufferManager* manager = GetRenderBufferManagerPtr())
        manager->Cleanup();
}
} // namespace

RenderBufferManager::RenderBufferManager() : m_NameCounter(0), m_FrameCounter(0)
{
}

RenderBufferManager::~RenderBufferManager()
{
    Cleanup();
}

RenderTexture* RenderBufferManager::GetTempBuffer(int width, int height, int depthFormat, int colorFormat, bool cube, bool discardOnReuse,
                                                  int colorSpaceMode)
{
    GfxDevice& device = GetGfxDevice();
    // Default formats are turned into real ones first; the search below compares with the format a
    // texture was created with, and a placeholder would not match.
    if (colorFormat == kRTFormatDefault)
        colorFormat = device.GetDefaultRTFormat();
    else if (colorFormat == kRTFormatDefaultHDR)
        colorFormat = device.GetDefaultHDRRTFormat();
    // Matched against what the texture stores: sRGB only in linear colour space.
    const bool linear = GetActiveColorSpace() == kLinearColorSpace;
    bool sRGB = linear && (colorSpaceMode == kColorSpaceSRGB || colorSpaceMode == kColorSpaceFollowActive);
    // The default HDR format is never treated as sRGB, whatever colour space was asked for.
    if (colorFormat == device.GetDefaultHDRRTFormat())
        sRGB = false;

    // A side below 1 stands for the camera's size. Each side is replaced on its own: 0 x 256 with
    // an 800 pixel wide camera gives 800 x 256.
    if (width < 1 || height < 1)
    {
        // A cube map has no camera size to fall back on.
        if (cube)
            return NULL;
        if (width < 1)
            width = CameraSide(true);
        if (height < 1)
            height = CameraSide(false);
        if (width < 1 || height < 1)
            return NULL;
    }
    else if (cube && (width != height || !IsPowerOfTwo((uint32_t)width)))
        return NULL;

    for (std::list<FreeEntry>::iterator it = m_Free.begin(); it != m_Free.end(); ++it)
    {
        RenderTexture* texture = LiveTexture(it->instanceID);
        // A match must agree in every one of these properties. Entries whose texture is gone are
        // skipped here and leave the list in GarbageCollect or Cleanup.
        if (texture == NULL || texture->GetDepthFormat() != depthFormat || texture->GetColorFormat() != colorFormat ||
            texture->IsCubemap() != cube || texture->GetSRGBReadWrite() != sRGB || texture->GetWidth() != width ||
            texture->GetHeight() != height)
            continue;
        // The ID is read before the erase, which invalidates the iterator; returning right after
        // keeps the loop from using it.
        m_Taken.insert(it->instanceID);
        m_Free.erase(it);
        // The previous user may have changed the sampling settings, so a reused texture starts
        // again from the defaults with clamped edges.
        texture->GetSettings().Reset();
        texture->SetDiscardOnReuse(discardOnReuse);
        texture->SetWrapMode(kTexWrapClamp);
        if (discardOnReuse)
            texture->DiscardContents();
        return texture;
    }

    m_NameCounter++;
    RenderTexture* texture =
        static_cast<RenderTexture*>(Object::CreateObjectByClassID(RenderTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (texture == NULL)
        return NULL;
    texture->SetHideFlags(13);
    texture->SetName(Format("TempBuffer %d", m_NameCounter).c_str());
    texture->SetWidth(width);
    texture->SetHeight(height);
    texture->SetColorFormat(colorFormat);
    texture->SetDepthFormat(depthFormat);
    texture->SetCubemap(cube);
    texture->SetSRGBReadWrite(sRGB);
    texture->SetDiscardOnReuse(discardOnReuse);
    // Size, formats and flags are set before this call so that the texture awakens with its final
    // description.
    texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    m_Taken.insert(texture->GetInstanceID());
    return texture;
}

void RenderBufferManager::ReleaseTempBuffer(RenderTexture* texture)
{
    if (texture == NULL)
        return;
    // Only a texture now in the taken set is accepted, so releasing the same one twice reports an
    // error and cannot put it on the free list twice.
    std::set<SInt32>::iterator taken = m_Taken.find(texture->GetInstanceID());
    if (taken == m_Taken.end())
    {
        ErrorStringObject(Format("Attempting to release RenderTexture that were not gotten as a temp buffer (%d)", texture->GetInstanceID()),
                          texture);
        return;
    }
    m_Taken.erase(taken);
    // The stamp starts the waiting time anew with each release.
    FreeEntry entry = { m_FrameCounter, texture->GetInstanceID() };
    m_Free.push_back(entry);
}

void RenderBufferManager::GarbageCollect()
{
    m_FrameCounter++;
    std::vector<SInt32> expired;
    for (std::list<FreeEntry>::iterator it = m_Free.begin(); it != m_Free.end();)
    {
        // A buffer released at frame 10 survives frame 25 (difference 15) and goes at frame 26. An
        // entry stamped later than the counter goes at once.
        if (m_FrameCounter - it->frame > 15 || it->frame > m_FrameCounter)
        {
            expired.push_back(it->instanceID);
            it = m_Free.erase(it);
        }
        else
            ++it;
    }
    // Destruction waits until the walk is over, so the list is not being iterated while objects
    // are torn down.
    for (SInt32 instanceID : expired)
    {
        if (RenderTexture* texture = LiveTexture(instanceID))
            DestroySingleObject(texture);
    }
}

void RenderBufferManager::Cleanup()
{
    std::vector<SInt32> all(m_Taken.begin(), m_Taken.end());
    for (const FreeEntry& entry : m_Free)
        all.push_back(entry.instanceID);
    // Both containers are emptied before anything is destroyed, so the pool no longer lists
    // textures that are going away.
    m_Taken.clear();
    m_Free.clear();
    for (SInt32 instanceID : all)
    {
        if (RenderTexture* texture = LiveTexture(instanceID))
            DestroySingleObject(texture);
    }
}

// May return NULL before initialization or after cleanup; GetRenderBufferManager creates the
// manager instead.
RenderBufferManager* GetRenderBufferManagerPtr()
{
    return s_RenderBufferManager;
}

RenderBufferManager& GetRenderBufferManager()
{
    if (s_RenderBufferManager == NULL)
        InitializeRenderBufferManager();
    return *s_RenderBufferManager;
}

void InitializeRenderBufferManager()
{
    // A repeated call keeps the existing manager and its buffers.
    if (s_RenderBufferManager == NULL)
        s_RenderBufferManager = new RenderBufferManager();
}

void CleanupRenderBufferManager()
{
    // The destructor runs Cleanup, so remaining buffers are destroyed here, while the object
    // system must still work. Deleting NULL does nothing, and resetting the pointer allows a later
    // initialization.
    delete s_RenderBufferManager;
    s_RenderBufferManager = NULL;
}

// Only stores function pointers and creates no manager; the pool hooks look it up at each call, so
// they may be installed before it exists.
void InstallRenderBufferManagerHooks()
{
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.createRenderBufferManager = &InitializeRenderBufferManager;
    setup.destroyRenderBufferManager = &CleanupRenderBufferManager;
    setup.releaseCachedRenderBuffers = &ReleaseCachedBuffers;
    setup.releaseRenderTextureSurfaces = &RenderTexture::ReleaseAll;
    GetPlayerLoopHooks().garbageCollectRenderBuffers = &CollectBuffers;
    ShaderRuntimeHooks& shaders = GetShaderRuntimeHooks();
    shaders.getTempBuffer = &ShaderTempBuffer;
    shaders.releaseTempBuffer = &ShaderReleaseBuffer;
}
