#pragma once

#include "model/issue_type.h"
#include "model/jira_user.h"
#include "model/priority.h"
#include "model/status.h"

#include <QStringList>

#include <tuple>
#include <variant>

namespace model {

/// One field value of a list-view issue; value-equal on `fieldId`.
struct JiraField
{
    /// What a field holds by its type: nothing, a text (dates too), a number of seconds, a list of
    /// texts (labels, check-box options) or a reference record.
    using Value = std::variant<std::monostate, QString, qint64, QStringList, Status, IssueType, Priority, JiraUser>;

    OptString fieldId;
    OptString name;
    /// A system field name ("summary", "status", ...) or a custom field type key.
    OptString type;
    Value value;

    /// Picks the value's member by the type; an unknown type or an absent container gives no value.
    static JiraField fromJson(const boost::json::value &json);

    auto props() const { return std::tie(fieldId); }
    bool operator==(const JiraField &other) const { return props() == other.props(); }
};

std::size_t qHash(const JiraField &field, std::size_t seed = 0);

} // namespace model
