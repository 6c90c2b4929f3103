#pragma once

#include <initializer_list>
#include <string>

#include "Runtime/Mono/MonoTypes.h"

class MonoManager;

// The script runtime of the test binary: started once, before the first test, with the internal
// calls of the engine API registered and the engine API and the test probes loaded. The current
// directory holds "Managed" with both assemblies.
namespace ExportGeneratedTestSupport
{
MonoManager& Manager();
MonoImage* EngineImage();
MonoImage* ProbeImage();
// Probes in namespaces of the engine API, in an assembly of their own so that they can share
// the engine API's class names; loaded on first use.
MonoImage* ListProbeImage();
MonoClass* ProbeClass(const char* name);
MonoClass* EngineClass(const char* name);

// Runs a static method of ExportGeneratedTests.Driver; a thrown exception fails the test.
// Arguments as the runtime takes them: a reference itself, a pointer to a value.
MonoObject* CallDriver(const char* method, std::initializer_list<void*> arguments = {});
// The driver's string result as UTF-8 ("<null>" for null).
std::string CallDriverForString(const char* method, std::initializer_list<void*> arguments = {});
std::string ToUtf8(MonoObject* text);

// Writes the wrapper's instance-ID field; the native pointer is left as it is.
void SetWrapperInstanceID(MonoObject* wrapper, int instanceID);
}
