#pragma once

#include <map>
#include <string>

#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Utilities/LinkedList.h"

class Animation;
class AnimationClip;
class Transform;

// Time-range wrapping of a state: inside [start, end) the time is kept whatever the mode.
float WrapTime(float t, float start, float end, int wrapMode);

// The playback of one clip inside one Animation: time, speed, weight, layer, fades and the event
// cursor. Owned by its component; scripts reach it through a wrapper that the destructor detaches.
class AnimationState : public TrackedReferenceBase
{
public:
    typedef ListNode<AnimationState> UserNode;

    enum
    {
        kBindingsDirty = 1,
        kLayerDirty = 2
    };
    // The event cursor.
    enum
    {
        kCursorValid = 0,
        kCursorResync = 1,
        kCursorExhausted = 2,
        kCursorHeld = 3
    };

    AnimationState();
    ~AnimationState();

    void Init(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone);

    void SetTime(float time);
    double GetTime() const { return m_Time; }
    float GetWrappedTime() const { return m_WrappedTime; }
    void SetWrappedTime(float time) { m_WrappedTime = time; }
    void SetWrapMode(int wrapMode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetSpeed(float speed);
    float GetSpeed() const { return m_Speed; }
    float GetEffectiveSpeed() const { return m_EffectiveSpeed; }
    void SetEffectiveSpeed(float speed) { m_EffectiveSpeed = speed; }
    // Speed and effective speed without the cursor or stop-time updates (the normalized-speed setter).
    void SetSpeedDirect(float speed) { m_Speed = m_EffectiveSpeed = speed; }
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_Enabled; }
    void Stop();
    void SetupFade(float targetWeight, float length, bool stopWhenFaded);
    void SetWeightImmediate(float weight, bool stopWhenFaded);
    void SetWeight(float weight) { m_Weight = weight; }
    float GetWeight() const { return m_Weight; }
    void SetFadeOutLength(float length) { m_FadeOutLength = length; }
    bool IsFading() const { return m_Fading; }
    float GetFadeSpeed() const { return m_FadeSpeed; }
    float GetStopTime() const { return m_StopTime; }

    // Advances by the time since the last update; true when a fade that was to stop the state completed.
    // gone: set when an event handler destroyed the state or its component (nothing of either may be used then).
    bool UpdateAnimationState(double globalTime, Animation& animation, bool* gone = NULL);

    void AddMixingTransform(Transform* transform, bool recursive);
    void RemoveMixingTransform(Transform* transform);
    bool ShouldMixTransform(Transform* transform) const;

    void AllocateCurves(int count);
    void FreeCurves();
    void ShareCurves(AnimationState& other);
    void** GetCurves() const { return m_Curves; }

    void SetupFinalSample();
    void RestoreAfterFinalSample();

    // Fires the events of one window; false when a handler moved the state.
    bool FireEvents(float target, bool forward, float baseStart, double baseTime, bool mirrored, Animation& animation, bool* gone = NULL);

    // Called with the clip after each change, and with null when the clip is destroyed.
    static void OnClipModified(AnimationClip* clip, List<UserNode>& users);

    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetParentName() const { return m_ParentName; }
    void SetParentName(const std::string& name) { m_ParentName = name; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; m_DirtyMask |= kLayerDirty; }
    int GetBlendMode() const { return m_BlendMode; }
    void SetBlendMode(int mode) { m_BlendMode = mode; }
    AnimationClip* GetClip() const { return m_Clip; }
    float GetLength() const { return m_RangeEnd; }
    float GetRangeStart() const { return m_RangeStart; }
    float GetRangeEnd() const { return m_RangeEnd; }
    bool IsClone() const { return m_IsClone; }
    bool IsQueuedClone() const { return m_QueuedClone; }
    void SetQueuedClone(bool queued) { m_QueuedClone = queued; }
    bool ShouldDestroyWhenStopped() const { return m_DestroyWhenStopped; }
    void SetDestroyWhenStopped(bool destroy) { m_DestroyWhenStopped = destroy; }
    int GetDirtyMask() const { return m_DirtyMask; }
    void ClearDirtyMask() { m_DirtyMask = 0; }
    int GetCursorState() const { return m_CursorState; }
    int GetEventIndex() const { return m_EventIndex; }

private:
    bool UpdateFade(float dt, bool forceComplete);
    bool UpdateFading(float dt);
    void UpdateStopTime();
    // False when the state or its component is gone.
    bool FireEventWindows(float oldWrapped, float delta, float wrapped, bool forward, Animation& animation);

    void** m_Curves;
    float m_Weight;
    float m_WrappedTime;
    double m_Time;
    double m_LastUpdateTime;
    int m_Layer;
    float m_Speed;
    float m_EffectiveSpeed;
    float m_StopTime;
    float m_FadeOutLength;
    float m_FadeTarget;
    bool m_Fading;
    bool m_Enabled;
    bool m_StopWhenFaded;
    bool m_QueuedClone;
    bool m_OwnsCurves;
    bool m_AutoFadeOutStarted;
    bool m_DestroyWhenStopped;
    bool m_ClipHasEvents;
    bool m_IsClone;
    int m_CursorState;
    int m_EventIndex;
    int m_DirtyMask;
    int m_WrapMode;
    int m_BlendMode;
    float m_FadeSpeed;
    float m_SavedWrappedTime;
    float m_SavedWeight;
    float m_RangeStart;
    float m_RangeEnd;
    AnimationClip* m_Clip;
    UserNode m_ClipUserNode;
    std::string m_Name;
    std::string m_ParentName;
    std::map<SInt32, bool> m_MixingTransforms;
};
