#include "Runtime/ExportGenerated/AnimationClipBindings.h"

#include <algorithm>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/ScriptBindings/Private/AnimationStateWrapper.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kEventOutOfScope = "Animation Event is out of scope";

AnimationEvent* EventOrRaise(MonoObject* self)
{
    AnimationEvent* event = self != NULL ? GetAnimationEventWrapperRecord(self) : NULL;
    if (event == NULL)
        RaiseNullReferenceException("%s", kEventOutOfScope);
    return event;
}

// Setters refuse events the engine lent to a handler before anything else.
AnimationEvent* WritableEventOrRaise(MonoObject* self)
{
    if (self != NULL && GetAnimationEventWrapperSource(self) != 1)
    {
        RaiseVornaException("AnimationEvents sent by an Animation Event callback may not modify the AnimationEvent data");
        return NULL;
    }
    return EventOrRaise(self);
}

AnimationClip* ClipOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<AnimationClip>(self);
}

AnimationCurve* CurveOf(MonoObject* self)
{
    return self != NULL ? static_cast<AnimationCurve*>(GetValueWrapperPointer(self)) : NULL;
}

// The curve behind a wrapper whose index is in range; null (exception pending) otherwise.
AnimationCurve* CurveWithKeyOrRaise(MonoObject* self, int index)
{
    AnimationCurve* curve = CurveOf(self);
    if (curve == NULL)
    {
        RaiseNullReferenceException("%s", "");
        return NULL;
    }
    if (index < 0 || index >= curve->GetKeyCount())
    {
        RaiseOutOfRangeException("%s", "");
        return NULL;
    }
    return curve;
}

void AssignKeys(AnimationCurve& curve, MonoArray* keys)
{
    const Keyframe* begin = keys != NULL ? GetScriptingArrayStart<Keyframe>(keys) : NULL;
    const size_t count = begin != NULL ? size_t(GetScriptingArrayLength(keys)) : 0;
    curve.Assign(begin, begin + count);
}
} // namespace

void AnimationEvent_CUSTOM_Create(MonoObject* self)
{
    if (self == NULL)
        return;
    SetAnimationEventWrapperRecord(self, new AnimationEvent());
    SetAnimationEventWrapperSource(self, 1);
}

// Runs from the finalizer: forgets the record the wrapper owns, freed on the main thread.
void AnimationEvent_Destroy(MonoObject* self)
{
    if (self == NULL || GetAnimationEventWrapperSource(self) != 1)
        return;
    AnimationEvent* event = GetAnimationEventWrapperRecord(self);
    SetAnimationEventWrapperRecord(self, NULL);
    DeleteOnMainThread(event);
}

float AnimationEvent_get_time(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? event->time : 0.0f;
}

MonoString* AnimationEvent_get_functionName(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? ScriptingStringFromStdString(event->functionName) : NULL;
}

MonoString* AnimationEvent_get_stringParameter(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? ScriptingStringFromStdString(event->data) : NULL;
}

MonoString* AnimationEvent_get_data(MonoObject* self)
{
    return AnimationEvent_get_stringParameter(self);
}

float AnimationEvent_get_floatParameter(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? event->floatParameter : 0.0f;
}

int AnimationEvent_get_intParameter(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? event->intParameter : 0;
}

int AnimationEvent_get_messageOptions(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? event->messageOptions : 0;
}

MonoObject* AnimationEvent_get_objectReferenceParameter(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? ObjectToScriptingObject(event->objectReferenceParameter.Resolve()) : NULL;
}

MonoObject* AnimationEvent_get_animationState(MonoObject* self)
{
    AnimationEvent* event = EventOrRaise(self);
    return event != NULL ? AnimationStateToScriptingObject(event->stateSender) : NULL;
}

void AnimationEvent_set_time(MonoObject* self, float value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->time = value;
}

void AnimationEvent_set_functionName(MonoObject* self, MonoString* value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->functionName = ScriptingStringToStdString(value);
}

void AnimationEvent_set_stringParameter(MonoObject* self, MonoString* value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->data = ScriptingStringToStdString(value);
}

void AnimationEvent_set_data(MonoObject* self, MonoString* value)
{
    AnimationEvent_set_stringParameter(self, value);
}

void AnimationEvent_set_floatParameter(MonoObject* self, float value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->floatParameter = value;
}

void AnimationEvent_set_intParameter(MonoObject* self, int value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->intParameter = value;
}

void AnimationEvent_set_messageOptions(MonoObject* self, int value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
        event->messageOptions = value;
}

void AnimationEvent_set_objectReferenceParameter(MonoObject* self, MonoObject* value)
{
    if (AnimationEvent* event = WritableEventOrRaise(self))
    {
        Object* object = value != NULL ? ScriptingWrapperToObject<Object>(value) : NULL;
        event->objectReferenceParameter = PPtr<Object>(object != NULL ? object->GetInstanceID() : 0);
    }
}

float AnimationClip_get_length(MonoObject* self)
{
    AnimationClip* clip = ClipOrRaise(self);
    return clip != NULL ? clip->GetRange().second : 0.0f;
}

float AnimationClip_get_frameRate(MonoObject* self)
{
    AnimationClip* clip = ClipOrRaise(self);
    return clip != NULL ? clip->m_SampleRate : 0.0f;
}

int AnimationClip_get_wrapMode(MonoObject* self)
{
    AnimationClip* clip = ClipOrRaise(self);
    return clip != NULL ? clip->m_WrapMode : 0;
}

void AnimationClip_set_wrapMode(MonoObject* self, int value)
{
    if (AnimationClip* clip = ClipOrRaise(self))
        clip->m_WrapMode = value;
}

