/*
 * Checks batching at three levels: the free functions that copy indices and vertices, a
 * NullGfxDevice that records what a batch would draw, and BatchCollector, which decides what to
 * group. Device tests keep one order: begin the batch, add meshes, end it, then read back
 * statistics and chunk memory. The collector tests install hooks that append text to a log, so
 * draw calls can be compared in order. Hooks and current device are global, so the fixture sets
 * and clears them around each test.
 */
#include "Runtime/GfxDevice/BatchRendering.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Tests/Runtime/GfxDevice/ScopedNullGfxDevice.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

namespace
{
// Takes ints so that tests can pass plain literals. The cast keeps 16 bits, so 65536 would wrap to
// 0.
std::vector<uint16_t> Indices(std::initializer_list<int> values)
{
    std::vector<uint16_t> out;
    for (int v : values)
        out.push_back(uint16_t(v));
    return out;
}

ChannelAssigns PositionChannels()
{
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    return channels;
}
}

TEST(BatchRendering, TriangleCountFromIndices)
{
    // A list gives 30 / 3 = 10 triangles and a strip 30 - 2 = 28. With fewer than three indices
    // the strip result has to stop at zero instead of going negative.
    EXPECT_EQ(10, TriangleCountFromIndices(30, false));
    EXPECT_EQ(28, TriangleCountFromIndices(30, true));
    EXPECT_EQ(0, TriangleCountFromIndices(0, true));
    EXPECT_EQ(0, TriangleCountFromIndices(2, true));
}

TEST(BatchRendering, StaticStripsAreStitchedWithDegenerates)
{
    uint16_t buffer[32] = {};
    // Each call appends at this position and advances it, so the second strip lands behind the
    // first.
    uint32_t count = 0;
    const std::vector<uint16_t> first = Indices({0, 1, 2, 3, 4});
    const std::vector<uint16_t> second = Indices({10, 11, 12, 13});
    CopyStaticBatchIndices(buffer, count, first.data(), uint32_t(first.size()), true);
    // The first strip is not stitched, only given its parity index.
    ASSERT_EQ(6u, count);
    CopyStaticBatchIndices(buffer, count, second.data(), uint32_t(second.size()), true);
    ASSERT_EQ(12u, count);
    // The first strip has five indices, so its 4 is repeated to reach an even six. Joining adds 4
    // and 10, giving 6 + 2 + 4 = 12. The second strip thus starts at an even position and keeps
    // its winding, since triangles in a strip alternate in orientation.
    EXPECT_EQ(Indices({0, 1, 2, 3, 4, 4, 4, 10, 10, 11, 12, 13}), std::vector<uint16_t>(buffer, buffer + count));
}

TEST(BatchRendering, StaticListsAddNoIndices)
{
    uint16_t buffer[16] = {};
    uint32_t count = 0;
    // The trailing 7 lies outside both copied ranges and would show up if one index too many were
    // read.
    const std::vector<uint16_t> a = Indices({0, 1, 2, 2, 1, 3, 7});
    CopyStaticBatchIndices(buffer, count, a.data(), 6, false);
    CopyStaticBatchIndices(buffer, count, a.data() + 3, 3, false);
    EXPECT_EQ(Indices({0, 1, 2, 2, 1, 3, 2, 1, 3}), std::vector<uint16_t>(buffer, buffer + count));
}

TEST(BatchRendering, DynamicIndicesAreRebased)
{
    // delta is the number of vertices already in the batch minus the first vertex of the source
    // range: 30 - 10 = 20, or 30 - 40 = -10.
    struct Case { uint32_t firstVertex; uint32_t inBatch; int delta; };
    const Case cases[] = {{10, 30, 20}, {40, 30, -10}, {0, 0, 0}};
    const std::vector<uint16_t> source = Indices({99, 40, 41, 42, 50, 55});
    for (const Case& c : cases)
    {
        uint16_t out[8] = {};
        // Byte offset 2 skips the first index.
        const uint32_t written = CopyDynamicBatchIndices(out, source.data(), 2, 5, c.firstVertex, c.inBatch, false);
        ASSERT_EQ(5u, written);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(int(source[size_t(i) + 1]) + c.delta, int(out[i])) << "first vertex " << c.firstVertex;
    }
}

