#pragma once

#include <QString>

#include <optional>
#include <variant>

/// Lists the request types the issue may be switched to: on Cloud those of its service desk,
/// on Data Center those valid for the issue (-1 when its id is not a number).
struct LoadCustomerRequestTypes
{
    qint64 issueId = -1;
    std::optional<QString> serviceDeskId;
    bool operator==(const LoadCustomerRequestTypes &) const = default;
};

using CustomerRequestEvent = std::variant<LoadCustomerRequestTypes>;
