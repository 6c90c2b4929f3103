#pragma once

#include "Runtime/Animation/Animation.h"

// An animation's culling: by its renderers' visibility, by its clips' bounds or by a box the user
// sets, in the scene's list of box-culled animations, and whether it is visible.
class AnimationCulling
{
public:
    explicit AnimationCulling(Animation& animation);

    void SetCullingType(int type);
    void LeaveCullingType();
    void EnterCullingType();
    void LinkSceneCulling();
    void SetVisible(bool visible);
    void CheckRendererVisibility();
    void SetupRendererCulling();
    void CollectCullingRenderers(Transform& transform);
    void ClearCullingRenderers();
    void RendererBecameVisible();
    void RecomputeVisibility();
    void RemoveRenderer(Renderer* renderer);
    AABB ComputeClipBounds();
    AABB GetLocalCullingBounds() const;
    AABB GetWorldCullingBounds();

private:
    Animation& m_Animation;
};
