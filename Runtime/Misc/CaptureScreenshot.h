#pragma once

#include <string>

// The one pending screenshot request: the file in the documents folder and the super-size factor.
// A new request replaces a pending one. A name with a ".." component, or no documents folder, is
// refused (logged) and leaves the request as it was; the result says whether it was queued.
bool QueueScreenshot(const std::string& fileName, int superSize);
bool IsScreenshotRequested();
// The pending full path (empty when none) and factor (0..16).
std::string GetScreenshotRequestPath();
int GetScreenshotRequestSuperSize();
void ClearScreenshotRequest();
