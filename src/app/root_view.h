#pragma once

#include "app/flavor_config.h"

#include <QString>

class ComponentScope;
class GetIt;
class QQmlApplicationEngine;

/// Builds the root view tree: the component scope, the screens of the
/// navigator, and the root view on top, given the build's flavour and the
/// saved language code. The engine's singletons come from `services`.
void showRootView(QQmlApplicationEngine &engine, GetIt &services, ComponentScope &components,
                  const FlavorConfig &config, const QString &savedLanguage);

/// Registers the screens' controllers and adapters (login, welcome, accounts,
/// support mail) over the app's services in the scope.
void registerScreenControllers(GetIt &services, ComponentScope &components);
