/*
 * Reads a client certificate from PKCS#12 data and puts it on the TLS settings of single requests.
 * The site stored while loading decides later, in apply, which targets get to see the certificate.
 */
#include "network/certificates_manager/client_transport.h"

#include "network/app_service/credential_rule.h"

#include <QBuffer>
#include <QNetworkRequest>
#include <QSslConfiguration>

std::shared_ptr<const ClientTransport> ClientTransport::plain()
{
    // Built on the first call and shared by all callers, which the const type allows.
    static const auto transport = std::make_shared<const ClientTransport>();
    return transport;
}

std::shared_ptr<const ClientTransport> ClientTransport::fromPkcs12(const QByteArray &data, const QString &password,
                                                                   const QUrl &site)
{
    auto transport = std::make_shared<ClientTransport>();
    // QBuffer needs a modifiable array, so it works on a local copy.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QSslCertificate::importPkcs12(&buffer, &transport->m_key, &transport->m_certificate, &transport->m_chain,
                                       password.toUtf8())
        || transport->m_certificate.isNull()) {
        throw CertificateError("The client certificate could not be opened: wrong password or damaged file");
    }
    transport->m_site = site;
    return transport;
}

void ClientTransport::apply(QNetworkRequest &request, const QUrl &target,
                            const QList<QSslCertificate> &extraCas) const
{
    // Other schemes use no TLS, so their requests stay untouched.
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return;
    // A copy of the default configuration: the default itself is never changed.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!extraCas.isEmpty())
        configuration.addCaCertificates(extraCas);
    // A request to another origin, for instance a content host, still gets the extra authorities
    // but neither certificate nor key.
    if (hasCertificate() && CredentialRule::sameOrigin(target, m_site)) {
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        if (!m_chain.isEmpty()) {
            // The chain replaces the local certificate set above, so it has to start with that
            // certificate, followed by the issuers.
            QList<QSslCertificate> chain{m_certificate};
            chain.append(m_chain);
            configuration.setLocalCertificateChain(chain);
        }
    }
    request.setSslConfiguration(configuration);
}
