/*
 * Turns the states of an animation component into values on scene objects. A pass brings bindings
 * and state order up to date, picks the enabled non-additive states with weight, blends their
 * curves binding by binding, applies additive states on top and then tells the animated
 * transforms. Bindings and the curve arrays of the states share one index, so they have to change
 * together. Up to 32 states go through a cache with bit masks; more take a path that tests each
 * state for each binding. Sampling a single clip skips all this and binds, evaluates and stores
 * curve by curve.
 */
#include "Runtime/Animation/Private/AnimationBlender.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoScript.h"

// The blending and sampling of an animation's states, and sampling of one clip without a component.

namespace
{
// Keys store the address of these strings, not a copy, so they need static lifetime; a temporary
// in their place would leave the keys dangling.
const std::string kLocalRotationAttribute = "m_LocalRotation";
const std::string kLocalPositionAttribute = "m_LocalPosition";
const std::string kLocalScaleAttribute = "m_LocalScale";

float InverseSafe(float x)
{
    return x > 0.0001f ? 1.0f / x : 0.0f;
}

// A template because rotation and vector records are different types with the same path and hash
// members. The key points into the record, so it is valid only while the clip's curve list stays
// in place.
template<class Record>
CurveBindingKey TransformCurveKey(Record& record, const std::string& attribute)
{
    // Zero stands for "not computed yet". The hash is kept in the clip's record, so later rebuilds
    // and samples do not hash the path again.
    if (record.hash == 0)
        record.hash = ComputeCurveBindingHash(record.path, attribute, ClassID(Transform));
    // The last member is the binding index; -1 marks a key that has not been bound.
    return CurveBindingKey { &record.path, ClassID(Transform), &attribute, NULL, record.hash, -1 };
}

CurveBindingKey FloatCurveKey(FloatCurve& record)
{
    if (record.hash == 0)
        record.hash = ComputeCurveBindingHash(record.path, record.attribute, record.classID);
    // The script is not part of the hash, so it travels in the key as a value of its own.
    return CurveBindingKey { &record.path, record.classID, &record.attribute, record.script.Resolve(), record.hash, -1 };
}

// Every curve of a clip with its key, in binding order: rotations, positions, scales, floats.
template<class Visit>
void ForEachClipCurve(AnimationClip& clip, Visit visit)
{
    // The visitor gets the address of the clip's own curve, without its type. The states keep
    // these addresses, so a clip whose curve lists change needs a rebuild before the next blend;
    // the type is recovered later from the binding's type.
    for (QuaternionCurve& record : clip.GetRotationCurves())
        visit(TransformCurveKey(record, kLocalRotationAttribute), static_cast<void*>(&record.curve), record.curve.GetKeyCount());
    for (Vector3Curve& record : clip.GetPositionCurves())
        visit(TransformCurveKey(record, kLocalPositionAttribute), static_cast<void*>(&record.curve), record.curve.GetKeyCount());
    for (Vector3Curve& record : clip.GetScaleCurves())
        visit(TransformCurveKey(record, kLocalScaleAttribute), static_cast<void*>(&record.curve), record.curve.GetKeyCount());
    for (FloatCurve& record : clip.GetFloatCurves())
        visit(FloatCurveKey(record), static_cast<void*>(&record.curve), record.curve.GetKeyCount());
}

// Takes the four floats apart where they are: on x86-64 a four-float value returns in two register
// halves, which the compiler would otherwise join into one vector through the stack.
inline void KeepInRegisters(float& x, float& y, float& z, float& w)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The template is empty and emits no instruction. Its "+x" operands claim that each float is
    // read and changed in an SSE register of its own, which keeps the compiler from merging the
    // four across this point.
    __asm__("" : "+x"(x), "+x"(y), "+x"(z), "+x"(w));
#else
    (void)x, (void)y, (void)z, (void)w;
#endif
}

// For these three kinds the target object is a Transform, which the mixing test in RebuildBindings
// relies on for its cast.
bool IsTransformBinding(int type)
{
    return type == kBindTransformRotation || type == kBindTransformPosition || type == kBindTransformScale;
}

