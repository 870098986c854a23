/*
 * Links stored client certificates to site URLs and puts the matching one on the service's
 * connections. The database holds the rows, and m_certificates is the copy that the look-ups read,
 * so nothing is found before init has finished. Changes go to the database first and to the copy
 * afterwards. Linking, unlinking and deleting then go on to updateClientSecurityContext, which
 * builds the transport for the current account's site and installs it; adding or editing alone
 * leaves the installed transport as it is.
 */
#include "network/certificates_manager/certificates_manager.h"

#include "network/app_service/api_service.h"
#include "network/certificates_manager/client_transport.h"

#include "local_data/sqlite/app_database.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
ClientCertificate withBaseUrls(ClientCertificate certificate, const QStringList &urls)
{
    certificate.baseUrlsEncoded = ClientCertificate::encodeBaseUrls(urls);
    return certificate;
}

/// The linked URLs; a damaged column links nothing rather than stopping start-up.
QStringList linkedUrls(const ClientCertificate &certificate)
{
    try {
        return certificate.baseUrls();
    } catch (const std::runtime_error &) {
        return {};
    }
}
} // namespace

CertificatesManager::CertificatesManager(AppDatabase &database, ApiService &api) : m_database(database), m_api(api) {}

QCoro::Task<> CertificatesManager::init()
{
    qDebug() << "Initializing Certificate manager..";
    auto load = loadCertificates();
    // The old list stays readable during the load and is replaced only once the rows have arrived;
    // if the load throws, it is kept.
    m_certificates = co_await std::move(load);
    qDebug() << "loaded..";
}

QCoro::Task<QList<ClientCertificate>> CertificatesManager::loadCertificates()
{
    qDebug() << "Loading certificates...";
    auto rows = m_database.getAllCertificates();
    co_return co_await std::move(rows);
}

QCoro::Task<qint64> CertificatesManager::addCertificate(ClientCertificate certificate)
{
    auto insert = m_database.insertClientCertificate(std::move(certificate));
    const qint64 id = co_await std::move(insert);
    // The whole list is reloaded because the passed record does not carry the id that the insert
    // gave the row.
    auto reload = init();
    co_await std::move(reload);
    co_return id;
}

QCoro::Task<> CertificatesManager::editCertificate(ClientCertificate certificate)
{
    auto update = m_database.updateClientCertificate(certificate);
    co_await std::move(update);
    // Runs only after the update succeeded, so a failed write leaves the list unchanged. An id
    // that is not in the list changes nothing in memory.
    for (auto &entry : m_certificates) {
        if (entry.id == certificate.id)
            entry = certificate;
    }
}

QCoro::Task<> CertificatesManager::deleteCertificate(ClientCertificate certificate)
{
    auto remove = m_database.deleteClientCertificate(std::move(certificate));
    co_await std::move(remove);
    // The reload has to come before the transport update, which selects from m_certificates and
    // would otherwise find the deleted entry again.
    co_await init();
    // A deleted certificate must not go on being presented.
    co_await updateClientSecurityContext();
}

QCoro::Task<> CertificatesManager::linkCertificate(QString baseUrl, ClientCertificate certificate)
{
    // Copies are collected first because each unlink below edits m_certificates and suspends,
    // which would disturb a loop over the list itself. The target is among the holders if it
    // already has the URL; it is then unlinked and linked anew.
    const QList<ClientCertificate> holders = [&] {
        QList<ClientCertificate> found;
        for (const auto &entry : m_certificates) {
            if (linkedUrls(entry).contains(baseUrl))
                found.append(entry);
        }
        return found;
    }();
    for (const auto &other : holders) {
        auto unlink = unLinkCertificate(baseUrl, other);
        co_await std::move(unlink);
    }
    // The target as it stands now: an unlink above may have changed it.
    ClientCertificate target = certificate;
    for (const auto &entry : m_certificates) {
        if (entry.id == certificate.id)
            target = entry;
    }
    QStringList urls = linkedUrls(target);
    // Removing before appending keeps the URL single and moves it to the end: linking A to [A, B]
    // gives [B, A].
    urls.removeAll(baseUrl);
    urls.append(baseUrl);
    auto edit = editCertificate(withBaseUrls(target, urls));
    co_await std::move(edit);
    co_await refreshCertificates();
}

QCoro::Task<> CertificatesManager::unLinkCertificate(QString baseUrl, ClientCertificate certificate)
{
    // Works on the record as passed, not on the list entry with its id, so a stale record would
    // write back its old links and other fields.
    QStringList urls = linkedUrls(certificate);
    urls.removeOne(baseUrl);
    auto edit = editCertificate(withBaseUrls(certificate, urls));
    co_await std::move(edit);
    co_await refreshCertificates();
}

QCoro::Task<> CertificatesManager::refreshCertificates()
{
    auto load = loadCertificates();
    co_await std::move(load);
    co_await updateClientSecurityContext();
}

std::optional<ClientCertificate> CertificatesManager::getCertificateFromUrl(const std::optional<QString> &url) const
{
    if (!url || url->isEmpty())
        return std::nullopt;
    const QString key = url->contains(QLatin1String("http")) ? *url : QStringLiteral("https://") + *url;
    for (const auto &certificate : m_certificates) {
        if (linkedUrls(certificate).contains(key)) {
            qDebug().noquote() << "FOUND" << certificate.tag.value_or(QString());
            return certificate;
        }
    }
    return std::nullopt;
}

std::optional<ClientCertificate> CertificatesManager::getSelectedCertificate() const
{
    const auto account = m_api.currentAccount();
    if (!account)
        return std::nullopt;
    return getCertificateFromUrl(account->baseUrl);
}

std::shared_ptr<const ClientTransport> CertificatesManager::getHttpClientAdapterFromCertificate(
    const std::optional<ClientCertificate> &certificate, const QUrl &site)
{
    if (!certificate)
        return ClientTransport::plain();
    const QString path = certificate->path.value_or(QString());
    // A certificate whose file is gone counts as no certificate, whereas a file that exists but
    // cannot be read throws.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return ClientTransport::plain();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CertificateError("The client certificate file cannot be read");
    return ClientTransport::fromPkcs12(file.readAll(), certificate->password.value_or(QString()), site);
}

std::shared_ptr<const ClientTransport> CertificatesManager::getHttpClientAdapter() const
{
    const auto account = m_api.currentAccount();
    // Without an account both the certificate and the site are empty, which gives the plain
    // transport.
    return getHttpClientAdapterFromCertificate(getSelectedCertificate(), QUrl(account ? account->baseUrl : QString()));
}

std::shared_ptr<HttpClient> CertificatesManager::getHttpClientFromCertificate(
    const ApiService &api, const std::optional<ClientCertificate> &certificate, const QUrl &site)
{
    return api.makeLoginClient(getHttpClientAdapterFromCertificate(certificate, site));
}

QCoro::Task<std::optional<QString>> CertificatesManager::updateClientSecurityContext()
{
    try {
        // Building the transport can throw before anything is installed. The handler then replaces
        // the previous transport, so that a certificate selected earlier does not stay in use, and
        // keeps the message for lastSecurityContextError. Exceptions of other types pass on to the
        // caller.
        m_api.setHttpClientAdapter(getHttpClientAdapter());
        m_lastError.reset();
    } catch (const CertificateError &error) {
        m_api.setHttpClientAdapter(ClientTransport::plain());
        m_lastError = QString::fromUtf8(error.what());
        qWarning().noquote() << *m_lastError;
    }
    // A copy: GCC 12 moves from a member named in co_return.
    const std::optional<QString> error = m_lastError;
    co_return error;
}
