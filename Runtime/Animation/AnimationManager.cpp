#include "Runtime/Animation/AnimationManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AnimationManager::AnimationManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

AnimationManager::~AnimationManager()
{
    m_Animations.clear();
    m_FixedAnimations.clear();
}

template<class TransferFunction>
void AnimationManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

void AnimationManager::Update()
{
    const TimeManager& time = GetTimeManager();
    const double now = time.GetCurTime();
    AnimationList& list = time.IsUsingFixedTimeStep() ? m_FixedAnimations : m_Animations;
    // Components that unregister during their update are simply not appended back; ones that
    // register during the walk are appended to the list and wait for the next walk.
    AnimationList pending;
    pending.swap(list);
    while (!pending.empty())
    {
        Animation::ManagerNode& node = *pending.begin();
        list.push_back(node);
        node->UpdateAnimation(now);
    }
    pending.clear();
}

AnimationManager* GetAnimationManager()
{
    return dynamic_cast<AnimationManager*>(GetManager(ManagerTable::kAnimationManager));
}

void UpdateAnimationManager()
{
    if (AnimationManager* manager = GetAnimationManager())
        manager->Update();
}

IMPLEMENT_CLASS_HAS_INIT(AnimationManager)
IMPLEMENT_OBJECT_SERIALIZE(AnimationManager)
