/*
 * Supplies the mesh tests with an engine setup, a component that logs mesh messages, a recording
 * graphics device and small grid meshes. The probe's callbacks are entered in the message table
 * when its class is initialised, so InitializeMeshTestEngine has to run before a probe can hear
 * anything. The recording device hands out buffers that keep their last upload and their draws for
 * a test to inspect.
 */
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"

#include <algorithm>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

IMPLEMENT_CLASS_HAS_POSTINIT(MeshUserProbe)

namespace
{
// The message is a template argument, so each instantiation is a plain callback that still knows
// which name to record.
template<const MessageIdentifier* Message>
void RecordMeshMessage(Object* receiver, int, MessageData& data)
{
    MeshUserProbe* probe = static_cast<MeshUserProbe*>(receiver);
    // Messages without an object, or with one that is not exactly a Mesh, are left out of the
    // record.
    if (data.GetObject() != nullptr && data.GetObject()->GetClassID() == Mesh::GetClassIDStatic())
        probe->received.push_back(Message->messageName);
}

void RegisterMeshTestClasses()
{
    RegisterClass_Mesh();
    RegisterClass_MeshUserProbe();
}
} // namespace

void MeshUserProbe::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyMesh, &RecordMeshMessage<&kDidModifyMesh>, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyBounds, &RecordMeshMessage<&kDidModifyBounds>, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidDeleteMesh, &RecordMeshMessage<&kDidDeleteMesh>, 0);
}

int MeshUserProbe::Count(const std::string& message) const
{
    return int(std::count(received.begin(), received.end(), message));
}

void InitializeMeshTestEngine()
{
    InitializeGameObjectTestEngine(&RegisterMeshTestClasses);
}

void RecordingVBO::UpdateVertexData(const VertexUploadData& data)
{
    vertexUpdates++;
    lastVertexChannels = GetVertexChannelMask(data);
    // Sized anew on each upload, so no bytes of an earlier, larger one remain.
    lastVertices.assign(GetVertexDataSize(data), 0);
    if (!lastVertices.empty())
        CopyVertexChannelsInterleaved(data, lastVertices.data());
}

void RecordingVBO::UpdateIndexData(const IndexUploadData& data)
{
    indexUpdates++;
    lastIndexCount = data.indexCount;
}

void RecordingVBO::DrawVBO(const ChannelAssigns&, uint32_t firstIndexByte, uint32_t indexCount, int topology, uint32_t triangleCount,
                           uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels)
{
    draws.push_back(Draw{ firstIndexByte, indexCount, topology, triangleCount, firstVertex, vertexCount, missingChannels });
}

VBO* ScopedRecordingGfxDevice::CreateVBO()
{
    liveBuffers++;
    return new RecordingVBO();
}

void ScopedRecordingGfxDevice::DeleteVBO(VBO* vbo)
{
    if (vbo == nullptr)
        return;
    // Counted only for a real buffer, so deleting null keeps the balance with CreateVBO.
    liveBuffers--;
    delete vbo;
}

RecordingVBO* RecordingBufferOf(const Mesh& mesh)
{
    // The cast is unchecked: it holds only for a buffer that a ScopedRecordingGfxDevice created.
    return static_cast<RecordingVBO*>(mesh.GetSharedVBO());
}

dynamic_array<UInt8> MeshBytes(Mesh& mesh)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(mesh, bytes, 0);
    return bytes;
}

void ReadMeshBytes(Mesh& mesh, const dynamic_array<UInt8>& bytes)
{
    DeserializeObjectFromBytes(mesh, bytes, 0);
}

// Gives (width + 1) * (height + 1) points row by row with x running fastest, the order
// GridTriangles relies on. A height of 0 gives a single line of points.
std::vector<Vector3f> GridPositions(int width, int height)
{
    std::vector<Vector3f> positions;
    for (int y = 0; y <= height; ++y)
    {
        for (int x = 0; x <= width; ++x)
            positions.push_back(Vector3f(float(x), float(y), 0.0f));
    }
    return positions;
}

std::vector<SInt32> GridTriangles(int width, int height)
{
    std::vector<SInt32> indices;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // At width 3, cell (1, 1) has a = 1 * 4 + 1 = 5, b = 6, c = 9 and d = 10, giving
            // triangles 5 6 10 and 5 10 9.
            const SInt32 a = y * (width + 1) + x, b = a + 1, c = a + width + 1, d = c + 1;
            indices.insert(indices.end(), { a, b, d, a, d, c });
        }
    }
    return indices;
}
