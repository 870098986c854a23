#pragma once

#include <QList>
#include <QSslCertificate>
#include <QUrl>

/// What an HTTP client trusts beyond its own site and the platform's roots:
/// the peers that may receive a Cloud account's credentials, and extra
/// certificate authorities.
struct ClientTrust
{
    /// The peers whose features need the account's credentials (the Atlassian
    /// API gateway, the brand's cloud backend, the AI backend); https only.
    QList<QUrl> trustedPeers;
    /// Authorities trusted beside the platform's (a company's own CA; the
    /// test CA of the fake server).
    QList<QSslCertificate> extraCaCertificates;
};
