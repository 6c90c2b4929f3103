/*
 * Runs the player as a separate process and judges it from outside: by its exit status, by the
 * text on its two output streams, and by the PNG, log and sound files it leaves. Tests that need
 * only a finished run call RunPlayer and read its status, out and err. Tests that send signals
 * call StartPlayer, wait for a known line with WaitForText, send the signal, and then collect the
 * process with WaitForExit. Each test works in its own TempFolder, so the list of names left there
 * can itself be checked. Across the tests, status 0 means a completed run, 1 a failed start or
 * log, and 2 refused options or paths.
 */
#include "Tests/Classes/PlayerTestSupport.h"

#include <algorithm>
#include <dirent.h>
#include <sstream>
#include <vector>

#include <chrono>
#include <climits>
#include <csignal>
#include <png.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include <regex>

using playertest::HasLinesInOrder;
using playertest::Quoted;
using playertest::RunPlayer;

namespace
{
::testing::AssertionResult IsPNGOfSize(const std::string& path, int width, int height)
{
    // Reads the header only: libpng fills in width and height when the read begins, so no pixel
    // buffer is needed. A file whose pixel data is damaged further on can still pass here;
    // IsOpaquePNG is the check that decodes it.
    png_image image = {};
    // libpng refuses the read unless the structure is zeroed and carries this version number
    // first.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return ::testing::AssertionFailure() << path << " is not a readable PNG";
    // Frees libpng's read state, which the begin call allocated. The width and height are plain
    // fields of the structure and stay readable below.
    png_image_free(&image);
    if (int(image.width) != width || int(image.height) != height)
        return ::testing::AssertionFailure() << path << " is " << image.width << "x" << image.height;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsOpaquePNG(const std::string& path)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return ::testing::AssertionFailure() << path << " is not a readable PNG";
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it:
    // four bytes a pixel here. libpng converts whatever the file holds, and a picture without an
    // alpha channel comes out with alpha 255, so it counts as opaque.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, which the flat indexing below relies on. The
    // result is kept in a variable so that the image is freed before either return.
    const bool read = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!read)
        return ::testing::AssertionFailure() << path << " does not decode";
    // Alpha is the last of each four bytes, so the walk starts at 3 and steps by 4. At i = 7 the
    // failure names pixel 7 / 4 = 1, counted row by row from the first.
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255)
            return ::testing::AssertionFailure() << path << ": pixel " << i / 4 << " has alpha " << int(rgba[i]);
    return ::testing::AssertionSuccess();
}

// How many pixels of the PNG differ from the colour; -1 when it does not decode.
int PixelsOtherThan(const std::string& path, int r, int g, int b, int a)
{
    // The -1 for a failed read is kept apart from 0, which means that every pixel has the colour.
    // A caller has to rule out both when it expects some difference.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return -1;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!read)
        return -1;
    int other = 0;
    // The comparison is exact, with no tolerance, and a pixel counts once however many of its
    // channels differ.
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] != r || rgba[i + 1] != g || rgba[i + 2] != b || rgba[i + 3] != a)
            ++other;
    return other;
}

bool WriteText(const std::string& text, const std::string& path)
{
    // The length is passed on its own, so the file gets exactly the characters of the string and
    // no terminating zero.
    return WriteBytesToFile(text.data(), text.size(), path);
}

// The build folder as the player names it: through the file system's own names.
std::string CanonicalBuildFolder()
{
    // realpath resolves links and dot segments, and the player's "Mono path[0]" line is compared
    // with the result. If the folder cannot be resolved, the unresolved name is used, and a
    // mismatch then shows up in the calling test.
    char resolved[PATH_MAX];
    return realpath(TestBuildFolder().c_str(), resolved) ? std::string(resolved) : TestBuildFolder();
}

// The player as its own process (the shell execs it), its output in the folder's files.
pid_t StartPlayer(const TempFolder& folder, const std::string& arguments)
{
    // With exec the shell is replaced by env, and env in turn by the program it runs, so the pid
    // from fork ends up being the player's own. Without it a signal could stop at the shell and
    // leave the player running. env also accepts leading NAME=value words, which exec would take
    // for the program's name.
    const std::string command = "exec env " + playertest::PlayerCommand(folder, arguments) + " >" +
                                Quoted(folder / "player-out.txt") + " 2>" + Quoted(folder / "player-err.txt") +
                                " </dev/null";
    // The command string is built before the fork, so the child has nothing left to do but exec. A
    // failed fork returns -1 to the caller, which is why the tests assert pid > 0 before they use
    // kill: kill with -1 would signal every process it may reach.
    const pid_t pid = fork();
    if (pid == 0)
    {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only when the shell could not be started. _exit skips the exit handlers and
        // stdio buffers copied from the test process, which would otherwise run or be written a
        // second time.
        _exit(127);
    }
    return pid;
}

