/*
 * Exercises render textures and the pool of temporary ones against a recording device that does no
 * real drawing. The fixture installs the device and the pool, and on the way out requires that no
 * surface and no counted byte is left, so each test is also a leak check. The first tests cover
 * creation, setters, activation, release and memory counting of single textures; the later ones
 * cover how the pool matches, reuses and ages its buffers. Setting a texture's properties does not
 * make surfaces; that happens on Create, on activation or on a grab.
 */
#include <limits.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Graphics/ImageLogCapture.h"
#include "Tests/Runtime/Graphics/RenderTexture/RenderTextureTestSupport.h"

namespace
{
void RegisterRenderTextureTestClasses()
{
    RegisterClass_Texture();
    RegisterClass_RenderTexture();
}

class RenderTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry(&RegisterRenderTextureTestClasses);
        SetGfxDevice(&m_Device);
        // The device is installed before the pool starts and stays until after the pool is gone,
        // so surfaces are given back to the device that made them.
        InitializeRenderBufferManager();
    }
    void TearDown() override
    {
        // The pool destroys its own textures first. The loop then looks the rest up by id, which
        // simply finds nothing for a texture that is already gone.
        CleanupRenderBufferManager();
        for (SInt32 id : m_Made)
        {
            if (Object* object = Object::InstanceIDToObjectThreadSafe(id))
                DestroySingleObject(object);
        }
        // Checked after everything has been destroyed and before the device is removed, so
        // anything left here was leaked by the test or the code under it.
        EXPECT_EQ(0, m_Device.GetRenderTextureMemory());
        EXPECT_TRUE(m_Device.live.empty());
        SetGfxDevice(nullptr);
    }

    // Properties are set before the awake call, which applies its clamping to them. The texture
    // comes back without surfaces, so its setters still take effect.
    RenderTexture* Make(int width, int height, int colorFormat = kRTFormatARGB32, int depthFormat = kDepthFormat24, bool cube = false)
    {
        RenderTexture* texture =
            static_cast<RenderTexture*>(Object::CreateObjectByClassID(RenderTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        m_Made.push_back(texture->GetInstanceID());
        texture->SetWidth(width);
        texture->SetHeight(height);
        texture->SetColorFormat(colorFormat);
        texture->SetDepthFormat(depthFormat);
        texture->SetCubemap(cube);
        texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        return texture;
    }

    std::vector<int> Viewport() const
    {
        int v[4];
        m_Device.GetViewport(v);
        return std::vector<int>(v, v + 4);
    }

    // Declared before the device, so it is built first and destroyed last: the old capabilities
    // return only once the device is gone.
    ScopedRenderTextureCaps m_Caps;
    RenderSurfaceDevice m_Device;
    ImageLogCapture m_Log;
    // Ids rather than pointers, because a test or the pool may destroy a texture before the
    // fixture does.
    std::vector<SInt32> m_Made;
};

// Asks by id, so it works after the texture has been destroyed, when its pointer may no longer be
// used.
bool Alive(SInt32 id)
{
    return Object::InstanceIDToObjectThreadSafe(id) != nullptr;
}
} // namespace

