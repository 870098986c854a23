#pragma once

class Navigator;

/// Names the accounts screen's view on the navigator.
void registerAccountsScreens(Navigator &navigator);
