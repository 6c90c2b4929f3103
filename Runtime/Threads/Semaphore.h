#pragma once

#include <semaphore.h>

// A kernel counting semaphore, created with a count of 0.
class Semaphore
{
public:
    Semaphore();
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    void Signal();
    void WaitForSignal();

private:
    sem_t m_Semaphore;
    bool m_Created;
};
