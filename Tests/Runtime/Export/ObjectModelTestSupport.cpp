#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

#include <vector>

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Mono/BehaviourBindings.h"
#include "Runtime/Export/ObjectComponentBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

IMPLEMENT_CLASS(DerivedLight)

void RegisterObjectModelStandIns()
{
    RegisterClass_Collider();
    RegisterClass_BoxCollider();
    RegisterClass_Light();
    RegisterClass_DerivedLight();
}

void RegisterObjectModelTestCalls()
{
    ScriptTest::RegisterInternalCalls("ExportScripts.ObjectModel", {
        { "SetEnabledRaw", (const void*)&Behaviour_Set_Custom_PropEnabled },
        { "GetEnabledRaw", (const void*)&Behaviour_Get_Custom_PropEnabled },
        { "CompareBaseObjects", (const void*)&Object_CUSTOM_CompareBaseObjects },
    });
}

PinnedObject::PinnedObject(MonoObject* object) : m_Handle(object != nullptr ? mono_gchandle_new(object, true) : 0)
{
}

PinnedObject::~PinnedObject()
{
    if (m_Handle != 0)
        mono_gchandle_free(m_Handle);
}

MonoObject* PinnedObject::Get() const
{
    return m_Handle != 0 ? mono_gchandle_get_target(m_Handle) : nullptr;
}

MonoObject* ObjectModelTest::Call(const char* method, std::initializer_list<void*> arguments)
{
    std::vector<void*> list(arguments);
    return CallStaticMonoMethodOfClass(ExportTest::ScriptClass("ObjectModel"), method, list.empty() ? nullptr : list.data());
}

std::string ObjectModelTest::Text(MonoObject* text)
{
    return text != nullptr ? ScriptingStringToStdString(reinterpret_cast<MonoString*>(text)) : "(no text)";
}

std::string ObjectModelTest::On(const char* method, MonoObject* wrapper, const char* call)
{
    return CallText(method, { wrapper, ExportTest::String(call) });
}

MonoObject* ObjectModelTest::Wrap(Object* object)
{
    return ObjectToScriptingObject(object);
}
