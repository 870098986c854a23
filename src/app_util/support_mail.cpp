/*
 * Writes a description of the device, app and server, and hands it as a mail draft to the
 * platform's composer. contactSupportFunctionality() drives the flow: it checks that mail can be
 * sent, gathers the body, adds the attachments and awaits the composer. When there is no mail app
 * or the handover fails, offerAddress() gives the reason and a way to copy the address; when the
 * server version cannot be read, an error toast ends the flow. The work runs as coroutines, so
 * this object and the services it refers to must outlive a running task.
 */
#include "app_util/support_mail.h"

#include "core/clock/clock.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "platform/mail_composer.h"

#include <QStringList>

#include <exception>

// The five services are held by reference and not owned; the callbacks and descriptions are moved
// in.
SupportMail::SupportMail(Clock &clock, MailComposer &composer, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                         Translate translate, DeviceDescription device, App app, Site site)
    : m_clock(clock)
    , m_composer(composer)
    , m_navigator(navigator)
    , m_toasts(toasts)
    , m_dialogs(dialogs)
    , m_translate(std::move(translate))
    , m_device(std::move(device))
    , m_app(std::move(app))
    , m_site(std::move(site))
{
}

QString SupportMail::getDeviceSpecs() const
{
    const QSizeF size = m_navigator.windowSize();
    // The three-text arg() fills both %1 markers, %2 and %3 in one go. Each later arg() takes the
    // lowest marker left, so the width must come before the height. The casts cut fractions: 800.7
    // is written as 800.
    return QStringLiteral("    1- OS Name: %1\n"
                          "    2- Platform Name: %1\n"
                          "    3- Platform Version: %2\n"
                          "    4- Platform Model: %3\n"
                          "    5- Resolution (WxH): %4 * %5\n")
        .arg(m_device.osName, m_device.systemVersion, m_device.model)
        .arg(qint64(size.width()))
        .arg(qint64(size.height()));
}

QString SupportMail::getAppInfoForComment() const
{
    return QStringLiteral("A: Device Specs\n") + getDeviceSpecs();
}

QCoro::Task<std::optional<QString>> SupportMail::getAppInfo(bool isLogin)
{
    QString jiraVersion;
    QString addOnVersion;
    // From a login screen or without an active account no request is made; both version lines are
    // still written, with nothing after the colon.
    if (!isLogin && m_site.hasActiveAccount()) {
        auto addOn = m_site.addOnVersion();
        addOnVersion = co_await addOn;
        QList<qint64> numbers;
        try {
            auto versions = m_site.jiraVersion();
            numbers = co_await versions;
        } catch (const std::exception &) {
            // nullopt means the request failed, which the caller must tell apart from a body whose
            // versions are blank on purpose.
            co_return std::nullopt;
        }
        QStringList parts;
        for (qint64 number : numbers)
            parts << QString::number(number);
        // The numbers 9, 12 and 0 become "9.12.0"; an empty list leaves the version blank.
        jiraVersion = parts.join(QLatin1Char('.'));
    }
    co_return QStringLiteral("\n\n\n\n A: Device Specs\n") + getDeviceSpecs()
        + QStringLiteral("\n B: App Specs\n    1-App Version: %1\n    2-JIRA-Version: %2\n    3-Add-on Version : %3")
              .arg(m_app.version, jiraVersion, addOnVersion);
}

QString SupportMail::subject(bool isLogin) const
{
    return m_app.name + QStringLiteral(": ") + (isLogin ? QStringLiteral("LOG") : QStringLiteral("Feedback"))
        + QLatin1Char('-') + QString::number(m_clock.nowMs());
}

QCoro::Task<void> SupportMail::contactSupportFunctionality(bool isLogin, QString screenshot)
{
    // Checked before getAppInfo() so that no server request is made for a mail that could not be
    // sent.
    if (!m_composer.canSendMail()) {
        co_await offerAddress(m_translate(QStringLiteral("emailAppIsNotInstalled"),
                                          QStringLiteral("Email app is not installed on the device.")),
                              Toasts::Kind::Info);
        co_return;
    }
    auto info = getAppInfo(isLogin);
    const std::optional<QString> body = co_await info;
    if (!body) {
        // Without the site's version the mail would mislead support; say so
        // rather than silently doing nothing.
        m_toasts.show(m_translate(QStringLiteral("serverInformationFailed"),
                                  QStringLiteral("The server information could not be read. Please try again.")),
                      Toasts::Kind::Error);
        co_return;
    }
    MailDraft draft;
    draft.recipients = {m_app.supportAddress};
    draft.subject = subject(isLogin);
    draft.body = *body;
    // An empty path means there is nothing to attach, for the log and the screenshot alike.
    const QString log = m_app.logFilePath();
    if (!log.isEmpty())
        draft.attachments << log;
    if (!screenshot.isEmpty())
        draft.attachments << screenshot;
    auto composing = m_composer.compose(std::move(draft));
    const ComposeOutcome outcome = co_await composing;
    // The composer's own error text is preferred; the general message stands in when it gives
    // none.
    if (!outcome.handedOver)
        co_await offerAddress(outcome.error.isEmpty()
                                  ? m_translate(QStringLiteral("noEmailAppFound"), QStringLiteral("No email app found!"))
                                  : outcome.error,
                              Toasts::Kind::Error);
}

// Both parameters are taken by value, so the coroutine frame owns the reason while the dialog is
// open.
QCoro::Task<void> SupportMail::offerAddress(QString reason, Toasts::Kind kind)
{
    m_toasts.show(reason, kind);
    const QString address = m_app.supportAddress;
    // With no address to offer, the toast is all the user gets.
    if (address.isEmpty())
        co_return;
    auto asked = m_dialogs.alertDialog(
        m_translate(QStringLiteral("contactSupportViaEmail"), QStringLiteral("Contact support via email")),
        m_translate(QStringLiteral("writeToSupportAt"), QStringLiteral("Write to %1 from any mail program.")).arg(address),
        DialogButtons{.cancelText = QStringLiteral("cancel"), .submitText = QStringLiteral("copy")});
    // The dialog is awaited first; copying then needs both the submit answer and a copyText
    // callback, since calling an empty std::function throws.
    if (co_await asked != Dialogs::Answer::Submitted || !m_app.copyText)
        co_return;
    m_app.copyText(address);
    m_toasts.show(m_translate(QStringLiteral("copiedToClipboard"), QStringLiteral("Copied to clipboard")));
}
