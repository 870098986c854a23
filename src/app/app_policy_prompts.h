#pragma once

#include "network/app_service/policy_prompts.h"

#include <QObject>

#include <functional>

class AppTexts;
class CertificatePrompt;
class Navigator;
class ToastBars;
class Toasts;

/// The status-code policy's prompts over the app's navigator, toasts, toast
/// bars, texts and certificate notice.
class AppPolicyPrompts final : public QObject, public PolicyPrompts
{
public:
    /// The user name the account of a base URL signed in with; empty when
    /// that account is not the active one.
    using UsernameOf = std::function<QString(const QString &baseUrl)>;

    /// `openCertificates` opens the certificate list for the active account.
    AppPolicyPrompts(const AppTexts &texts, CertificatePrompt &certificatePrompt, ToastBars &toastBars,
                     Navigator &navigator, Toasts &toasts, std::function<void()> openCertificates,
                     UsernameOf usernameOf, QObject *parent = nullptr);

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

    const AppTexts &m_texts;
    CertificatePrompt &m_certificatePrompt;
    ToastBars &m_toastBars;
    Navigator &m_navigator;
    Toasts &m_toasts;
    std::function<void()> m_openCertificates;
    UsernameOf m_usernameOf;
};
