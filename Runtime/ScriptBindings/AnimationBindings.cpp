#include "Runtime/ExportGenerated/AnimationBindings.h"
#include "Runtime/ScriptBindings/Private/AnimationStateWrapper.h"

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Export/GameObjectBindings.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"

namespace
{
Animation* AnimationOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Animation>(self);
}

AnimationState* StateOrRaise(MonoObject* self)
{
    return static_cast<AnimationState*>(ScriptingWrapperToNativePtr(self));
}
} // namespace

MonoObject* AnimationStateToScriptingObject(AnimationState* state)
{
    if (state == NULL)
        return NULL;
    MonoClass* klass = GetAnimationScriptClass("AnimationState");
    return klass != NULL ? GetOrCreateTrackedWrapper(state, klass) : NULL;
}

MonoObject* Animation_get_clip(MonoObject* self)
{
    Animation* animation = AnimationOrRaise(self);
    return animation != NULL ? ObjectToScriptingObject(animation->GetClip().Resolve()) : NULL;
}

void Animation_set_clip(MonoObject* self, MonoObject* clip)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->SetClip(PPtr<AnimationClip>(clip != NULL ? GetScriptingWrapperInstanceID(clip) : 0));
}

void Animation_Internal_StopByName(MonoObject* self, MonoString* name)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->StopByName(ScriptingStringToStdString(name));
}

void Animation_Internal_RewindByName(MonoObject* self, MonoString* name)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->RewindByName(ScriptingStringToStdString(name));
}

MonoBoolean Animation_IsPlaying(MonoObject* self, MonoString* name)
{
    Animation* animation = AnimationOrRaise(self);
    return BoolToScriptingBool(animation != NULL && animation->IsPlaying(ScriptingStringToStdString(name)));
}

MonoBoolean Animation_Play(MonoObject* self, MonoString* name, int mode)
{
    Animation* animation = AnimationOrRaise(self);
    return BoolToScriptingBool(animation != NULL && animation->Play(ScriptingStringToStdString(name), mode));
}

void Animation_CrossFade(MonoObject* self, MonoString* name, float fadeLength, int mode)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->CrossFade(ScriptingStringToStdString(name), fadeLength, mode);
}

void Animation_Blend(MonoObject* self, MonoString* name, float targetWeight, float fadeLength)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->Blend(ScriptingStringToStdString(name), targetWeight, fadeLength);
}

MonoObject* Animation_CrossFadeQueued(MonoObject* self, MonoString* name, float fadeLength, int queueMode, int playMode)
{
    Animation* animation = AnimationOrRaise(self);
    if (animation == NULL)
        return NULL;
    return AnimationStateToScriptingObject(animation->QueueCrossFade(ScriptingStringToStdString(name), fadeLength, queueMode, playMode));
}

MonoObject* Animation_PlayQueued(MonoObject* self, MonoString* name, int queueMode, int playMode)
{
    return Animation_CrossFadeQueued(self, name, 0.0f, queueMode, playMode);
}

void Animation_AddClip(MonoObject* self, MonoObject* clip, MonoString* newName, int firstFrame, int lastFrame, MonoBoolean addLoopFrame)
{
    Animation* animation = AnimationOrRaise(self);
    if (animation == NULL)
        return;
    AnimationClip* native = ScriptingWrapperToObjectOrRaise<AnimationClip>(clip);
    if (native == NULL)
        return;
    animation->AddClip(native, ScriptingStringToStdString(newName), firstFrame, lastFrame, ScriptingBoolToBool(addLoopFrame));
}

void Animation_RemoveClip(MonoObject* self, MonoObject* clip)
{
    Animation* animation = AnimationOrRaise(self);
    if (animation == NULL)
        return;
    if (AnimationClip* native = ScriptingWrapperToObjectOrRaise<AnimationClip>(clip))
        animation->RemoveClip(native);
}

void Animation_RemoveClip2(MonoObject* self, MonoString* clipName)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->RemoveClipByName(ScriptingStringToStdString(clipName));
}

MonoBoolean Animation_PlayDefaultAnimation(MonoObject* self, int mode)
{
    Animation* animation = AnimationOrRaise(self);
    return BoolToScriptingBool(animation != NULL && animation->PlayDefaultAnimation(mode));
}

MonoObject* Animation_GetState(MonoObject* self, MonoString* name)
{
    Animation* animation = AnimationOrRaise(self);
    return animation != NULL ? AnimationStateToScriptingObject(animation->GetState(ScriptingStringToStdString(name))) : NULL;
}

