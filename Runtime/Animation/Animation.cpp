/*
 * Plays animation clips on a component: it keeps one state per clip plus clones for queued
 * playback, and turns play, blend and queue calls into fades on them. States are built from the
 * clip list on the first lookup and owned by m_States; m_Queued and m_ActiveStates merely borrow
 * them, so a single state has to be removed through DestroyState. UpdateAnimation advances the
 * states, starts due queue entries and then samples. Structural changes are collected in
 * m_DirtyMask, while culling and blending are handed to helper objects.
 */
#include "Runtime/Animation/Animation.h"

#include <math.h>
#include <algorithm>
#include <limits>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/Private/AnimationBlender.h"
#include "Runtime/Animation/Private/AnimationCulling.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const char* const kQueuedCloneSuffix = " - Queued Clone";

double CurrentAnimationTime()
{
    return GetTimeManager().GetCurTime();
}

// Small per-update arrays live on the stack.
template<class T, size_t N = 64>
class TemporaryArray
{
public:
    void push_back(T value)
    {
        // An empty m_Heap means the elements are still in m_Local. With N = 64, the 65th push
        // copies the first 64 to the heap, and from then on m_Heap holds them all and m_Size
        // follows it.
        if (m_Heap.empty() && m_Size < N)
        {
            m_Local[m_Size++] = value;
            return;
        }
        if (m_Heap.empty())
            m_Heap.assign(m_Local, m_Local + m_Size);
        m_Heap.push_back(value);
        m_Size = m_Heap.size();
    }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // References go stale when a later push moves the elements to the heap or grows it.
    T& operator[](size_t i) { return m_Heap.empty() ? m_Local[i] : m_Heap[i]; }

private:
    T m_Local[N];
    size_t m_Size = 0;
    std::vector<T> m_Heap;
};
} // namespace

Animation::Animation(MemLabelId label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_WrapMode(0)
    , m_PlayAutomatically(true)
    , m_AnimatePhysics(false)
    , m_Visible(false)
    , m_CullingType(kCullAlways)
    , m_ChannelMask(0)
    , m_ActiveCount(0)
    , m_DirtyMask(0)
    , m_ManagerNode(this)
    , m_ClipBounds(AABB::zero)
    , m_UserAABB(AABB::zero)
    , m_SceneCulling(this)
{
    // The cache holds borrowed pointers, and NULL marks an unused slot.
    std::fill(m_ActiveStates, m_ActiveStates + kActiveStateCacheSize, (AnimationState*)NULL);
}

Animation::~Animation()
{
    ClearCullingRenderers();
    // Queue entries point at these same states, so the queue is just emptied afterwards and not
    // deleted from.
    for (AnimationState* state : m_States)
        delete state;
    m_States.clear();
    m_Queued.clear();
    RemoveDestructionNotifications(this);
    m_Bindings.clear();
    m_MaterialTargets.clear();
    // Both list nodes are unlinked here, so no list still leads to this component once it is gone.
    m_SceneCulling.remove_from_list();
    m_ManagerNode.remove_from_list();
}

void Animation::InitializeClass()
{
    RegisterFieldRename("Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    RegisterFieldRename("Animation", "m_AnimateIfVisible", "m_AnimateOnlyIfVisible");
    AnimationClip::SetModifiedCallback(&AnimationState::OnClipModified);
}

template<class TransferFunction>
void Animation::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Animation, "m_Animation", kSimpleEditorMask);
    transfer.Transfer(m_Animations, "m_Animations", kSimpleEditorMask);
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_PlayAutomatically, "m_PlayAutomatically", kSimpleEditorMask);
    transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
    // The padding after the bools is part of the saved layout, as are the order and names of the
    // fields; a change here affects data that is already stored.
    transfer.Align();
    transfer.Transfer(m_CullingType, "m_CullingType");
    transfer.Transfer(m_UserAABB, "m_UserAABB");
}

void Animation::Reset()
{
    Super::Reset();
    // The settings go back to the constructor's values; the clip list and the built states are not
    // touched by these lines.
    m_WrapMode = 0;
    m_PlayAutomatically = true;
    m_AnimatePhysics = false;
    m_CullingType = kCullAlways;
    m_UserAABB = AABB::zero;
}

