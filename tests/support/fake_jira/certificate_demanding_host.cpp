/*
 * Runs a small blocking TLS server on a thread of its own, for tests of client certificates.
 * start() makes the TLS context and the listener and then the thread, which takes connections one
 * after another through serve() and handle(). Each ends in the refused count or in the list of
 * answered certificates, both guarded by m_mutex, as the test reads them from its own thread.
 * start() is for one call per object, since a second thread assigned over a running one would end
 * the process.
 */
#include "support/fake_jira/certificate_demanding_host.h"

#include "support/fake_jira/test_certificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace fake_jira {

struct CertificateDemandingHost::Tls
{
    SSL_CTX *context = nullptr;
    ~Tls()
    {
        if (context)
            SSL_CTX_free(context);
    }
};

CertificateDemandingHost::CertificateDemandingHost(Protocol protocol, QByteArray body)
    : m_protocol(protocol)
    , m_body(std::move(body))
    , m_tls(std::make_unique<Tls>())
{
}

CertificateDemandingHost::~CertificateDemandingHost()
{
    // The flag stops the loop after a connection in progress, the shutdown wakes a blocked accept
    // (as Linux does), and the descriptor is closed only after the join, so that the thread can't
    // accept on a reused number.
    m_stopping = true;
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool CertificateDemandingHost::start()
{
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return false;
    // Given to m_tls at once, so that the early returns below leave it to Tls to free.
    m_tls->context = context;
    // Only the upper bound is set: Tls13 keeps the library's range, so a client limited to 1.2 may
    // still get 1.2.
    if (m_protocol == Protocol::Tls12)
        SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
    const QByteArray directory = TestCertificates::directory().toLocal8Bit();
    if (SSL_CTX_use_certificate_file(context, (directory + "/server.pem").constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_use_PrivateKey_file(context, (directory + "/server.key").constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_load_verify_locations(context, (directory + "/ca.pem").constData(), nullptr) != 1)
        return false;
    // The first flag asks for a certificate; the second makes its absence fail the handshake.
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(m_listener, 8) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    // Last, because the thread reads the context and m_listener without a lock.
    m_thread = std::thread([this] { serve(); });
    return true;
}

QUrl CertificateDemandingHost::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_port));
}

int CertificateDemandingHost::refused() const
{
    std::lock_guard lock(m_mutex);
    return m_refused;
}

QList<QSslCertificate> CertificateDemandingHost::answered() const
{
    std::lock_guard lock(m_mutex);
    return m_answered;
}

void CertificateDemandingHost::serve()
{
    while (!m_stopping) {
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        handle(connection);
        ::close(connection);
    }
}

void CertificateDemandingHost::handle(int connection)
{
    SSL *ssl = SSL_new(m_tls->context);
    SSL_set_fd(ssl, connection);
    // Without a certificate OpenSSL ends the handshake with the alert.
    if (SSL_accept(ssl) != 1) {
        ERR_clear_error();
        // Frees the TLS state only: SSL_set_fd leaves the socket open, for the reading below and
        // for serve() to close.
        SSL_free(ssl);
        {
            // Counted before the client can see the refusal.
            std::lock_guard lock(m_mutex);
            ++m_refused;
        }
        // Under TLS 1.3 the client has sent its request by now: closing with
        // it unread would reset the connection, and the client might see the
        // reset before the alert. Close the sending side and read to the end.
        ::shutdown(connection, SHUT_WR);
        // Bounds each recv to two seconds, so that a client that stays connected but silent can't
        // hold up the thread.
        timeval wait{2, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char rest[4096];
        while (::recv(connection, rest, sizeof rest, 0) > 0) {
        }
        return;
    }
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n")) {
        const int read = SSL_read(ssl, buffer, int(sizeof buffer));
        if (read <= 0)
            break;
        request.append(buffer, read);
    }
    QSslCertificate presented;
    if (X509 *peer = SSL_get1_peer_certificate(ssl)) {
        BIO *pem = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(pem, peer);
        char *data = nullptr;
        const long size = BIO_get_mem_data(pem, &data);
        // Copies the PEM before BIO_free, since data points into the BIO's memory.
        presented = QSslCertificate(QByteArray(data, int(size)), QSsl::Pem);
        BIO_free(pem);
        X509_free(peer);
    }
    {
        // Recorded before the client can read the answer, so that a test that
        // has its answer also finds the certificate it was given with.
        std::lock_guard lock(m_mutex);
        m_answered.append(presented);
    }
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body;
    SSL_write(ssl, answer.constData(), int(answer.size()));
    SSL_shutdown(ssl);
    SSL_free(ssl);
}

} // namespace fake_jira
