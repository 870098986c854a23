#pragma once

#include "screens/updates/models/release_notes.h"
#include "screens/updates/models/update_info.h"
#include "screens/updates/update_screen_arguments.h"

#include <QCoroTask>
#include <QObject>
#include <QSslConfiguration>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Clock;
class Navigator;
class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;
class SharedPreferenceWrapper;
class ToastBars;
class UpdaterAbstractType;

/// What the update check works with. References outlive the manager.
struct UpdateManagerServices
{
    /// A client of its own: no account credentials, certificates or interceptors.
    QNetworkAccessManager &http;
    /// The TLS settings of the document request (the system's by default).
    QSslConfiguration tls;
    SharedPreferenceWrapper &preferences;
    const Clock &clock;
    Navigator &navigator;
    ToastBars &toastBars;
    UpdateTexts texts;
    /// The installed app: version and build number; without it no check runs.
    std::optional<Version> installedVersion;
    /// The running brand's key.
    std::function<QString()> brandKey;
    /// True when there is an active account and it is a Cloud one; none when
    /// there is no active account.
    std::function<std::optional<bool>()> activeAccountIsCloud;
    /// The server add-on of the active account's site as "<version>_<tag>",
    /// or empty when it cannot be had.
    std::function<QCoro::Task<QString>()> installedAddonVersion;
    /// The maker's page on updating the server add-on.
    QUrl addonUpdateHelpUrl;
};

/// Decides, at most once in 24 hours unless forced, whether the app or the
/// server add-on must or may be updated, and tells the user: the update
/// screen as the only page for a required update, a toast for an optional
/// one, an "up to date" toast when asked from the settings. Offers what's new
/// once for every newly installed version.
class UpdateManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using UpdateStatus = updates::UpdateStatus;
    static const QString updateScreen;
    static const QString whatsNewScreen;

    UpdateManager(UpdateManagerServices services, std::unique_ptr<UpdaterAbstractType> updater,
                  QObject *parent = nullptr);
    ~UpdateManager() override;

    /// The manager of the engine's service scope.
    static UpdateManager *create(QQmlEngine *engine, QJSEngine *);

    QCoro::Task<> checkForUpdate(bool forceCheckForUpdate = false, bool settingsButton = false);
    /// With `checkForUpdate` false only the fields are refreshed. Throws
    /// UpdateFormatError when the document has no bounds for this platform.
    QCoro::Task<> checkForUpdateFunctionality(bool settingsButton, bool checkForUpdate = true);
    /// The brand's document, or none (logged) when it cannot be fetched or read.
    QCoro::Task<std::optional<UpdateInfo>> fetchUpdateInfo();
    /// Throws UpdateFormatError without this platform's notes or newest version.
    UpdateStatus checkForAppUpdate(const UpdateInfo &info);
    QCoro::Task<std::pair<UpdateStatus, Version>> checkForAddonUpdate(const UpdateInfo &info);
    void setReleaseNotes(ReleaseNotes notes);
    QCoro::Task<> checkAndShowWhatsNew();
    /// Replaces every toast bar with the update toast; its action button
    /// closes it, then runs `onActionClick`.
    void showUpdateToast(const QString &message, const QString &action = QString(),
                         std::function<void()> onActionClick = {}, bool showActionButton = true);
    QCoro::Task<> update();

    /// The update screen's Update button.
    Q_INVOKABLE void startUpdate();
    Q_INVOKABLE void openWhatsNew();
    /// The add-on card's instructions link.
    Q_INVOKABLE void onAddonUpdate();

    const std::optional<ReleaseNotes> &releaseNotes() const { return m_releaseNotes; }
    const std::optional<Version> &latestAppVersion() const { return m_latestAppVersion; }
    const std::optional<Version> &minAppVersion() const { return m_minAppVersion; }

Q_SIGNALS:
    /// The release notes were loaded (or replaced).
    void releaseNotesChanged();

private:
    void decide(UpdateStatus app, std::optional<std::pair<UpdateStatus, Version>> addon);
    QVariantMap screenArguments(bool isRequired, bool isAppUpdate, bool isAddonUpdate,
                                const std::optional<Version> &addonLatest) const;
    QString text(const char *key, const char *fallback) const;

    UpdateManagerServices m_services;
    std::unique_ptr<UpdaterAbstractType> m_updater;
    /// The update toast's bar; 0 while none was shown.
    quint64 m_toastId = 0;
    std::optional<ReleaseNotes> m_releaseNotes;
    std::optional<Version> m_latestAppVersion;
    std::optional<Version> m_minAppVersion;
};
