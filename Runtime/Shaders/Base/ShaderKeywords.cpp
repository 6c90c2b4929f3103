#include "Runtime/Shaders/Base/ShaderKeywords.h"

#include <map>

#include "Runtime/Shaders/Base/ShaderKeywordSet.h"

namespace
{
typedef std::map<std::string, int> KeywordMap;
KeywordMap* s_Keywords = nullptr;

const char* const kBuiltinKeywords[] = {
    "SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE",
    "SHADOWS_OFF", "SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT",
    "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE", "LIGHTMAP_OFF", "LIGHTMAP_ON", "DIRLIGHTMAP_OFF",
    "DIRLIGHTMAP_ON", "VERTEXLIGHT_ON", "SOFTPARTICLES_ON", "HDR_LIGHT_PREPASS_ON",
};
}

int GetShaderKeywordIndex(const std::string& name)
{
    if (s_Keywords == nullptr)
    {
        s_Keywords = new KeywordMap();
        for (size_t i = 0; i < sizeof(kBuiltinKeywords) / sizeof(kBuiltinKeywords[0]); ++i)
            s_Keywords->insert(std::make_pair(std::string(kBuiltinKeywords[i]), (int)i));
    }
    KeywordMap::const_iterator it = s_Keywords->find(name);
    if (it != s_Keywords->end())
        return it->second;
    int index = (int)s_Keywords->size();
    if (index < kMaxShaderKeywords)
        s_Keywords->insert(std::make_pair(name, index));
    return index;
}

void CleanupShaderKeywords()
{
    delete s_Keywords;
    s_Keywords = nullptr;
}
