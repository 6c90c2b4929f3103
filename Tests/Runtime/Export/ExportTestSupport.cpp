/*
 * Builds the script environment the export tests run in and records log messages for them. A
 * file-level initializer hands the frame environment the test assembly, the class registrations,
 * the engine service hooks and the internal calls, so it takes effect before any test body runs.
 * CallEngine then invokes static methods of the scripts' Engine class. The log hook is a plain
 * function without an instance, so every LogCapture reads and writes the same file-level vector.
 */
#include "Tests/Runtime/Export/ExportTestSupport.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

#include <vector>

#include "Runtime/ScriptBindings/EngineServiceHooks.h"
#include "Runtime/Export/GameObjectBindings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
void RegisterExportTestClasses()
{
    RegisterClass_Camera();
    RegisterClass_BuildSettings();
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterObjectModelStandIns();
}

void EngineDestroy(MonoObject* target, float delay)
{
    DestroyObjectFromScripting(ScriptingWrapperToObject<Object>(target), delay);
}

void EngineDestroyImmediate(MonoObject* target)
{
    DestroyObjectFromScriptingImmediate(ScriptingWrapperToObject<Object>(target));
}

void RegisterExportTestCalls()
{
    ScriptTest::RegisterInternalCalls("ExportScripts.Engine", {
        { "Log", (const void*)&ScriptTest::LogEvent },
        { "Destroy", (const void*)&EngineDestroy },
        { "DestroyImmediate", (const void*)&EngineDestroyImmediate },
        { "CreateGameObject", (const void*)&GameObject_CUSTOM_Internal_CreateGameObject },
        { "AddComponentOfType", (const void*)&GameObject_CUSTOM_Internal_AddComponentWithType },
        { "AddComponentNamed", (const void*)&GameObject_CUSTOM_AddComponent },
        { "CreatePrimitive", (const void*)&GameObject_CUSTOM_CreatePrimitive },
    });
    RegisterObjectModelTestCalls();
}

// As the player does it: the hooks first, then the runtime, which registers the calls.
::testing::Environment* const s_ExportEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "ExportTestScripts.dll", "Tests/Runtime/Export/Managed", "ExportScripts" }, &RegisterExportTestClasses, &InstallEngineServiceHooks,
      &RegisterExportTestCalls });
} // namespace

namespace ExportTest
{
MonoObject* CallEngine(const char* method, void** arguments)
{
    return CallStaticMonoMethodOfClass(ScriptClass("Engine"), method, arguments);
}
} // namespace ExportTest

namespace
{
// Shared by all captures: constructing a second LogCapture empties what the first recorded, so
// keep one alive at a time.
std::vector<LogCapture::Entry> s_Captured;

void CaptureLogMessage(const std::string& message, std::string&, std::string&, int, std::string& file, int& line, int mode, int instanceID)
{
    s_Captured.push_back(LogCapture::Entry{ message, mode, instanceID, file, line });
}
} // namespace

LogCapture::LogCapture()
{
    // Entries outlive their capture, so the list is emptied before the hook goes in; otherwise
    // messages of an earlier capture would be counted again.
    s_Captured.clear();
    SetLogMessageHook(&CaptureLogMessage);
}

LogCapture::~LogCapture()
{
    // Removes the hook whichever capture installed it, so destroying an inner capture would also
    // stop an outer one.
    SetLogMessageHook(nullptr);
}

// Refers to the live list, which grows with each logged message and is emptied by the next
// capture.
const std::vector<LogCapture::Entry>& LogCapture::Entries() const
{
    return s_Captured;
}

// Returns copies, which stay valid when later messages are logged.
std::vector<LogCapture::Entry> LogCapture::Containing(const std::string& part) const
{
    std::vector<Entry> found;
    for (const Entry& entry : s_Captured)
    {
        if (entry.message.find(part) != std::string::npos)
            found.push_back(entry);
    }
    return found;
}
