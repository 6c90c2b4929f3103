/*
 * Plays one clip: each update turns global time into clip time, wraps it by the wrap mode, fires
 * the events passed on the way and then moves the weight fade. m_Time runs on unwrapped, while
 * m_WrappedTime is the position derived from it. FireEventWindows cuts a step at loop and bounce
 * borders, and FireEvents walks the event cursor through each piece; m_CursorState tells whether
 * m_EventIndex can be used or must be searched anew. Event handlers can change or destroy the
 * state, so it is checked for being alive before its members are used again.
 */
#include "Runtime/Animation/AnimationState.h"

#include <math.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{

// Rounds down rather than towards zero, so negative times wrap upwards: -0.25 with length 1 gives
// 0.75.
double RepeatDouble(double t, double length)
{
    return t - floor(t / length) * length;
}

int SignOf(float value)
{
    return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0);
}

// The bounce cycle of a ping-pong time.
int PingPongCycle(double time, float start, float length)
{
    // The int conversion cuts towards zero, so negative quotients are first taken down by almost
    // one: -0.25 becomes about -1.25 and gives cycle -1, and exactly -1.0 also stays in cycle -1.
    // Even cycles run up the range, odd ones run down.
    double quotient = (time - start) / length;
    if (quotient < 0.0)
        quotient -= 0.99999994;
    return int(quotient);
}
} // namespace

// A time equal to end already counts as outside. For the range 0 to 2, t = 2.5 gives 0.5 when
// looping (2), 1.5 in ping-pong (4), 2 when clamping (1 and 8) and stays 2.5 in other modes.
float WrapTime(float t, float start, float end, int wrapMode)
{
    if (t >= start && t < end)
        return t;
    switch (wrapMode)
    {
        case 2: return start + Repeat(t - start, end - start);
        case 1:
        case 8: return t < start ? start : end;
        case 4: return start + PingPong(t - start, end - start);
        default: return t;
    }
}

// Init has to follow before the state can play: until then there is no clip and the range is
// empty. The list node carries this pointer, through which OnClipModified finds the state.
AnimationState::AnimationState()
    : m_Curves(NULL)
    , m_Weight(0.0f)
    , m_WrappedTime(0.0f)
    , m_Time(0.0)
    , m_LastUpdateTime(0.0)
    , m_Layer(0)
    , m_Speed(1.0f)
    , m_EffectiveSpeed(1.0f)
    , m_StopTime(0.0f)
    , m_FadeOutLength(0.0f)
    , m_FadeTarget(0.0f)
    , m_Fading(false)
    , m_Enabled(false)
    , m_StopWhenFaded(false)
    , m_QueuedClone(false)
    , m_OwnsCurves(false)
    , m_AutoFadeOutStarted(false)
    , m_DestroyWhenStopped(false)
    , m_ClipHasEvents(false)
    , m_IsClone(false)
    , m_CursorState(kCursorResync)
    , m_EventIndex(-1)
    , m_DirtyMask(0)
    , m_WrapMode(0)
    , m_BlendMode(0)
    , m_FadeSpeed(0.0f)
    , m_SavedWrappedTime(0.0f)
    , m_SavedWeight(0.0f)
    , m_RangeStart(0.0f)
    , m_RangeEnd(0.0f)
    , m_Clip(NULL)
    , m_ClipUserNode(this)
{
}

AnimationState::~AnimationState()
{
    m_Clip = NULL;
    m_MixingTransforms.clear();
    m_Name.clear();
    FreeCurves();
    // OnClipModified writes to each state linked in the clip's user list, so a dying state must
    // leave it.
    m_ClipUserNode.remove_from_list();
    // TrackedReferenceBase detaches and releases the script wrapper.
}