std::string ReadText(const std::string& path)
{
    std::string text;
    // The result is ignored on purpose of the polling in WaitForText: a log or output file that
    // the player has not created yet must not end the wait.
    ReadStringFromFile(&text, path);
    return text;
}

// Rereads the whole file every 20 ms until the text appears. It watches only the file, not the
// process, so if the player dies early the wait still lasts its full time before false is
// returned.
bool WaitForText(const std::string& path, const std::string& text, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (ReadText(path).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The raw wait status; on time-out the process is killed and false is returned.
bool WaitForExit(pid_t pid, double seconds, int* status)
{
    // The steady clock keeps the deadline right even if the system time is changed during the
    // wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        // With WNOHANG waitpid returns 0 while the child still runs and its pid once it has ended.
        // That successful call also reaps the child, so the pid must not be signalled or waited
        // for again afterwards.
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // SIGKILL cannot be caught, so the blocking waitpid that follows comes back and no zombie is
    // left to later tests.
    kill(pid, SIGKILL);
    waitpid(pid, status, 0);
    return false;
}
}

TEST(PlayerProcess, BadOptionsPrintTheUsageAndExitWith2)
{
    TempFolder folder;
    // The list covers an unknown option, options with their value missing, a zero count, digits
    // followed by a letter, a size without its second half, an unsupported GLES version and a zero
    // width.
    for (const char* arguments : {"--frobnicate", "--frames", "--frames 0", "--frames 12x", "--size 320", "--gles 3",
                                  "--size 0x480", "--bundle"})
    {
        SCOPED_TRACE(arguments);
        const playertest::PlayerRun run = RunPlayer(folder, arguments);
        EXPECT_EQ(2, run.status);
        // The usage text belongs on the error stream; standard output has to stay empty.
        EXPECT_EQ("", run.out);
        EXPECT_NE(std::string::npos, run.err.find("usage: vorna-player"));
    }
}

TEST(PlayerProcess, StartUpFailuresPrintTheirMessageAndExitWith1)
{
    // The bundle has its own folder, apart from the one that receives the player's output. It
    // starts out empty, so the first run fails at the scripting runtime. Once Data/Managed exists,
    // the second run gets past that and fails in the engine for want of a mainData file.
    TempFolder bundle;
    TempFolder folder;
    const std::string headless = "--headless --frames 1 --bundle " + Quoted(bundle.Path());

    playertest::PlayerRun run = RunPlayer(folder, headless);
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> registered mono modules 0x", "-> applicationDidFinishLaunching()",
                                          "   mono intialization failed\n"}));
    // Each run must fail at its own stage only, so the other stage's message is ruled out here and
    // again after the second run.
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
    // The bundle is passed as TestBuildFolder returns it, but the player prints the resolved path,
    // so the expected line uses CanonicalBuildFolder.
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> registered mono modules 0x", "-> applicationDidFinishLaunching()",
                                          "Mono path[0] = '" + CanonicalBuildFolder() + "/Data/Managed'",
                                          "-> applicationDidBecomeActive()", "SampleLogger: Start",
                                          "SampleLogger: Update 60", "SampleLogger: Update 120",
                                          "SampleLogger: OnApplicationQuit after 120 updates"}));
    // The sample logs at updates 60 and 120, so a line for 180 would mean that the run went on
    // past its 120 frames.
    EXPECT_EQ(std::string::npos, run.out.find("SampleLogger: Update 180"));
    EXPECT_EQ(std::string::npos, run.out.find("intialization failed"));
    // A separate ordered check, because the renderer line is tied only to the launch and the
    // sample's start, not to the Mono path or activation lines of the list above.
    EXPECT_TRUE(HasLinesInOrder(run.out, {"-> applicationDidFinishLaunching()", "GL ES 2.0, renderer llvmpipe",
                                          "SampleLogger: Start"}));
    // Only the engine's own lines: Mesa's option comes from its configuration file, unannounced.
    EXPECT_EQ(std::string::npos, run.err.find("ATTENTION")) << run.err;
    EXPECT_EQ(std::string::npos, run.err.find("vorna-player:")) << run.err;
    // 320x480 is the frame size when no --size is given.
    EXPECT_TRUE(IsPNGOfSize(capture, 320, 480));
    EXPECT_TRUE(IsOpaquePNG(capture));
}

