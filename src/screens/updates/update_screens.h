#pragma once

class Navigator;

/// Names the update screen's view on the navigator.
void registerUpdateScreens(Navigator &navigator);
