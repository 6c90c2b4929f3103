/*
 * Holds at most one pending screenshot request, a path and a super-size factor, in statics guarded
 * by one mutex. QueueScreenshot checks and stores it, the getters hand out copies, and
 * ClearScreenshotRequest empties it. Nothing here takes the picture.
 */
#include "Runtime/Misc/CaptureScreenshot.h"

#include <algorithm>
#include <mutex>

#include "Platform/System/SystemFolders.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
const int kMaxSuperSize = 16;

std::mutex s_RequestMutex;
// An empty path is the mark for no request; the factor alone does not tell.
std::string s_RequestPath;
int s_RequestSuperSize = 0;

bool HasParentComponent(const std::string& name)
{
    size_t start = 0;
    // The name is split at '/' and whole components are compared: "a/../b" is refused, "a..b"
    // passes.
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

bool QueueScreenshot(const std::string& fileName, int superSize)
{
    if (HasParentComponent(fileName))
    {
        ErrorString("Screenshot file name '" + fileName + "' may not leave the documents folder.");
        return false;
    }
    std::string documents = GetDocumentsFolder();
    if (documents.empty())
    {
        ErrorString("Screenshot '" + fileName + "' not taken: there is no documents folder.");
        return false;
    }
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    s_RequestPath = AppendPathName(documents, fileName);
    // Clamped to 0..kMaxSuperSize: -3 becomes 0, 20 becomes 16.
    s_RequestSuperSize = std::min(std::max(superSize, 0), kMaxSuperSize);
    return true;
}

bool IsScreenshotRequested()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return !s_RequestPath.empty();
}

std::string GetScreenshotRequestPath()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return s_RequestPath;
}

int GetScreenshotRequestSuperSize()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return s_RequestSuperSize;
}

void ClearScreenshotRequest()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    s_RequestPath.clear();
    s_RequestSuperSize = 0;
}
