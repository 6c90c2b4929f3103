#pragma once

#include "Runtime/Animation/Animation.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/LinkedList.h"

// Holds the registered Animation components and updates them (class ID 71, manager slot 8): the
// physics-animating ones once per fixed step, the others once per frame.
class AnimationManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(AnimationManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(AnimationManager)

public:
    typedef List<Animation::ManagerNode> AnimationList;

    AnimationManager(MemLabelId label, ObjectCreationMode mode);
    ~AnimationManager() override;

    // Updates the fixed-step list while the time manager is inside a fixed step, else the per-frame list.
    void Update();
    void AddAnimation(Animation::ManagerNode& node) { m_Animations.push_back(node); }
    void AddFixedAnimation(Animation::ManagerNode& node) { m_FixedAnimations.push_back(node); }
    const AnimationList& GetAnimations() const { return m_Animations; }
    const AnimationList& GetFixedAnimations() const { return m_FixedAnimations; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    AnimationList m_Animations;
    AnimationList m_FixedAnimations;
};

int RegisterClass_AnimationManager();

// The manager of slot 8; null while there is none.
AnimationManager* GetAnimationManager();
// The player loop's animation step.
void UpdateAnimationManager();
