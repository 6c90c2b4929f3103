/*
 * Runs the device base class and its free helper functions through NullGfxDevice objects that live
 * on a test's own stack, so no graphics driver is needed. State that outlives a device, such as
 * gGraphicsCaps, the global device, the colour space and the hook tables, is shared by the whole
 * process; a test that changes it puts a neutral value back at its end. Two buffer classes and a
 * device subclass write to a log, which turns the order of re-creation into something a test can
 * compare. The skinning tests follow one path: install the hooks, BeginSkinning, SkinMesh per
 * mesh, then EndSkinning, after which the results may be read.
 */
#include "Runtime/GfxDevice/GfxDevice.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

// Only the step between two IDs is fixed, so the test holds whatever value the counter has
// reached; the first ID just has to be at least 1, which keeps 0 free.
TEST(GfxDevice, TextureIDsCountUpByOne)
{
    NullGfxDevice device;
    const TextureID first = device.CreateTextureID();
    EXPECT_GE(first.m_ID, 1u);
    EXPECT_EQ(first.m_ID + 1, device.CreateTextureID().m_ID);
}

// Contends on CreateTextureID alone. The outer vector is sized before the threads start and each
// thread appends only to its own inner list, so the lists need no lock.
TEST(GfxDevice, TextureIDsFromEightThreadsAreDistinct)
{
    NullGfxDevice device;
    const int kThreads = 8, kPerThread = 2000;
    std::vector<std::vector<unsigned int>> ids(kThreads);
    std::atomic<bool> go(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Threads wait here until all eight have been started; otherwise the early ones could
            // finish their 2000 IDs before the last one exists and nothing would overlap.
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i)
                ids[size_t(t)].push_back(device.CreateTextureID().m_ID);
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    std::set<unsigned int> all;
    for (const std::vector<unsigned int>& list : ids)
    {
        // A thread must see its own IDs in rising order. is_sorted accepts equal neighbours, so
        // duplicates are left to the set below.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        all.insert(list.begin(), list.end());
    }
    // The set drops repeats: 8 threads times 2000 IDs must leave 16000 entries, and one ID handed
    // out twice would leave 15999.
    EXPECT_EQ(size_t(kThreads * kPerThread), all.size());
    EXPECT_EQ(0u, all.count(0));
}

// The type number carries two things: 8 stands for the backface flip and the bits of 6 for the
// normalization mode. Type 12 is 8 + 4, so it flips and has mode 4, expected as
// kNormalizationFull; type 1 has none of these bits and gives no flip and kNormalizationDisabled.
TEST(GfxDevice, SetWorldMatrixAndTypeSplitsTheTransformType)
{
    struct Case { int type; NormalizationMode mode; bool flip; };
    const Case cases[] = {{8, kNormalizationDisabled, true}, {6, NormalizationMode(6), false},
                          {2, kNormalizationScale, false}, {12, kNormalizationFull, true}, {1, kNormalizationDisabled, false}};
    NullGfxDevice device;
    Matrix4x4f m;
    m.SetIdentity();
    // One entry that differs from the identity shows that the matrix itself arrives, whatever the
    // type is.
    m.Get(1, 3) = 3.0f;
    for (const Case& c : cases)
    {
        device.SetWorldMatrixAndType(m, c.type);
        EXPECT_EQ(c.mode, device.GetNormalizationMode()) << c.type;
        EXPECT_EQ(c.flip, device.GetBackfaceFlip()) << c.type;
        EXPECT_FLOAT_EQ(3.0f, device.GetWorldMatrix().Get(1, 3));
    }
}

// The limit is inclusive and holds for width and height separately: 512 passes, while 513 on
// either side fails even when the other side is only 16.
TEST(GfxDevice, RenderTextureSizeIsLimitedByTheCapabilities)
{
    NullGfxDevice device;
    // The capability record is global, so the old limit is kept and written back for the tests
    // that run later.
    const int saved = gGraphicsCaps.maxRenderTextureSize;
    gGraphicsCaps.maxRenderTextureSize = 512;
    EXPECT_TRUE(device.IsRenderTextureSizeSupported(512, 512));
    EXPECT_TRUE(device.IsRenderTextureSizeSupported(1, 512));
    EXPECT_FALSE(device.IsRenderTextureSizeSupported(513, 16));
    EXPECT_FALSE(device.IsRenderTextureSizeSupported(16, 513));
    gGraphicsCaps.maxRenderTextureSize = saved;
}

