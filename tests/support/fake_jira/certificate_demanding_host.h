#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace fake_jira {

/// An HTTPS host that demands a client certificate the way most TLS servers
/// do: without one it ends the handshake with the TLS alert ("certificate
/// required" under TLS 1.3, "handshake failure" under TLS 1.2), which Qt's
/// own server does not send (it only closes the connection). With a
/// certificate signed by the test CA it answers every request with 200 and
/// `body` as JSON. It serves the server certificate of TestCertificates.
///
/// The handshakes run on a thread of the host's own; the record of what came
/// is read under a lock.
class CertificateDemandingHost
{
public:
    enum class Protocol { Tls13, Tls12 };

    explicit CertificateDemandingHost(Protocol protocol = Protocol::Tls13, QByteArray body = "{}");
    ~CertificateDemandingHost();
    CertificateDemandingHost(const CertificateDemandingHost &) = delete;
    CertificateDemandingHost &operator=(const CertificateDemandingHost &) = delete;

    /// Listens on 127.0.0.1 at a free port; false when that fails.
    bool start();
    /// "https://127.0.0.1:<port>".
    QUrl baseUrl() const;

    /// Connections refused for want of a certificate.
    int refused() const;
    /// The client certificate of each request answered, oldest first.
    QList<QSslCertificate> answered() const;

private:
    struct Tls;

    void serve();
    void handle(int connection);

    Protocol m_protocol;
    QByteArray m_body;
    std::unique_ptr<Tls> m_tls;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    int m_refused = 0;
    QList<QSslCertificate> m_answered;
};

} // namespace fake_jira
