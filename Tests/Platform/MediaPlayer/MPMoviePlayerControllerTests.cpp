/*
 * Plays a real movie through the player and reads single pixels of the composed frames to see the
 * control strip come and go. The preload has to be reported before play, and advance sets the
 * position that the strip's line then shows. The movie stands still between the toggles, so only
 * the strip can change the sampled pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"

namespace
{
const int kWidth = 320, kHeight = 480;

std::vector<uint8_t> Frame(MPMoviePlayerController& player)
{
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    player.composeFrame(kWidth, kHeight, rgba.data());
    return rgba;
}

int Red(const std::vector<uint8_t>& rgba, int x, int y)
{
    return rgba[(size_t(y) * kWidth + size_t(x)) * 4];
}
} // namespace

TEST(MPMoviePlayerControllerTests, AClickShowsTheStripWithThePartPlayedAndHidesItAgain)
{
    MPMoviePlayerController player("file://" VORNA_TEST_MOVIE);
    player.setBackgroundColor(1, 1, 1, 1);
    player.setMovieControlMode(0);
    bool preloaded = false, failed = true;
    // The block holds references to locals of this test, so the observer is removed before the
    // first ASSERT that could return early.
    const int observer = NSNotificationCenter::defaultCenter().addObserverForName(
        MPMoviePlayerContentPreloadDidFinishNotification, [&](const NSNotification& n) {
            preloaded = n.object == &player;
            failed = static_cast<const MPMoviePreloadInfo*>(n.userInfo)->error.has_value();
        });
    const double end = GetTimeSinceStartup() + 10;
    while (!preloaded && GetTimeSinceStartup() < end)
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.01, true);
    NSNotificationCenter::defaultCenter().removeObserver(observer);
    ASSERT_TRUE(preloaded) << "no preload notification within 10 s";
    ASSERT_FALSE(failed);
    player.play();
    ASSERT_EQ(&player, MPMoviePlayerController::current());
    ASSERT_TRUE(player.advance(1.0));

    // Aspect fit leaves the background below the picture, where the strip goes.
    EXPECT_EQ(255, Red(Frame(player), 10, 470));
    player.toggleControls();
    const std::vector<uint8_t> strip = Frame(player);
    EXPECT_EQ(63, Red(strip, 10, 470)) << "the strip darkens what is under it";
    // Row 448 is the strip's top row and 447 is still background. At 1.0 s of 2 s the line ends
    // near x = 160, so x = 10 lies on it and x = 300 past it.
    EXPECT_EQ(230, Red(strip, 10, kHeight - 32)) << "half the movie is played: its line runs to the middle";
    EXPECT_EQ(63, Red(strip, 300, kHeight - 32));
    EXPECT_EQ(255, Red(strip, 10, kHeight - 33));
    player.toggleControls();
    EXPECT_EQ(255, Red(Frame(player), 10, 470));
    player.stop();
    EXPECT_EQ(nullptr, MPMoviePlayerController::current());
}
