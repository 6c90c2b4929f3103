#include "Tests/Classes/PlayerTestSupport.h"

#include <png.h>

#include <gtest/gtest.h>

using playertest::HasLinesInOrder;
using playertest::Quoted;
using playertest::RunPlayer;

namespace
{
::testing::AssertionResult IsPNGOfSize(const std::string& path, int width, int height)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return ::testing::AssertionFailure() << path << " is not a readable PNG";
    png_image_free(&image);
    if (int(image.width) != width || int(image.height) != height)
        return ::testing::AssertionFailure() << path << " is " << image.width << "x" << image.height;
    return ::testing::AssertionSuccess();
}
}

TEST(PlayerProcess, BadOptionsPrintTheUsageAndExitWith2)
{
    TempFolder folder;
    for (const char* arguments : {"--frobnicate", "--frames", "--frames 0", "--frames 12x", "--size 320", "--gles 3",
                                  "--size 0x480", "--bundle"})
    {
        SCOPED_TRACE(arguments);
        const playertest::PlayerRun run = RunPlayer(folder, arguments);
        EXPECT_EQ(2, run.status);
        EXPECT_EQ("", run.out);
        EXPECT_NE(std::string::npos, run.err.find("usage: vorna-player"));
    }
}

TEST(PlayerProcess, StartUpFailuresPrintTheirMessageAndExitWith1)
{
    TempFolder bundle;
    TempFolder folder;
    const std::string headless = "--headless --frames 1 --bundle " + Quoted(bundle.Path());

    playertest::PlayerRun run = RunPlayer(folder, headless);
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> registered mono modules 0x", "-> applicationDidFinishLaunching()",
                                          "   mono intialization failed\n"}));
    EXPECT_EQ(std::string::npos, run.out.find("engine intialization failed"));

    ASSERT_TRUE(CreateDirectoryRecursive(bundle / "Data/Managed"));
    run = RunPlayer(folder, headless);
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> applicationDidFinishLaunching()",
                                          "Mono path[0] = '" + bundle.Path() + "/Data/Managed'",
                                          "No mainData file was found, quitting player!",
                                          "   engine intialization failed\n"}));
    EXPECT_EQ(std::string::npos, run.out.find("mono intialization failed"));
}

TEST(PlayerProcess, TheSampleDataRunsItsFramesThenQuitsThroughTheQuitPath)
{
    TempFolder folder;
    const std::string bundle = TestBuildFolder();
    const std::string capture = folder / "last-frame.png";
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --frames 120 --bundle " + Quoted(bundle) + " --capture " + Quoted(capture));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> registered mono modules 0x", "-> applicationDidFinishLaunching()",
                                          "Mono path[0] = '" + bundle + "/Data/Managed'",
                                          "-> applicationDidBecomeActive()", "SampleLogger: Start",
                                          "SampleLogger: Update 60", "SampleLogger: Update 120",
                                          "SampleLogger: OnApplicationQuit after 120 updates"}));
    EXPECT_EQ(std::string::npos, run.out.find("SampleLogger: Update 180"));
    EXPECT_EQ(std::string::npos, run.out.find("intialization failed"));
    EXPECT_TRUE(IsPNGOfSize(capture, 320, 480));
}

TEST(PlayerProcess, SizeGLES1AndLogFileOptions)
{
    TempFolder folder;
    const std::string capture = folder / "small.png", log = folder / "player.log";
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --gles 1 --size 64x96 --frames 2 --bundle " + Quoted(TestBuildFolder()) +
                              " --capture " + Quoted(capture) + " --log " + Quoted(log));
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.out);
    std::string logged;
    ASSERT_TRUE(ReadStringFromFile(&logged, log));
    EXPECT_TRUE(HasLinesInOrder(logged, {"-> applicationDidFinishLaunching()", "SampleLogger: Start",
                                         "SampleLogger: OnApplicationQuit after 2 updates"}));
    EXPECT_TRUE(IsPNGOfSize(capture, 64, 96));
}

TEST(PlayerProcess, ACaptureThatCannotBeWrittenFailsTheRun)
{
    TempFolder folder;
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()) + " --capture " +
                              Quoted(folder / "missing/folder/frame.png"));
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find("cannot write"));
    EXPECT_FALSE(IsFileCreated(folder / "missing/folder/frame.png.part"));
}
