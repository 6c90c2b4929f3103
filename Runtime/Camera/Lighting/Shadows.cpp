/*
 * Resolves the shadow keyword names to indices once and uses them to put the global keyword set
 * back to its no-shadow state. The table is a function-local static, so it is built on first use,
 * even if that is during another static's initialization.
 */
#include "Runtime/Camera/Lighting/Shadows.h"

#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"

namespace
{
// "SHADOWS_OFF" must stay first, because ResetShadowKeywords enables index 0 and disables the
// rest.
const char* const kShadowKeywordNames[] = {
    "SHADOWS_OFF", "SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE",
};
enum { kShadowKeywordCount = sizeof(kShadowKeywordNames) / sizeof(kShadowKeywordNames[0]) };

struct ShadowKeywords
{
    ShadowKeywords()
    {
        for (int i = 0; i < kShadowKeywordCount; i++)
            indices[i] = GetShaderKeywordIndex(kShadowKeywordNames[i]);
    }
    int indices[kShadowKeywordCount];
};

const ShadowKeywords& GetShadowKeywords()
{
    static const ShadowKeywords s_Keywords;
    return s_Keywords;
}

// Registered at start-up, in this order.
const ShadowKeywords& s_ShadowKeywordsAtStartup = GetShadowKeywords();
} // namespace

void ResetShadowKeywords()
{
    const ShadowKeywords& keywords = GetShadowKeywords();
    g_ShaderKeywords.Enable(keywords.indices[0]);
    for (int i = 1; i < kShadowKeywordCount; i++)
        g_ShaderKeywords.Disable(keywords.indices[i]);
}
