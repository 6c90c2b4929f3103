/*
 * Holds the program-wide occlusion kit that GetOcclusionKit returns and SetOcclusionKit replaces.
 * Until a kit is set, a built-in one answers that there is no data and hides nothing, so callers
 * need no null check on the kit itself.
 */
#include "Platform/OcclusionKit/OcclusionKit.h"

namespace
{
class NoDataOcclusionKit : public OcclusionKit
{
public:
    OcclusionData* CreateData(const uint8_t*, size_t) override { return nullptr; }
    void ReleaseData(OcclusionData*) override {}
    size_t GetDataSize(const OcclusionData*) override { return 0; }
    void CopyData(const OcclusionData*, uint8_t*) override {}
    int GetObjectCount(const OcclusionData*) override { return 0; }
    int GetObjectUserIndex(const OcclusionData*, int) override { return -1; }
    int GetGateCount(const OcclusionData*) override { return 0; }
    int GetGateUserIndex(const OcclusionData*, int) override { return -1; }
    OcclusionQuery* CreateQuery(OcclusionData*) override { return nullptr; }
    void ReleaseQuery(OcclusionQuery*) override {}
    void SetGateStates(OcclusionQuery*, uint32_t*) override {}
    OcclusionBuffer* CreateBuffer() override { return nullptr; }
    void ReleaseBuffer(OcclusionBuffer*) override {}
    void AttachBuffer(OcclusionQuery*, OcclusionBuffer*) override {}
    void DetachBuffer(OcclusionQuery*) override {}
    int QueryVisibility(OcclusionQuery*, uint32_t, int32_t*, int, const OcclusionCamera&) override { return 0; }
    bool AreObjectsFrustumTested(const OcclusionQuery*) override { return false; }
    // Without occlusion data each box counts as visible, so nothing is hidden by mistake.
    bool IsBoxVisible(const OcclusionBuffer*, const float*, const float*) override { return true; }
};

NoDataOcclusionKit s_PlatformKit;
OcclusionKit* s_Kit = &s_PlatformKit;
} // namespace

OcclusionKit& GetOcclusionKit()
{
    return *s_Kit;
}

// Only the pointer is kept and nothing is deleted, so the caller's kit must outlive its use here;
// null goes back to the built-in kit. References taken earlier from GetOcclusionKit still refer to
// the previous kit.
void SetOcclusionKit(OcclusionKit* kit)
{
    s_Kit = kit != nullptr ? kit : &s_PlatformKit;
}