void AnimationState::Init(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone)
{
    m_IsClone = isClone;
    m_Clip = clip;
    m_ClipHasEvents = false;
    if (clip != NULL)
    {
        const std::pair<float, float> range = clip->GetRange();
        m_RangeStart = range.first;
        m_RangeEnd = range.second;
        clip->GetUsers().push_back(m_ClipUserNode);
        m_Name = name;
        m_ClipHasEvents = clip->HasEvents();
    }
    m_EventIndex = -1;
    m_CursorState = kCursorResync;
    m_BlendMode = 0;
    m_Layer = 0;
    m_Time = 0.0;
    m_Weight = 0.0f;
    // The first update measures its step from here.
    m_LastUpdateTime = globalTime;
    m_FadeOutLength = 0.0f;
    m_WrappedTime = 0.0f;
    m_Speed = 1.0f;
    m_EffectiveSpeed = 1.0f;
    m_Fading = false;
    m_Enabled = false;
    m_StopWhenFaded = false;
    m_QueuedClone = false;
    m_AutoFadeOutStarted = false;
    m_DestroyWhenStopped = false;
    // Both calls wrap against the range, and the stop time also depends on the speed, so they come
    // after those fields are set.
    SetWrapMode(wrapMode);
    SetTime(0.0f);
    m_DirtyMask = kBindingsDirty | kLayerDirty;
}

// A jump fires nothing by itself. Marking the cursor makes the next FireEvents search from the new
// position, and also tells a FireEvents that is running that its handler moved the time.
void AnimationState::SetTime(float time)
{
    m_Time = time;
    m_WrappedTime = WrapTime(time, m_RangeStart, m_RangeEnd, m_WrapMode);
    m_CursorState = kCursorResync;
}

void AnimationState::SetWrapMode(int wrapMode)
{
    m_WrapMode = wrapMode;
    m_WrappedTime = WrapTime(float(m_Time), m_RangeStart, m_RangeEnd, m_WrapMode);
    UpdateStopTime();
}

// Modes 0 and 1 end at the far end of the range in the direction of play. The others have no end,
// hence the infinity. UpdateFading counts the automatic fade-out back from this time.
void AnimationState::UpdateStopTime()
{
    if (m_WrapMode == 0 || m_WrapMode == 1)
        m_StopTime = m_Speed >= 0.0f ? m_RangeEnd : m_RangeStart;
    else
        m_StopTime = m_Speed >= 0.0f ? INFINITY : -INFINITY;
}

void AnimationState::SetSpeed(float speed)
{
    const int newSign = SignOf(speed);
    if (m_CursorState == kCursorHeld)
    {
        // A held cursor stands on an event that has already fired, left there when its handler set
        // the speed to 0. Playing on must step over it or it would fire twice: from index 3,
        // forward play goes on at 4 and backward play at 2. In an odd ping-pong cycle the clip
        // time runs against the play direction, so the step is reversed. A speed of 0 keeps the
        // cursor held.
        if (newSign != 0)
        {
            int step = newSign;
            const float length = m_RangeEnd - m_RangeStart;
            if (m_WrapMode == 4 && length > 0.0f && (PingPongCycle(m_Time, m_RangeStart, length) & 1) != 0)
                step = -step;
            m_EventIndex += step;
            m_CursorState = kCursorValid;
        }
    }
    else if (newSign != SignOf(m_Speed))
    {
        // The cursor points at the next event for one direction only, so a change of sign, to or
        // from 0 included, calls for a new search.
        m_CursorState = kCursorResync;
    }
    m_Speed = speed;
    m_EffectiveSpeed = speed;
    UpdateStopTime();
}

void AnimationState::SetEnabled(bool enabled)
{
    // Restarts the clock, so that the time spent disabled is not added as one large step. Enabling
    // an enabled state leaves the clock alone.
    if (enabled && !m_Enabled)
        m_LastUpdateTime = GetTimeManager().GetCurTime();
    m_Enabled = enabled;
}

void AnimationState::Stop()
{
    // Has to be decided before m_Enabled is cleared: only a queued clone that was running is
    // marked.
    if (m_Enabled && m_QueuedClone)
        m_DestroyWhenStopped = true;
    m_Enabled = false;
    SetTime(0.0f);
    m_Fading = false;
    m_StopWhenFaded = false;
}

