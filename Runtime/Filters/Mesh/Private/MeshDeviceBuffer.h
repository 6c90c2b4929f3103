#pragma once

#include "Runtime/Filters/Mesh/Mesh.h"

// A mesh's mirror on the device: the shared vertex buffer it keeps current, and the vertex and index
// data it uploads in the device's channel layout.
class MeshDeviceBuffer
{
public:
    explicit MeshDeviceBuffer(Mesh& mesh);

    VBO* GetUpdatedVBO(uint32_t requestedChannels, uint32_t& missingChannels);
    bool CopyToVBO(uint32_t channelMask, uint32_t& missingChannels, VBO& target);
    void PrepareChannelsForDevice(uint32_t channelMask);
    void FillVertexUploadData(VertexUploadData& data, uint32_t channelMask, uint32_t& missingChannels);
    void GetIndexUploadData(IndexUploadData& data) const;

private:
    Mesh& m_Mesh;
};
