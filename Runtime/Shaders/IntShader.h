#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Lumaform
{
class PropertySheet;
class SubShader;

// Render paths, in the order of the subshader choice.
enum RenderPath
{
    kRenderPathVertex = 0,
    kRenderPathVertexLightmaps,
    kRenderPathForward,
    kRenderPathDeferred,
    kRenderPathCount
};

// A shader as it runs: its subshaders in order, the first being the active one.
class IntShader
{
public:
    IntShader();
    // Releases the default sheet and deletes every subshader.
    ~IntShader();
    IntShader(const IntShader&) = delete;
    IntShader& operator=(const IntShader&) = delete;

    // Render-path masks, the subshader of each path under the LOD limit, queue and projector tags.
    void PostLoad();
    // -1: the global maximum LOD.
    void SetMaximumLOD(int lod);
    int GetMaximumLOD() const { return m_MaximumLOD; }
    // A copy of the default sheet, owned by the caller.
    PropertySheet* MakeProperties() const;
    // The shader name of the first dependency of that name, or null.
    const std::string* GetDependency(const std::string& name) const;
    int GetTag(int tagID, bool firstSubShaderOnly) const;
    void AddFallbackSubShaders();
    void LinkAndPrune();

    // Takes ownership.
    void AddSubShader(SubShader* subShader) { m_SubShaders.push_back(subShader); }
    int GetSubShaderCount() const { return (int)m_SubShaders.size(); }
    SubShader& GetSubShader(int index) const { return *m_SubShaders[index]; }
    int GetRenderPathSubShader(int path) const { return m_RenderPathSubShader[path]; }
    int GetRenderQueue() const { return m_RenderQueue; }
    bool GetIgnoreProjector() const { return m_IgnoreProjector; }
    PropertySheet* GetDefaultProperties() const { return m_DefaultProperties; }
    // Takes over the caller's reference.
    void SetDefaultProperties(PropertySheet* sheet);
    const std::string& GetFallbackName() const { return m_FallbackName; }
    void SetFallbackName(const std::string& name) { m_FallbackName = name; }
    std::vector<std::pair<std::string, std::string>>& GetDependencies() { return m_Dependencies; }
    std::vector<int>& GetDependencyShaders() { return m_DependencyShaders; }
    const std::vector<int>& GetDependencyShaders() const { return m_DependencyShaders; }

private:
    std::vector<SubShader*> m_SubShaders;
    int m_RenderPathSubShader[kRenderPathCount];
    int m_RenderQueue;
    int m_MaximumLOD;
    bool m_IgnoreProjector;
    PropertySheet* m_DefaultProperties;
    std::string m_FallbackName;
    std::vector<std::pair<std::string, std::string>> m_Dependencies; // dependency name, shader name
    std::vector<int> m_DependencyShaders;
};

// 2147483647 once the shader system has started.
int GetGlobalMaximumLOD();
// Only stores the limit; the Shader asset reruns PostLoad on the loaded shaders.
void SetGlobalMaximumLODValue(int lod);

// The compiled form of the shader of that name (through the shader look-up hook) with the
// parser's current shader name kept; null and 0 when there is none.
IntShader* FindShaderForLink(const std::string& name, int& outInstanceID);

} // namespace Lumaform
