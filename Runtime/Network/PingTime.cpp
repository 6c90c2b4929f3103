/*
 * Locks a ping record's own mutex around each access and counts its holders.
 */
#include "Runtime/Network/PingTime.h"

int PingTime::GetTime()
{
    Mutex::AutoLock lock(mutex);
    return time;
}

bool PingTime::IsDone()
{
    Mutex::AutoLock lock(mutex);
    return done;
}

std::string PingTime::GetIP()
{
    Mutex::AutoLock lock(mutex);
    return address;
}

void PingTime::SetResult(int milliseconds, bool finished)
{
    Mutex::AutoLock lock(mutex);
    time = milliseconds;
    done = finished;
}

void PingTime::Retain()
{
    Mutex::AutoLock lock(mutex);
    ++references;
}

void PingTime::Release(PingTime* ping)
{
    if (ping == nullptr)
        return;
    bool last;
    {
        Mutex::AutoLock lock(ping->mutex);
        last = --ping->references == 0;
    }
    // The delete waits until the lock is gone, because the mutex is part of the record and must
    // not be destroyed while held.
    if (last)
        delete ping;
}