AnimationState* Animation::NewState(AnimationClip* clip, const std::string& name, bool isClone)
{
    AnimationState* state = new AnimationState();
    // A nonzero wrap mode on the clip wins, and 0 falls back to the component's. A clip with 2 on
    // a component with 1 plays with 2; a clip with 0 plays with 1.
    const int wrapMode = clip != NULL && clip->m_WrapMode != 0 ? clip->m_WrapMode : m_WrapMode;
    state->Init(name, clip, CurrentAnimationTime(), wrapMode, isClone);
    // Ownership passes to m_States here. Marking bindings or order as dirty is left to the caller.
    m_States.push_back(state);
    return state;
}

void Animation::BuildAnimationStates()
{
    // Runs again on later lookups as long as no state exists, and does nothing once there is one.
    if (!m_States.empty() || m_Animations.empty())
        return;
    m_States.reserve(m_Animations.size());
    for (const PPtr<AnimationClip>& reference : m_Animations)
    {
        // References that don't resolve are skipped, so an index into m_States need not match one
        // into m_Animations.
        AnimationClip* clip = reference.Resolve();
        if (clip != NULL)
            NewState(clip, clip->GetName(), false);
    }
    if (m_CullingType == kCullBasedOnRenderers)
        SetupRendererCulling();
    m_DirtyMask |= kRebuildBindings;
    // Comes last, because during play AddToManager refuses a component without states.
    AddToManager();
}

AnimationState* Animation::GetState(const std::string& name)
{
    BuildAnimationStates();
    // The first match wins. Queued clones carry a suffix in their name, so the plain name finds
    // the original state.
    for (AnimationState* state : m_States)
        if (state->GetName() == name)
            return state;
    return NULL;
}

AnimationState* Animation::GetStateForClip(AnimationClip* clip)
{
    BuildAnimationStates();
    for (AnimationState* state : m_States)
        if (state->GetClip() == clip)
            return state;
    return NULL;
}

AnimationState* Animation::GetStateAtIndex(int index)
{
    BuildAnimationStates();
    // An index outside the list gives NULL. Adding or removing states shifts the others, so an
    // index should not be kept across such calls.
    return index >= 0 && index < int(m_States.size()) ? m_States[size_t(index)] : NULL;
}

int Animation::GetStateCount()
{
    BuildAnimationStates();
    return int(m_States.size());
}

bool Animation::OwnsState(const AnimationState* state) const
{
    // Compares addresses without reading the state, so it can be asked about a pointer whose state
    // has already been destroyed.
    return state != NULL && std::find(m_States.begin(), m_States.end(), state) != m_States.end();
}

bool Animation::IsStateAlive(SInt32 animationID, const AnimationState* state)
{
    // The component is looked up by ID, not held by pointer, so the question can still be asked
    // after it was destroyed; the cast yields NULL in that case.
    Animation* animation = dynamic_cast<Animation*>(InstanceIDToObject(animationID));
    return animation != NULL && animation->OwnsState(state);
}

void Animation::ReportMissingState(const std::string& name)
{
    LogStringMode(Format("The animation state %s could not be played because it couldn't be found!\nPlease attach an animation clip with "
                            "the name '%s' or call this function only for existing animations.",
                            name.c_str(), name.c_str()), kError, GetInstanceID());
}

void Animation::ReportForeignState(const AnimationState* state)
{
    LogStringMode(Format("The animation state %s could not be played because it is not attached to the animation component!\nYou have "
                            "to provide an animation state that is attached to the same animation component.",
                            state != NULL ? state->GetName().c_str() : ""), kError, GetInstanceID());
}

// Returns true even when nothing of that name exists: scripts have always read it that way.
bool Animation::Play(const std::string& name, int playMode)
{
    // This mode is turned into a queue request with queue mode 0, which waits for the layer to run
    // out; the other modes start at once with no fade.
    if (playMode == kPlayQueuedDeprecated)
        QueueCrossFade(name, 0.0f, 0, 0);
    else
        CrossFade(name, 0.0f, playMode);
    return true;
}

void Animation::PlayState(AnimationState* state, int playMode)
{
    if (playMode == kPlayQueuedDeprecated)
        QueueCrossFadeState(state, 0.0f, 0, 0);
    else
        CrossFadeState(state, 0.0f, playMode, true);
}

