/*
 * Builds the engine state, meshes, game objects and recording graphics device that the renderer
 * and culling tests run on. Probe callbacks append "name:message" lines to one file-wide list,
 * while the recording device and its vertex buffers append text lines to a second; tests read them
 * through Messages() and Calls(). SetUp puts a new scene into the manager slot, and TearDown takes
 * things down in the order objects, pending renderers, meshes, scene. Only the message list is
 * emptied by SetUp.
 */
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/LODGroup.h"
#include "Runtime/Camera/Renderers/OcclusionArea.h"
#include "Runtime/Camera/Renderers/OcclusionPortal.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/Pipeline.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/Word.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

namespace
{
// Shared by all probes, so the order of messages across different game objects is kept.
std::vector<std::string> s_Messages;
// Shared by the device and its vertex buffers, so draws and batch calls stand in the order they
// were issued.
std::vector<std::string> s_DeviceCalls;

// The cast is unchecked, so only callbacks registered for a component class may call this. A
// component without a game object is recorded under "?", as in "?:OnBecameInvisible".
void RecordMessage(Object* receiver, const char* message)
{
    Vorna::GameObject* gameObject = static_cast<Vorna::Component*>(receiver)->GetGameObject();
    s_Messages.push_back(std::string(gameObject != nullptr ? gameObject->GetName() : "?") + ":" + message);
}

void OnBecameVisible(Object* receiver, int, MessageData&)
{
    RecordMessage(receiver, "OnBecameVisible");
}

void OnBecameInvisible(Object* receiver, int, MessageData&)
{
    // Recorded before the hook runs, so the line is in the list whatever the hook destroys or
    // adds.
    RecordMessage(receiver, "OnBecameInvisible");
    RenderProbe* probe = static_cast<RenderProbe*>(receiver);
    // Calling an empty std::function throws, and most probes have no hook set.
    if (probe->onBecameInvisible)
        probe->onBecameInvisible(*probe);
}

void OnWillRenderObject(Object* receiver, int, MessageData&)
{
    RecordMessage(receiver, "OnWillRenderObject");
    RenderProbe* probe = static_cast<RenderProbe*>(receiver);
    if (probe->onWillRender)
        probe->onWillRender(*probe);
}

// SetUp hands this function to InitializeGameObjectTestEngine. A component class that a new test
// puts on its objects by class ID has to be registered here or by that engine set-up.
void RegisterRendererTestClasses()
{
    RegisterClass_Mesh();
    Vorna::RegisterClass_Material();
    RegisterClass_MeshFilter();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
    RegisterClass_SkinnedMeshRenderer();
    RegisterClass_QualitySettings();
    RegisterClass_Pipeline();
    Vorna::RegisterClass_Scene();
    RegisterClass_BuildSettings();
    RegisterClass_RenderProbe();
    RegisterClass_OcclusionPortal();
    RegisterClass_OcclusionArea();
    RegisterClass_LODGroup();
}

// Null goes through as null, and a missing component gives null too. RendererOf and ProbeOf
// inherit this, and a test uses it to see that a renderer is gone.
template<class T>
T* Component(Vorna::GameObject* gameObject)
{
    return gameObject != nullptr ? gameObject->QueryComponent<T>() : nullptr;
}
} // namespace

IMPLEMENT_CLASS_HAS_POSTINIT(RenderProbe)

void RenderProbe::PostInitializeClass()
{
    // The callbacks are registered under the probe's own class ID, which is what makes their casts
    // to RenderProbe valid.
    RegisterMessageCallback(GetClassIDStatic(), kBecameVisible, OnBecameVisible, 0);
    RegisterMessageCallback(GetClassIDStatic(), kBecameInvisible, OnBecameInvisible, 0);
    // Registering does not ask for this message; the probe's GetSupportedMessages does, and it
    // returns 0 until wantsWillRender is set.
    RegisterMessageCallback(GetClassIDStatic(), kWillRenderObject, OnWillRenderObject, 0);
}

