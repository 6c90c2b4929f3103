#pragma once

#include <initializer_list>
#include <string>

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Tests/Runtime/Export/ExportTestSupport.h"

// The engine's colliders, as far as the object model's searches need them, and a light class
// derived from the engine's Light.
class DerivedLight : public Light
{
    REGISTER_DERIVED_CLASS_WITH_ID(DerivedLight, Light, 220)
public:
    DerivedLight(MemLabelId label, ObjectCreationMode mode) : Light(label, mode) {}
};

void RegisterObjectModelStandIns();
// The byte-wide enabled calls and the equality call of the object model scripts.
void RegisterObjectModelTestCalls();

// Keeps a managed object alive and in place while a test holds it.
class PinnedObject
{
public:
    explicit PinnedObject(MonoObject* object);
    ~PinnedObject();
    PinnedObject(const PinnedObject&) = delete;
    PinnedObject& operator=(const PinnedObject&) = delete;
    MonoObject* Get() const;

private:
    unsigned m_Handle;
};

// The scripts' ObjectModel class (Scripts/ObjectModelScripts.cs).
class ObjectModelTest : public ExportTestBase
{
protected:
    static MonoObject* Call(const char* method, std::initializer_list<void*> arguments);
    static std::string Text(MonoObject* text);
    static std::string CallText(const char* method, std::initializer_list<void*> arguments) { return Text(Call(method, arguments)); }
    // The named call on the wrapper (ObjectModel.OnComponent and friends).
    static std::string On(const char* method, MonoObject* wrapper, const char* call);
    static MonoObject* Wrap(Object* object);
};
