/*
 * Renders whole frames through a camera with image filters attached and checks which textures each
 * filter reads and writes. RecordFilter stands in for a real filter: it notes the call, binds the
 * destination and then runs an optional action with which a test interferes in the middle of the
 * chain. The calls and the action are file-level state that SetUp resets, because the filter
 * callback is a plain function. The texture names come from the render buffer pool, so the
 * expected chains rely on a pool that was started afresh. The last tests call the blit functions
 * directly and count the primitives drawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Graphics/RenderTexture/RenderTextureTestSupport.h"

namespace
{
struct FilterCall
{
    int component; // position in the game object
    std::string source, destination;
    int sourceFormat;
};
std::vector<FilterCall> s_Calls;
// Run by a filter after it recorded its call.
void (*s_Action)(Vorna::Component* component) = nullptr;

// A null texture means the back buffer, which the chains print as "screen".
std::string NameOf(RenderTexture* texture)
{
    return texture != nullptr ? texture->GetName() : "screen";
}

void RecordFilter(Vorna::Component* component, RenderTexture* source, RenderTexture* destination)
{
    // Everything needed from the component is read before the action runs, because the action may
    // destroy the component. A null source is recorded with format -1.
    s_Calls.push_back(FilterCall{ component->GetGameObject()->GetComponentIndex(component), NameOf(source), NameOf(destination),
                                  source != nullptr ? source->GetColorFormat() : -1 });
    // As a blit would.
    SetImageFilterRenderTarget(destination, 0);
    if (s_Action != nullptr)
        s_Action(component);
}

// Joins the render surface tracking of the texture tests with the call recording of the camera
// tests, as this fixture needs both.
class FilterDevice : public RenderSurfaceDeviceOf<CameraRecordingDevice>
{
};

class ImageFiltersTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        // Replaces the device that the base SetUp installed; it must be in place before the pool
        // starts and textures are created.
        SetGfxDevice(&m_FilterDevice);
        InitializeRenderBufferManager();
        s_Calls.clear();
        s_Action = nullptr;
        // The order fixes the positions used throughout: MeshFilter is 1, Camera 2, Light 3 and
        // MeshRenderer 4. Filters are attached to 1, 3 and 4, on both sides of the camera.
        static const char* const kComponents[] = { "Transform", "MeshFilter", "Camera", "Light", "MeshRenderer", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Filtered", kComponents);
        Track(gameObject);
        m_GameObject = gameObject;
        m_Camera = gameObject->QueryComponent<Camera>();
        m_Camera->SetClearFlags(Camera::kSolidColor);
    }
    void TearDown() override
    {
        s_Action = nullptr;
        // The active texture is released before the pool that may own it is cleaned up.
        RenderTexture::SetActive(nullptr);
        CleanupRenderBufferManager();
        CameraTest::TearDown();
        // Checked after the base TearDown, when the tracked textures are destroyed too; whatever
        // remains on the device now has leaked.
        EXPECT_EQ(0, m_FilterDevice.GetRenderTextureMemory());
        EXPECT_TRUE(m_FilterDevice.live.empty());
    }

    void AddFilter(int position, bool opaque = false, bool toLDR = false)
    {
        // The aggregate takes toLDR before opaque, the reverse of the parameter order, so the two
        // flags are easily swapped here.
        ImageFilter filter = { m_GameObject->GetComponentAtIndex(position), &RecordFilter, toLDR, opaque };
        m_Camera->GetRenderLoop().m_ImageFilters.Add(filter);
    }
    void RenderFrame()
    {
        m_Camera->Render(Camera::kRenderFlagSetRenderTarget, nullptr, std::string());
    }
    // Renders the recorded calls as text such as "1: TempBuffer 1 -> screen", so that a failing
    // comparison shows the whole chain.
    std::vector<std::string> Chain() const
    {
        std::vector<std::string> chain;
        for (const FilterCall& c : s_Calls)
            chain.push_back(std::to_string(c.component) + ": " + c.source + " -> " + c.destination);
        return chain;
    }

    ScopedRenderTextureCaps m_Caps;
    FilterDevice m_FilterDevice;
    Vorna::GameObject* m_GameObject = nullptr;
    Camera* m_Camera = nullptr;
};
} // namespace

TEST_F(ImageFiltersTest, FiltersRunInComponentOrderWhateverOrderTheyWereAdded)
{
    AddFilter(3);
    AddFilter(1);
    AddFilter(4);
    RenderFrame();
    ASSERT_EQ(3u, s_Calls.size());
    EXPECT_EQ(1, s_Calls[0].component);
    EXPECT_EQ(3, s_Calls[1].component);
    EXPECT_EQ(4, s_Calls[2].component);
    // Position 0 means the name begins with the prefix: the first filter reads a temporary, not
    // the screen.
    EXPECT_EQ(0u, s_Calls[0].source.find("TempBuffer "));
}

TEST_F(ImageFiltersTest, ChainsAlternateTwoTemporariesAndTheLastWritesIntoTheTarget)
{
    // With three filters, the first reads buffer 1 and writes 3, the second reads 3 and writes
    // back into 1, and the last reads 1 and writes to the screen. One filter needs no second
    // temporary.
    struct Case
    {
        int filters;
        std::vector<std::string> chain;
    };
    const Case cases[] = {
        { 1, { "1: TempBuffer 1 -> screen" } },
        { 3, { "1: TempBuffer 1 -> TempBuffer 3", "3: TempBuffer 3 -> TempBuffer 1", "4: TempBuffer 1 -> screen" } },
    };
    const int positions[] = { 1, 3, 4 };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.filters);
        // Restarts the pool so that buffers from the previous case cannot alter the names expected
        // in this one.
        CleanupRenderBufferManager();
        InitializeRenderBufferManager();
        s_Calls.clear();
        // Drops the filters of the previous case. In the first case none are attached yet, so
        // removing an absent filter has to be harmless.
        m_Camera->GetRenderLoop().m_ImageFilters.Remove(m_GameObject->GetComponentAtIndex(1), &RecordFilter);
        m_Camera->GetRenderLoop().m_ImageFilters.Remove(m_GameObject->GetComponentAtIndex(3), &RecordFilter);
        m_Camera->GetRenderLoop().m_ImageFilters.Remove(m_GameObject->GetComponentAtIndex(4), &RecordFilter);
        for (int i = 0; i < c.filters; ++i)
            AddFilter(positions[i]);
        RenderFrame();
        EXPECT_EQ(c.chain, Chain());
        // The chain must hand its temporaries back by the end of the frame and leave no texture
        // active.
        EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
        EXPECT_EQ(nullptr, RenderTexture::GetActive());
        // The next frame reuses the same three buffers, in whatever roles the pool hands them out.
        const std::set<std::string> used = { "TempBuffer 1", "TempBuffer 2", "TempBuffer 3", "screen" };
        s_Calls.clear();
        // Runs the pool's collection between the frames; the released buffers have to survive it
        // to be reused.
        GetRenderBufferManager().GarbageCollect();
        RenderFrame();
        ASSERT_EQ(c.chain.size(), s_Calls.size());
        for (const FilterCall& call : s_Calls)
        {
            EXPECT_EQ(1u, used.count(call.source)) << call.source;
            EXPECT_EQ(1u, used.count(call.destination)) << call.destination;
        }
        EXPECT_EQ("screen", s_Calls.back().destination);
    }
}

TEST_F(ImageFiltersTest, AFinalFilterOfACameraWithATargetTextureWritesIntoIt)
{
    RenderTexture* target = static_cast<RenderTexture*>(
        Track(Object::CreateObjectByClassID(RenderTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    target->SetName("Target");
    // The texture is made in code and not loaded, so it needs this awake call before the camera
    // uses it.
    target->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    m_Camera->SetTargetTextureInstanceID(target->GetInstanceID());
    AddFilter(1);
    RenderFrame();
    EXPECT_EQ(std::vector<std::string>{ "1: TempBuffer 1 -> Target" }, Chain());
    // The texture remains the camera's target after the frame, although the scene itself was drawn
    // into a temporary.
    EXPECT_EQ(target, m_Camera->GetCurrentTargetTexture());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ImageFiltersTest, OpaqueFiltersRunBeforeTheTransparentStageIntoTheSecondTexture)
{
    AddFilter(1, true);
    AddFilter(3);
    RenderFrame();
    // The opaque filter moves the image from buffer 1 to buffer 2 before transparent objects are
    // drawn, so the later filter must read from buffer 2 to include them.
    EXPECT_EQ((std::vector<std::string>{ "1: TempBuffer 1 -> TempBuffer 2", "3: TempBuffer 2 -> screen" }), Chain());
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
}

TEST_F(ImageFiltersTest, AnHDRChainTurnsLowDynamicRangeAtTheConvertingFilterAndReleasesTheHDRSource)
{
    m_Camera->SetHDR(true);
    AddFilter(1);
    AddFilter(3, false, true);
    AddFilter(4);
    // The camera learns that HDR is in effect while it sets up its first frame.
    RenderFrame();
    // Discards the calls of the first frame, so that the formats below belong to the second one.
    s_Calls.clear();
    RenderFrame();
    ASSERT_TRUE(m_Camera->IsUsingHDR());
    ASSERT_EQ(3u, s_Calls.size());
    const int hdr = m_FilterDevice.GetDefaultHDRRTFormat();
    const int ldr = m_FilterDevice.GetDefaultRTFormat();
    EXPECT_EQ(hdr, s_Calls[0].sourceFormat);
    // The converting filter still reads an HDR source; the change shows in its output, which the
    // filter at position 4 then reads in the low range format.
    EXPECT_EQ(hdr, s_Calls[1].sourceFormat);
    EXPECT_EQ(ldr, s_Calls[2].sourceFormat);
    EXPECT_EQ("screen", s_Calls[2].destination);
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
}

TEST_F(ImageFiltersTest, WithoutNPOTRenderTexturesTheErrorIsLoggedOnceAndTheCameraDrawsUnfiltered)
{
    // Takes away support for textures whose sides are not powers of two, which the filter chain
    // requires.
    gGraphicsCaps.npotLevel = 0;
    AddFilter(1);
    RenderFrame();
    RenderFrame();
    EXPECT_TRUE(s_Calls.empty());
    // Two frames were rendered but one message is expected, so the error must not repeat with
    // every frame.
    EXPECT_EQ(std::vector<std::string>{ "can't use image filters (npot-RT are not supported or RT are disabled completely)" }, Logged());
    EXPECT_EQ(nullptr, m_Camera->GetCurrentTargetTexture());
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
}

TEST_F(ImageFiltersTest, AFilterMayRemoveItselfOrDestroyItsCameraInsideTheChain)
{
    AddFilter(1);
    AddFilter(3);
    AddFilter(4);
    // The lambda captures nothing, as it has to convert to the plain function pointer s_Action.
    s_Action = [](Vorna::Component* component) {
        if (component->GetGameObject()->GetComponentIndex(component) == 1)
            component->GetGameObject()->QueryComponent<Camera>()->GetRenderLoop().m_ImageFilters.Remove(component, &RecordFilter);
    };
    RenderFrame();
    // Removal during the frame must not skip or repeat the others: all three still run, and the
    // next frame runs two.
    EXPECT_EQ(3u, s_Calls.size());
    s_Calls.clear();
    RenderFrame();
    EXPECT_EQ(2u, s_Calls.size());

    // The filter at position 1 is gone by now, so the one at position 3 runs first and destroys
    // the whole game object. Its call is already recorded, and the filter at position 4 must not
    // run, which leaves one call.
    s_Action = [](Vorna::Component* component) {
        if (component->GetGameObject()->GetComponentIndex(component) == 3)
            DestroyObjectImmediate(component->GetGameObject());
    };
    s_Calls.clear();
    RenderFrame();
    EXPECT_EQ(1u, s_Calls.size());
    // The temporaries have to be returned even though the camera that requested them no longer
    // exists.
    EXPECT_EQ(0u, GetRenderBufferManager().GetTakenCount());
}

TEST_F(ImageFiltersTest, BlitDrawsEveryPassOrTheOneAskedAndRefusesOthers)
{
    Shader* shader = MakeShader("Shader \"TwoPasses\" { SubShader { Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } } }");
    Vorna::Material* material = MakeMaterial(shader);
    ASSERT_EQ(2, material->GetPassCount());
    struct Case
    {
        int pass;
        int quads;
        bool error;
    };
    // Pass -1 draws both passes, hence two quads, while 0 and 1 draw one. The values 5 and -2 lie
    // outside the range and draw nothing but log the error.
    const Case cases[] = { { -1, 2, false }, { 0, 1, false }, { 1, 1, false }, { 5, 0, true }, { -2, 0, true } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pass);
        Logged().clear();
        // Each quad begins one immediate primitive, so the counter gives the number of passes
        // drawn and must restart for each case.
        m_FilterDevice.immediateBegins = 0;
        Blit(nullptr, nullptr, material, c.pass, true);
        EXPECT_EQ(c.quads, m_FilterDevice.immediateBegins);
        EXPECT_EQ(c.error ? std::vector<std::string>{ "Invalid pass number for Graphics.Blit" } : std::vector<std::string>(), Logged());
    }
}

TEST_F(ImageFiltersTest, BlitCopyWithoutTheBuiltInShaderAndMultiTapWithoutOffsetsDrawNothing)
{
    m_FilterDevice.immediateBegins = 0;
    // The resource table is built but its file lacks the shader: each message comes once, not
    // once per blit.
    GetBuiltinResourceManager().InitializeResources();
    for (int frame = 0; frame < 3; frame++)
        BlitCopy(nullptr, nullptr);
    Shader* shader = MakeShader("Shader \"One\" { SubShader { Pass { Color (1,0,0,1) } } }");
    Vorna::Material* material = MakeMaterial(shader);
    // No offsets means nothing to sample, so the call logs an error and draws nothing.
    BlitMultiTap(nullptr, nullptr, material, 0, nullptr);
    EXPECT_EQ(0, m_FilterDevice.immediateBegins);
    // Three copies give two messages in total, one from the resource table and one about the
    // missing shader, and the multi-tap call adds the third.
    ASSERT_EQ(3u, Logged().size());
    EXPECT_EQ("The resource Internal-BlitCopy.shader could not be loaded from the resource file!", Logged()[0]);
    EXPECT_NE(std::string::npos, Logged()[1].find("\"Internal-BlitCopy.shader\" is missing"));
    EXPECT_EQ("Graphics.BlitMultiTap needs at least one offset", Logged()[2]);
    const Vector2f offsets[2] = { Vector2f(1, 0), Vector2f(0, 1) };
    BlitMultiTap(nullptr, nullptr, material, 2, offsets);
    // Two offsets still make one quad, as the taps are combined within a single draw.
    EXPECT_EQ(1, m_FilterDevice.immediateBegins);
}

TEST_F(ImageFiltersTest, FiltersDrawingIntoTheirDestinationShareTheSourceDepthSurface)
{
    // Acts for the filter at position 1 alone. That filter is opaque, so its source is the chain's
    // first texture and its destination the second.
    s_Action = [](Vorna::Component* component) {
        if (component->GetGameObject()->GetComponentIndex(component) != 1)
            return;
        Camera* camera = component->GetGameObject()->QueryComponent<Camera>();
        RenderTexture* first = camera->GetRenderLoop().m_ImageFilters.GetFirstTexture();
        // Drawing into the chain's destination binds its colour with the source's depth.
        RenderTexture* destination = camera->GetRenderLoop().m_ImageFilters.GetSecondTexture();
        SetImageFilterRenderTarget(destination, 0);
        EXPECT_EQ(destination, RenderTexture::GetActive());
        // Colour and depth come from different textures: the depth of the scene stays with the
        // first one, so later drawing into the second is still tested against it.
        EXPECT_EQ(first->GetDepthSurfaceHandle(), GetGfxDevice().GetActiveRenderDepthSurface());
        EXPECT_EQ(destination->GetColorSurfaceHandle(), GetGfxDevice().GetActiveRenderColorSurface(0));
    };
    AddFilter(1, true);
    AddFilter(3);
    RenderFrame();
    // Confirms that both filters ran, since the checks inside the action would otherwise pass
    // without being reached.
    EXPECT_EQ(2u, s_Calls.size());
}
