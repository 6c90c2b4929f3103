/*
 * Checks the way of a log message from LogMessage and its shorthands through the optional hook,
 * the text on stdout and the script callback. CaptureOutput collects the text, and
 * RecordingCallback collects what the callback receives in g_Received. Callback and hook are
 * process-wide settings, so the fixture removes both after each test and empties the record before
 * the next. Further tests cover logging from inside a callback, logging from other threads and the
 * collapsing of repeated errors.
 */
#include "Runtime/Utilities/LogAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// Holds copies, because the callback gets references that need not outlive the call.
struct Received
{
    std::string message;
    std::string stackTrace;
    LogType type;
};

// Has no lock. That works because each test joins its thread before reading, and the callback that
// starts a thread records its own message first and then waits for the thread to end.
std::vector<Received> g_Received;

void RecordingCallback(const std::string& message, const std::string& stackTrace, LogType type)
{
    g_Received.push_back(Received{message, stackTrace, type});
}

class LogAssertTests : public ::testing::Test
{
protected:
    void SetUp() override { g_Received.clear(); }
    void TearDown() override
    {
        SetScriptLogCallback(nullptr, false);
        SetLogMessageHook(nullptr);
    }
};

// Runs the body with stdout redirected and returns the text. gtest allows one stdout capture at a
// time, so calls must not be nested. The message of an EXPECT that fails inside the body goes into
// the returned text, though the failure still counts.
template<class F>
std::string CaptureOutput(F&& body)
{
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST_F(LogAssertTests, LogMessagePrintsMessageWithFileAndLine)
{
    SetScriptLogCallback(RecordingCallback, false);
    // An error number of 0 leaves the "Error:" part out of the text.
    std::string out = CaptureOutput([] { EXPECT_EQ(0, LogMessage("x", 0, "F", 7, 1)); });
    EXPECT_EQ("x\n \n(Filename: F Line: 7)\n\n", out);
    ASSERT_EQ(1u, g_Received.size());
    EXPECT_EQ("x", g_Received[0].message);
    EXPECT_EQ("", g_Received[0].stackTrace);
    EXPECT_EQ(LogType_Error, g_Received[0].type);
}

TEST_F(LogAssertTests, LogMessageWithErrorNumberPrintsIt)
{
    std::string out = CaptureOutput([] { LogMessage("x", 5, "F", 7, 1); });
    EXPECT_EQ("x\n \n(Error: 5 Filename: F Line: 7)\n\n", out);
    // The overload for std::string. Only 0 hides the number; a negative one is printed.
    out = CaptureOutput([] { LogMessageString(std::string("x"), -3, "F", 7, 4); });
    EXPECT_EQ("x\n \n(Error: -3 Filename: F Line: 7)\n\n", out);
}

TEST_F(LogAssertTests, CoreFormatsByDetailAndNewlines)
{
    struct Case
    {
        const char* message;
        const char* detail;
        int error;
        const char* expected;
    };
    // Without a detail, a message free of newlines stays on one line with its place. A newline in
    // the message or any detail gives the long form: the texts, a line with a single space, the
    // place and an empty line. The error number changes only the part in brackets.
    const Case cases[] = {
        {"x", nullptr, 0, "x (Filename: F Line: 7)\n"},
        {"x", nullptr, 5, "x (Error: 5 Filename: F Line: 7)\n"},
        {"a\nb", nullptr, 0, "a\nb \n(Filename: F Line: 7)\n\n"},
        {"x", "D", 0, "x\nD \n(Filename: F Line: 7)\n\n"},
        {"x", "D", 2, "x\nD \n(Error: 2 Filename: F Line: 7)\n\n"},
    };
    for (const Case& c : cases)
    {
        std::string out = CaptureOutput([&] { LogMessageCore(c.message, nullptr, c.detail, c.error, "F", 7, 1, 0, 0); });
        EXPECT_EQ(c.expected, out) << c.message << " / " << (c.detail ? c.detail : "(null)");
    }
}

TEST_F(LogAssertTests, NullTextsPrintAsEmpty)
{
    std::string out = CaptureOutput([] { LogMessageCore(nullptr, nullptr, nullptr, 0, nullptr, 1, 1, 0, 0); });
    // The two spaces after "Filename:" surround the empty file name.
    EXPECT_EQ(" (Filename:  Line: 1)\n", out);
}

TEST_F(LogAssertTests, LogTypeFollowsModeBits)
{
    struct Case
    {
        int mode;
        LogType type;
    };
    // When several bits are set, the order is exception, error, assert, warning, log. So 0x20001
    // is an exception despite its error bit 0x1, 0x3 (0x2 and 0x1) is an error, and 0x202 (0x200
    // and 0x2) is an assert. 0x8000 alone is a plain log but gives way to the error bits in
    // 0x8011. No bits at all also means log.
    const Case cases[] = {
        {0x20104, LogType_Exception}, {0x20001, LogType_Exception}, {0x4100, LogType_Error},
        {0x4200, LogType_Warning},    {0x4400, LogType_Log},        {0x2, LogType_Assert},
        {0x8011, LogType_Error},      {0x1, LogType_Error},         {0x10, LogType_Error},
        {0x40, LogType_Error},        {0x800, LogType_Error},       {0x2000, LogType_Error},
        {0x3, LogType_Error},         {0x202, LogType_Assert},      {0x80, LogType_Warning},
        {0x200, LogType_Warning},     {0x1000, LogType_Warning},    {0x4, LogType_Log},
        {0x400, LogType_Log},         {0x8000, LogType_Log},        {0, LogType_Log},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type, LogTypeFromMode(c.mode)) << std::hex << c.mode;
}

namespace
{
// Logs again on every call, so without a guard it would call itself without end.
void LoggingCallback(const std::string& message, const std::string& stackTrace, LogType type)
{
    RecordingCallback(message, stackTrace, type);
    LogMessage("inner", 0, "G", 1, 1);
}
} // namespace

TEST_F(LogAssertTests, MessageLoggedInsideTheSinkIsDropped)
{
    SetScriptLogCallback(LoggingCallback, false);
    std::string out = CaptureOutput([] { LogMessage("outer", 0, "F", 7, 4); });
    // "inner" is dropped entirely: it is neither printed nor handed to the callback.
    EXPECT_EQ("outer\n \n(Filename: F Line: 7)\n\n", out);
    ASSERT_EQ(1u, g_Received.size());
    EXPECT_EQ("outer", g_Received[0].message);

    // The guard is released afterwards.
    out = CaptureOutput([] { LogMessage("next", 0, "F", 8, 4); });
    EXPECT_EQ("next\n \n(Filename: F Line: 8)\n\n", out);
}

namespace
{
// Only "outer" starts a thread, so the message of that thread does not start another. The join
// keeps the outer call inside the callback while the second message passes through. A guard shared
// by all threads would drop that message, and a lock held during the callback would block here for
// ever.
void CallbackThatLogsFromAnotherThread(const std::string& message, const std::string& stackTrace, LogType type)
{
    RecordingCallback(message, stackTrace, type);
    if (message == "outer")
        std::thread([] { LogMessage("other", 0, "T", 2, 4); }).join();
}
} // namespace

TEST_F(LogAssertTests, GuardIsPerThread)
{
    // The flag true lets the callback run on the second thread as well.
    SetScriptLogCallback(CallbackThatLogsFromAnotherThread, true);
    std::string out = CaptureOutput([] { LogMessage("outer", 0, "F", 7, 4); });
    // Searches instead of comparing the whole output, so the test does not depend on which message
    // is printed first.
    EXPECT_NE(std::string::npos, out.find("other\n \n(Filename: T Line: 2)\n\n"));
    EXPECT_NE(std::string::npos, out.find("outer\n \n(Filename: F Line: 7)\n\n"));
    ASSERT_EQ(2u, g_Received.size());
    // The callback records "outer" before it starts the thread, so "other" comes second.
    EXPECT_EQ("other", g_Received[1].message);
}

TEST_F(LogAssertTests, NonThreadedCallbackSkipsOtherThreads)
{
    SetScriptLogCallback(RecordingCallback, false);
    std::string out = CaptureOutput([] { std::thread([] { LogMessage("worker", 0, "W", 3, 1); }).join(); });
    // The text is printed in any case; the flag decides only about the callback.
    EXPECT_EQ("worker\n \n(Filename: W Line: 3)\n\n", out);
    EXPECT_TRUE(g_Received.empty());

    SetScriptLogCallback(RecordingCallback, true);
    CaptureOutput([] { std::thread([] { LogMessage("worker", 0, "W", 3, 1); }).join(); });
    ASSERT_EQ(1u, g_Received.size());
    EXPECT_EQ("worker", g_Received[0].message);
}

namespace
{
// The hook gets the message as const but may change stack trace, detail, file and line. The detail
// includes the message, which shows that it arrived.
void RewritingHook(const std::string& message, std::string& stackTrace, std::string& detail, int errorNum,
                   std::string& file, int& line, int mode, int instanceID)
{
    stackTrace = "S";
    detail = "D(" + message + ")";
    file = "G";
    line = 9;
}
} // namespace

TEST_F(LogAssertTests, HookRewritesFileLineAndDetails)
{
    SetLogMessageHook(RewritingHook);
    SetScriptLogCallback(RecordingCallback, false);
    std::string out = CaptureOutput([] { LogMessage("x", 0, "F", 7, 0x200); });
    // The new detail, file and line appear in the text, while the stack trace goes to the callback
    // only.
    EXPECT_EQ("x\nD(x) \n(Filename: G Line: 9)\n\n", out);
    ASSERT_EQ(1u, g_Received.size());
    EXPECT_EQ("S", g_Received[0].stackTrace);
    EXPECT_EQ(LogType_Warning, g_Received[0].type);
}

TEST_F(LogAssertTests, ShorthandsCarryTheirModes)
{
    SetScriptLogCallback(RecordingCallback, false);
    CaptureOutput([] {
        ErrorString("e");
        WarningString(std::string("w"));
        LogString("l");
        AssertString("a");
    });
    // The order of the entries is the order of the calls, so each index below belongs to one
    // shorthand.
    ASSERT_EQ(4u, g_Received.size());
    EXPECT_EQ(LogType_Error, g_Received[0].type);
    EXPECT_EQ(LogType_Warning, g_Received[1].type);
    EXPECT_EQ(LogType_Log, g_Received[2].type);
    EXPECT_EQ(LogType_Assert, g_Received[3].type);
}

TEST_F(LogAssertTests, ConsolePrintfFormats)
{
    std::string out = CaptureOutput([] { ConsolePrintf("v=%d %s", 3, "ok"); });
    // The text is printed as formatted, with no newline added.
    EXPECT_EQ("v=3 ok", out);
}

TEST_F(LogAssertTests, ConsolePrintLinesSkipsEmptyLines)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // Both \r and \n end a line, and empty lines are left out. In the first case the breaks before
    // "a" and the \r\n pairs after it leave just "a" and "b", and each gets one \n, even "b",
    // which had none.
    const Case cases[] = {
        {"\n\na\r\n\r\nb", "a\nb\n"},
        {"", ""},
        {"\r\n", ""},
        {"a", "a\n"},
        {"a\n", "a\n"},
        {"one\rtwo\nthree", "one\ntwo\nthree\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CaptureOutput([&] { ConsolePrintLines(c.text); })) << c.text;
}

// A flood of one error from one place: the first ten, then the 100th, 1,000th, ... with the count.
TEST_F(LogAssertTests, IdenticalErrorsFromOnePlaceAreCollapsedWithACount)
{
    SetScriptLogCallback(RecordingCallback, false);
    CaptureOutput([] {
        for (int i = 0; i < 20000; i++)
        {
            // Repeats are counted by message, file and line together. No other test here uses this
            // file name, so the count is not shared with them.
            LogMessage("View ID allocation failed", 0, "Flood.cpp", 11, kError);
            if (i < 3)
                LogMessage("View ID allocation failed", 0, "Flood.cpp", 12, kError);
            // Has the same number of repeats as the error, but all of them must get through.
            LogMessage("a warning is not collapsed", 0, "Flood.cpp", 13, kWarning);
        }
    });
    std::vector<std::string> errors;
    size_t warnings = 0;
    for (const Received& r : g_Received)
    {
        if (r.type == LogType_Warning)
            warnings++;
        else
            errors.push_back(r.message);
    }
    EXPECT_EQ(20000u, warnings);
    ASSERT_EQ(10u + 3u + 3u, errors.size());
    EXPECT_EQ("View ID allocation failed", errors[0]);
    // The first 3 rounds give two errors each (0 to 5) and rounds 4 to 10 one each (6 to 12), so
    // 13 is the 100th repeat, 14 the 1,000th and 15 the 10,000th.
    EXPECT_EQ("View ID allocation failed (the same message 100 times from here; repeats are shown at 100, 1,000, ...)", errors[13]);
    EXPECT_EQ("View ID allocation failed (the same message 10000 times from here; repeats are shown at 100, 1,000, ...)", errors[15]);
    // Another message from the same place is counted on its own.
    g_Received.clear();
    CaptureOutput([] { LogMessage("another failure", 0, "Flood.cpp", 11, kError); });
    ASSERT_EQ(1u, g_Received.size());
    EXPECT_EQ("another failure", g_Received[0].message);
}
