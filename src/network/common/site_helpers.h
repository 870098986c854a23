#pragma once

#include <QString>

#include <optional>

/// Site, image and error-text helpers that lie on the road of every request.
class SiteHelpers
{
public:
    /// The domain under which Atlassian serves Cloud sites, with its leading dot.
    static const QString &cloudSiteDomain();
    /// True when the text contains the Cloud site domain anywhere.
    static bool isCloud(const std::optional<QString> &url);
    /// A Jira icon or avatar URL rewritten so that it yields a PNG picture;
    /// empty for a missing URL or one holding a double quote.
    static QString getImageUrl(const std::optional<QString> &url);
    /// One of "Connection Error", "Error, Unauthorized client",
    /// "Error, Bad request", "Error, Try Again" for an error's text.
    static QString checkApiError(const QString &errorText);
    /// True for the texts of socket and TLS handshake failures.
    static bool isConnectionError(const QString &errorText);
};