TEST(BatchRendering, DynamicStripsStitchOnlyAfterTheFirstMesh)
{
    uint16_t buffer[16] = {};
    const std::vector<uint16_t> strip = Indices({0, 1, 2});
    // The batch holds no vertices yet (sixth argument 0), so the strip gets a parity index but no
    // stitch: 0 1 2 2.
    uint32_t n = CopyDynamicBatchIndices(buffer, strip.data(), 0, 3, 0, 0, true);
    ASSERT_EQ(4u, n); // odd: last index repeated
    // With three vertices in the batch the indices shift by 3. The stitch 2 3 comes first, then 3
    // 4 5, then 5 again for parity, six in all.
    uint32_t m = CopyDynamicBatchIndices(buffer + n, strip.data(), 0, 3, 0, 3, true);
    ASSERT_EQ(6u, m);
    EXPECT_EQ(Indices({0, 1, 2, 2, 2, 3, 3, 4, 5, 5}), std::vector<uint16_t>(buffer, buffer + n + m));
}

TEST(BatchRendering, TransformBatchVerticesInterleavesWorldSpaceVertices)
{
    struct Source
    {
        float position[3];
        float normal[3];
        uint8_t color[4];
        float uv[2];
        float tangent[4];
    };
    // Vertex 0 is a decoy. The batch starts at vertex 1, so position 9, 9, 9, which would come out
    // as 19, 18, 9, must not appear.
    const Source vertices[3] = {
        {{9, 9, 9}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {0, 0, 0, 0}},
        {{1, 2, 3}, {0, 2, 0}, {10, 20, 30, 40}, {0.5f, 0.25f}, {1, 0, 0, -1}},
        {{-1, 0, 0}, {1, 0, 0}, {1, 2, 3, 4}, {1, 1}, {0, 1, 0, 1}},
    };
    Matrix4x4f m;
    m.SetIdentity();
    m.Get(0, 3) = 10.0f; // translate x
    m.Get(1, 1) = 2.0f;  // scale y
    // Interleaved source with a common stride, and the same data as tight per-channel arrays.
    VertexUploadData interleaved;
    interleaved.vertexSize = sizeof(Source);
    interleaved.vertexCount = 3;
    interleaved.channelData[kShaderChannelVertex] = const_cast<float*>(vertices[0].position);
    interleaved.channelData[kShaderChannelNormal] = const_cast<float*>(vertices[0].normal);
    interleaved.channelData[kShaderChannelColor] = const_cast<uint8_t*>(vertices[0].color);
    interleaved.channelData[kShaderChannelTexCoord0] = const_cast<float*>(vertices[0].uv);
    interleaved.channelData[kShaderChannelTangent] = const_cast<float*>(vertices[0].tangent);

    std::vector<float> positions, normals, uvs, tangents;
    std::vector<uint8_t> colors;
    for (const Source& v : vertices)
    {
        positions.insert(positions.end(), v.position, v.position + 3);
        normals.insert(normals.end(), v.normal, v.normal + 3);
        colors.insert(colors.end(), v.color, v.color + 4);
        uvs.insert(uvs.end(), v.uv, v.uv + 2);
        tangents.insert(tangents.end(), v.tangent, v.tangent + 4);
    }
    // vertexSize stays at its default here, so each channel has to advance by its own element
    // size, 12 bytes for a position but 4 for a color.
    VertexUploadData tight;
    tight.vertexCount = 3;
    tight.channelData[kShaderChannelVertex] = positions.data();
    tight.channelData[kShaderChannelNormal] = normals.data();
    tight.channelData[kShaderChannelColor] = colors.data();
    tight.channelData[kShaderChannelTexCoord0] = uvs.data();
    tight.channelData[kShaderChannelTangent] = tangents.data();

    // Output layout without padding: position at 0, normal at 12, color at 24, uv at 28, tangent
    // at 36, 52 bytes per vertex.
    const size_t stride = 12 + 12 + 4 + 8 + 16;
    for (const VertexUploadData* data : {&interleaved, &tight})
    {
        std::vector<uint8_t> out(stride * 2, 0xCD);
        ASSERT_EQ(2u, TransformBatchVertices(out.data(), m, *data, 1, 2));
        const float* v0 = reinterpret_cast<const float*>(out.data());
        EXPECT_FLOAT_EQ(11.0f, v0[0]);
        EXPECT_FLOAT_EQ(4.0f, v0[1]);
        EXPECT_FLOAT_EQ(3.0f, v0[2]);
        EXPECT_FLOAT_EQ(4.0f, v0[4]); // normal (0, 2, 0) scaled, not renormalised
        EXPECT_EQ(0, memcmp(out.data() + 24, vertices[1].color, 4));
        const float* uv = reinterpret_cast<const float*>(out.data() + 28);
        EXPECT_FLOAT_EQ(0.5f, uv[0]);
        EXPECT_FLOAT_EQ(0.25f, uv[1]);
        const float* t = reinterpret_cast<const float*>(out.data() + 36);
        // A tangent is a direction, so its x stays 1 and does not pick up the translation of 10.
        EXPECT_FLOAT_EQ(1.0f, t[0]);
        EXPECT_FLOAT_EQ(-1.0f, t[3]); // w copied
        const float* v1 = reinterpret_cast<const float*>(out.data() + stride);
        EXPECT_FLOAT_EQ(9.0f, v1[0]);
        const float* t1 = reinterpret_cast<const float*>(out.data() + stride + 36);
        EXPECT_FLOAT_EQ(2.0f, t1[1]);
    }
}

