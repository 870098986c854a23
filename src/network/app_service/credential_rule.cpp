/*
 * Tests a hop's target against the addressed origin first, then against the hosts allowed to
 * receive credentials; both filters return either the full headers or a copy made by
 * withoutCredentials. The origin checks share sameOrigin, so sites, peers and token hosts follow
 * one rule. No state is kept, so the answer holds for one hop and must be asked again after a
 * redirect.
 */
#include "network/app_service/credential_rule.h"

#include <algorithm>

namespace {
int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // An explicit port wins; otherwise https gives 443 and http 80, so an https URL without a port
    // equals one naming 443. Other schemes without a port give -1.
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}
} // namespace

bool CredentialRule::sameOrigin(const QUrl &a, const QUrl &b)
{
    // An invalid URL or one without a host matches nothing, not even itself, so an unset site or
    // peer grants nothing.
    return a.isValid() && b.isValid() && !a.host().isEmpty()
        && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

bool CredentialRule::mayCarryCredentials(const QUrl &target, const QUrl &addressed, const QUrl &site,
                                         const QList<QUrl> &peers)
{
    // A redirect away from where the app sent the request never takes the
    // credentials along, even to the site or a peer.
    if (!sameOrigin(target, addressed))
        return false;
    // Comes before the https test, so a site on plain http still gets its own credentials, while a
    // peer on http does not.
    if (sameOrigin(target, site))
        return true;
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    for (const QUrl &peer : peers) {
        if (sameOrigin(target, peer))
            return true;
    }
    return false;
}

HeaderMap CredentialRule::withoutCredentials(const HeaderMap &headers)
{
    HeaderMap filtered;
    for (const auto &[name, value] : headers.entries()) {
        // Uses append, since set would collapse repeated names into one entry.
        if (!isCredentialHeader(name))
            filtered.append(name, value);
    }
    return filtered;
}

bool CredentialRule::mayCarryServiceToken(const QUrl &target, const QUrl &addressed, const QList<QUrl> &tokenHosts)
{
    if (!sameOrigin(target, addressed) || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    return std::any_of(tokenHosts.cbegin(), tokenHosts.cend(),
                       [&target](const QUrl &host) { return sameOrigin(target, host); });
}

HeaderMap CredentialRule::filterServiceToken(const HeaderMap &headers, const QUrl &target, const QUrl &addressed,
                                             const QList<QUrl> &tokenHosts)
{
    return mayCarryServiceToken(target, addressed, tokenHosts) ? headers : withoutCredentials(headers);
}

bool CredentialRule::isCredentialHeader(const QString &name)
{
    return name.compare(QLatin1String("authorization"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("cookie"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("proxy-authorization"), Qt::CaseInsensitive) == 0;
}

HeaderMap CredentialRule::filterHeaders(const HeaderMap &headers, const QUrl &target, const QUrl &addressed,
                                        const QUrl &site, const QList<QUrl> &peers)
{
    return mayCarryCredentials(target, addressed, site, peers) ? headers : withoutCredentials(headers);
}
