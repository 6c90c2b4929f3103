#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

class MonoBehaviour;
class MonoScript;

// The script behaviours of a test binary: the engine's classes with the real MonoBehaviour, the
// frame's managers on a clock the tests advance, and the script runtime with the engine API and
// the test scripts ("BehaviourScripts" in BehaviourTestScripts.dll) loaded. Started once.
namespace BehaviourTest
{
// What the scripts logged through Engine.Log, in order.
std::vector<std::string>& Events();
// The events from the first one equal to text on (all when there is none).
std::vector<std::string> EventsFrom(const std::string& text);

// The script of a test class, made and entered in the project's scripts on first use.
MonoScript* Script(const char* className);
MonoClass* ScriptClass(const char* className);
MonoClass* EngineClass(const char* className);
MonoReflectionType* TypeObject(MonoClass* klass);

// A new script behaviour of the class on the game object (awoken as created from code).
MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className);
// A script object of the class (its script entered first), made as ScriptableObject.CreateInstance does.
MonoObject* NewScriptObject(const char* className);
// A behaviour of the class set up as the persistent manager leaves a loaded one.
MonoBehaviour* AddLoadedScript(Vorna::GameObject* gameObject, const char* className);
MonoObject* BoxInt(int value);
MonoObject* BoxFloat(float value);
// The int field of that name of a managed object.
int GetIntField(MonoObject* object, const char* field);

// Frames of 1/8 s: waits in seconds add up exactly.
const double kFrame = 0.125;
// One frame of the player loop, dt seconds of game time after the previous one.
void RunFrame(double dt = 0.1);
double Now();
}

// Per test: empty event log, the delayed-call queue emptied and time reset before, the game objects
// made through Track destroyed after.
class BehaviourTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    Vorna::GameObject* NewActive(const char* name);
    Vorna::GameObject* NewInactive(const char* name);

    CreatedGameObjects m_Created;
};
