#include "support/hang_watchdog.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QThreadPool>

#include <memory>

namespace {

// What a test left queued (a coroutine's resumption, a closed bloc's
// deleteLater) runs at its end, not inside some later test, and nothing is
// left over to be reported as a leak at exit.
class PostedEventsAtTestEnd : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// The vendor's hosts the app reaches besides the account's site default to
// Atlassian's own; in tests they are a loopback port nobody listens on, so a
// test that forgets to point one at the fake fails fast and nothing leaves
// the machine. A test that needs one sets its own.
void keepVendorHostsOnTheMachine()
{
    for (const char *name : {"TRELLIQ_ASSETS_GATEWAY_URL", "TRELLIQ_ASSETS_MEDIA_URL", "TRELLIQ_FORMS_GATEWAY_URL"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "https://127.0.0.1:9");
}

// LeakSanitizer checks for leaks as the process exits, stopping every thread
// first; a thread that starts or ends meanwhile (an idle pool thread whose
// expiry comes due) can crash its tracer. So the workers that tests started
// through the global pool (answers parsed, states released off the main
// thread) finish and their threads are joined before main returns, and what
// they posted back is delivered.
void stopWorkerThreads()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every test binary runs with a real Qt application object on the offscreen
// platform, so network replies, timers and QML all run on a real event loop.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    keepVendorHostsOnTheMachine();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TrelliqTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TrelliqTests"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new PostedEventsAtTestEnd);
    // Well before CTest's two minutes, so that its log shows where a hung test waits.
    auto watchdog = std::make_unique<testing_support::HangWatchdog>(std::chrono::seconds(90));
    listeners.Append(watchdog.get());
    const int result = RUN_ALL_TESTS();
    // Its thread ends before the leak checker runs at exit.
    listeners.Release(watchdog.get());
    watchdog.reset();
    stopWorkerThreads();
    return result;
}