TEST_F(RenderTextureTest, CreateRefusesWhatTheDeviceCannotMakeAndRenderingFallsBackToTheScreen)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool cube;
        int npotLevel, maxSize;
        bool refuseAll;
        const char* message;
    };
    // Each row is meant to trip one check. A 3000 pixel square above a limit of 2048 is refused
    // because it is not a power of two; a power of two above the limit would be halved.
    const Case cases[] = {
        { "npot without npot render textures", 300, 200, false, 0, 4096, false, "RenderTexture.Create failed: non-power-of-two sizes not supported." },
        { "limit of 3", 256, 256, false, 2, 3, false, "RenderTexture.Create failed: maxRenderTextureSize is too small" },
        { "device refusing every size", 4096, 4096, false, 2, 4096, true, "RenderTexture.Create failed: requested size is too large." },
        { "npot above the limit", 3000, 3000, false, 2, 2048, false, "RenderTexture.Create failed: requested size is too large." },
        { "cube 64x32", 64, 32, true, 2, 4096, false, "RenderTexture.Create failed: cube maps must be power of two and width must match height" },
        { "npot cube", 48, 48, true, 2, 4096, false, "RenderTexture.Create failed: cube maps must be power of two and width must match height" },
        { "zero width", 0, 16, false, 2, 4096, false, "RenderTexture.Create failed: width & height must be larger than 0" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        gGraphicsCaps.npotLevel = c.npotLevel;
        gGraphicsCaps.maxRenderTextureSize = c.maxSize;
        m_Device.refuseEverySize = c.refuseAll;
        RenderTexture* texture = Make(1, 1);
        // Set after the awake call inside Make, which would have turned a zero width into 1 and
        // made the 64x32 cube square.
        texture->SetWidth(c.width);
        texture->SetHeight(c.height);
        texture->SetCubemap(c.cube);
        // Emptied just before activation, so the comparison sees only what this attempt logs.
        ImageLogCapture::Entries().clear();
        RenderTexture::SetActive(texture);
        EXPECT_EQ(std::vector<std::string>{ c.message }, m_Log.Messages());
        EXPECT_EQ(kError, ImageLogCapture::Entries().at(0).mode);
        EXPECT_FALSE(texture->IsCreated());
        // A texture that cannot be made does not become active; the screen stays the target. The
        // size asked for is kept, as the next two checks show.
        EXPECT_EQ(nullptr, RenderTexture::GetActive());
        EXPECT_EQ(c.width, texture->GetWidth());
        EXPECT_EQ(c.height, texture->GetHeight());
    }
}

TEST_F(RenderTextureTest, CreateRefusesUnsupportedFormatsAndCubes)
{
    RenderTexture* format = Make(64, 64, kRTFormatARGB4444);
    // Support is withdrawn after the texture was set up, so the refusal comes from Create and not
    // from the setter.
    gGraphicsCaps.supportsRenderTextureFormat[kRTFormatARGB4444] = false;
    EXPECT_FALSE(format->Create());
    // A depth-format cube is refused even while the device can render to cubes; the next cube is
    // refused because that capability is gone.
    RenderTexture* depthCube = Make(64, 64, kRTFormatDepth, kDepthFormatNone, true);
    EXPECT_FALSE(depthCube->Create());
    gGraphicsCaps.hasRenderToCubemap = false;
    RenderTexture* cube = Make(64, 64, kRTFormatARGB32, kDepthFormatNone, true);
    EXPECT_FALSE(cube->Create());
    RenderTexture::SetEnabled(false);
    RenderTexture* disabled = Make(64, 64);
    EXPECT_FALSE(disabled->Create());
    // The switch is static and would outlive this test, so it is turned back on. The disabled case
    // fails silently: four refusals, only three messages.
    RenderTexture::SetEnabled(true);
    EXPECT_EQ((std::vector<std::string>{ "RenderTexture.Create failed: format unsupported.", "RenderTexture.Create failed: cubemap not supported.",
                                         "RenderTexture.Create failed: cubemap not supported." }),
              m_Log.Messages());
    EXPECT_TRUE(m_Device.live.empty());
}

