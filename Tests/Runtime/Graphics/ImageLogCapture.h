/*
 * Keeps a list of log messages that a test can read back. The constructor empties the list and
 * sets the hook, Capture then appends an entry per message, and the destructor takes the hook
 * away.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Utilities/SourceLine.h"

// Records the log sink's messages with their source path (from the checkout's top) while alive.
class ImageLogCapture
{
public:
    struct Entry
    {
        std::string message;
        std::string file;
        int mode;
    };

    ImageLogCapture()
    {
        Entries().clear();
        SetLogMessageHook(&Capture);
    }
    ~ImageLogCapture() { SetLogMessageHook(nullptr); }

    static std::vector<Entry>& Entries()
    {
        // Static because the hook is a plain function without an object, so captures share this
        // one list and must not overlap.
        static std::vector<Entry> entries;
        return entries;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> m;
        for (const Entry& e : Entries())
            m.push_back(e.message);
        return m;
    }

private:
    static void Capture(const std::string& message, std::string&, std::string&, int, std::string& file, int&, int mode, int)
    {
        Entries().push_back(Entry{message, SourcePath(file), mode});
    }
};
