#include "network/extensions/notifications/notifications_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/logger/application_logger.h"
#include "network/app_service/logger/log_redaction.h"
#include "network/common/auth_headers.h"
#include "network/extensions/notifications/notifications_endpoints.h"

#include "model/notifications/notification_list_response.h"

#include "local_data/preferences/shared_preference_wrapper.h"

#include <boost/json.hpp>

#include <QDebug>

namespace json = boost::json;

namespace {

const QString kFormContentType = QStringLiteral("application/x-www-form-urlencoded");
const QString kDeviceType = QStringLiteral("ios");

json::string jsonText(const QString &value)
{
    return json::string(value.toStdString());
}

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

bool answersError(const ApiResponse &response)
{
    const json::value body = response.bodyValue();
    const auto *object = body.if_object();
    const auto *status = object ? object->if_contains("status") : nullptr;
    return status && status->is_string() && status->get_string() == "Error";
}

// The registration form names the push token "deviceId"; the log gets it hidden.
json::object loggedForm(json::object form)
{
    if (form.contains("deviceId"))
        form["deviceId"] = jsonText(LogRedaction::hidden());
    return form;
}

} // namespace

NotificationsApiCalls::NotificationsApiCalls(ApiService &api, SharedPreferenceWrapper &preferences,
                                             AccountSource currentUser, ConfigModel brand, Device device)
    : m_api(api)
    , m_currentUser(std::move(currentUser))
    , m_preferences(preferences)
    , m_brand(std::move(brand))
    , m_device(std::move(device))
{
}

QString NotificationsApiCalls::baseUrl(const User &user) const
{
    return user.baseUrl.value_or(QString());
}

QCoro::Task<NotificationsApiCalls::Outcome> NotificationsApiCalls::postServletForm(QString url, json::object form,
                                                                                   QString className)
{
    const json::object logged = loggedForm(form);
    CallOptions<Outcome> options;
    options.className = className;
    options.contentType = kFormContentType;
    options.data = json::value(std::move(form));
    // The policy's own failure record would hold the form unredacted.
    options.isPostDataRequired = false;
    // Named callbacks: GCC 12 destroys captured temporaries of a co_await expression twice.
    const ErrorCallback<Outcome> onError = [=, this](const ApiFailure &failure) {
        m_api.getLogger(className, url, logged, 404, failure.response).error();
        return Outcome{};
    };
    const SuccessCallback<Outcome> onSuccess = [=, this](const ApiResponse &response) {
        m_api.getLogger(className, url, logged, 200, response).info();
        return Outcome{true, answersError(response)};
    };
    const auto outcome = co_await m_api.post<Outcome>(url, onError, onSuccess, std::move(options));
    co_return outcome.value_or(Outcome{});
}

QCoro::Task<bool> NotificationsApiCalls::postCloud(QString url, QString className, const char *label)
{
    CallOptions<bool> options;
    options.className = std::move(className);
    options.contentType = kFormContentType;
    const ErrorCallback<bool> onError = [label](const ApiFailure &failure) {
        qDebug().noquote() << QStringLiteral("Error for %1 : ").arg(QLatin1String(label))
                           << LogRedaction::text(failure.text());
        return false;
    };
    const SuccessCallback<bool> onSuccess = [label](const ApiResponse &response) {
        qDebug().noquote() << QStringLiteral("Success for %1 : ").arg(QLatin1String(label))
                           << LogRedaction::text(response.bodyText());
        return true;
    };
    const auto done = co_await m_api.post<bool>(url, onError, onSuccess, std::move(options));
    co_return done.value_or(false);
}