TEST_F(RenderTextureTest, APowerOfTwoAboveTheLimitIsHalvedAndKeepsTheSmallerSize)
{
    gGraphicsCaps.maxRenderTextureSize = 2048;
    RenderTexture* texture = Make(4096, 4096);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    // The texture's own size changes from 4096 to 2048, not just that of the surface, so the texel
    // size and viewport follow the smaller value.
    EXPECT_EQ(2048, texture->GetWidth());
    EXPECT_EQ(2048, texture->GetHeight());
    ASSERT_NE(nullptr, m_Device.Find(texture->GetColorSurfaceHandle()));
    EXPECT_EQ(2048, m_Device.Find(texture->GetColorSurfaceHandle())->width);
    EXPECT_FLOAT_EQ(1.0f / 2048, texture->GetTexelSizeX());
    EXPECT_EQ((std::vector<int>{ 0, 0, 2048, 2048 }), Viewport());
    EXPECT_TRUE(m_Log.Messages().empty());
    // Deactivated before the fixture destroys it, since releasing the active texture logs a
    // warning.
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, SurfacesTakeTheTextureIDsByFormatAndCapabilities)
{
    RenderTexture* color = Make(32, 32);
    ASSERT_TRUE(color->Create());
    // With depth the device can sample, both surfaces are textures: colour takes the main id and
    // depth a second one, which makes the depth readable.
    EXPECT_EQ(color->GetTextureID().m_ID, m_Device.Find(color->GetColorSurfaceHandle())->textureID);
    EXPECT_EQ(color->GetDepthTextureID().m_ID, m_Device.Find(color->GetDepthSurfaceHandle())->textureID);
    EXPECT_TRUE(color->IsDepthReadable());

    RenderTexture* depth = Make(32, 32, kRTFormatDepth);
    ASSERT_TRUE(depth->Create());
    // In a depth-format texture the main id belongs to the depth surface, and the colour surface
    // exists without a texture.
    EXPECT_EQ(0u, m_Device.Find(depth->GetColorSurfaceHandle())->textureID);
    EXPECT_EQ(depth->GetTextureID().m_ID, m_Device.Find(depth->GetDepthSurfaceHandle())->textureID);
    EXPECT_FALSE(depth->IsDepthReadable());
    EXPECT_EQ(0, depth->GetAnisoLevel());

    RenderTexture* cube = Make(32, 32, kRTFormatARGB32, kDepthFormat16, true);
    ASSERT_TRUE(cube->Create());
    // The cube request reaches the device as flag 1 on the colour surface; the depth surface of a
    // cube gets no texture id.
    EXPECT_EQ(1u, m_Device.Find(cube->GetColorSurfaceHandle())->flags);
    EXPECT_EQ(0u, m_Device.Find(cube->GetDepthSurfaceHandle())->textureID);
    EXPECT_EQ(kTexDimCUBE, cube->GetDimension());

    gGraphicsCaps.hasNativeDepthTexture = false;
    RenderTexture* plain = Make(32, 32);
    ASSERT_TRUE(plain->Create());
    // Without native depth textures the depth surface is still made, but has no texture id and
    // cannot be sampled.
    EXPECT_EQ(0u, m_Device.Find(plain->GetDepthSurfaceHandle())->textureID);
    EXPECT_FALSE(plain->IsDepthReadable());
    // A depth format the device cannot sample keeps its colour surface.
    RenderTexture* unsampled = Make(32, 32, kRTFormatDepth);
    ASSERT_TRUE(unsampled->Create());
    EXPECT_EQ(unsampled->GetTextureID().m_ID, m_Device.Find(unsampled->GetColorSurfaceHandle())->textureID);
}

TEST_F(RenderTextureTest, SettersRefuseOnceTheSurfacesExist)
{
    RenderTexture* texture = Make(64, 64);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    texture->SetWidth(128);
    texture->SetHeight(32);
    texture->SetColorFormat(kRTFormatRGB565);
    texture->SetDepthFormat(kDepthFormatNone);
    texture->SetSRGBReadWrite(true);
    texture->SetCubemap(true);
    // Without this capability a request for mip maps resolves to false anyway, and the refusal
    // would not be tested.
    gGraphicsCaps.hasMipmappedRenderTextures = true;
    texture->SetMipMap(true);
    // One message per refused call, in call order; the first two are the same text, from width and
    // height.
    EXPECT_EQ((std::vector<std::string>{ "Resizing of render texture that is loaded not supported!",
                                         "Resizing of render texture that is loaded not supported!",
                                         "Changing format of render texture that is loaded not supported!",
                                         "Setting depth of render texture that is loaded not supported!",
                                         "Changing srgb mode of render texture that is loaded not supported!",
                                         "Setting cubemap mode of render texture that is loaded not supported!",
                                         "Setting mipmap mode of render texture that is loaded not supported!" }),
              m_Log.Messages());
    EXPECT_EQ(64, texture->GetWidth());
    EXPECT_EQ(64, texture->GetHeight());
    EXPECT_EQ(kRTFormatARGB32, texture->GetColorFormat());
    EXPECT_EQ(kDepthFormat24, texture->GetDepthFormat());
    EXPECT_FALSE(texture->IsCubemap());
    EXPECT_FALSE(texture->HasMipMap());
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, SettersBeforeCreationResolveTheirValues)
{
    RenderTexture* texture = Make(64, 64);
    texture->SetColorFormat(kRTFormatDefault);
    // The default is resolved when it is set, so the getter reports a concrete format.
    EXPECT_EQ(m_Device.GetDefaultRTFormat(), texture->GetColorFormat());
    texture->SetSRGBReadWrite(true);
    // The setters store what can be honoured, without logging: the request is dropped here and the
    // mip map request below is dropped until the capability is there.
    EXPECT_FALSE(texture->GetSRGBReadWrite()); // gamma colour space
    texture->SetMipMap(true);
    EXPECT_FALSE(texture->HasMipMap()); // no mip-mapped render textures
    gGraphicsCaps.hasMipmappedRenderTextures = true;
    texture->SetMipMap(true);
    EXPECT_TRUE(texture->HasMipMap());
    texture->SetWidth(100);
    // The texel size follows the new width at once: 1 / 100.
    EXPECT_FLOAT_EQ(0.01f, texture->GetTexelSizeX());
    EXPECT_TRUE(m_Log.Messages().empty());
}

