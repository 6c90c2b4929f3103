/*
 * Checks how a player command line becomes a PlayerOptions record, and how the path helpers
 * resolve folders on the real file system. The parsing tests go through Parse, which adds the
 * program name, and cover accepted values, refused values with their messages, and random mixes of
 * both. A refused line must give a reason, and the table of malformed lines also checks that the
 * options are not written. The last test changes the working folder of the whole process and has
 * to put it back.
 */
#include "Classes/PlayerOptions.h"

#include <climits>
#include <cstdlib>
#include <random>
#include <unistd.h>
#include <vector>

#include "Classes/OutputFile.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Takes the arguments without a program name, and by value so that the name can be inserted
// without touching the caller's list. The pointers are only borrowed, so the strings behind them
// must live until the call returns.
bool Parse(std::vector<const char*> arguments, PlayerOptions* options, std::string* error)
{
    // The name takes slot 0, so {"--frames", "120"} is passed with a count of 3. No null pointer
    // follows the last argument; the count alone marks the end.
    arguments.insert(arguments.begin(), "vorna-player");
    return ParsePlayerOptions(int(arguments.size()), arguments.data(), options, error);
}

// Compares field by field so that a failure names the option that differs. A new option has to be
// added here too, or these tests will not notice its value.
void ExpectOptions(const PlayerOptions& expected, const PlayerOptions& actual)
{
    EXPECT_EQ(expected.bundlePath, actual.bundlePath);
    EXPECT_EQ(expected.headless, actual.headless);
    EXPECT_EQ(expected.frames, actual.frames);
    EXPECT_EQ(expected.width, actual.width);
    EXPECT_EQ(expected.height, actual.height);
    EXPECT_EQ(expected.glesAPI, actual.glesAPI);
    EXPECT_EQ(expected.capturePath, actual.capturePath);
    EXPECT_EQ(expected.logPath, actual.logPath);
    EXPECT_EQ(expected.cameraPicturePath, actual.cameraPicturePath);
    EXPECT_EQ(expected.audioWavPath, actual.audioWavPath);
    EXPECT_EQ(expected.testHooks, actual.testHooks);
    EXPECT_EQ(expected.memoryReport, actual.memoryReport);
    EXPECT_EQ(expected.help, actual.help);
}
}

TEST(PlayerOptions, DefaultsAndEveryOption)
{
    PlayerOptions options;
    std::string error;
    ASSERT_TRUE(Parse({}, &options, &error));
    PlayerOptions expected;
    // Pins the default size itself; comparing two default records would pass whatever the defaults
    // were.
    EXPECT_EQ(320, expected.width);
    EXPECT_EQ(480, expected.height);
    ExpectOptions(expected, options);

    // The size is the default with its sides swapped, so a parser that ignored it or mixed up
    // width and height would be caught.
    ASSERT_TRUE(Parse({"--bundle", "/b", "--headless", "--frames", "120", "--size", "480x320", "--gles", "1",
                       "--capture", "f.png", "--log", "l.txt", "--camera", "red.png", "--audio-wav", "out.wav",
                       "--test-hooks", "--memory-report"},
                      &options, &error));
    expected.bundlePath = "/b";
    expected.headless = true;
    expected.frames = 120;
    expected.width = 480;
    expected.height = 320;
    expected.glesAPI = 1;
    expected.capturePath = "f.png";
    expected.logPath = "l.txt";
    expected.cameraPicturePath = "red.png";
    expected.audioWavPath = "out.wav";
    expected.testHooks = true;
    expected.memoryReport = true;
    ExpectOptions(expected, options);

    ASSERT_TRUE(Parse({"--help"}, &options, &error));
    EXPECT_TRUE(options.help);
}

