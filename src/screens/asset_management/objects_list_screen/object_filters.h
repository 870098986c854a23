#pragma once

#include "model/assets/object_schema_attribute.h"

#include <boost/json/array.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// One attribute's stored filter: the server values of the ticked choices and their shown texts.
struct FilterEntry
{
    QString attributeId;
    QStringList selectedValues;
    QStringList selectedDisplayValues;
    bool operator==(const FilterEntry &) const = default;
};

/// The chip of one filterable attribute above an objects list.
struct ObjectFilterChip
{
    QString attributeId;
    QString label;
    bool selected = false;
    /// The applied values a tap marks again; none without a filter.
    std::optional<QStringList> selectedValues;
    bool operator==(const ObjectFilterChip &) const = default;
};

/// The filter table of an objects list, kept in the order its entries were first made.
namespace object_filters {

/// The first page's filters: per entry "objectTypeAttributeId" and "selectedValues".
boost::json::array firstPageFilters(const QList<FilterEntry> &table);
/// A further page's filters: each entry whole ("selectedValues", "selectedDisplayValues",
/// "objectTypeAttributeId").
boost::json::array laterPageFilters(const QList<FilterEntry> &table);

/// One chip per filterable attribute in "position" order: no dates, nothing not plainly shown
/// ("hidden" false); a chip with a filter is selected and labelled by its first value and "+ n"
/// for the others.
QList<ObjectFilterChip> buildFiltersChips(QList<model::assets::ObjectSchemaAttribute> attributes,
                                          const QList<FilterEntry> &table);

/// The table after the value sheet's Done: an existing entry is replaced, or removed when
/// nothing is ticked; a new one is added even with nothing ticked.
QList<FilterEntry> applied(QList<FilterEntry> table, const QString &attributeId, const QStringList &values,
                           const QStringList &displayValues);

} // namespace object_filters
