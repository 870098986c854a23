/*
 * Stands in for the policy's user interface: calls are counted or stored in public fields, and
 * nothing is shown. Close actions wait until a test runs them.
 */
#pragma once

#include "network/app_service/policy_prompts.h"

#include <QStringList>

#include <functional>

/// Records what the status-code policy shows; keeps each page's close action
/// so that a test can "close" it.
class RecordingPrompts final : public PolicyPrompts
{
public:
    // Tags the key, so "a" comes back as "tr:a" and a test can tell translated text from raw text.
    QString translate(const QString &key, const QString &) const override { return QStringLiteral("tr:") + key; }
    void showToast(const QString &text) override { toasts.append(text); }
    void removeToastBars() override { ++barsRemoved; }
    void showCertificateToastBar(std::function<void()> onClosed) override
    {
        ++certificateBars;
        closePage = std::move(onClosed);
    }
    void openSsoRelogin(const ApiAccount &account, const QString &title, std::function<void()> onClosed) override
    {
        ++ssoPages;
        ssoTitle = title;
        ssoSite = account.baseUrl;
        closePage = std::move(onClosed);
    }
    void openGenerateToken(const ApiAccount &, std::function<void()> onClosed) override
    {
        ++tokenPages;
        closePage = std::move(onClosed);
    }
    void openTempoToken() override { ++tempoPages; }

    // Leaves out toasts and removed bars; one SSO page and one certificate bar give 2.
    int total() const { return ssoPages + tokenPages + tempoPages + certificateBars; }

    QStringList toasts;
    int barsRemoved = 0;
    int certificateBars = 0;
    int ssoPages = 0;
    int tokenPages = 0;
    int tempoPages = 0;
    QString ssoTitle;
    QString ssoSite;
    // One slot shared by the certificate bar, SSO and token pages: the latest replaces the one
    // before. openTempoToken() leaves it untouched.
    std::function<void()> closePage;
};
