#pragma once

#include <functional>

class AnalyticsManager;
class SharedPreferenceWrapper;

/// What the welcome pages' controller reaches: the scope's services, which
/// outlive every welcome screen.
struct WelcomeServices
{
    SharedPreferenceWrapper &preferences;
    AnalyticsManager &analytics;
    /// Asks the app state to read the stored login state again.
    std::function<void()> readUser;
};