TEST(PlayerProcess, TheSampleCameraFillsTheCapturedFrameWithItsBackgroundAroundTheCube)
{
    TempFolder folder;
    const std::string capture = folder / "F.png";
    const playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 2 --size 128x128 --bundle " + Quoted(TestBuildFolder()) +
                                                            " --capture " + Quoted(capture));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_TRUE(IsPNGOfSize(capture, 128, 128));
    // The lit cube covers less than half of the frame; the golden-picture test checks its pixels.
    const int cube = PixelsOtherThan(capture, 49, 77, 121, 255);
    // Above 0 also rejects the -1 of a capture that does not decode. The upper bound is 128 * 128
    // / 2 = 8192 pixels, so a frame that misses the background colour altogether fails as well.
    EXPECT_GT(cube, 0);
    EXPECT_LT(cube, 128 * 128 / 2);
}

TEST(PlayerProcess, TheSampleDataRunsOnTheES2Device)
{
    TempFolder folder;
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --gles 2 --frames 3 --bundle " + Quoted(TestBuildFolder()));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    // The version line is the driver's own and names the highest version it offers, so ES 3.2 is
    // expected even though an ES 2 device was asked for.
    EXPECT_TRUE(HasLinesInOrder(run.out, {"Renderer: llvmpipe", "Vendor:   Mesa", "Version:  OpenGL ES 3.2",
                                          "Creating OpenGLES2.0 graphics device", "SampleLogger: Start",
                                          "SampleLogger: OnApplicationQuit after 3 updates"}));
    EXPECT_EQ(std::string::npos, run.out.find("OpenGLES error")) << run.out;
}

TEST(PlayerProcess, TheMemoryReportAtQuitNamesTheLabelsAndWhatLiesApartFromThem)
{
    TempFolder folder;
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --frames 3 --memory-report --bundle " + Quoted(TestBuildFolder()));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    // Made before the engine shuts down, while everything the run loaded is still there.
    EXPECT_TRUE(HasLinesInOrder(run.out, {"Memory report (MiB)", "  resident", "  memory labels:", "    all labels together",
                                          "  apart from the labels, now:", "    C heap (malloc)",
                                          "    script runtime's collected heap (Mono)", "  resident pages by part, now:",
                                          "SampleLogger: OnApplicationQuit after 3 updates"}))
        << run.out;
    // The sample's textures and meshes were loaded under their labels; the rasterizer's code is resident.
    std::smatch texture, resident, rasterizer;
    // The leading newline and the exact indent tie the match to a whole report line. The match has
    // to be asserted, since std::stod throws on the empty text of a group that did not match. The
    // groups point into run.out, so that string has to outlive them.
    ASSERT_TRUE(std::regex_search(run.out, texture, std::regex("\\n    BaseObject +([0-9.]+) peak +([0-9.]+) now\\n"))) << run.out;
    EXPECT_GT(std::stod(texture[1]), 0.0);
    // A peak below the present value would mean that the two figures are not tracked together.
    EXPECT_GE(std::stod(texture[1]), std::stod(texture[2]));
    ASSERT_TRUE(std::regex_search(run.out, resident, std::regex("\\n  resident +([0-9.]+) peak +([0-9.]+) now\\n"))) << run.out;
    EXPECT_GE(std::stod(resident[1]), std::stod(resident[2]));
    // Figures are in MiB. The bounds here and for the rasterizer are loose floors that catch a
    // zero or a wrong unit, not exact expectations.
    EXPECT_GT(std::stod(resident[2]), 20.0);
    ASSERT_TRUE(std::regex_search(run.out, rasterizer, std::regex("rasterizer's code \\(Mesa, LLVM\\) +([0-9.]+)\\n"))) << run.out;
    EXPECT_GT(std::stod(rasterizer[1]), 1.0);
    // Without the option there is no report.
    const playertest::PlayerRun plain = RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()));
    EXPECT_EQ(std::string::npos, plain.out.find("Memory report")) << plain.out;
}

TEST(PlayerProcess, TheConsoleShowsTheExtensionsInShortLinesAndNoFalseErrors)
{
    TempFolder folder;
    const playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    std::istringstream lines(run.out);
    size_t extensions = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Extension lines are recognised by their GL_ prefix at the start of the line; everything
        // else the player prints is passed over.
        if (line.compare(0, 3, "GL_") != 0)
            continue;
        EXPECT_LE(line.size(), 100u) << line;
        // Names on a line are separated by single blanks, so their number is the blanks plus one:
        // "GL_A GL_B GL_C" has two blanks and counts as 3.
        extensions += std::count(line.begin(), line.end(), ' ') + 1;
    }
    // Mesa lists dozens; every one is still shown.
    EXPECT_GT(extensions, 20u) << run.out;
    // The sample has no volume texture, so nothing fails to upload one.
    EXPECT_EQ(std::string::npos, (run.out + run.err).find("3D textures are not supported")) << run.out;
}

