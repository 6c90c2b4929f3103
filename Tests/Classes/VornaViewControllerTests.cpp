/*
 * Checks how the view controllers and the running application agree on screen orientation. One
 * test runs the frame loop and turns the device through the video controller in the middle of it,
 * then compares the orientation seen in each frame. The other sets a request and an allowed mask
 * on the shared screen manager and compares the answers of the two controller kinds.
 */
#include "Classes/VornaViewController.h"

#include "Tests/Classes/ShellTestSupport.h"

namespace
{
using shelltest::ShellTest;

TEST_F(ShellTest, AMovieRotationTurnsTheGameViewAfterTheNextFrame)
{
    VornaVideoViewController_IOS6 video;
    engine.requestedOrientation = 1;
    std::vector<int> orientations;
    StopAfterFrame(7, [&](int frame) {
        // Recorded before the turn is asked for, so frame 3 still gives 1; entry 0 belongs to
        // frame 1.
        orientations.push_back(GetShellState().currentOrientation);
        if (frame == 3)
        {
            video.willRotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft, 0.3);
            video.didRotateFromInterfaceOrientation(UIInterfaceOrientationPortrait);
            GetScreenManager().SetRequestedOrientation(kAutoRotation);
        }
    });
    EXPECT_EQ(0, RunApplication());
    // Frames 4 and 5 are the turn's own unpresented frames; frame 6 is the next one.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 4, 4}), orientations);
    EXPECT_EQ(0, GetShellState().pendingVideoOrientation);
    EXPECT_EQ(480, GetScreenManager().GetWidth());
}

TEST_F(ShellTest, ControllerAnswersFollowTheRequestAndTheAllowedMask)
{
    GetScreenManager().SetRequestedOrientation(kAutoRotation);
    // The mask holds one bit per orientation number: 1 is bit 0 for orientation 1, and 8 is bit 3
    // for orientation 4, landscape left.
    GetScreenManager().SetAllowedOrientation(1, true);
    GetScreenManager().SetAllowedOrientation(8, true);
    VornaViewController_IOS6 ios6;
    VornaViewController_preIOS6 pre;
    EXPECT_TRUE(ios6.shouldAutorotate());
    EXPECT_EQ(unsigned(UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscapeLeft),
              ios6.supportedInterfaceOrientations());
    EXPECT_TRUE(pre.shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    EXPECT_FALSE(pre.shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    // Orientation 3 is outside the allowed bits 1 and 8, yet it is accepted: a fixed request
    // overrides the mask.
    GetScreenManager().SetRequestedOrientation(3);
    EXPECT_FALSE(ios6.shouldAutorotate());
    EXPECT_TRUE(pre.shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    EXPECT_FALSE(pre.shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationPortrait));
}
}