QCoro::Task<bool> NotificationsApiCalls::addOnRegisterForPushNotifications(QString caller)
{
    const auto user = m_currentUser();
    if (!user)
        co_return false;
    const QString token = m_device.registrationToken ? m_device.registrationToken() : QString();
    if (user->isCloud) {
        NotificationsAddressValues values;
        values.accountId = textOf(user->accountId);
        values.token = token;
        values.deviceType = kDeviceType;
        const QString url = getStringPresentation(NotificationsEndpoints::addOnRegisterForPushNotificationsCloud,
                                                  m_brand.cloudBackendUrl, baseUrl(*user), EnvironmentType::cloud,
                                                  values);
        qDebug().noquote() << "Endpoint for login : " << LogRedaction::url(url);
        const bool registered = co_await postCloud(url, std::move(caller), "login");
        co_await m_preferences.setRegistrationToPush(registered);
        co_return registered;
    }
    json::object form;
    form["deviceId"] = jsonText(token);
    form["operatingSystem"] = jsonText(kDeviceType);
    form["operatingSystemVersion"] = jsonText(m_device.operatingSystemVersion);
    form["jiraUsername"] = jsonText(textOf(user->username));
    form["appVersion"] = jsonText(m_device.appVersion);
    const auto outcome = co_await postServletForm(
        getStringPresentation(NotificationsEndpoints::addOnRegisterForPushNotifications, m_brand.addonServletPath,
                              baseUrl(*user), EnvironmentType::dataCenter),
        std::move(form), std::move(caller));
    if (outcome.succeeded)
        co_await m_preferences.setRegistrationToPush(!outcome.refused);
    co_return outcome.succeeded && !outcome.refused;
}

QCoro::Task<bool> NotificationsApiCalls::unregisterFromNotification(QString caller)
{
    const auto user = m_currentUser();
    if (!user)
        co_return false;
    bool unregistered = false;
    if (user->isCloud) {
        NotificationsAddressValues values;
        values.accountId = textOf(user->accountId);
        const QString url = getStringPresentation(NotificationsEndpoints::addOnUnRegisterForPushNotificationsCloud,
                                                  m_brand.cloudBackendUrl, baseUrl(*user), EnvironmentType::cloud,
                                                  values);
        qDebug().noquote() << "Endpoint logout: " << LogRedaction::url(url);
        unregistered = co_await postCloud(url, std::move(caller), "logout");
    } else {
        json::object form;
        form["jiraUsername"] = jsonText(textOf(user->username));
        const auto outcome = co_await postServletForm(
            getStringPresentation(NotificationsEndpoints::unregisterFromNotification, m_brand.addonServletPath,
                                  baseUrl(*user), EnvironmentType::dataCenter),
            std::move(form), std::move(caller));
        unregistered = outcome.succeeded;
    }
    // A device no longer registered must not read as registered. The mark is
    // the unregistered account's, also when another has become active meanwhile.
    if (unregistered)
        co_await m_preferences.setRegistrationToPushOf(*user, false);
    co_return unregistered;
}

QCoro::Task<> NotificationsApiCalls::changeNotificationState(bool enabled)
{
    const auto user = m_currentUser();
    if (!user)
        co_return;
    json::object form;
    form["username"] = jsonText(textOf(user->username));
    form["isNotifiEnabled"] = enabled ? "true" : "false";
    const auto outcome = co_await postServletForm(
        getStringPresentation(NotificationsEndpoints::changeNotificationState, m_brand.addonServletPath,
                              baseUrl(*user), EnvironmentType::dataCenter),
        std::move(form), QStringLiteral("SingleSettingsRow"));
    if (outcome.succeeded && !outcome.refused)
        co_await m_preferences.setRegistrationToPush(enabled);
}

QCoro::Task<qint64> NotificationsApiCalls::getNotificationCount(QString username)
{
    const auto user = m_currentUser();
    if (!user || user->isCloud)
        co_return 0;
    json::object form;
    form["startAt"] = "0";
    form["size"] = "1";
    form["jiraUsername"] = jsonText(username);
    CallOptions<qint64> options;
    options.className = QStringLiteral("HomeScreenBloc");
    options.contentType = kFormContentType;
    options.data = json::value(std::move(form));
    const ErrorCallback<qint64> onError = [](const ApiFailure &) { return qint64(0); };
    const SuccessCallback<qint64> onSuccess = [](const ApiResponse &response) {
        try {
            const auto list = model::NotificationListResponse::fromJson(response.bodyValue());
            return list.data ? list.data->total.value_or(0) : qint64(0);
        } catch (const model::ReadError &) {
            return qint64(0);
        }
    };
    const QString url = getStringPresentation(NotificationsEndpoints::getNotificationCount, m_brand.addonServletPath,
                                              baseUrl(*user), EnvironmentType::dataCenter);
    const auto count = co_await m_api.post<qint64>(url, onError, onSuccess, std::move(options));
    co_return count.value_or(0);
}

