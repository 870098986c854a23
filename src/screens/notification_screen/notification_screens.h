#pragma once

class Navigator;

/// Names the notifications page's view on the navigator.
void registerNotificationScreens(Navigator &navigator);