void AnimationClip_INTERNAL_get_localBounds(MonoObject* self, AABB* value)
{
    if (AnimationClip* clip = ClipOrRaise(self))
        *value = clip->m_Bounds;
}

void AnimationClip_INTERNAL_set_localBounds(MonoObject* self, const AABB* value)
{
    if (AnimationClip* clip = ClipOrRaise(self))
        clip->m_Bounds = *value;
}

void AnimationClip_SetCurve(MonoObject* self, MonoString* relativePath, MonoReflectionType* type, MonoString* propertyName, MonoObject* curve)
{
    if (type == NULL)
    {
        RaiseNullReferenceException("%s", "(null)");
        return;
    }
    MonoClass* klass = ScriptingClassFromSystemType(type);
    const int classID = ScriptingClassToClassID(klass);
    MonoScript* script = NULL;
    if (classID == ClassID(MonoBehaviour))
    {
        script = FindMonoScriptForClass(klass);
        if (script == NULL)
        {
            ErrorString("The script class couldn't be found");
            return;
        }
    }
    AnimationClip* clip = ClipOrRaise(self);
    if (clip == NULL)
        return;
    const std::string path = ScriptingStringToStdString(relativePath);
    const std::string property = ScriptingStringToStdString(propertyName);
    clip->SetCurve(path, classID, PPtr<MonoScript>(script), property, CurveOf(curve));
}

void AnimationClip_AddEvent(MonoObject* self, MonoObject* evt)
{
    AnimationClip* clip = ClipOrRaise(self);
    if (clip == NULL)
        return;
    if (evt == NULL)
    {
        RaiseNullExceptionObject(evt);
        return;
    }
    AnimationEvent* event = EventOrRaise(evt);
    if (event == NULL)
        return;
    AnimationEvent copy = *event;
    copy.stateSender = NULL;
    clip->AddEvent(copy);
}

void AnimationClip_CUSTOM_Create(MonoObject* self)
{
    CreateObjectForWrapper<AnimationClip>(self, __FILE__, __LINE__);
}

void AnimationCurve_Init(MonoObject* self, MonoArray* keys)
{
    if (self == NULL)
        return;
    AnimationCurve* curve = new AnimationCurve();
    SetValueWrapperPointer(self, curve);
    if (keys != NULL)
        AssignKeys(*curve, keys);
}

// Runs from the finalizer; the pointer is cleared so a second call frees nothing, and the curve
// is freed on the main thread.
void AnimationCurve_Cleanup(MonoObject* self)
{
    AnimationCurve* curve = CurveOf(self);
    if (curve == NULL)
        return;
    SetValueWrapperPointer(self, NULL);
    DeleteOnMainThread(curve);
}

void AnimationCurve_SetKeys(MonoObject* self, MonoArray* keys)
{
    if (AnimationCurve* curve = CurveOf(self))
        AssignKeys(*curve, keys);
}

MonoArray* AnimationCurve_GetKeys(MonoObject* self)
{
    AnimationCurve* curve = CurveOf(self);
    if (curve == NULL)
        return NULL;
    MonoClass* keyClass = GetAnimationScriptClass("Keyframe");
    return CreateScriptingValueArray(curve->GetKeys().data(), size_t(curve->GetKeyCount()), keyClass);
}

int AnimationCurve_get_length(MonoObject* self)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL ? curve->GetKeyCount() : 0;
}

void AnimationCurve_GetKey_Internal(MonoObject* self, int index, Keyframe* result)
{
    AnimationCurve* curve = CurveWithKeyOrRaise(self, index);
    *result = curve != NULL ? curve->GetKey(index) : Keyframe(0.0f, 0.0f);
}

int AnimationCurve_INTERNAL_CALL_AddKey_Internal(MonoObject* self, const Keyframe* key)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL && key != NULL ? curve->AddKey(*key) : -1;
}

int AnimationCurve_AddKey(MonoObject* self, float time, float value)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL ? curve->AddKeyWithSmoothTangents(time, value) : -1;
}

int AnimationCurve_INTERNAL_CALL_MoveKey(MonoObject* self, int index, const Keyframe* key)
{
    AnimationCurve* curve = CurveWithKeyOrRaise(self, index);
    return curve != NULL && key != NULL ? curve->MoveKey(index, *key) : -1;
}

void AnimationCurve_RemoveKey(MonoObject* self, int index)
{
    if (AnimationCurve* curve = CurveWithKeyOrRaise(self, index))
        curve->RemoveKeys(index, index + 1);
}

void AnimationCurve_SmoothTangents(MonoObject* self, int index, float weight)
{
    if (AnimationCurve* curve = CurveWithKeyOrRaise(self, index))
        curve->SmoothTangents(index, weight);
}

float AnimationCurve_Evaluate(MonoObject* self, float time)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL ? curve->Evaluate(time) : 0.0f;
}

int AnimationCurve_get_preWrapMode(MonoObject* self)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL ? curve->GetPreInfinity() : 0;
}

void AnimationCurve_set_preWrapMode(MonoObject* self, int value)
{
    if (AnimationCurve* curve = CurveOf(self))
        curve->SetPreInfinity(value);
}

int AnimationCurve_get_postWrapMode(MonoObject* self)
{
    AnimationCurve* curve = CurveOf(self);
    return curve != NULL ? curve->GetPostInfinity() : 0;
}

void AnimationCurve_set_postWrapMode(MonoObject* self, int value)
{
    if (AnimationCurve* curve = CurveOf(self))
        curve->SetPostInfinity(value);
}