TEST(GfxDevice, ProjectionToDeviceSpace)
{
    Matrix4x4f m;
    // Sixteen different entries make a swapped row or column visible.
    for (int i = 0; i < 16; ++i)
        m[i] = float(i + 1);
    // With the second argument true the matrix comes back untouched, even though a Y inversion is
    // asked for as well.
    const Matrix4x4f unchanged = ProjectionToDeviceSpace(m, true, true);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], unchanged[i]);

    for (bool invertY : {false, true})
    {
        const Matrix4x4f d = ProjectionToDeviceSpace(m, false, invertY);
        for (int c = 0; c < 4; ++c)
        {
            EXPECT_FLOAT_EQ(m.Get(0, c), d.Get(0, c));
            EXPECT_FLOAT_EQ(invertY ? -m.Get(1, c) : m.Get(1, c), d.Get(1, c));
            // The depth row becomes half of itself plus half of the w row, which maps the range
            // -w..w to 0..w: z = -w gives -0.5w + 0.5w = 0, and z = w gives w.
            EXPECT_FLOAT_EQ(0.5f * m.Get(2, c) + 0.5f * m.Get(3, c), d.Get(2, c));
            EXPECT_FLOAT_EQ(m.Get(3, c), d.Get(3, c));
        }
    }
}

// The bit count picks one of three steps: zero or less gives 0, 1 to 16 gives 1, and more than 16
// gives 2. The pairs 0/1 and 16/17 sit on the two borders.
TEST(GfxDevice, DepthFormatFromBits)
{
    const int cases[][2] = {{-4, 0}, {0, 0}, {1, 1}, {16, 1}, {17, 2}, {24, 2}, {32, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], GetDepthFormatFromBits(c[0])) << c[0];
}

// State objects are shared by descriptor content, so callers may compare the pointers to tell
// whether two states are equal.
TEST(GfxDevice, EqualDescriptorsGiveTheSameStateObject)
{
    NullGfxDevice device;
    BlendStateDesc a;
    a.srcBlend = kBlendSrcAlpha;
    a.dstBlend = kBlendOneMinusSrcAlpha;
    // A second descriptor filled in separately, so a match can only come from its values and not
    // from its address.
    BlendStateDesc b;
    b.srcBlend = kBlendSrcAlpha;
    b.dstBlend = kBlendOneMinusSrcAlpha;
    DeviceBlendState* first = device.CreateBlendState(a);
    EXPECT_EQ(first, device.CreateBlendState(b));
    // One differing field is enough for a new object. The first object must still hold the values
    // it was created with.
    b.alphaTest = kFuncGreater;
    EXPECT_NE(first, device.CreateBlendState(b));
    EXPECT_EQ(kBlendSrcAlpha, first->sourceState.srcBlend);

    DepthStateDesc d;
    EXPECT_EQ(device.CreateDepthState(d), device.CreateDepthState(DepthStateDesc()));
    StencilStateDesc s;
    s.readMask = 7;
    EXPECT_NE(device.CreateStencilState(s), device.CreateStencilState(StencilStateDesc()));
    RasterStateDesc r;
    // A descriptor with a negative float has to match itself on the second request too.
    r.slopeScaledDepthBias = -1.0f;
    EXPECT_EQ(device.CreateRasterState(r), device.CreateRasterState(r));
}

