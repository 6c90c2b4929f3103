/*
 * Maps tag text to small integer ids and back through two shared containers, a map for lookup by
 * text and a vector for lookup by id, which grow together.
 */
#include "Runtime/Shaders/lumaform/ShaderTags.h"

#include <map>
#include <vector>

#include "Runtime/Utilities/Word.h"

namespace
{
struct CaseInsensitiveLess
{
    bool operator()(const std::string& a, const std::string& b) const { return StrICmp(a, b) < 0; }
};

typedef std::map<std::string, int, CaseInsensitiveLess> TagMap;
TagMap s_Tags;
std::vector<std::string> s_TagNames;
}

int Lumaform::GetShaderTagID(const std::string& tag)
{
    TagMap::const_iterator it = s_Tags.find(tag);
    if (it != s_Tags.end())
        return it->second;
    // The map size equals the index push_back fills below, so both containers must gain each new
    // tag.
    int id = (int)s_Tags.size();
    s_Tags.insert(std::make_pair(tag, id));
    s_TagNames.push_back(tag);
    return id;
}

std::string Lumaform::GetShaderTagName(int id)
{
    if (id < 0 || id >= (int)s_TagNames.size())
        return "<unknown tag>";
    return s_TagNames[id];
}

void Lumaform::CleanupShaderTags()
{
    s_Tags.clear();
    s_TagNames.clear();
}
