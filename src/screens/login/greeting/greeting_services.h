#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class LoginAccounts;
class SharedPreferenceWrapper;

/// What the greeting's controller reaches: the scope's services, which
/// outlive every greeting screen.
struct GreetingServices
{
    using Translate = std::function<QString(const QString &key, const QString &english)>;

    LoginAccounts &accounts;
    SharedPreferenceWrapper &preferences;
    AnalyticsManager &analytics;
    Translate translate;
};