void AnimationState::SetupFade(float targetWeight, float length, bool stopWhenFaded)
{
    // Weight change per second: from 0.2 to 1 over 0.4 seconds gives 2. Very short lengths take a
    // huge rate instead of a division by almost zero.
    float rate;
    if (double(length) > 0.001)
        rate = (targetWeight - m_Weight) / length;
    else
        rate = (targetWeight - m_Weight) * 100000.0f;
    // A running fade to the same target keeps its rate if that is faster, so repeated requests do
    // not draw it out: with 0.5 left at rate 2, a new request over one second would need only 0.5
    // and does not slow it.
    if (!(m_Fading && fabsf(m_FadeTarget - targetWeight) < 0.0001f && fabsf(m_FadeSpeed) > fabsf(rate)))
        m_FadeSpeed = rate;
    m_Fading = true;
    m_StopWhenFaded = stopWhenFaded;
    m_AutoFadeOutStarted = false;
    m_FadeTarget = targetWeight;
    // A weight already at its target gives rate 0, with which UpdateFade would never pass the
    // target and complete.
    if (fabsf(m_FadeSpeed) < 0.0001f)
        m_FadeSpeed = 100000.0f;
}

// Cancels a running fade and lets UpdateFading start the automatic fade-out anew.
void AnimationState::SetWeightImmediate(float weight, bool stopWhenFaded)
{
    m_Weight = weight;
    m_StopWhenFaded = stopWhenFaded;
    m_Fading = false;
    m_AutoFadeOutStarted = false;
}

// Returns true only when the finished fade also stopped the state; a fade that ends and leaves it
// playing returns false.
bool AnimationState::UpdateFade(float dt, bool forceComplete)
{
    m_Weight += dt * m_FadeSpeed;
    const bool complete = forceComplete || (m_FadeSpeed > 0.0f && m_Weight > m_FadeTarget) || (m_FadeSpeed <= 0.0f && m_Weight < m_FadeTarget);
    if (!complete)
        return false;
    m_Weight = m_FadeTarget;
    m_Fading = false;
    m_AutoFadeOutStarted = false;
    if (!m_StopWhenFaded)
        return false;
    // Stop rewinds the time, so the last position is saved first for SetupFinalSample.
    m_SavedWrappedTime = m_WrappedTime;
    Stop();
    return true;
}

bool AnimationState::UpdateFading(float dt)
{
    bool result = false;
    if (!m_AutoFadeOutStarted && (m_WrapMode == 0 || m_WrapMode == 1))
    {
        // How far the time has run into the fade-out stretch before the stop time. With stop time
        // 2 and fade length 0.5, time 1.6 gives 0.1. Backward play mirrors this at the range
        // start.
        const float overshoot = m_Speed >= 0.0f ? float(m_Time - (double(m_StopTime) - m_FadeOutLength))
                                                : float((double(m_StopTime) + m_FadeOutLength) - m_Time);
        if (overshoot > 0.0f)
        {
            SetupFade(0.0f, m_FadeOutLength, true);
            // Set after SetupFade, which clears it.
            m_AutoFadeOutStarted = true;
            // The new fade catches up by the overshoot at once; a fade length of 0 completes here
            // and stops the state.
            result = UpdateFade(overshoot, m_FadeOutLength == 0.0f);
        }
    }
    if (m_Fading)
        result = UpdateFade(dt, false);
    return result;
}

// Returns whether a fade stopped the state in this update. When gone is set, a handler has
// destroyed the state and the caller must not touch it.
bool AnimationState::UpdateAnimationState(double globalTime, Animation& animation, bool* gone)
{
    if (gone != NULL)
        *gone = false;
    const float dt = float(globalTime - m_LastUpdateTime);
    m_LastUpdateTime = globalTime;
    const float delta = dt * m_EffectiveSpeed;
    // At speed 0 time and events stand still, but the fade below goes on, as it runs on dt.
    if (delta != 0.0f)
    {
        const float oldWrapped = m_WrappedTime;
        float wrapped = m_WrappedTime + delta;
        m_Time += delta;
        const bool forward = m_EffectiveSpeed >= 0.0f;
        switch (m_WrapMode)
        {
            case 2:
                // Inside the range the plain sum is kept; past a border the position is derived
                // again from m_Time. With range 0 to 2, m_Time 4.1 gives 0.1.
                if (wrapped >= m_RangeEnd || wrapped < m_RangeStart)
                    wrapped = float(m_RangeStart + RepeatDouble(m_Time - m_RangeStart, double(m_RangeEnd) - m_RangeStart));
                break;
            case 1:
            case 8:
                // Clamped from m_Time, not from the old position: with range 0 to 2, going back
                // from time 5 to 4 still shows 2.
                wrapped = m_Time < m_RangeStart ? m_RangeStart : (m_Time > m_RangeEnd ? m_RangeEnd : float(m_Time));
                break;
            case 0: break;
            case 4: wrapped = m_RangeStart + PingPong(float(m_Time) - m_RangeStart, m_RangeEnd - m_RangeStart); break;
            default: LogStringMode("Unknown wrapMode", kError); break;
        }
        if (m_ClipHasEvents && m_Clip != NULL)
        {
            if (!FireEventWindows(oldWrapped, delta, wrapped, forward, animation))
            {
                if (gone != NULL)
                    *gone = true;
                return false;
            }
        }
        // If a handler moved the position, its value wins over the one computed before the events
        // fired.
        if (m_WrappedTime == oldWrapped)
            m_WrappedTime = wrapped;
    }
    return UpdateFading(dt);
}

