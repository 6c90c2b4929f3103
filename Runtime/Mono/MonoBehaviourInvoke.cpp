/*
 * Queues, cancels and looks up delayed calls of script methods by name. Every request goes to the
 * delayed-call manager with InvokeCallback as its function, so that callback together with the
 * behaviour identifies the calls that belong here, and the name stored with each call tells them
 * apart.
 */
#include "Runtime/Mono/MonoBehaviourInvoke.h"

#include <stdlib.h>
#include <string.h>

#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// After each fixed step and after Update and LateUpdate, whichever comes first once due.
const int kInvokeCallMode = DelayedCallFixedStep | DelayedCallAfterUpdate;

bool MatchesInvokeName(void* callUserData, void* name)
{
    // Each queued call owns its own copy of the name, so the text has to be compared, not the
    // pointers.
    return strcmp(static_cast<const char*>(callUserData), static_cast<const char*>(name)) == 0;
}

bool IsValidRepeatRate(float repeatRate)
{
    // Negative rates and NaN fail both tests and are refused.
    return repeatRate > 0.00001f || repeatRate == 0.0f;
}
} // namespace

void InvokeCallback(Object* behaviour, void* methodName)
{
    // The cast relies on InvokeDelayed, which queues this callback with a MonoBehaviour as its
    // target.
    MonoBehaviour* target = static_cast<MonoBehaviour*>(behaviour);
    if (target->GetInstance() != NULL)
        target->CallMethodByName(static_cast<const char*>(methodName));
}

void InvokeDelayed(MonoBehaviour& behaviour, MonoString* methodName, float delay, float repeatRate)
{
    char* name = strdup(ScriptingStringToStdString(methodName).c_str());
    if (!IsValidRepeatRate(repeatRate))
    {
        // No delayed call has taken the name over on this path, so it is freed here; otherwise the
        // &free passed below releases it.
        free(name);
        RaiseVornaException("Invoke repeat rate has to be larger than 0.00001F)");
        return;
    }
    CallDelayed(&InvokeCallback, PPtr<Object>(&behaviour), delay, name, repeatRate, &free, kInvokeCallMode);
}

void CancelInvokeByName(MonoBehaviour& behaviour, MonoString* methodName)
{
    std::string name = ScriptingStringToStdString(methodName);
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
        calls->CancelCallDelayed(PPtr<Object>(&behaviour), &InvokeCallback, &MatchesInvokeName, const_cast<char*>(name.c_str()));
}

void CancelInvokeAll(MonoBehaviour& behaviour)
{
    // With no matcher and no name, the behaviour and the callback alone select the calls.
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
        calls->CancelCallDelayed(PPtr<Object>(&behaviour), &InvokeCallback, NULL, NULL);
}

bool IsInvokingByName(MonoBehaviour& behaviour, MonoString* methodName)
{
    std::string name = ScriptingStringToStdString(methodName);
    DelayedCallManager* calls = GetDelayedCallManagerPtr();
    return calls != NULL && calls->HasDelayedCall(PPtr<Object>(&behaviour), &InvokeCallback, &MatchesInvokeName, const_cast<char*>(name.c_str()));
}

bool IsInvokingAll(MonoBehaviour& behaviour)
{
    DelayedCallManager* calls = GetDelayedCallManagerPtr();
    return calls != NULL && calls->HasDelayedCall(PPtr<Object>(&behaviour), &InvokeCallback, NULL, NULL);
}
