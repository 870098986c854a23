#pragma once

#include "model/field_meta/avatar_urls.h"
#include "model/field_meta/issuetypes.h"

#include <QList>

namespace model::field_meta {

/// One project of the create-meta answer. `key` and `issuetypes` are changed in place (see
/// ProjectsPtr).
class Projects
{
public:
    std::optional<AvatarUrls> avatarUrls;
    OptString id;
    /// No list when the answer has none.
    std::optional<QList<IssuetypesPtr>> issuetypes;
    OptString key;
    OptString name;

    static std::shared_ptr<Projects> fromJson(const boost::json::value &json);
    /// Takes the issue types' field objects over without copying them.
    static std::shared_ptr<Projects> fromJson(boost::json::value &&json);
    /// Writes "avatarUrls" and "issuetypes" only when they are not empty.
    boost::json::object toJson() const;
    /// "project name : " + name + " /issueTypes:" and " , " + each issue type's text.
    QString toString() const;
};

using ProjectsPtr = std::shared_ptr<Projects>;

} // namespace model::field_meta
