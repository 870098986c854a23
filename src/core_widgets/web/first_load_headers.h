#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QUrl>

#include <optional>

/// The authentication header of a view's first load: armed for one address,
/// given once to the top-level request of that address, and only when the
/// address is the account's own site. Later loads, reloads and other hosts
/// get nothing.
class FirstLoadHeaders
{
public:
    void arm(const QUrl &url, const WebSiteCredentials &credentials);
    void disarm() { m_armed.reset(); }
    /// The headers for this request, if it is the armed first load.
    HeaderMap take(const QUrl &url, bool topLevel);

private:
    struct Armed
    {
        QUrl url;
        HeaderMap headers;
    };
    std::optional<Armed> m_armed;
};
