/*
 * Watches test runs from a second thread and prints the main thread's stack when a test exceeds
 * the limit. The listener callbacks record the running test under the mutex and wake watch(),
 * which times it. On a timeout watch() signals the main thread, whose handler prints the stack
 * from inside the stuck code.
 */
#include "support/hang_watchdog.h"

#include <csignal>
#include <cstdio>
#include <execinfo.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELLIQ_SANITIZER_STACKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TRELLIQ_SANITIZER_STACKS 1
#endif

#ifdef TRELLIQ_SANITIZER_STACKS
#include <sanitizer/common_interface_defs.h>
#endif

namespace testing_support {

namespace {

// Runs on the main thread, wherever it is stuck. glibc's unwinder steps out of
// the signal's frame (the sanitizers' frame-pointer one stops there); the
// sanitizers' symbolizer names our own functions as well, the plain printer
// gives addresses for addr2line.
void printStack(int)
{
    void *frames[64];
    const int count = backtrace(frames, 64);
#ifdef TRELLIQ_SANITIZER_STACKS
    char line[512];
    for (int i = 0; i < count; ++i) {
        __sanitizer_symbolize_pc(frames[i], "%p %F %L", line, sizeof line);
        std::fprintf(stderr, "    #%d %s\n", i, line);
    }
    std::fflush(stderr);
#else
    // Writes straight to the descriptor without allocating, which matters when the signal
    // interrupted malloc.
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
}

} // namespace

HangWatchdog::HangWatchdog(std::chrono::seconds limit)
    : m_limit(limit)
    , m_mainThread(pthread_self())
    , m_thread([this] { watch(); })
{
    std::signal(SIGUSR2, printStack);
}

HangWatchdog::~HangWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // The lock is released before the join, because watch() needs the mutex to wake and see the
    // flag.
    m_thread.join();
}

void HangWatchdog::OnTestStart(const ::testing::TestInfo &test)
{
    {
        const std::lock_guard lock(m_mutex);
        m_running = std::string(test.test_suite_name()) + '.' + test.name();
        // The count tells two runs apart even when the name is the same or one test ends and the
        // next starts before watch() wakes.
        ++m_started;
    }
    m_changed.notify_all();
}

void HangWatchdog::OnTestEnd(const ::testing::TestInfo &)
{
    {
        const std::lock_guard lock(m_mutex);
        m_running.clear();
    }
    m_changed.notify_all();
}

void HangWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_changed.wait(lock, [this] { return m_stopping || !m_running.empty(); });
        const std::uint64_t test = m_started;
        const auto moved = [&] { return m_stopping || m_started != test || m_running.empty(); };
        // True means the test ended, another began or the watchdog is stopping; false means the
        // limit passed with the same test running.
        if (m_changed.wait_for(lock, m_limit, moved))
            continue;
        std::fprintf(stderr, "%s has run for %lld s; where its main thread is:\n", m_running.c_str(),
                     static_cast<long long>(m_limit.count()));
        std::fflush(stderr);
        pthread_kill(m_mainThread, SIGUSR2);
        // Waits for that test to end, so each run is reported at most once.
        m_changed.wait(lock, moved);
    }
}

} // namespace testing_support
