#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

class MonoScript;

// The managed Camera's engine class, as far as adding components needs it.
class Camera : public Behaviour
{
    REGISTER_DERIVED_CLASS(Camera, Behaviour, 20)
public:
    Camera(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

// The engine classes with the real script behaviour, the engine service hooks installed before
// the script runtime started, the engine API and the test scripts ("ExportScripts" in
// ExportTestScripts.dll) loaded, and the frame's managers on a clock the tests advance.
namespace ExportTest
{
// What the scripts logged through Engine.Log, in order.
std::vector<std::string>& Events();

// The script of a test class, made and entered in the project's scripts on first use.
MonoScript* Script(const char* className);
MonoClass* ScriptClass(const char* className);
MonoClass* EngineClass(const char* className);
MonoReflectionType* TypeObject(MonoClass* klass);
MonoString* String(const char* text);

// A static method of the test scripts' Engine class with the runtime's argument array.
MonoObject* CallEngine(const char* method, void** arguments);
// Fields of a managed object.
int GetIntField(MonoObject* object, const char* field);
std::string GetStringField(MonoObject* object, const char* field);
void SetIntField(MonoObject* object, const char* field, int value);
void SetFloatField(MonoObject* object, const char* field, float value);
void SetStringField(MonoObject* object, const char* field, const char* value);
void SetObjectField(MonoObject* object, const char* field, MonoObject* value);

// One frame of the player loop, dt seconds after the previous one.
void RunFrame(double dt = 0.1);
}

// Per test: empty event log and delayed-call queue, time reset; the game objects made through
// Track destroyed after.
class ExportTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    Vorna::GameObject* Track(Vorna::GameObject* gameObject) { return m_Created.Add(gameObject); }
    Vorna::GameObject* NewActive(const char* name);

    CreatedGameObjects m_Created;
};