namespace RendererTest
{
std::vector<std::string>& Messages()
{
    return s_Messages;
}

// Compares whole lines, so the game object's name has to be given too, as in
// "a:OnWillRenderObject".
size_t CountMessages(const std::string& message)
{
    size_t count = 0;
    for (const std::string& m : s_Messages)
        count += m == message ? 1 : 0;
    return count;
}

Mesh* NewBoxMesh(float halfSize)
{
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->Reset();
    mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    const float h = halfSize;
    // Corners 0 to 3 form the face at z = -h and 4 to 7 the face at z = h in the same order, so
    // corner i + 4 is corner i moved along z.
    const Vector3f corners[8] = {Vector3f(-h, -h, -h), Vector3f(h, -h, -h), Vector3f(h, h, -h), Vector3f(-h, h, -h),
                                 Vector3f(-h, -h, h),  Vector3f(h, -h, h),  Vector3f(h, h, h),  Vector3f(-h, h, h)};
    mesh->SetVertices(corners, 8);
    // Two triangles for each face, in the order -z, +z, -y, +y, -x, +x. All are wound the same way
    // round seen from outside, so a new face has to follow that winding or its normal points
    // inwards.
    const SInt32 triangles[36] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    mesh->SetSubMeshTriangles(triangles, 36, 0, false);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* NewMesh(int vertexCount, uint32_t channels, bool strip)
{
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->Reset();
    mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    // The resize fixes the vertex count and channels first; after it only positions are filled in.
    mesh->ResizeVertices(uint32_t(vertexCount), channels);
    std::vector<Vector3f> positions(static_cast<size_t>(vertexCount));
    // Lays the vertices out in rows of 20, 0.1 apart, in the plane z = 0. Vertex 45 has column 5
    // and row 2 and lands at (0.5, 0.2, 0).
    for (int i = 0; i < vertexCount; ++i)
        positions[size_t(i)] = Vector3f(float(i % 20) * 0.1f, float(i / 20) * 0.1f, 0.0f);
    mesh->SetVertices(positions.data(), uint32_t(vertexCount));
    std::vector<SInt32> indices;
    if (strip)
    {
        for (int i = 0; i < vertexCount; ++i)
            indices.push_back(i);
    }
    else
    {
        // Takes whole triples only, so one or two vertices can be left over at the end.
        for (int i = 0; i + 2 < vertexCount; i += 3)
        {
            indices.push_back(i);
            indices.push_back(i + 1);
            indices.push_back(i + 2);
        }
        // Every vertex belongs to the sub-mesh.
        if (vertexCount % 3 != 0 && vertexCount >= 3)
        {
            // The last triangle reaches back over vertices already used. With 8 vertices the loop
            // emits 0 to 5, and 5, 6, 7 follow, making 9 indices. With fewer than 3 vertices the
            // list stays empty.
            indices.push_back(vertexCount - 3);
            indices.push_back(vertexCount - 2);
            indices.push_back(vertexCount - 1);
        }
    }
    mesh->SetSubMeshTriangles(indices.data(), uint32_t(indices.size()), 0, strip);
    mesh->RecalculateBounds();
    return mesh;
}

void DestroyMesh(Mesh* mesh)
{
    DestroySingleObject(mesh);
}

Vorna::GameObject* NewRenderedObject(const char* name, Mesh* mesh, const Vector3f& position, int layer)
{
    // Created inactive, so that layer, position and mesh are in place before the renderer is first
    // activated.
    Vorna::GameObject* gameObject =
        NewGameObject(name, {Transform::GetClassIDStatic(), MeshFilter::GetClassIDStatic(), MeshRenderer::GetClassIDStatic(), RenderProbe::GetClassIDStatic()}, false);
    gameObject->SetLayer(UInt32(layer));
    ::TransformOf(gameObject)->SetPosition(position);
    Component<MeshFilter>(gameObject)->SetSharedMesh(PPtr<Mesh>(mesh));
    // Activation only queues the renderer; it gets a scene handle in the next
    // Renderer::ProcessChangedTransforms.
    gameObject->Activate();
    return gameObject;
}

MeshRenderer* RendererOf(Vorna::GameObject* gameObject)
{
    return Component<MeshRenderer>(gameObject);
}

RenderProbe* ProbeOf(Vorna::GameObject* gameObject)
{
    return Component<RenderProbe>(gameObject);
}

void WantWillRender(Vorna::GameObject* gameObject)
{
    // The object must have a probe, as those from NewRenderedObject do; the result is not checked
    // for null.
    ProbeOf(gameObject)->wantsWillRender = true;
    // Changing the flag alone is not enough: the game object has to be told that the answer of
    // GetSupportedMessages has changed.
    gameObject->SetSupportedMessagesDirty();
}

SceneCullingParameters BoxView()
{
    SceneCullingParameters p;
    // The normals point inwards and a point is inside while normal · point + distance is not
    // negative. Here that is x + 10, so x = -10 is the edge; the near plane gives z - 0.3 and the
    // far plane 1000 - z.
    p.cullingPlanes[kCullingPlaneLeft] = Plane(1.0f, 0.0f, 0.0f, 10.0f);
    p.cullingPlanes[kCullingPlaneRight] = Plane(-1.0f, 0.0f, 0.0f, 10.0f);
    p.cullingPlanes[kCullingPlaneBottom] = Plane(0.0f, 1.0f, 0.0f, 10.0f);
    p.cullingPlanes[kCullingPlaneTop] = Plane(0.0f, -1.0f, 0.0f, 10.0f);
    p.cullingPlanes[kCullingPlaneNear] = Plane(0.0f, 0.0f, 1.0f, -0.3f);
    p.cullingPlanes[kCullingPlaneFar] = Plane(0.0f, 0.0f, -1.0f, 1000.0f);
    p.cullingPlaneCount = 6;
    p.cullingMask = 0xFFFFFFFFu;
    p.layerCull = kLayerCullNone;
    return p;
}
} // namespace RendererTest

void RendererTestBase::SetUp()
{
    InitializeGameObjectTestEngine(&RegisterRendererTestClasses);
    InstallRendererHooks();
    // The list is file-wide and would otherwise carry lines over from the test before.
    RendererTest::Messages().clear();
    m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
    ASSERT_NE(nullptr, m_Scene);
    SetManager(ManagerTable::kScene, m_Scene);
    // TearDown leaves the build settings in their slot, so they are created once and then reused.
    if (GetManager(ManagerTable::kBuildSettings) == nullptr)
        SetManager(ManagerTable::kBuildSettings, static_cast<GameManager*>(CreateDefaultManager(BuildSettings::GetClassIDStatic())));
    // Set for each test, because the settings object outlives the test and may have been changed
    // by an earlier one.
    GetBuildSettings().SetEnableDynamicBatching(true);
}

void RendererTestBase::TearDown()
{
    // Instance IDs are kept instead of pointers, so an object the test has already destroyed
    // resolves to null and is passed over.
    for (SInt32 id : m_Objects)
    {
        if (Vorna::GameObject* gameObject = PPtr<Vorna::GameObject>(id).Resolve())
            DestroyGameObjectHierarchy(gameObject);
    }
    m_Objects.clear();
    // Runs after the objects are gone, so that no entry on the pending list reaches the next test.
    Renderer::ProcessChangedTransforms();
    // Meshes go after the game objects whose mesh filters refer to them.
    for (Mesh* mesh : m_Meshes)
        RendererTest::DestroyMesh(mesh);
    m_Meshes.clear();
    // The slot is emptied first, so the manager table does not hold a scene that is being
    // destroyed.
    SetManager(ManagerTable::kScene, nullptr);
    DestroySingleObject(m_Scene);
    m_Scene = nullptr;
}

Vorna::GameObject* RendererTestBase::Keep(Vorna::GameObject* gameObject)
{
    // The object must not be null. It is returned so that creation can be wrapped in this call.
    m_Objects.push_back(gameObject->GetInstanceID());
    return gameObject;
}

void RendererTestBase::DestroyNow(Vorna::GameObject* gameObject)
{
    // The ID stays in m_Objects; TearDown copes with it because it no longer resolves.
    DestroyGameObjectHierarchy(gameObject);
}

void RecordingBatchVBO::DrawVBO(const ChannelAssigns&, uint32_t firstIndexByte, uint32_t indexCount, int topology, uint32_t,
                                uint32_t firstVertex, uint32_t vertexCount, uint32_t)
{
    // Index count first, then vertex count: 36 indices over 8 vertices read "draw 36 8".
    s_DeviceCalls.push_back(Format("draw %u %u", indexCount, vertexCount));
}

std::vector<std::string>& RecordingBatchDevice::Calls()
{
    // The list is static, so it can still be read after the device is destroyed.
    return s_DeviceCalls;
}

void RecordingBatchDevice::BeginStaticBatching(const ChannelAssigns&, bool strip)
{
    s_DeviceCalls.push_back(Format("static begin %d", strip ? 1 : 0));
}

void RecordingBatchDevice::StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const IndexUploadData&, uint32_t firstIndexByte,
                                           uint32_t indexCount)
{
    // Records the index range only; the vertex range is left out of the line.
    s_DeviceCalls.push_back(Format("static mesh %u %u", firstIndexByte, indexCount));
}

void RecordingBatchDevice::EndStaticBatching(VBO&, const Matrix4x4f&, int transformType, int triangleCount, uint32_t missingChannels,
                                             uint32_t)
{
    s_DeviceCalls.push_back(Format("static end %d %d %u", transformType, triangleCount, missingChannels));
}

void RecordingBatchDevice::BeginDynamicBatching(const ChannelAssigns&, uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices,
                                                bool strip)
{
    s_DeviceCalls.push_back(Format("dynamic begin %u %u %u %d", channelMask, maxVertices, maxIndices, strip ? 1 : 0));
}

uint32_t RecordingBatchDevice::DynamicBatchMesh(const Matrix4x4f&, const VertexUploadData&, uint32_t, uint32_t vertexCount,
                                                const IndexUploadData&, uint32_t, uint32_t indexCount)
{
    // Vertex count first here, the reverse of the "draw" line.
    s_DeviceCalls.push_back(Format("dynamic mesh %u %u", vertexCount, indexCount));
    return 0;
}

void RecordingBatchDevice::EndDynamicBatching(int transformType, int triangleCount)
{
    s_DeviceCalls.push_back(Format("dynamic end %d %d", transformType, triangleCount));
}
