#pragma once

#include "network/app_service/interceptors/api_service_logging_interceptor.h"

/// The second console interceptor of the shared client; it writes the same
/// lines as the logging one, after it.
class ApiServiceNavigationInterceptor final : public ApiServiceLoggingInterceptor
{
public:
    using ApiServiceLoggingInterceptor::ApiServiceLoggingInterceptor;
};
