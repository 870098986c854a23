#pragma once

#include "network/app_service/active_account.h"

#include <QString>

#include <functional>

/// What the status-code policy shows and opens. The app implements it over
/// its navigator, toasts and localisation; while none is given to the policy
/// (no view context yet) it opens nothing. Each onClosed runs once, when the
/// page or bar has been dealt with (closed, replaced or dismissed).
class PolicyPrompts
{
public:
    virtual ~PolicyPrompts() = default;

    virtual QString translate(const QString &key, const QString &fallback) const = 0;
    virtual void showToast(const QString &text) = 0;
    virtual void removeToastBars() = 0;
    /// The bar "The app failed to connect to the server due to an SSL
    /// certificate validation error." with "Configure" (opens the certificate
    /// list picker) and a close icon.
    virtual void showCertificateToastBar(std::function<void()> onClosed) = 0;
    /// The single-sign-on re-login page for the account, as the only page.
    virtual void openSsoRelogin(const ApiAccount &account, const QString &title, std::function<void()> onClosed) = 0;
    /// The personal-access-token screen for the account, as the only page.
    virtual void openGenerateToken(const ApiAccount &account, std::function<void()> onClosed) = 0;
    /// The Tempo token screen, on top of the current page.
    virtual void openTempoToken() = 0;
};
