#pragma once

#include <boost/json/value.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What an Assets object field draws: one chip per value, in the value's order.
namespace asset_field_views {

/// One value of the field as its chip knows it.
struct AssetValue
{
    QString label;
    /// The object key ("ITSM-88"); what the object's screen opens.
    QString objectKey;
    QString workspaceId;
    QString objectId;
    /// The chip reads its label from the object (a Cloud value with both ids).
    bool loads = false;

    bool operator==(const AssetValue &) const = default;
};

/// A Cloud object ({"workspaceId","id","objectId"}), a Data Center text ("Name (KEY-1)") or,
/// for anything else, an empty chip.
AssetValue assetValue(const boost::json::value &element);

/// "chips": the values as maps of the AssetValue members; none for a field without values.
std::optional<QVariantMap> assets(const model::InstanceField &field);

} // namespace asset_field_views