TEST(BatchRendering, StaticBatchCountsTrianglesFromItsIndices)
{
    ScopedNullGfxDevice scoped;
    NullGfxDevice& device = scoped.device;
    VBO* vbo = device.CreateVBO();
    std::vector<uint16_t> indices(30);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = uint16_t(i);
    const IndexUploadData data(indices.data(), 2, 30);
    Matrix4x4f world;
    world.SetIdentity();
    struct Case { bool strip; int triangles; };
    for (const Case& c : {Case{false, 10}, Case{true, 28}})
    {
        // The counters add up across batches; without a reset the second case would report two.
        device.ResetFrameStats();
        device.BeginStaticBatching(PositionChannels(), c.strip);
        device.StaticBatchMesh(4, 30, data, 0, 30);
        device.EndStaticBatching(*vbo, world, 0, c.triangles, 0, 1);
        const DeviceFrameStats& stats = device.GetFrameStats();
        EXPECT_EQ(1, stats.m_Batches);
        EXPECT_EQ(c.triangles, stats.m_BatchedTriangles) << "strip " << c.strip;
        EXPECT_EQ(30, stats.m_BatchedVertices);
        EXPECT_EQ(1, stats.m_BatchedMeshes);
        // A lone mesh needs no stitch and 30 is already even, so strip and list draw the same
        // number of indices.
        EXPECT_EQ(30u, static_cast<NullVBO*>(vbo)->GetLastDrawIndexCount());
    }
    device.DeleteVBO(vbo);
}

TEST(BatchRendering, StaticBatchLeavesOutMeshesBeyondItsCapacity)
{
    ScopedNullGfxDevice scoped;
    NullGfxDevice& device = scoped.device;
    VBO* vbo = device.CreateVBO();
    std::vector<uint16_t> indices(30000, 1);
    const IndexUploadData data(indices.data(), 2, 30000);
    Matrix4x4f world;
    world.SetIdentity();
    device.ResetFrameStats();
    device.BeginStaticBatching(PositionChannels(), false);
    device.StaticBatchMesh(0, 10, data, 0, 30000);
    device.StaticBatchMesh(0, 10, data, 0, 30000); // 60000 > 49152
    // The fourth argument, which carried the triangle count in the test above, is 0 here. The
    // 10000 expected below comes from the 30000 accepted indices divided by 3.
    device.EndStaticBatching(*vbo, world, 0, 0, 0, 1);
    EXPECT_EQ(1, device.GetFrameStats().m_BatchedMeshes);
    EXPECT_EQ(10000, device.GetFrameStats().m_BatchedTriangles);
    device.DeleteVBO(vbo);
}

