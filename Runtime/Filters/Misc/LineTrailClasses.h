#pragma once

// Registers LineRenderer and TrailRenderer with the class registry.
void RegisterLineTrailClasses();
