#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourInvoke.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

class InvokeTest : public BehaviourTestBase
{
protected:
    void SetUp() override
    {
        BehaviourTestBase::SetUp();
        m_Behaviour = AddScript(NewActive("invokes"), "Invokes");
        RunFrame(kFrame);
        RunFrame(kFrame);
        Events().clear();
    }

    static MonoString* Name(const char* name) { return mono_string_new_wrapper(name); }

    // What InvokeRepeating with the rate threw inside the script, "none" without an exception.
    std::string TryRate(float rate)
    {
        MonoMethod* method = mono_class_get_method_from_name(ScriptClass("Invokes"), "TryInvokeRepeating", 1);
        void* arguments[] = { &rate };
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(method, m_Behaviour->GetInstance(), arguments, &exception);
        EXPECT_EQ(nullptr, exception);
        return ScriptingStringToStdString(reinterpret_cast<MonoString*>(result));
    }

    static EventList Calls()
    {
        EventList kept;
        for (const std::string& event : Events())
        {
            if (event != "Update" && event != "LateUpdate" && event != "FixedUpdate")
                kept.push_back(event);
        }
        return kept;
    }

    MonoBehaviour* m_Behaviour = nullptr;
};

TEST_F(InvokeTest, RepeatRatesAtOrBelowTheLimitRaiseAndQueueNothing)
{
    const std::string refused = "VornaEngine.VornaException: Invoke repeat rate has to be larger than 0.00001F)";
    for (float rate : { 0.000001f, 0.00001f, -1.0f, NAN })
    {
        EXPECT_EQ(refused, TryRate(rate)) << rate;
        EXPECT_FALSE(IsInvokingAll(*m_Behaviour)) << rate;
    }
    EXPECT_EQ("none", TryRate(0.00002f));
    EXPECT_TRUE(IsInvokingByName(*m_Behaviour, Name("Tick")));
    CancelInvokeAll(*m_Behaviour);
    EXPECT_EQ("none", TryRate(0.0f));
    RunFrame(kFrame);
    RunFrame(kFrame);
    EXPECT_EQ(1u, Calls().size());
    EXPECT_FALSE(IsInvokingAll(*m_Behaviour));
}

TEST_F(InvokeTest, CancelInvokeByNameRemovesEveryPendingCallOfThatName)
{
    for (int i = 0; i < 3; i++)
        InvokeDelayed(*m_Behaviour, Name("Tick"), 1.0f + i, 0.0f);
    InvokeDelayed(*m_Behaviour, Name("Tock"), 0.5f, 0.0f);
    EXPECT_TRUE(IsInvokingByName(*m_Behaviour, Name("Tick")));
    EXPECT_FALSE(IsInvokingByName(*m_Behaviour, Name("tick")));
    CancelInvokeByName(*m_Behaviour, Name("tick"));
    EXPECT_TRUE(IsInvokingByName(*m_Behaviour, Name("Tick")));
    CancelInvokeByName(*m_Behaviour, Name("Tick"));
    EXPECT_FALSE(IsInvokingByName(*m_Behaviour, Name("Tick")));
    EXPECT_TRUE(IsInvokingAll(*m_Behaviour));
    for (int i = 0; i < 40; i++)
        RunFrame(kFrame);
    EXPECT_EQ((EventList{ "Tock" }), Calls());
}

TEST_F(InvokeTest, DelayZeroFromUpdateRunsInThePassAfterUpdateOfTheSameFrame)
{
    MonoClassField* field = mono_class_get_field_from_name(ScriptClass("Invokes"), "invokeFromUpdate");
    MonoBoolean yes = 1;
    mono_field_set_value(m_Behaviour->GetInstance(), field, &yes);
    RunFrame(kFrame);
    EventList events = Events();
    std::vector<std::string> order;
    for (const std::string& event : events)
    {
        if (event != "FixedUpdate")
            order.push_back(event);
    }
    EXPECT_EQ((EventList{ "Update", "Tock", "LateUpdate" }), order);
}

TEST_F(InvokeTest, RepeatingCallsRunAtTheirRateAndSurviveExceptionsAndDisabling)
{
    LogRecorder log;
    double start = Now();
    InvokeDelayed(*m_Behaviour, Name("Thrower"), 0.25f, 0.25f);
    m_Behaviour->SetEnabled(false);
    for (int i = 0; i < 8; i++)
        RunFrame(kFrame);
    EXPECT_NEAR(start + 1.0, Now(), 1e-6);
    EXPECT_EQ((EventList{ "Thrower", "Thrower", "Thrower", "Thrower" }), Calls());
    EXPECT_EQ(4u, log.Count("invoke failed"));
    EXPECT_TRUE(IsInvokingByName(*m_Behaviour, Name("Thrower")));
}

TEST_F(InvokeTest, OnlyParameterlessMethodsOfTheClassOrItsBasesAreCalled)
{
    LogRecorder log;
    InvokeDelayed(*m_Behaviour, Name("TakesParameter"), 0.0f, 0.0f);
    InvokeDelayed(*m_Behaviour, Name("NoSuchMethod"), 0.0f, 0.0f);
    MonoBehaviour* derived = AddScript(NewActive("derived"), "DerivedInvokes");
    InvokeDelayed(*derived, Name("BaseTick"), 0.0f, 0.0f);
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "BaseTick" }), Calls());
    EXPECT_EQ(0u, log.Size());
}

TEST_F(InvokeTest, CancellingFromTheInvokedMethodRemovesTheNextRepetition)
{
    InvokeDelayed(*m_Behaviour, Name("CancelsItself"), 0.0f, 0.125f);
    for (int i = 0; i < 4; i++)
        RunFrame(kFrame);
    EXPECT_EQ((EventList{ "CancelsItself" }), Calls());
    EXPECT_FALSE(IsInvokingAll(*m_Behaviour));
}

TEST_F(InvokeTest, CallsOfADestroyedBehaviourAreDroppedAndTheOthersKept)
{
    MonoBehaviour* other = AddScript(NewActive("other"), "Invokes");
    Vorna::GameObject* doomed = NewActive("doomed");
    MonoBehaviour* behaviour = AddScript(doomed, "Invokes");
    InvokeDelayed(*behaviour, Name("Tick"), 0.0f, 0.125f);
    InvokeDelayed(*other, Name("Tock"), 0.0f, 0.0f);
    Events().clear();
    DestroyGameObjectHierarchy(doomed);
    RunFrame(kFrame);
    EXPECT_EQ((EventList{ "Tock" }), Calls());
    EXPECT_FALSE(IsInvokingAll(*other));
}
