#pragma once

#include "network/app_service/header_map.h"

#include <QList>
#include <QUrl>

/// The one place that decides where credentials may go. A request carries an
/// authorization or cookie header (and a client certificate) only to the site
/// it belongs to (same scheme, host and port) or to a named peer reached over
/// https; to every other host they are removed.
class CredentialRule
{
public:
    /// True when a hop to target of a request addressed to `addressed` may
    /// carry the credentials of site: the hop never leaves the addressed
    /// origin, and that origin is the site's, or one of the https `peers`
    /// (empty unless a Cloud account's request: only those use the peers' features).
    static bool mayCarryCredentials(const QUrl &target, const QUrl &addressed, const QUrl &site,
                                    const QList<QUrl> &peers);
    /// The headers without their credential entries when the target may not carry them.
    static HeaderMap filterHeaders(const HeaderMap &headers, const QUrl &target, const QUrl &addressed,
                                   const QUrl &site, const QList<QUrl> &peers);
    /// True when a hop to target of a request carrying a service's own token
    /// (addressed to `addressed`) may keep it: the hop stays on the addressed
    /// origin, which is one of the token hosts, over https.
    static bool mayCarryServiceToken(const QUrl &target, const QUrl &addressed, const QList<QUrl> &tokenHosts);
    /// The headers without their credential entries when the target may not carry the token.
    static HeaderMap filterServiceToken(const HeaderMap &headers, const QUrl &target, const QUrl &addressed,
                                        const QList<QUrl> &tokenHosts);
    /// True for the header names that carry credentials.
    static bool isCredentialHeader(const QString &name);
    static HeaderMap withoutCredentials(const HeaderMap &headers);
    /// Same scheme, host (without regard to case) and port.
    static bool sameOrigin(const QUrl &a, const QUrl &b);
};
