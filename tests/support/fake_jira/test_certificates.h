#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace fake_jira {

/// The throw-away certificates made with openssl at build time: a test CA, a server
/// certificate for 127.0.0.1 and localhost, and a client certificate (also as a PKCS#12
/// file protected by `clientPkcs12Password()`), both signed by the CA.
class TestCertificates
{
public:
    static QString directory();
    static QString caPath();
    static QString clientPkcs12Path();
    static QString clientPkcs12Password();

    static QSslCertificate ca();
    static QSslCertificate server();
    static QSslKey serverKey();
    static QSslCertificate client();
    static QSslKey clientKey();

    /// A client-side TLS configuration that trusts the test CA (and nothing else), for one
    /// request or one socket; with `withClientCertificate` it also presents the client
    /// certificate. The process-wide default configuration is left alone.
    static QSslConfiguration clientConfiguration(bool withClientCertificate = false);
};

} // namespace fake_jira