TEST(PlayerOptions, MalformedOptionsAreRefusedWithTheReason)
{
    struct Case
    {
        // The program name is left out, as Parse adds it.
        std::vector<const char*> arguments;
        const char* reason;
    };
    // Several rows sit just beside an accepted form: "+3" and "12x" are numbers to strtol, "20"
    // begins with a valid digit, and "320x480x2" begins with a valid size. 99999999999 does not
    // fit a 32-bit int. An empty value counts as no value at all.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"bundle"}, "unknown option \"bundle\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--bundle", ""}, "--bundle needs a value"},
        {{"--frames", "0"}, "--frames takes"},
        {{"--frames", "-3"}, "--frames takes"},
        {{"--frames", "+3"}, "--frames takes"},
        {{"--frames", "12x"}, "--frames takes"},
        {{"--frames", "99999999999"}, "--frames takes"},
        {{"--size", "320"}, "--size takes"},
        {{"--size", "x480"}, "--size takes"},
        {{"--size", "320x"}, "--size takes"},
        {{"--size", "0x480"}, "--size takes"},
        {{"--size", "320x480x2"}, "--size takes"},
        {{"--size", "9000x480"}, "--size takes"},
        {{"--gles", "3"}, "--gles takes 1 or 2"},
        {{"--gles", "20"}, "--gles takes 1 or 2"},
        {{"--camera"}, "--camera needs a value"},
        {{"--audio-wav"}, "--audio-wav needs a value"},
    };
    for (const Case& c : cases)
    {
        PlayerOptions options;
        // No case contains 77, so finding it afterwards shows that the refused line did not write
        // to frames.
        options.frames = 77;
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, &options, &error)) << c.reason;
        // The reason is only a part of the message, so wording after it can change without
        // breaking the test.
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
        EXPECT_EQ(77, options.frames) << "a refused command line leaves the options alone";
    }
}

TEST(PlayerOptions, RandomCommandLinesParseOrGiveAReason)
{
    // Option names, good values and junk are mixed, so an option often gets another option as its
    // value. 2147483648 is one more than the largest 32-bit int.
    const std::vector<std::string> tokens = {"--bundle", "--headless", "--frames", "--size", "--gles",  "--capture",
                                             "--log",    "--help",     "--camera",     "1",        "2",      "0",       "-1",
                                             "64x64",    "x",          "",         "a b",    "2147483648", "--"};
    // The fixed seed gives the same 2000 command lines in each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round)
    {
        std::vector<std::string> words(random() % 7);
        for (std::string& word : words)
            word = tokens[random() % tokens.size()];
        // These pointers lead into words, which must not be changed before Parse returns.
        std::vector<const char*> arguments;
        for (const std::string& word : words)
            arguments.push_back(word.c_str());
        PlayerOptions options;
        std::string error;
        // Either outcome is fine for a random line, but an accepted one must leave values in range
        // and a refused one must say why. Zero passes for frames and glesAPI because a line may
        // not mention them.
        if (Parse(arguments, &options, &error))
        {
            EXPECT_GE(options.frames, 0);
            EXPECT_TRUE(options.glesAPI >= 0 && options.glesAPI <= 2);
            EXPECT_TRUE(options.width >= 1 && options.height >= 1);
        }
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST(PlayerOptions, TheExecutableFolderHoldsThisTest)
{
    const std::string folder = GetExecutableFolder();
    // Has to stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder[0]);
    EXPECT_NE('/', folder.back());
}

TEST(PlayerOptions, TypedPathsAreTakenFromTheWorkingFolder)
{
    TempFolder folder;
    char resolved[PATH_MAX];
    // The temporary folder may itself lie behind a symbolic link, while getcwd reports the
    // resolved path. Building the expected paths on the resolved root keeps the two comparable.
    ASSERT_NE(nullptr, realpath(folder.Path().c_str(), resolved));
    const std::string root = resolved;
    ASSERT_TRUE(CreateDirectoryRecursive(root + "/a/b"));
    ASSERT_EQ(0, symlink((root + "/a").c_str(), (root + "/link").c_str()));
    char previous[PATH_MAX];
    ASSERT_NE(nullptr, getcwd(previous, sizeof(previous)));
    ASSERT_EQ(0, chdir((root + "/a/b").c_str()));
    // Relative rows start in root/a/b. For "../../link/b/" the two steps up reach root, link leads
    // to root/a, and the result is root/a/b with the link resolved and the last slash dropped.
    // Parts that do not exist are kept as typed, and an empty path stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {".", root + "/a/b"},
        {"./", root + "/a/b"},
        {"frame.png", root + "/a/b/frame.png"},
        {"./frame.png", root + "/a/b/frame.png"},
        {"../frame.png", root + "/a/frame.png"},
        {"../../link/b/", root + "/a/b"},
        {"..//./b/new.log", root + "/a/b/new.log"},
        {root + "/a/./b/../x.png", root + "/a/x.png"},
        {"missing/deeper/x.png", root + "/a/b/missing/deeper/x.png"},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, AbsolutePathFromWorkingFolder(c.first)) << c.first;
    // The working folder belongs to the process, so later tests would otherwise start inside a
    // temporary folder. The loop above uses EXPECT, so a wrong path does not skip this line.
    ASSERT_EQ(0, chdir(previous));
}