void Animation::CrossFade(const std::string& name, float fadeLength, int playMode)
{
    AnimationState* state = GetState(name);
    if (state == NULL)
    {
        ReportMissingState(name);
        return;
    }
    CrossFadeState(state, fadeLength, playMode, true);
}

void Animation::CrossFadeState(AnimationState* target, float fadeLength, int playMode, bool clearQueue)
{
    // Callers may pass a state of another component or one already removed, so ownership is
    // checked before target is read.
    if (!OwnsState(target))
    {
        ReportForeignState(target);
        return;
    }
    const int layer = target->GetLayer();
    for (AnimationState* state : m_States)
    {
        // States in other layers keep playing unless kStopAll is set in playMode.
        if (state->GetLayer() != layer && (playMode & kStopAll) == 0)
            continue;
        if (state == target)
        {
            state->SetEnabled(true);
            // Fades of up to 0.001 count as immediate. With 0.3 the target fades to weight 1 while
            // the others fade to 0; with 0 the target has weight 1 at once and the others are
            // stopped.
            if (fadeLength > 0.001f)
                state->SetupFade(1.0f, fadeLength, false);
            else
                state->SetWeightImmediate(1.0f, false);
            state->SetFadeOutLength(fadeLength);
        }
        else if (fadeLength > 0.001f)
        {
            state->SetupFade(0.0f, fadeLength, true);
        }
        else
        {
            state->Stop();
            state->SetWeight(0.0f);
        }
    }
    // ProcessQueue passes false, because it is walking m_Queued itself and the entries behind the
    // one it starts must stay.
    if (!clearQueue)
        return;
    for (;;)
    {
        // The search restarts after each erase, which invalidates the iterator. Entries of the
        // target's layer go, or all entries with kStopAll.
        std::vector<QueuedAnimation>::iterator entry = m_Queued.begin();
        while (entry != m_Queued.end() && !((playMode & kStopAll) != 0 || entry->state->GetLayer() == layer))
            ++entry;
        if (entry == m_Queued.end())
            break;
        AnimationState* clone = entry->state;
        clone->Stop();
        clone->SetQueuedClone(true);
        // The clone stays in m_States for now; the next UpdateAnimation sees the flag and destroys
        // it.
        clone->SetDestroyWhenStopped(true);
        m_Queued.erase(entry);
    }
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength)
{
    AnimationState* state = GetState(name);
    if (state == NULL)
    {
        ReportMissingState(name);
        return;
    }
    BlendState(state, targetWeight, fadeLength);
}

void Animation::BlendState(AnimationState* state, float targetWeight, float fadeLength)
{
    if (!OwnsState(state))
    {
        ReportForeignState(state);
        return;
    }
    // Touches this one state alone: others in its layer keep their weights, unlike in
    // CrossFadeState.
    state->SetEnabled(true);
    state->SetupFade(targetWeight, fadeLength, false);
    state->SetFadeOutLength(fadeLength);
}

AnimationState* Animation::QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode)
{
    AnimationState* state = GetState(name);
    if (state == NULL)
    {
        ReportMissingState(name);
        return NULL;
    }
    return QueueCrossFadeState(state, fadeLength, queueMode, playMode);
}

AnimationState* Animation::CloneStateForQueue(AnimationState& state)
{
    AnimationState* clone = new AnimationState();
    // A clone has its own time and weight, so a clip can be queued while the original state is
    // still playing it.
    clone->Init(state.GetName() + kQueuedCloneSuffix, state.GetClip(), CurrentAnimationTime(), state.GetWrapMode(), true);
    // IsPlaying and StopByName find a clone by this parent name, as its own name carries the
    // suffix.
    clone->SetParentName(state.GetName());
    clone->SetLayer(state.GetLayer());
    // The clone borrows the curves of the source state instead of having its own built.
    // DestroyState therefore has to look for borrowers when the source goes.
    clone->ShareCurves(state);
    // With the curves shared, the flags set up to here are dropped, and just a new sort is
    // requested for the added state.
    clone->ClearDirtyMask();
    m_States.push_back(clone);
    m_DirtyMask |= kResortStates;
    return clone;
}

