#pragma once

#include <string>

// Index of a keyword in the global keyword set; new names are numbered on first use. Once 64
// names exist a new name gets 64 or more and is not stored.
int GetShaderKeywordIndex(const std::string& name);

// Frees the keyword table; the next look-up builds it again with the built-in keywords.
void CleanupShaderKeywords();
