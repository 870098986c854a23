#pragma once

#include "model/service_desk/request_type.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <tuple>
#include <variant>

namespace customer_request_detail {
/// Types compare by everything the sheet shows and returns; the record itself has no equality.
inline bool sameType(const model::RequestType &a, const model::RequestType &b)
{
    const auto urls = [](const model::RequestType &type) {
        return type.iconUrls ? std::optional(std::tuple(type.iconUrls->x48, type.iconUrls->x24, type.iconUrls->medium))
                             : std::nullopt;
    };
    return a.id == b.id && a.key == b.key && a.icon == b.icon && a.name == b.name && a.descriptionHtml == b.descriptionHtml
           && urls(a) == urls(b);
}
} // namespace customer_request_detail

struct CustomerRequestInitial
{
    bool operator==(const CustomerRequestInitial &) const = default;
};

/// The types in the server's order.
struct CustomerRequestTypesLoaded
{
    QList<model::RequestType> types;
    bool operator==(const CustomerRequestTypesLoaded &other) const
    {
        return std::equal(types.cbegin(), types.cend(), other.types.cbegin(), other.types.cend(),
                          customer_request_detail::sameType);
    }
};

/// The list could not be read; the message says why (empty: the generic text).
struct CustomerRequestTypesFailed
{
    QString message;
    bool operator==(const CustomerRequestTypesFailed &) const = default;
};

using CustomerRequestState = std::variant<CustomerRequestInitial, CustomerRequestTypesLoaded, CustomerRequestTypesFailed>;
