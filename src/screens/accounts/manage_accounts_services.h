#pragma once

#include <functional>

class AccountsHost;
class AnalyticsManager;
class AppDatabase;
class Dialogs;
class Navigator;
class PushRegistration;
class QString;
class SharedPreferenceWrapper;

/// Everything the accounts screen works with; the app makes one and every
/// screen that opens takes it from the engine's service scope.
struct ManageAccountsServices
{
    AccountsHost &host;
    AppDatabase &database;
    SharedPreferenceWrapper &preferences;
    PushRegistration &push;
    AnalyticsManager &analytics;
    Navigator &navigator;
    Dialogs &dialogs;
    std::function<QString(const QString &key, const QString &english)> translate;
};
