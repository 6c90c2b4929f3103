#pragma once

#include <string>
#include <vector>

// Records the messages of the log sink with their mode and context object while alive.
class LogCapture
{
public:
    struct Entry
    {
        std::string message;
        int mode;
        int contextInstanceID;
        std::string file;
        int line;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const;
    // The entries whose text contains the part.
    std::vector<Entry> Containing(const std::string& part) const;
};
