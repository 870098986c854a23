#include "core_widgets/web_engine/web_site_guard.h"

void WebSiteGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const bool topLevel = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    const HeaderMap headers = m_first.take(info.requestUrl(), topLevel);
    for (const auto &[name, value] : headers.entries())
        info.setHttpHeader(name.toLatin1(), value.toUtf8());
}
