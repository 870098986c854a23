#pragma once

#include "local_data/records/client_certificate.h"
#include "screens/login/common/login_screen_adapter.h"
#include "screens/login/validate_url/validate_url_state.h"

#include <QCoroTask>

#include <optional>

class CertificatesManager;
class CertificatesManagerUi;
class QJSEngine;
class QQmlEngine;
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
public:
    static const QString certificateDetectedText;

    ValidateUrlAdapter(ValidateUrlBloc &bloc, CertificatesManager &certificates, CertificatesManagerUi &certificateSheets,
                       Navigator &navigator, Toasts &toasts, Dialogs &dialogs, QObject *parent = nullptr);

    /// The app's adapter from the engine's service scope; QML does not own it.
    static ValidateUrlAdapter *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void basicLogin(const QString &url);
    Q_INVOKABLE void ssoLogin(const QString &url);
    Q_INVOKABLE void validateGivenUrl(const QString &url);
    /// The screen opened: a new login without a chosen certificate.
    Q_INVOKABLE void reset();
    /// The URL text changed: a certificate linked to it becomes the choice.
    Q_INVOKABLE void urlEdited(const QString &url);
    /// Opens the certificate list in login mode over the current choice.
    Q_INVOKABLE void configureCertificate();

    QCoro::Task<> pickCertificate();
    bool hasCertificate() const { return m_certificate.has_value(); }
    const std::optional<ClientCertificate> &certificate() const { return m_certificate; }

Q_SIGNALS:
    void certificateChanged();

private:
    void react(const ValidateUrlState &state);
    void setCertificate(std::optional<ClientCertificate> certificate);

    ValidateUrlBloc &m_bloc;
    CertificatesManager &m_certificates;
    CertificatesManagerUi &m_certificateSheets;
    std::optional<ClientCertificate> m_certificate;
};
