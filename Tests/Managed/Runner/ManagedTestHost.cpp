// Runs the managed test runner inside the engine's script runtime.
// Usage: VornaManagedTestHost MANAGED_DIR RUNNER.exe [runner arguments...]
#include <stdio.h>

#include <string>
#include <vector>

#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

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
    fflush(stdout);
    CleanupScriptRuntime();
    return status;
}