// Fields are the kinds whose owner must be woken after a store.
bool IsFieldBinding(int type)
{
    return type == kBindFloat || type == kBindFloatToBool;
}

// One weight per state; participating[i] says whether state i takes part. The states are in
// sort order, so the states of one layer are consecutive.
void ComputeBlendWeights(AnimationState* const* states, int count, const bool* participating, float* weights)
{
    // The stack array serves the cached path, which never has more states than this; only the
    // full-list path can need the heap.
    float factor[Animation::kActiveStateCacheSize];
    std::vector<float> heapFactor;
    float* groupFactor = factor;
    if (count > Animation::kActiveStateCacheSize)
    {
        heapFactor.resize(size_t(count));
        groupFactor = heapFactor.data();
    }
    // The share that higher layers have left over. Layer 1 at weight 0.25 above layer 0 at weight
    // 1 gets factor 1 and leaves 0.75, so the results are 0.25 and 0.75.
    float remaining = 1.0f;
    for (int i = 0; i < count;)
    {
        if (!participating[i])
        {
            weights[i] = 0.0f;
            groupFactor[i] = 0.0f;
            ++i;
            continue;
        }
        const int layer = states[i]->GetLayer();
        float sum = 0.0f;
        int end = i;
        // States that take no part are passed over whatever their layer, so they do not split a
        // group. They may receive a factor here, but the final loop gives them weight 0
        // regardless.
        for (; end < count && (!participating[end] || states[end]->GetLayer() == layer); ++end)
            if (participating[end])
                sum += states[end]->GetWeight();
        // A layer whose weights add up to more than 1 is scaled down to fit: two states at weight
        // 1 get factor 0.5 each. A sum below 1 is not scaled up here.
        const float f = remaining / std::max(sum, 1.0f);
        // A layer with a sum of 1 or more leaves nothing, so all layers below it end at 0. The max
        // keeps the share from going negative.
        remaining = std::max(remaining * (1.0f - sum), 0.0f);
        for (int k = i; k < end; ++k)
            groupFactor[k] = f;
        i = end;
    }
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        weights[i] = participating[i] ? states[i]->GetWeight() * groupFactor[i] : 0.0f;
        total += weights[i];
    }
    // Scales the result to a total of 1. A lone state at weight 0.5 therefore applies in full, and
    // a fade shows only against other states taking part in the same binding.
    const float inverse = InverseSafe(total);
    for (int i = 0; i < count; ++i)
        weights[i] *= inverse;
}

// After field stores the target object takes up its new values; objects are told when the next
// field binding has another target, and the last one at the end.
class FieldStoreNotifier
{
public:
    void Stored(Object* target)
    {
        // Merges only neighbouring stores: for targets A, A, B the object A is woken once, when B
        // arrives, while A, B, A wakes A twice.
        if (m_Pending != NULL && m_Pending != target)
            m_Pending->AwakeAfterLoad(0);
        m_Pending = target;
    }
    // Wakes the last target when the blend function returns, which is before additive states are
    // applied and transforms are told.
    ~FieldStoreNotifier()
    {
        if (m_Pending != NULL)
            m_Pending->AwakeAfterLoad(0);
    }

private:
    Object* m_Pending = NULL;
};

