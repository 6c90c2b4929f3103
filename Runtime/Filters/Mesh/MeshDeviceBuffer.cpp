#include "Runtime/Filters/Mesh/Private/MeshDeviceBuffer.h"

#include "Runtime/Filters/Mesh/Mesh.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

MeshDeviceBuffer::MeshDeviceBuffer(Mesh& mesh) : m_Mesh(mesh)
{
}

VBO* MeshDeviceBuffer::GetUpdatedVBO(uint32_t requestedChannels, uint32_t& missingChannels)
{
    missingChannels = 0;
    if (m_Mesh.m_IndexBuffer.empty() || m_Mesh.m_VBO == nullptr)
        return nullptr;
    const uint32_t requested = requestedChannels != 0 ? requestedChannels : uint32_t(kVertexChannelMaskPosition);
    const uint32_t wanted = m_Mesh.m_VBOChannels | requested;
    if (!m_Mesh.m_VerticesDirty && !m_Mesh.m_IndicesDirty && wanted == m_Mesh.m_VBOChannels && !m_Mesh.m_VBO->IsVertexBufferLost())
    {
        missingChannels = m_Mesh.m_VBOMissingChannels & requested;
        return m_Mesh.m_VBO;
    }
    VertexUploadData vertices;
    uint32_t missing = 0;
    FillVertexUploadData(vertices, wanted, missing);
    if (m_Mesh.m_VerticesDirty || wanted != m_Mesh.m_VBOChannels)
        m_Mesh.m_VBO->UpdateVertexData(vertices);
    IndexUploadData indices;
    GetIndexUploadData(indices);
    if (m_Mesh.m_IndicesDirty)
        m_Mesh.m_VBO->UpdateIndexData(indices);
    m_Mesh.m_VBOChannels = wanted;
    m_Mesh.m_VerticesDirty = 0;
    m_Mesh.m_IndicesDirty = 0;
    m_Mesh.m_VBOMissingChannels = missing;
    missingChannels = missing & requested;
    return m_Mesh.m_VBO;
}

bool MeshDeviceBuffer::CopyToVBO(uint32_t channelMask, uint32_t& missingChannels, VBO& target)
{
    missingChannels = 0;
    if (m_Mesh.m_IndexBuffer.empty())
        return false;
    VertexUploadData vertices;
    FillVertexUploadData(vertices, channelMask, missingChannels);
    target.UpdateVertexData(vertices);
    IndexUploadData indices;
    GetIndexUploadData(indices);
    target.UpdateIndexData(indices);
    return true;
}

void MeshDeviceBuffer::PrepareChannelsForDevice(uint32_t channelMask)
{
    const uint32_t current = m_Mesh.m_VertexData.GetChannelMask();
    const uint32_t added = channelMask & ~current & (kVertexChannelMaskColor | kVertexChannelMaskTexCoord1);
    if (added == 0)
        return;
    m_Mesh.ChangeChannels(current | added);
    m_Mesh.FillDefaultChannels(0, m_Mesh.m_VertexData.GetVertexCount(), added);
}

void MeshDeviceBuffer::FillVertexUploadData(VertexUploadData& data, uint32_t channelMask, uint32_t& missingChannels)
{
    PrepareChannelsForDevice(channelMask);
    const VertexData& vd = m_Mesh.m_VertexData;
    missingChannels = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        data.channelData[c] = nullptr;
        data.channelStrides[c] = 0;
        data.channelFormats[c] = c == kShaderChannelColor ? 7 : 0;
    }
    data.vertexSize = vd.GetVertexSize();
    memcpy(data.streams, vd.GetStreams(), sizeof(data.streams));
    data.vertexCount = vd.GetVertexCount();
    const int order[kShaderChannelCount] = { kShaderChannelVertex, kShaderChannelTangent, kShaderChannelNormal,
                                             kShaderChannelTexCoord0, kShaderChannelTexCoord1, kShaderChannelColor };
    for (int c : order)
    {
        if (!(channelMask & (1u << c)))
            continue;
        if (vd.HasChannel(c) && vd.GetDataPtr() != nullptr)
        {
            data.channelData[c] = vd.GetDataPtr() + vd.GetChannel(c).offset;
            data.channelStrides[c] = vd.GetChannel(c).stride;
        }
        else
            missingChannels |= 1u << c;
    }
}

void MeshDeviceBuffer::GetIndexUploadData(IndexUploadData& data) const
{
    data.indices = m_Mesh.m_IndexBuffer.empty() ? nullptr : m_Mesh.m_IndexBuffer.data();
    data.indexSize = 2;
    data.indexCount = uint32_t(m_Mesh.m_IndexBuffer.size() / 2);
}
