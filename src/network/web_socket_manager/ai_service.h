#pragma once

#include "network/web_socket_manager/lumeq_service.h"

/// How the app gets socket services to the AI backend: the endpoint and the
/// clock are fixed for the process, each service gets the headers of the
/// account it speaks for.
class AIService
{
public:
    AIService(Clock &clock, std::optional<QUrl> endpoint, std::optional<QSslConfiguration> tls = std::nullopt);

    /// A new service, already connecting.
    LumeqServicePtr create(const HeaderMap &headers) const;

    bool hasEndpoint() const { return m_endpoint.has_value(); }

private:
    Clock &m_clock;
    std::optional<QUrl> m_endpoint;
    std::optional<QSslConfiguration> m_tls;
};
