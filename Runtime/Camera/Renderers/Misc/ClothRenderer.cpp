/*
 * Takes the arrays a cloth simulation publishes, copies them into a vertex and index buffer and
 * draws them as triangles. Connecting a cloth marks the bounds stale, so the next
 * UpdateTransformInfo refreshes the arrays and recomputes the box. Render compares the channels a
 * draw needs with those uploaded earlier before it reuses the buffer. The visibility callbacks act
 * on the simulation only through the cloth's sleep count.
 */
#include "Runtime/Camera/Renderers/Misc/ClothRenderer.h"

#include <algorithm>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Renderers/Misc/ClothRenderSource.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

namespace
{
const uint32_t kClothPositionBit = 1u << kShaderChannelVertex;
const uint32_t kClothNormalBit = 1u << kShaderChannelNormal;
const uint32_t kClothColorBit = 1u << kShaderChannelColor;
const int kDynamicVertexStream = 1;

// The upload data borrows the vector's memory, so the array must not be resized between this call
// and UpdateVertexData.
template<class T>
void SetClothChannel(VertexUploadData& data, int channel, std::vector<T>& array)
{
    data.channelData[channel] = array.empty() ? nullptr : array.data();
    data.channelStrides[channel] = sizeof(T);
}
} // namespace

namespace
{
// Reached through the function pointer that the constructor installs. A cloth whose game object
// has no ClothRenderer simply stays unconnected.
void ConnectClothToRenderer(ClothRenderSource& cloth, Vorna::GameObject& gameObject)
{
    if (ClothRenderer* renderer = gameObject.QueryComponent<ClothRenderer>())
        renderer->SetCloth(&cloth);
}
}

// The bounds start stale, so the first UpdateTransformInfo computes them. Every instance stores
// the same function pointer, so constructing several changes nothing.
ClothRenderer::ClothRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererCloth, label, mode), m_VBO(nullptr), m_UploadedChannels(0), m_MissingChannels(0), m_ClothBounds(AABB::zero),
      m_PauseWhenNotVisible(1), m_Paused(0), m_BoundsStale(1), m_Cloth(nullptr)
{
    ClothRenderSource::connectToRenderer = &ConnectClothToRenderer;
}

ClothRenderer::~ClothRenderer()
{
    // The cloth's rendererLink points at m_Cloth inside this object. It has to be cleared here, or
    // a cloth that outlives the renderer would later write null into freed memory.
    SetCloth(nullptr);
    if (m_VBO != nullptr && IsGfxDevice())
        GetGfxDevice().DeleteVBO(m_VBO);
    m_VBO = nullptr;
}

template<class TransferFunction>
void ClothRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    bool pause = m_PauseWhenNotVisible != 0;
    transfer.Transfer(pause, "m_PauseWhenNotVisible");
    m_PauseWhenNotVisible = pause ? 1 : 0;
    transfer.Align();
}

IMPLEMENT_CLASS(ClothRenderer)
IMPLEMENT_OBJECT_SERIALIZE(ClothRenderer)

void ClothRenderer::Reset()
{
    Super::Reset();
    m_PauseWhenNotVisible = 1;
}

// An existing buffer is kept on a repeated awake. Clearing the uploaded mask makes the next Render
// upload, because the mask it requests contains at least the position bit.
void ClothRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (m_VBO == nullptr && IsGfxDevice())
    {
        m_VBO = GetGfxDevice().CreateVBO();
        if (m_VBO != nullptr)
            m_VBO->SetMappedIndexBuffer(kDynamicVertexStream);
    }
    m_UploadedChannels = 0;
    m_MissingChannels = 0;
}

void ClothRenderer::UpdateClothBounds()
{
    if (m_Cloth != nullptr && m_Cloth->simulatedVertexCount > 0 && !m_Cloth->positions.empty())
    {
        // Takes the smaller of the two counts so that the loop stays inside the array: with 100
        // simulated vertices but 80 positions, 80 are read.
        const size_t count = std::min<size_t>(m_Cloth->simulatedVertexCount, m_Cloth->positions.size());
        MinMaxAABB box(m_Cloth->positions[0], m_Cloth->positions[0]);
        for (size_t i = 1; i < count; ++i)
            box.Encapsulate(m_Cloth->positions[i]);
        m_ClothBounds = AABB(box);
    }
    else
        m_ClothBounds = AABB::zero;
    MarkBoundsDirty();
    m_BoundsStale = 0;
}

void ClothRenderer::UpdateClothMesh()
{
    if (m_Cloth != nullptr)
    {
        // The refresh must come before UpdateClothBounds, which reads the positions it fills in.
        m_Cloth->RefreshRenderData();
        m_Cloth->hasNewData = false;
    }
    UpdateClothBounds();
}

void ClothRenderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    // The vertices are already in world space, so the game object's own matrix must not be applied
    // to them a second time.
    info.worldMatrix.SetIdentity();
    info.transformType = kNoScaleTransform;
    info.invScale = 1.0f;
    if (m_BoundsStale)
        UpdateClothMesh();
    info.worldAABB = m_ClothBounds;
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    info.localAABB = transform != nullptr ? TransformAABBByMatrix(m_ClothBounds, transform->GetInverseWorldMatrixWithoutScale()) : m_ClothBounds;
}