TEST(PlayerProcess, AnXDisplayThatCannotBeOpenedIsNamedAndTheRunGoesOnHeadless)
{
    TempFolder folder;
    // --headless is left out so that the player tries the X display at all, and the third argument
    // puts a DISPLAY setting in front of the command. The run still has to finish with status 0.
    const playertest::PlayerRun run =
        RunPlayer(folder, "--frames 1 --bundle " + Quoted(TestBuildFolder()), "DISPLAY=:7391 ");
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_NE(std::string::npos, run.err.find("EAGL: the X11 EGL display does not start: the X display :7391 cannot be opened"))
        << run.err;
    EXPECT_EQ(std::string::npos, run.err.find("0x3000")) << run.err;
}

TEST(PlayerProcess, TheSoundGoesToAWavFileAdvancedByTheFrames)
{
    TempFolder folder;
    const std::string wav = folder / "out.wav";
    const playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 60 --bundle " + Quoted(TestBuildFolder()) + " --audio-wav " + Quoted(wav));
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_EQ(std::string::npos, run.out.find("FMOD failed")) << run.out;
    EXPECT_EQ(std::string::npos, run.err.find("FMOD failed")) << run.err;
    // sox reads the file's header independently of the player. Its error stream is merged in so
    // that a missing file or a missing sox appears in the failure text; popen itself succeeds in
    // both cases, because it only starts a shell.
    FILE* info = popen(("sox --i " + Quoted(wav) + " 2>&1").c_str(), "r");
    ASSERT_NE(nullptr, info);
    std::string text;
    char buffer[512];
    size_t got;
    // fread returns less than a full buffer at the end of the output and 0 after it, so just the
    // bytes received are appended. The pipe is drained before pclose waits for sox to end.
    while ((got = fread(buffer, 1, sizeof(buffer), info)) > 0)
        text.append(buffer, got);
    pclose(info);
    // These strings include sox's column padding, so the number of blanks matters.
    EXPECT_NE(std::string::npos, text.find("Channels       : 2")) << text;
    EXPECT_NE(std::string::npos, text.find("Sample Rate    : 48000")) << text;
    EXPECT_NE(std::string::npos, text.find("Precision      : 16-bit")) << text;
}

TEST(PlayerProcess, TheSampleDataRunsOnTheES1Device)
{
    TempFolder folder;
    // MESA_DEBUG makes Mesa write GL errors to the error stream, which is what the list below is
    // collected from.
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --gles 1 --frames 3 --bundle " + Quoted(TestBuildFolder()), "export MESA_DEBUG=1;");
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_TRUE(HasLinesInOrder(run.out, {"Renderer: llvmpipe", "Vendor:   Mesa", "Version:  OpenGL ES-CM 1.1",
                                          "Creating OpenGLES1.x graphics device", "SampleLogger: Start",
                                          "SampleLogger: OnApplicationQuit after 3 updates"}));
    EXPECT_EQ(std::string::npos, run.out.find("OpenGLES error")) << run.out;
    // Only the capability fill's two probes of what Mesa names but refuses meet GL errors.
    std::vector<std::string> userErrors;
    // Each message is cut at its line end. If the last line has no newline, find returns npos, the
    // length becomes huge, and substr stops at the end of the text.
    for (size_t at = run.err.find("Mesa: User error"); at != std::string::npos; at = run.err.find("Mesa: User error", at + 1))
        userErrors.push_back(run.err.substr(at, run.err.find('\n', at) - at));
    // Comparing the whole vector fixes the number and the order of the errors as well as their
    // text, so one extra GL error anywhere in the run fails the test.
    EXPECT_EQ((std::vector<std::string>{
                  "Mesa: User error: GL_INVALID_ENUM in glCompressedTexImage2D(internalFormat=GL_COMPRESSED_RGB_S3TC_DXT1_EXT)",
                  "Mesa: User error: GL_INVALID_OPERATION in unsupported function called (unsupported extension or deprecated "
                  "function?)"}),
              userErrors);
}

