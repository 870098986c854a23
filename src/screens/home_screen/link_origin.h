#pragma once

#include <QString>
#include <QUrl>

/// The scheme, host and port a link text names, read as a browser reads an
/// address: the host is whatever stands between the slashes after the scheme
/// and the next "/", "\", "?" or "#", whether or not the rest of the text is
/// a valid URL.
struct LinkOrigin
{
    enum class Kind {
        /// The text names no host (a bare key, a JQL code): it is read as the site's own.
        NoHost,
        /// The text names a host that cannot be read (a bad port, characters no host holds).
        Unreadable,
        Host,
    };
    Kind kind = Kind::NoHost;
    /// Lower case; empty for a text that starts with "//" and names no scheme.
    QString scheme;
    /// Normalised as QUrl normalises hosts (lower case, punycode, IPv4 forms).
    QString host;
    /// The port written, or the scheme's default; -1 when neither is known.
    int port = -1;

    static LinkOrigin read(const QString &text);
    /// The origin of a site address, such as the account's base URL.
    static LinkOrigin ofSite(const QUrl &site);

    bool sameSite(const LinkOrigin &other) const;
};