// Writes one binding from the states flagged in contributes. The weights must already be
// normalised, and each flagged state must have a curve at bindingIndex, since the entry is
// dereferenced unchecked. The binding's type decides what the untyped curve pointer is cast to.
void StoreBlended(const CurveBinding& binding, AnimationState* const* states, const float* weights, int count, int bindingIndex,
                  const MaterialCurveTargets& materials, FieldStoreNotifier& notifier, const bool* contributes)
{
    switch (binding.type)
    {
        case kUnbound: return;
        case kBindTransformRotation:
        {
            // Starts at all zeros rather than identity, so that only the states add to it.
            // Weighted quaternions do not add up to unit length, hence the normalisation at the
            // store.
            Quaternionf sum(0.0f, 0.0f, 0.0f, 0.0f);
            for (int l = 0; l < count; ++l)
            {
                if (!contributes[l])
                    continue;
                const QuaternionAnimationCurve& curve = *static_cast<QuaternionAnimationCurve*>(states[l]->GetCurves()[bindingIndex]);
                const float time = states[l]->GetWrappedTime();
                Quaternionf q;
                // When the first call reports no result, q has no usable value yet and the full
                // evaluation supplies it.
                if (!curve.EvaluateClampInKeptSegment(time, q))
                    q = curve.EvaluateClamp(time);
                // Joined through the stack, the value's load would wait on two stores the store buffer
                // cannot forward as one, on the path from one state's sum to the next.
                float x = q.x, y = q.y, z = q.z, w = q.w;
                KeepInRegisters(x, y, z, w);
                // q and -q are the same rotation, so one pointing away from the sum is added
                // negated. With a sum of (0, 0, 0, 0.5) and q = (0, 0, 0, -1) at weight 0.5 the
                // dot product is negative, and the result is (0, 0, 0, 1) instead of zero. The
                // first state meets a zero sum and keeps its sign.
                const float weight = sum.x * x + sum.y * y + sum.z * z + sum.w * w < 0.0f ? -weights[l] : weights[l];
                sum = sum + Quaternionf(x, y, z, w) * weight;
            }
            *static_cast<Quaternionf*>(binding.target) = NormalizeSafe(sum);
            return;
        }
        case kBindTransformPosition:
        case kBindTransformScale:
        {
            Vector3f sum(0.0f, 0.0f, 0.0f);
            for (int l = 0; l < count; ++l)
                if (contributes[l])
                    sum += static_cast<Vector3AnimationCurve*>(states[l]->GetCurves()[bindingIndex])->EvaluateClamp(states[l]->GetWrappedTime()) * weights[l];
            StoreVector3Binding(binding, sum);
            // Comes after the store, because the type has to be worked out from the new scale.
            if (binding.type == kBindTransformScale)
                static_cast<Transform*>(binding.targetObject)->RecalculateTransformType();
            return;
        }
        default:
        {
            // Bool fields are summed as floats like the rest; turning the sum into the field's own
            // type is left to StoreFloatBinding.
            float sum = 0.0f;
            for (int l = 0; l < count; ++l)
                if (contributes[l])
                    sum += static_cast<AnimationCurve*>(states[l]->GetCurves()[bindingIndex])->EvaluateClamp(states[l]->GetWrappedTime()) * weights[l];
            StoreFloatBinding(binding, sum, materials);
            if (IsFieldBinding(binding.type))
                notifier.Stored(binding.targetObject);
            return;
        }
    }
}

// An entry stays empty when the clip lacks the curve, the curve has fewer than two keys, or the
// state's mixing leaves the transform out.
bool HasCurve(const AnimationState* state, int bindingIndex)
{
    void** curves = state->GetCurves();
    return curves != NULL && curves[bindingIndex] != NULL;
}
} // namespace

AnimationBlender::AnimationBlender(Animation& animation) : m_Animation(animation)
{
}

// Drops everything that points into target objects and asks for a rebuild on the next pass. The
// states keep their curve arrays, whose indices mean nothing until that rebuild.
void AnimationBlender::ClearBindings()
{
    if (m_Animation.m_Bindings.empty() && m_Animation.m_MaterialTargets.empty())
        return;
    RemoveDestructionNotifications(&m_Animation);
    m_Animation.m_Bindings.clear();
    m_Animation.m_MaterialTargets.clear();
    m_Animation.m_AnimatedTransforms.clear();
    m_Animation.m_ChannelMask = 0;
    m_Animation.m_DirtyMask |= Animation::kRebuildBindings;
}

