/*
 * Gives managed VornaEngine code its native entry points for behaviours, coroutines and script
 * objects, which RegisterMonoBehaviourInternalCalls binds to Mono by name. A call on a behaviour
 * first resolves the managed object to its native one, then hands the work to a method of that
 * behaviour or to the delayed-call functions. When there is no native object, a null-reference
 * exception is left pending and the call gives 0, null or nothing. The script object calls pass
 * their managed arguments straight on, and the coroutine release reads its record out of the
 * managed object itself.
 */
#include "Runtime/Mono/MonoBehaviourBindings.h"

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourInvoke.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// The behaviour of the managed this; null with the null-reference exception pending.
MonoBehaviour* BehaviourOrRaise(MonoObject* self)
{
    MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(self);
    // Raising only leaves the exception pending and control comes back here, so each caller has to
    // test the result before using it.
    if (behaviour == NULL)
        RaiseNullException(self);
    return behaviour;
}
} // namespace

// Resolves to Behaviour rather than MonoBehaviour, so BehaviourOrRaise, which casts to the derived
// class, does not fit here. A missing object reads as 0 beside the pending exception.
MonoBoolean Behaviour_Get_Custom_PropEnabled(MonoObject* self)
{
    Behaviour* behaviour = ScriptingWrapperToObject<Behaviour>(self);
    if (behaviour == NULL)
        RaiseNullException(self);
    return behaviour != NULL && behaviour->GetEnabled() ? 1 : 0;
}

void Behaviour_Set_Custom_PropEnabled(MonoObject* self, MonoBoolean value)
{
    // The else below matters: execution goes on after the raise, and SetEnabled would otherwise be
    // called on null.
    Behaviour* behaviour = ScriptingWrapperToObject<Behaviour>(self);
    if (behaviour == NULL)
        RaiseNullException(self);
    else
        behaviour->SetEnabled(value != 0);
}

void MonoBehaviour_CUSTOM_Internal_CancelInvokeAll(MonoObject* self)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        CancelInvokeAll(*behaviour);
}

MonoBoolean MonoBehaviour_CUSTOM_Internal_IsInvokingAll(MonoObject* self)
{
    MonoBehaviour* behaviour = BehaviourOrRaise(self);
    // The null test has to come first, as the reference passed to IsInvokingAll is made by
    // dereferencing the pointer.
    return behaviour != NULL && IsInvokingAll(*behaviour) ? 1 : 0;
}

// Shares InvokeDelayed with InvokeRepeating and passes a repeat rate of zero: a delay of 2 arrives
// as time 2, rate 0, exactly what InvokeRepeating with a rate of 0 would pass.
void MonoBehaviour_CUSTOM_Invoke(MonoObject* self, MonoString* methodName, float time)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        InvokeDelayed(*behaviour, methodName, time, 0.0f);
}

void MonoBehaviour_CUSTOM_InvokeRepeating(MonoObject* self, MonoString* methodName, float time, float repeatRate)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        InvokeDelayed(*behaviour, methodName, time, repeatRate);
}

void MonoBehaviour_CUSTOM_CancelInvoke(MonoObject* self, MonoString* methodName)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        CancelInvokeByName(*behaviour, methodName);
}

MonoBoolean MonoBehaviour_CUSTOM_IsInvoking(MonoObject* self, MonoString* methodName)
{
    MonoBehaviour* behaviour = BehaviourOrRaise(self);
    return behaviour != NULL && IsInvokingByName(*behaviour, methodName) ? 1 : 0;
}

MonoObject* MonoBehaviour_CUSTOM_StartCoroutine_Auto(MonoObject* self, MonoObject* routine)
{
    // Tested before the behaviour, so a null routine on a destroyed behaviour raises just this one
    // exception, with the text "(null)", and self is not looked at.
    if (routine == NULL)
    {
        RaiseNullReferenceException("(null)");
        return NULL;
    }
    MonoBehaviour* behaviour = BehaviourOrRaise(self);
    return behaviour != NULL ? behaviour->StartCoroutineFromEnumerator(routine) : NULL;
}

MonoObject* MonoBehaviour_CUSTOM_StartCoroutine(MonoObject* self, MonoString* methodName, MonoObject* value)
{
    // The native copy keeps the characters in place while the call runs, whatever happens to the
    // managed string. The pointer from c_str() is good only until this function returns.
    std::string name = ScriptingStringToStdString(methodName);
    MonoBehaviour* behaviour = BehaviourOrRaise(self);
    return behaviour != NULL ? behaviour->StartCoroutineManaged(name.c_str(), value) : NULL;
}

void MonoBehaviour_CUSTOM_StopCoroutine(MonoObject* self, MonoString* methodName)
{
    std::string name = ScriptingStringToStdString(methodName);
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        behaviour->StopCoroutine(name.c_str());
}

void MonoBehaviour_CUSTOM_StopAllCoroutines(MonoObject* self)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        behaviour->StopAllCoroutines();
}

