#pragma once

#include "core/bloc/bloc.h"
#include "screens/login/validate_url/validate_url_event.h"
#include "screens/login/validate_url/validate_url_state.h"

#include "network/api_repository/authenticate_user.h"

class ApiService;
class CertificatesManager;

/// Turns the typed site address into the next login screen: cleans a pasted
/// browser address, probes the server information and tells Cloud from Data
/// Center by the address. Stores nothing.
class ValidateUrlBloc : public Bloc<ValidateUrlEvent, ValidateUrlState>
{
public:
    /// The error text of a site that answered nothing usable.
    static const QString notCorrectText;

    ValidateUrlBloc(CertificatesManager &certificates, ApiService &api);

    /// Empties the component's URL and goes back to the initial state.
    void reset();
    /// The address the single-sign-on path last settled on.
    const QString &url() const { return m_url; }

protected:
    ~ValidateUrlBloc() override = default;
    QCoro::Task<> onEvent(ValidateUrlEvent event) override;

private:
    QCoro::Task<> basicLogin(BasicLoginButtonPressed event);
    QCoro::Task<> ssoLogin(SsoLoginButtonPressed event);
    QCoro::Task<> validateGivenUrl(ValidateGivenUrl event);
    void deliver(ValidateUrlKind kind);

    CertificatesManager &m_certificates;
    AuthenticateUser m_authenticate;
    QString m_url;
    quint64 m_serial = 0;
};