// Works in two passes over the states. The first collects the distinct keys of all clips and binds
// them; the second gives each state an array with one slot per key. If two clips both rotate "Arm"
// and only the first also moves it, there are two keys, both arrays have two slots, and the second
// state's position slot stays empty.
void AnimationBlender::RebuildBindings()
{
    CurveBindingKeySet keys;
    // Old registrations go before the new bindings are made, so the component is not told about
    // objects it no longer animates.
    RemoveDestructionNotifications(&m_Animation);
    m_Animation.m_Bindings.clear();
    m_Animation.m_MaterialTargets.clear();
    m_Animation.m_AnimatedTransforms.clear();
    m_Animation.m_ChannelMask = 0;
    Vorna::GameObject* gameObject = m_Animation.GetGameObject();
    Transform* root = gameObject != NULL ? static_cast<Transform*>(gameObject->QueryComponentExactType(ClassID(Transform))) : NULL;
    if (root != NULL)
    {
        for (AnimationState* state : m_Animation.m_States)
        {
            if (state->GetClip() == NULL)
                continue;
            ForEachClipCurve(*state->GetClip(), [&](const CurveBindingKey& key, void*, int) { keys.Insert(key); });
        }
        BindAnimationCurves(GetBindingTypeTreeCache(), keys, *root, m_Animation.m_Bindings, m_Animation.m_MaterialTargets, m_Animation.m_AnimatedTransforms, m_Animation.m_ChannelMask);
        for (const CurveBinding& binding : m_Animation.m_Bindings)
            if (binding.targetObject != NULL)
                AddDestructionNotification(binding.targetObject, &m_Animation);
        const int bindingCount = int(keys.size());
        for (AnimationState* state : m_Animation.m_States)
        {
            state->FreeCurves();
            state->AllocateCurves(bindingCount);
            if (state->GetClip() == NULL || bindingCount == 0)
                continue;
            void** curves = state->GetCurves();
            ForEachClipCurve(*state->GetClip(), [&](const CurveBindingKey& key, void* curve, int keyCount) {
                // Such a curve may still have a binding, but it never contributes. This is also
                // what guarantees the first key that ApplyAdditiveStates reads without a check.
                if (keyCount < 2)
                    return;
                // The key built from the record carries index -1; the equal one in the set carries
                // the index given during binding. It is still negative if no target was found.
                const CurveBindingKey* bound = keys.Find(key);
                if (bound == NULL || bound->bindingIndex < 0)
                    return;
                const CurveBinding& binding = m_Animation.m_Bindings[size_t(bound->bindingIndex)];
                // Mixing restricts transform channels only; float curves are taken whatever the
                // state's mixing says.
                if (IsTransformBinding(binding.type) && !state->ShouldMixTransform(static_cast<Transform*>(binding.targetObject)))
                    return;
                curves[bound->bindingIndex] = curve;
            });
        }
    }
    else
    {
        for (AnimationState* state : m_Animation.m_States)
        {
            // Without a root transform nothing can be bound. Old curve pointers are still
            // released, and the empty binding list ends the pass early.
            state->FreeCurves();
            state->AllocateCurves(0);
        }
    }
    // The state masks belong to the old bindings. Emptying the cache makes the next update see a
    // change and compute them again.
    m_Animation.m_ActiveCount = 0;
    std::fill(m_Animation.m_ActiveStates, m_Animation.m_ActiveStates + Animation::kActiveStateCacheSize, (AnimationState*)NULL);
    m_Animation.m_DirtyMask &= ~Animation::kRebuildBindings;
}

// Puts higher layers first, as the weight computation hands out shares from the top. For example
// "walk" on layer 0, "aim" on layer 1 and "run" on layer 0 become aim, walk, run. Curve arrays
// belong to the states and move with them, so no rebuild is needed, but cache slots follow list
// order and have to be emptied.
void AnimationBlender::SortStates()
{
    std::stable_sort(m_Animation.m_States.begin(), m_Animation.m_States.end(), [](const AnimationState* a, const AnimationState* b) {
        if (a->GetLayer() != b->GetLayer())
            return a->GetLayer() > b->GetLayer();
        return a->GetName().compare(b->GetName()) > 0;
    });
    m_Animation.m_DirtyMask &= ~Animation::kResortStates;
    m_Animation.m_ActiveCount = 0;
    std::fill(m_Animation.m_ActiveStates, m_Animation.m_ActiveStates + Animation::kActiveStateCacheSize, (AnimationState*)NULL);
}