TEST_F(RenderTextureTest, SetActiveOfTheActiveTextureLeavesViewportAndProjection)
{
    RenderTexture* texture = Make(64, 32);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    EXPECT_EQ(texture, RenderTexture::GetActive());
    EXPECT_EQ((std::vector<int>{ 0, 0, 64, 32 }), Viewport());
    // GL-style devices never invert the projection for render textures.
    EXPECT_FALSE(m_Device.invert);
    // An odd viewport that no texture here would produce, so any later reset to a texture's size
    // shows up.
    m_Device.SetViewport(1, 2, 3, 4);
    const int invertCalls = m_Device.invertCalls;
    // Activating the texture that is already active returns false and touches neither the viewport
    // nor the projection.
    EXPECT_FALSE(RenderTexture::SetActive(texture));
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), Viewport());
    EXPECT_EQ(invertCalls, m_Device.invertCalls);

    RenderTexture* other = Make(16, 16);
    // The flag changes the target but keeps the custom viewport, where a plain call would have set
    // 16 by 16.
    ASSERT_TRUE(RenderTexture::SetActive(other, 0, RenderTexture::kFlagDontSetViewport));
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), Viewport());
    EXPECT_TRUE(RenderTexture::SetActive(nullptr));
    EXPECT_EQ(nullptr, RenderTexture::GetActive());
    EXPECT_FALSE(m_Device.GetActiveRenderColorSurface(0).IsValid());
}

