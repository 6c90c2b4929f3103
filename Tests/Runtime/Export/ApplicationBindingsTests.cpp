/*
 * Drives the application and debug calls that scripts use, and checks their results, the log
 * entries they make and the engine state they leave. Run invokes a static method of the script
 * class ApplicationCalls and turns the outcome into text, so expectations are plain strings.
 * LogCapture objects collect what is logged while they live. The calls that end the process are
 * made directly from C++, the fatal ones in a child process. Build settings, the screenshot
 * request, the frame rate and the loading priority outlast a single call, so the fixture or the
 * test itself puts them back.
 */
#include "Runtime/Export/ApplicationDebugBindings.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Platform/System/SystemFolders.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Version.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"
#include "Tests/Runtime/Utilities/SourceLine.h"

using namespace ExportTest;

namespace
{
class ApplicationCallsTest : public ObjectModelTest
{
protected:
    void TearDown() override
    {
        if (m_Settings != nullptr)
        {
            // The earlier settings go back into the table before the replacement is destroyed, so
            // the table does not point at a dead object. Tests that did not call UseLevels have a
            // null m_Settings and skip this.
            SetManager(ManagerTable::kBuildSettings, m_Previous);
            DestroyObjectImmediate(m_Settings);
        }
        ClearScreenshotRequest();
        ObjectModelTest::TearDown();
    }

    // The result's text, or "Namespace.Class|message" of what the call threw.
    static std::string Run(const char* method, std::initializer_list<void*> arguments)
    {
        // Values such as ints and booleans are passed as addresses of the caller's variables,
        // strings and objects as the managed object itself, which is Mono's convention for
        // invoking methods. The variables therefore have to live until the call returns.
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptClass("ApplicationCalls"), method, list.empty() ? nullptr : list.data(), &exception);
        // The exception is looked at before the result, and its text is the namespace and class
        // name, so a throwing call cannot be mistaken for one that returned null.
        if (exception != nullptr)
        {
            MonoClass* klass = mono_object_get_class(reinterpret_cast<MonoObject*>(exception));
            return std::string(mono_class_get_namespace(klass)) + "." + mono_class_get_name(klass);
        }
        if (result == nullptr)
            return "null";
        MonoClass* klass = mono_object_get_class(result);
        if (klass == mono_get_string_class())
            return Text(result);
        if (klass == mono_get_int32_class())
            return std::to_string(*static_cast<int*>(mono_object_unbox(result)));
        if (klass == mono_get_boolean_class())
            return *static_cast<MonoBoolean*>(mono_object_unbox(result)) ? "true" : "false";
        // std::to_string writes a float with six decimals, so a progress of 1 has to be expected
        // as "1.000000".
        if (klass == mono_get_single_class())
            return std::to_string(*static_cast<float*>(mono_object_unbox(result)));
        // Other results are named by class without the namespace, for example "AsyncOperation"
        // from Request.
        return mono_class_get_name(klass);
    }

    // Call this at most once in a test: a second call would save the first replacement as
    // m_Previous, and the real settings would not come back. A failing ASSERT leaves this helper
    // but not the calling test.
    void UseLevels(const std::vector<std::string>& levels)
    {
        m_Previous = GetBuildSettingsPtr();
        m_Settings = static_cast<BuildSettings*>(Object::CreateObjectByClassID(ClassID(BuildSettings), 0, kMemBaseObject, CreateAndRegister));
        ASSERT_NE(nullptr, m_Settings);
        m_Settings->levels = levels;
        SetManager(ManagerTable::kBuildSettings, m_Settings);
    }

    // Null means that the test kept the normal build settings.
    BuildSettings* m_Settings = nullptr;
    // Borrowed from the manager table and handed back in TearDown, not destroyed here.
    BuildSettings* m_Previous = nullptr;
};

