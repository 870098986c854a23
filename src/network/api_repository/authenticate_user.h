#pragma once

#include "network/api_repository/customer_check.h"
#include "network/app_service/header_map.h"
#include "local_data/records/client_certificate.h"

#include "model/jira_user.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <memory>
#include <optional>

class ApiService;
class CertificatesManager;

/// What the server-information probe found.
struct ServerInfoProbe
{
    /// The server-information object.
    boost::json::value response;
    /// The origin of the first redirect followed, or the empty text.
    QString redirectedURL;
};

/// What the user probe found: the Jira user, or a web page instead of one.
struct UserValidity
{
    bool isWebPage = false;
    /// None for a web page.
    std::optional<model::JiraUser> user;
};

/// The current-user probe's answer.
struct CurrentUserProbe
{
    boost::json::value data;
    QString accountId;
};

/// The login-time probes. They run on the service's login-time client,
/// carry only the headers named for them (never the active account's), and
/// open no re-login, certificate or token prompt. All fail by throwing
/// (ApiException or ApiFailureException).
class AuthenticateUser
{
public:
    explicit AuthenticateUser(ApiService &api) : m_api(api) {}

    /// GET the site's server-information resource on a new login-time client that
    /// presents the chosen certificate to that site. Fails with
    /// "loginThroughSSO" when the answer is no server information, with a
    /// clear text when a redirect leads to another host or from https to
    /// http, and with CertificateError when the certificate cannot be opened.
    /// After a good answer `certificates` (when given) links the certificate to the site.
    QCoro::Task<ServerInfoProbe> validateURLServerInfo(QString siteUrl, QString cookie,
                                                              std::optional<ClientCertificate> certificate = {},
                                                              CertificatesManager *certificates = nullptr);
    QCoro::Task<UserValidity> checkUserValidity(QString siteUrl, QString userNameOrAccountId,
                                                       HeaderMap headers);
    QCoro::Task<CurrentUserProbe> getUserViaAccountId(QString siteUrl, HeaderMap headers);
    QCoro::Task<model::JiraUser> authenticateUserSession(QString siteUrl, HeaderMap headers);
    QCoro::Task<CustomerCheck> checkCustomer(QString siteUrl, QString userName, QString password);

    /// The session resource the web-view session probe asks.
    static const QString &sessionPath();
    /// The message of a redirect that is not adopted as the site address.
    static QString redirectRefusedText(const QString &from, const QString &to);

private:
    ApiService &m_api;
};
