/*
 * Checks which URLs OpenURL passes to an external opener program and what it records and logs. The
 * fixture writes a small shell script as the opener, which reports its arguments through a file in
 * a temporary folder. The opener runs on its own, so tests wait for that file before comparing.
 * Each request is recorded, whether or not it is handed over.
 */
#include "PlatformDependent/iPhonePlayer/OpenURL.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
class OpenURLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_Temp.Path(), "");
        m_Folder = m_Temp.Path();
        ClearOpenedURLs();
    }
    void TearDown() override
    {
        SetURLOpener("");
        ClearOpenedURLs();
    }

    // An opener that appends its argument count and arguments, one a line, to a file.
    std::string MakeOpener()
    {
        std::string script = m_Folder + "/opener";
        // The output is written to calls.tmp and then renamed to calls, so a waiting test finds
        // either no file or a complete one.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '"
                              << m_Folder << "/calls.tmp'\n"
                              << "mv '" << m_Folder << "/calls.tmp' '" << m_Folder << "/calls'\n";
        // Without the execute permission the script could not be started as a program.
        chmod(script.c_str(), 0755);
        return script;
    }

    // Waits (a bounded time) for the opener to have run.
    std::string WaitForCalls()
    {
        std::string path = m_Folder + "/calls";
        // Up to 500 waits of 10 ms, about 5 seconds. If the file never appears, the result is an
        // empty string and the caller's comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder m_Temp;
    std::string m_Folder;
};

TEST_F(OpenURLTest, RecordedAndLoggedWithoutAnOpener)
{
    testing::internal::CaptureStdout();
    OpenURL("https://example.com/store");
    OpenURL("not a url");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OpenURL: https://example.com/store\nOpenURL: not a url\n");
    EXPECT_EQ(GetOpenedURLs(), (std::vector<std::string>{ "https://example.com/store", "not a url" }));
}

TEST_F(OpenURLTest, HandedOverAsOneArgumentNeverThroughAShell)
{
    SetURLOpener(MakeOpener());
    // A shell would run the touch command here, with ${IFS} standing in for the space a URL may
    // not contain, and create the file pwned. The script must get the text unchanged as its single
    // argument.
    std::string url = "https://example.com/?q=$(touch${IFS}" + m_Folder + "/pwned)&x=`id`;exit|'\"";
    testing::internal::CaptureStdout();
    OpenURL(url);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(WaitForCalls(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_Folder + "/pwned"));
}

TEST_F(OpenURLTest, OnlyWebAndMailURLsAreHandedOver)
{
    SetURLOpener(MakeOpener());
    // Refused are other schemes, text that looks like an option, spaces, control characters, bytes
    // beyond ASCII and a scheme with nothing after it.
    const char* refused[] = { "file:///etc/passwd", "--version", "javascript:alert(1)", "http://a b",
                              "http://tab\there", "https://caf\xc3\xa9.example", "https://", "" };
    testing::internal::CaptureStdout();
    for (const char* url : refused)
        OpenURL(url);
    // The scheme is matched without regard to case, and the URL is passed on as written.
    OpenURL("MAILTO:someone@example.com");
    std::string log = testing::internal::GetCapturedStdout();
    size_t notHanded = 0;
    for (size_t at = log.find("not handed"); at != std::string::npos; at = log.find("not handed", at + 1))
        ++notHanded;
    EXPECT_EQ(notHanded, sizeof(refused) / sizeof(refused[0])) << log;
    EXPECT_EQ(WaitForCalls(), "1\nMAILTO:someone@example.com\n");
    // The eight refused URLs are recorded too, which makes nine with the mail URL.
    EXPECT_EQ(GetOpenedURLs().size(), sizeof(refused) / sizeof(refused[0]) + 1);
}

TEST_F(OpenURLTest, MissingOpenerIsLogged)
{
    SetURLOpener(m_Folder + "/no-such-program");
    testing::internal::CaptureStdout();
    OpenURL("https://example.com");
    // The failed start is already logged when OpenURL returns, so no waiting is needed here.
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("could not start"), std::string::npos) << log;
}
}
