/*
 * Holds one address with its headers until the matching top-level request takes them; arming for a
 * foreign site or without headers clears what was armed before.
 */
#include "core_widgets/web/first_load_headers.h"

void FirstLoadHeaders::arm(const QUrl &url, const WebSiteCredentials &credentials)
{
    if (!credentials.isOwnSite(url) || credentials.headers.isEmpty()) {
        m_armed.reset();
        return;
    }
    m_armed = Armed{url, credentials.headers};
}

HeaderMap FirstLoadHeaders::take(const QUrl &url, bool topLevel)
{
    // A request that does not match leaves the headers armed; "/a" and "/a/" count as the same
    // address.
    if (!m_armed || !topLevel || url.adjusted(QUrl::StripTrailingSlash) != m_armed->url.adjusted(QUrl::StripTrailingSlash))
        return {};
    HeaderMap headers = std::move(m_armed->headers);
    m_armed.reset();
    return headers;
}
