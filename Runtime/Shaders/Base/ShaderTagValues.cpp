#include "Runtime/Shaders/Base/ShaderTagValues.h"

#include <limits.h>
#include <stdlib.h>
#include <algorithm>

#include "Runtime/Utilities/Word.h"

const char* const kLightModeNames[kLightModeCount] = {
    "ALWAYS", "VERTEX", "VERTEXLM", "VERTEXLMRGBM", "FORWARDBASE",
    "FORWARDADD", "PREPASSBASE", "PREPASSFINAL", "SHADOWCASTER", "SHADOWCOLLECTOR",
};

namespace
{
struct QueueName
{
    const char* name;
    int queue;
};

const QueueName kQueueNames[] = {
    { "BACKGROUND", kBackgroundRenderQueue },
    { "GEOMETRY", kGeometryRenderQueue },
    { "ALPHATEST", kAlphaTestRenderQueue },
    { "TRANSPARENT", kTransparentRenderQueue },
    { "OVERLAY", kOverlayRenderQueue },
};
}

bool GetRenderQueueFromString(const std::string& value, int& queue)
{
    std::string upper(value);
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpper);
    for (size_t i = 0; i < sizeof(kQueueNames) / sizeof(kQueueNames[0]); ++i)
    {
        const std::string name(kQueueNames[i].name);
        if (upper.compare(0, name.size(), name) != 0)
            continue;
        if (upper.size() == name.size())
        {
            queue = kQueueNames[i].queue;
            return true;
        }
        const char* rest = upper.c_str() + name.size();
        char* end = nullptr;
        long offset = strtol(rest, &end, 10);
        if (end != rest)
        {
            // Clamped so that huge offsets cannot overflow.
            if (offset > INT_MAX)
                offset = INT_MAX;
            else if (offset < INT_MIN)
                offset = INT_MIN;
            long long sum = (long long)kQueueNames[i].queue + offset;
            queue = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : (int)sum);
            return true;
        }
    }
    return false;
}
