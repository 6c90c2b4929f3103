#pragma once

// Installs every non-graphics hook that the script layer and the scene operations need: the
// game-object utilities' script hooks, the destruction of the script object services, the
// coroutine wait for downloads and the internal-call registration. Call it once at start-up,
// before InitializeScriptRuntime: the runtime registers the internal calls while it starts, so an
// installation after it misses them.
void InstallEngineServiceHooks();
// Registers every internal call of the engine API (once per process); the script runtime's
// start-up runs it.
void RegisterAllInternalCallsFromExport();
