#include "screens/updates/update_manager.h"

#include "app_util/common_functions.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/updates/updater_abstract_type.h"

#include <boost/json/parse.hpp>

#include <QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>

#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcUpdates, "trelliq.updatemanager")

QString describe(const std::optional<Version> &version)
{
    return version ? version->toString() : QStringLiteral("none");
}
} // namespace

const QString UpdateManager::updateScreen = QStringLiteral("updateScreen");
const QString UpdateManager::whatsNewScreen = QStringLiteral("whatsNew");

UpdateManager::UpdateManager(UpdateManagerServices services, std::unique_ptr<UpdaterAbstractType> updater,
                             QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_updater(std::move(updater))
{
}

UpdateManager::~UpdateManager() = default;

UpdateManager *UpdateManager::create(QQmlEngine *engine, QJSEngine *)
{
    UpdateManager *manager = scopeOf(engine).get<UpdateManager>().get();
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

QString UpdateManager::text(const char *key, const char *fallback) const
{
    return m_services.texts(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

void UpdateManager::setReleaseNotes(ReleaseNotes notes)
{
    m_releaseNotes = std::move(notes);
    Q_EMIT releaseNotesChanged();
}

QCoro::Task<> UpdateManager::checkForUpdate(bool forceCheckForUpdate, bool settingsButton)
{
    qCInfo(lcUpdates) << "Check for updates navState" << m_services.navigator.currentName();
    if (!m_services.installedVersion) {
        qCWarning(lcUpdates) << "Check for updates: the installed version is unknown";
        co_return;
    }
    bool due = true;
    try {
        due = co_await m_services.preferences.isCheckForUpdateMoreThan24Hours();
    } catch (const std::exception &error) {
        qCWarning(lcUpdates) << "Check for updates isMoreThan24Hours error" << error.what();
    }
    try {
        if (due) {
            co_await checkForUpdateFunctionality(settingsButton);
            co_return;
        }
        if (!m_releaseNotes || forceCheckForUpdate) {
            qCInfo(lcUpdates).nospace() << "check for update else more then 24 hour releaseNotes: "
                                        << bool(m_releaseNotes) << " & forceCheckForUpdate: " << forceCheckForUpdate;
            co_await checkForUpdateFunctionality(settingsButton, forceCheckForUpdate);
        }
        co_await checkAndShowWhatsNew();
    } catch (const std::exception &error) {
        qCWarning(lcUpdates) << "checkForUpdateFunctionality error" << error.what();
    }
}

QCoro::Task<> UpdateManager::checkForUpdateFunctionality(bool settingsButton, bool checkForUpdate)
{
    const std::optional<UpdateInfo> info = co_await fetchUpdateInfo();
    if (!info)
        co_return;
    qCInfo(lcUpdates) << "checkForUpdateFunctionality success";
    const UpdateStatus app = checkForAppUpdate(*info);
    if (!checkForUpdate)
        co_return;
    co_await m_services.preferences.setLastUpdateCheck(m_services.clock.nowMs());
    std::optional<std::pair<UpdateStatus, Version>> addon;
    try {
        addon = co_await checkForAddonUpdate(*info);
    } catch (const std::exception &error) {
        qCWarning(lcUpdates) << "checkForAddonUpdate error" << error.what();
    }
    if (app == UpdateStatus::UpToDate && (!addon || addon->first == UpdateStatus::UpToDate)) {
        co_await checkAndShowWhatsNew();
        if (settingsButton)
            showUpdateToast(text("appUpdateMessage", "The app is up to date!"), {}, {}, false);
        co_return;
    }
    decide(app, addon);
}

void UpdateManager::decide(UpdateStatus app, std::optional<std::pair<UpdateStatus, Version>> addon)
{
    const UpdateStatus addonStatus = addon ? addon->first : UpdateStatus::UpToDate;
    const std::optional<Version> addonLatest = addon ? std::optional(addon->second) : std::nullopt;
    if (app == UpdateStatus::Required || addonStatus == UpdateStatus::Required) {
        m_services.toastBars.remove(m_toastId);
        m_services.navigator.reset(updateScreen, screenArguments(true, app == UpdateStatus::Required,
                                                                 addonStatus == UpdateStatus::Required, addonLatest));
        return;
    }
    if (addonStatus == UpdateStatus::Optional) {
        const bool appToo = app == UpdateStatus::Optional;
        const QVariantMap arguments = screenArguments(false, appToo, true, addonLatest);
        showUpdateToast(appToo ? text("newUpdateAvailable", "New update available!")
                               : text("updateAvailableForAdd!", "Update available for Add-on"),
                        text("update", "Update"),
                        [this, arguments] { m_services.navigator.push(updateScreen, arguments); });
        return;
    }
    showUpdateToast(text("newUpdateAvailable", "New update available!"), text("update", "Update"),
                    [this] { startUpdate(); });
}

QVariantMap UpdateManager::screenArguments(bool isRequired, bool isAppUpdate, bool isAddonUpdate,
                                           const std::optional<Version> &addonLatest) const
{
    const UpdateScreenRequest request{isRequired,         isAppUpdate, isAddonUpdate,
                                      m_latestAppVersion, addonLatest, m_services.brandKey()};
    return updateScreenArguments(request, m_services.texts);
}

QCoro::Task<std::optional<UpdateInfo>> UpdateManager::fetchUpdateInfo()
{
    qCDebug(lcUpdates) << "Fetching update info...";
    const QUrl url = m_updater ? m_updater->remoteUrl() : QUrl();
    if (url.isEmpty())
        co_return std::nullopt;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setSslConfiguration(m_services.tls);
    std::unique_ptr<QNetworkReply> reply(m_services.http.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcUpdates) << "ERROR Getting Update Info:" << status << reply->errorString();
        co_return std::nullopt;
    }
    const QByteArray body = reply->readAll();
    boost::system::error_code parseError;
    const boost::json::value document = boost::json::parse(std::string_view(body.constData(), body.size()), parseError);
    if (parseError) {
        qCWarning(lcUpdates) << "ERROR Getting Update Info:" << parseError.message().c_str();
        co_return std::nullopt;
    }
    try {
        co_return UpdateInfo::fromMap(document);
    } catch (const UpdateFormatError &error) {
        qCWarning(lcUpdates) << "ERROR Getting Update Info:" << error.what();
        co_return std::nullopt;
    }
}

updates::UpdateStatus UpdateManager::checkForAppUpdate(const UpdateInfo &info)
{
    // This build reads the "ios" members, which the documents carry for the
    // single-store builds of the app.
    if (!info.releaseNotesByType.ios)
        throw UpdateFormatError("the document has no release notes for this platform");
    setReleaseNotes(*info.releaseNotesByType.ios);
    const std::optional<TypeVersion> &bounds = info.appVersion.ios;
    m_minAppVersion = bounds ? std::optional(bounds->minVersion) : std::nullopt;
    m_latestAppVersion = bounds ? std::optional(bounds->latestVersion) : std::nullopt;
    const Version &installed = *m_services.installedVersion;
    qCInfo(lcUpdates) << "checkForAppUpdate ios" << installed.toString() << describe(m_minAppVersion)
                      << describe(m_latestAppVersion);
    if (!m_latestAppVersion)
        throw UpdateFormatError("the document has no newest version for this platform");
    if (!(*m_latestAppVersion > installed))
        return UpdateStatus::UpToDate;
    return *m_minAppVersion > installed ? UpdateStatus::Required : UpdateStatus::Optional;
}

QCoro::Task<std::pair<updates::UpdateStatus, Version>> UpdateManager::checkForAddonUpdate(const UpdateInfo &info)
{
    const std::pair<UpdateStatus, Version> upToDate{UpdateStatus::UpToDate, Version(0, 0, 0)};
    const std::optional<bool> isCloud = m_services.activeAccountIsCloud();
    if (!isCloud)
        throw UpdateFormatError("no active account");
    if (*isCloud)
        co_return upToDate;
    QString installedText;
    if (m_services.installedAddonVersion)
        installedText = co_await m_services.installedAddonVersion();
    if (installedText.isEmpty())
        co_return upToDate;
    const qsizetype split = installedText.indexOf(QLatin1Char('_'));
    if (split < 0)
        throw UpdateFormatError("the add-on version has no tag: " + installedText.toStdString());
    const Version installed = Version::fromString(installedText.left(split));
    const QString tag = installedText.mid(split + 1).section(QLatin1Char('_'), 0, 0);
    const TypeVersion &bounds = info.addonVersion.forTag(tag);
    if (installed < bounds.latestVersion) {
        const UpdateStatus status = bounds.minVersion > installed ? UpdateStatus::Required : UpdateStatus::Optional;
        co_return std::pair(status, bounds.latestVersion);
    }
    co_return upToDate;
}

QCoro::Task<> UpdateManager::checkAndShowWhatsNew()
{
    const Version &installed = *m_services.installedVersion;
    const std::optional<QString> saved = co_await m_services.preferences.getLastSavedAppVersion();
    if (saved && !saved->isEmpty()) {
        try {
            if (!(Version::fromString(*saved) < installed))
                co_return;
        } catch (const UpdateFormatError &error) {
            qCWarning(lcUpdates) << "checkAndShowWhatsNew error" << error.what();
            co_return;
        }
    }
    if (!m_releaseNotes)
        co_return;
    co_await m_services.preferences.setLastSavedAppVersion(installed.toString());
    showUpdateToast(text("whatsNeww", "What\u2019s New?"), text("checkItOut", "Check it out"),
                    [this] { openWhatsNew(); });
}

void UpdateManager::showUpdateToast(const QString &message, const QString &action,
                                    std::function<void()> onActionClick, bool showActionButton)
{
    ToastBars &bars = m_services.toastBars;
    bars.removeAll();
    const QString label = action.isEmpty() ? text("update", "Update") : action;
    m_toastId = bars.show({message, showActionButton ? label : QString(), true, std::move(onActionClick), {}});
}

QCoro::Task<> UpdateManager::update()
{
    if (m_updater)
        co_await m_updater->triggerUpdate();
}

void UpdateManager::startUpdate()
{
    // Opening the store page does not wait on anything the manager outlives.
    [[maybe_unused]] QCoro::Task<> started = update();
}

void UpdateManager::openWhatsNew()
{
    m_services.navigator.push(whatsNewScreen, {{QStringLiteral("showBackButton"), false}});
}

void UpdateManager::onAddonUpdate()
{
    [[maybe_unused]] QCoro::Task<> shown =
        CommonFunctions::showWebView(m_services.navigator, m_services.addonUpdateHelpUrl.toString(),
                                     text("howToUpdateTrelliqAddOn", "How to Update Trelliq Add-on?"), {}, false);
}