AnimationState* Animation::QueueCrossFadeState(AnimationState* state, float fadeLength, int queueMode, int playMode)
{
    if (!OwnsState(state))
    {
        ReportForeignState(state);
        return NULL;
    }
    AnimationState* clone = CloneStateForQueue(*state);
    clone->SetQueuedClone(true);
    // A nonzero queueMode starts the clone right away; 0 leaves it in m_Queued until ProcessQueue
    // finds that the playing states are about to end.
    if (queueMode != 0)
        CrossFadeState(clone, fadeLength, playMode, true);
    else
        m_Queued.push_back(QueuedAnimation { playMode, fadeLength, clone });
    // The caller gets the clone, not the state it passed in, and can adjust speed or weight on it
    // without changing the original.
    return clone;
}

bool Animation::PlayDefaultAnimation(int playMode)
{
    AnimationClip* clip = m_Animation.Resolve();
    if (clip == NULL)
        return false;
    // The default clip must also be in m_Animations: states are built from that list, so a clip
    // that is missing there has none.
    AnimationState* state = GetStateForClip(clip);
    if (state == NULL)
    {
        LogStringMode("Default clip could not be found in attached animations list.", kLog, GetInstanceID());
        return false;
    }
    PlayState(state, playMode);
    return true;
}

void Animation::Stop()
{
    for (AnimationState* state : m_States)
        state->Stop();
    m_Queued.clear();
}

void Animation::StopByName(const std::string& name)
{
    for (AnimationState* state : m_States)
    {
        // Clones are matched by their parent's name, so stopping "Walk" also stops its queued
        // copies.
        if (state->IsClone() ? state->GetParentName() == name : state->GetName() == name)
            state->Stop();
    }
    // Waiting entries go as well; otherwise ProcessQueue would start the animation again later.
    m_Queued.erase(std::remove_if(m_Queued.begin(), m_Queued.end(), [&](const QueuedAnimation& entry) { return entry.state->GetParentName() == name; }),
                   m_Queued.end());
}

void Animation::Rewind()
{
    // Just the time is reset: what was playing continues from the start, and what was stopped
    // stays stopped.
    for (AnimationState* state : m_States)
        state->SetTime(0.0f);
}

void Animation::RewindByName(const std::string& name)
{
    // GetState would build the states, which is needless here: without any there is nothing to
    // rewind.
    if (m_States.empty())
        return;
    if (AnimationState* state = GetState(name))
        state->SetTime(0.0f);
}

bool Animation::IsPlaying(const std::string& name)
{
    AnimationState* named = GetState(name);
    // Being enabled is what counts, whatever the weight, so a state that is fading in from 0
    // already plays.
    if (named != NULL && named->GetEnabled())
        return true;
    for (AnimationState* state : m_States)
        if (state->IsClone() && state->GetParentName() == name && state->GetEnabled())
            return true;
    return false;
}

bool Animation::IsAnyStatePlaying()
{
    // Looks at existing states and does not build them; before the first lookup the answer is
    // false.
    for (AnimationState* state : m_States)
        if (state->GetEnabled())
            return true;
    return false;
}

void Animation::Sample()
{
    bool qualified = false;
    for (AnimationState* state : m_States)
    {
        // Weights up to 0.0001 don't count as visible, the same limit that UpdateAnimation uses.
        if (state->GetClip() != NULL && state->GetEnabled() && state->GetWeight() > 0.0001f)
            qualified = true;
        // Collected from each state, even when nothing is sampled: the flags are cleared on the
        // state right after, so a pending rebuild would otherwise be lost.
        m_DirtyMask |= state->GetDirtyMask() & (kRebuildBindings | kResortStates);
        state->ClearDirtyMask();
    }
    if (qualified)
        SampleAndApply();
}

