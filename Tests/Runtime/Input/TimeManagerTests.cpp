/*
 * Drives the time manager with a fake clock and a fake sleep, so that every frame length is exact
 * and no test really waits. A frame is one Update, which moves the game time, followed by
 * StepFixed until it returns false, which catches the fixed time up in equal steps. Around that
 * the tests cover the limits of a frame's step, frame rate pacing and the serialized settings. The
 * hooks, their variables and the target frame rate are global, so the fixture sets or restores
 * them for each test.
 */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>

#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// At namespace scope because the hooks take no context and have to reach this state on their own.
double s_Clock = 0.0;
// Seconds a sleep lasts beyond what was asked, as real sleeps do.
double s_SleepOvershoot = 0.0;
bool s_SleepAdvancesClock = true;
std::vector<double> s_Sleeps;

double FakeClock()
{
    return s_Clock;
}

void FakeSleep(double seconds)
{
    // The request is noted without the overshoot, so tests compare what the manager asked for.
    s_Sleeps.push_back(seconds);
    if (s_SleepAdvancesClock)
        s_Clock += seconds + s_SleepOvershoot;
}

int s_VSyncCount = 0;
int s_RefreshRate = 60;
// Collects the rates passed to the hook for a changed target frame rate.
std::vector<int> s_Repaced;

void RegisterTimeClasses()
{
    RegisterClass_TimeManager();
}

class TimeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry(&RegisterTimeClasses);
        s_Clock = 1000.0;
        s_SleepOvershoot = 0.0;
        s_SleepAdvancesClock = true;
        s_Sleeps.clear();
        s_VSyncCount = 0;
        s_RefreshRate = 60;
        s_Repaced.clear();
        // The hooks are in place before the manager is created, so any clock reading from then on
        // comes from the fake.
        TimeManagerHooks& hooks = GetTimeManagerHooks();
        hooks.realClock = &FakeClock;
        hooks.sleep = &FakeSleep;
        hooks.getVSyncCount = [] { return s_VSyncCount; };
        hooks.getScreenRefreshRate = [] { return s_RefreshRate; };
        hooks.targetFrameRateChanged = [](int rate) { s_Repaced.push_back(rate); };
        m_Time = static_cast<TimeManager*>(Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister));
        SetManager(ManagerTable::kTimeManager, m_Time);
    }
    void TearDown() override
    {
        DestroySingleObject(m_Time);
        ResetTimeManagerHooks();
        // Comes after the hooks are reset, so this change does not reach the fake hook.
        SetTargetFrameRate(-1);
    }

    // One frame: the update and every fixed step it yields, as the fixed times seen.
    std::vector<double> Frame()
    {
        m_Time->Update();
        std::vector<double> steps;
        while (m_Time->StepFixed())
        {
            // During a fixed step the delta time and the current time are those of the fixed
            // clock, so game code can read the same getters in both kinds of update.
            EXPECT_EQ(m_Time->GetDeltaTime(), m_Time->GetFixedDeltaTime());
            EXPECT_TRUE(m_Time->IsUsingFixedTimeStep());
            steps.push_back(m_Time->GetCurTime());
        }
        // The call that returned false has switched back to the frame's own time.
        EXPECT_FALSE(m_Time->IsUsingFixedTimeStep());
        return steps;
    }

    TimeManager* m_Time = nullptr;
};

const float kStep = 0.02f;
// The float nearest to one third, written out with the digits it has as a double.
const float kMaxStep = 0.3333333432674408f;
} // namespace

TEST_F(TimeManagerTest, DefaultsAfterConstruction)
{
    EXPECT_EQ(m_Time->GetClassID(), 5);
    EXPECT_EQ(m_Time->GetTimeScale(), 1.0f);
    EXPECT_EQ(m_Time->GetFixedDeltaTime(), kStep);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), kMaxStep);
    EXPECT_EQ((double)m_Time->GetMaximumDeltaTime(), 0.3333333432674408);
    EXPECT_EQ(m_Time->GetFrameCount(), 0);
    EXPECT_EQ(m_Time->GetDeltaTime(), kStep);
    EXPECT_EQ(m_Time->GetInvDeltaTime(), 50.0f);
    EXPECT_STREQ(m_Time->GetName(), "TimeManager");
}

