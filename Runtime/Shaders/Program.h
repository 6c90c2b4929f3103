#pragma once

#include <stdint.h>

#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/ThreadSharedObject.h"

class SubProgram;

namespace Lumaform
{

// One GPU program of a pass in its keyword variants; the variant that best fits the enabled
// keywords is chosen at draw time.
class Program : public ThreadSharedObject
{
public:
    explicit Program(int capacity);
    // Hands every stored variant to the device to destroy.
    ~Program() override;

    // Takes the variant; one without a usable device program is destroyed and marks the program failed.
    void AddSubProgram(SubProgram* subProgram, const ShaderKeywordSet& keywords);
    bool IsUsable() const { return m_HasVariants && !m_HasFailedVariant; }
    // For g_ShaderKeywords: each enabled keyword a variant has counts 1, each it needs that is not
    // enabled costs 16; the earlier of equal scores wins. Cached per keyword set.
    SubProgram* GetMatchingSubProgram();
    void ComputeUsesShadowKeywords();
    uint32_t GetSourceChannels();

    int GetSubProgramCount() const { return m_Count; }
    SubProgram* GetSubProgram(int i) const { return m_SubPrograms[i]; }
    const ShaderKeywordSet& GetSubProgramKeywords(int i) const { return m_Keywords[i]; }
    bool UsesShadowKeywords() const { return m_UsesShadowKeywords; }

private:
    SubProgram** m_SubPrograms;
    ShaderKeywordSet* m_Keywords;
    int m_Capacity;
    int m_Count;
    ShaderKeywordSet m_CachedKeywords;
    int m_CachedIndex;
    bool m_HasVariants;
    bool m_HasFailedVariant;
    bool m_UsesShadowKeywords;
};

} // namespace Lumaform
