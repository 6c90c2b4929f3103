/*
 * Holds the passes of a subshader and works out which render paths, channels and device abilities
 * they add up to. Passes are reference counted because clones and name look-ups share them between
 * subshaders. IsSupported may shorten the list, so results gathered from the passes before it can
 * describe passes that are gone.
 */
#include "Runtime/Shaders/SubShader.h"

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace
{
bool IsShadowPass(const Lumaform::Pass& pass, int lightModeTag)
{
    return HasTagValue(pass, lightModeTag, Lumaform::GetShaderTagID("SHADOWCASTER"), Lumaform::GetShaderTagID("SHADOWCOLLECTOR"));
}
}

namespace Lumaform
{

SubShader::SubShader(int passCapacity)
    : m_UsablePassCount(0),
      m_NeededChannels(0),
      m_LOD(0),
      m_RenderPathMask(0),
      m_HasForwardAddPass(false),
      m_ForwardAddUsesShadows(false),
      m_ShadowPassesOnly(false)
{
    if (passCapacity > 0)
        m_Passes.reserve(passCapacity);
}

SubShader::~SubShader()
{
    for (size_t i = 0; i < m_Passes.size(); ++i)
        m_Passes[i]->Release();
}

int SubShader::GetTag(int tagID) const
{
    ShaderTagMap::const_iterator i = m_Tags.find(tagID);
    return i != m_Tags.end() ? i->second : -1;
}

void SubShader::ComputeRenderPathMask()
{
    m_RenderPathMask = 0;
    m_ForwardAddUsesShadows = false;
    bool sawAlways = false;
    for (size_t i = 0; i < m_Passes.size(); ++i)
    {
        Pass& pass = *m_Passes[i];
        switch (pass.ComputeLightMode())
        {
            case kLightModeVertex: m_RenderPathMask |= kRenderPathMaskVertex; break;
            case kLightModeVertexLM:
            case kLightModeVertexLMRGBM: m_RenderPathMask |= kRenderPathMaskVertexLightmaps; break;
            case kLightModeForwardBase: m_RenderPathMask |= kRenderPathMaskForward; break;
            case kLightModePrepassBase:
            case kLightModePrepassFinal: m_RenderPathMask |= kRenderPathMaskDeferred; break;
            case kLightModeForwardAdd:
                m_HasForwardAddPass = true;
                if (pass.GetState().UsesShadowKeywords())
                    m_ForwardAddUsesShadows = true;
                break;
            case kLightModeAlways: sawAlways = true; break;
            default: break;
        }
    }
    // Always passes count only when nothing else set a bit: Always alone gives 1 | 4 = 5, while
    // Always with ForwardBase stays at 4. A ForwardAdd pass sets no bit of its own.
    if (m_RenderPathMask == 0 && sawAlways)
        m_RenderPathMask = kRenderPathMaskVertex | kRenderPathMaskForward;
}

// Each run subtracts the unsupported shadow passes from m_UsablePassCount again, so the count must
// be set afresh before another run. A false result can leave the list already shortened.
bool SubShader::IsSupported(const PropertySheet* sheet)
{
    const int lightModeTag = GetShaderTagID("LIGHTMODE");
    bool removedForFixedFunction = false;
    for (size_t i = 0; i < m_Passes.size();)
    {
        Pass* pass = m_Passes[i];
        if (pass->IsSupported(sheet))
        {
            ++i;
            continue;
        }
        // An unsupported shadow pass stays in the list and only leaves the usable count, so it
        // never rejects the subshader.
        if (IsShadowPass(*pass, lightModeTag))
        {
            m_UsablePassCount--;
            ++i;
            continue;
        }
        // Without fixed function an unsupported pass is dropped and judged after the loop. With
        // it, only a VertexLMRGBM pass may be dropped; another one rejects the whole subshader.
        if (!gGraphicsCaps.hasFixedFunction)
            removedForFixedFunction = true;
        else if (pass->GetTag(lightModeTag) != GetShaderTagID("VertexLMRGBM"))
            return false;
        // The index stays put because erasing moves the next pass into this slot.
        pass->Release();
        m_Passes.erase(m_Passes.begin() + i);
        m_UsablePassCount--;
    }
    if (!removedForFixedFunction)
        return true;
    if (m_Passes.empty())
        return false;
    // Once a pass was dropped for lack of fixed function, only shadow passes may remain. An
    // unsupported pass plus a SHADOWCASTER keeps the caster; an unsupported pass plus a supported
    // ordinary one fails.
    for (size_t i = 0; i < m_Passes.size(); ++i)
    {
        if (!IsShadowPass(*m_Passes[i], lightModeTag))
            return false;
    }
    m_ShadowPassesOnly = true;
    return true;
}

void SubShader::ComputeNeededChannels(const PropertySheet* sheet)
{
    m_NeededChannels = 0;
    for (size_t i = 0; i < m_Passes.size(); ++i)
        m_NeededChannels |= m_Passes[i]->PrepareChannels(sheet);
}

void SubShader::AddPassAtFront(Pass* pass)
{
    pass->Retain();
    m_Passes.insert(m_Passes.begin(), pass);
    m_UsablePassCount++;
}

// The destination must be another subshader: appending to the list being walked would add a new
// match for each one found and never end. Its usable count is left to the caller.
int SubShader::CollectPassesByName(const std::string& name, SubShader& destination) const
{
    int added = 0;
    for (size_t i = 0; i < m_Passes.size(); ++i)
    {
        if (m_Passes[i]->GetName() != name)
            continue;
        m_Passes[i]->Retain();
        destination.m_Passes.push_back(m_Passes[i]);
        added++;
    }
    return added;
}

SubShader* SubShader::Clone() const
{
    SubShader* copy = new SubShader((int)m_Passes.size());
    for (size_t i = 0; i < m_Passes.size(); ++i)
    {
        m_Passes[i]->Retain();
        copy->m_Passes.push_back(m_Passes[i]);
    }
    copy->m_Tags = m_Tags;
    copy->m_LOD = m_LOD;
    // The copy counts all its passes as usable, and its render path mask and shadow flags keep
    // their constructor values until they are computed on the copy.
    copy->m_UsablePassCount = (int)m_Passes.size();
    copy->m_NeededChannels = m_NeededChannels;
    copy->m_UsedProperties = m_UsedProperties;
    return copy;
}

} // namespace Lumaform