void Animation::AddClip(AnimationClip* clip, const std::string& name, int firstFrame, int lastFrame, bool addLoopFrame)
{
    if (clip == NULL)
        return;
    // The lowest and highest int stand for an open end, so passing both asks for the whole clip.
    const bool hasFirst = firstFrame != std::numeric_limits<int>::min();
    const bool hasLast = lastFrame != std::numeric_limits<int>::max();
    AnimationClip* used = clip;
    // A new name or a cropped range is put on a copy, which leaves the given clip untouched.
    // Adding "walk" under its own name with open ends and no loop frame uses the clip itself;
    // adding it as "run" or with frames 10 to 20 makes a copy.
    if (addLoopFrame || hasFirst || hasLast || name != clip->GetName())
    {
        used = static_cast<AnimationClip*>(Object::CreateObjectByClassID(AnimationClip::GetClassIDStatic(), 0, kMemAnimation, CreateAndRegister));
        dynamic_array<UInt8> bytes(kMemSerialization);
        // The copy is made by writing the clip to bytes and reading them into the new object, so
        // it carries what the clip serializes.
        SerializeObjectToBytes(*clip, bytes);
        DeserializeObjectFromBytes(*used, bytes);
        used->AwakeAfterLoad(4);
        used->SetName(name.c_str());
        if (addLoopFrame || hasFirst || hasLast)
            used->CropToFrameRange(firstFrame, lastFrame, addLoopFrame);
    }
    bool replaced = false;
    for (PPtr<AnimationClip>& entry : m_Animations)
    {
        AnimationClip* existing = entry.Resolve();
        // A clip of the same name is replaced at its place in the list, so its position is kept.
        if (existing != NULL && name == existing->GetName())
        {
            entry = PPtr<AnimationClip>(used);
            replaced = true;
            break;
        }
    }
    if (!replaced)
        m_Animations.push_back(PPtr<AnimationClip>(used));
    // If no states exist yet, nothing more is needed: the first lookup builds them from the
    // updated list.
    if (!m_States.empty())
    {
        m_DirtyMask |= kRebuildBindings;
        for (size_t i = 0; i < m_States.size(); ++i)
        {
            if (m_States[i]->GetName() == name)
            {
                // The state of the old clip goes before the new one is made, so a lookup by name
                // can't return the outdated state. The loop ends at once, as the erase shifts the
                // list.
                DestroyState(i);
                break;
            }
        }
        NewState(used, name, false);
        m_DirtyMask |= kResortStates;
    }
    if (m_CullingType == kCullBasedOnClipBounds)
        UpdateClipBounds();
}

void Animation::DestroyState(size_t index)
{
    AnimationState* state = m_States[index];
    // The queue is purged first, since an entry left behind would point at a deleted state.
    m_Queued.erase(std::remove_if(m_Queued.begin(), m_Queued.end(), [&](const QueuedAnimation& entry) { return entry.state == state; }), m_Queued.end());
    // Clones that borrowed this state's curves lose them until the next rebuild.
    for (AnimationState* other : m_States)
    {
        if (other != state && state->GetCurves() != NULL && other->GetCurves() == state->GetCurves())
        {
            other->FreeCurves();
            m_DirtyMask |= kRebuildBindings;
        }
    }
    // Later states move down by one, so a caller walking forward must not advance its index after
    // this call.
    m_States.erase(m_States.begin() + index);
    // The cache may hold this state too; it is emptied as a whole and the count reset with it.
    std::fill(m_ActiveStates, m_ActiveStates + kActiveStateCacheSize, (AnimationState*)NULL);
    m_ActiveCount = 0;
    // Deleted last, because the loop above still reads its curves.
    delete state;
}

void Animation::RemoveClip(AnimationClip* clip)
{
    bool removed = false;
    // Walks backwards, so an erase does not shift entries that are still to be checked.
    for (size_t i = m_Animations.size(); i-- > 0;)
    {
        if (m_Animations[i].Resolve() == clip)
        {
            m_Animations.erase(m_Animations.begin() + i);
            removed = true;
        }
    }
    if (!removed)
        return;
    for (size_t i = m_States.size(); i-- > 0;)
    {
        // Matching by clip also removes the queued clones that play it.
        if (i < m_States.size() && m_States[i]->GetClip() == clip)
            DestroyState(i);
    }
    if (m_CullingType == kCullBasedOnClipBounds)
        UpdateClipBounds();
    m_DirtyMask |= kRebuildBindings;
}

