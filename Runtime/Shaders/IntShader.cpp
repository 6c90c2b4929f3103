#include "Runtime/Shaders/IntShader.h"

#include <limits.h>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
int s_GlobalMaximumLOD = INT_MAX;

const uint32_t kPathBits[Lumaform::kRenderPathCount] = {1, 2, 4, 8};
}

namespace Lumaform
{

int GetGlobalMaximumLOD()
{
    return s_GlobalMaximumLOD;
}

void SetGlobalMaximumLODValue(int lod)
{
    s_GlobalMaximumLOD = lod;
}

IntShader* FindShaderForLink(const std::string& name, int& outInstanceID)
{
    outInstanceID = 0;
    const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
    if (hooks.findShaderByName == nullptr)
        return nullptr;
    // Finding may parse the other shader, which replaces the parser's current name.
    const std::string current = GetCurrentShaderName();
    IntShader* shader = hooks.findShaderByName(name, outInstanceID);
    SetCurrentShaderName(current);
    if (shader == nullptr)
        outInstanceID = 0;
    return shader;
}

IntShader::IntShader()
    : m_RenderQueue(2000), m_MaximumLOD(-1), m_IgnoreProjector(false), m_DefaultProperties(nullptr)
{
    for (int p = 0; p < kRenderPathCount; ++p)
        m_RenderPathSubShader[p] = -1;
}

IntShader::~IntShader()
{
    if (m_DefaultProperties != nullptr)
        m_DefaultProperties->Release();
    for (size_t i = 0; i < m_SubShaders.size(); ++i)
        delete m_SubShaders[i];
}

void IntShader::SetDefaultProperties(PropertySheet* sheet)
{
    if (m_DefaultProperties != nullptr)
        m_DefaultProperties->Release();
    m_DefaultProperties = sheet;
}

void IntShader::PostLoad()
{
    for (size_t i = 0; i < m_SubShaders.size(); ++i)
        m_SubShaders[i]->ComputeRenderPathMask();

    int limit = m_MaximumLOD == -1 ? s_GlobalMaximumLOD : m_MaximumLOD;
    for (int p = 0; p < kRenderPathCount; ++p)
    {
        int chosen = -1;
        for (size_t i = 0; i < m_SubShaders.size() && chosen == -1; ++i)
        {
            const SubShader& sub = *m_SubShaders[i];
            if (sub.GetLOD() <= limit && (sub.GetRenderPathMask() & kPathBits[p]) != 0)
                chosen = (int)i;
        }
        if (chosen != -1 && p != kRenderPathVertexLightmaps)
        {
            for (int q = 0; q < p; ++q)
            {
                if (m_RenderPathSubShader[q] != -1 && m_RenderPathSubShader[q] < chosen)
                    chosen = -1;
            }
        }
        m_RenderPathSubShader[p] = chosen;
    }

    m_RenderQueue = 2000;
    m_IgnoreProjector = false;
    if (m_SubShaders.empty())
        return;
    const SubShader& first = *m_SubShaders[0];
    int queue = first.GetTag(GetShaderTagID("QUEUE"));
    if (queue != -1)
    {
        std::string text = GetShaderTagName(queue);
        if (!GetRenderQueueFromString(text, m_RenderQueue))
            ErrorString("Undefined Queue: '" + text + "'");
    }
    int ignore = first.GetTag(GetShaderTagID("IGNOREPROJECTOR"));
    if (ignore != -1 && ignore == GetShaderTagID("true"))
        m_IgnoreProjector = true;
}

void IntShader::SetMaximumLOD(int lod)
{
    if (lod == m_MaximumLOD)
        return;
    m_MaximumLOD = lod;
    PostLoad();
}

PropertySheet* IntShader::MakeProperties() const
{
    return m_DefaultProperties != nullptr ? new PropertySheet(*m_DefaultProperties) : new PropertySheet();
}

const std::string* IntShader::GetDependency(const std::string& name) const
{
    for (size_t i = 0; i < m_Dependencies.size(); ++i)
    {
        if (m_Dependencies[i].first == name)
            return &m_Dependencies[i].second;
    }
    return nullptr;
}

int IntShader::GetTag(int tagID, bool firstSubShaderOnly) const
{
    for (size_t i = 0; i < m_SubShaders.size(); ++i)
    {
        int value = m_SubShaders[i]->GetTag(tagID);
        if (value != -1 || firstSubShaderOnly)
            return value;
    }
    return -1;
}

void IntShader::AddFallbackSubShaders()
{
    if (m_FallbackName.empty())
        return;
    int instanceID = 0;
    IntShader* fallback = FindShaderForLink(m_FallbackName, instanceID);
    if (fallback == nullptr)
    {
        ConsolePrintf("Shader '%s': fallback shader '%s' not found\n", GetCurrentShaderName().c_str(), m_FallbackName.c_str());
        return;
    }
    if (fallback == this)
        return;
    for (size_t i = 0; i < fallback->m_SubShaders.size(); ++i)
        m_SubShaders.push_back(fallback->m_SubShaders[i]->Clone());
    m_DependencyShaders.push_back(instanceID);
}

void IntShader::LinkAndPrune()
{
    for (size_t i = 0; i < m_Dependencies.size(); ++i)
    {
        int instanceID = 0;
        if (FindShaderForLink(m_Dependencies[i].second, instanceID) != nullptr)
            m_DependencyShaders.push_back(instanceID);
        else
            ConsolePrintf("Shader '%s': dependency '%s' shader '%s' not found\n", GetCurrentShaderName().c_str(),
                          m_Dependencies[i].first.c_str(), m_Dependencies[i].second.c_str());
    }
    for (size_t i = m_SubShaders.size(); i-- > 0;)
    {
        if (!m_SubShaders[i]->IsSupported(m_DefaultProperties))
        {
            delete m_SubShaders[i];
            m_SubShaders.erase(m_SubShaders.begin() + i);
        }
    }
    for (size_t i = 0; i < m_SubShaders.size(); ++i)
        m_SubShaders[i]->ComputeNeededChannels(m_DefaultProperties);
}

} // namespace Lumaform