TEST_F(TimeManagerTest, FirstFramesAfterResetThenTheRealClock)
{
    s_Clock = 50.0;
    m_Time->ResetTime();

    // The first frame after a reset stays at time 0 and still yields one fixed step, at time 0.
    std::vector<double> steps = Frame();
    EXPECT_EQ(m_Time->GetCurTime(), 0.0);
    EXPECT_EQ(m_Time->GetDeltaTime(), kStep);
    EXPECT_EQ(steps, std::vector<double>{ 0.0 });
    EXPECT_EQ(m_Time->GetFrameCount(), 1);
    EXPECT_EQ(m_Time->GetRenderFrameCount(), 1);

    s_Clock += 0.5; // ignored: the default step
    steps = Frame();
    EXPECT_EQ(m_Time->GetCurTime(), (double)kStep);
    EXPECT_EQ(steps, std::vector<double>{ (double)kStep });

    // From the third frame on the clock counts. The time becomes 0.02 + 0.05 = 0.07, which yields
    // the fixed steps at 0.04 and 0.06; the one at 0.08 is not due yet.
    s_Clock += 0.05;
    steps = Frame();
    EXPECT_NEAR(m_Time->GetCurTime(), kStep + 0.05, 1e-9);
    EXPECT_NEAR(m_Time->GetDeltaTime(), 0.05f, 1e-6);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NEAR(steps[0], 2.0 * kStep, 1e-9);
    EXPECT_NEAR(steps[1], 3.0 * kStep, 1e-9);
    EXPECT_EQ(m_Time->GetFrameCount(), 3);
    // After the loop the frame time is visible again.
    EXPECT_NEAR(m_Time->GetCurTime(), kStep + 0.05, 1e-9);
}

TEST_F(TimeManagerTest, LongStallAdvancesByTheMaximumStepAndMeasuresFromTheStalledFrame)
{
    m_Time->ResetTime();
    Frame();
    Frame();
    double before = m_Time->GetCurTime();
    s_Clock += 5.0;
    std::vector<double> steps = Frame();
    // Five seconds count as a third of a second. Otherwise one stall would demand hundreds of
    // fixed steps at once and stall the next frame too.
    EXPECT_DOUBLE_EQ(m_Time->GetCurTime(), before + kMaxStep);
    // The time is about 0.353, which holds 17 multiples of 0.02. The one at 0.02 was taken before,
    // which leaves 16 steps. The small addend guards the floor against rounding.
    EXPECT_EQ(steps.size(), (size_t)floor((before + kMaxStep) / kStep + 1e-6) - 1);

    double stalled = m_Time->GetCurTime();
    s_Clock += 0.03;
    Frame();
    // The time cut off by the limit is not made up later: the next frame measures from the stalled
    // one.
    EXPECT_NEAR(m_Time->GetCurTime(), stalled + 0.03, 1e-9);
}

TEST_F(TimeManagerTest, FramesCloserThanTenMicrosecondsStillAdvance)
{
    m_Time->ResetTime();
    Frame();
    Frame();
    double before = m_Time->GetCurTime();
    // One microsecond is raised to the smallest step of ten, so the delta time is never zero at a
    // normal time scale.
    s_Clock += 1e-6;
    Frame();
    EXPECT_DOUBLE_EQ(m_Time->GetCurTime(), before + (double)1e-5f);
}

TEST_F(TimeManagerTest, TimeScaleScalesFramesAndZeroStopsTime)
{
    m_Time->ResetTime();
    m_Time->SetTimeScale(2.0f);
    Frame();
    Frame();
    // The scale also applies to the default step of the second frame: 2 * 0.02 = 0.04. The 0.1
    // seconds that follow add 0.2.
    EXPECT_DOUBLE_EQ(m_Time->GetCurTime(), (double)(2.0f * kStep));
    s_Clock += 0.1;
    Frame();
    EXPECT_NEAR(m_Time->GetCurTime(), 2.0f * kStep + 0.2, 1e-6);

    m_Time->SetTimeScale(0.0f);
    s_Clock += 0.1;
    // One frame at scale 0 runs before the values are noted, so the loop compares stopped frames
    // only.
    Frame();
    double stopped = m_Time->GetCurTime();
    float smooth = m_Time->GetSmoothDeltaTime();
    for (int i = 0; i < 10; i++)
    {
        s_Clock += 0.1;
        EXPECT_TRUE(Frame().empty());
        EXPECT_EQ(m_Time->GetCurTime(), stopped);
        EXPECT_EQ(m_Time->GetDeltaTime(), 0.0f);
        // The smoothed delta does not drop to 0 at once; each frame with a zero delta leaves 0.8
        // of the previous value.
        EXPECT_FLOAT_EQ(m_Time->GetSmoothDeltaTime(), 0.8f * smooth);
        smooth = m_Time->GetSmoothDeltaTime();
    }
}

