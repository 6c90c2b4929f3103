#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/Shaders/Pass.h"

namespace Lumaform
{
class PropertySheet;

// Render paths a subshader serves.
enum RenderPathMask
{
    kRenderPathMaskVertex = 1,
    kRenderPathMaskVertexLightmaps = 2,
    kRenderPathMaskForward = 4,
    kRenderPathMaskDeferred = 8,
};

// An ordered list of passes; each entry holds one reference on its pass.
class SubShader
{
public:
    explicit SubShader(int passCapacity = 0);
    // Releases every pass.
    ~SubShader();
    SubShader(const SubShader&) = delete;
    SubShader& operator=(const SubShader&) = delete;

    void ComputeRenderPathMask();
    // Drops the passes the device cannot run where that still leaves a usable subshader.
    bool IsSupported(const PropertySheet* sheet);
    void ComputeNeededChannels(const PropertySheet* sheet);
    // One more reference on the pass.
    void AddPassAtFront(Pass* pass);
    // Takes over the caller's reference.
    void AppendPass(Pass* pass) { m_Passes.push_back(pass); }
    // Every pass whose name equals name exactly, with one more reference each; the number added.
    int CollectPassesByName(const std::string& name, SubShader& destination) const;
    // Shares every pass; copies the tags, the LOD, the needed channels and the used properties.
    SubShader* Clone() const;

    int GetPassCount() const { return (int)m_Passes.size(); }
    Pass* GetPass(int index) const { return m_Passes[index]; }
    int GetUsablePassCount() const { return m_UsablePassCount; }
    void SetUsablePassCount(int count) { m_UsablePassCount = count; }
    ShaderTagMap& GetTags() { return m_Tags; }
    const ShaderTagMap& GetTags() const { return m_Tags; }
    // The tag's value id, or -1.
    int GetTag(int tagID) const;
    uint32_t GetNeededChannels() const { return m_NeededChannels; }
    int GetLOD() const { return m_LOD; }
    void SetLOD(int lod) { m_LOD = lod; }
    uint32_t GetRenderPathMask() const { return m_RenderPathMask; }
    bool HasForwardAddPass() const { return m_HasForwardAddPass; }
    bool ForwardAddUsesShadows() const { return m_ForwardAddUsesShadows; }
    bool HasShadowPassesOnly() const { return m_ShadowPassesOnly; }
    std::vector<int>& GetUsedProperties() { return m_UsedProperties; }
    const std::vector<int>& GetUsedProperties() const { return m_UsedProperties; }

private:
    std::vector<Pass*> m_Passes;
    int m_UsablePassCount;
    ShaderTagMap m_Tags;
    uint32_t m_NeededChannels;
    int m_LOD;
    uint32_t m_RenderPathMask;
    bool m_HasForwardAddPass;
    bool m_ForwardAddUsesShadows;
    bool m_ShadowPassesOnly;
    std::vector<int> m_UsedProperties;
};

} // namespace Lumaform