TEST_F(RenderTextureTest, ReleasingTheActiveTextureWarnsAndReleaseAllLetsEachBeMadeAgain)
{
    RenderTexture* a = Make(64, 64);
    RenderTexture* b = Make(32, 32);
    // Activating each in turn gives both textures surfaces; the second call leaves the first one's
    // surfaces in place.
    ASSERT_TRUE(RenderTexture::SetActive(b));
    ASSERT_TRUE(RenderTexture::SetActive(a));
    // Releasing the active texture logs a warning and puts the screen back as target, so no freed
    // surface stays bound.
    a->Release();
    EXPECT_EQ(std::vector<std::string>{ "Releasing render texture that is set to be RenderTexture.active!" }, m_Log.Messages());
    EXPECT_EQ(nullptr, RenderTexture::GetActive());
    EXPECT_FALSE(a->IsCreated());

    RenderTexture::SetActive(b);
    // Called while b is active, yet the log still holds only the earlier warning: the release of
    // everything does not add one.
    RenderTexture::ReleaseAll();
    EXPECT_EQ(1u, m_Log.Messages().size());
    EXPECT_FALSE(b->IsCreated());
    EXPECT_TRUE(m_Device.live.empty());
    EXPECT_EQ(0, m_Device.GetRenderTextureMemory());
    // The objects survive the release and only lose their surfaces, so activation makes them anew.
    ASSERT_TRUE(RenderTexture::SetActive(a));
    EXPECT_TRUE(a->IsCreated());
    ASSERT_TRUE(RenderTexture::SetActive(b));
    EXPECT_TRUE(b->IsCreated());
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, MemoryIsCountedPerTextureAndInTheDeviceTotal)
{
    struct Case
    {
        int width, height, format, depth;
        bool cube;
        int64_t bytes;
    };
    // A size is width * height * colour bytes, the same for depth, times 6 for a cube, plus a
    // constant 136. For the first row that is 256 * 256 * 4 * 2 = 524288, plus 136 = 524424.
    const Case cases[] = {
        { 256, 256, kRTFormatARGB32, kDepthFormat24, false, 524424 },
        { 64, 64, kRTFormatARGB32, kDepthFormatNone, true, 98440 },
        { 128, 64, kRTFormatRGB565, kDepthFormat16, false, 128 * 64 * 2 + 128 * 64 * 2 + 136 },
        { 64, 64, kRTFormatDepth, kDepthFormat24, false, 64 * 64 * 4 + 136 }, // sampled depth: no colour bytes
        // 16384 x 16384 x 8 x 6 needs 64 bits.
        { 16384, 16384, kRTFormatARGBHalf, kDepthFormatNone, true, 12884902024LL },
    };
    int64_t total = 0;
    std::vector<RenderTexture*> textures;
    // The fixture's limit of 4096 would halve the largest row and spoil its expected size.
    gGraphicsCaps.maxRenderTextureSize = 16384;
    for (const Case& c : cases)
    {
        RenderTexture* texture = Make(c.width, c.height, c.format, c.depth, c.cube);
        // Asked before Create, so the figure is worked out from the settings and does not need
        // surfaces.
        EXPECT_EQ(c.bytes, texture->GetRenderTextureMemorySize()) << c.width << "x" << c.height;
        ASSERT_TRUE(texture->Create());
        total += c.bytes;
        EXPECT_EQ(total, m_Device.GetRenderTextureMemory());
        textures.push_back(texture);
    }
    // This getter returns an int, so the nearly 12.9 billion bytes of the last texture are capped
    // and do not wrap round.
    EXPECT_EQ(INT_MAX, textures.back()->GetRuntimeMemorySize());
    // Creating again replaces the surfaces without counting twice.
    ASSERT_TRUE(textures[0]->Create());
    EXPECT_EQ(total, m_Device.GetRenderTextureMemory());
    for (RenderTexture* texture : textures)
        texture->Release();
    EXPECT_EQ(0, m_Device.GetRenderTextureMemory());
}

TEST_F(RenderTextureTest, AwakeClampsSizesAndFlags)
{
    // Zero and negative sizes both come up as 1, so a texture loaded with bad values still has a
    // usable size.
    RenderTexture* texture = Make(0, -3);
    EXPECT_EQ(1, texture->GetWidth());
    EXPECT_EQ(1, texture->GetHeight());

    // A cube takes its height from its width, so 32 by 8 becomes 32 by 32.
    RenderTexture* cube = Make(32, 8, kRTFormatARGB32, kDepthFormatNone, true);
    EXPECT_EQ(32, cube->GetHeight());

    gGraphicsCaps.hasMipmappedRenderTextures = true;
    RenderTexture* depth = Make(32, 32);
    depth->SetColorFormat(kRTFormatDepth);
    depth->SetMipMap(true);
    depth->SetWrapMode(kTexWrapRepeat);
    // Awake is run a second time, because its rules apply to the values changed after Make. A
    // depth format loses its mip maps and its repeat wrapping.
    depth->AwakeAfterLoad(kDefaultAwakeFromLoad);
    EXPECT_FALSE(depth->HasMipMap());
    EXPECT_EQ(kTexWrapClamp, depth->GetWrapMode());

    // 30 is not a power of two, so repeat wrapping falls back to clamp although the fixture
    // reports full support for such sizes. The 32 by 32 texture below keeps repeat.
    RenderTexture* npot = Make(30, 32);
    npot->SetWrapMode(kTexWrapRepeat);
    npot->AwakeAfterLoad(kDefaultAwakeFromLoad);
    EXPECT_EQ(kTexWrapClamp, npot->GetWrapMode());
    RenderTexture* pot = Make(32, 32);
    pot->SetWrapMode(kTexWrapRepeat);
    pot->AwakeAfterLoad(kDefaultAwakeFromLoad);
    EXPECT_EQ(kTexWrapRepeat, pot->GetWrapMode());
}