void Animation::RemoveClipByName(const std::string& name)
{
    bool removed = false;
    for (size_t i = m_Animations.size(); i-- > 0;)
    {
        AnimationClip* clip = m_Animations[i].Resolve();
        if (clip != NULL && name == clip->GetName())
        {
            m_Animations.erase(m_Animations.begin() + i);
            removed = true;
        }
    }
    if (!removed)
        return;
    for (size_t i = m_States.size(); i-- > 0;)
    {
        // Matching by name leaves clones in place, because their names carry the suffix.
        if (i < m_States.size() && m_States[i]->GetName() == name)
            DestroyState(i);
    }
    if (m_CullingType == kCullBasedOnClipBounds)
        UpdateClipBounds();
    m_DirtyMask |= kRebuildBindings;
}

void Animation::SetWrapMode(int wrapMode)
{
    m_WrapMode = wrapMode;
    // Overrides each existing state, including those that took a nonzero mode from their clip in
    // NewState.
    for (AnimationState* state : m_States)
        state->SetWrapMode(wrapMode);
}

void Animation::SetAnimatePhysics(bool animatePhysics)
{
    m_AnimatePhysics = animatePhysics;
    // An unregistered component just stores the setting; AddToManager picks the matching list when
    // it registers.
    if (!IsRegistered())
        return;
    AnimationManager* manager = GetAnimationManager();
    if (manager == NULL)
        return;
    if (animatePhysics)
        manager->AddFixedAnimation(m_ManagerNode);
    else
        manager->AddAnimation(m_ManagerNode);
}

void Animation::SyncLayer(int layer)
{
    // Keeps the list sorted and free of duplicates: adding 3 to 1, 4 gives 1, 3, 4, and adding 4
    // again changes nothing.
    std::vector<int>::iterator at = std::lower_bound(m_SyncedLayers.begin(), m_SyncedLayers.end(), layer);
    if (at == m_SyncedLayers.end() || *at != layer)
        m_SyncedLayers.insert(at, layer);
}

void Animation::SyncLayerTime(int layer)
{
    float totalWeight = 0.0f, speed = 0.0f, time = 0.0f;
    for (AnimationState* state : m_States)
    {
        // A state of zero length has no normalized time: it keeps its own.
        if (!state->GetEnabled() || state->GetLayer() != layer || !(state->GetLength() > 0.0f))
            continue;
        // Negative weights count as 0, so they can't pull the average out of range.
        const float weight = std::max(state->GetWeight(), 0.0f);
        const float length = state->GetLength();
        totalWeight += weight;
        // Speed and time are averaged as fractions of the length. Two states of weight 1 with
        // lengths 2 and 4, both at time 1, stand at 0.5 and 0.25; the average 0.375 puts them at
        // 0.75 and 1.5.
        speed += weight * (state->GetSpeed() / length);
        time += weight * float(state->GetTime() / length);
    }
    // Guards the divisions below; written as a negation, so a NaN total returns as well.
    if (!(totalWeight > 0.0001f))
        return;
    for (AnimationState* state : m_States)
    {
        if (!state->GetEnabled() || state->GetLayer() != layer || !(state->GetLength() > 0.0f))
            continue;
        const float length = state->GetLength();
        // States of weight 0 are set too, so one that fades in later is already in step with its
        // layer.
        state->SetEffectiveSpeed(speed / totalWeight * length);
        state->SetTime(time / totalWeight * length);
    }
}

void Animation::ComputeRemainingTimes(int layer, float& all, float& inLayer)
{
    // Starting from 0, these stay 0 when nothing plays, and a state past its end does not make
    // them negative. A queued entry can then start at once.
    all = 0.0f;
    inLayer = 0.0f;
    for (AnimationState* state : m_States)
    {
        if (!state->GetEnabled())
            continue;
        const int wrapMode = state->GetWrapMode();
        // Wrap modes 0 and 1 run out at the end of the range; any other mode counts as endless, so
        // an entry waiting on such a state stays queued until that state is disabled.
        const float remaining = (wrapMode == 0 || wrapMode == 1) ? float(state->GetRangeEnd() - state->GetTime()) : INFINITY;
        all = std::max(all, remaining);
        if (state->GetLayer() == layer)
            inLayer = std::max(inLayer, remaining);
    }
}

