/*
 * Reads PEM files from the test certificate directory into Qt's TLS types and assembles a client
 * TLS configuration from them. The certificate and key accessors read their file anew on each
 * call, so nothing is cached or shared between tests.
 */
#include "support/fake_jira/test_certificates.h"

#include <QFile>

namespace fake_jira {

namespace {
QByteArray readFile(const QString &name)
{
    QFile file(TestCertificates::directory() + u'/' + name);
    // qFatal ends the process, so callers need no error path for a file that cannot be opened.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fake_jira: cannot read test certificate file %s", qPrintable(file.fileName()));
    return file.readAll();
}

QSslCertificate certificate(const QString &name)
{
    return QSslCertificate(readFile(name), QSsl::Pem);
}

QSslKey key(const QString &name)
{
    // The algorithm has to fit the file: a key of another kind than EC would come back as a null
    // QSslKey.
    return QSslKey(readFile(name), QSsl::Ec, QSsl::Pem);
}
} // namespace

QString TestCertificates::directory()
{
    return QStringLiteral(FAKE_JIRA_CERT_DIR);
}

QString TestCertificates::caPath()
{
    return directory() + QStringLiteral("/ca.pem");
}

QString TestCertificates::clientPkcs12Path()
{
    return directory() + QStringLiteral("/client.p12");
}

QString TestCertificates::clientPkcs12Password()
{
    return QStringLiteral(FAKE_JIRA_P12_PASSWORD);
}

QSslCertificate TestCertificates::ca()
{
    return certificate(QStringLiteral("ca.pem"));
}

QSslCertificate TestCertificates::server()
{
    return certificate(QStringLiteral("server.pem"));
}

QSslKey TestCertificates::serverKey()
{
    return key(QStringLiteral("server.key"));
}

QSslCertificate TestCertificates::client()
{
    return certificate(QStringLiteral("client.pem"));
}

QSslKey TestCertificates::clientKey()
{
    return key(QStringLiteral("client.key"));
}

QSslConfiguration TestCertificates::clientConfiguration(bool withClientCertificate)
{
    // This is a copy, so the setters below touch no other connection.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({ca()});
    if (withClientCertificate) {
        // The key belongs to this certificate; the handshake needs both to prove the client's
        // identity.
        configuration.setLocalCertificate(client());
        configuration.setPrivateKey(clientKey());
    }
    return configuration;
}

} // namespace fake_jira
