#pragma once

#include "core_widgets/web/first_load_headers.h"

#include <QWebEngineUrlRequestInterceptor>

/// Sits between the web views and the network: the account's header goes
/// only with the armed first load to the account's own site; every other
/// request leaves as the page made it.
class WebSiteGuard final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void armFirstLoad(const QUrl &url, const WebSiteCredentials &credentials) { m_first.arm(url, credentials); }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    FirstLoadHeaders m_first;
};