TEST(BatchRendering, DynamicBatchFillsOneChunkAndDrawsIt)
{
    ScopedNullGfxDevice scoped;
    NullGfxDevice& device = scoped.device;
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    VertexUploadData vertices;
    vertices.vertexCount = 4;
    vertices.channelData[kShaderChannelVertex] = const_cast<float*>(positions);
    const std::vector<uint16_t> indices = Indices({0, 1, 2, 3});
    const IndexUploadData data(indices.data(), 2, 4);
    Matrix4x4f a, b;
    a.SetIdentity();
    b.SetIdentity();
    b.Get(2, 3) = 5.0f;

    // Two lists of three make 6 indices. Two strips of four make 4 + 2 + 4 = 10: a stitch, but no
    // parity index because four is even.
    struct Case { bool strip; int mode; uint32_t indexCount; };
    for (const Case& c : {Case{false, 0, 6}, Case{true, 3, 10}})
    {
        device.ResetFrameStats();
        device.BeginDynamicBatching(PositionChannels(), 1, 8, 16, c.strip);
        EXPECT_EQ(c.mode, device.GetNullDynamicVBO().GetLastRenderMode());
        // Lists take the first three indices, strips all four.
        const uint32_t count = c.strip ? 4 : 3;
        // The return value is the running vertex total of the batch, 4 and then 8, not the size of
        // the mesh just added.
        EXPECT_EQ(4u, device.DynamicBatchMesh(a, vertices, 0, 4, data, 0, count));
        EXPECT_EQ(8u, device.DynamicBatchMesh(b, vertices, 0, 4, data, 0, count));
        device.EndDynamicBatching(0, 2);
        const NullDynamicVBO& chunk = device.GetNullDynamicVBO();
        EXPECT_EQ(8u, chunk.GetLastChunkVertices());
        EXPECT_EQ(c.indexCount, chunk.GetLastChunkIndices());
        const float* out = reinterpret_cast<const float*>(chunk.GetVertexMemory());
        EXPECT_FLOAT_EQ(5.0f, out[4 * 3 + 2]); // second mesh moved in z
        const uint16_t* outIndices = chunk.GetIndexMemory();
        if (c.strip)
            EXPECT_EQ(Indices({0, 1, 2, 3, 3, 4, 4, 5, 6, 7}), std::vector<uint16_t>(outIndices, outIndices + 10));
        else
            EXPECT_EQ(Indices({0, 1, 2, 4, 5, 6}), std::vector<uint16_t>(outIndices, outIndices + 6));
        EXPECT_EQ(1, device.GetFrameStats().m_Batches);
        EXPECT_EQ(2, device.GetFrameStats().m_BatchedMeshes);
        EXPECT_EQ(TriangleCountFromIndices(int(c.indexCount), c.strip), device.GetFrameStats().m_BatchedTriangles);
        // The mesh matrices were applied while copying, so the draw must not transform the
        // vertices again.
        EXPECT_TRUE(device.GetWorldMatrix().IsIdentity());
    }
}

TEST(BatchRendering, DynamicBatchWithoutAChunkDrawsNothing)
{
    ScopedNullGfxDevice scoped;
    NullGfxDevice& device = scoped.device;
    device.GetNullDynamicVBO().SetChunksAvailable(false);
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    VertexUploadData vertices;
    vertices.vertexCount = 3;
    vertices.channelData[kShaderChannelVertex] = const_cast<float*>(positions);
    const std::vector<uint16_t> indices = Indices({0, 1, 2});
    Matrix4x4f m;
    m.SetIdentity();
    device.ResetFrameStats();
    device.BeginDynamicBatching(PositionChannels(), 1, 3, 3, false);
    EXPECT_EQ(0u, device.DynamicBatchMesh(m, vertices, 0, 3, IndexUploadData(indices.data(), 2, 3), 0, 3));
    // End still pairs with Begin and has to cope with a batch that got no chunk.
    device.EndDynamicBatching(0, 1);
    EXPECT_EQ(0, device.GetFrameStats().m_Batches);
    EXPECT_EQ(0, device.GetNullDynamicVBO().GetDrawCount());
}

TEST(BatchRendering, DynamicBatchLeavesOutMeshesBeyondItsReservation)
{
    ScopedNullGfxDevice scoped;
    NullGfxDevice& device = scoped.device;
    const float positions[12] = {};
    VertexUploadData vertices;
    vertices.vertexCount = 4;
    vertices.channelData[kShaderChannelVertex] = const_cast<float*>(positions);
    const std::vector<uint16_t> indices = Indices({0, 1, 2, 1, 2, 3});
    Matrix4x4f m;
    m.SetIdentity();
    // Room for 6 vertices and 12 indices: two meshes would fit by index (6 + 6) but not by vertex
    // (4 + 4 > 6), so the second one leaves the total at 4.
    device.BeginDynamicBatching(PositionChannels(), 1, 6, 12, false);
    EXPECT_EQ(4u, device.DynamicBatchMesh(m, vertices, 0, 4, IndexUploadData(indices.data(), 2, 6), 0, 6));
    EXPECT_EQ(4u, device.DynamicBatchMesh(m, vertices, 0, 4, IndexUploadData(indices.data(), 2, 6), 0, 6));
    device.EndDynamicBatching(0, 2);
    EXPECT_EQ(4u, device.GetNullDynamicVBO().GetLastChunkVertices());
}

