#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class ApiService;
class Clock;
class Dialogs;
class Navigator;
class SharedPreferenceWrapper;
class Toasts;

/// The signed-in account as an idea's details show it.
struct JpdAccount
{
    QString accountId;
    QString avatarUrl;
};

/// What a product-discovery screen reaches.
struct JpdServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    Toasts &toasts;
    Clock &clock;
    /// The app's text of a key, else the fallback.
    std::function<QString(const QString &key, const QString &fallback)> translate;
    /// Where an idea's details open; none leaves them closed.
    Dialogs *dialogs = nullptr;
    /// Where an idea's comments and linked pages open; none leaves them closed.
    Navigator *navigator = nullptr;
    /// The signed-in account; none shows nobody as watching.
    std::function<JpdAccount()> account = nullptr;
    /// Where the screens' analytics events go; none logs nothing.
    AnalyticsManager *analytics = nullptr;
};
