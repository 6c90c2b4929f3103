#pragma once

// Marks a wait during which the calling thread touches no script object, so that the script
// runtime may collect without it; where the runtime stops threads only at points they offer, a
// thread that waits unmarked for another thread can stop a collection for good.
class BlockingWait
{
public:
    // enter is given a place in the waiting thread's stack that outlives the wait and returns
    // what leave is given back.
    typedef void* (*EnterFunction)(void* stackMarker);
    typedef void (*LeaveFunction)(void* cookie, void* stackMarker);
    // A null enter function ends the marking.
    static void SetHooks(EnterFunction enter, LeaveFunction leave);

    BlockingWait();
    ~BlockingWait();
    BlockingWait(const BlockingWait&) = delete;
    BlockingWait& operator=(const BlockingWait&) = delete;

private:
    void* m_Cookie;
    LeaveFunction m_Leave;
};
