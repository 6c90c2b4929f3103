#pragma once

#include <stdint.h>
#include <vector>

#include "Platform/OcclusionKit/OcclusionKit.h"

// An occlusion kit reading a small format of the tests' own: "TOCC", object count, gate count (32-bit
// each), per object its user index and the gate it sits behind (-1 none), per gate its user index,
// an already-tested byte and a depth: boxes starting beyond it are hidden. The query lists, in order,
// the objects whose gate is open or that have none. Installed while alive.
class TestOcclusionKit : public OcclusionKit
{
public:
    struct Object
    {
        int32_t userIndex;
        int32_t gate;
    };
    static std::vector<uint8_t> Encode(const std::vector<Object>& objects, const std::vector<int32_t>& gates, bool frustumTested,
                                       float hiddenBeyondZ);

    TestOcclusionKit() { SetOcclusionKit(this); }
    ~TestOcclusionKit() override { SetOcclusionKit(nullptr); }

    OcclusionData* CreateData(const uint8_t* bytes, size_t size) override;
    void ReleaseData(OcclusionData* data) override;
    size_t GetDataSize(const OcclusionData* data) override;
    void CopyData(const OcclusionData* data, uint8_t* destination) override;
    int GetObjectCount(const OcclusionData* data) override;
    int GetObjectUserIndex(const OcclusionData* data, int object) override;
    int GetGateCount(const OcclusionData* data) override;
    int GetGateUserIndex(const OcclusionData* data, int gate) override;
    OcclusionQuery* CreateQuery(OcclusionData* data) override;
    void ReleaseQuery(OcclusionQuery* query) override;
    void SetGateStates(OcclusionQuery* query, uint32_t* gateBits) override;
    OcclusionBuffer* CreateBuffer() override;
    void ReleaseBuffer(OcclusionBuffer* buffer) override;
    void AttachBuffer(OcclusionQuery* query, OcclusionBuffer* buffer) override;
    void DetachBuffer(OcclusionQuery* query) override;
    int QueryVisibility(OcclusionQuery* query, uint32_t mode, int32_t* visible, int capacity, const OcclusionCamera& camera) override;
    bool AreObjectsFrustumTested(const OcclusionQuery* query) override;
    bool IsBoxVisible(const OcclusionBuffer* buffer, const float minimum[3], const float maximum[3]) override;

    // What the scene did with the kit.
    int liveData = 0;
    int liveQueries = 0;
    int liveBuffers = 0;
    int queries = 0;
    uint32_t lastMode = 0;
    int lastExtraPlanes = 0;
};
