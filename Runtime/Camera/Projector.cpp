/*
 * Draws a material over the renderers inside a projector's volume by rendering their geometry
 * again. The component registers with the render manager under a queue, and Render then builds
 * three texture matrices and culls the scene against the projector's own planes. The cull calls
 * back for each renderer it finds, and the drawing happens inside that callback. A draw record on
 * Render's stack carries the shared data to the callback, so it is valid only during the cull.
 */
#include "Runtime/Camera/Projector.h"

#include <algorithm>

#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"

namespace
{
const int kGeometryQueue = 2000;

struct ProjectorDrawRecord
{
    Vorna::Material* material;
    Shader* shader;
    int subShaderIndex;
    int passCount;
    SceneCullingParameters cameraParameters;
    Matrix4x4f projection;
    Matrix4x4f distance;
    Matrix4x4f clip;
    // Same order as projection, distance and clip; an entry of -1 means the built-in matrix was
    // not found and is skipped.
    int matrixIndices[3];
};

Matrix4x4f ScaleMatrix(float x, float y, float z)
{
    Matrix4x4f m;
    m.SetScale(Vector3f(x, y, z));
    return m;
}

Matrix4x4f TranslateMatrix(float x, float y, float z)
{
    Matrix4x4f m;
    m.SetTranslate(Vector3f(x, y, z));
    return m;
}

// Rows (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1): z lands in x.
Matrix4x4f DepthToXMatrix()
{
    Matrix4x4f m;
    m.SetIdentity();
    m.Get(0, 0) = 0.0f;
    // Row 0 now reads only z, so a point at depth 0.3 gets x = 0.3 and can look up a ramp texture
    // along its u axis.
    m.Get(0, 2) = 1.0f;
    return m;
}

int ProjectorMatrixIndex(const char* name)
{
    int index = -1;
    return FindBuiltinMatrix(name, &index) ? index : -1;
}

// The tag registry ignores case, so "True" counts as well.
bool ShaderIgnoresProjectors(Vorna::Material& material)
{
    Shader* shader = material.GetShader();
    Lumaform::IntShader* compiled = shader != nullptr ? shader->GetCompiledShader() : nullptr;
    if (compiled == nullptr)
        return false;
    // The -1 test comes first so that an unset tag does not count as a match.
    const int value = compiled->GetTag(Lumaform::GetShaderTagID("IGNOREPROJECTOR"), false);
    return value != -1 && value == Lumaform::GetShaderTagID("true");
}

bool ProjectorRenderRenderer(void* userData, const SceneNode& node, const AABB& bounds)
{
    const ProjectorDrawRecord& record = *static_cast<const ProjectorDrawRecord*>(userData);
    BaseRenderer* renderer = node.renderer;
    if (renderer == nullptr)
        return false;
    // The scene query has already tested the projector's planes. This tests the camera's planes
    // and layer distances, so a renderer is drawn only if it passes both.
    if (!IntersectAABBFrustum(bounds, record.cameraParameters.cullingPlanes) ||
        Vorna::Scene::IsLayerDistanceCulled(node.layer, bounds, record.cameraParameters))
        return false;

    const RendererTransformInfo& info = renderer->GetTransformInfo();
    GfxDevice& device = GetGfxDevice();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    // This order must match matrixIndices, since one loop counter indexes both arrays.
    const Matrix4x4f* matrices[3] = {&record.projection, &record.distance, &record.clip};
    for (int i = 0; i < 3; ++i)
    {
        // With the world matrix multiplied in, the shader can apply these directly to object-space
        // positions.
        if (record.matrixIndices[i] >= 0)
            values.SetMatrixParam(record.matrixIndices[i], *matrices[i] * info.worldMatrix);
    }
    ApplyObjectMatrix(info.worldMatrix, int(info.transformType));

    for (int pass = 0; pass < record.passCount; ++pass)
    {
        const ChannelAssigns* channels = record.material->SetPassWithShader(pass, record.shader, record.subShaderIndex);
        if (channels == nullptr)
            continue;
        const int slots = renderer->GetMaterialCount();
        for (int slot = 0; slot < slots; ++slot)
        {
            // The renderer's own material is only asked whether it ignores projectors; the drawing
            // uses the projector's material. A slot without a material is still drawn.
            Vorna::Material* own = renderer->GetMaterial(slot).Resolve();
            if (own != nullptr && ShaderIgnoresProjectors(*own))
                continue;
            renderer->Render(renderer->GetSubsetIndex(slot), *channels);
        }
    }
    // The camera's own culling decides visibility; the projector only draws.
    return false;
}
} // namespace

