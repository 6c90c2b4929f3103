#include "Platform/System/BlockingWait.h"

#include <atomic>
#include <cerrno>

namespace
{
std::atomic<BlockingWait::EnterFunction> s_Enter(nullptr);
std::atomic<BlockingWait::LeaveFunction> s_Leave(nullptr);
// Waits inside a wait (a lock taken while a wait is marked) leave the mark to the outermost.
thread_local int t_Depth = 0;
}

void BlockingWait::SetHooks(EnterFunction enter, LeaveFunction leave)
{
    // A wait that read the old enter function still reads a leave function to match it.
    if (leave != nullptr)
        s_Leave.store(leave, std::memory_order_relaxed);
    s_Enter.store(enter, std::memory_order_release);
}

BlockingWait::BlockingWait() : m_Cookie(nullptr), m_Leave(nullptr)
{
    if (t_Depth++ != 0)
        return;
    EnterFunction enter = s_Enter.load(std::memory_order_acquire);
    if (enter == nullptr)
        return;
    m_Leave = s_Leave.load(std::memory_order_relaxed);
    m_Cookie = enter(this);
}

BlockingWait::~BlockingWait()
{
    t_Depth--;
    if (m_Cookie == nullptr)
        return;
    int error = errno;
    m_Leave(m_Cookie, this);
    errno = error;
}
