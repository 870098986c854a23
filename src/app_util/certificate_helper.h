#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

class KeyValueStore;
class SecureStore;

/// The stored client-certificate settings for the settings screen.
struct CertificateInfo
{
    std::optional<QString> path;
    std::optional<QString> password;
    bool enabled = false;

    bool operator==(const CertificateInfo &) const = default;
};

/// Reads the client-certificate settings: the path and the enabled flag from
/// the preference store ("cert_path", "cert_enabled"), the password from the
/// secure store ("cert_password"), never from the plain preferences.
class CertificateHelper
{
public:
    /// Fails with StoreError or SecureStoreError when a store cannot be read.
    static QCoro::Task<CertificateInfo> getCertificateInfo(KeyValueStore &store, SecureStore &secrets);
};
