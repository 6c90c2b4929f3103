#pragma once

#include "Runtime/Animation/Animation.h"

// An animation's blending and sampling: the curve bindings of its clips, its states in sort order with
// the active ones cached, their weights blended per layer, additive states on top, and the pose
// written to the animated objects.
class AnimationBlender
{
public:
    explicit AnimationBlender(Animation& animation);

    void ClearBindings();
    void RebuildBindings();
    void SortStates();
    bool UpdateActiveStateCache();
    void BlendActiveStates();
    void BlendAllStates();
    void ApplyAdditiveStates();
    void NotifyAnimatedTransforms();
    void SampleAndApply();

private:
    Animation& m_Animation;
};
