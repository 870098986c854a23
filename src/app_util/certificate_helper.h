#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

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
    /// Reads one entry of the platform's secure store; none when absent.
    using SecureReader = std::function<QCoro::Task<std::optional<QString>>(QString key)>;

    static QCoro::Task<CertificateInfo> getCertificateInfo();
    /// The app installs its secure store's read; without one no password is read.
    static void setSecureReader(SecureReader reader);
};
