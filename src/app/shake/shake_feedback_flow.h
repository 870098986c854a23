#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>

/// What a shake opens: a screenshot of the window and the feedback page with
/// it. At most one flow runs at a time; a flow that fails on the way (no
/// screenshot, no file, no page) is dropped quietly and the next shake may
/// start another.
class ShakeFeedbackFlow
{
public:
    struct Hooks
    {
        /// The active account's "shake to send feedback" setting; true when
        /// unset, without an account, or when it cannot be read.
        std::function<QCoro::Task<bool>()> isEnabled;
        /// The folder the screenshot file goes in (the app's cache folder).
        std::function<QCoro::Task<QString>()> cacheDirectory;
        /// The window as PNG bytes; empty when it cannot be taken.
        std::function<QCoro::Task<QByteArray>()> takeScreenshot;
        /// Opens the feedback page with the file; completes when it closes.
        std::function<QCoro::Task<>(const QString &screenshotPath)> openFeedback;
    };

    explicit ShakeFeedbackFlow(Hooks hooks);

    /// Runs the flow for one reported shake.
    QCoro::Task<> onPhoneShake();

    bool isFeedbackOpen() const { return m_isFeedbackOpen; }
    /// Shakes whose flow has ended, each way out counted.
    int endedFlows() const { return m_endedFlows; }

private:
    QCoro::Task<> run();

    Hooks m_hooks;
    bool m_isFeedbackOpen = false;
    int m_endedFlows = 0;
};
