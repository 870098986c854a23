#pragma once

#include "network/extensions/notifications/push_registration.h"

#include "config_manager/config_model.h"
#include "local_data/records/user.h"
#include "model/notifications/notifications_response.h"
#include "network/app_service/result.h"

#include <QCoroTask>
#include <QString>

#include <boost/json/object.hpp>

#include <functional>
#include <optional>

class ApiService;
class SharedPreferenceWrapper;

/// Push registration and the notification calls: the server add-on's servlet
/// for Data Center accounts, the brand's cloud backend for Cloud accounts.
/// The push token never reaches the log file or the console.
class NotificationsApiCalls final : public PushRegistration
{
public:
    using AccountSource = std::function<std::optional<User>()>;

    /// What the registration form tells about this device.
    struct Device
    {
        /// The push-messaging token of the device, read at each registration.
        std::function<QString()> registrationToken;
        QString operatingSystemVersion;
        QString appVersion;
    };

    NotificationsApiCalls(ApiService &api, SharedPreferenceWrapper &preferences, AccountSource currentUser,
                          ConfigModel brand, Device device);

    /// Registers the device; true when the back end took it.
    QCoro::Task<bool> addOnRegisterForPushNotifications(QString caller) override;
    /// Removes the registration and clears the registration flag; false
    /// without an active account (nothing is sent) or on failure.
    QCoro::Task<bool> unregisterFromNotification(QString caller) override;
    /// Switches push notifications of a Data Center account on or off.
    QCoro::Task<> changeNotificationState(bool enabled);
    /// The size of the notification list; 0 on Cloud and on every failure.
    QCoro::Task<qint64> getNotificationCount(QString username);
    /// True when the notification was deleted.
    QCoro::Task<bool> deleteNotification(QString notificationId);
    /// One page of 20 of a Data Center account's notifications, from the offset.
    QCoro::Task<Result<model::NotificationsResponse>> getNotificationList(QString username, qint64 startAt);
    /// A Cloud account's whole notification history.
    QCoro::Task<Result<model::NotificationsResponse>> getNotificationListCloud();

private:
    struct Outcome
    {
        bool succeeded = false;
        /// The answer's "status" is "Error" (a refusal with status 200).
        bool refused = false;
    };

    QString baseUrl(const User &user) const;
    /// A form POST to the add-on servlet, logged with secret fields hidden.
    QCoro::Task<Outcome> postServletForm(QString url, boost::json::object form, QString className);
    /// A POST without body to the cloud backend; the outcome goes to the console.
    QCoro::Task<bool> postCloud(QString url, QString className, const char *label);

    ApiService &m_api;
    AccountSource m_currentUser;
    SharedPreferenceWrapper &m_preferences;
    ConfigModel m_brand;
    Device m_device;
};
