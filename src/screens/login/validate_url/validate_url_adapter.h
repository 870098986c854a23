#pragma once

#include "config_manager/config_model.h"
#include "core/clock/clock.h"
#include "core/navigation/toast_bars.h"
#include "local_data/records/client_certificate.h"
#include "screens/login/common/login_screen_adapter.h"
#include "screens/login/validate_url/validate_url_state.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class CertificatesManager;
class CertificatesManagerUi;
class QJSEngine;
class QQmlEngine;
class RuntimePermissions;
class ValidateUrlBloc;

/// The server URL screen's view of ValidateUrlBloc: sends what the user did
/// with the client certificate chosen for the login, and turns each state
/// into the next screen, a toast or an alert.
class ValidateUrlAdapter : public LoginScreenAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// A client certificate is chosen for this login.
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY certificateChanged)
    /// The brand's login methods: the password path, single sign-on.
    Q_PROPERTY(bool basicLoginShown READ basicLoginShown NOTIFY fieldChanged)
    Q_PROPERTY(bool ssoLoginShown READ ssoLoginShown NOTIFY fieldChanged)
    /// Off for a brand's fixed address that may not be edited, until a check fails.
    Q_PROPERTY(bool urlFieldEnabled READ urlFieldEnabled NOTIFY fieldChanged)
public:
    using BrandConfig = std::function<std::optional<ConfigModel>()>;

    static const QString certificateDetectedText;
    static const QString certificateFailedText;
    /// How long the certificate notices stay unless closed.
    static constexpr int kNoticeMs = 5000;

    ValidateUrlAdapter(ValidateUrlBloc &bloc, CertificatesManager &certificates, CertificatesManagerUi &certificateSheets,
                       BrandConfig brandConfig, Navigator &navigator, Toasts &toasts, ToastBars &toastBars,
                       Clock &clock, Dialogs &dialogs, AnalyticsManager &analytics, Translate translate,
                       RuntimePermissions &permissions, QObject *parent = nullptr);
    /// Takes its notice with it: the notice's action reaches the adapter.
    ~ValidateUrlAdapter() override;

    /// The app's adapter from the engine's service scope; QML does not own it.
    static ValidateUrlAdapter *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void basicLogin(const QString &url);
    Q_INVOKABLE void ssoLogin(const QString &url);
    Q_INVOKABLE void validateGivenUrl(const QString &url);
    /// The screen opened: a new login without a chosen certificate.
    Q_INVOKABLE void reset();
    /// The screen opened, for an account to log in again (its base URL and
    /// user name) or none: asks for storage (the answer is not needed here),
    /// resets, starts the brand's check when its address is fixed, and
    /// answers the field's first text. The password screen of the account's
    /// site then starts with its user name.
    Q_INVOKABLE QString opened(const QString &accountBaseUrl, const QString &accountUsername = {});
    /// The keyboard's done action: single sign-on for a brand offering only
    /// that, else the password path; nothing while that path runs.
    Q_INVOKABLE void done(const QString &url);
    /// The URL text changed: a certificate linked to it becomes the choice.
    Q_INVOKABLE void urlEdited(const QString &url);
    /// Opens the certificate list in login mode over the current choice.
    Q_INVOKABLE void configureCertificate();

    /// The failed check's alert asked for help: the login steps.
    void howToLogin();
    bool hasCertificate() const { return m_certificate.has_value(); }
    bool basicLoginShown() const;
    bool ssoLoginShown() const;
    bool urlFieldEnabled() const;
    const std::optional<ClientCertificate> &certificate() const { return m_certificate; }

Q_SIGNALS:
    void certificateChanged();
    void fieldChanged();

private:
    void react(const ValidateUrlState &state);
    void setCertificate(std::optional<ClientCertificate> certificate);
    LoginType loginType() const;
    /// The single-sign-on page's title.
    QString ssoTitle() const;
    void setFailed(bool failed);
    /// Takes every shown toast away and shows `bar` for a few seconds.
    void showNotice(ToastBars::Bar bar);

    ValidateUrlBloc &m_bloc;
    CertificatesManager &m_certificates;
    CertificatesManagerUi &m_certificateSheets;
    BrandConfig m_brandConfig;
    ToastBars &m_toastBars;
    Clock &m_clock;
    quint64 m_noticeId = 0;
    ScheduledCall m_noticeEnd;
    RuntimePermissions &m_permissions;
    bool m_failed = false;
    std::optional<ClientCertificate> m_certificate;
    /// The account being logged in again: its site and user name.
    QString m_reloginBaseUrl;
    QString m_reloginUsername;
};