Projector::Projector(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode)
    , m_NearClipPlane(0.1f)
    , m_FarClipPlane(100.0f)
    , m_FieldOfView(60.0f)
    , m_AspectRatio(1.0f)
    , m_Orthographic(false)
    , m_OrthographicSize(10.0f)
{
}

Projector::~Projector()
{
    // The manager was given a raw pointer to this object, so it must be taken out before the
    // memory goes away.
    RemoveFromManager();
}

void Projector::InitializeClass()
{
    // Maps the older spellings of two fields to the current ones, so data saved under the old
    // names still loads.
    RegisterFieldRename("Projector", "m_IsOrthoGraphic", "m_Orthographic");
    RegisterFieldRename("Projector", "m_OrthoGraphicSize", "m_OrthographicSize");
}

template<class TransferFunction>
void Projector::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_NearClipPlane, "m_NearClipPlane");
    transfer.Transfer(m_FarClipPlane, "m_FarClipPlane");
    transfer.Transfer(m_FieldOfView, "m_FieldOfView");
    transfer.Transfer(m_AspectRatio, "m_AspectRatio");
    transfer.Transfer(m_Orthographic, "m_Orthographic");
    // The bool takes a single byte, so the stream is aligned before the float that follows. The
    // order of these calls is the order of the serialized data.
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "m_OrthographicSize");
    transfer.Transfer(m_Material, "m_Material");
    transfer.Transfer(m_IgnoreLayers, "m_IgnoreLayers");
}

void Projector::Reset()
{
    Super::Reset();
    // These defaults repeat the constructor's, so the two must be changed together. The material
    // is left as it is.
    m_NearClipPlane = 0.1f;
    m_FarClipPlane = 100.0f;
    m_FieldOfView = 60.0f;
    m_AspectRatio = 1.0f;
    m_Orthographic = false;
    m_OrthographicSize = 10.0f;
    m_IgnoreLayers.m_Bits = 0;
}

void Projector::AddToManager()
{
    RenderManager* manager = GetRenderManagerPtr();
    if (manager == nullptr)
        return;
    // Removing first means a repeated call moves the projector to its new queue and does not list
    // it twice.
    manager->RemoveRenderable(this);
    Vorna::Material* material = m_Material.Resolve();
    int queue = material != nullptr ? material->GetRenderQueue() : kDefaultProjectorQueue;
    // The plain geometry queue is treated like having no material, so 2000 becomes the default
    // projector queue, while 2500 is kept.
    if (queue == kGeometryQueue)
        queue = kDefaultProjectorQueue;
    manager->AddRenderable(this, queue);
}

void Projector::RemoveFromManager()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RemoveRenderable(this);
}

void Projector::GetClipPlanes(float& nearPlane, float& farPlane) const
{
    nearPlane = m_NearClipPlane;
    farPlane = m_FarClipPlane;
    if (m_Orthographic)
        return;
    // A perspective projection needs a near plane above zero and a far plane beyond it. Near 0 and
    // far 0 become 0.01 and 0.02. Orthographic values are returned as they were set.
    nearPlane = std::max(nearPlane, 0.01f);
    if (farPlane < nearPlane + 0.01f)
        farPlane = nearPlane + 0.01f;
}

Matrix4x4f Projector::GetProjectionMatrix() const
{
    float nearPlane, farPlane;
    GetClipPlanes(nearPlane, farPlane);
    Matrix4x4f matrix;
    if (m_Orthographic)
    {
        // The size is half the height of the volume: size 10 with aspect 2 spans -20 to 20 across
        // and -10 to 10 up.
        const float height = m_OrthographicSize;
        const float width = m_OrthographicSize * m_AspectRatio;
        matrix.SetOrtho(-width, width, -height, height, nearPlane, farPlane);
    }
    else
        matrix.SetPerspective(m_FieldOfView, m_AspectRatio, nearPlane, farPlane);
    return matrix;
}

