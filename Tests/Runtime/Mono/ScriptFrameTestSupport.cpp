/*
 * Runs script behaviours through player loop frames on a clock that moves only when RunFrame or
 * the sleep hook adds to it. The global environment brings up classes, script runtime, test
 * scripts and frame managers once, in that order, and the fixture then clears what one test could
 * leave to the next. The clock, the extra class callback and the data folder sit in one shared
 * state, because plain functions and captureless lambdas have to reach them.
 */
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
struct ScriptFrameState
{
    void (*registerMoreClasses)() = nullptr;
    double clock = 0.0;
    TempFolder* dataFolder = nullptr;
};

ScriptFrameState& ScriptFrameShared()
{
    static ScriptFrameState s_State;
    return s_State;
}

void RegisterScriptFrameClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_MonoBehaviour();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    RegisterClass_TimeManager();
    RegisterClass_InputManager();
    RegisterClass_DelayedCallManager();
    if (ScriptFrameShared().registerMoreClasses != nullptr)
        ScriptFrameShared().registerMoreClasses();
}

template<class T>
void CreateFrameManager(int slot)
{
    SetManager(slot, static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
}

class ScriptFrameEnvironment : public ::testing::Environment
{
public:
    // The setup is copied, so the caller's struct may be a temporary, but the strings it points to
    // must outlive the tests.
    explicit ScriptFrameEnvironment(const ScriptTest::ScriptFrameSetup& setup) : m_Setup(setup) {}

    void SetUp() override
    {
        ScriptFrameState& state = ScriptFrameShared();
        // Has to be set before the engine starts: RegisterScriptFrameClasses takes no arguments
        // and reads the callback from the shared state.
        state.registerMoreClasses = m_Setup.registerMoreClasses;
        InitializeGameObjectTestEngine(&RegisterScriptFrameClasses);
        if (m_Setup.beforeRuntime != nullptr)
            m_Setup.beforeRuntime();
        ASSERT_TRUE(ScriptTest::StartScriptRuntime());
        if (m_Setup.registerCalls != nullptr)
            m_Setup.registerCalls();

        ScriptTest::UseTestScripts(m_Setup.scripts);
        state.dataFolder = ScriptTest::NewDataFolder(m_Setup.scripts);
        ASSERT_NE(nullptr, ScriptTest::NewScriptManager());
        // A failed assertion inside LoadTestScripts leaves only that function; the wrapper makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(ScriptTest::LoadTestScripts());

        // The hooks go in before the TimeManager is created, so a time read during its creation
        // already comes from the test clock.
        GetTimeManagerHooks().realClock = [] { return ScriptFrameShared().clock; };
        // Sleeping adds to the clock instead of waiting: 0.02 seconds slept at 5.0 gives 5.02 at
        // once.
        GetTimeManagerHooks().sleep = [](double seconds) { ScriptFrameShared().clock += seconds; };
        CreateFrameManager<TimeManager>(ManagerTable::kTimeManager);
        CreateFrameManager<InputManager>(ManagerTable::kInputManager);
        CreateFrameManager<DelayedCallManager>(ManagerTable::kDelayedCallManager);
        ResetPlayerLoopHooks();
    }

    void TearDown() override
    {
        // The pointer is still null if SetUp stopped before making the folder, and deleting null
        // does nothing.
        delete ScriptFrameShared().dataFolder;
        ScriptFrameShared().dataFolder = nullptr;
    }

private:
    ScriptTest::ScriptFrameSetup m_Setup;
};
} // namespace

namespace ScriptTest
{
::testing::Environment* AddScriptFrameEnvironment(const ScriptFrameSetup& setup)
{
    return ::testing::AddGlobalTestEnvironment(new ScriptFrameEnvironment(setup));
}

void RunFrame(double dt)
{
    // The clock moves first, so the frame sees the new time. It is not set back between tests; the
    // fixture resets the TimeManager instead.
    ScriptFrameShared().clock += dt;
    PlayerLoop();
}

double Now()
{
    return GetTimeManager().GetCurTime();
}
} // namespace ScriptTest

void ScriptFrameTest::SetUp()
{
    GetDelayedCallManager().ClearAll();
    ResetPlayerLoopState();
    GetTimeManager().ResetTime();
    ScriptTest::Events().clear();
}

void ScriptFrameTest::TearDown()
{
    // Runs while m_Created still exists, as fixture members are destroyed only after TearDown
    // returns.
    GetDelayedCallManager().ClearAll();
}

Vorna::GameObject* ScriptFrameTest::NewActive(const char* name)
{
    return Track(NewGameObject(name, { 4 }, true));
}

Vorna::GameObject* ScriptFrameTest::NewInactive(const char* name)
{
    return Track(NewGameObject(name, { 4 }, false));
}