bool AnimationBlender::UpdateActiveStateCache()
{
    int found = 0;
    bool changed = false;
    for (AnimationState* state : m_Animation.m_States)
    {
        if (found == Animation::kActiveStateCacheSize)
            return false;
        // Written as a negated comparison so that a NaN weight is turned away too. Additive
        // states, with blend mode 1, are left to ApplyAdditiveStates.
        if (state->GetClip() == NULL || !state->GetEnabled() || !(state->GetWeight() > 0.0001f) || state->GetBlendMode() != 0)
            continue;
        if (m_Animation.m_ActiveStates[found] != state)
            changed = true;
        m_Animation.m_ActiveStates[found++] = state;
    }
    // The slot comparison misses a state that dropped off the end: going from A, B to A changes no
    // slot, only the count. Weights play no part here, as masks depend only on which states are in
    // which slot.
    if (found == m_Animation.m_ActiveCount && !changed)
        return true;
    m_Animation.m_ActiveCount = found;
    for (size_t k = 0; k < m_Animation.m_Bindings.size(); ++k)
    {
        // Bit l is set when the state in slot l animates this binding; curves in slots 0 and 2
        // give mask 5.
        UInt32 mask = 0;
        for (int l = 0; l < found; ++l)
            if (HasCurve(m_Animation.m_ActiveStates[l], int(k)))
                mask |= 1u << l;
        m_Animation.m_Bindings[k].stateMask = mask;
    }
    return true;
}

void AnimationBlender::BlendActiveStates()
{
    float weights[Animation::kActiveStateCacheSize];
    bool participating[Animation::kActiveStateCacheSize];
    UInt32 weightsMask = 0;
    bool haveWeights = false;
    FieldStoreNotifier notifier;
    for (size_t k = 0; k < m_Animation.m_Bindings.size(); ++k)
    {
        const CurveBinding& binding = m_Animation.m_Bindings[k];
        const UInt32 mask = binding.stateMask;
        // No active state animates this binding, so its target keeps the value it has.
        if (mask == 0)
            continue;
        // Weights depend only on which states take part, so a run of bindings with equal masks
        // shares one computation. Typically this spares most of the work when clips animate the
        // same bones.
        if (!haveWeights || mask != weightsMask)
        {
            for (int l = 0; l < m_Animation.m_ActiveCount; ++l)
                participating[l] = (mask >> l) & 1u;
            ComputeBlendWeights(m_Animation.m_ActiveStates, m_Animation.m_ActiveCount, participating, weights);
            weightsMask = mask;
            haveWeights = true;
        }
        StoreBlended(binding, m_Animation.m_ActiveStates, weights, m_Animation.m_ActiveCount, int(k), m_Animation.m_MaterialTargets, notifier, participating);
    }
}

// Does the work of BlendActiveStates without slots or masks, for when the states outnumber the
// bits. Each state is tested again for each binding.
void AnimationBlender::BlendAllStates()
{
    const int count = int(m_Animation.m_States.size());
    std::vector<float> weights((size_t)count);
    // Plain bool arrays, because the helpers take a const bool pointer and std::vector<bool> packs
    // its elements into bits. They start uninitialised; each entry is written before it is read.
    std::unique_ptr<bool[]> participating(new bool[size_t(count)]);
    std::unique_ptr<bool[]> contributes(new bool[size_t(count)]);
    FieldStoreNotifier notifier;
    for (size_t k = 0; k < m_Animation.m_Bindings.size(); ++k)
    {
        bool any = false;
        for (int l = 0; l < count; ++l)
        {
            const AnimationState* state = m_Animation.m_States[size_t(l)];
            participating[l] = state->GetClip() != NULL && state->GetEnabled() && state->GetWeight() > 0.0001f && HasCurve(state, int(k)) &&
                               state->GetBlendMode() == 0;
        }
        ComputeBlendWeights(m_Animation.m_States.data(), count, participating.get(), weights.data());
        for (int l = 0; l < count; ++l)
        {
            // A state can take part and still end at 0 under a full higher layer. Leaving it out
            // saves evaluating its curve.
            contributes[l] = participating[l] && weights[l] > 0.0001f;
            any = any || contributes[l];
        }
        if (any)
            StoreBlended(m_Animation.m_Bindings[k], m_Animation.m_States.data(), weights.data(), count, int(k), m_Animation.m_MaterialTargets, notifier, contributes.get());
    }
}

