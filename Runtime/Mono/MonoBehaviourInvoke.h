#pragma once

#include "Runtime/Mono/MonoTypes.h"

class MonoBehaviour;
class Object;

// Invoke and InvokeRepeating: one delayed call of mode 3 per request, targeting the behaviour,
// whose user data is the method name (owned by the call).

// A repeat rate that is neither above 0.00001 nor exactly 0 raises VornaException into the script
// and queues nothing.
void InvokeDelayed(MonoBehaviour& behaviour, MonoString* methodName, float delay, float repeatRate);
void CancelInvokeByName(MonoBehaviour& behaviour, MonoString* methodName);
void CancelInvokeAll(MonoBehaviour& behaviour);
bool IsInvokingByName(MonoBehaviour& behaviour, MonoString* methodName);
bool IsInvokingAll(MonoBehaviour& behaviour);
// The delayed-call callback: calls the parameterless method of that name, when there is one.
void InvokeCallback(Object* behaviour, void* methodName);