MonoBoolean MonoBehaviour_Get_Custom_PropUseGUILayout(MonoObject* self)
{
    MonoBehaviour* behaviour = BehaviourOrRaise(self);
    return behaviour != NULL && behaviour->GetUseGUILayout() ? 1 : 0;
}

void MonoBehaviour_Set_Custom_PropUseGUILayout(MonoObject* self, MonoBoolean value)
{
    if (MonoBehaviour* behaviour = BehaviourOrRaise(self))
        behaviour->SetUseGUILayout(value != 0);
}

// Does nothing with the new object, but has to exist and be registered: Mono fails a managed call
// to an internal method it cannot resolve.
void MonoBehaviour_CUSTOM_ctor(MonoObject*)
{
}

// Called by the finalizer thread, also while clean-up empties the manager table: the record is
// found through the object's own class, never through the script manager.
void Coroutine_CUSTOM_ReleaseCoroutine(MonoObject* self)
{
    // The first instance field of the managed class must be the one holding the native Coroutine
    // pointer; declaring another field ahead of it would make this read the wrong value. A null
    // self and a class without instance fields both end at the return below.
    MonoClassField* field = self != NULL ? GetFirstInstanceField(mono_object_get_class(self)) : NULL;
    if (field == NULL)
        return;
    Coroutine* coroutine = NULL;
    // Copies the field's raw value, so the field must be exactly pointer-sized. A field that is
    // still zero passes null on to ReleaseCoroutine.
    mono_field_get_value(self, field, &coroutine);
    ReleaseCoroutine(coroutine);
}

MonoObject* ScriptableObject_CUSTOM_CreateInstance(MonoString* className)
{
    return CreateScriptableObjectByName(className);
}

MonoObject* ScriptableObject_CUSTOM_CreateInstanceFromType(MonoReflectionType* type)
{
    return CreateScriptableObjectFromType(type);
}

// Unlike the MonoBehaviour constructor, this one hands the managed object on for initialization,
// since a script object can also be constructed directly by managed code.
void ScriptableObject_CUSTOM_ctor(MonoObject* self)
{
    InitializeScriptableObjectFromConstructor(self);
}

// Has to run before managed code first calls one of the listed methods, because Mono looks the
// function up by name at that point.
void RegisterMonoBehaviourInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    // The names carry no parameter list, so overloads of one managed name would all reach the same
    // function; a different signature needs a name of its own, as StartCoroutine_Auto has beside
    // StartCoroutine. The casts drop the function types, so the compiler cannot notice a parameter
    // list that differs from the managed declaration.
    static const Entry kCalls[] = {
        { "VornaEngine.MonoBehaviour::Internal_CancelInvokeAll", (const void*)&MonoBehaviour_CUSTOM_Internal_CancelInvokeAll },
        { "VornaEngine.MonoBehaviour::Internal_IsInvokingAll", (const void*)&MonoBehaviour_CUSTOM_Internal_IsInvokingAll },
        { "VornaEngine.MonoBehaviour::Invoke", (const void*)&MonoBehaviour_CUSTOM_Invoke },
        { "VornaEngine.MonoBehaviour::InvokeRepeating", (const void*)&MonoBehaviour_CUSTOM_InvokeRepeating },
        { "VornaEngine.MonoBehaviour::CancelInvoke", (const void*)&MonoBehaviour_CUSTOM_CancelInvoke },
        { "VornaEngine.MonoBehaviour::IsInvoking", (const void*)&MonoBehaviour_CUSTOM_IsInvoking },
        { "VornaEngine.MonoBehaviour::StartCoroutine_Auto", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine_Auto },
        { "VornaEngine.MonoBehaviour::StartCoroutine", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine },
        { "VornaEngine.MonoBehaviour::StopCoroutine", (const void*)&MonoBehaviour_CUSTOM_StopCoroutine },
        { "VornaEngine.MonoBehaviour::StopAllCoroutines", (const void*)&MonoBehaviour_CUSTOM_StopAllCoroutines },
        { "VornaEngine.MonoBehaviour::get_useGUILayout", (const void*)&MonoBehaviour_Get_Custom_PropUseGUILayout },
        { "VornaEngine.MonoBehaviour::set_useGUILayout", (const void*)&MonoBehaviour_Set_Custom_PropUseGUILayout },
        { "VornaEngine.MonoBehaviour::.ctor", (const void*)&MonoBehaviour_CUSTOM_ctor },
        { "VornaEngine.Coroutine::ReleaseCoroutine", (const void*)&Coroutine_CUSTOM_ReleaseCoroutine },
        { "VornaEngine.ScriptableObject::CreateInstance", (const void*)&ScriptableObject_CUSTOM_CreateInstance },
        { "VornaEngine.ScriptableObject::CreateInstanceFromType", (const void*)&ScriptableObject_CUSTOM_CreateInstanceFromType },
        { "VornaEngine.ScriptableObject::.ctor", (const void*)&ScriptableObject_CUSTOM_ctor },
    };
    for (const Entry& entry : kCalls)
        mono_add_internal_call(entry.name, entry.function);
}
