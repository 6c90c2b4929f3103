/*
 * Checks full screen movies from request to end: path resolution, the gap between movies,
 * cancelling by touch, and movies that are broken, silent or cut short. A request pauses the game,
 * the run loop starts the player, the tests step it picture by picture, and the run loop then
 * reports the end and resumes the game. Two clocks are in play: s_Clock, which the movie code
 * reads and the tests move by hand, and the real time that passes while the run loop is served.
 * Hooks record pauses, log lines and keyboard closes in globals that SetUp empties.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"
#include "Tests/Runtime/Utilities/SourceLine.h"

namespace
{
// One call of the pause hook. A movie that runs its course leaves two: state 2 at its start and 0
// at its end.
struct PauseRecord
{
    int state;
    double time;
};
std::vector<PauseRecord> s_Pauses;
std::vector<std::string> s_Log;
std::shared_ptr<UIView> s_GLView;
int s_KeyboardCloses = 0;
// The real clock the movies read: moved by the tests.
double s_Clock = 100;
const double kFrame = 1.0 / 30.0;
// At 30 pictures a second this is the sample's full length of 2 s.
const int kMoviePictures = 60;

// Puts the source position ahead of the message, so a test can check where a line was logged as
// well as what it says.
void CaptureLog(const std::string& message, std::string&, std::string&, int, std::string& file, int& line, int, int)
{
    s_Log.push_back(SourcePath(file) + ":" + std::to_string(line) + ": " + message);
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
        // The hooks are plain lambdas without captures, hence the globals they use. The view is
        // lent as a bare pointer, so s_GLView must live as long as these hooks are set.
        SetMoviePlayerHooks(MoviePlayerHooks{ [](int state) { s_Pauses.push_back(PauseRecord{ state, GetTimeSinceStartup() }); },
                                              [] { return s_GLView.get(); }, nullptr, [] { ++s_KeyboardCloses; },
                                              [] { return std::string(VORNA_TEST_VIDEO_BUNDLE); }, [] { return s_Clock; } });
        SetLogMessageHook(&CaptureLog);
    }
    void TearDown() override
    {
        SetLogMessageHook(nullptr);
        // The hooks are removed before s_GLView is released, since they hand out its address.
        SetMoviePlayerHooks(MoviePlayerHooks{ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr });
        ResetMoviePlayerForTests();
        MPTestControl::Reset();
        // Puts back the longer timeout after the test that shortens it.
        SetMovieNetworkTimeout(10);
        s_GLView.reset();
        ResetUIKitForTests();
    }

    static void RunFor(double seconds) { NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, seconds, false); }
    // Serves the run loop until the condition holds; false after the wait.
    template<class Condition>
    static bool RunUntil(Condition condition, double limit)
    {
        const double end = GetTimeSinceStartup() + limit;
        // Waits in slices of at most 0.01 s that also end once a source was handled, so the
        // condition is looked at again soon after something happens. The limit is counted in real
        // time, not in s_Clock.
        while (!condition() && GetTimeSinceStartup() < end)
            NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.01, true);
        return condition();
    }
    static bool MovieShowing()
    {
        // Also stops waiting when the movie is already over, so a failed start gives false at once
        // instead of after 10 s.
        return RunUntil([] { return MPMoviePlayerController::current() != nullptr || !IsFullScreenMoviePlaying(); }, 10) &&
               MPMoviePlayerController::current() != nullptr;
    }
    static bool MovieOver() { return RunUntil([] { return !IsFullScreenMoviePlaying(); }, 10); }
    static bool Play(const std::string& path, int controlMode = 0)
    {
        return PlayFullScreenMovie(path, ColorRGBA32(0, 0, 0, 255), controlMode, 1);
    }
    // The shell's headless frames: one picture each; how many the movie showed.
    static int StepToTheEnd()
    {
        int shown = 0;
        // The first step is 0 and shows the opening picture; the later ones move on by a frame.
        // The cap of 1000 ends the loop if a movie never finishes.
        while (shown < 1000 && MPMoviePlayerController::current() != nullptr && MPMoviePlayerController::current()->advance(shown ? kFrame : 0))
        {
            ++shown;
            // Keeps the clock in step with the pictures, so by the end of the sample it has moved
            // on by about 2 s.
            s_Clock += kFrame;
        }
        return shown;
    }
};
} // namespace

TEST_F(iPhoneVideoTests, AMovieThatCannotPlayEndsWithOneLineNamingItAndTheGameResumes)
{
    const std::vector<char> sample = ReadMovieTestFile(std::string(VORNA_TEST_VIDEO_BUNDLE) + "/Data/Raw/SampleMovie.mp4");
    // The first third of the sample is not enough to open it, so this fails as invalid data rather
    // than playing a part.
    const std::string damaged = WriteMovieTestFile("damaged.mp4", sample, sample.size() / 3);
    // Both servers must outlive the loop below, which connects to them. They end in the same
    // timeout line, though one sends nothing and the other has the sample to send.
    SilentServer silent;
    DripServer drip(sample);
    // Well under the 10 s that MovieOver waits, so the timeout is what ends the movie.
    SetMovieNetworkTimeout(0.5);
    const std::string stalled = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/intro.mp4";
    const std::string dripping = "http://127.0.0.1:" + std::to_string(drip.Port()) + "/intro.mp4";
    const std::string fifo = MovieTestFolder() + "/intro.mp4";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string cases[][2] = {
        { "intro.mp4", "file://" VORNA_TEST_VIDEO_BUNDLE "/Data/Raw/intro.mp4 could not be played: No such file or directory" },
        { damaged, "file://" + damaged + " could not be played: Invalid data found when processing input" },
        { stalled, stalled + " could not be played: no answer within the time allowed" },
        { dripping, dripping + " could not be played: no answer within the time allowed" },
        { fifo, "file://" + fifo + " could not be played: it is not a regular file" },
        { "/dev/zero", "file:///dev/zero could not be played: it is not a regular file" },
        { MovieTestFolder(), "file://" + MovieTestFolder() + " could not be played: it is a folder, not a file" },
    };
    // The position of the call that logs.
    const std::string source = "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.cpp";
    // The line number is looked up in the source by the text of the call, so edits that move the
    // call do not break the test. Changing that text does, and VORNA_SOURCE_DIR must be set.
    const std::string site =
        source + ":" + std::to_string(LineOf(std::string(getenv("VORNA_SOURCE_DIR")) + "/" + source, "LogStringMode(info->error->"));
    for (const auto& c : cases)
    {
        // Each case starts afresh, without waiting out the gap after the movie before it.
        ResetMoviePlayerForTests();
        s_Pauses.clear();
        s_Log.clear();
        // True just means that the request was taken; the failure comes later, while the run loop
        // is served.
        EXPECT_TRUE(Play(c[0]));
        EXPECT_TRUE(IsFullScreenMoviePlaying());
        ASSERT_TRUE(MovieOver()) << c[0] << " still playing after 10 s";
        EXPECT_EQ(std::vector<std::string>{ site + ": The movie " + c[1] }, s_Log);
        ASSERT_EQ(2u, s_Pauses.size()) << c[0];
        EXPECT_EQ(2, s_Pauses[0].state);
        EXPECT_EQ(0, s_Pauses[1].state);
    }
    // Not cleared inside the loop, so the seven cases must add up to seven closes, one for each
    // request.
    EXPECT_EQ(int(sizeof(cases) / sizeof(cases[0])), s_KeyboardCloses);
}

TEST_F(iPhoneVideoTests, ARequestWhileOnePlaysIsIgnoredAndTheNextWaitsOutTheGap)
{
    EXPECT_TRUE(Play("SampleMovie.mp4", 3));
    EXPECT_TRUE(Play("other.mp4"));
    EXPECT_EQ(1, MPTestControl::CreatedPlayerCount()) << "a request while one plays is ignored";
    ASSERT_TRUE(MovieShowing());
    // Stepping through the whole movie moves s_Clock to its end, which is where the gap has to be
    // counted from.
    EXPECT_EQ(kMoviePictures, StepToTheEnd());
    ASSERT_TRUE(MovieOver());

    // Asked again half a second later: the start waits 0.35 s more.
    s_Clock += 0.5;
    s_Pauses.clear();
    EXPECT_TRUE(Play("SampleMovie.mp4", 3));
    // Measured in real time, because the delayed start is waited out by the run loop and s_Clock
    // stands still meanwhile.
    const double asked = GetTimeSinceStartup();
    ASSERT_TRUE(MovieShowing());
    const double waited = GetTimeSinceStartup() - asked;
    // With 0.5 s gone, 0.35 s of a 0.85 s gap is left. Counting from the first movie's start would
    // give no wait, and counting from this request the full 0.85 s; the two bounds rule out both.
    EXPECT_GE(waited, 0.3) << "the start came " << waited << " s after the request, not 0.35 s";
    EXPECT_LT(waited, 0.8) << "the start came " << waited << " s after the request: the gap was counted from the wrong end";
    EXPECT_EQ(2, MPTestControl::CreatedPlayerCount());
    EXPECT_TRUE(Play(""));
    EXPECT_EQ(2, MPTestControl::CreatedPlayerCount());
}

TEST_F(iPhoneVideoTests, PathsResolveUnderTheBundleUnlessAbsoluteOrURLs)
{
    const std::string bundle = VORNA_TEST_VIDEO_BUNDLE;
    const std::string cases[][2] = {
        { "/abs/x", "file:///abs/x" },
        { "http://127.0.0.1:1/x", "http://127.0.0.1:1/x" },
        { "sub/clip.mov", "file://" + bundle + "/Data/Raw/sub/clip.mov" },
    };
    for (const auto& c : cases)
    {
        // The previous movie may still be playing, and a request made then would be ignored.
        ResetMoviePlayerForTests();
        Play(c[0]);
        // A short turn of the run loop is enough for the player to be given its address; whether
        // the movie can play does not matter here.
        RunFor(0.01);
        EXPECT_EQ(c[1], MPTestControl::LastContentURL()) << c[0];
    }
}

TEST_F(iPhoneVideoTests, AMovieWithoutCancelPlaysAllItsPicturesAndATouchEndsControlModeTwoOnlyAfterHalfASecond)
{
    Play("SampleMovie.mp4", 3);
    ASSERT_TRUE(MovieShowing());
    EXPECT_TRUE(s_GLView->subviews().empty()) << "control mode 3 has no cancel view";
    EXPECT_EQ(kMoviePictures, StepToTheEnd());
    ASSERT_TRUE(MovieOver());
    EXPECT_TRUE(s_Log.empty());
    ASSERT_EQ(2u, s_Pauses.size());
    EXPECT_EQ(0, s_Pauses[1].state);

    ResetMoviePlayerForTests();
    Play("SampleMovie.mp4", 2);
    ASSERT_TRUE(MovieShowing());
    ASSERT_EQ(1u, s_GLView->subviews().size()) << "control mode 2 adds the cancel view";
    // A borrowed pointer: the view leaves its parent when the movie is over, so it must not be
    // used after that.
    UIView* cancel = s_GLView->subviews()[0].get();
    s_Clock += 0.4;
    cancel->touchesEnded(UITouchSet(), nullptr);
    RunFor(0.05);
    EXPECT_TRUE(IsFullScreenMoviePlaying()) << "a touch before 0.5 s does not cancel";
    ASSERT_NE(nullptr, MPMoviePlayerController::current());
    // A picture still comes after the early touch, so the movie was neither stopped nor paused.
    EXPECT_TRUE(MPMoviePlayerController::current()->advance(kFrame));
    // 0.4 + 0.2 = 0.6 s since the start, now past the half second.
    s_Clock += 0.2;
    cancel->touchesEnded(UITouchSet(), nullptr);
    EXPECT_EQ(nullptr, MPMoviePlayerController::current()) << "the touch stops the movie at once";
    // The player is gone at once, but the movie counts as playing until the run loop has handled
    // the finish, so this still has to wait.
    ASSERT_TRUE(MovieOver());
    EXPECT_TRUE(s_GLView->subviews().empty());
}

TEST_F(iPhoneVideoTests, TheModernPlayerPresentsAndFinishesWithItsPlayer)
{
    MPTestControl::SetModernPlayerAvailable(true);
    Play("SampleMovie.mp4", 3);
    EXPECT_TRUE(IsFullScreenMoviePlaying());
    ASSERT_TRUE(MovieShowing());
    EXPECT_EQ(kMoviePictures, StepToTheEnd());
    ASSERT_TRUE(MovieOver());
    ASSERT_EQ(2u, s_Pauses.size());
    // No gap on the modern path; a movie that cannot play ends through the finish notification.
    s_Pauses.clear();
    Play("unplayable.mp4");
    ASSERT_TRUE(MovieOver());
    ASSERT_EQ(2u, s_Pauses.size());
    // Unlike the older path, this one logs nothing for a movie that cannot play; the two pause
    // records are the sign that the game resumed.
    EXPECT_TRUE(s_Log.empty());
}

TEST_F(iPhoneVideoTests, AMovieCutShortPlaysWhatItHasThenEndsWithOneLineSayingWhereAndTheGameResumes)
{
    // An MP4 cut short can be played only if its index comes before the picture data, so the
    // sample is first rewritten as a streamable one.
    const std::vector<char> sample = ReadMovieTestFile(StreamableMovie(std::string(VORNA_TEST_VIDEO_BUNDLE) + "/Data/Raw/SampleMovie.mp4", "whole.mp4"));
    const std::string cut = WriteMovieTestFile("cut.mp4", sample, sample.size() / 2);
    Play(cut, 3);
    ASSERT_TRUE(MovieShowing());
    const int shown = StepToTheEnd();
    // Half the bytes give roughly half of the 60 pictures, but not exactly, as pictures differ in
    // size; 21 to 39 are accepted.
    EXPECT_GT(shown, 20);
    EXPECT_LT(shown, kMoviePictures - 20);
    ASSERT_TRUE(MovieOver());
    ASSERT_EQ(1u, s_Log.size());
    // Just the leading "0." is compared, since the exact time depends on where the cut falls; it
    // must lie within the first second.
    EXPECT_NE(std::string::npos, s_Log[0].find(": The movie file://" + cut + " stopped at 0.")) << s_Log[0];
    EXPECT_NE(std::string::npos, s_Log[0].find(" of 2.00 s: the data ends there")) << s_Log[0];
    ASSERT_EQ(2u, s_Pauses.size());
    EXPECT_EQ(2, s_Pauses[0].state);
    EXPECT_EQ(0, s_Pauses[1].state);
}
