#include "Runtime/Shaders/Base/FastPropertyName.h"

#include <string.h>
#include <map>

#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

namespace
{
struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return strcmp(a, b) < 0; }
};

typedef std::map<const char*, int, CStringLess> NameMap;
NameMap* s_Names = nullptr;
int s_NextIndex = 0;
}

void FastPropertyName::Init(const char* name)
{
    if (name == nullptr)
    {
        index = -1;
        return;
    }
    if (s_Names == nullptr)
    {
        BuildBuiltinParamNameLists();
        s_Names = new NameMap();
    }
    NameMap::const_iterator it = s_Names->find(name);
    if (it != s_Names->end())
    {
        index = it->second;
        return;
    }
    int builtin;
    if (FindBuiltinVector(name, &builtin))
        index = builtin | kBuiltinVectorMask;
    else if (FindBuiltinMatrix(name, &builtin))
        index = (int)(builtin | kBuiltinMatrixMask);
    else if (FindBuiltinTexture(name, &builtin))
        index = (int)(builtin | kBuiltinTextureMask);
    else
        index = s_NextIndex++;

    size_t length = strlen(name);
    char* copy = new char[length + 1];
    memcpy(copy, name, length + 1);
    s_Names->insert(std::make_pair((const char*)copy, index));
}

const char* FastPropertyName::GetName() const
{
    if (index == -1)
        return "<noninit>";
    int low = index & kIndexMask;
    // Built-in indices outside their tables were never handed out.
    switch ((unsigned)index & kBuiltinKindMask)
    {
        case kBuiltinTextureMask: return low < kShaderBuiltinTextureCount ? GetBuiltinTextureName(low) : "<noninit>";
        case kBuiltinVectorMask: return low < kShaderBuiltinVectorCount ? GetBuiltinVectorName(low) : "<noninit>";
        case kBuiltinMatrixMask: return low < kShaderBuiltinMatrixCount ? GetBuiltinMatrixName(low) : "<noninit>";
        default: break;
    }
    if (s_Names != nullptr)
    {
        for (NameMap::const_iterator it = s_Names->begin(); it != s_Names->end(); ++it)
        {
            if (it->second == index)
                return it->first;
        }
    }
    return "<noninit>";
}

void CleanupFastPropertyNames()
{
    if (s_Names != nullptr)
    {
        for (NameMap::iterator it = s_Names->begin(); it != s_Names->end(); ++it)
            delete[] it->first;
        delete s_Names;
        s_Names = nullptr;
    }
    s_NextIndex = 0;
    FreeBuiltinParamNameLists();
}
