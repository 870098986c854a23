#include "app_util/certificate_helper.h"

#include "local_data/key_value_store.h"

namespace {
CertificateHelper::SecureReader &secureReader()
{
    static CertificateHelper::SecureReader reader;
    return reader;
}
} // namespace

void CertificateHelper::setSecureReader(SecureReader reader)
{
    secureReader() = std::move(reader);
}

QCoro::Task<CertificateInfo> CertificateHelper::getCertificateInfo()
{
    auto &store = KeyValueStore::instance();
    CertificateInfo info;
    if (const auto path = store.value(QStringLiteral("cert_path")))
        info.path = path->toString();
    if (const auto enabled = store.value(QStringLiteral("cert_enabled")))
        info.enabled = enabled->toBool();
    if (const auto &reader = secureReader()) {
        auto read = reader(QStringLiteral("cert_password"));
        info.password = co_await std::move(read);
    }
    co_return info;
}
