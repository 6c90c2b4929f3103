#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

bool IsAbsoluteFilePath(const std::string& path);

// Relative paths resolve against this folder (the data folder once the engine has started).
std::string GetCurrentDirectory();
void SetCurrentDirectory(const std::string& path);
std::string PathToAbsolutePath(const std::string& path);

// These read regular files only. 0 when the file cannot be opened.
int64_t GetFileLength(const std::string& path);
// On failure *error, when given, says why.
bool ReadStringFromFile(std::string* data, const std::string& path, std::string* error = nullptr);
// The first length bytes of the file; false when it is shorter. The flag is not used.
bool ReadFromFile(const std::string& path, void* buffer, int flag, size_t length);
// Creates or truncates the file; false when it cannot be written or closed.
bool WriteBytesToFile(const void* data, size_t length, const std::string& path);

bool IsFileCreated(const std::string& path);
bool IsDirectoryCreated(const std::string& path);
bool CreateDirectory(const std::string& path);
// Creates the folder and every missing parent; true when the folder exists afterwards.
bool CreateDirectoryRecursive(const std::string& path);
// A file, or a folder with everything in it.
bool DeleteFileOrDirectory(const std::string& path);

// Names folder listings skip: empty, leading '.', "cvs", trailing '~', trailing ".tmp".
bool IsIgnoredFileName(const char* name);
// Adds the path of every entry that is not ignored, joined to the given path.
bool GetFolderContentsAtPath(const std::string& path, std::set<std::string>& paths);
// Whether some file at or under the path is locked by another user of it.
bool IsFileOrDirectoryInUse(const std::string& path);

std::string GetDataFolder();
std::string GetStreamingAssetsFolder();
// Created on demand; empty when the OS has no such folder or it cannot be made.
std::string GetTemporaryCacheFolder();
std::string GetPersistentDataFolder();
// Why the persistent-data folder named by the settings cannot be made, empty when it can.
std::string PersistentDataFolderFailure();