QCoro::Task<bool> NotificationsApiCalls::deleteNotification(QString notificationId)
{
    const auto user = m_currentUser();
    if (!user)
        co_return false;
    NotificationsAddressValues values;
    values.accountId = textOf(user->accountId);
    values.notificationId = notificationId;
    // The Data Center form is served by the add-on under the site itself.
    const QString url = user->isCloud
        ? getStringPresentation(NotificationsEndpoints::deleteDesktopCloudNotification, m_brand.cloudBackendUrl,
                                baseUrl(*user), EnvironmentType::cloud, values)
        : getStringPresentation(NotificationsEndpoints::deleteDesktopDCNotification, m_brand.addonServletPath,
                                baseUrl(*user), EnvironmentType::dataCenter, values);

    CallOptions<bool> options;
    options.className = QStringLiteral("NotificationBloc");
    options.sendAuthHeader = false;
    options.headers.set(QStringLiteral("JIRA_URL"), baseUrl(*user));
    // These headers carry the account's credential under other names, so the
    // credential rule's check for the normal headers is applied to them too.
    if (CredentialRule::mayCarryCredentials(QUrl(url), QUrl(url), QUrl(baseUrl(*user)),
                                            user->isCloud ? m_api.trust().trustedPeers : QList<QUrl>())) {
        const HeaderMap auth = AuthHeaders::createAuthHeader(m_api.currentAccount());
        if (const auto cookie = auth.value(QStringLiteral("cookie")))
            options.headers.set(QStringLiteral("JIRA_COOKIE_X"), *cookie);
        else
            options.headers.set(QStringLiteral("JIRA_AUTH_X"),
                                auth.value(QStringLiteral("authorization")).value_or(QString()).remove(
                                    QStringLiteral("Basic ")));
    }
    const ErrorCallback<bool> onError = [](const ApiFailure &) { return false; };
    const SuccessCallback<bool> onSuccess = [](const ApiResponse &) { return true; };
    const auto deleted = co_await m_api.post<bool>(url, onError, onSuccess, std::move(options));
    co_return deleted.value_or(false);
}

QCoro::Task<Result<model::NotificationsResponse>> NotificationsApiCalls::getNotificationList(QString username,
                                                                                           qint64 startAt)
{
    const auto user = m_currentUser();
    if (!user)
        co_return ErrorDataModel{500, QStringLiteral("Nobody is signed in")};
    TypedOptions options;
    options.extraHeaders.set(QStringLiteral("contentType"), QStringLiteral("application/json"));
    options.queryParameters.addQueryItem(QStringLiteral("startAt"), QString::number(startAt));
    options.queryParameters.addQueryItem(QStringLiteral("size"), QStringLiteral("20"));
    options.queryParameters.addQueryItem(QStringLiteral("jiraUsername"), username);
    const AnswerReader<model::NotificationsResponse> reader = &model::NotificationsResponse::fromJson;
    const QString url = getStringPresentation(NotificationsEndpoints::getNotificationList, m_brand.addonServletPath,
                                              baseUrl(*user), EnvironmentType::dataCenter);
    co_return co_await m_api.postRequest<model::NotificationsResponse>(url, reader, std::move(options));
}

QCoro::Task<Result<model::NotificationsResponse>> NotificationsApiCalls::getNotificationListCloud()
{
    const auto user = m_currentUser();
    if (!user)
        co_return ErrorDataModel{500, QStringLiteral("Nobody is signed in")};
    TypedOptions options;
    options.queryParameters.addQueryItem(QStringLiteral("cloudBaseUrl"), baseUrl(*user));
    options.queryParameters.addQueryItem(QStringLiteral("accountId"), textOf(user->accountId));
    // The entries are read by the page, which leaves out one it cannot read; each is
    // copied out of the answer's storage, which ends with the reading.
    const AnswerReader<json::value> entry = [](json::value &&value) { return json::value(value, json::storage_ptr()); };
    const QString url = getStringPresentation(NotificationsEndpoints::getNotificationListCloud, m_brand.cloudBackendUrl,
                                              baseUrl(*user), EnvironmentType::cloud);
    auto history = co_await m_api.getList<json::value>(url, entry, std::move(options));
    if (history.isError())
        co_return history.error();
    json::array list;
    for (json::value &value : history.value())
        list.push_back(std::move(value));
    co_return model::NotificationsResponse::cloudFromJson(list);
}
