#include "network/web_socket_manager/ai_service.h"

AIService::AIService(Clock &clock, std::optional<QUrl> endpoint, std::optional<QSslConfiguration> tls)
    : m_clock(clock)
    , m_endpoint(std::move(endpoint))
    , m_tls(std::move(tls))
{
}

LumeqServicePtr AIService::create(const HeaderMap &headers) const
{
    return LumeqServicePtr(new LumeqService(m_endpoint, headers, m_clock, m_tls));
}
