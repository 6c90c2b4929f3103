#pragma once

#include <string>

// The shader tag registry: tag names and values as integer ids, case-insensitively.
namespace Lumaform
{
// The id of the entry that matches ignoring case, or a new id (0, 1, 2, ... in order of first use).
int GetShaderTagID(const std::string& tag);
// The spelling first registered for the id, or "<unknown tag>".
std::string GetShaderTagName(int id);
// Empties the registry (shader-system shutdown).
void CleanupShaderTags();
}
