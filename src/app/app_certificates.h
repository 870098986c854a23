#pragma once

#include <functional>
#include <memory>

class AppServices;
class CertificatesManagerUi;
class GetIt;

/// Registers the certificate sheets over the scope's certificate manager
/// (which must be registered first), with the desktop's file dialog.
/// `showRootView` replaces the stack by the root view after a link change.
std::shared_ptr<CertificatesManagerUi> registerCertificatesUi(GetIt &scope, AppServices &services,
                                                              std::function<void()> showRootView);
