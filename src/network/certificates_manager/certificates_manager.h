#pragma once

#include "local_data/records/client_certificate.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <optional>

class ApiService;
class AppDatabase;
class ClientTransport;
class HttpClient;

/// The client certificates in memory, their links to sites, and the TLS
/// transport that presents the certificate linked to the active account's
/// site, on that site's connections only.
class CertificatesManager
{
public:
    /// Works on the certificate rows of the database (passwords in the secure
    /// store) and installs the transport on the shared client of `api`.
    CertificatesManager(AppDatabase &database, ApiService &api);

    const QList<ClientCertificate> &certificates() const { return m_certificates; }

    /// Replaces the list by the stored rows.
    QCoro::Task<> init();

    // Rows.
    QCoro::Task<QList<ClientCertificate>> loadCertificates();
    /// Stores the row and reloads the list; answers the new row's id.
    QCoro::Task<qint64> addCertificate(ClientCertificate certificate);
    /// Stores the record and patches the list entry with its id.
    QCoro::Task<> editCertificate(ClientCertificate certificate);
    /// Removes the row; the certificate is no longer presented from the next
    /// request on, also when it was the installed one.
    QCoro::Task<> deleteCertificate(ClientCertificate certificate);

    // Links: a base URL stands in at most one certificate, once.
    QCoro::Task<> linkCertificate(QString baseUrl, ClientCertificate certificate);
    QCoro::Task<> unLinkCertificate(QString baseUrl, ClientCertificate certificate);
    /// Reloads the rows and reinstalls the transport.
    QCoro::Task<> refreshCertificates();

    // Look-ups.
    /// The certificate linked to the URL ("https://" put in front when it
    /// holds no "http"); exact text match.
    std::optional<ClientCertificate> getCertificateFromUrl(const std::optional<QString> &url) const;
    /// The certificate of the active account's site, or none.
    std::optional<ClientCertificate> getSelectedCertificate() const;

    /// A transport presenting the certificate to the site; the plain one
    /// without a certificate or when its file is missing. Throws
    /// CertificateError when the file cannot be opened with its password.
    static std::shared_ptr<const ClientTransport> getHttpClientAdapterFromCertificate(
        const std::optional<ClientCertificate> &certificate, const QUrl &site);
    std::shared_ptr<const ClientTransport> getHttpClientAdapter() const;
    /// A new login-time client of the service over that transport.
    static std::shared_ptr<HttpClient> getHttpClientFromCertificate(const ApiService &api,
                                                                    const std::optional<ClientCertificate> &certificate,
                                                                    const QUrl &site);

    /// Installs the transport of the selected certificate on the shared
    /// client. A certificate that cannot be opened is not presented: the
    /// plain transport is installed and the error text given back, so that
    /// start-up still reaches a state and the user can correct it.
    QCoro::Task<std::optional<QString>> updateClientSecurityContext();
    /// The error of the last install, if it failed.
    const std::optional<QString> &lastSecurityContextError() const { return m_lastError; }

private:
    AppDatabase &m_database;
    ApiService &m_api;
    QList<ClientCertificate> m_certificates;
    std::optional<QString> m_lastError;
};
