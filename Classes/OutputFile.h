#pragma once

#include <string>

// A path typed by the user, taken relative to the process's working folder: absolute, and
// through the file system's own names where the path, or its folder, exists.
std::string AbsolutePathFromWorkingFolder(const std::string& path);

// Whether a file the player writes at the end can go there: its folder exists, is a folder and
// can be written into, and the path is a regular file or nothing. False with the reason.
bool CheckOutputFilePath(const std::string& path, std::string* reason);

// A new empty temporary file in the folder of path, open for writing; -1 with the reason.
int CreateTemporaryBeside(const std::string& path, std::string* temporary, std::string* reason);

// Renames the temporary file to path when path is a regular file or nothing; otherwise, or when
// the rename fails, removes the temporary file. False with the reason.
bool ReplaceWithTemporary(const std::string& temporary, const std::string& path, std::string* reason);
