#pragma once

#include "screens/home_screen/push_rules.h"

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <functional>

class HomeContext;
class HomeScreenBloc;
class Navigator;
class QObject;

/// What a home shell sets up for push messages when it starts, and how a
/// message opens its issue.
class HomePush
{
public:
    struct Services
    {
        PushMessages &push;
        HomeScreenBloc &bloc;
        HomeContext &context;
        Navigator &navigator;
        /// Writes an entry of the app's log file: the function "main", no endpoint,
        /// status 200 and this payload, at the information level.
        std::function<void(boost::json::object payload)> log;
    };

    /// Opens the message's issue over the stack; a message without an issue
    /// key opens nothing.
    static void handleReceivedMessage(const PushMessage &message, Navigator &navigator);
    /// A tapped local notification, while a shell is shown.
    static void handleLocalTap(const QString &payload, Services &services);

    /// The set-up of one shell: the token, the permission, the message that
    /// launched the app, and the subscriptions. It is a child of `shell` and
    /// ends with it: a shell gone while the permission is asked reads no
    /// launch message and subscribes to nothing. The task ends with the
    /// set-up; callers may drop it.
    static QCoro::Task<> initNotifications(QObject &shell, Services &services);
};
