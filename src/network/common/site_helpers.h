#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// Site, image and error-text helpers that lie on the road of every request.
class SiteHelpers
{
public:
    /// The domain under which Atlassian serves Cloud sites, with its leading dot.
    static const QString &cloudSiteDomain();
    /// True when the address's host is a Cloud site: it ends, on a label
    /// boundary and without regard to case, with one of the Cloud host
    /// suffixes (TRELLIQ_CLOUD_HOST_SUFFIXES, comma-separated; by default
    /// ".atlassian.net"), or equals one. The path, query, user and port do not count.
    static bool isCloud(const std::optional<QString> &url);
    /// The lower-case host of an address, read with "https://" in front when
    /// it has no scheme; empty when there is none.
    static QString hostOf(const QString &url);
    /// A Jira icon or avatar URL rewritten so that it yields a PNG picture;
    /// empty for a missing URL or one holding a double quote.
    static QString getImageUrl(const std::optional<QString> &url);
    /// One of "Connection Error", "Error, Unauthorized client",
    /// "Error, Bad request", "Error, Try Again" for an error's text. The
    /// text goes to the console with secrets hidden, `secrets` (the
    /// request's own credentials) wherever they appear.
    static QString checkApiError(const QString &errorText, const QStringList &secrets = {});
    /// True for the texts of socket and TLS handshake failures.
    static bool isConnectionError(const QString &errorText);
    /// What a request that reached no server shows: "Connection Error".
    static QString connectionErrorText();
};
