#pragma once

// Destroys the loaded assets that no scene object, manager, asset bundle, DontSave object or
// (with script references) script object reaches, then closes the files that hold nothing.
// Main thread.
void UnloadUnusedAssets(bool includeScriptReferences);