TEST_F(RenderTextureTest, GrabPixelsClampsTheRegionAndMakesTheSurfacesFirst)
{
    RenderTexture* texture = Make(64, 32);
    const int changes = m_Device.GetFrameStats().m_RenderTargetChanges;
    // The region runs from (-4, -8) to (96, 92) and is cut to the texture, giving 0, 0, 64, 32.
    // The texture has no surfaces yet, so this call also has to make them.
    texture->GrabPixels(-4, -8, 100, 100);
    // Fully inside the texture, so it must arrive unchanged.
    texture->GrabPixels(10, 5, 20, 10);
    ASSERT_EQ(2u, m_Device.grabs.size());
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(0, m_Device.grabs[0].x);
    EXPECT_EQ(0, m_Device.grabs[0].y);
    EXPECT_EQ(64, m_Device.grabs[0].width);
    EXPECT_EQ(32, m_Device.grabs[0].height);
    EXPECT_EQ(10, m_Device.grabs[1].x);
    EXPECT_EQ(20, m_Device.grabs[1].width);
    // Each grab counts as one change of render target.
    EXPECT_EQ(changes + 2, m_Device.GetFrameStats().m_RenderTargetChanges);
    texture->DiscardContents();
    // One discard for the colour surface and one for the depth surface.
    EXPECT_EQ(2, m_Device.discards);
}

TEST_F(RenderTextureTest, ShaderHooksReachRenderTexturesAndThePool)
{
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    ASSERT_NE(nullptr, hooks.areRenderTexturesEnabled);
    EXPECT_TRUE(hooks.areRenderTexturesEnabled());
    RenderTexture* texture = hooks.getTempBuffer(32, 16, kDepthFormat24, kRTFormatDefault);
    ASSERT_NE(nullptr, texture);
    // The pool owns this texture and destroys it before the fixture walks its ids, so the extra
    // entry then finds nothing.
    m_Made.push_back(texture->GetInstanceID());
    int width = 0, height = 0;
    // False means the screen is the target and there is no texture size to report.
    EXPECT_FALSE(hooks.getActiveRenderTextureSize(width, height));
    RenderTexture::SetActive(texture);
    EXPECT_TRUE(hooks.getActiveRenderTextureSize(width, height));
    EXPECT_EQ(32, width);
    EXPECT_EQ(16, height);
    RenderTexture::SetActive(nullptr);
    hooks.releaseTempBuffer(texture);
    // The released buffer stays in the pool as a free one for a later request.
    EXPECT_EQ(1u, GetRenderBufferManager().GetFreeCount());
}

// The temporary pool.

