#pragma once

#include "network/app_service/policy_prompts.h"

#include <QObject>

/// The status-code policy's prompts over the app's navigator, toasts and texts.
class AppPolicyPrompts final : public QObject, public PolicyPrompts
{
public:
    using QObject::QObject;

    QString translate(const QString &key, const QString &fallback) const override;
    void showToast(const QString &text) override;
    void removeToastBars() override;
    void showCertificateToastBar(std::function<void()> onClosed) override;
    void openSsoRelogin(const ApiAccount &account, const QString &title, std::function<void()> onClosed) override;
    void openGenerateToken(const ApiAccount &account, std::function<void()> onClosed) override;
    void openTempoToken() override;

private:
    /// Makes `name` the only page and runs onClosed once it leaves the stack.
    void openAlone(const QString &name, const QVariantMap &arguments, std::function<void()> onClosed);
};