// Splits the step at a loop or bounce border into two windows and fires each in turn. Returns
// false once a handler has destroyed the state.
bool AnimationState::FireEventWindows(float oldWrapped, float delta, float wrapped, bool forward, Animation& animation)
{
    const float s = m_RangeStart, e = m_RangeEnd, length = e - s;
    const double time = m_Time;
    // Taken before any handler runs, because the component itself may be destroyed by one.
    const SInt32 animationID = animation.GetInstanceID();
    bool gone = false;
    auto window = [&](float target, bool direction, float baseStart, double baseTime, bool mirrored) {
        if (gone)
            return false;
        const bool completed = FireEvents(target, direction, baseStart, baseTime, mirrored, animation, &gone);
        // False also when a handler jumped, turned around or paused; the second window is then
        // left out.
        return completed && !gone;
    };
    auto eventCount = [&]() { return m_Clip != NULL ? int(m_Clip->GetEvents().size()) : 0; };
    switch (m_WrapMode)
    {
        case 2:
            if (oldWrapped + delta >= e)
            {
                // The base is the m_Time at which the loop began. With range 0 to 2 and m_Time
                // 4.1, the current loop began at 4 and the one being finished at 2, so an event at
                // 1.95 belongs to time 3.95.
                if (window(e, true, s, time - (wrapped - s) - length, false))
                {
                    // Placed directly: m_WrappedTime still holds the position before the border,
                    // so a search from it would miss the events at the start of the new loop.
                    m_EventIndex = 0;
                    m_CursorState = kCursorValid;
                    window(wrapped, true, s, time - (wrapped - s), false);
                }
            }
            else if (oldWrapped + delta < s)
            {
                // Backward, the loop being left began at the border just crossed: with range 0 to
                // 2 and m_Time 3.9 that is 4, and the loop being entered began at 2.
                if (window(s, forward, s, time + (e - wrapped), false))
                {
                    m_EventIndex = eventCount() - 1;
                    m_CursorState = kCursorValid;
                    window(wrapped, forward, s, time + (e - wrapped) - length, false);
                }
            }
            else
            {
                window(wrapped, forward, s, time - (wrapped - s), false);
            }
            break;
        case 1:
        // Without wrapping, clip time and m_Time are the same, hence the equal bases here and in
        // mode 0.
        case 8: window(float(time), forward, s, s, false); break;
        case 0: window(wrapped, forward, s, s, false); break;
        case 4:
        {
            if (!(length > 0.0f))
                break;
            const int before = PingPongCycle(time - delta, s, length);
            const int after = PingPongCycle(time, s, length);
            // Forward play climbs in even cycles and descends in odd ones; backward play does the
            // opposite.
            const bool up = forward != ((after & 1) != 0);
            if (before == after)
            {
                window(wrapped, up, s, time - (wrapped - s), false);
            }
            else if (up)
            {
                const double base = forward ? time - (wrapped - s) : time + (wrapped - s);
                if (window(s, false, s, base, forward))
                {
                    // An event exactly on the border has fired in the first window, so the way
                    // back starts at its neighbour.
                    m_EventIndex = (eventCount() > 0 && m_Clip->GetEvents()[0].time == s) ? 1 : 0;
                    m_CursorState = kCursorValid;
                    window(wrapped, true, e, base, !forward);
                }
            }
            else
            {
                // The m_Time of the bounce: with range 0 to 2, forward play at 2.1 has position
                // 1.9 and bounced at 2.1 - 0.1 = 2.
                const double base = forward ? time - (e - wrapped) : time + (e - wrapped);
                if (window(e, true, e, base, !forward))
                {
                    const int last = eventCount() - 1;
                    m_EventIndex = (last >= 0 && m_Clip->GetEvents()[last].time == e) ? last - 1 : last;
                    m_CursorState = kCursorValid;
                    window(wrapped, false, s, base, forward);
                }
            }
            break;
        }
        default: break;
    }
    return !gone && Animation::IsStateAlive(animationID, this);
}

