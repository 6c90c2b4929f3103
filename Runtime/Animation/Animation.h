/*
 * Holds an animation component's whole working set: its clips and states, the play queue, the
 * bindings that tie curves to targets, and the boxes and renderers used for culling. Calls that
 * play, fade or queue act on states, and a sampling pass turns the enabled states with weight into
 * values on the bound targets. Work the pass depends on is put off through a dirty mask and
 * settled before blending. The blender and the culling class are friends and reach the private
 * fields directly, so the rules of a field have to hold across those classes as well.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Animation/CurveBinding.h"
#include "Runtime/BaseClasses/DestructionNotification.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Utilities/LinkedList.h"

class Animation;
class AnimationClip;
class AnimationState;

// The component's record in the scene's list of animations culled by a box.
class AnimationSceneCulling : public AnimationCullingEntry
{
public:
    explicit AnimationSceneCulling(Animation* animation) : m_Animation(animation) {}
    UInt32 GetCullingLayer() override;
    AABB GetCullingWorldAABB() override;
    void CullingBecameVisible() override;
    void CullingBecameInvisible() override;

private:
    // A plain back pointer that owns nothing. The component holds its record by value in
    // m_SceneCulling, so that record goes away with it.
    Animation* m_Animation;
};

// Plays animation clips on its game object and the objects below it (class ID 111): one state per
// clip, play, cross-fade, blend and queue by name, and the blended pose written each update. Its
// blending and sampling and its culling are classes of their own that it hands those jobs to.
class Animation : public Behaviour, public DestructionReceiver, public RendererCullingAnimation
{
    REGISTER_DERIVED_CLASS(Animation, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Animation)

public:
    typedef std::vector<AnimationState*> AnimationStates;
    typedef ListNode<Animation> ManagerNode;

    enum
    {
        kPlayQueuedDeprecated = 1,
        kStopAll = 4
    };
    enum
    {
        kCullAlways = 0,
        kCullBasedOnRenderers = 1,
        kCullBasedOnClipBounds = 2,
        kCullBasedOnUserBounds = 3
    };
    // Bits of m_DirtyMask, so both can be pending at once (mask 3). SampleAndApply handles the
    // rebuild first and then the sort, and each job clears its own bit.
    enum
    {
        kRebuildBindings = 1,
        kResortStates = 2
    };
    // Cannot go above 32 while a binding's stateMask is built in 32 bits with 1u << slot, since
    // each cached state needs its own bit.
    static const int kActiveStateCacheSize = 32;

    // The state is a plain pointer, so an entry must not outlive the state it names.
    struct QueuedAnimation
    {
        int playMode;
        float fadeLength;
        AnimationState* state;
    };

    Animation(MemLabelId label, ObjectCreationMode mode);
    ~Animation() override;

    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;
    void Deactivate(int operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // Counts the object alone; heap memory behind the vectors, the states and the bindings is left
    // out.
    int GetRuntimeMemorySize() const override { return int(sizeof(Animation)); }

    void BuildAnimationStates();
    AnimationState* GetState(const std::string& name);
    AnimationState* GetStateForClip(AnimationClip* clip);
    AnimationState* GetStateAtIndex(int index);
    int GetStateCount();
    const AnimationStates& GetStates() const { return m_States; }

    // True even when no state of that name was found (the missing state is logged).
    bool Play(const std::string& name, int playMode);
    void PlayState(AnimationState* state, int playMode);
    void CrossFade(const std::string& name, float fadeLength, int playMode);
    void CrossFadeState(AnimationState* state, float fadeLength, int playMode, bool clearQueue);
    void Blend(const std::string& name, float targetWeight, float fadeLength);
    void BlendState(AnimationState* state, float targetWeight, float fadeLength);
    AnimationState* QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode);
    AnimationState* QueueCrossFadeState(AnimationState* state, float fadeLength, int queueMode, int playMode);
    bool PlayDefaultAnimation(int playMode);
    void Stop();
    void StopByName(const std::string& name);
    void Rewind();
    void RewindByName(const std::string& name);
    bool IsPlaying(const std::string& name);
    bool IsAnyStatePlaying();
    void Sample();
    void AddClip(AnimationClip* clip, const std::string& name, int firstFrame, int lastFrame, bool addLoopFrame);
    void RemoveClip(AnimationClip* clip);
    void RemoveClipByName(const std::string& name);
    int GetClipCount() const { return int(m_Animations.size()); }
    // Only replaces the reference: no state is built and nothing starts playing here.
    void SetClip(PPtr<AnimationClip> clip) { m_Animation = clip; }
    PPtr<AnimationClip> GetClip() const { return m_Animation; }
    void SetWrapMode(int wrapMode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetAnimatePhysics(bool animatePhysics);
    bool GetAnimatePhysics() const { return m_AnimatePhysics; }
    bool GetPlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    void SyncLayer(int layer);
    void UpdateAnimation(double time);
    // Hands out the list itself. An edit made through this reference neither builds a state nor
    // sets a dirty bit on its own.
    std::vector<PPtr<AnimationClip> >& GetClips() { return m_Animations; }

    // Culling.
    void SetCullingType(int type);
    int GetCullingType() const { return m_CullingType; }
    void SetVisible(bool visible);
    bool IsVisible() const { return m_Visible; }
    void CheckRendererVisibility();
    void SetupRendererCulling();
    void ClearCullingRenderers();
    // The stored box does not follow later clip changes by itself; it is as fresh as the last
    // call.
    void UpdateClipBounds() { m_ClipBounds = ComputeClipBounds(); }
    AABB ComputeClipBounds();
    AABB GetLocalCullingBounds() const;
    AABB GetWorldCullingBounds();
    const AABB& GetUserAABB() const { return m_UserAABB; }
    void SetUserAABB(const AABB& box) { m_UserAABB = box; }
    const std::vector<Renderer*>& GetCullingRenderers() const { return m_CullingRenderers; }

    // Blending and sampling.
    void SampleAndApply();
    void RebuildBindings();
    void ClearBindings();
    void SortStates();
    // False means the states did not fit the cache, and the caller has to blend from the full
    // state list.
    bool UpdateActiveStateCache();
    void BlendActiveStates();
    void BlendAllStates();
    // Has to run after the base blend, since it builds on the values the targets hold by then.
    void ApplyAdditiveStates();
    void NotifyAnimatedTransforms();
    const CurveBindings& GetCurveBindings() const { return m_Bindings; }

    bool IsRegistered() const { return m_ManagerNode.is_attached(); }
    ManagerNode& GetManagerNode() { return m_ManagerNode; }
    const std::vector<QueuedAnimation>& GetQueue() const { return m_Queued; }

    // Whether the component of that instance ID still exists and still owns the state.
    static bool IsStateAlive(SInt32 animationID, const AnimationState* state);

    // The blender registers this component with the object behind each binding, because bindings
    // keep plain pointers that would dangle once that object is gone.
    void ObjectDestroyed(Object* object) override;
    void RendererBecameVisible() override;
    void RecomputeVisibility() override;
    void RemoveRenderer(Renderer* renderer) override;

private:
    friend class AnimationBlender;
    friend class AnimationCulling;

    AnimationState* NewState(AnimationClip* clip, const std::string& name, bool isClone);
    AnimationState* CloneStateForQueue(AnimationState& state);
    bool OwnsState(const AnimationState* state) const;
    void DestroyState(size_t index);
    void ProcessQueue(bool& needsSampling);
    void ComputeRemainingTimes(int layer, float& all, float& inLayer);
    void SyncLayerTime(int layer);
    void ReportMissingState(const std::string& name);
    void ReportForeignState(const AnimationState* state);

    int m_WrapMode;
    bool m_PlayAutomatically;
    bool m_AnimatePhysics;
    bool m_Visible;
    int m_CullingType;
    AnimatedTransforms m_AnimatedTransforms;
    // One mask for the whole component: each animated transform is sent the same channels,
    // whichever of its own were written.
    int m_ChannelMask;
    std::vector<Renderer*> m_CullingRenderers;
    // A binding's position here is also the index into every state's curve array. Moving or
    // removing an entry without a rebuild would pair curves with the wrong targets.
    CurveBindings m_Bindings;
    MaterialCurveTargets m_MaterialTargets;
    // After a sort the highest layer comes first, and names descend within a layer. The weight
    // computation needs the states of a layer side by side.
    AnimationStates m_States;
    // Slot l answers to bit l of a binding's stateMask, and the first m_ActiveCount slots are in
    // use. The slots own nothing, so a destroyed state must not stay in one.
    AnimationState* m_ActiveStates[kActiveStateCacheSize];
    int m_ActiveCount;
    int m_DirtyMask;
    ManagerNode m_ManagerNode;
    std::vector<int> m_SyncedLayers;
    PPtr<AnimationClip> m_Animation;
    std::vector<PPtr<AnimationClip> > m_Animations;
    std::vector<QueuedAnimation> m_Queued;
    AABB m_ClipBounds;
    AABB m_UserAABB;
    AnimationSceneCulling m_SceneCulling;
};

// Samples one clip at one time straight onto a game object: no states, no weights.
void SampleAnimation(Vorna::GameObject& gameObject, AnimationClip& clip, float time, int wrapMode);

int RegisterClass_Animation();
