#pragma once

#include <cstddef>
#include <string>

// Derives the fogged variant of a GLSL ES program by editing both sources in place.
// fogMode: 1 linear, 2 exponential, 3 exponential squared (any other mode computes no fog factor).
// False when either source cannot be patched; the sources may then be partly edited.
bool PatchShaderForFog(std::string& vertexSource, std::string& fragmentSource, int fogMode);

// Moves position past the next ';' and any '\r' or '\n' right after it; false at the end of the text.
bool SkipToNextStatement(const std::string& text, size_t& position);

// isArray (when given): the name is longer than 3 characters and ends with "[0]".
// The result is true when arraySize is above 1, else isArray.
bool IsUniformArray(const char* name, int nameLength, int arraySize, bool* isArray);
