#pragma once

#include "Runtime/Mono/MonoBehaviour.h"

// A behaviour's coroutines: started from a method's enumerator or one the script hands over, listed
// while they run, and stopped by name or all at once.
class MonoBehaviourCoroutines
{
public:
    explicit MonoBehaviourCoroutines(MonoBehaviour& behaviour);

    Coroutine* CreateCoroutine(MonoObject* enumerator, MonoMethod* method);
    Coroutine* StartCoroutine(const char* name, MonoObject* argument);
    MonoObject* StartCoroutineManaged(const char* name, MonoObject* argument);
    MonoObject* StartCoroutineFromEnumerator(MonoObject* enumerator);
    void StopCoroutine(const char* name);
    void StopAllCoroutines();

private:
    MonoBehaviour& m_Behaviour;
};