// Code that fills in only some fields relies on these values. Blending starts as source times one
// plus destination times zero, which simply overwrites the target, and the stencil masks of 255
// let all eight bits through.
TEST(GfxDevice, DescriptorDefaults)
{
    BlendStateDesc b;
    EXPECT_EQ(kBlendOne, b.srcBlend);
    EXPECT_EQ(kBlendZero, b.dstBlend);
    EXPECT_EQ(kBlendOne, b.srcBlendAlpha);
    EXPECT_EQ(kBlendZero, b.dstBlendAlpha);
    EXPECT_EQ(kBlendOpAdd, b.blendOp);
    EXPECT_EQ(15, b.renderTargetWriteMask);
    EXPECT_EQ(kFuncDisabled, b.alphaTest);
    StencilStateDesc s;
    EXPECT_EQ(0, s.stencilEnable);
    EXPECT_EQ(255, s.readMask);
    EXPECT_EQ(255, s.writeMask);
    EXPECT_EQ(kFuncAlways, s.stencilFuncFront);
    EXPECT_EQ(kFuncAlways, s.stencilFuncBack);
    EXPECT_EQ(kStencilOpKeep, s.depthFailOpBack);
}

TEST(GfxDevice, SetRenderTargetsForwardsToSetRenderTarget)
{
    NullGfxDevice device;
    // The test needs only a non-null surface pointer that it can recognise again, so the address
    // of the device serves as one.
    RenderSurfaceBase* fake = reinterpret_cast<RenderSurfaceBase*>(&device);
    RenderSurfaceHandle colors[2] = {RenderSurfaceHandle(fake), RenderSurfaceHandle()};
    // The count is 1 although the array has two entries; the second handle is an empty one.
    device.SetRenderTargets(1, colors, RenderSurfaceHandle(fake), 0);
    EXPECT_EQ(colors[0], device.GetActiveRenderColorSurface(0));
    EXPECT_EQ(RenderSurfaceHandle(fake), device.GetActiveRenderDepthSurface());
    // The forwarded call must count as one target change, not as one for each of the two
    // functions.
    EXPECT_EQ(1, device.GetFrameStats().m_RenderTargetChanges);
    // Zero colours with a null array is a valid call and has to clear slot 0, which was set above.
    device.SetRenderTarget(0, nullptr, RenderSurfaceHandle(), 0);
    EXPECT_FALSE(device.GetActiveRenderColorSurface(0).IsValid());
    // An index far beyond the colour slots yields an invalid handle instead of a read past the
    // array.
    EXPECT_FALSE(device.GetActiveRenderColorSurface(99).IsValid());
}

TEST(GfxDevice, ScaleParamSetsTheBuiltinScaleVector)
{
    int index = -1;
    // A fatal check, because index stays -1 on failure and is used below to read the parameter.
    ASSERT_TRUE(FindBuiltinVector("vorna_Scale", &index));
    NullGfxDevice device;
    device.SetScaleParam(0.25f);
    EXPECT_EQ(Vector4f(0, 0, 0, 0.25f), device.GetBuiltinParamValues().GetVectorParam(index));
    // Both setters write the w component of the same vector, so the later call replaces the
    // earlier one: 0.25 becomes 1.
    device.SetInverseScale(1.0f);
    EXPECT_EQ(Vector4f(0, 0, 0, 1.0f), device.GetBuiltinParamValues().GetVectorParam(index));
}

TEST(GfxDevice, SaveAndRestoreStatsKeepTheScreenFields)
{
    NullGfxDevice device;
    // A reference to the live counters, so the checks after RestoreStats see what the device wrote
    // back.
    DeviceFrameStats& stats = device.GetFrameStats();
    stats.AddDrawCall(5, 9, 100, 0);
    device.SaveStats();
    stats.Reset();
    stats.AddDrawCall(1, 1, 1, 0);
    // Set after SaveStats, so these values are missing from the saved copy, which still has a
    // width of 64.
    stats.SetScreenParams(320, 480, 4, 4, 2, 0);
    device.RestoreStats();
    EXPECT_EQ(1, stats.m_DrawCalls);
    // Restoring brings back the counters but leaves the screen fields: triangles go from 1 to the
    // saved 5, while the width stays at 320.
    EXPECT_EQ(5, stats.m_Triangles);
    EXPECT_EQ(320, stats.m_ScreenWidth);
    EXPECT_EQ(1, device.GetSavedFrameStats().m_DrawCalls);
    EXPECT_EQ(64, device.GetSavedFrameStats().m_ScreenWidth);
}

