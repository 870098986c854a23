#pragma once

#include "network/app_service/api_failure.h"
#include "network/app_service/api_response.h"

#include <variant>

/// What calls hand over whole for their callers to look at: the answer, or
/// the failure the error callback was given.
using ResponseOrFailure = std::variant<ApiResponse, ApiFailure>;