TEST_F(TimeManagerTest, TimeScaleRange)
{
    LogRecorder log;
    // The upper bound is exclusive: 100 is refused with an error and the old scale stays, while
    // 99.9 is taken.
    m_Time->SetTimeScale(100.0f);
    EXPECT_EQ(log.Count("Time.timeScale is out of range. Needs to be between 0.01 and 100."), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType_Error);
    EXPECT_EQ(m_Time->GetTimeScale(), 1.0f);
    m_Time->SetTimeScale(99.9f);
    EXPECT_EQ(m_Time->GetTimeScale(), 99.9f);
    m_Time->SetTimeScale(-1.0f);
    EXPECT_EQ(m_Time->GetTimeScale(), -1.0f);
    EXPECT_EQ(log.Size(), 1u);
}

TEST_F(TimeManagerTest, FixedAndMaximumDeltaSetters)
{
    struct Case
    {
        float value;
        float fixed;
    };
    // The fixed step is clamped to 0.0001..10, which keeps its inverse finite.
    const Case cases[] = { { 0.0f, 9.999999747378752e-05f }, { -3.0f, 1e-4f }, { 0.05f, 0.05f }, { 20.0f, 10.0f } };
    for (const Case& c : cases)
    {
        // Put back in each round, because a fixed step above the maximum raises the maximum: 20
        // becomes 10, and the maximum follows to 10.
        m_Time->SetMaximumDeltaTime(kMaxStep);
        m_Time->SetFixedDeltaTime(c.value);
        EXPECT_EQ(m_Time->GetFixedDeltaTime(), c.fixed) << c.value;
        EXPECT_EQ(m_Time->GetFixedTimeHolder().m_InvDeltaTime, 1.0f / c.fixed);
        EXPECT_EQ(m_Time->GetMaximumDeltaTime(), c.fixed > kMaxStep ? c.fixed : kMaxStep);
    }
    m_Time->SetFixedDeltaTime(0.02f);
    m_Time->SetMaximumDeltaTime(0.001f);
    // The maximum may not be below the fixed step, so 0.001 becomes 0.02.
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 0.02f);
    m_Time->SetMaximumDeltaTime(0.5f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 0.5f);
}

