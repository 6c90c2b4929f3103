/*
 * Plays clips that carry events on a game object with the EventReceiver script, runs frames of
 * fixed length and compares what the handlers logged with the events each step should have passed.
 * Play builds the usual setup; tests that need the clip or a child renderer earlier build it by
 * hand. Handlers report through the shared list ScriptTest::Events(), so the order of its entries
 * is the order of the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Animation/AnimationScriptSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AnimationEventTest : public AnimationScriptTest
{
protected:
    // A clip over [0, length] on x with events, played on a new game object with a receiver.
    Animation* Play(int wrapMode, float length, const std::vector<AnimationEvent>& events)
    {
        m_Clip = NewClip("Clip", wrapMode);
        SetPositionCurve(*m_Clip, "", 'x', Line(0, 0, length, 1));
        for (const AnimationEvent& event : events)
            m_Clip->AddEvent(event);
        m_Root = NewActive("Receiver");
        AddScript(m_Root, "EventReceiver");
        Animation* animation = AddAnimation(m_Root, { m_Clip });
        animation->Play("Clip", 0);
        return animation;
    }
    // The int and object parameters keep their defaults; tests that need them set the fields on
    // the returned copy before handing it to a clip.
    static AnimationEvent Event(float time, const char* function, const char* data = "")
    {
        AnimationEvent event;
        event.time = time;
        event.functionName = function;
        event.data = data;
        return event;
    }
    static size_t Count(const char* text)
    {
        // Whole strings are compared, so a longer entry that merely contains the text is not
        // counted.
        const std::vector<std::string>& events = ScriptTest::Events();
        return size_t(std::count(events.begin(), events.end(), std::string(text)));
    }

    AnimationClip* m_Clip = nullptr;
    Vorna::GameObject* m_Root = nullptr;
};

TEST_F(AnimationEventTest, ALoopFiresItsEventOncePerCycleInTheStepThatPassesIt)
{
    // The steps end at 0.3, 0.6 and so on up to 3.0, while the event falls due at 0.5, 1.5 and
    // 2.5.
    Play(2, 1.0f, { Event(0.5f, "Mark", "half") });
    std::vector<size_t> firedAt;
    for (int step = 1; step <= 10; ++step)
    {
        const size_t before = Count("half");
        ScriptTest::RunFrame(0.3);
        if (Count("half") != before)
            firedAt.push_back(size_t(step));
    }
    // Over 3 s: once in each cycle (about 0.6, 1.5 and 2.7 s).
    ASSERT_EQ(3u, firedAt.size());
    // Step 2 gives 0.6 - 0.5 = 0.1, so cycle 0, and step 9 gives 2.2, so cycle 2. The event at 1.5
    // lies exactly on the end of step 5, where rounding may push it into step 6; both truncate to
    // cycle 1. The 1e-4 keeps step 5 from landing just under 1.0 and truncating to 0.
    for (size_t cycle = 0; cycle < 3; ++cycle)
        EXPECT_EQ(cycle, size_t(double(firedAt[cycle]) * 0.3 - 0.5 + 1e-4)) << firedAt[cycle];
}

TEST_F(AnimationEventTest, PassingTheLoopEndFiresTheOldCycleThenTheNewOne)
{
    Animation* animation = Play(2, 1.0f, { Event(0.0f, "Mark", "start"), Event(0.9f, "Mark", "late") });
    // From 0.8 the 0.3 step covers 0.8 to 1.0 of one cycle and 0.0 to 0.1 of the next, so "late"
    // comes first although its time is the larger one.
    animation->GetState("Clip")->SetTime(0.8f);
    ScriptTest::RunFrame(0.3);
    EXPECT_EQ((std::vector<std::string> { "late", "start" }), ScriptTest::Events());
}

TEST_F(AnimationEventTest, APingPongEventAtTheRangeEndFiresOncePerBounce)
{
    Play(4, 1.0f, { Event(1.0f, "Mark", "end") });
    // Thirteen steps reach 3.9 s, short of the third arrival at the end at 5 s.
    for (int step = 0; step < 13; ++step)
        ScriptTest::RunFrame(0.3);
    // Bounces at the end at 1 s and 3 s.
    EXPECT_EQ(2u, Count("end"));
}

TEST_F(AnimationEventTest, HandlersGetTheArgumentTheirParameterAsksFor)
{
    AnimationEvent number = Event(0.11f, "Number");
    number.intParameter = 7;
    AnimationEvent direction = Event(0.12f, "Direction");
    direction.intParameter = 1;
    // All five times fall inside one 0.2 step, so the log must follow the event times. Target has
    // no object set, hence "object null".
    Play(1, 1.0f, { Event(0.1f, "Plain"), number, direction, Event(0.13f, "Target"), Event(0.14f, "Mark", "text") });
    ScriptTest::RunFrame(0.2);
    EXPECT_EQ((std::vector<std::string> { "plain", "int 7", "enum Right", "object null", "text" }), ScriptTest::Events());
}

TEST_F(AnimationEventTest, ObjectParametersTakeTheWrapperOfAnyClassItCanBePassedAs)
{
    AnimationEvent target = Event(0.1f, "Target");
    AnimationEvent anything = Event(0.15f, "Anything");
    // Play makes its own clip, but these events must refer to the clip before they are added to
    // it, so the setup is written out.
    m_Clip = NewClip("Clip", 1);
    SetPositionCurve(*m_Clip, "", 'x', Line(0, 0, 1, 1));
    target.objectReferenceParameter = PPtr<Object>(m_Clip);
    anything.objectReferenceParameter = PPtr<Object>(m_Clip);
    m_Clip->AddEvent(target);
    m_Clip->AddEvent(anything);
    m_Root = NewActive("Receiver");
    AddScript(m_Root, "EventReceiver");
    AddAnimation(m_Root, { m_Clip })->Play("Clip", 0);
    ScriptTest::RunFrame(0.2);
    EXPECT_EQ((std::vector<std::string> { "object AnimationClip", "any AnimationClip" }), ScriptTest::Events());
}

TEST_F(AnimationEventTest, HandlersWithParametersEventsCannotFillAreRefusedAndOthersStillRun)
{
    LogRecorder log;
    Play(1, 1.0f, { Event(0.1f, "Pair"), Event(0.1f, "Place"), Event(0.2f, "Mark", "after") });
    ScriptTest::RunFrame(0.3);
    EXPECT_EQ(1u, log.Count("Failed to call AnimationEvent Pair of class "));
    EXPECT_EQ(1u, log.Count("Failed to call AnimationEvent Place of class "));
    // The class name stands between the two parts of the message, so the ending is counted
    // separately, once for each refused handler.
    EXPECT_EQ(2u, log.Count(".\nThe function must have either 0 or 1 parameters and the parameter can only be: string, float, int, enum, Object and "
                            "AnimationEvent."));
    EXPECT_EQ((std::vector<std::string> { "after" }), ScriptTest::Events());
}

TEST_F(AnimationEventTest, AHandlerThatDestroysItsGameObjectEndsTheUpdate)
{
    // Both events lie inside the first 0.3 step, so the second one would fire if the update went
    // on after the destruction.
    Play(2, 1.0f, { Event(0.1f, "DestroyMe"), Event(0.2f, "Mark", "never") });
    // The ID is read beforehand because m_Root dangles once the handler has run.
    const SInt32 rootID = m_Root->GetInstanceID();
    ScriptTest::RunFrame(0.3);
    EXPECT_EQ(nullptr, InstanceIDToObject(rootID));
    EXPECT_EQ((std::vector<std::string> { "destroying" }), ScriptTest::Events());
    ScriptTest::RunFrame(0.3);
}

TEST_F(AnimationEventTest, AJumpPastEveryEventFiresNothingBehindTheTime)
{
    Animation* animation = Play(0, 1.0f, { Event(0.2f, "Mark", "early") });
    animation->GetState("Clip")->SetTime(0.5f);
    ScriptTest::RunFrame(0.1);
    ScriptTest::RunFrame(0.1);
    EXPECT_TRUE(ScriptTest::Events().empty());
}

TEST_F(AnimationEventTest, AnInactiveGameObjectFiresNoEvents)
{
    Animation* animation = Play(2, 1.0f, { Event(0.1f, "Mark", "hidden") });
    m_Root->Deactivate();
    // Deactivation stops the states, so this one is switched on again; otherwise a stopped state
    // alone would explain the missing events.
    animation->GetState("Clip")->SetEnabled(true);
    animation->UpdateAnimation(0.5);
    EXPECT_TRUE(ScriptTest::Events().empty());
}

TEST_F(AnimationEventTest, AComponentUnseenForTenSecondsFiresTheEventsItPassedWhenSeen)
{
    m_Clip = NewClip("Clip", 1);
    // With 20 s of curve, the 10 s spent hidden end between the two events and before the clip
    // does.
    SetPositionCurve(*m_Clip, "", 'x', Line(0, 0, 20, 20));
    m_Clip->AddEvent(Event(5.0f, "Mark", "passed"));
    m_Clip->AddEvent(Event(15.0f, "Mark", "ahead"));
    m_Root = NewActive("Receiver");
    Vorna::GameObject* body = NewChild(m_Root, "Body", { 4, 23 });
    AddScript(m_Root, "EventReceiver");
    Animation* animation = AddAnimation(m_Root, { m_Clip });
    animation->SetCullingType(Animation::kCullBasedOnRenderers);
    animation->Play("Clip", 0);
    for (int i = 0; i < 100; ++i)
        ScriptTest::RunFrame(0.1);
    EXPECT_TRUE(ScriptTest::Events().empty());
    // Becoming visible makes up the 10 s inside this call, so the event at 5 s fires without
    // another frame and the one at 15 s does not.
    static_cast<Renderer*>(body->QueryComponentImplementation(25))->BecameVisible();
    EXPECT_EQ((std::vector<std::string> { "passed" }), ScriptTest::Events());
}
} // namespace
