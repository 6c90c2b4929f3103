#pragma once

// Registers the substance archive and the procedural material and texture with the class registry.
void RegisterProceduralClasses();