namespace
{
// Notes its re-creation in a log owned by the device. It keeps a reference, so the log has to
// outlive the buffer.
struct CountingVBO : NullVBO
{
    explicit CountingVBO(std::vector<std::string>& log) : m_Log(log) {}
    void RecreateVertexBuffers() override { m_Log.push_back("vbo"); }
    std::vector<std::string>& m_Log;
};

// The counterpart for the dynamic buffer; its different word lets one log show which kind was
// re-created when.
struct RecreatingDynamicVBO : NullDynamicVBO
{
    explicit RecreatingDynamicVBO(std::vector<std::string>& log) : m_Log(log) {}
    void Recreate() override { m_Log.push_back("dynamic"); }
    std::vector<std::string>& m_Log;
};

// A null device whose buffers note their re-creation.
class LoggingDevice : public NullGfxDevice
{
public:
    VBO* CreateVBO() override
    {
        VBO* vbo = new CountingVBO(log);
        // This override replaces the base version, so it has to link the buffer itself;
        // RecreateAllBuffers and GetVBOCount work from that list.
        AddVBOToList(vbo);
        return vbo;
    }
    DynamicVBO& GetDynamicVBO() override { return m_Dynamic; }
    using GfxDevice::ClearVBOList;
    // Declared before m_Dynamic, which refers to it: members are built in this order and destroyed
    // in reverse, so the log exists for the whole life of the dynamic buffer.
    std::vector<std::string> log;
    RecreatingDynamicVBO m_Dynamic{log};
};

// The reload hooks are lambdas without captures, so they reach the log of the running test through
// this pointer.
std::vector<std::string>* s_ReloadLog = nullptr;
}

TEST(GfxDevice, VBOListTracksCreatedBuffers)
{
    LoggingDevice device;
    VBO* a = device.CreateVBO();
    VBO* b = device.CreateVBO();
    EXPECT_EQ(2u, device.GetVBOCount());
    // The listed buffers come first and the dynamic one last, each of them once.
    device.RecreateAllBuffers();
    EXPECT_EQ(std::vector<std::string>({"vbo", "vbo", "dynamic"}), device.log);
    device.DeleteVBO(a);
    EXPECT_EQ(1u, device.GetVBOCount());
    EXPECT_TRUE(b->is_attached());
    // A buffer destroyed after the list was emptied unlinks nothing.
    device.ClearVBOList();
    // Emptying the list detaches b without destroying it, so the test still has to delete it.
    EXPECT_FALSE(b->is_attached());
    device.DeleteVBO(b);
    EXPECT_EQ(0u, device.GetVBOCount());
}

TEST(GfxDevice, ReloadGraphicsResourcesRunsTexturesShadersRenderTextures)
{
    std::vector<std::string> log;
    s_ReloadLog = &log;
    SetGfxReloadHooks(GfxReloadHooks{[] { s_ReloadLog->push_back("textures"); }, [] { s_ReloadLog->push_back("shaders"); },
                                     [] { s_ReloadLog->push_back("render textures"); }});
    LoggingDevice device;
    device.ReloadGraphicsResources(kReloadAll);
    EXPECT_EQ(std::vector<std::string>({"textures", "shaders", "render textures"}), log);
    log.clear();
    // The flags are given in the opposite order here; the order of the steps is fixed and the
    // flags only choose which of them run.
    device.ReloadGraphicsResources(kReloadRenderTextures | kReloadTextures);
    EXPECT_EQ(std::vector<std::string>({"textures", "render textures"}), log);
    log.clear();
    device.ReleaseAllResources();
    // This log was not cleared in between, so the dynamic buffer was re-created once over all
    // three calls. No VBO was created, hence no "vbo" entry.
    EXPECT_EQ(std::vector<std::string>({"dynamic"}), device.log);
    EXPECT_EQ(std::vector<std::string>({"textures", "shaders", "render textures"}), log);
    // The hooks go first, because they write through s_ReloadLog and the log is a local of this
    // test.
    SetGfxReloadHooks(GfxReloadHooks{nullptr, nullptr, nullptr});
    s_ReloadLog = nullptr;
}

