#pragma once

#include <memory>

class AppServices;
class GetIt;
class Navigator;
class ToastBars;
class UpdateManager;

/// Builds the update manager of this run (with its own HTTP client, the
/// brand's update document from the brand settings and the store page of the
/// brand's App Store identifier) and registers it in the scope for the views.
std::shared_ptr<UpdateManager> registerUpdateManager(GetIt &scope, AppServices &services, Navigator &navigator,
                                                     ToastBars &toastBars);
