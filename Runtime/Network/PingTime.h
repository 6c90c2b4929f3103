#pragma once

#include "Runtime/Threads/Base/Mutex.h"

#include <string>

// One ping, shared by the script object, the manager's queue and the ping thread; every field is
// read and written under the record's mutex.
struct PingTime
{
    explicit PingTime(const std::string& ip) : address(ip) {}

    int GetTime();
    bool IsDone();
    std::string GetIP();
    void SetResult(int milliseconds, bool finished);
    void Retain();
    // Frees the record when the last reference goes.
    static void Release(PingTime* ping);

    Mutex mutex;
    int time = -1;
    bool done = false;
    std::string address;
    int references = 1;
};