MonoObject* Animation_GetStateAtIndex(MonoObject* self, int index)
{
    Animation* animation = AnimationOrRaise(self);
    if (animation == NULL)
        return NULL;
    animation->BuildAnimationStates();
    if (index < 0 || index >= animation->GetStateCount())
    {
        RaiseVornaException("Animation State out of bounds!");
        return NULL;
    }
    return AnimationStateToScriptingObject(animation->GetStateAtIndex(index));
}

MonoBoolean Animation_get_animateOnlyIfVisible(MonoObject* self)
{
    Animation* animation = AnimationOrRaise(self);
    return BoolToScriptingBool(animation != NULL && animation->GetCullingType() == Animation::kCullBasedOnRenderers);
}

void Animation_set_animateOnlyIfVisible(MonoObject* self, MonoBoolean value)
{
    if (Animation* animation = AnimationOrRaise(self))
        animation->SetCullingType(ScriptingBoolToBool(value) ? Animation::kCullBasedOnRenderers : Animation::kCullAlways);
}

void Animation_INTERNAL_set_localBounds(MonoObject* self, const AABB* value)
{
    if (Animation* animation = AnimationOrRaise(self))
    {
        animation->SetUserAABB(*value);
        animation->SetCullingType(Animation::kCullBasedOnUserBounds);
    }
}

MonoBoolean AnimationState_get_enabled(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return BoolToScriptingBool(state != NULL && state->GetEnabled());
}

void AnimationState_set_enabled(MonoObject* self, MonoBoolean value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetEnabled(ScriptingBoolToBool(value));
}

float AnimationState_get_weight(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetWeight() : 0.0f;
}

void AnimationState_set_weight(MonoObject* self, float value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetWeight(value);
}

int AnimationState_get_wrapMode(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetWrapMode() : 0;
}

void AnimationState_set_wrapMode(MonoObject* self, int value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetWrapMode(value);
}

float AnimationState_get_time(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? float(state->GetTime()) : 0.0f;
}

void AnimationState_set_time(MonoObject* self, float value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetTime(value);
}

float AnimationState_get_normalizedTime(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? float(state->GetTime() / double(state->GetLength())) : 0.0f;
}

void AnimationState_set_normalizedTime(MonoObject* self, float value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetTime(value * state->GetLength());
}

float AnimationState_get_speed(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetSpeed() : 0.0f;
}

void AnimationState_set_speed(MonoObject* self, float value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetSpeed(value);
}

float AnimationState_get_normalizedSpeed(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetSpeed() / state->GetLength() : 0.0f;
}

void AnimationState_set_normalizedSpeed(MonoObject* self, float value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetSpeedDirect(value * state->GetLength());
}

float AnimationState_get_length(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetLength() : 0.0f;
}

int AnimationState_get_layer(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetLayer() : 0;
}

void AnimationState_set_layer(MonoObject* self, int value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetLayer(value);
}

MonoObject* AnimationState_get_clip(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? ObjectToScriptingObject(state->GetClip()) : NULL;
}

void AnimationState_AddMixingTransform(MonoObject* self, MonoObject* mix, MonoBoolean recursive)
{
    AnimationState* state = StateOrRaise(self);
    if (state == NULL)
        return;
    if (Transform* transform = ScriptingWrapperToObjectOrRaise<Transform>(mix))
        state->AddMixingTransform(transform, ScriptingBoolToBool(recursive));
}

void AnimationState_RemoveMixingTransform(MonoObject* self, MonoObject* mix)
{
    AnimationState* state = StateOrRaise(self);
    if (state == NULL)
        return;
    if (Transform* transform = ScriptingWrapperToObjectOrRaise<Transform>(mix))
        state->RemoveMixingTransform(transform);
}

MonoString* AnimationState_get_name(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? ScriptingStringFromStdString(state->GetName()) : NULL;
}

void AnimationState_set_name(MonoObject* self, MonoString* value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetName(ScriptingStringToStdString(value));
}

int AnimationState_get_blendMode(MonoObject* self)
{
    AnimationState* state = StateOrRaise(self);
    return state != NULL ? state->GetBlendMode() : 0;
}

void AnimationState_set_blendMode(MonoObject* self, int value)
{
    if (AnimationState* state = StateOrRaise(self))
        state->SetBlendMode(value);
}

void GameObject_CUSTOM_SampleAnimation(MonoObject* self, MonoObject* animation, float time)
{
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
    if (gameObject == NULL)
        return;
    if (AnimationClip* clip = ScriptingWrapperToObjectOrRaise<AnimationClip>(animation))
        SampleAnimation(*gameObject, *clip, time, clip->m_WrapMode);
}
