#pragma once

// Registers the player's engine classes for the data tool; call Object::InitializeAllClasses after.
// Classes without a factory are known by name but cannot be built or dumped.
void RegisterToolClasses();
