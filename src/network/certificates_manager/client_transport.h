#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>

#include <memory>
#include <stdexcept>

class QNetworkRequest;

/// A PKCS#12 file that could not be opened (wrong password or damaged data).
class CertificateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The TLS side of an HTTP client: which client certificate, if any, it
/// presents and to which site. The certificate is set on the connections of
/// its own site only (never into the process-wide TLS default), and server
/// certificates are always verified against the platform's roots plus any
/// extra authorities the app trusts.
class ClientTransport
{
public:
    /// A transport without a client certificate.
    static std::shared_ptr<const ClientTransport> plain();
    /// A transport presenting the certificate and key of the PKCS#12 data to
    /// the given site. Throws CertificateError when the data cannot be opened.
    static std::shared_ptr<const ClientTransport> fromPkcs12(const QByteArray &data, const QString &password,
                                                             const QUrl &site);

    /// Sets the TLS configuration for a request to target; server
    /// certificates are also verified against the extra authorities.
    void apply(QNetworkRequest &request, const QUrl &target, const QList<QSslCertificate> &extraCas) const;

    bool hasCertificate() const { return !m_certificate.isNull(); }
    const QSslCertificate &certificate() const { return m_certificate; }
    const QUrl &site() const { return m_site; }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<QSslCertificate> m_chain;
    QUrl m_site;
};
