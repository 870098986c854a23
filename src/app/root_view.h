#pragma once

#include "app/flavor_config.h"

#include <QString>

class QQmlApplicationEngine;

/// Builds the root view tree: the component scope, the screens of the
/// navigator, and the root view on top, given the build's flavour and the
/// saved language code.
void showRootView(QQmlApplicationEngine &engine, const FlavorConfig &config, const QString &savedLanguage);
