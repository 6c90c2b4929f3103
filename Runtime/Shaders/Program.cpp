/*
 * Keeps the keyword variants of one GPU program in two parallel arrays and picks the variant to
 * draw with. All variants are to be added first; then IsUsable and GetSourceChannels can be asked,
 * and GetMatchingSubProgram serves the draws. Adding a variant does not reset the cached choice,
 * so one added after a look-up is passed over until the enabled keywords change.
 */
#include "Runtime/Shaders/Program.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/SubProgram.h"

namespace
{
void DeleteSubProgramRecord(SubProgram* subProgram)
{
    delete subProgram;
}

// Scoring sees only words 0 and 1, which is 64 keywords.
uint64_t Bits(const ShaderKeywordSet& set)
{
    return (uint64_t)set.GetWord(0) | ((uint64_t)set.GetWord(1) << 32);
}

int PopCount64(uint64_t bits)
{
    return __builtin_popcountll(bits);
}
}

namespace Lumaform
{

Program::Program(int capacity)
    : m_Capacity(capacity > 0 ? capacity : 0),
      m_Count(0),
      m_CachedIndex(-1),
      m_HasVariants(false),
      m_HasFailedVariant(false),
      m_UsesShadowKeywords(false)
{
    SetSubProgramDeleter(DeleteSubProgramRecord);
    m_SubPrograms = new SubProgram*[m_Capacity];
    m_Keywords = new ShaderKeywordSet[m_Capacity];
}

Program::~Program()
{
    for (int i = 0; i < m_Count; ++i)
    {
        if (IsGfxDevice())
            GetGfxDevice().DestroySubProgram(m_SubPrograms[i]);
        else
            delete m_SubPrograms[i];
    }
    delete[] m_SubPrograms;
    delete[] m_Keywords;
}

void Program::AddSubProgram(SubProgram* subProgram, const ShaderKeywordSet& keywords)
{
    if (subProgram == nullptr)
        return;
    m_HasVariants = true;
    GpuProgram* gpu = subProgram->GetGpuProgram();
    // On the null renderer a variant counts as usable without a GPU program.
    bool usable = (gpu != nullptr && gpu->IsSupported()) ||
                  (IsGfxDevice() && GetGfxDevice().GetRenderer() == kGfxRendererNull);
    if (usable && m_Count < m_Capacity)
    {
        m_SubPrograms[m_Count] = subProgram;
        m_Keywords[m_Count] = keywords;
        m_Count++;
        return;
    }
    // A variant beyond the capacity also ends here, so too small a capacity makes the whole
    // program unusable.
    m_HasFailedVariant = true;
    subProgram->Destroy();
    delete subProgram;
}

SubProgram* Program::GetMatchingSubProgram()
{
    const ShaderKeywordSet& enabled = g_ShaderKeywords;
    if (m_CachedIndex >= 0 && m_CachedKeywords == enabled)
        return m_SubPrograms[m_CachedIndex];
    uint64_t k = Bits(enabled);
    int best = INT32_MIN;
    int index = -1;
    for (int i = 0; i < m_Count; ++i)
    {
        uint64_t v = Bits(m_Keywords[i]);
        // With A, B and C enabled, a variant with A and B scores 2, one with no keywords 0, and
        // one with A, B and D 2 - 16 = -14. As best starts at INT32_MIN, even a negative score
        // wins if nothing better is stored.
        int score = PopCount64(k & v) - 16 * PopCount64(v & ~k);
        if (score > best)
        {
            best = score;
            index = i;
        }
    }
    m_CachedKeywords = enabled;
    m_CachedIndex = index;
    return index >= 0 ? m_SubPrograms[index] : nullptr;
}

void Program::ComputeUsesShadowKeywords()
{
    static const int shadowKeywords[3] = {GetShaderKeywordIndex("SHADOWS_DEPTH"), GetShaderKeywordIndex("SHADOWS_CUBE"),
                                          GetShaderKeywordIndex("SHADOWS_SCREEN")};
    m_UsesShadowKeywords = false;
    for (int i = 0; i < m_Count; ++i)
        for (int k = 0; k < 3; ++k)
            m_UsesShadowKeywords = m_UsesShadowKeywords || m_Keywords[i].IsEnabled(shadowKeywords[k]);
}

uint32_t Program::GetSourceChannels()
{
    ComputeUsesShadowKeywords();
    uint32_t mask = 0;
    // The union over all variants is taken because the one drawn depends on the keywords enabled
    // later.
    for (int i = 0; i < m_Count; ++i)
        mask |= m_SubPrograms[i]->GetChannels().GetSourceMap();
    return mask;
}

} // namespace Lumaform
