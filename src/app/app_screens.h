#pragma once

class Navigator;

/// Names the view of every screen the navigator can show.
void registerAppScreens(Navigator &navigator);