// Sends all arrays again, not just the changed ones. An optional array is used only if it has one
// entry per position; otherwise its bit goes into m_MissingChannels, which Render hands to the
// draw call.
void ClothRenderer::UploadClothMesh(uint32_t requested)
{
    if (m_Cloth == nullptr || m_VBO == nullptr)
        return;
    ClothRenderSource& cloth = *m_Cloth;
    const size_t count = cloth.positions.size();
    VertexUploadData data;
    data.vertexSize = 0;
    data.vertexCount = uint32_t(count);
    data.channelFormats[kShaderChannelColor] = 7;
    m_MissingChannels = 0;
    SetClothChannel(data, kShaderChannelVertex, cloth.positions);
    // Normals are supplied whenever they fit, but count as missing only if the draw asked for
    // them.
    if (cloth.normals.size() == count)
        SetClothChannel(data, kShaderChannelNormal, cloth.normals);
    else
        m_MissingChannels |= kClothNormalBit & requested;
    if (requested & (1u << kShaderChannelTexCoord0))
    {
        if (cloth.uv.size() == count)
            SetClothChannel(data, kShaderChannelTexCoord0, cloth.uv);
        else
            m_MissingChannels |= 1u << kShaderChannelTexCoord0;
    }
    if (requested & (1u << kShaderChannelTexCoord1))
    {
        if (cloth.uv2.size() == count)
            SetClothChannel(data, kShaderChannelTexCoord1, cloth.uv2);
        else
            m_MissingChannels |= 1u << kShaderChannelTexCoord1;
    }
    if (requested & (1u << kShaderChannelTangent))
    {
        if (cloth.tangents.size() == count)
            SetClothChannel(data, kShaderChannelTangent, cloth.tangents);
        else
            m_MissingChannels |= 1u << kShaderChannelTangent;
    }
    if (requested & kClothColorBit)
    {
        // Padding with white comes before the channel is set, since a resize can move the array.
        // Colours are therefore never reported missing.
        if (cloth.colors.size() != count)
            cloth.colors.resize(count, ColorRGBA32(255, 255, 255, 255));
        SetClothChannel(data, kShaderChannelColor, cloth.colors);
    }
    // Records what was requested, including channels the cloth could not supply. Otherwise Render
    // would upload again on each draw for a channel that stays missing.
    m_UploadedChannels = requested;
    m_VBO->UpdateVertexData(data);
    IndexUploadData indices;
    indices.indices = cloth.indices.empty() ? nullptr : cloth.indices.data();
    indices.indexSize = 2;
    indices.indexCount = uint32_t(cloth.indices.size());
    m_VBO->UpdateIndexData(indices);
}

void ClothRenderer::Render(int, const ChannelAssigns& channels)
{
    if (m_Cloth == nullptr || m_VBO == nullptr || !IsGfxDevice())
        return;
    ClothRenderSource& cloth = *m_Cloth;
    if (cloth.simulatedVertexCount == 0 && !cloth.hasNewData)
        return;
    const uint32_t requested = channels.GetSourceMap() | kClothPositionBit;
    // The buffer is reusable if it covers every requested bit: an uploaded mask of 5 serves a
    // request for 4, but a request for 6 leaves bit 2 uncovered and causes an upload.
    if ((m_UploadedChannels & requested) == requested)
    {
        if (cloth.hasNewData)
        {
            UpdateClothMesh();
            UploadClothMesh(requested);
        }
        else if (m_VBO->IsVertexBufferLost())
            UploadClothMesh(requested);
    }
    else
    {
        if (cloth.hasNewData)
            UpdateClothMesh();
        UploadClothMesh(requested);
    }
    if (const MaterialPropertyBlock* properties = GetCustomPropertiesIfAny())
        GetGfxDevice().SetMaterialProperties(*properties);
    // Three indices make a triangle, so 300 indices draw 100 triangles.
    m_VBO->DrawVBO(channels, 0, cloth.indexCount, kPrimitiveTriangles, cloth.indexCount / 3, 0, cloth.vertexCount, m_MissingChannels);
}

void ClothRenderer::BecameInvisible()
{
    Renderer::BecameInvisible();
    // m_Paused limits this renderer to one increment until it is seen again, so repeated calls
    // cannot pile up sleep counts.
    if (m_PauseWhenNotVisible && !m_Paused && m_Cloth != nullptr)
    {
        m_Paused = 1;
        m_Cloth->sleepCount++;
    }
}

void ClothRenderer::BecameVisible()
{
    Renderer::BecameVisible();
    // Tests m_Paused rather than the setting, so a cloth put to sleep here is still released if
    // pausing was switched off in the meantime.
    if (m_Paused)
    {
        m_Paused = 0;
        if (m_Cloth != nullptr && m_Cloth->sleepCount > 0)
            m_Cloth->sleepCount--;
    }
}
