/*
 * Unpacks a serialized set of navigation tiles into a mesh. The fixed header is checked first, its
 * parameters and entry count then size the mesh through Init, and after that a running offset
 * walks the entries, each an 8-byte reference and size with its blob behind it. A failure partway
 * returns at once: tiles added before it stay in the mesh and the loaded count is not updated.
 */
#include "Runtime/NavMesh/Recast/NavMeshTileSet.h"

#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstdint>
#include <cstring>

namespace
{
const int kEntryHeaderSize = 8;
}

NavStatus LoadNavMeshTileSet(TiledNavMesh* mesh, const unsigned char* data, int dataSize)
{
    if (!mesh || !data || dataSize < static_cast<int>(sizeof(NavMeshTileSet)))
        return kNavFailure | kNavInvalidParam;

    NavMeshTileSet header;
    std::memcpy(&header, data, sizeof(header));
    if (header.magic != static_cast<unsigned int>(kNavMeshSetMagic))
        return kNavFailure | kNavWrongMagic;
    if (header.version != kNavMeshSetVersion)
        return kNavFailure | kNavWrongVersion;

    if (header.tileCount == 0)
    {
        mesh->SetLoadedTileCount(0);
        return kNavSuccess;
    }
    // Every entry takes at least its 8 header bytes, which bounds the count before anything is allocated.
    const int64_t remaining = int64_t(dataSize) - int64_t(sizeof(NavMeshTileSet));
    // With dataSize 60, 20 bytes remain after the 40-byte header, so a count of 3 (24 bytes) is
    // refused. The 64-bit product cannot overflow.
    if (header.tileCount < 0 || int64_t(header.tileCount) * kEntryHeaderSize > remaining)
        return kNavFailure | kNavInvalidParam;

    const NavStatus status = mesh->Init(header.params, header.tileCount);
    if (NavStatusFailed(status))
        return status;

    int64_t offset = sizeof(NavMeshTileSet);
    for (int i = 0; i < header.tileCount; ++i)
    {
        if (int64_t(dataSize) - offset < kEntryHeaderSize)
            return kNavFailure | kNavInvalidParam;
        PolyRef tileRef;
        int tileSize;
        // Blobs have arbitrary lengths, so an entry may start unaligned and is copied out, not
        // read through a cast pointer.
        std::memcpy(&tileRef, data + offset, sizeof(tileRef));
        std::memcpy(&tileSize, data + offset + 4, sizeof(tileSize));
        offset += kEntryHeaderSize;
        if (!tileRef || !tileSize)
            continue;
        if (tileSize < 0 || int64_t(tileSize) > int64_t(dataSize) - offset)
            return kNavFailure | kNavInvalidParam;

        unsigned char* tileData = static_cast<unsigned char*>(NavAlloc(size_t(tileSize)));
        if (!tileData)
            return kNavFailure | kNavOutOfMemory;
        std::memcpy(tileData, data + offset, size_t(tileSize));
        offset += tileSize;

        const NavStatus added = AddNavMeshTile(mesh, tileData, tileSize, kTileFreeData, tileRef, nullptr);
        if (NavStatusFailed(added))
        {
            // The mesh owns the blob only once the tile is in, so a refused one is freed here.
            NavFree(tileData);
            return added;
        }
    }

    mesh->SetLoadedTileCount(header.tileCount);
    return kNavSuccess;
}
