// Runs the managed test runner inside the engine's script runtime.
// Usage: VornaManagedTestHost MANAGED_DIR RUNNER.exe [runner arguments...]
#include <stdio.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UITextInput.h"
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
// Keeps the bound names until the process ends. Set nodes do not move when others are added, so a
// c_str() taken from one stays valid.
std::set<std::string> s_BoundNames;

// Tests name internal calls whose recorders replace the engine's binding of the name.
void RecordedCalls_Bind(MonoString* name, void* function)
{
    if (name == NULL || function == NULL)
        return;
    char* utf8 = mono_string_to_utf8(name);
    // A name bound a second time finds the string already kept, and the later recorder is
    // registered under it.
    const std::string& kept = *s_BoundNames.insert(utf8).first;
    mono_free(utf8);
    mono_add_internal_call(kept.c_str(), function);
}

// The pointer goes through untouched. The managed declaration alone decides that an address comes
// back as an object; RecordedCalls_AddressOf does the same the other way round.
MonoObject* RecordedCalls_ObjectAt(MonoObject* address)
{
    return address;
}

MonoObject* RecordedCalls_AddressOf(MonoObject* value)
{
    return value;
}

// The control-ID list records of GUI owners for tests that run GUI calls: they live to the end.
struct GUIListRecords
{
    std::vector<IDListRecord*> records;
    // A record only points to its IDList, so the list is deleted first, while the record can still
    // be read.
    ~GUIListRecords()
    {
        for (IDListRecord* record : records)
        {
            delete record->controlIDs;
            delete record;
        }
    }
};

void* RecordedCalls_NewGUIList()
{
    // Made on the first call and destroyed at process exit, after main has shut the script runtime
    // down, so managed code can hold the returned pointers for its whole run.
    static GUIListRecords s_Lists;
    s_Lists.records.push_back(new IDListRecord { new IDList(), 0 });
    return s_Lists.records.back();
}

void DeliverPosted()
{
    // With a timeout of 0 each pass handles one ready source and returns; the loop ends at the
    // first pass that finds none. A source posted by a handler is therefore delivered too.
    while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
    {
    }
}

void KeyboardControl_Type(MonoString* text)
{
    char* utf8 = mono_string_to_utf8(text);
    PostKeyboardText(utf8);
    mono_free(utf8);
    // Delivered before returning, so the managed test can check the effect right after its call.
    DeliverPosted();
}

void KeyboardControl_Return()
{
    PostKeyboardReturn();
    DeliverPosted();
}

MonoString* KeyboardControl_Settings()
{
    // The cast gives NULL both for no first responder and for one that is no text input, and the
    // answer is then an empty string. Otherwise it reads like "type 0, autocorrection 1, secure
    // 0".
    const UITextInputView* input = dynamic_cast<const UITextInputView*>(CurrentFirstResponder());
    std::string settings;
    if (input)
        settings = "type " + std::to_string(input->keyboardType()) + ", autocorrection " +
                   std::to_string(input->autocorrectionType()) + ", secure " + std::to_string(input->isSecureTextEntry());
    return mono_string_new(mono_domain_get(), settings.c_str());
}

void KeyboardControl_Reset()
{
    // The delegate goes first, while the UIKit state it was used with is still there.
    DestroyKeyboardDelegateForTests();
    ResetUIKitForTests();
}

// The names must match the managed namespace, class and method exactly. They carry no signature,
// so a changed parameter list has to be changed on both sides. Runs after the runtime is up and
// before the runner starts.
void RegisterRecordedCalls()
{
    mono_add_internal_call("VornaTest.KeyboardControl::Type", reinterpret_cast<const void*>(&KeyboardControl_Type));
    mono_add_internal_call("VornaTest.KeyboardControl::Return", reinterpret_cast<const void*>(&KeyboardControl_Return));
    mono_add_internal_call("VornaTest.KeyboardControl::Settings", reinterpret_cast<const void*>(&KeyboardControl_Settings));
    mono_add_internal_call("VornaTest.KeyboardControl::Reset", reinterpret_cast<const void*>(&KeyboardControl_Reset));
    mono_add_internal_call("VornaTest.RecordedCalls::NewGUIList", reinterpret_cast<const void*>(&RecordedCalls_NewGUIList));
    mono_add_internal_call("VornaTest.RecordedCalls::Bind", reinterpret_cast<const void*>(&RecordedCalls_Bind));
    mono_add_internal_call("VornaTest.RecordedCalls::ObjectAt", reinterpret_cast<const void*>(&RecordedCalls_ObjectAt));
    mono_add_internal_call("VornaTest.RecordedCalls::AddressOf", reinterpret_cast<const void*>(&RecordedCalls_AddressOf));
}
}

// Returns 2 for bad usage or a runner that does not load, 1 when the runtime does not start, and
// otherwise the runner's own status. With "host DIR R.exe -x" argc is 4, so the runner gets two
// arguments, R.exe and -x.
int main(int argc, char** argv)
{
    if (argc < 3)
    {
        fprintf(stderr, "usage: VornaManagedTestHost MANAGED_DIR RUNNER.exe [runner arguments...]\n");
        return 2;
    }
    std::vector<std::string> searchPaths(1, argv[1]);
    InstallInternalCallRegistration();
    if (!InitializeScriptRuntime(searchPaths, argv[1]))
    {
        printf("   mono intialization failed\n");
        return 1;
    }
    RegisterRecordedCalls();
    // The GUI state the GUI natives work on, as the engine's start makes it.
    CreateGUIEventManager();
    GUIClip::CreateState();
    MonoDomain* domain = mono_get_root_domain();
    MonoAssembly* runner = mono_domain_assembly_open(domain, argv[2]);
    if (runner == NULL)
    {
        fprintf(stderr, "cannot load %s\n", argv[2]);
        CleanupScriptRuntime();
        return 2;
    }
    // The runner sees its own path as the first argument, as under the system's mono.
    int status = mono_jit_exec(domain, runner, argc - 2, argv + 2);
    // Written out before the teardown, so the test results are not lost if a later step ends the
    // process.
    fflush(stdout);
    // Taken down in the reverse order of the setup: clip state, event manager, then the runtime.
    GUIClip::DestroyState();
    DestroyGUIEventManager();
    CleanupScriptRuntime();
    return status;
}
