#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace testing_support {

/// Prints the main thread's stack when one test has run for longer than `limit`,
/// so that a test that hangs says where before CTest's timeout kills it and all
/// that is left is its name. Only a report: the test goes on running.
class HangWatchdog : public ::testing::EmptyTestEventListener
{
public:
    explicit HangWatchdog(std::chrono::seconds limit);
    ~HangWatchdog() override;
    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;

    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;

private:
    void watch();

    const std::chrono::seconds m_limit;
    const pthread_t m_mainThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_running;
    std::uint64_t m_started = 0;
    bool m_stopping = false;
    // Last: it starts watching once the members above are set.
    std::thread m_thread;
};

} // namespace testing_support