TEST_F(RenderTextureTest, ARequestRepeatedNextFrameGetsTheSameBuffer)
{
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* first = pool.GetTempBuffer(256, 256, kDepthFormat24, kRTFormatDefault, false, false, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("TempBuffer 1", first->GetName());
    EXPECT_EQ(13, first->GetHideFlags());
    // A temporary is handed out without surfaces; they come with its first use.
    EXPECT_FALSE(first->IsCreated());
    pool.ReleaseTempBuffer(first);
    pool.GarbageCollect();
    first->SetFilterMode(kTexFilterTrilinear);
    // The default format of the first request and the explicit one here resolve to the same value,
    // so they match. The discard flag differs but takes no part in matching.
    RenderTexture* again = pool.GetTempBuffer(256, 256, kDepthFormat24, kRTFormatARGB32, false, true, 0);
    EXPECT_EQ(first, again);
    // The trilinear filter set by the previous user is gone: reuse puts filter and wrap mode back
    // and takes the discard flag from the new request.
    EXPECT_EQ(kTexFilterBilinear, again->GetFilterMode());
    EXPECT_EQ(kTexWrapClamp, again->GetWrapMode());
    EXPECT_TRUE(again->GetDiscardOnReuse());
    // A different request makes a second buffer.
    RenderTexture* other = pool.GetTempBuffer(256, 256, kDepthFormatNone, kRTFormatARGB32, false, false, 0);
    ASSERT_NE(nullptr, other);
    EXPECT_STREQ("TempBuffer 2", other->GetName());
    EXPECT_EQ(2u, pool.GetTakenCount());
}

TEST_F(RenderTextureTest, AnUnusedBufferDiesAtTheSixteenthCollection)
{
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* texture = pool.GetTempBuffer(64, 64, kDepthFormat24, kRTFormatARGB32, false, false, 0);
    // Activated once so that it has surfaces, which gives the memory check at the end something to
    // measure.
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    RenderTexture::SetActive(nullptr);
    // Noted now, because the pointer must not be used once the pool has destroyed the buffer.
    const SInt32 id = texture->GetInstanceID();
    pool.ReleaseTempBuffer(texture);
    for (int frame = 1; frame <= 15; ++frame)
        pool.GarbageCollect();
    ASSERT_TRUE(Alive(id));
    // Taking the buffer again restarts its age. Without that, the next 15 collections would bring
    // it to 30 and destroy it too early.
    EXPECT_EQ(texture, pool.GetTempBuffer(64, 64, kDepthFormat24, kRTFormatARGB32, false, false, 0));
    pool.ReleaseTempBuffer(texture);
    for (int frame = 1; frame <= 15; ++frame)
        pool.GarbageCollect();
    EXPECT_TRUE(Alive(id));
    // The sixteenth collection in a row without use destroys the buffer and gives its surfaces
    // back.
    pool.GarbageCollect();
    EXPECT_FALSE(Alive(id));
    EXPECT_EQ(0u, pool.GetFreeCount());
    EXPECT_EQ(0, m_Device.GetRenderTextureMemory());
}

TEST_F(RenderTextureTest, PoolRefusesBadRequestsAndForeignTextures)
{
    RenderBufferManager& pool = GetRenderBufferManager();
    // A cube has to be square and a power of two: 128 by 64 fails on the first rule, 48 by 48 on
    // the second. A size of -1 is refused for cubes as well.
    EXPECT_EQ(nullptr, pool.GetTempBuffer(128, 64, kDepthFormatNone, kRTFormatARGB32, true, false, 0));
    EXPECT_EQ(nullptr, pool.GetTempBuffer(48, 48, kDepthFormatNone, kRTFormatARGB32, true, false, 0));
    EXPECT_EQ(nullptr, pool.GetTempBuffer(-1, -1, kDepthFormatNone, kRTFormatARGB32, true, false, 0));
    EXPECT_EQ(nullptr, pool.GetTempBuffer(-1, 64, kDepthFormatNone, kRTFormatARGB32, false, false, 0)); // no current camera
    RenderTexture* cube = pool.GetTempBuffer(64, 64, kDepthFormatNone, kRTFormatARGB32, true, false, 0);
    ASSERT_NE(nullptr, cube);
    EXPECT_TRUE(cube->IsCubemap());

    RenderTexture* plain = Make(32, 32);
    pool.ReleaseTempBuffer(plain);
    pool.ReleaseTempBuffer(nullptr);
    // Only the foreign texture is reported; releasing null is accepted in silence.
    ASSERT_EQ(1u, m_Log.Messages().size());
    EXPECT_EQ(0u, m_Log.Messages()[0].find("Attempting to release RenderTexture that were not gotten as a temp buffer"));
    // More than the 16 collections a free buffer survives, so a texture wrongly taken into the
    // pool would be gone by now.
    for (int frame = 0; frame < 20; ++frame)
        pool.GarbageCollect();
    EXPECT_TRUE(Alive(plain->GetInstanceID()));
}

TEST_F(RenderTextureTest, PoolMatchesOnEveryRequestedProperty)
{
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* texture = pool.GetTempBuffer(64, 32, kDepthFormat16, kRTFormatARGB32, false, false, 0);
    pool.ReleaseTempBuffer(texture);
    struct Request
    {
        int width, height, depth, format, colorSpace;
    };
    // Each row differs from the free buffer in one respect: swapped width and height, depth
    // format, or colour format. Each must get a buffer of its own, leaving the first one free for
    // the last request.
    const Request misses[] = {
        { 32, 64, kDepthFormat16, kRTFormatARGB32, 0 },
        { 64, 32, kDepthFormat24, kRTFormatARGB32, 0 },
        { 64, 32, kDepthFormat16, kRTFormatRGB565, 0 },
    };
    for (const Request& r : misses)
    {
        RenderTexture* other = pool.GetTempBuffer(r.width, r.height, r.depth, r.format, false, false, r.colorSpace);
        EXPECT_NE(texture, other);
    }
    // In gamma colour space an sRGB request gets what the texture can store, so it is reused too.
    EXPECT_EQ(texture, pool.GetTempBuffer(64, 32, kDepthFormat16, kRTFormatARGB32, false, false, RenderBufferManager::kColorSpaceSRGB));
}

TEST_F(RenderTextureTest, PoolHooksRunFromStartUpAndTheFrame)
{
    EngineSetupHooks& setup = GetEngineSetupHooks();
    ASSERT_NE(nullptr, setup.createRenderBufferManager);
    ASSERT_NE(nullptr, GetPlayerLoopHooks().garbageCollectRenderBuffers);
    RenderTexture* texture = GetRenderBufferManager().GetTempBuffer(16, 16, kDepthFormatNone, kRTFormatARGB32, false, false, 0);
    const SInt32 id = texture->GetInstanceID();
    GetRenderBufferManager().ReleaseTempBuffer(texture);
    // Sixteen runs of the per-frame hook have the same effect as sixteen direct collections, which
    // ties the hook to the pool's ageing.
    for (int frame = 0; frame < 16; ++frame)
        GetPlayerLoopHooks().garbageCollectRenderBuffers();
    EXPECT_FALSE(Alive(id));
    RenderTexture* taken = GetRenderBufferManager().GetTempBuffer(16, 16, kDepthFormatNone, kRTFormatARGB32, false, false, 0);
    const SInt32 takenID = taken->GetInstanceID();
    // This hook also destroys buffers still in use, unlike the collection, so pointers from
    // GetTempBuffer are dead afterwards.
    setup.releaseCachedRenderBuffers();
    EXPECT_FALSE(Alive(takenID));
    setup.destroyRenderBufferManager();
    EXPECT_EQ(nullptr, GetRenderBufferManagerPtr());
    // Made again so that the fixture's tear-down finds a pool to clean up.
    setup.createRenderBufferManager();
    EXPECT_NE(nullptr, GetRenderBufferManagerPtr());
}

TEST_F(RenderTextureTest, AThousandFramesOfTexturesAndTemporariesEndWithNoMemory)
{
    RenderBufferManager& pool = GetRenderBufferManager();
    for (int frame = 0; frame < 1000; ++frame)
    {
        pool.GarbageCollect();
        RenderTexture* own = Make(16 + frame % 3 * 16, 16);
        RenderTexture::SetActive(own);
        // Width and depth both follow from the frame number modulo 4, which gives four distinct
        // requests: 32 and 128 wide without depth, 64 and 256 wide with it. Each returns every
        // fourth frame, well before its buffer would age out.
        RenderTexture* temp = pool.GetTempBuffer(32 << (frame % 4), 32, frame % 2 ? kDepthFormat24 : kDepthFormatNone, kRTFormatARGB32,
                                                 false, frame % 5 == 0, 0);
        ASSERT_NE(nullptr, temp);
        RenderTexture::SetActive(temp);
        // Both textures are inactive before the one is released and the other destroyed, so
        // neither goes away while it is the target.
        RenderTexture::SetActive(nullptr);
        pool.ReleaseTempBuffer(temp);
        DestroySingleObject(own);
        // Its id was the last one added, as the pool's buffers are not recorded here; dropping it
        // keeps the list from growing with each frame.
        m_Made.pop_back();
    }
    // Four kinds of request need only four buffers. The bound leaves some room but still fails if
    // buffers pile up over the thousand frames.
    EXPECT_LE(pool.GetFreeCount(), 8u);
    pool.Cleanup();
    EXPECT_EQ(0, m_Device.GetRenderTextureMemory());
    EXPECT_TRUE(m_Device.live.empty());
    // Counts the texture objects themselves, so this also fails if one were left behind without
    // any surfaces.
    EXPECT_EQ(0u, RenderTexture::GetLiveCount());
}
