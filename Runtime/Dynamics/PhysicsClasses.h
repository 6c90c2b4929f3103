#pragma once

// Hands the physics classes to the class registration.
void RegisterPhysicsClasses();
