/*
 * Gathers the client-certificate settings from the two stores into one value, awaiting only the
 * secure one.
 */
#include "app_util/certificate_helper.h"

#include "local_data/preferences/key_value_store.h"
#include "local_data/secure_store/secure_store.h"

QCoro::Task<CertificateInfo> CertificateHelper::getCertificateInfo(KeyValueStore &store, SecureStore &secrets)
{
    // A preference that is not set keeps the default here: no path, not enabled.
    CertificateInfo info;
    if (const auto path = store.value(QStringLiteral("cert_path")))
        info.path = path->toString();
    if (const auto enabled = store.value(QStringLiteral("cert_enabled")))
        info.enabled = enabled->toBool();
    auto password = secrets.read(QStringLiteral("cert_password"));
    info.password = co_await std::move(password);
    co_return info;
}
