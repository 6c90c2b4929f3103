#pragma once

#include <set>
#include <string>
#include <vector>

// Older type names that data of a type may carry: a multimap from a type name to the names it
// converts to, filled at start-up.
void RegisterTypeNameConversion(const char* first, const char* second);
// The engine's own conversions, registered once by the persistent manager.
void RegisterTypeNameConversions();
// The names registered for first, in registration order.
std::vector<std::string> GetTypeNameConversions(const char* first);

// Older field names of a class's field, filled by the class registrations.
void RegisterFieldRename(const char* className, const char* oldName, const char* newName);
// The older names of (class, current field name); empty when none are registered.
std::set<std::string> GetFieldRenames(const char* className, const char* newName);

// Empties both registries (engine clean-up).
void ClearSerializedNameRegistries();
