/*
 * Renders visible nodes with one replacement shader in place of their materials' own. A first walk
 * over nodes and material slots picks a subshader per slot and collects the draws, a stable sort
 * orders them, and a second walk sets the passes and issues the draws. The collected items point
 * into the node list, so that list must stay unchanged until the function returns.
 */
#include "Runtime/Camera/RenderLoops/Private/ReplacementRenderLoop.h"

#include <algorithm>

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"
#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Allocator/dynamic_array.h"

namespace
{
struct ReplacementRenderItem
{
    // View-space Z of the bounds' centre. The view looks down negative Z, so a larger value is
    // nearer.
    float viewDepth;
    int subshaderIndex;
    Vorna::Material* material;
    const VisibleNode* node;
    Shader* shader;
    int materialIndex;
};

// Lower subshaders go first; within one, the greater view Z wins, so an item at -2 is drawn before
// one at -10.
bool ReplacementItemBefore(const ReplacementRenderItem& a, const ReplacementRenderItem& b)
{
    if (a.subshaderIndex != b.subshaderIndex)
        return a.subshaderIndex < b.subshaderIndex;
    return a.viewDepth > b.viewDepth;
}
} // namespace

void RenderSceneShaderReplacement(const VisibleNodes& nodes, Shader* shader, const std::string& tag, const Matrix4x4f& worldToCamera)
{
    Lumaform::IntShader* replacement = shader != NULL ? shader->GetCompiledShader() : NULL;
    if (replacement == NULL)
        return;
    const bool noTag = tag.empty();
    const int tagID = noTag ? -1 : Lumaform::GetShaderTagID(tag);
    dynamic_array<ReplacementRenderItem> items;
    for (size_t n = 0; n < nodes.size(); n++)
    {
        const VisibleNode& node = nodes[n];
        const Vector3f& c = node.worldAABB.GetCenter();
        const float z = worldToCamera.Get(2, 0) * c.x + worldToCamera.Get(2, 1) * c.y + worldToCamera.Get(2, 2) * c.z + worldToCamera.Get(2, 3);
        BaseRenderer* renderer = node.renderer;
        for (int i = 0; i < renderer->GetMaterialCount(); i++)
        {
            Vorna::Material* material = renderer->GetMaterial(i).Resolve();
            if (material == NULL)
                material = GetMissingMaterial();
            int subshader = 0;
            if (!noTag)
            {
                Shader* own = material->GetShader();
                Lumaform::IntShader* ownCompiled = own != NULL ? own->GetCompiledShader() : NULL;
                if (ownCompiled == NULL || ownCompiled->GetSubShaderCount() == 0)
                    continue;
                // Just the first subshader of the slot's own shader is asked for the tag. A
                // negative value means it has none, and the slot is left out.
                const int value = ownCompiled->GetSubShader(0).GetTag(tagID);
                if (value < 0)
                    continue;
                subshader = shader->GetSubShaderWithTagValue(tagID, value);
                if (subshader < 0)
                    continue;
            }
            ReplacementRenderItem item = { z, subshader, material, &node, shader, i };
            items.push_back(item);
        }
    }
    // Stable, so items of equal subshader and depth keep node order, then slot order.
    std::stable_sort(items.begin(), items.end(), ReplacementItemBefore);

    GfxDevice& device = GetGfxDevice();
    device.SetViewMatrix(worldToCamera);
    for (size_t k = 0; k < items.size(); k++)
    {
        const ReplacementRenderItem& item = items[k];
        device.SetInverseScale(1.0f);
        const Lumaform::SubShader& sub = replacement->GetSubShader(item.subshaderIndex);
        for (int pass = 0; pass < sub.GetPassCount(); pass++)
        {
            const ChannelAssigns* channels = item.material->SetPassWithShader(pass, item.shader, item.subshaderIndex);
            // Without channels there is nothing to draw for this pass, but the item's later passes
            // are still tried.
            if (channels == NULL)
                continue;
            ApplyObjectMatrix(item.node->worldMatrix, (int)item.node->transformType);
            item.node->renderer->Render(item.node->renderer->GetSubsetIndex(item.materialIndex), *channels);
        }
    }
}