namespace
{
// What the creation hook returns; null plays a platform that cannot create a device.
NullGfxDevice* s_CreatedDevice = nullptr;
GfxDevice* CreateDeviceHook() { return s_CreatedDevice; }
// Asks for linear every time, so the result depends only on what the capabilities permit.
int WantLinear() { return kLinearColorSpace; }
}

TEST(GfxDevice, InitializeGfxDeviceMakesThePlatformDeviceGlobal)
{
    NullGfxDevice device(kGfxRendererOpenGLES20);
    s_CreatedDevice = &device;
    SetGfxDeviceSetupHooks(GfxDeviceSetupHooks{CreateDeviceHook, WantLinear});
    ASSERT_TRUE(InitializeGfxDevice());
    EXPECT_TRUE(IsGfxDevice());
    EXPECT_EQ(&device, &GetGfxDevice());
    EXPECT_EQ(&device, &GetGfxDeviceCopy());
    EXPECT_EQ(&device, &GetUnderlyingGfxDevice());
    // The GL ES devices never have sRGB read and write, so the colour space stays gamma.
    EXPECT_EQ(kGammaColorSpace, GetActiveColorSpace());
    // The same wish for linear is now granted, which shows that a further initialization looks at
    // the capability flag again.
    gGraphicsCaps.hasSRGBReadWrite = true;
    ASSERT_TRUE(InitializeGfxDevice());
    EXPECT_EQ(kLinearColorSpace, GetActiveColorSpace());
    gGraphicsCaps.hasSRGBReadWrite = false;

    // A failed creation must also drop the device installed before: IsGfxDevice turns false and no
    // pointer to the local device stays behind.
    s_CreatedDevice = nullptr;
    EXPECT_FALSE(InitializeGfxDevice());
    EXPECT_FALSE(IsGfxDevice());
    SetGfxDeviceSetupHooks(GfxDeviceSetupHooks{nullptr, nullptr});
    EXPECT_FALSE(InitializeGfxDevice());
    // The colour space belongs to the process and was switched to linear above.
    SetActiveColorSpace(kGammaColorSpace);
}

// GetGfxDevice returns a reference and so needs something to refer to. It hands out a
// null-renderer device, but asking for it does not install it: IsGfxDevice stays false afterwards.
TEST(GfxDevice, WithoutAGlobalDeviceCallersGetAnInertOne)
{
    SetGfxDevice(nullptr);
    GfxDevice& device = GetGfxDevice();
    EXPECT_EQ(kGfxRendererNull, device.GetRenderer());
    EXPECT_FALSE(IsGfxDevice());
}

namespace
{
// A ref of -1 marks a literal. Other refs give 100 + ref, a number no literal here has, so ref 3
// shows up as 103. The sheet is ignored, which lets the tests pass null.
float ResolveFloatHook(const FloatPropertyValue& v, const Lumaform::PropertySheet*) { return v.ref == -1 ? v.val : 100.0f + float(v.ref); }
ColorRGBAf ResolveColorHook(const ColorPropertyValue& v, const Lumaform::PropertySheet*)
{
    // The colour has a ref of its own next to those of its components. When it is set, the
    // components are skipped and the ref lands in alpha, so ref 7 gives alpha 7.
    return v.ref == -1 ? ColorRGBAf(v.r.val, v.g.val, v.b.val, v.a.val) : ColorRGBAf(0.5f, 0.5f, 0.5f, float(v.ref));
}
}

