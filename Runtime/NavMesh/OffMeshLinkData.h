#pragma once

#include "Runtime/Math/Vector3.h"

// An agent's current off-mesh link as scripts see it; all zero when it is on none.
struct OffMeshLinkData
{
    int valid;
    int activated;
    int linkInstanceID;
    int linkType;
    Vector3f startPos;
    Vector3f endPos;
};

static_assert(sizeof(OffMeshLinkData) == 40, "OffMeshLinkData is the 40-byte script record");
