#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// One stored client certificate: a PKCS#12 file with its password (kept in
/// the secure store by the row layer, never in the database file) and the
/// site base URLs linked to it.
struct ClientCertificate
{
    qint64 id = 0;
    std::optional<QString> tag;
    std::optional<QString> path;
    std::optional<QString> password;
    /// The linked base URLs as a JSON array of texts; absent or empty means none.
    std::optional<QString> baseUrlsEncoded;

    /// The linked base URLs in stored order.
    QStringList baseUrls() const;
    /// A copy whose links are the given list.
    ClientCertificate withBaseUrls(const QStringList &urls) const;

    bool operator==(const ClientCertificate &) const = default;
};