// Fires the events from the cursor up to and including target. Returns true when the walk got that
// far, false when a handler moved the time, changed the direction, took away the clip or destroyed
// the state.
bool AnimationState::FireEvents(float target, bool forward, float baseStart, double baseTime, bool mirrored, Animation& animation, bool* gone)
{
    if (gone != NULL)
        *gone = false;
    if (m_Clip == NULL)
        return false;
    const float entryWrapped = m_WrappedTime;
    int count = int(m_Clip->GetEvents().size());
    if (m_CursorState == kCursorResync)
    {
        // Looks for the nearest event ahead, relying on the events being sorted by time. One
        // exactly at the position counts: with events at 0.5, 1 and 1.5, position 1 finds index 1
        // in both directions.
        int found = -1;
        const AnimationClip::Events& events = m_Clip->GetEvents();
        if (forward)
        {
            for (int i = 0; i < count && found < 0; ++i)
                if (entryWrapped <= events[i].time)
                    found = i;
        }
        else
        {
            for (int i = count - 1; i >= 0 && found < 0; --i)
                if (entryWrapped >= events[i].time)
                    found = i;
        }
        if (found >= 0)
        {
            m_EventIndex = found;
            m_CursorState = kCursorValid;
        }
        else
        {
            // Nothing lies ahead: the cursor stands past the end in the direction of play, so events
            // behind the time do not fire after a jump.
            m_EventIndex = forward ? count : -1;
            m_CursorState = kCursorExhausted;
        }
    }
    const float rememberedSpeed = m_EffectiveSpeed;
    const SInt32 animationID = animation.GetInstanceID();
    while (m_EventIndex >= 0 && m_EventIndex < count)
    {
        // A copy: handlers may change the clip's events or destroy the clip.
        AnimationEvent event = m_Clip->GetEvents()[m_EventIndex];
        // An event beyond the target stays under the cursor for the next step. One exactly on it
        // fires now, and the cursor moves past it.
        if (forward ? event.time > target : event.time < target)
            return true;
        FireAnimationEvent(event, *this, animation);
        if (!Animation::IsStateAlive(animationID, this))
        {
            if (gone != NULL)
                *gone = true;
            return false;
        }
        if (m_Clip == NULL)
            return false;
        count = int(m_Clip->GetEvents().size());
        if (m_CursorState == kCursorResync)
        {
            // The handler asked for a new search. If the direction is unchanged or the position
            // moved, it was a jump, and the next call searches from there.
            if (SignOf(m_EffectiveSpeed) == SignOf(rememberedSpeed) || m_WrappedTime != entryWrapped)
                return false;
            // Only the direction changed, so play is set back to the event's own time and turns or
            // pauses there instead of at the end of the step.
            m_WrappedTime = event.time;
            m_Time = mirrored ? baseTime - (event.time - baseStart) : baseTime + (event.time - baseStart);
            if (m_EffectiveSpeed == 0.0f)
            {
                // The index stays on the fired event until SetSpeed gives a direction to step in.
                m_CursorState = kCursorHeld;
            }
            else
            {
                // Steps back over the fired event: turning around at index 3 in forward play goes
                // on at 2.
                m_EventIndex += forward ? -1 : 1;
                m_CursorState = kCursorValid;
            }
            return false;
        }
        m_EventIndex += forward ? 1 : -1;
    }
    return true;
}

