#pragma once

class Navigator;
struct AppSession;

/// Names the view of every screen the navigator can show.
void registerAppScreens(Navigator &navigator, const AppSession &session);
