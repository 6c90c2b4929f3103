#pragma once

// Registers the engine classes the data tool can create; call Object::InitializeAllClasses after.
void RegisterToolClasses();
