#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

class NavMeshQuery;
class QueryFilter;

// The nearest wall segments around a centre, nearest first.
class LocalBoundary
{
public:
    enum
    {
        kMaxSegments = 8,
    };

    struct Segment
    {
        float s[6];
        // Squared horizontal distance to the centre.
        float d;
        // 1 for a border of the mesh, 0 for a portal into a polygon the filter refuses.
        unsigned char flag;
    };

    LocalBoundary();

    // Centre far away (all coordinates the largest float), no segments.
    void Reset();
    void Update(PolyRef ref, const float* pos, float collisionQueryRange, NavMeshQuery* navQuery,
                const QueryFilter* filter);
    void AddSegment(float dist, const float* s, unsigned char flag);

    const float* GetCenter() const { return m_Center; }
    int GetSegmentCount() const { return m_NSegs; }
    const Segment& GetSegment(int i) const { return m_Segs[i]; }

private:
    float m_Center[3];
    Segment m_Segs[kMaxSegments];
    int m_NSegs;
};
