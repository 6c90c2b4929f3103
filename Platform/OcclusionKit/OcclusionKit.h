#pragma once

#include <stddef.h>
#include <stdint.h>

// Baked potentially-visible-set data and its queries. The kit's objects are opaque to callers.
struct OcclusionData;
struct OcclusionQuery;
struct OcclusionBuffer;

// One view as the visibility query sees it; planes are (nx, ny, nz, d), inside where n . p + d >= 0.
struct OcclusionCamera
{
    const float* extraPlanes;
    int extraPlaneCount;
    float worldToClip[16];
    float position[3];
};

class OcclusionKit
{
public:
    virtual ~OcclusionKit() {}

    // Null when the bytes are unusable.
    virtual OcclusionData* CreateData(const uint8_t* bytes, size_t size) = 0;
    virtual void ReleaseData(OcclusionData* data) = 0;
    virtual size_t GetDataSize(const OcclusionData* data) = 0;
    virtual void CopyData(const OcclusionData* data, uint8_t* destination) = 0;
    virtual int GetObjectCount(const OcclusionData* data) = 0;
    virtual int GetObjectUserIndex(const OcclusionData* data, int object) = 0;
    virtual int GetGateCount(const OcclusionData* data) = 0;
    virtual int GetGateUserIndex(const OcclusionData* data, int gate) = 0;

    virtual OcclusionQuery* CreateQuery(OcclusionData* data) = 0;
    virtual void ReleaseQuery(OcclusionQuery* query) = 0;
    // The buffer holds one bit per gate in whole 32-bit words; later queries honour it.
    virtual void SetGateStates(OcclusionQuery* query, uint32_t* gateBits) = 0;

    virtual OcclusionBuffer* CreateBuffer() = 0;
    virtual void ReleaseBuffer(OcclusionBuffer* buffer) = 0;
    virtual void AttachBuffer(OcclusionQuery* query, OcclusionBuffer* buffer) = 0;
    virtual void DetachBuffer(OcclusionQuery* query) = 0;

    // Writes the indices of the objects that may be visible (at most capacity); returns their count.
    virtual int QueryVisibility(OcclusionQuery* query, uint32_t mode, int32_t* visible, int capacity, const OcclusionCamera& camera) = 0;
    // Whether the listed objects are already tested against the view's planes.
    virtual bool AreObjectsFrustumTested(const OcclusionQuery* query) = 0;
    // After a query with the buffer attached: whether the box may be visible in that view.
    virtual bool IsBoxVisible(const OcclusionBuffer* buffer, const float minimum[3], const float maximum[3]) = 0;

    static void SetGateState(uint32_t* gateBits, int gate, bool open)
    {
        const uint32_t bit = 1u << (gate & 31);
        if (open)
            gateBits[gate >> 5] |= bit;
        else
            gateBits[gate >> 5] &= ~bit;
    }
};

// The platform's kit: it reads no baked data, so scenes cull by their frusta alone.
OcclusionKit& GetOcclusionKit();
// Null goes back to the platform's kit.
void SetOcclusionKit(OcclusionKit* kit);
