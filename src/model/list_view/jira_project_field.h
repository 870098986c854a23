#pragma once

#include "model/list_view/field_option.h"

#include <QList>

#include <tuple>

namespace model {

/// A field the project offers as a column, a grouping or an in-place edit; value-equal on `fieldId`.
struct JiraProjectField
{
    OptString fieldId;
    OptString name;
    OptString type;
    /// From "fieldOptions"."nodes"; empty when either is absent.
    QList<FieldOption> fieldOptions;
    /// Chosen as a column; false after reading.
    bool isSelected = false;

    static JiraProjectField fromJson(const boost::json::value &json);
    /// A field known only by its id (a stored group-by field), to be found among the offered ones.
    static JiraProjectField withId(const QString &fieldId);
    /// Carries every field over, the options list shared.
    JiraProjectField copyWith(bool isSelected) const;

    auto props() const { return std::tie(fieldId); }
    bool operator==(const JiraProjectField &other) const { return props() == other.props(); }
};

std::size_t qHash(const JiraProjectField &field, std::size_t seed = 0);

} // namespace model
