/*
 * Wraps an unnamed POSIX semaphore and reports failures as error messages, since its methods
 * return nothing.
 */
#include "Runtime/Threads/Semaphore.h"

#include "Platform/System/BlockingWait.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <cerrno>

// Reads errno, so call it before anything else can overwrite the failed call's value.
static void ReportSemaphoreFailure(const char* operation)
{
    ErrorString(Format("Failed to %s a semaphore (errno:%d)\n", operation, errno));
}

Semaphore::Semaphore()
    : m_Created(sem_init(&m_Semaphore, 0, 0) == 0)
{
    if (!m_Created)
        ReportSemaphoreFailure("open");
}

Semaphore::~Semaphore()
{
    if (m_Created && sem_destroy(&m_Semaphore) != 0)
        ReportSemaphoreFailure("close");
}

void Semaphore::Signal()
{
    // No system call has failed at this point, so errno is set by hand for the report.
    if (!m_Created)
        errno = EINVAL;
    if (!m_Created || sem_post(&m_Semaphore) != 0)
        ReportSemaphoreFailure("post to");
}

void Semaphore::WaitForSignal()
{
    // The caller continues without having received a signal.
    if (!m_Created)
    {
        errno = EINVAL;
        ReportSemaphoreFailure("wait on");
        return;
    }
    int result;
    {
        BlockingWait wait;
        // A signal handler can interrupt sem_wait before it takes a count, so EINTR means wait
        // again.
        while ((result = sem_wait(&m_Semaphore)) != 0 && errno == EINTR)
        {
        }
    }
    if (result != 0)
        ReportSemaphoreFailure("wait on");
}
