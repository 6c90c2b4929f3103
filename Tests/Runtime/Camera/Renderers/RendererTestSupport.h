#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

class Mesh;
class Transform;

// Records the visibility and will-render messages its game object gets, as "<name>:<message>";
// asks for the will-render message while wantsWillRender is set.
class RenderProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(RenderProbe, Vorna::Component, 218)

public:
    RenderProbe(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    int GetSupportedMessages() override { return wantsWillRender ? 16 : 0; }
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}

    bool wantsWillRender = false;
    std::function<void(RenderProbe&)> onWillRender;
    std::function<void(RenderProbe&)> onBecameInvisible;
};

int RegisterClass_RenderProbe();

namespace RendererTest
{
// Messages the probes recorded, in order.
std::vector<std::string>& Messages();
size_t CountMessages(const std::string& message);

// A box mesh of the given half size around the origin, or a mesh of vertexCount vertices with the
// channels, all used by its one sub-mesh (a list, or a strip); owned by the caller.
Mesh* NewBoxMesh(float halfSize = 0.5f);
Mesh* NewMesh(int vertexCount, uint32_t channels, bool strip = false);
void DestroyMesh(Mesh* mesh);

// An active game object at the position with a transform, a mesh filter holding the mesh, a mesh
// renderer and a render probe; on the layer.
Vorna::GameObject* NewRenderedObject(const char* name, Mesh* mesh, const Vector3f& position, int layer = 0);
MeshRenderer* RendererOf(Vorna::GameObject* gameObject);
RenderProbe* ProbeOf(Vorna::GameObject* gameObject);
// The probe asks for the will-render message from now on.
void WantWillRender(Vorna::GameObject* gameObject);

// Six planes around x, y in [-10, 10] and z in [0.3, 1000], every layer, no layer distances.
SceneCullingParameters BoxView();
} // namespace RendererTest

// The engine set up once with the renderer classes; each test gets a new culling scene in its
// slot and the renderer hooks, and leaves no renderer pending.
class RendererTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Destroyed at the end of the test unless destroyed before.
    Vorna::GameObject* Keep(Vorna::GameObject* gameObject);
    void DestroyNow(Vorna::GameObject* gameObject);
    Vorna::Scene& Scene() { return *m_Scene; }

    Vorna::Scene* m_Scene = nullptr;
    std::vector<SInt32> m_Objects;
    std::vector<Mesh*> m_Meshes;
};

// A vertex buffer that records its draws.
class RecordingBatchVBO : public VBO
{
public:
    void UpdateVertexData(const VertexUploadData&) override {}
    void UpdateIndexData(const IndexUploadData&) override {}
    void DrawVBO(const ChannelAssigns&, uint32_t firstIndexByte, uint32_t indexCount, int topology, uint32_t triangleCount,
                 uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) override;
    void DrawCustomIndexed(const ChannelAssigns&, const void*, uint32_t, int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    bool MapVertexStream(VertexUploadData&) override { return false; }
    void UnmapVertexStream() override {}
    bool IsVertexBufferLost() const override { return false; }
    int GetRuntimeMemorySize() const override { return 0; }
};

// The global device while alive; records draws and batches as text lines.
class RecordingBatchDevice : public NullGfxDevice
{
public:
    RecordingBatchDevice() { SetGfxDevice(this); }
    ~RecordingBatchDevice() override { SetGfxDevice(nullptr); }
    VBO* CreateVBO() override { return new RecordingBatchVBO(); }
    void DeleteVBO(VBO* vbo) override { delete vbo; }

    void BeginStaticBatching(const ChannelAssigns& channels, bool strip) override;
    void StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const IndexUploadData& indices, uint32_t firstIndexByte,
                         uint32_t indexCount) override;
    void EndStaticBatching(VBO& vbo, const Matrix4x4f& matrix, int transformType, int triangleCount, uint32_t missingChannels,
                           uint32_t bufferChannels) override;
    void BeginDynamicBatching(const ChannelAssigns& channels, uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices,
                              bool strip) override;
    uint32_t DynamicBatchMesh(const Matrix4x4f& matrix, const VertexUploadData& vertices, uint32_t firstVertex, uint32_t vertexCount,
                              const IndexUploadData& indices, uint32_t firstIndexByte, uint32_t indexCount) override;
    void EndDynamicBatching(int transformType, int triangleCount) override;

    static std::vector<std::string>& Calls();
};
