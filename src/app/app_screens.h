#pragma once

class Navigator;
struct AppSession;

#include <QUrl>

/// Names the view of every screen the navigator can show.
void registerAppScreens(Navigator &navigator, const AppSession &session);
/// The view that stands for a screen whose feature has not landed yet.
QUrl placeholderScreenSource();
