#pragma once

#include "screens/login/common/login_screen_adapter.h"

class AnalyticsManager;
class ComponentScope;
class GetIt;
class Navigator;

/// Names the login screens' views on the navigator.
void registerLoginScreens(Navigator &navigator);

/// Puts the login screens' adapters, over the app-wide login components of
/// `components`, into `services` for the QML singletons; they log the
/// screens' events through `analytics`.
void registerLoginAdapters(GetIt &services, ComponentScope &components, AnalyticsManager &analytics,
                           LoginScreenAdapter::Translate translate);
