#pragma once

// Registers PreloadData and the preload tests' stand-in classes, then initialises the registry
// (once per test binary).
void InitializePreloadTestClasses();
