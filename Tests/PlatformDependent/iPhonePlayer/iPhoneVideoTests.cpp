/*
 * Plays full-screen movies through a scripted media player and checks the pause calls, log lines,
 * content URLs and views that result. SetUp installs hooks that write into the recorders below,
 * Play starts a movie, and RunFor and RunUntilIdle turn the main run loop so that playback can
 * advance. The hooks, the player state and the script are process-wide, so both SetUp and TearDown
 * reset them. A test that needs a fresh start for its next movie resets the player itself, which
 * leaves the hooks installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "PlatformDependent/iPhonePlayer/iPhoneVideo.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// One call of the pause hook. The time lets a test measure how long the game stayed paused, from
// the first record to the second.
struct PauseRecord
{
    int state;
    double time;
};
std::vector<PauseRecord> s_Pauses;
std::vector<std::string> s_Log;
// The hook hands out a raw pointer to this view, so TearDown removes the hooks before releasing
// it.
std::shared_ptr<UIView> s_GLView;
int s_KeyboardCloses = 0;

void CaptureLog(const std::string& message, std::string&, std::string&, int, std::string& file, int& line, int, int)
{
    s_Log.push_back(file + ":" + std::to_string(line) + ": " + message);
}

class iPhoneVideoTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        MPTestControl::Reset();
        ResetMoviePlayerForTests();
        s_Pauses.clear();
        s_Log.clear();
        s_KeyboardCloses = 0;
        s_GLView = std::make_shared<UIView>(CGRectMake(0, 0, 320, 480));
        SetMoviePlayerHooks(MoviePlayerHooks{ [](int state) { s_Pauses.push_back(PauseRecord{ state, GetTimeSinceStartup() }); },
                                              [] { return s_GLView.get(); }, nullptr, [] { ++s_KeyboardCloses; },
                                              [] { return std::string("/bundle"); } });
        SetLogMessageHook(&CaptureLog);
    }
    void TearDown() override
    {
        SetLogMessageHook(nullptr);
        SetMoviePlayerHooks(MoviePlayerHooks{ nullptr, nullptr, nullptr, nullptr, nullptr });
        ResetMoviePlayerForTests();
        MPTestControl::Reset();
        s_GLView.reset();
        ResetUIKitForTests();
    }

    static void RunFor(double seconds) { NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, seconds, false); }
    // Turns the loop in slices of at most 10 ms and looks at the movie after each, so it returns
    // soon after the end. Reaching the limit is not reported; callers check
    // IsFullScreenMoviePlaying afterwards.
    static void RunUntilIdle(double limit)
    {
        const double end = GetTimeSinceStartup() + limit;
        while (IsFullScreenMoviePlaying() && GetTimeSinceStartup() < end)
            NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.01, true);
    }
    static bool Play(const std::string& path, int controlMode = 0)
    {
        return PlayFullScreenMovie(path, ColorRGBA32(0, 0, 0, 255), controlMode, 1);
    }
};
} // namespace

TEST_F(iPhoneVideoTests, WithoutADecoderTheMovieEndsWithTheLoggedErrorAndTheGameResumes)
{
    EXPECT_TRUE(Play("intro.mp4"));
    EXPECT_TRUE(IsFullScreenMoviePlaying());
    EXPECT_EQ(1, s_KeyboardCloses);
    EXPECT_EQ("file:///bundle/Data/Raw/intro.mp4", MPTestControl::LastContentURL());
    // The ignored request still returns true, so the player count is what shows that nothing new
    // started.
    EXPECT_TRUE(Play("other.mp4"));
    EXPECT_EQ(1, MPTestControl::CreatedPlayerCount()) << "a request while one plays is ignored";
    RunUntilIdle(2);
    EXPECT_FALSE(IsFullScreenMoviePlaying());
    ASSERT_EQ(2u, s_Pauses.size());
    EXPECT_EQ(2, s_Pauses[0].state);
    EXPECT_EQ(0, s_Pauses[1].state);
    // The expected text holds the logging line's number, so moving that line in the player source
    // changes this string.
    EXPECT_EQ((std::vector<std::string>{ "PlatformDependent/iPhonePlayer/iPhoneVideo:196: Movie playback is not supported on this platform" }),
              s_Log);

    // Asked again at once: the start waits out the gap after the last movie.
    s_Pauses.clear();
    EXPECT_TRUE(Play("intro.mp4"));
    RunUntilIdle(3);
    ASSERT_EQ(2u, s_Pauses.size());
    const double paused = s_Pauses[1].time - s_Pauses[0].time;
    // The wait falls between the pause and the resume, so it shows up in the paused time: 0.75 to
    // 0.95 s passes.
    EXPECT_NEAR(0.85, paused, 0.1);
    // An empty path also returns true, but no movie starts.
    EXPECT_TRUE(Play(""));
    EXPECT_FALSE(IsFullScreenMoviePlaying());
}

TEST_F(iPhoneVideoTests, PathsResolveUnderTheBundleUnlessAbsoluteOrURLs)
{
    const char* const cases[][2] = {
        { "/abs/x", "file:///abs/x" },
        { "http://h/x", "http://h/x" },
        { "sub/clip.mov", "file:///bundle/Data/Raw/sub/clip.mov" },
    };
    for (const auto& c : cases)
    {
        // Without the reset, the movie of the previous case could still be playing and the new
        // request would be ignored.
        ResetMoviePlayerForTests();
        Play(c[0]);
        RunFor(0.01);
        EXPECT_EQ(c[1], MPTestControl::LastContentURL()) << c[0];
    }
}

TEST_F(iPhoneVideoTests, AScriptedMoviePlaysItsLengthAndATouchCancelsItOnlyAfterHalfASecond)
{
    // Scripts are keyed by the resolved URL, not by the path given to Play.
    MPTestControl::ScriptMovie("file:///bundle/Data/Raw/long.mp4", 30);
    MPTestControl::ScriptMovie("file:///bundle/Data/Raw/short.mp4", 0.2);
    Play("short.mp4");
    RunUntilIdle(2);
    EXPECT_FALSE(IsFullScreenMoviePlaying());
    // An empty log tells a normal end from the unsupported-playback end, which also stops the
    // movie.
    EXPECT_TRUE(s_Log.empty());
    EXPECT_TRUE(s_GLView->subviews().empty());

    ResetMoviePlayerForTests();
    Play("long.mp4", 2);
    RunFor(0.05);
    ASSERT_EQ(1u, s_GLView->subviews().size()) << "control mode 2 adds the cancel view";
    UIView* cancel = s_GLView->subviews()[0].get();
    cancel->touchesEnded(UITouchSet(), nullptr);
    RunFor(0.05);
    EXPECT_TRUE(IsFullScreenMoviePlaying()) << "a touch before 0.5 s does not cancel";
    // About 0.6 s have now passed since the start, beyond the half second during which touches are
    // ignored.
    RunFor(0.5);
    cancel->touchesEnded(UITouchSet(), nullptr);
    RunUntilIdle(1);
    EXPECT_FALSE(IsFullScreenMoviePlaying());
    EXPECT_TRUE(s_GLView->subviews().empty());

    ResetMoviePlayerForTests();
    Play("long.mp4", 3);
    RunFor(0.05);
    EXPECT_TRUE(s_GLView->subviews().empty()) << "control mode 3 has no cancel view";
}

TEST_F(iPhoneVideoTests, TheModernPlayerPresentsAndFinishesWithItsPlayer)
{
    MPTestControl::SetModernPlayerAvailable(true);
    MPTestControl::ScriptMovie("file:///bundle/Data/Raw/intro.mp4", 0.2);
    Play("intro.mp4");
    EXPECT_TRUE(IsFullScreenMoviePlaying());
    RunUntilIdle(2);
    EXPECT_FALSE(IsFullScreenMoviePlaying());
    ASSERT_EQ(2u, s_Pauses.size());
    // No gap on the modern path.
    s_Pauses.clear();
    Play("unplayable.mp4");
    RunUntilIdle(2);
    ASSERT_EQ(2u, s_Pauses.size());
    // The bound lies well under the 0.85 s that a start delayed by the gap takes.
    EXPECT_LT(s_Pauses[1].time - s_Pauses[0].time, 0.5);
}