TEST(PlayerProcess, SizeGLES1AndLogFileOptions)
{
    TempFolder folder;
    const std::string capture = folder / "small.png", log = folder / "player.log";
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --gles 1 --size 64x96 --frames 2 --bundle " + Quoted(TestBuildFolder()) +
                              " --capture " + Quoted(capture) + " --log " + Quoted(log));
    EXPECT_EQ(0, run.status) << run.err;
    // With --log the output moves to the file entirely, and nothing is repeated on standard
    // output.
    EXPECT_EQ("", run.out);
    std::string logged;
    ASSERT_TRUE(ReadStringFromFile(&logged, log));
    EXPECT_TRUE(HasLinesInOrder(logged, {"-> applicationDidFinishLaunching()", "GL ES 1.1, renderer llvmpipe",
                                         "SampleLogger: Start", "SampleLogger: OnApplicationQuit after 2 updates"}));
    // The odd size shows that --size reaches the capture, since it differs from the default
    // 320x480.
    EXPECT_TRUE(IsPNGOfSize(capture, 64, 96));
    EXPECT_TRUE(IsOpaquePNG(capture));
    // No temporary file is left beside them.
    EXPECT_EQ((std::vector<std::string>{"home", "player-err.txt", "player-out.txt", "player.log", "small.png"}),
              FolderNames(folder.Path()));
}

TEST(PlayerProcess, OutputFilesThatCannotBeWrittenStopTheStartWith2)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectory(folder / "taken.png"));
    ASSERT_TRUE(WriteText("not a folder", folder / "file"));
    // Opening a FIFO for writing blocks until someone reads it. The player therefore has to look
    // at the kind of file before it opens it, or this case would hang.
    ASSERT_EQ(0, mkfifo((folder / "fifo.png").c_str(), 0644));
    struct Case
    {
        // The message is only a part of the expected error line, so a case can name just the
        // reason that matters to it.
        std::string option, path, message;
    } cases[] = {
        {"--capture", folder / "missing/folder/frame.png", "folder " + folder.Path() + "/missing/folder does not exist"},
        {"--capture", folder / "file/frame.png", folder.Path() + "/file is not a folder"},
        {"--capture", folder / "taken.png", "it is a folder"},
        {"--capture", folder / "fifo.png", "is not a regular file"},
        {"--capture", "/dev/full.png", "folder /dev cannot be written into"},
        {"--capture", folder / "frame.jpg", "--capture writes PNG files only"},
        {"--capture", folder / "frame", "--capture writes PNG files only"},
        {"--log", "/dev/full", "is not a regular file"},
        {"--log", folder / "missing/player.log", "does not exist"},
        {"--log", folder / "taken.png", "it is a folder"},
        {"--audio-wav", folder / "missing/sound.wav", "cannot write the sound file " + folder.Path() + "/missing/sound.wav: its folder"},
        {"--audio-wav", folder / "taken.png", "it is a folder"},
        {"--camera", folder / "missing.png", "cannot use the camera picture " + folder.Path() + "/missing.png"},
        {"--camera", folder / "file", "cannot use the camera picture"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.option + " " + c.path);
        // /dev is writable for the superuser.
        if (c.path == "/dev/full.png" && access("/dev", W_OK) == 0)
            continue;
        const playertest::PlayerRun run = RunPlayer(
            folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()) + " " + c.option + " " + Quoted(c.path));
        // Refused paths give 2, like bad options, and not the 1 of a failed engine start.
        EXPECT_EQ(2, run.status);
        EXPECT_NE(std::string::npos, run.err.find("vorna-player: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        // Before any frame, before the engine even starts.
        EXPECT_EQ("", run.out);
    }
    // The two options spell one file differently, with "/./" in the second. The player has to
    // compare the cleaned paths, and its message shows the short form.
    const playertest::PlayerRun same = RunPlayer(
        folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()) + " --log " + Quoted(folder / "sound.wav") + " --audio-wav " + Quoted(folder.Path() + "/./sound.wav"));
    EXPECT_EQ(2, same.status);
    EXPECT_NE(std::string::npos, same.err.find("--log and --audio-wav name the same file " + folder.Path() + "/sound.wav"))
        << same.err;
    struct stat info;
    // The device was named as a log target above, so it has to be a character device still. A
    // player with superuser rights that moved a new file over the name would have replaced it.
    ASSERT_EQ(0, stat("/dev/full", &info));
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // Only what the test set up and the two captured streams may remain: no frame.png, frame.jpg
    // or sound.wav from a refused run.
    EXPECT_EQ((std::vector<std::string>{"fifo.png", "file", "home", "player-err.txt", "player-out.txt", "taken.png"}),
              FolderNames(folder.Path()));
}

