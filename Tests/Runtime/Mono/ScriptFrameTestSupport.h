#pragma once

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"

// Script behaviours in the frame: the engine's classes with the real MonoBehaviour, the frame's
// managers on a clock the tests advance, and the script runtime with the engine API and a binary's
// test scripts loaded from a data folder that is the current directory. Started once per binary.
namespace ScriptTest
{
struct ScriptFrameSetup
{
    TestScripts scripts;
    // The binary's own classes, registered after the common ones; may be null.
    void (*registerMoreClasses)();
    // Runs before the script runtime starts; may be null.
    void (*beforeRuntime)();
    // The test scripts' internal calls, once the runtime runs; may be null.
    void (*registerCalls)();
};
// Adds the global test environment that sets this up (from a static initialiser).
::testing::Environment* AddScriptFrameEnvironment(const ScriptFrameSetup& setup);

// One frame of the player loop, dt seconds of the test clock after the previous one.
void RunFrame(double dt = 0.1);
double Now();
}

// Per test: empty event log, the delayed-call queue emptied and time reset before, the game objects
// made through Track (and the New helpers) destroyed after.
class ScriptFrameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    Vorna::GameObject* Track(Vorna::GameObject* gameObject) { return m_Created.Add(gameObject); }
    Vorna::GameObject* NewActive(const char* name);
    Vorna::GameObject* NewInactive(const char* name);

    CreatedGameObjects m_Created;
};
