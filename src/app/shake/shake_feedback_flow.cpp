/*
 * Runs a screenshot-and-feedback coroutine for a shake, entirely through the supplied hooks.
 * onPhoneShake decides whether a flow may start and owns the open flag and the ended count; run
 * does the steps and gives up by returning or throwing.
 */
#include "app/shake/shake_feedback_flow.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <exception>

Q_LOGGING_CATEGORY(lcShake, "trelliq.shake")

ShakeFeedbackFlow::ShakeFeedbackFlow(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

QCoro::Task<> ShakeFeedbackFlow::onPhoneShake()
{
    bool enabled = true;
    try {
        if (m_hooks.isEnabled)
            enabled = co_await m_hooks.isEnabled();
    } catch (const std::exception &) {
        enabled = true;
    }
    // Tested after the await, since another flow may have opened while the setting was read;
    // nothing suspends between this test and setting the flag.
    if (m_isFeedbackOpen || !enabled) {
        ++m_endedFlows;
        co_return;
    }
    m_isFeedbackOpen = true;
    try {
        co_await run();
    } catch (const std::exception &error) {
        qCDebug(lcShake) << "shake feedback dropped:" << error.what();
    }
    // Cleared on every way out, so one failed screenshot does not switch
    // shake-to-report off until the app restarts.
    m_isFeedbackOpen = false;
    ++m_endedFlows;
}

QCoro::Task<> ShakeFeedbackFlow::run()
{
    // The number is 0 to 99, so names recur and Truncate replaces the older screenshot.
    const QString path = co_await m_hooks.cacheDirectory() + QStringLiteral("/screenshot_file")
        + QString::number(QRandomGenerator::global()->bounded(100)) + QStringLiteral(".png");
    const QByteArray png = co_await m_hooks.takeScreenshot();
    if (png.isEmpty()) {
        qCDebug(lcShake) << "no screenshot";
        co_return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()) {
        qCDebug(lcShake) << "screenshot not written:" << file.errorString();
        co_return;
    }
    // Flushes buffered bytes before the page gets the path.
    file.close();
    co_await m_hooks.openFeedback(path);
}