TEST(PlayerProcess, ACaptureReplacesARegularFileAndNeverADevice)
{
    TempFolder folder;
    // The old content is not a PNG, so the size check after the run can pass only if the file was
    // really replaced.
    ASSERT_TRUE(WriteText("old", folder / "frame.png"));
    playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()) +
                                                      " --capture " + Quoted(folder / "frame.png"));
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_TRUE(IsPNGOfSize(folder / "frame.png", 320, 480));
    // A link to a device is followed and refused.
    ASSERT_EQ(0, symlink("/dev/full", (folder / "device.png").c_str()));
    run = RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()) + " --capture " +
                                Quoted(folder / "device.png"));
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("not a regular file")) << run.err;
    struct stat info;
    // lstat looks at the link itself; stat would follow it to the device and could not tell
    // whether the link had been replaced by a file.
    ASSERT_EQ(0, lstat((folder / "device.png").c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(PlayerProcess, ALogWriteErrorIsReportedOnceAndFailsTheRun)
{
    TempFolder folder;
    // A file size limit of a few hundred bytes; the player's writes then fail instead of ending it.
    const playertest::PlayerRun run =
        RunPlayer(folder, "--headless --frames 3 --bundle " + Quoted(TestBuildFolder()) + " --log " +
                              Quoted(folder / "player.log"),
                  "ulimit -f 1 &&");
    // The log error alone turns the status into 1, as the same kind of run ends with 0 elsewhere.
    EXPECT_EQ(1, run.status) << run.err;
    const std::string message = "vorna-player: cannot write the log file " + folder.Path() + "/player.log: ";
    const size_t first = run.err.find(message);
    EXPECT_NE(std::string::npos, first) << run.err;
    // Searching from just behind the first hit finds a repeated message. If there was no first
    // hit, npos + 1 wraps to 0 and the search simply starts over, while the check above has
    // already failed.
    EXPECT_EQ(std::string::npos, run.err.find(message, first + 1)) << run.err;
    // What could be written is kept under the log's name.
    std::string logged;
    ASSERT_TRUE(ReadStringFromFile(&logged, folder / "player.log"));
    EXPECT_NE(std::string::npos, logged.find("-> registered mono modules"));
}

TEST(PlayerProcess, ALogSurvivesTheCrashItRecords)
{
    // SIGKILL leaves the process no chance to run a handler, so that case passes only if the lines
    // reached the file as they were logged. A new TempFolder in every round keeps one signal's log
    // from satisfying the next.
    for (int signal : {SIGSEGV, SIGABRT, SIGKILL})
    {
        SCOPED_TRACE(signal);
        TempFolder folder;
        // An older log of the same name gives way to the new run's lines.
        ASSERT_TRUE(WriteText("an older run\n", folder / "player.log"));
        // No --frames is given, so the player keeps running until the signal ends it.
        const pid_t pid =
            StartPlayer(folder, "--headless --bundle " + Quoted(TestBuildFolder()) + " --log " + Quoted(folder / "player.log"));
        ASSERT_GT(pid, 0);
        // Lines are in the named file while the player runs.
        EXPECT_TRUE(WaitForText(folder / "player.log", "SampleLogger: Update 60", 60));
        kill(pid, signal);
        int status = 0;
        ASSERT_TRUE(WaitForExit(pid, 60, &status));
        // Either form of ending is accepted, death by the signal or a non-zero exit from a
        // handler; only a normal exit with 0 is wrong. WEXITSTATUS has meaning only after
        // WIFEXITED, hence the order.
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string logged = ReadText(folder / "player.log");
        EXPECT_TRUE(HasLinesInOrder(logged, {"-> registered mono modules", "-> applicationDidFinishLaunching()",
                                             "SampleLogger: Start", "SampleLogger: Update 60"}));
        EXPECT_EQ(std::string::npos, logged.find("an older run"));
        // What the runtime's crash handler writes on the way down is kept as well.
        if (signal == SIGSEGV)
        {
            EXPECT_NE(std::string::npos, logged.find("Got a SIGSEGV")) << logged;
        }
        EXPECT_EQ((std::vector<std::string>{"home", "player-err.txt", "player-out.txt", "player.log"}),
                  FolderNames(folder.Path()));
    }
}

TEST(PlayerProcess, PathsAreTakenFromTheWorkingFolderAsTyped)
{
    TempFolder folder;
    // The link gives the bundle a short name that relative paths can reach. The player logs the
    // resolved folder, so the build folder's real path is expected below and not the link's.
    ASSERT_EQ(0, symlink(TestBuildFolder().c_str(), (folder / "bundle").c_str()));
    ASSERT_TRUE(CreateDirectory(folder / "work"));
    ASSERT_TRUE(CreateDirectory(folder / "work/out"));
    struct Case
    {
        // The last two fields are absolute and say where the files must land. For example,
        // "../frame.png" typed in work/out has to appear as work/frame.png.
        std::string workingFolder, bundle, capture, log, capturedAt, loggedAt;
    } cases[] = {
        {folder.Path(), "bundle", "frame.png", "player.log", folder / "frame.png", folder / "player.log"},
        {folder / "work", "../bundle", "./out/frame.png", "../work/out/player.log", folder / "work/out/frame.png",
         folder / "work/out/player.log"},
        {folder / "work/out", "./../../bundle/", "../frame.png", "./player.log", folder / "work/frame.png",
         folder / "work/out/player.log"},
        {folder / "work", folder / "bundle", folder / "work/../a.png", folder / "./b.log", folder / "a.png",
         folder / "b.log"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.workingFolder + ": " + c.bundle + " " + c.capture + " " + c.log);
        // The cd happens in the player's shell only, so the test keeps its own working folder.
        // With && the player is not started if the folder cannot be entered.
        const playertest::PlayerRun run =
            RunPlayer(folder, "--headless --frames 2 --bundle " + Quoted(c.bundle) + " --capture " + Quoted(c.capture) +
                                  " --log " + Quoted(c.log),
                      "cd " + Quoted(c.workingFolder) + " &&");
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_TRUE(IsPNGOfSize(c.capturedAt, 320, 480));
        std::string logged;
        EXPECT_TRUE(ReadStringFromFile(&logged, c.loggedAt));
        EXPECT_TRUE(HasLinesInOrder(logged, {"Mono path[0] = '" + CanonicalBuildFolder() + "/Data/Managed'",
                                             "SampleLogger: OnApplicationQuit after 2 updates"}));
        // The second and third cases both log to work/out/player.log. Without the removal the
        // third could pass on the file left by the second.
        remove(c.capturedAt.c_str());
        remove(c.loggedAt.c_str());
    }
}

TEST(PlayerProcess, StartUpFailuresNameThePathAndTheReason)
{
    TempFolder folder;
    ASSERT_TRUE(WriteText("x", folder / "file"));
    ASSERT_TRUE(CreateDirectory(folder / "empty"));
    ASSERT_TRUE(CreateDirectory(folder / "datafile"));
    ASSERT_TRUE(WriteText("x", folder / "datafile/Data"));
    ASSERT_TRUE(CreateDirectoryRecursive(folder / "nomanaged/Data"));
    ASSERT_TRUE(CreateDirectoryRecursive(folder / "locked/Data/Managed"));
    // Access is taken away last, since the folders inside could not be created afterwards.
    ASSERT_EQ(0, chmod((folder / "locked").c_str(), 0));
    struct Case
    {
        // The bundle is a relative name, while the reason holds the full path: the player has to
        // complete the name from its working folder before it reports it.
        std::string bundle, reason;
    } cases[] = {
        {"missing", "the bundle folder " + folder.Path() + "/missing does not exist"},
        {"file", "the bundle folder " + folder.Path() + "/file is not a folder"},
        {"empty", "the bundle's Data folder " + folder.Path() + "/empty/Data does not exist"},
        {"datafile", "the bundle's Data folder " + folder.Path() + "/datafile/Data is not a folder"},
        {"nomanaged", "the folder of the script assemblies " + folder.Path() + "/nomanaged/Data/Managed does not exist"},
        {"locked", "the bundle folder " + folder.Path() + "/locked cannot be read (Permission denied)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bundle);
        // The superuser reads every folder.
        if (c.bundle == "locked" && geteuid() == 0)
            continue;
        const playertest::PlayerRun run =
            RunPlayer(folder, "--headless --frames 1 --bundle " + c.bundle, "cd " + Quoted(folder.Path()) + " &&");
        EXPECT_EQ(1, run.status);
        // The error stream is compared as a whole, so a second message or any stray line fails the
        // case.
        EXPECT_EQ("vorna-player: cannot start: " + c.reason + "\n", run.err);
        EXPECT_TRUE(HasLinesInOrder(run.out, {"-> applicationDidFinishLaunching()", "   mono intialization failed\n"}));
    }
    // Gives access back so that the tree can be entered and removed after the test.
    chmod((folder / "locked").c_str(), 0755);
}

// A file where the data folder should be: the start says once, as an error, that nothing can be
// saved and why.
TEST(PlayerProcess, AFileInTheDataFoldersPlaceIsReportedAtStart)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryRecursive(folder / "home"));
    // The file occupies the very name that the player needs for its data folder, inside the home
    // folder prepared for this run.
    ASSERT_TRUE(WriteBytesToFile("x", 1, folder / "home/vorna"));
    const playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 1 --bundle " + Quoted(TestBuildFolder()));
    // Being unable to save is reported but does not stop the run.
    EXPECT_EQ(0, run.status) << run.err;
    const std::string line = "The data folder " + folder / "home/vorna" + " cannot be made (" + folder / "home/vorna" +
                             " is a file): nothing can be saved";
    // Both streams are joined, so the line may come out on either one, but a copy on each would
    // count as a repeat.
    const std::string all = run.out + run.err;
    const size_t at = all.find(line);
    EXPECT_NE(std::string::npos, at) << all;
    EXPECT_EQ(std::string::npos, all.find(line, at + 1)) << all;
}

TEST(PlayerProcess, QuitSignalsEndTheRunThroughTheQuitPath)
{
    for (int signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(signal);
        TempFolder folder;
        // Without --frames only the signal can end this run, so the status and the capture below
        // are the quit path's doing.
        const pid_t pid = StartPlayer(folder, "--headless --bundle " + Quoted(TestBuildFolder()) + " --capture " +
                                                  Quoted(folder / "frame.png"));
        ASSERT_GT(pid, 0);
        // Waiting for the sample's start makes sure that the signal meets a running player and not
        // one still loading.
        EXPECT_TRUE(WaitForText(folder / "player-out.txt", "SampleLogger: Start", 60));
        kill(pid, signal);
        int status = 0;
        ASSERT_TRUE(WaitForExit(pid, 60, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ReadText(folder / "player-err.txt");
        // The count after the last words is left open, because it depends on how many updates ran
        // before the signal arrived.
        EXPECT_TRUE(HasLinesInOrder(ReadText(folder / "player-out.txt"),
                                    {"SampleLogger: Start", "SampleLogger: OnApplicationQuit after "}));
        // A run ended by a signal has to write its capture just as one that reaches its frame
        // count does.
        EXPECT_TRUE(IsPNGOfSize(folder / "frame.png", 320, 480));
    }
}

TEST(PlayerProcess, ASecondQuitSignalEndsTheProcessAtOnce)
{
    TempFolder folder;
    const pid_t pid = StartPlayer(folder, "--headless --bundle " + Quoted(TestBuildFolder()));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(WaitForText(folder / "player-out.txt", "SampleLogger: Start", 60));
    // Both arrive before the player runs again, so the quit path never starts.
    kill(pid, SIGSTOP);
    // Two different signals are used because a second SIGINT would merge with the one already
    // pending and the player would see only one. SIGCONT then lets it run with both waiting.
    kill(pid, SIGINT);
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    int status = 0;
    ASSERT_TRUE(WaitForExit(pid, 60, &status));
    // The process must have died by a signal. An ordinary exit, even with a non-zero status, would
    // mean that it was still winding down by itself.
    EXPECT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(std::string::npos, ReadText(folder / "player-out.txt").find("OnApplicationQuit"));
}

TEST(PlayerProcess, TheSampleDataPlaysWithoutPhysicsWhenTheKitCannotStart)
{
    struct
    {
        // The value goes into the environment variable that makes the named part of the physics
        // start fail. The flag says whether that failure's message has a blank after "physics".
        const char* failure;
        bool trailingBlank;
    } cases[] = { { "sdk", false }, { "cooking", true } };
    for (auto c : cases)
    {
        TempFolder folder;
        const playertest::PlayerRun run = RunPlayer(folder, "--headless --frames 100 --bundle " + Quoted(TestBuildFolder()),
                                                    std::string("export VORNA_PHYSICS_KIT_FAIL=") + c.failure + ";");
        EXPECT_EQ(0, run.status) << run.out << run.err;
        const std::string text = run.out + run.err;
        EXPECT_NE(std::string::npos, text.find("Couldn't load physics")) << c.failure << text;
        // Compares both ways: the blank must be there for "cooking" and must be absent for "sdk",
        // which tells the two messages apart.
        EXPECT_EQ(c.trailingBlank, text.find("Couldn't load physics ") != std::string::npos) << c.failure << text;
        // All 100 updates have to run, so the failure costs the physics and not the player.
        EXPECT_TRUE(HasLinesInOrder(run.out, {"SampleLogger: Start", "SampleLogger: OnApplicationQuit after 100 updates"})) << run.out;
    }
}
