#pragma once

#include "app/flavor_config.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class AppServices;
class FirebaseApp;
class PushTokenHandler;
class PushTokenSource;
class ScreenOrientation;

/// What the start routine drives, so that a test can stand in for any of it.
struct StartServices
{
    AppServices &app;
    FirebaseApp &firebase;
    PushTokenSource &pushTokens;
    /// Re-registers the device for every new push token; none while the
    /// build has no push registration.
    PushTokenHandler *pushTokenHandler;
    ScreenOrientation &orientation;
    /// Registers the services that the component scope looks up later.
    std::function<QCoro::Task<>()> setUpInjections;
    /// Fire and forget: wires the analytics back ends.
    std::function<void()> configureAnalytics;
    /// Registers the process-wide singletons of the service locator.
    std::function<void()> setupGetIt;
    /// Loads the date-format data of every locale.
    std::function<QCoro::Task<>()> loadDateFormatData;
    /// Shows the root view with the saved language code.
    std::function<void(const FlavorConfig &config, const QString &language)> showRootView;
};
