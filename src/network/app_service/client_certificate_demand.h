#pragma once

#include <QString>

/// Tells a server's demand for a TLS client certificate from other failed
/// handshakes, by the alert the server sent (as OpenSSL words it in the
/// reply's error text).
namespace ClientCertificateDemand {

/// True when the server closed the handshake for want of a certificate:
/// TLS 1.3 servers send "certificate required"; TLS 1.2 servers answer a
/// missing certificate with a plain "handshake failure", which counts only
/// when the client sent none.
bool isDemand(const QString &errorText, bool certificateSent);

} // namespace ClientCertificateDemand