TEST(GfxDevice, PropertyBackedValuesResolveThroughTheShaderSystem)
{
    NullGfxDevice device;
    const FloatPropertyValue literal = {0.25f, -1};
    // The value 9 sits beside a real ref, so a 9 in a result would mean that the ref was ignored.
    const FloatPropertyValue named = {9.0f, 3};
    const ColorPropertyValue color = {{0.1f, -1}, {0.2f, -1}, {0.3f, -1}, {0.4f, -1}, -1};
    const ColorPropertyValue namedColor = {{0, -1}, {0, -1}, {0, -1}, {0, -1}, 7};

    // Without the shader system only literals resolve.
    device.SetBlendStateWithProperty(nullptr, literal, nullptr);
    EXPECT_FLOAT_EQ(0.25f, device.GetAlphaRef());
    device.SetBlendStateWithProperty(nullptr, named, nullptr);
    // An unresolved name reads as 0, not as the 9 stored with it.
    EXPECT_FLOAT_EQ(0.0f, device.GetAlphaRef());
    device.SetColorFromProperty(color, nullptr);
    EXPECT_FLOAT_EQ(0.3f, device.GetColor()[2]);
    device.SetColorFromProperty(namedColor, nullptr);
    EXPECT_FLOAT_EQ(0.0f, device.GetColor()[3]);

    SetGfxPropertyResolvers(GfxPropertyResolvers{ResolveFloatHook, ResolveColorHook});
    device.SetBlendStateWithProperty(nullptr, named, nullptr);
    EXPECT_FLOAT_EQ(103.0f, device.GetAlphaRef());
    device.SetColorFromProperty(namedColor, nullptr);
    EXPECT_FLOAT_EQ(7.0f, device.GetColor()[3]);
    // The start gets the literal and the end the named value, so the 0.25 and 103 expected below
    // would expose a swap of the two.
    device.EnableFogFromProperties(kFogExp2, literal, named, literal, namedColor, nullptr);
    EXPECT_EQ(kFogExp2, device.GetFogParams().mode);
    EXPECT_FLOAT_EQ(0.25f, device.GetFogParams().start);
    EXPECT_FLOAT_EQ(103.0f, device.GetFogParams().end);
    EXPECT_FLOAT_EQ(0.5f, device.GetFogParams().color[0]);
    SetGfxPropertyResolvers(GfxPropertyResolvers{nullptr, nullptr});
}

namespace
{
// Stand-in for the mesh code's skin description.
struct TestSkin
{
    // Three floats per vertex. Preset by the test for output to plain memory, or filled in by
    // SetOutput once a vertex buffer is mapped.
    float* outVertices;
    // Heap array, or null, that is handed over with the record: SkinMesh takes care of its release
    // through FreeOwned and the test does not delete it.
    int* ownedBuffer;
    int vertexCount;
    // Written to each output float, so a result tells which job produced it.
    float value;
};

// Atomic, so the count stays right if FreeOwned runs on a worker thread.
std::atomic<int> s_FreedBuffers(0);

// The device passes its opaque SkinMeshInfo. The cast holds because the records handed to SkinMesh
// here are TestSkin objects, turned the other way by Info.
void SetOutput(SkinMeshInfo& info, void* vertices) { reinterpret_cast<TestSkin&>(info).outVertices = static_cast<float*>(vertices); }
// Clearing the pointer after the delete makes a second call on the same record harmless: it
// neither counts nor frees again.
void FreeOwned(SkinMeshInfo& info)
{
    TestSkin& skin = reinterpret_cast<TestSkin&>(info);
    if (skin.ownedBuffer != nullptr)
        s_FreedBuffers++;
    delete[] skin.ownedBuffer;
    skin.ownedBuffer = nullptr;
}
void* SkinJob(void* data)
{
    TestSkin* skin = static_cast<TestSkin*>(data);
    // Writes vertexCount times three floats, 192 for 64 vertices, so the output must have at least
    // that much room.
    for (int i = 0; i < skin->vertexCount * 3; ++i)
        skin->outVertices[i] = skin->value;
    return nullptr;
}
}

class SkinningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_FreedBuffers = 0;
        // The record size goes along with the functions, since SkinMeshInfo alone does not give
        // the layout used here.
        SetSkinMeshHooks(SkinMeshHooks{sizeof(TestSkin), SetOutput, FreeOwned, SkinJob});
    }
    // Size 0 and null functions are the state without mesh code, which
    // SkinningWithoutTheMeshHooksRefuses depends on.
    void TearDown() override { SetSkinMeshHooks(SkinMeshHooks{0, nullptr, nullptr, nullptr}); }
    static const SkinMeshInfo& Info(const TestSkin& s) { return reinterpret_cast<const SkinMeshInfo&>(s); }
};

TEST_F(SkinningTest, JobsWriteIntoMappedBuffersAndOwnOutputs)
{
    NullGfxDevice device;
    const int kVertices = 64;
    std::vector<float> positions(kVertices * 3, 0.0f);
    std::vector<VBO*> vbos;
    for (int i = 0; i < 6; ++i)
    {
        VBO* vbo = device.CreateVBO();
        VertexUploadData data;
        data.vertexCount = kVertices;
        // Only positions are uploaded, so a vertex is three floats and the job's tightly packed
        // output fits the buffer.
        data.channelData[kShaderChannelVertex] = positions.data();
        vbo->UpdateVertexData(data);
        vbos.push_back(vbo);
    }
    std::vector<float> cpuOutput(kVertices * 3, 0.0f);

    // Room for the six buffer jobs and the one that writes to plain memory.
    device.BeginSkinning(7);
    EXPECT_TRUE(device.IsSkinningActive());
    for (int i = 0; i < 6; ++i)
    {
        // The record dies at the end of each pass, well before EndSkinning, so a queued job cannot
        // rely on its address. The value i + 1 differs from the zeros uploaded above.
        TestSkin skin = {nullptr, new int[4], kVertices, float(i + 1)};
        EXPECT_TRUE(device.SkinMesh(Info(skin), vbos[size_t(i)]));
        EXPECT_TRUE(vbos[size_t(i)]->IsMapped());
    }
    TestSkin cpu = {cpuOutput.data(), new int[4], kVertices, 42.0f};
    // Without a VBO nothing is mapped and the job writes to the outVertices already in the record.
    EXPECT_TRUE(device.SkinMesh(Info(cpu), nullptr));
    EXPECT_EQ(7u, device.GetPendingSkinJobCount());
    // Finishes the jobs and unmaps the buffers; outputs must not be read before this returns.
    device.EndSkinning();

    EXPECT_FALSE(device.IsSkinningActive());
    EXPECT_EQ(0u, device.GetPendingSkinJobCount());
    EXPECT_EQ(7, s_FreedBuffers.load());
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_FALSE(vbos[size_t(i)]->IsMapped());
        const float* out = reinterpret_cast<const float*>(static_cast<NullVBO*>(vbos[size_t(i)])->GetVertexData());
        EXPECT_EQ(float(i + 1), out[0]);
        // Index 191 is the last float of the last vertex, so the two checks cover both ends of the
        // range.
        EXPECT_EQ(float(i + 1), out[kVertices * 3 - 1]);
    }
    EXPECT_EQ(42.0f, cpuOutput[kVertices * 3 - 1]);
}

TEST_F(SkinningTest, AnUnmappableBufferQueuesNothing)
{
    NullGfxDevice device;
    VBO* empty = device.CreateVBO(); // no vertex data: mapping fails
    std::vector<float> output(3, 0.0f);
    device.BeginSkinning(2);
    TestSkin failing = {nullptr, new int[4], 1, 1.0f};
    EXPECT_FALSE(device.SkinMesh(Info(failing), empty));
    // The owned array is released on failure as well, so a caller gives it up whatever SkinMesh
    // returns.
    EXPECT_EQ(1, s_FreedBuffers.load());
    EXPECT_EQ(0u, device.GetPendingSkinJobCount());
    // A refused mesh does not spoil the batch: the next one is still queued and run.
    TestSkin ok = {output.data(), nullptr, 1, 5.0f};
    EXPECT_TRUE(device.SkinMesh(Info(ok), nullptr));
    EXPECT_EQ(1u, device.GetPendingSkinJobCount());
    device.EndSkinning();
    EXPECT_EQ(5.0f, output[2]);
    EXPECT_FALSE(empty->IsMapped());
}