void Animation::ProcessQueue(bool& needsSampling)
{
    // A negative value means not computed yet; the results are reused between entries while
    // nothing has started.
    float remainingAll = -1.0f, remainingLayer = -1.0f;
    int computedLayer = -1;
    for (size_t i = 0; i < m_Queued.size();)
    {
        // Taken as a copy, because the erase below invalidates the slot while its values are still
        // needed.
        QueuedAnimation entry = m_Queued[i];
        const int layer = entry.state->GetLayer();
        float waited;
        // Such an entry waits for all layers, the others just for their own. The overall time does
        // not depend on the layer, so it is reused across layers.
        if (entry.playMode == kStopAll)
        {
            if (remainingAll < 0.0f)
            {
                ComputeRemainingTimes(layer, remainingAll, remainingLayer);
                computedLayer = layer;
            }
            waited = remainingAll;
        }
        else
        {
            if (!(layer == computedLayer && remainingLayer >= 0.0f))
            {
                ComputeRemainingTimes(layer, remainingAll, remainingLayer);
                computedLayer = layer;
            }
            waited = remainingLayer;
        }
        // The entry starts early enough for its fade to overlap the ending animation: with a fade
        // of 0.3 it starts once 0.3 or less remains.
        if (entry.fadeLength >= waited)
        {
            m_Queued.erase(m_Queued.begin() + i);
            CrossFadeState(entry.state, entry.fadeLength, entry.playMode, false);
            needsSampling = true;
            // The started state now counts as playing, so the times are computed afresh. A second
            // entry in the same layer thus waits for the first one to run out instead of starting
            // together with it.
            remainingAll = -1.0f;
            remainingLayer = -1.0f;
        }
        else
        {
            ++i;
        }
    }
}

void Animation::UpdateAnimation(double time)
{
    // Read up front, since an event handler may destroy this component during the loop and no
    // member can be read after that.
    const SInt32 selfID = GetInstanceID();
    // Layers are aligned before the times advance, so the speeds set here apply to this update.
    for (int layer : m_SyncedLayers)
        SyncLayerTime(layer);
    TemporaryArray<AnimationState*> stopped;
    bool needsSampling = false;
    // Uses an index instead of an iterator, because event handlers can change m_States while it is
    // being walked.
    for (size_t i = 0; i < m_States.size();)
    {
        AnimationState* state = m_States[i];
        if (state->GetEnabled())
        {
            bool gone = false;
            const bool stoppedNow = state->UpdateAnimationState(time, *this, &gone);
            if (gone)
            {
                // An event handler destroyed this component, or removed the state.
                if (InstanceIDToObject(selfID) == NULL)
                    return;
                continue;
            }
            // A state that stopped now is kept for one last sample. Those due for destruction are
            // left out, as they are deleted a few lines below.
            if (stoppedNow && !state->ShouldDestroyWhenStopped())
                stopped.push_back(state);
        }
        if (state->GetClip() != NULL && state->GetEnabled() && state->GetWeight() > 0.0001f)
            needsSampling = true;
        m_DirtyMask |= state->GetDirtyMask() & (kRebuildBindings | kResortStates);
        state->ClearDirtyMask();
        if (state->ShouldDestroyWhenStopped())
        {
            // The next state moves into slot i, so the index is not advanced.
            DestroyState(i);
            m_DirtyMask |= kResortStates;
        }
        else
        {
            ++i;
        }
    }
    // Runs after the states have advanced, so the remaining times are current and a follow-up can
    // start in the same update.
    ProcessQueue(needsSampling);
    if (!stopped.empty())
    {
        TemporaryArray<AnimationState*> final;
        for (size_t i = 0; i < stopped.size(); ++i)
            if (OwnsState(stopped[i]))
                final.push_back(stopped[i]);
        // Set-up and restore enclose the one sampling and must cover the same states, which is why
        // both loops use the filtered list.
        for (size_t i = 0; i < final.size(); ++i)
            final[i]->SetupFinalSample();
        SampleAndApply();
        for (size_t i = 0; i < final.size(); ++i)
            final[i]->RestoreAfterFinalSample();
    }
    else if (needsSampling)
    {
        SampleAndApply();
    }
}

