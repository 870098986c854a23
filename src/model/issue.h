#pragma once

#include "model/extra_fields.h"
#include "model/fields.h"

#include <QList>

#include <tuple>

namespace model {

/// One Jira issue; value-equal on `id` and `key`. Shared between holders (see IssuePtr): `fields`,
/// `isSelected`, `color` and `extraFields` are changed in place. An issue holding only its key is
/// how the app opens the details screen for a key.
class Issue
{
public:
    OptString expand;
    OptString id;
    OptString self;
    OptString key;
    FieldsPtr fields;
    /// Selection mark of the multi-select search sheets.
    OptBool isSelected;
    /// Card colour; the boards set it from their own answers.
    OptString color;
    /// Written only.
    OptBool isShowBackButton;
    /// The board's extra card fields for this issue.
    std::optional<QList<ExtraFields>> extraFields;

    /// Copies the "fields" object into the issue's raw field map.
    static std::shared_ptr<Issue> fromJson(const boost::json::value &json);
    /// Takes the "fields" object over without copying it.
    static std::shared_ptr<Issue> fromJson(boost::json::value &&json);
    /// Writes "expand", "id", "self", "key", "fields", "isShowBackButton".
    boost::json::object toJson() const;

    auto props() const { return std::tie(id, key); }
    bool operator==(const Issue &other) const { return props() == other.props(); }
};

using IssuePtr = std::shared_ptr<Issue>;

std::size_t qHash(const Issue &issue, std::size_t seed = 0);

} // namespace model