// Shared by hooks and tests: the draw calls as text in the order they came, and the renderer kind
// that HookKind reports, which a test may change between Add calls.
struct BatchCollectorLog
{
    std::vector<std::string> calls;
    int kind = kBatchableRendererKind;
};

namespace
{
// The hooks are plain functions without a context argument, so they reach the running test's log
// through this pointer. It is set from SetUp to TearDown; a hook called outside that span would
// dereference null.
BatchCollectorLog* s_Log = nullptr;

void HookApply(const Matrix4x4f& m, int type) { s_Log->calls.push_back("apply " + std::to_string(int(m.Get(0, 3))) + " " + std::to_string(type)); }
int HookKind(BaseRenderer*) { return s_Log->kind; }
void HookRender(BaseRenderer*, int subset, const ChannelAssigns&) { s_Log->calls.push_back("render " + std::to_string(subset)); }
void HookSingle(BaseRenderer*, int subset, const ChannelAssigns&) { s_Log->calls.push_back("single " + std::to_string(subset)); }
// Lists the subsets in array order, so the text shows both the grouping and the order of the
// instances.
void HookBatch(const BatchInstance* instances, size_t count, const ChannelAssigns&)
{
    std::string text = "batch";
    for (size_t i = 0; i < count; ++i)
        text += " " + std::to_string(instances[i].subsetIndex);
    s_Log->calls.push_back(text);
}
}

// TearDown withdraws the hooks, the device and the log pointer while the members they refer to
// still exist, so no global is left pointing into a destroyed fixture.
class BatchCollectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Log = &log;
        SetBatchRendererHooks(BatchRendererHooks{HookApply, HookKind, HookRender, HookSingle, HookBatch});
        SetGfxDevice(&device);
        // position and other hold equal bindings but are separate objects with different
        // addresses.
        position = PositionChannels();
        other = PositionChannels();
        normalOnly.Bind(kShaderChannelNormal, kVertexCompNormal);
        matrix.SetIdentity();
        matrix.Get(0, 3) = 7.0f;
    }
    void TearDown() override
    {
        SetBatchRendererHooks(BatchRendererHooks{nullptr, nullptr, nullptr, nullptr, nullptr});
        SetGfxDevice(nullptr);
        s_Log = nullptr;
    }
    BatchCollectorLog log;
    NullGfxDevice device;
    ChannelAssigns position, other, normalOnly;
    Matrix4x4f matrix;
    // Just a non-null address to pass around, not a real renderer. The hooks ignore it; code that
    // dereferenced it would read the log's memory as a BaseRenderer.
    BaseRenderer* renderer = reinterpret_cast<BaseRenderer*>(&log);
};

TEST_F(BatchCollectorTest, CollectsUntilTheChannelAssignmentChanges)
{
    BatchCollector collector;
    collector.Add(renderer, 1, &position, matrix, 2);
    collector.Add(renderer, 2, &position, matrix, 2);
    EXPECT_TRUE(log.calls.empty());
    // Differs from the two pending instances in its channel object and in its type, 4 instead of
    // 2. They are drawn first and this one starts a new group.
    collector.Add(renderer, 3, &other, matrix, 4);
    EXPECT_EQ(std::vector<std::string>({"batch 1 2"}), log.calls);
    // A group of one goes out as apply plus single, not as a batch.
    collector.Flush();
    EXPECT_EQ(std::vector<std::string>({"batch 1 2", "apply 7 4", "single 3"}), log.calls);
    EXPECT_EQ(0u, collector.GetInstanceCount());
    EXPECT_EQ(nullptr, collector.GetActiveChannels());
    collector.Flush();
    EXPECT_EQ(3u, log.calls.size());
}

TEST_F(BatchCollectorTest, DrawsAtOnceWhatCannotBeBatched)
{
    BatchCollector collector;
    // Each refused instance applies its matrix and renders inside Add, so the log fills without a
    // Flush.
    collector.Add(renderer, 1, &normalOnly, matrix, 0); // no position target
    log.kind = 0;
    collector.Add(renderer, 2, &position, matrix, 0);   // not a batchable renderer
    // Batchable again, so that texture generation is what gets the third Add refused.
    log.kind = kBatchableRendererKind;
    device.SetTexGenRequirements(true, false);
    collector.Add(renderer, 3, &position, matrix, 0);   // texture generation needs positions
    EXPECT_EQ(std::vector<std::string>({"apply 7 0", "render 1", "apply 7 0", "render 2", "apply 7 0", "render 3"}), log.calls);
    EXPECT_EQ(0u, collector.GetInstanceCount());
}