void Animation::AddToManager()
{
    // Unlinking first makes the call repeatable: after any change of the conditions below it
    // either registers the component anew or leaves it out.
    m_ManagerNode.remove_from_list();
    AnimationManager* manager = GetAnimationManager();
    if (manager == NULL)
        return;
    if (IsGamePlaying())
    {
        // During play, a hidden component with a culling type other than kCullAlways is left out,
        // and so is one without states.
        if (!GetEnabled() || (!m_Visible && m_CullingType != kCullAlways) || !IsActive() || m_States.empty())
            return;
        if (m_AnimatePhysics)
            manager->AddFixedAnimation(m_ManagerNode);
        else
            manager->AddAnimation(m_ManagerNode);
    }
    else if (IsActive())
    {
        // Outside play, being active is enough, and m_AnimatePhysics is not consulted.
        manager->AddAnimation(m_ManagerNode);
    }
}

void Animation::RemoveFromManager()
{
    m_ManagerNode.remove_from_list();
}

void Animation::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // An object can be awakened more than once, so the earlier culling set-up is taken down before
    // EnterCullingType makes a new one.
    ClearCullingRenderers();
    m_SceneCulling.remove_from_list();
    AnimationCulling(*this).EnterCullingType();
    // Starts the default clip just for awake modes with one of these bits set, and with kStopAll,
    // so it replaces whatever was playing in any layer.
    if (m_PlayAutomatically && (awakeMode & (1 | 4 | 8)) != 0 && IsActive() && IsGamePlaying())
        PlayDefaultAnimation(kStopAll);
}

void Animation::Deactivate(int operation)
{
    Super::Deactivate(operation);
    // With this operation, playback and bindings are left as they are.
    if (operation == 1)
        return;
    Stop();
    ClearBindings();
}

void Animation::ObjectDestroyed(Object*)
{
    // The argument is not examined: whichever object went, all bindings are dropped, since any of
    // them might refer to it.
    ClearBindings();
}

// Culling, done by the animation's culling.

void Animation::SetCullingType(int type)
{
    // The helper exists for this one call, so anything that has to last between calls must be kept
    // in the Animation itself. The same holds for the other forwarding methods below.
    AnimationCulling(*this).SetCullingType(type);
}

void Animation::SetVisible(bool visible)
{
    AnimationCulling(*this).SetVisible(visible);
}

void Animation::CheckRendererVisibility()
{
    AnimationCulling(*this).CheckRendererVisibility();
}

void Animation::SetupRendererCulling()
{
    AnimationCulling(*this).SetupRendererCulling();
}

void Animation::ClearCullingRenderers()
{
    AnimationCulling(*this).ClearCullingRenderers();
}

void Animation::RendererBecameVisible()
{
    AnimationCulling(*this).RendererBecameVisible();
}

void Animation::RecomputeVisibility()
{
    AnimationCulling(*this).RecomputeVisibility();
}

void Animation::RemoveRenderer(Renderer* renderer)
{
    AnimationCulling(*this).RemoveRenderer(renderer);
}

AABB Animation::ComputeClipBounds()
{
    return AnimationCulling(*this).ComputeClipBounds();
}

AABB Animation::GetLocalCullingBounds() const
{
    // The helper is built on a non-const Animation, hence the cast; the method itself promises not
    // to change the component.
    return AnimationCulling(const_cast<Animation&>(*this)).GetLocalCullingBounds();
}

AABB Animation::GetWorldCullingBounds()
{
    return AnimationCulling(*this).GetWorldCullingBounds();
}

// Blending and sampling, done by the animation's blender.

void Animation::ClearBindings()
{
    AnimationBlender(*this).ClearBindings();
}

void Animation::RebuildBindings()
{
    AnimationBlender(*this).RebuildBindings();
}

void Animation::SortStates()
{
    AnimationBlender(*this).SortStates();
}

bool Animation::UpdateActiveStateCache()
{
    return AnimationBlender(*this).UpdateActiveStateCache();
}

void Animation::BlendActiveStates()
{
    AnimationBlender(*this).BlendActiveStates();
}

void Animation::BlendAllStates()
{
    AnimationBlender(*this).BlendAllStates();
}

void Animation::ApplyAdditiveStates()
{
    AnimationBlender(*this).ApplyAdditiveStates();
}

void Animation::NotifyAnimatedTransforms()
{
    AnimationBlender(*this).NotifyAnimatedTransforms();
}

void Animation::SampleAndApply()
{
    AnimationBlender(*this).SampleAndApply();
}

IMPLEMENT_CLASS_HAS_INIT(Animation)
IMPLEMENT_OBJECT_SERIALIZE(Animation)
