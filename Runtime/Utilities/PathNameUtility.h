#pragma once

#include <cstddef>
#include <string>

// Path names use '/' as the only separator.

// a and b joined with exactly one '/' between them.
std::string AppendPathName(const std::string& a, const std::string& b);
std::string AppendPathNameExtension(const std::string& name, const std::string& extension);

// The text after the last '.' of the last component, or empty.
std::string GetPathNameExtension(const std::string& path);
const char* GetPathNameExtension(const char* path, size_t length);
std::string DeletePathNameExtension(const std::string& path);

std::string GetLastPathNameComponent(const std::string& path);
const char* GetLastPathNameComponent(const char* path, size_t length);
// The text before the last '/', or empty.
std::string DeleteLastPathNameComponent(const std::string& path);

void ConvertSeparatorsToUnix(std::string& path);

// Without "." components and repeated or trailing slashes; ".." is kept for the file system
// to resolve (through a link it is not the textual parent). "" and "." give ".".
std::string RemoveDotPathNameComponents(const std::string& path);

// Ignoring ASCII case: folder is path itself or one of its leading folders.
bool StartsWithPath(const std::string& path, const std::string& folder);