// Kept by instance ID, with 0 for null, so no pointer to a transform is held. One already in the
// map keeps its first recursive flag, since insert does not overwrite.
void AnimationState::AddMixingTransform(Transform* transform, bool recursive)
{
    const SInt32 key = transform != NULL ? transform->GetInstanceID() : 0;
    m_MixingTransforms.insert(std::make_pair(key, recursive));
    m_DirtyMask |= kBindingsDirty;
}

void AnimationState::RemoveMixingTransform(Transform* transform)
{
    const SInt32 key = transform != NULL ? transform->GetInstanceID() : 0;
    std::map<SInt32, bool>::iterator found = m_MixingTransforms.find(key);
    if (found == m_MixingTransforms.end())
        LogStringMode(Format("RemoveMixingTransform couldn't find transform '%s' in a list of mixing transforms. You can only remove transforms "
                                "that have been added through AddMixingTransform",
                                transform != NULL ? transform->GetName() : ""), kError);
    else
        m_MixingTransforms.erase(found);
    m_DirtyMask |= kBindingsDirty;
}

// Without entries the state affects every transform. A recursive entry covers its transform and
// all below it, tested by walking up the parents; the others match by ID alone.
bool AnimationState::ShouldMixTransform(Transform* transform) const
{
    if (m_MixingTransforms.empty())
        return true;
    const SInt32 id = transform != NULL ? transform->GetInstanceID() : 0;
    for (std::map<SInt32, bool>::const_iterator i = m_MixingTransforms.begin(); i != m_MixingTransforms.end(); ++i)
    {
        if (i->second)
        {
            Transform* mix = PPtr<Transform>(i->first).Resolve();
            if (mix == NULL)
                continue;
            for (Transform* t = transform; t != NULL; t = t->GetParent())
                if (t == mix)
                    return true;
        }
        else if (i->first == id)
        {
            return true;
        }
    }
    return false;
}

// Slots start as null, and a count of 0 gives no table. The pointer is overwritten, so an owned
// table has to be freed before.
void AnimationState::AllocateCurves(int count)
{
    m_Curves = count > 0 ? new void*[size_t(count)]() : NULL;
    m_OwnsCurves = true;
}

void AnimationState::FreeCurves()
{
    if (m_OwnsCurves)
        delete[] m_Curves;
    m_Curves = NULL;
    m_OwnsCurves = false;
}

// Borrows the table without owning it, so it is valid only while the owner keeps it.
void AnimationState::ShareCurves(AnimationState& other)
{
    FreeCurves();
    m_Curves = other.m_Curves;
    m_OwnsCurves = false;
}

// Brings a stopped state back to the position UpdateFade saved, enabled and with a tiny weight,
// for one more sample. RestoreAfterFinalSample must follow: the same swap undoes the position.
void AnimationState::SetupFinalSample()
{
    std::swap(m_WrappedTime, m_SavedWrappedTime);
    m_SavedWeight = m_Weight;
    m_Weight = 0.0001001f;
    m_Enabled = true;
}

void AnimationState::RestoreAfterFinalSample()
{
    std::swap(m_WrappedTime, m_SavedWrappedTime);
    m_Weight = m_SavedWeight;
    m_Enabled = false;
}

// A null clip cuts the states loose: they lose their pointer, which FireEvents checks after each
// handler, but keep their range. The list is cleared only after the walk, as clearing it earlier
// would break the iteration.
void AnimationState::OnClipModified(AnimationClip* clip, List<UserNode>& users)
{
    for (List<UserNode>::iterator i = users.begin(); i != users.end(); ++i)
    {
        AnimationState& state = *i->GetData();
        if (clip != NULL)
        {
            const std::pair<float, float> range = clip->GetRange();
            state.m_RangeStart = range.first;
            state.m_RangeEnd = range.second;
            state.m_ClipHasEvents = clip->HasEvents();
        }
        else
        {
            state.m_Clip = NULL;
            state.m_ClipHasEvents = false;
        }
        state.m_DirtyMask |= kBindingsDirty;
    }
    if (clip == NULL)
        users.clear();
}