void Projector::GetTextureMatrices(Matrix4x4f& projection, Matrix4x4f& distance, Matrix4x4f& clip) const
{
    Matrix4x4f view;
    view.SetIdentity();
    Vorna::GameObject* gameObject = const_cast<Projector*>(this)->GetGameObject();
    // The object's scale is left out, so scaling it does not stretch the projection. Without a
    // transform the view stays identity.
    if (Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr)
        view = transform->GetInverseWorldMatrixWithoutScale();
    float nearPlane, farPlane;
    GetClipPlanes(nearPlane, farPlane);
    // Reads from right to left: world to projector space, z flipped because the projection looks
    // down negative z, then projection. The last scale and shift turn -1..1 into the texture range
    // 0..1, so -1 gives 0 and 0 gives 0.5.
    projection = TranslateMatrix(0.5f, 0.5f, 0.0f) * ScaleMatrix(0.5f, 0.5f, 1.0f) * GetProjectionMatrix() * ScaleMatrix(1.0f, 1.0f, -1.0f) * view;
    // Depth as a fraction of the far distance: with far at 100, a point 25 units ahead gets 0.25.
    const float inverseFar = 1.0f / farPlane;
    distance = DepthToXMatrix() * ScaleMatrix(inverseFar, inverseFar, inverseFar) * view;
    // Depth as a fraction of the range between the planes: with near 10 and far 110, depth 60
    // gives (60 - 10) / 100 = 0.5.
    const float k = 1.0f / (farPlane - nearPlane);
    clip = DepthToXMatrix() * ScaleMatrix(k, k, k) * TranslateMatrix(-nearPlane, -nearPlane, -nearPlane) * view;
}

void Projector::Render()
{
    Vorna::Material* material = m_Material.Resolve();
    RenderManager* manager = GetRenderManagerPtr();
    Camera* camera = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    Vorna::GameObject* gameObject = GetGameObject();
    Vorna::Scene* scene = Vorna::GetScenePtr();
    if (material == nullptr || camera == nullptr || gameObject == nullptr || scene == nullptr)
        return;
    const UInt32 layer = gameObject->GetLayer();
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. The
    // projector's own layer decides here whether the camera shows it.
    if (layer >= 32 || (camera->GetCullingMask() & (1u << layer)) == 0)
        return;
    Transform* transform = gameObject->QueryComponent<Transform>();
    if (transform == nullptr)
        return;

    ProjectorDrawRecord record;
    GetTextureMatrices(record.projection, record.distance, record.clip);
    record.material = material;
    record.shader = material->GetShader();
    record.subShaderIndex = 0;
    record.passCount = material->GetPassCount();
    static const int s_Indices[3] = {ProjectorMatrixIndex("_Projector"), ProjectorMatrixIndex("_ProjectorDistance"),
                                     ProjectorMatrixIndex("_ProjectorClip")};
    std::copy(s_Indices, s_Indices + 3, record.matrixIndices);
    camera->CalculateCullingParameters(record.cameraParameters, false);

    GfxDevice& device = GetGfxDevice();
    // The callback applies object matrices to the device, so view and world are saved here and
    // restored after the cull.
    const Matrix4x4f savedView = device.GetViewMatrix();
    const Matrix4x4f savedWorld = device.GetWorldMatrix();

    // A copy, because the query needs the projector's planes while the record must keep the
    // camera's for the callback's test.
    SceneCullingParameters query = record.cameraParameters;
    ExtractProjectionPlanes(GetProjectionMatrix() * ScaleMatrix(1.0f, 1.0f, -1.0f) * transform->GetInverseWorldMatrixWithoutScale(),
                            query.cullingPlanes);
    // The ignored layers are inverted into a mask of wanted ones: bits 0 keeps each layer, and
    // bits 4 leaves out layer 2.
    query.cullingMask = ~m_IgnoreLayers.m_Bits;
    // Layer distances are off in the query because the callback checks them with the camera's
    // parameters.
    query.layerCull = kLayerCullNone;
    scene->CullScene(query, &ProjectorRenderRenderer, &record, &camera->GetIntermediateRenderers());

    device.SetViewMatrix(savedView);
    device.SetWorldMatrix(savedWorld);
}

IMPLEMENT_CLASS_HAS_INIT(Projector)
IMPLEMENT_OBJECT_SERIALIZE(Projector)
