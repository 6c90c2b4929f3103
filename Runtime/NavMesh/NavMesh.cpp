/*
 * Holds baked navigation data as serialized bytes and builds the run-time mesh and its query from
 * them. Loading ends in CreateRuntimeMesh, which first tears down whatever was built before, so
 * mesh and query either both exist or are both null after it returns.
 */
#include "Runtime/NavMesh/NavMesh.h"

#include <limits.h>
#include <string.h>

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/NavMeshTileSet.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

template<class TransferFunction>
void HeightmapData::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(position, "position");
    transfer.Transfer(terrainData, "terrainData");
}

template<class TransferFunction>
void NavMesh::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_MeshData, "m_MeshData");
    transfer.Transfer(m_Heightmaps, "m_Heightmaps");
}

IMPLEMENT_OBJECT_SERIALIZE(NavMesh)
IMPLEMENT_CLASS(NavMesh)

NavMesh::NavMesh(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_MeshData(0, kMemDefault), m_QueryExtents(1.0f, 1.0f, 1.0f), m_Mesh(NULL), m_Query(NULL)
{
}

NavMesh::~NavMesh()
{
    DestroyRuntimeMesh();
}

void NavMesh::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    CreateRuntimeMesh();
}

// Replaces the bytes only; the mesh in use stays until CreateRuntimeMesh is called.
void NavMesh::SetMeshData(const UInt8* data, size_t size)
{
    m_MeshData.resize_uninitialized(size);
    if (size > 0)
        memcpy(m_MeshData.data(), data, size);
}

void NavMesh::CreateRuntimeMesh()
{
    DestroyRuntimeMesh();
    // Having no bytes is not an error, so nothing is logged.
    if (m_MeshData.empty())
        return;

    bool built = false;
    // Sizes the reader cannot take are refused like corrupt data.
    if (m_MeshData.size() <= (size_t)INT_MAX)
    {
        m_Mesh = CreateTiledNavMesh();
        if (m_Mesh != NULL && NavStatusSucceed(LoadNavMeshTileSet(m_Mesh, m_MeshData.data(), (int)m_MeshData.size())))
        {
            m_Query = CreateNavMeshQuery();
            built = m_Query != NULL && NavStatusSucceed(m_Query->Init(m_Mesh, kQueryNodeCount));
        }
    }
    // A failure can come after the mesh or the query was made, so the partial result is torn down
    // as well.
    if (!built)
    {
        ErrorString("Creating NavMesh failed");
        DestroyRuntimeMesh();
        return;
    }

    // The first tile's agent size sets the search box: radius on x and z, height on y.
    const NavMeshTile* tile = m_Mesh->GetTile(0);
    if (tile != NULL && tile->header != NULL)
        m_QueryExtents = Vector3f(tile->header->walkableRadius, tile->header->walkableHeight, tile->header->walkableRadius);
    else
        m_QueryExtents = Vector3f(1.0f, 1.0f, 1.0f);
}

void NavMesh::DestroyRuntimeMesh()
{
    // The order matters: the crowd must leave the mesh while it still exists, and the query, which
    // was initialized with the mesh, goes before it. Clearing both pointers makes a repeated call
    // do nothing.
    if (m_Mesh != NULL)
    {
        if (NavigationRuntime* runtime = GetNavigationRuntime())
            runtime->ReleaseCrowdForMesh(m_Mesh);
    }
    if (m_Query != NULL)
        DestroyNavMeshQuery(m_Query);
    if (m_Mesh != NULL)
        DestroyTiledNavMesh(m_Mesh);
    m_Query = NULL;
    m_Mesh = NULL;
}
