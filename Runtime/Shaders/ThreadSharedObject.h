#pragma once

// Marks a class whose objects are never copied.
class NonCopyable
{
public:
    NonCopyable() {}
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

// Shared by reference counting; the count starts at 1 and changes atomically from any thread.
class ThreadSharedObject : public NonCopyable
{
public:
    ThreadSharedObject() : m_RefCount(1) {}
    virtual ~ThreadSharedObject() {}

    void AddRef() { __atomic_add_fetch(&m_RefCount, 1, __ATOMIC_SEQ_CST); }
    // Deletes the object when the count reaches 0.
    void Release()
    {
        if (__atomic_sub_fetch(&m_RefCount, 1, __ATOMIC_SEQ_CST) == 0)
            delete this;
    }
    int GetRefCount() const { return __atomic_load_n(&m_RefCount, __ATOMIC_SEQ_CST); }

private:
    int m_RefCount;
};