TEST_F(ApplicationCallsTest, StreamedLevelAnswersFollowTheLevelList)
{
    UseLevels({ "Assets/A.scene", "Assets/B.scene" });
    struct Case
    {
        int index;
        const char* canLoad;
    };
    // Two levels make 0 and 1 valid. The other rows sit just below, just above and far beyond the
    // list.
    const Case cases[] = { { -1, "false" }, { 0, "true" }, { 1, "true" }, { 2, "false" }, { 1 << 30, "false" } };
    for (const Case& c : cases)
    {
        int index = c.index;
        EXPECT_EQ(c.canLoad, Run("CanLoad", { &index })) << index;
        EXPECT_EQ(std::string(c.canLoad) == "true" ? "1.000000" : "0.000000", Run("Progress", { &index })) << index;
    }
    // Names behave differently from indices: an unknown or null name reports full progress,
    // whereas a bad index reports 0.
    EXPECT_EQ("1.000000", Run("ProgressByName", { String("no such level") }));
    EXPECT_EQ("1.000000", Run("ProgressByName", { nullptr }));
}

TEST_F(ApplicationCallsTest, FixedAndStoredFacts)
{
    // Set before the facts are read, since both data paths in the table are built from it.
    SetBundlePath("/tmp/vorna-bundle");
    struct Case
    {
        const char* fact;
        std::string answer;
    };
    // Facts come back as text made on the script side, hence "False" with a capital where Run
    // would write "false" for a boolean result.
    const Case cases[] = {
        { "platform", "8" },
        { "isEditor", "False" },
        { "isWebPlayer", "False" },
        { "webSecurityEnabled", "False" },
        { "webSecurityHostUrl", "[]" },
        { "streamedBytes", "0" },
        { "isPlaying", IsGamePlaying() ? "True" : "False" },
        { "vornaVersion", kSerializedFileEngineVersion },
        { "dataPath", "/tmp/vorna-bundle/Data" },
        { "streamingAssetsPath", "/tmp/vorna-bundle/Data/Raw" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, Run("Fact", { String(c.fact) })) << c.fact;
    // The expected number comes from the engine's own parser, so this checks that the binding
    // passes the text through, not how versions are numbered.
    EXPECT_EQ(std::to_string((int)GetNumericVersion("3.5.7f6")), Run("NumericVersion", { String("3.5.7f6") }));
    EXPECT_EQ(std::to_string((int)GetNumericVersion("")), Run("NumericVersion", { nullptr }));
}

TEST_F(ApplicationCallsTest, DebugLogLevelsAndTheContextsInstanceID)
{
    Vorna::GameObject* gone = CreateGameObject("Gone", NULL);
    int goneID = gone->GetInstanceID();
    // The pinned wrapper outlives the native object, which is destroyed next. Logging with it as
    // context must still report the old ID, so the ID is read beforehand.
    PinnedObject wrapper(Wrap(gone));
    DestroyObjectImmediate(gone);
    struct Case
    {
        int level;
        int mode;
        MonoObject* context;
        int contextID;
    };
    // Levels 0 and 1 have modes of their own. 2, the larger 5 and the negative -1 are all logged
    // as errors.
    const Case cases[] = {
        { 0, kScriptingLog, nullptr, 0 },
        { 1, kScriptingWarning, wrapper.Get(), goneID },
        { 2, kScriptingError, wrapper.Get(), goneID },
        { 5, kScriptingError, nullptr, 0 },
        { -1, kScriptingError, nullptr, 0 },
    };
    for (const Case& c : cases)
    {
        // A new capture for each row, so that exactly one entry is expected every time.
        LogCapture log;
        int level = c.level;
        std::string message = "from script " + std::to_string(level);
        EXPECT_EQ("null", Run("Log", { &level, String(message.c_str()), c.context }));
        ASSERT_EQ(1u, log.Entries().size()) << level;
        EXPECT_EQ(message, log.Entries()[0].message);
        EXPECT_EQ(c.mode, log.Entries()[0].mode) << level;
        EXPECT_EQ(c.contextID, log.Entries()[0].contextInstanceID) << level;
    }
    LogCapture log;
    int level = 0;
    // A null message still makes an entry instead of being dropped.
    Run("Log", { &level, nullptr, nullptr });
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("", log.Entries()[0].message);
}

// A script's log names the script's own file and line, which its debug information holds.
TEST_F(ApplicationCallsTest, DebugLogNamesTheScriptLineThatLogs)
{
    LogCapture log;
    Run("LogHere", { String("here") });
    ASSERT_EQ(1u, log.Entries().size());
    // The logged path comes from the script's debug information, so VORNA_SOURCE_DIR has to be set
    // and to name the source root the scripts were compiled from.
    const std::string source = std::string(getenv("VORNA_SOURCE_DIR")) + "/Tests/Runtime/Export/Scripts/ApplicationScripts.cs";
    EXPECT_EQ(source, log.Entries()[0].file);
    // The line is found by searching the source for its marker, so the script can gain or lose
    // lines without this test changing.
    EXPECT_EQ(LineOf(source, "LOG-HERE"), log.Entries()[0].line);
    EXPECT_EQ(kScriptingLog, log.Entries()[0].mode);
}

TEST_F(ApplicationCallsTest, ExternalCallIsOnlyLogged)
{
    LogCapture log;
    Run("ExternalCall", { String("alert('hi')") });
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("External Call: alert('hi')", log.Entries()[0].message);
    // The entry carries the engine's kLog, not the kScriptingLog that a script's own log line
    // gets.
    EXPECT_EQ(kLog, log.Entries()[0].mode);
}

TEST_F(ApplicationCallsTest, LogWriterPrintsTheTextAsItIsAndNullNothing)
{
    testing::internal::CaptureStdout();
    Run("WriteToLog", { String("no newline \xC3\xBC") });
    Run("WriteToLog", { nullptr });
    // The percent signs show that the text is not treated as a format string. The bar directly
    // after the first text shows that no newline was added and that the null write printed
    // nothing. The two escaped bytes above are one UTF-8 character and must come through
    // unchanged.
    Run("WriteToLog", { String("|%s%d") });
    EXPECT_EQ("no newline \xC3\xBC|%s%d", testing::internal::GetCapturedStdout());
}

TEST_F(ApplicationCallsTest, ScreenshotRequestsStayInTheDocumentsFolder)
{
    SetDocumentsFolder("/tmp/vorna-docs");
    struct Case
    {
        const char* name;
        int factor;
        const char* path;
        int storedFactor;
    };
    // The factor is held between 0 and 16: 20 is stored as 16 and -3 as 0. Paths are judged by
    // their parts, so "..png" is an ordinary file name, while "a/../../x.png" climbs out of the
    // folder and "a/.." names the folder itself; both are refused.
    const Case cases[] = {
        { "shot.png", 20, "/tmp/vorna-docs/shot.png", 16 },
        { "shot.png", -3, "/tmp/vorna-docs/shot.png", 0 },
        { "sub/shot.png", 2, "/tmp/vorna-docs/sub/shot.png", 2 },
        { "..png", 1, "/tmp/vorna-docs/..png", 1 },
        { "../x.png", 1, nullptr, 0 },
        { "a/../../x.png", 1, nullptr, 0 },
        { "a/..", 1, nullptr, 0 },
        { "..", 1, nullptr, 0 },
    };
    for (const Case& c : cases)
    {
        // Without this, the request from the row before would still be pending and a refused name
        // would look accepted.
        ClearScreenshotRequest();
        LogCapture log;
        int factor = c.factor;
        Run("Capture", { String(c.name), &factor });
        // A null path marks a name that must be refused: nothing is requested and one entry is
        // logged.
        if (c.path == nullptr)
        {
            EXPECT_FALSE(IsScreenshotRequested()) << c.name;
            EXPECT_EQ(1u, log.Entries().size()) << c.name;
            continue;
        }
        EXPECT_TRUE(IsScreenshotRequested()) << c.name;
        EXPECT_EQ(c.path, GetScreenshotRequestPath());
        EXPECT_EQ(c.storedFactor, GetScreenshotRequestSuperSize()) << c.name;
        EXPECT_TRUE(log.Entries().empty()) << c.name;
    }
    // A second request replaces the first, and a refused one leaves the pending request as it was.
    int factor = 0;
    Run("Capture", { String("first.png"), &factor });
    Run("Capture", { String("second.png"), &factor });
    EXPECT_EQ("/tmp/vorna-docs/second.png", GetScreenshotRequestPath());
    Run("Capture", { String("../escape.png"), &factor });
    EXPECT_EQ("/tmp/vorna-docs/second.png", GetScreenshotRequestPath());
}

TEST_F(ApplicationCallsTest, TargetFrameRateAndLoadingPriorityRoundTrip)
{
    // Frame rate and loading priority belong to the running engine, so both are saved here and set
    // back through the same script calls.
    int before = GetTargetFrameRate();
    int rate = 30;
    EXPECT_EQ("30", Run("FrameRate", { &rate }));
    rate = before;
    Run("FrameRate", { &rate });
    int priorityBefore = GetPreloadManager().GetLoadingPriority();
    for (int priority : { 0, 4, 2 })
        EXPECT_EQ(std::to_string(priority), Run("Priority", { &priority }));
    Run("Priority", { &priorityBefore });
}

TEST_F(ApplicationCallsTest, UserAuthorizationOfNothingIsGrantedAndAReplyClearsTheRequest)
{
    int none = 0;
    EXPECT_EQ("true", Run("Authorized", { &none }));
    EXPECT_EQ("AsyncOperation", Run("Request", { &none }));
    EXPECT_EQ("0", Run("RequestMode", {}));
    // Nothing was asked for, so the mode is already 0. A refusing reply at this point has to leave
    // it there.
    bool reply = false;
    Run("Reply", { &reply });
    EXPECT_EQ("0", Run("RequestMode", {}));
}

TEST_F(ApplicationCallsTest, LogCallbackRunsOnTheMainThreadAndWhenThreadedOnOthers)
{
    struct Case
    {
        bool threaded;
        const char* received;
    };
    // Each line reads as log type, then text: 3 for LogString and 0 for ErrorString. An unthreaded
    // listener misses the worker's line; a threaded one gets it, marked as coming from another
    // thread.
    const Case cases[] = {
        { false, "3|main line" },
        { true, "3|main line\n0|worker line|other thread" },
    };
    for (const Case& c : cases)
    {
        MonoBoolean threaded = c.threaded;
        Run("ListenToLog", { &threaded });
        LogString("main line");
        std::thread worker([] { ErrorString("worker line"); });
        // Joining before StopListening means that the worker has finished logging while the
        // listener is still set, which also fixes the order of the lines.
        worker.join();
        Run("StopListening", {});
        EXPECT_EQ(c.received, Run("ReceivedLines", {})) << c.threaded;
    }
    MonoBoolean unthreaded = 0;
    // Listening again and stopping at once has to leave an empty list: neither the lines from the
    // loop nor the one logged afterwards may show up.
    Run("ListenToLog", { &unthreaded });
    Run("StopListening", {});
    LogString("after");
    EXPECT_EQ("", Run("ReceivedLines", {}));
}

// The script runtime's crash handlers are taken off in the child, so the signal itself is seen.
void CommitSuicideWithDefaultHandlers(int mode)
{
    signal(SIGSEGV, SIG_DFL);
    signal(SIGABRT, SIG_DFL);
    Application_CUSTOM_CommitSuicide(mode);
}

TEST(ApplicationCommitSuicide, EachModeEndsTheProcessItsOwnWay)
{
    // EXPECT_EXIT runs its statement in a child process, so neither the crash nor the replaced
    // signal handlers reach the test run itself.
    EXPECT_EXIT(CommitSuicideWithDefaultHandlers(0), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EXIT(CommitSuicideWithDefaultHandlers(2), testing::KilledBySignal(SIGABRT), "");
}

TEST_F(ApplicationCallsTest, CommitSuicideModeOneLogsAFatalErrorAndOthersNothing)
{
    LogCapture log;
    // Mode 1 logs and returns, so it can be called in this process, unlike modes 0 and 2.
    Application_CUSTOM_CommitSuicide(1);
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("Intentionally caused fatal error", log.Entries()[0].message);
    EXPECT_EQ(kGraveError, log.Entries()[0].mode);
    Application_CUSTOM_CommitSuicide(3);
    Application_CUSTOM_CommitSuicide(-1);
    // Still the single entry from mode 1, so modes 3 and -1 returned without logging.
    EXPECT_EQ(1u, log.Entries().size());
}
} // namespace