TEST_F(TimeManagerTest, CaptureFrameRateAdvancesByExactSteps)
{
    m_Time->ResetTime();
    m_Time->SetCaptureFramerate(25);
    double expected = 0.0;
    for (int frame = 0; frame < 10; frame++)
    {
        // The clock moves unevenly on purpose. While capturing, each frame advances by exactly 1 /
        // 25 = 0.04, whatever the real time does.
        s_Clock += frame * 0.37;
        m_Time->Update();
        // Sums the float step widened to double, to pick up the same rounding as the manager.
        expected += (double)(1.0f / 25.0f);
        EXPECT_EQ(m_Time->GetDeltaTime(), 0.04f);
        EXPECT_DOUBLE_EQ(m_Time->GetCurTime(), expected);
    }
    m_Time->SetTimeScale(0.5f);
    m_Time->Update();
    EXPECT_EQ(m_Time->GetDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, DefaultStepAfterPauseIgnoresThePausedInterval)
{
    m_Time->ResetTime();
    Frame();
    Frame();
    s_Clock += 0.05;
    Frame();
    double before = m_Time->GetCurTime();
    // Replaces the next measured interval by one default step of 0.02, so a 30 second pause does
    // not show up as a long frame. The frame after that measures from the end of the pause.
    m_Time->UseDefaultStepNextFrame();
    s_Clock += 30.0;
    Frame();
    EXPECT_DOUBLE_EQ(m_Time->GetCurTime(), before + kStep);
    s_Clock += 0.01;
    Frame();
    EXPECT_NEAR(m_Time->GetCurTime(), before + kStep + 0.01, 1e-9);
}

TEST_F(TimeManagerTest, LevelLoadOffsetAndRealtime)
{
    m_Time->ResetTime();
    Frame();
    Frame();
    s_Clock += 0.1;
    Frame();
    m_Time->DidLoadLevel();
    EXPECT_DOUBLE_EQ(m_Time->GetTimeSinceLevelLoad(), 0.0);
    s_Clock += 0.05;
    Frame();
    EXPECT_NEAR(m_Time->GetTimeSinceLevelLoad(), 0.05, 1e-9);
    // Real time counts the clock since the reset, 0.1 + 0.05. The game time also holds the default
    // step of the second frame and is 0.17.
    EXPECT_NEAR(m_Time->GetRealtime(), 0.15, 1e-9);
}

TEST_F(TimeManagerTest, WaitForFrameRateKeepsAnExactCadence)
{
    // The pacing aims slightly below the nominal frame time, by 0.0001 seconds.
    const double frameTime = 1.0 / 30 - 0.0001;
    s_SleepOvershoot = 0.002;
    // The first call has no earlier frame to measure from; it only sets the starting point.
    m_Time->WaitForFrameRate(30);
    EXPECT_TRUE(s_Sleeps.empty());
    double start = s_Clock;
    for (int frame = 1; frame <= 4; frame++)
    {
        s_Clock += 0.01; // the frame's work
        // Measured from the ideal start of the frame, not from when the last sleep returned. The
        // first sleep is about 0.0232; its overshoot of 0.002 then shortens the second to about
        // 0.0212, so lateness does not add up.
        double elapsed = s_Clock - (start + (frame - 1) * frameTime);
        m_Time->WaitForFrameRate(30);
        ASSERT_EQ(s_Sleeps.size(), (size_t)frame);
        EXPECT_NEAR(s_Sleeps.back(), frameTime - elapsed, 1e-9);
    }
}

TEST_F(TimeManagerTest, WaitForFrameRateSkipsSlowFramesAndNeverHangsOnAStoppedClock)
{
    m_Time->WaitForFrameRate(60);
    // The frame already took longer than 1 / 60, so there is nothing to wait for.
    s_Clock += 0.5;
    m_Time->WaitForFrameRate(60);
    EXPECT_TRUE(s_Sleeps.empty());

    // A loop that slept until the clock reached its target would never end here. One sleep is
    // requested and the call returns.
    s_SleepAdvancesClock = false;
    s_Clock += 0.001;
    m_Time->WaitForFrameRate(60);
    EXPECT_EQ(s_Sleeps.size(), 1u);
    // A rate of 0 means no pacing, and so no division by it.
    m_Time->WaitForFrameRate(0);
    EXPECT_EQ(s_Sleeps.size(), 1u);
}

TEST_F(TimeManagerTest, FrameRateFromTargetAndVerticalSync)
{
    struct Case
    {
        int target;
        int vSync;
        int refresh;
        int rate;
    };
    // Without vertical sync the target counts, and 0, negative or larger values give 1000. With it
    // the target is ignored and the refresh rate is divided by the sync count: 120 / 3 = 40. An
    // unknown refresh rate of 0 is taken as 60, so a count of 2 gives 30.
    const Case cases[] = {
        { -1, 0, 60, 1000 }, { 0, 0, 60, 1000 }, { 30, 0, 60, 30 }, { 5000, 0, 60, 1000 },
        { 30, 1, 60, 60 }, { -1, 2, 60, 30 }, { -1, 2, 0, 30 }, { -1, 3, 120, 40 },
    };
    for (const Case& c : cases)
    {
        SetTargetFrameRate(c.target);
        s_VSyncCount = c.vSync;
        s_RefreshRate = c.refresh;
        EXPECT_EQ(CalculateFrameRate(), c.rate) << c.target << " " << c.vSync << " " << c.refresh;
    }
    EXPECT_EQ(GetTargetFrameRate(), -1);
    EXPECT_EQ(s_Repaced.back(), -1);
}

TEST_F(TimeManagerTest, SerializesItsThreeSettingsAndClampsBadOnes)
{
    m_Time->SetFixedDeltaTime(0.025f);
    m_Time->SetMaximumDeltaTime(0.5f);
    m_Time->SetTimeScale(0.75f);

    dynamic_array<UInt8> bytes = WriteField(*m_Time);
    // Three floats of four bytes and nothing else, so the test can overwrite the settings by
    // position.
    ASSERT_EQ(bytes.size(), 12u);
    float values[3];
    memcpy(values, bytes.data(), sizeof(values));
    EXPECT_EQ(values[0], 0.025f);
    EXPECT_EQ(values[1], 0.5f);
    EXPECT_EQ(values[2], 0.75f);

    TypeTree tree;
    TypeTreeTransfer typeTree(tree, 0, nullptr, 0);
    m_Time->TransferTypeTree(typeTree);
    const char* names[] = { "Fixed Timestep", "Maximum Allowed Timestep", "m_TimeScale" };
    ASSERT_EQ(tree.GetChildCount(), 3u);
    int index = 0;
    for (const TypeTree& child : tree)
    {
        EXPECT_EQ(child.m_Name, names[index++]);
        EXPECT_EQ(child.m_Type, "float");
        EXPECT_EQ(child.m_MetaFlag, (UInt32)kSimpleEditorMask);
    }

    // A file with a fixed timestep of 0 and a smaller maximum.
    values[0] = 0.0f;
    // The maximum is lifted to the fixed step, which itself is raised from 0 to 0.0001, so both
    // end up equal.
    values[1] = -1.0f;
    memcpy(bytes.data(), values, sizeof(values));
    ReadField(*m_Time, bytes);
    m_Time->CheckConsistency();
    m_Time->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(m_Time->GetFixedDeltaTime(), 1e-4f);
    EXPECT_EQ(m_Time->GetMaximumDeltaTime(), 1e-4f);
    // Loading writes the settings directly, past the setters, so the values derived from the fixed
    // step have to be brought in line as well.
    EXPECT_EQ(m_Time->GetFixedTimeHolder().m_SmoothDeltaTime, 1e-4f);
    EXPECT_EQ(m_Time->GetFixedTimeHolder().m_InvDeltaTime, 1.0f / 1e-4f);
}

// Values of a damaged file that would keep the fixed-step loop going for ever are clamped by the
// consistency pass of the load, and a frame of the loop then takes a bounded number of steps.
TEST_F(TimeManagerTest, TheLoadsConsistencyPassBoundsTheFixedSteps)
{
    struct Case
    {
        float fixed, maximum, scale;
    };
    // Zero, negative, tiny, NaN and infinite values. In the last row each value is within its own
    // range, but 10 / 0.0001 would mean 100000 fixed steps in one frame, so the maximum has to be
    // limited relative to the fixed step.
    const Case cases[] = {
        { 0.0f, 0.5f, 1.0f }, { -1.0f, 0.5f, 1.0f }, { 1e-30f, 0.5f, 1.0f }, { NAN, NAN, NAN },
        { 0.02f, 1e30f, 1e30f }, { 0.02f, 0.5f, -INFINITY }, { -INFINITY, INFINITY, INFINITY }, { 1e-4f, 10.0f, 99.0f },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.fixed << " " << c.maximum << " " << c.scale);
        float values[3] = { c.fixed, c.maximum, c.scale };
        dynamic_array<UInt8> bytes = WriteField(*m_Time);
        ASSERT_EQ(sizeof(values), bytes.size());
        memcpy(bytes.data(), values, sizeof(values));
        ReadField(*m_Time, bytes);
        LogRecorder log;
        std::vector<ConsistencyFinding> findings = CheckConsistencyOfLoadedObjects(std::vector<Object*>(1, m_Time), "mainData");
        // One finding for the object, however many of its values were bad.
        ASSERT_EQ(1u, findings.size());
        EXPECT_EQ(1u, log.Count("(TimeManager in 'mainData')"));
        m_Time->AwakeAfterLoad(kDidLoadFromDisk);

        const float fixed = m_Time->GetFixedDeltaTime();
        // Comparisons with NaN are false, so this form rejects NaN as well.
        EXPECT_TRUE(fixed >= 1e-4f && fixed <= 10.0f) << fixed;
        // At most 1000 fixed steps fit into the maximum: a fixed step of 0.0001 allows no more
        // than 0.1.
        EXPECT_TRUE(m_Time->GetMaximumDeltaTime() >= fixed && m_Time->GetMaximumDeltaTime() <= std::max(fixed, 1000 * fixed));
        EXPECT_TRUE(m_Time->GetTimeScale() >= 0.0f && m_Time->GetTimeScale() <= 100.0f);

        m_Time->ResetTime();
        int steps = 0;
        for (int frame = 0; frame < 3; frame++)
        {
            // Far more than any maximum step, so frames that measure the clock run into the limit.
            s_Clock += 1000.0;
            m_Time->Update();
            // The cap ends the loop if the clamping ever breaks, so the test fails instead of
            // hanging.
            while (m_Time->StepFixed() && steps <= 10000000)
                steps++;
        }
        // At most a thousand fixed steps to the largest step a frame may take, a hundred times scaled.
        EXPECT_LE(steps, 3 * 1000 * 100 + 3);
    }
}
