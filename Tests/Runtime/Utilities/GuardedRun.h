#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs the body in a child process that is killed after the given seconds, so a body that blocks
// or reads without end fails the test instead of hanging it. Failures inside the body are printed
// by the child and fail the test here. Only for processes without other threads.
inline void ExpectInGuardedChild(const std::function<void()>& body, unsigned seconds = 10)
{
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        alarm(seconds);
        const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int before = result->total_part_count();
        body();
        bool failed = false;
        for (int i = before; i < result->total_part_count(); ++i)
            failed = failed || result->GetTestPartResult(i).failed();
        fflush(stdout);
        fflush(stderr);
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "still running after " << seconds << " s";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// While it lives, opens the writing end of a FIFO once the given seconds have passed, so a reader
// blocked opening it goes on (and reads nothing); Fired() tells whether that was needed.
class FifoWatchdog
{
public:
    FifoWatchdog(const std::string& fifo, double seconds)
        : m_Thread([this, fifo, seconds] {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (m_Done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_Finished; }))
                return;
            m_Fired = true;
            int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                close(fd);
        })
    {
    }
    ~FifoWatchdog() { Finish(); }
    bool Fired()
    {
        Finish();
        return m_Fired;
    }

private:
    void Finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Finished = true;
        }
        m_Done.notify_all();
        if (m_Thread.joinable())
            m_Thread.join();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Done;
    bool m_Finished = false;
    bool m_Fired = false;
    std::thread m_Thread;
};

// While it lives, ends the test program with the message (what did not end, and within how long)
// once the given seconds have passed: a wait that never ends fails the test instead of hanging it
// where no child process can run the body (the script runtime's threads).
class HangWatchdog
{
public:
    HangWatchdog(const std::string& what, int seconds)
        : m_Thread([this, what, seconds] {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (m_Done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_Finished; }))
                return;
            fprintf(stderr, "%s did not end within %d s\n", what.c_str(), seconds);
            fflush(stderr);
            _exit(1);
        })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Finished = true;
        }
        m_Done.notify_all();
        m_Thread.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    std::mutex m_Mutex;
    std::condition_variable m_Done;
    bool m_Finished = false;
    std::thread m_Thread;
};
