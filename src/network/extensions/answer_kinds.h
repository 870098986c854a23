#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/header_map.h"

#include <QCoroTask>
#include <QString>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// Callback-style calls whose callers read the answer themselves. The status policy runs
/// first; then the answer is handed back for the statuses a caller reads (200, 201, 204, 307,
/// 400, 401, 403, 404, 500) and nothing for any other status, for no answer, or when the
/// request cannot be made.
class AnswerKinds
{
public:
    static bool isHandedBack(int status);
    /// 200, 201 or 204: the statuses whose bodies count as the call's value.
    static bool isBodyStatus(const std::optional<ApiResponse> &response);
    /// The decoded body of a body-status answer, else nothing.
    static std::optional<boost::json::value> bodyOf(std::optional<ApiResponse> &&response);

    static QCoro::Task<std::optional<ApiResponse>> get(ApiService &api, QString url, QString className);
    static QCoro::Task<std::optional<ApiResponse>> post(ApiService &api, QString url, boost::json::value body,
                                                        HeaderMap headers, QString className);
};
