#pragma once

class QQmlApplicationEngine;

/// Builds the root view tree: the component scope, the screens of the
/// navigator, and the root view on top.
void showRootView(QQmlApplicationEngine &engine);
