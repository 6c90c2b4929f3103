#pragma once

#include <string>

#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Camera/Camera.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

// Script behaviours in the frame (ScriptFrameTestSupport.h) with the camera stand-in, the engine
// service hooks installed before the script runtime started, and the test scripts
// ("ExportScripts" in ExportTestScripts.dll).
namespace ExportTest
{
// What the scripts logged through Engine.Log, in order.
using ScriptTest::Events;

using ScriptTest::Script;
using ScriptTest::ScriptClass;
using ScriptTest::EngineClass;
using ScriptTest::TypeObject;
using ScriptTest::String;

// A static method of the test scripts' Engine class with the runtime's argument array.
MonoObject* CallEngine(const char* method, void** arguments);
using ScriptTest::GetIntField;
using ScriptTest::GetStringField;
using ScriptTest::SetIntField;
using ScriptTest::SetFloatField;
using ScriptTest::SetStringField;
using ScriptTest::SetObjectField;

using ScriptTest::RunFrame;
}

typedef ScriptFrameTest ExportTestBase;
