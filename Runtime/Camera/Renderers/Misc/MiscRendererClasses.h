#pragma once

// Registers the line, trail and cloth renderers with the class registry.
void RegisterMiscRendererClasses();