// The number given to BeginSkinning is a reservation and not a limit: 20 jobs go through after
// room for 2 was asked for.
TEST_F(SkinningTest, MoreJobsThanReservedStillRun)
{
    NullGfxDevice device;
    // Sized in full up front, so the data pointers given to the jobs stay valid.
    std::vector<std::vector<float>> outputs(20, std::vector<float>(3, 0.0f));
    device.BeginSkinning(2);
    for (size_t i = 0; i < outputs.size(); ++i)
    {
        TestSkin skin = {outputs[i].data(), nullptr, 1, float(i)};
        EXPECT_TRUE(device.SkinMesh(Info(skin), nullptr));
    }
    device.EndSkinning();
    for (size_t i = 0; i < outputs.size(); ++i)
        EXPECT_EQ(float(i), outputs[i][0]);
}

TEST(GfxDevice, SkinningWithoutTheMeshHooksRefuses)
{
    NullGfxDevice device;
    // With no hooks installed the call must refuse before looking into the record, so an unrelated
    // struct will do.
    struct { int unused; } record = {0};
    device.BeginSkinning(1);
    EXPECT_FALSE(device.SkinMesh(reinterpret_cast<const SkinMeshInfo&>(record), nullptr));
    device.EndSkinning();
}

TEST(GfxDevice, DeviceMatrixBindingsDefaultToUnset)
{
    NullGfxDevice device;
    const DeviceMatrixBinding* bindings = device.GetCurrentDeviceMatrices();
    for (int i = 0; i < kShaderDeviceMatrixCount; ++i)
        EXPECT_EQ(-1, bindings[i].location);
    DeviceMatrixBinding own[kShaderDeviceMatrixCount] = {};
    device.SetCurrentDeviceMatrices(own);
    // The same address comes back, so the device keeps the pointer and the array has to live as
    // long as it is set.
    EXPECT_EQ(own, device.GetCurrentDeviceMatrices());
    // Null selects the device's own table again, so a caller still gets bindings it can read, with
    // location -1.
    device.SetCurrentDeviceMatrices(nullptr);
    EXPECT_EQ(-1, device.GetCurrentDeviceMatrices()[0].location);
}

TEST(GfxDevice, BaseDefaults)
{
    NullGfxDevice device;
    EXPECT_TRUE(device.HandleInvalidState());
    EXPECT_EQ(0, device.GetFrameIndex());
    EXPECT_EQ(0u, device.GetSkinJobHandle());
    EXPECT_FALSE(device.UsesGPUSkinning());
    EXPECT_EQ(kRTFormatARGB32, device.GetDefaultRTFormat());
    EXPECT_EQ(kRTFormatARGBHalf, device.GetDefaultHDRRTFormat());
    EXPECT_EQ(kStaticBatchIndexCapacity, device.GetStaticBatchIndexCapacity());
    // Pins the number as well, since the check against the constant alone would follow a change of
    // that constant.
    EXPECT_EQ(49152, device.GetStaticBatchIndexCapacity());
    EXPECT_TRUE(device.UsesOpenGLTextureCoords());
    EXPECT_FALSE(device.UsesHalfTexelOffset());
    EXPECT_EQ(nullptr, device.GetActiveRenderTexture());
    device.SetMaxBufferedFrames(3);
    EXPECT_EQ(3, device.GetMaxBufferedFrames());
}

TEST(GfxDevice, CompressedTextureFormats)
{
    for (int f = 0; f <= 41; ++f)
    {
        // Three separate runs of format numbers are compressed. The gaps matter: 37 lies between
        // two runs and 41 just after the last, and both must give false.
        const bool expected = (f >= 10 && f <= 20) || (f >= 30 && f <= 36) || (f >= 38 && f <= 40);
        EXPECT_EQ(expected, IsCompressedTextureFormat(f)) << f;
    }
}