// Adds each additive state's change since its first key to the value already in the target. These
// weights are not normalised against each other, so two states at weight 1 both count in full.
// Only rotation, position and scale have a branch here; other bindings are not touched.
void AnimationBlender::ApplyAdditiveStates()
{
    std::vector<AnimationState*> additive;
    for (AnimationState* state : m_Animation.m_States)
        if (state->GetBlendMode() == 1 && state->GetClip() != NULL && state->GetEnabled() && state->GetWeight() > 0.0001f)
            additive.push_back(state);
    if (additive.empty())
        return;
    for (size_t k = 0; k < m_Animation.m_Bindings.size(); ++k)
    {
        const CurveBinding& binding = m_Animation.m_Bindings[k];
        if (binding.type == kBindTransformRotation)
        {
            Quaternionf value = *static_cast<Quaternionf*>(binding.target);
            bool any = false;
            for (AnimationState* state : additive)
            {
                if (!HasCurve(state, int(k)))
                    continue;
                const QuaternionAnimationCurve& curve = *static_cast<QuaternionAnimationCurve*>(state->GetCurves()[k]);
                const float a = std::min(std::max(state->GetWeight(), 0.0f), 1.0f);
                // For a unit quaternion the conjugate is the inverse, so this is the turn from the
                // first key to the current time. The weight then moves it from identity (0) to the
                // full turn (1).
                Quaternionf delta = Conjugate(curve.GetKey(0).value) * curve.EvaluateClamp(state->GetWrappedTime());
                delta = Lerp(Quaternionf::identity(), delta, a);
                // Quaternion products depend on order, so the deltas are applied in the sort order
                // of the states, highest layer first.
                value = value * delta;
                any = true;
            }
            if (any)
                StoreRotationBinding(binding, NormalizeSafe(value));
        }
        else if (binding.type == kBindTransformPosition || binding.type == kBindTransformScale)
        {
            Vector3f value = *static_cast<Vector3f*>(binding.target);
            bool any = false;
            for (AnimationState* state : additive)
            {
                if (!HasCurve(state, int(k)))
                    continue;
                const Vector3AnimationCurve& curve = *static_cast<Vector3AnimationCurve*>(state->GetCurves()[k]);
                const float a = std::min(std::max(state->GetWeight(), 0.0f), 1.0f);
                // With a first key of 2, a current value of 5 and weight 0.5, this adds 1.5.
                value += (curve.EvaluateClamp(state->GetWrappedTime()) - curve.GetKey(0).value) * a;
                any = true;
            }
            if (!any)
                continue;
            StoreVector3Binding(binding, value);
            if (binding.type == kBindTransformScale)
                static_cast<Transform*>(binding.targetObject)->RecalculateTransformType();
        }
    }
}

// Sent once after all stores, so listeners see the finished pose and not a half-written one. The
// physics flag is added at send time, so switching it needs no rebuild.
void AnimationBlender::NotifyAnimatedTransforms()
{
    const int mask = m_Animation.m_ChannelMask | (m_Animation.m_AnimatePhysics ? Transform::kAnimatePhysics : 0);
    for (Transform* transform : m_Animation.m_AnimatedTransforms)
        transform->SendTransformChanged(mask);
}

