#pragma once

#include "core/navigation/toasts.h"
#include "platform/device_description.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Clock;
class Dialogs;
class MailComposer;
class Navigator;
class Toasts;

/// The device and app described in text, and the support mail that carries
/// them with the request log to the brand's support address.
class SupportMail
{
public:
    /// The text of a key in the current language, else the fallback given.
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    /// The running app as the mail names it.
    struct App
    {
        QString name;
        QString version;
        QString supportAddress;
        /// The request log (its records are redacted as they are written).
        std::function<QString()> logFilePath;
        /// Puts a text on the clipboard.
        std::function<void(const QString &)> copyText;
    };

    /// What the mail asks of the signed-in site.
    struct Site
    {
        std::function<bool()> hasActiveAccount;
        /// The server's version numbers; throws when the request fails.
        std::function<QCoro::Task<QList<qint64>>()> jiraVersion;
        /// The server add-on's version; empty when it is not known.
        std::function<QCoro::Task<QString>()> addOnVersion;
    };

    SupportMail(Clock &clock, MailComposer &composer, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                Translate translate, DeviceDescription device, App app, Site site);

    /// Five indented lines: system, version, model and the window's size.
    QString getDeviceSpecs() const;
    /// The mail's body; from a login screen without the site's versions.
    /// Empty when the site's version could not be read.
    QCoro::Task<std::optional<QString>> getAppInfo(bool isLogin);
    QString getAppInfoForComment() const;

    /// Opens the desktop's composer with the mail (the log attached, then the
    /// screenshot when there is one), or tells the user why it cannot and
    /// offers the support address to copy.
    QCoro::Task<void> contactSupportFunctionality(bool isLogin = false, QString screenshot = {});

    /// "<app>: Feedback-<ms>" (or "LOG" from a login screen).
    QString subject(bool isLogin) const;

private:
    /// The mail could not be handed over: the toast says why, then a dialog shows the
    /// address with a button that copies it.
    QCoro::Task<void> offerAddress(QString reason, Toasts::Kind kind);

    Clock &m_clock;
    MailComposer &m_composer;
    Navigator &m_navigator;
    Toasts &m_toasts;
    Dialogs &m_dialogs;
    Translate m_translate;
    DeviceDescription m_device;
    App m_app;
    Site m_site;
};
