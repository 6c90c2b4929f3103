#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/dynamic_array.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

// The engine-core classes, Mesh and MeshUserProbe, with message tables.
void InitializeMeshTestEngine();

// Records the mesh messages it receives: "OnDidModifyMesh", "OnDidModifyMeshBounds", "OnDidModifyMeshDelete".
class MeshUserProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(MeshUserProbe, Vorna::Component, 219)
public:
    MeshUserProbe(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode), node(this) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}

    int Count(const std::string& message) const;
    std::vector<std::string> received;
    ListNode<Object> node;
};

// A vertex buffer that counts what it is given.
class RecordingVBO : public VBO
{
public:
    void UpdateVertexData(const VertexUploadData& data) override;
    void UpdateIndexData(const IndexUploadData& data) override;
    void DrawVBO(const ChannelAssigns&, uint32_t firstIndexByte, uint32_t indexCount, int topology, uint32_t triangleCount,
                 uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) override;
    void DrawCustomIndexed(const ChannelAssigns&, const void*, uint32_t, int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    bool MapVertexStream(VertexUploadData&) override { return false; }
    void UnmapVertexStream() override {}
    bool IsVertexBufferLost() const override { return lost; }
    int GetRuntimeMemorySize() const override { return 0; }

    struct Draw
    {
        uint32_t firstIndexByte, indexCount;
        int topology;
        uint32_t triangleCount, firstVertex, vertexCount, missingChannels;
    };
    int vertexUpdates = 0;
    int indexUpdates = 0;
    uint32_t lastVertexChannels = 0;
    uint32_t lastIndexCount = 0;
    // The interleaved bytes of the last vertex upload.
    std::vector<uint8_t> lastVertices;
    std::vector<Draw> draws;
    bool lost = false;
};

// The global device while alive; its buffers are RecordingVBOs.
class ScopedRecordingGfxDevice : public NullGfxDevice
{
public:
    ScopedRecordingGfxDevice() { SetGfxDevice(this); }
    ~ScopedRecordingGfxDevice() override { SetGfxDevice(nullptr); }
    VBO* CreateVBO() override;
    void DeleteVBO(VBO* vbo) override;
    int liveBuffers = 0;
};

template<class T>
std::vector<T> AsVector(const dynamic_array<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

RecordingVBO* RecordingBufferOf(const Mesh& mesh);

// The mesh's write-transfer bytes, and a new mesh read from bytes (null fields for the caller to delete).
dynamic_array<UInt8> MeshBytes(Mesh& mesh);
void ReadMeshBytes(Mesh& mesh, const dynamic_array<UInt8>& bytes);

std::vector<Vector3f> GridPositions(int width, int height);
// Two triangles per grid cell, wound the same way.
std::vector<SInt32> GridTriangles(int width, int height);
