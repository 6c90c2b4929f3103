#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

class MonoBehaviour;
class MonoScript;

// The script behaviours of a test binary in the frame (ScriptFrameTestSupport.h) with the test
// scripts "BehaviourScripts" in BehaviourTestScripts.dll.
namespace BehaviourTest
{
// What the scripts logged through Engine.Log, in order.
using ScriptTest::Events;
// The events from the first one equal to text on (all when there is none).
std::vector<std::string> EventsFrom(const std::string& text);

using ScriptTest::Script;
using ScriptTest::ScriptClass;
using ScriptTest::EngineClass;
using ScriptTest::TypeObject;

// A new script behaviour of the class on the game object (awoken as created from code).
MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className);
// A script object of the class (its script entered first), made as ScriptableObject.CreateInstance does.
MonoObject* NewScriptObject(const char* className);
// A behaviour of the class set up as the persistent manager leaves a loaded one.
MonoBehaviour* AddLoadedScript(Vorna::GameObject* gameObject, const char* className);
using ScriptTest::BoxInt;
using ScriptTest::BoxFloat;
using ScriptTest::GetIntField;

// Frames of 1/8 s: waits in seconds add up exactly.
const double kFrame = 0.125;
using ScriptTest::RunFrame;
using ScriptTest::Now;
}

typedef ScriptFrameTest BehaviourTestBase;