// The order matters: rebuilding and sorting both empty the cache, so they come before it is
// refreshed, and additive states need the base pose. With no active base state the blend is
// skipped, but additive states and the notification still run.
void AnimationBlender::SampleAndApply()
{
    if (m_Animation.m_DirtyMask & Animation::kRebuildBindings)
        RebuildBindings();
    if (m_Animation.m_DirtyMask & Animation::kResortStates)
        SortStates();
    if (m_Animation.m_Bindings.empty())
        return;
    if (UpdateActiveStateCache())
    {
        if (m_Animation.m_ActiveCount != 0)
            BlendActiveStates();
    }
    else
    {
        BlendAllStates();
    }
    ApplyAdditiveStates();
    NotifyAnimatedTransforms();
}

void SampleAnimation(Vorna::GameObject& gameObject, AnimationClip& clip, float time, int wrapMode)
{
    const std::pair<float, float> range = clip.GetRange();
    // One wrapped time is used for all curves, so they stay in step even when their own key ranges
    // differ.
    const float t = WrapTime(time, range.first, range.second, wrapMode);
    Transform* root = static_cast<Transform*>(gameObject.QueryComponentExactType(ClassID(Transform)));
    if (root == NULL)
        return;
    BindingTypeTreeCache& cache = GetBindingTypeTreeCache();
    const SInt32 clipID = clip.GetInstanceID();
    // Looks the clip up by ID and compares addresses only, so it can be asked without reading the
    // clip. The float loop uses it because waking a target can run code that destroys the clip.
    auto clipAlive = [&] { return InstanceIDToObject(clipID) == &clip; };
    for (QuaternionCurve& record : clip.GetRotationCurves())
    {
        CurveBinding binding;
        // Too few keys is tested first, which spares the binding. Curves without a target are
        // skipped silently, and the rest of the clip still applies.
        if (record.curve.GetKeyCount() < 2 || !BindCurve(cache, TransformCurveKey(record, kLocalRotationAttribute), *root, binding))
            continue;
        StoreRotationBinding(binding, NormalizeSafe(record.curve.EvaluateClamp(t)));
        binding.targetObject->AwakeAfterLoad(0);
    }
    // Attribute and list are paired by index, so one loop serves positions (0) and then scales
    // (1).
    const std::string* attributes[2] = { &kLocalPositionAttribute, &kLocalScaleAttribute };
    AnimationClip::Vector3Curves* lists[2] = { &clip.GetPositionCurves(), &clip.GetScaleCurves() };
    for (int list = 0; list < 2; ++list)
    {
        for (Vector3Curve& record : *lists[list])
        {
            CurveBinding binding;
            if (record.curve.GetKeyCount() < 2 || !BindCurve(cache, TransformCurveKey(record, *attributes[list]), *root, binding))
                continue;
            StoreVector3Binding(binding, record.curve.EvaluateClamp(t));
            binding.targetObject->AwakeAfterLoad(0);
        }
    }
    MaterialCurveTargets materials;
    // The clip is checked before its list is touched, and both list and size are fetched anew each
    // round, so a list changed by a woken target is not walked through a stale iterator.
    for (size_t i = 0; clipAlive() && i < clip.GetFloatCurves().size(); ++i)
    {
        FloatCurve& record = clip.GetFloatCurves()[i];
        CurveBinding binding;
        if (record.curve.GetKeyCount() < 2 || !BindCurve(cache, FloatCurveKey(record), *root, binding))
            continue;
        const float value = record.curve.EvaluateClamp(t);
        if (IsFieldBinding(binding.type))
        {
            StoreFloatBinding(binding, value, materials);
            binding.targetObject->AwakeAfterLoad(0);
        }
        else if (binding.type > kBindFloatToBool)
        {
            // For these types binding.target holds a number, not an address. That number and the
            // renderer form a list of one entry, and the copied binding's target is set to zero to
            // go with it.
            Renderer* renderer = static_cast<Renderer*>(static_cast<Vorna::Component*>(binding.targetObject));
            materials.assign(1, MaterialCurveTarget { int(reinterpret_cast<intptr_t>(binding.target)), renderer });
            CurveBinding local = binding;
            local.target = NULL;
            StoreFloatBinding(local, value, materials);
        }
    }
}
