/*
 * Collects log messages while a test runs. The constructor publishes the instance in a static
 * atomic pointer and registers Record as the log callback; Record finds the instance through that
 * pointer and appends under the mutex that the readers take too. There is a single slot, so one
 * recorder should be alive at a time: a second would take the slot over, and destroying either
 * clears it.
 */
#pragma once

#include "Runtime/Utilities/LogAssert.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Records every logged message (from any thread) through the script log callback while alive.
class LogRecorder
{
public:
    struct Entry
    {
        std::string message;
        LogType type;
    };

    LogRecorder()
    {
        ResetLogRepeats();
        // Stored before the callback is registered, so that a message arriving at once already
        // finds its recorder.
        Current().store(this);
        SetScriptLogCallback(&LogRecorder::Record, true);
    }
    ~LogRecorder()
    {
        SetScriptLogCallback(nullptr, false);
        Current().store(nullptr);
    }

    std::vector<Entry> Entries()
    {
        // The entries are returned as a copy, so the caller can walk them without the lock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Entries;
    }
    size_t Count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        size_t count = 0;
        // Counts entries that contain the text; an entry holding it twice still adds one.
        for (const Entry& entry : m_Entries)
            count += entry.message.find(text) != std::string::npos;
        return count;
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Entries.size();
    }

private:
    static std::atomic<LogRecorder*>& Current()
    {
        static std::atomic<LogRecorder*> current{nullptr};
        return current;
    }
    static void Record(const std::string& message, const std::string&, LogType type)
    {
        LogRecorder* recorder = Current().load();
        if (recorder == nullptr)
            return;
        std::lock_guard<std::mutex> lock(recorder->m_Mutex);
        recorder->m_Entries.push_back(Entry{message, type});
    }

    std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};
