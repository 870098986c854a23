#pragma once

#include "model/field_meta/projects.h"

#include <QList>

namespace model::field_meta {

/// The create-meta answer, and the envelope of every other shape of field metadata: the form
/// builder takes the first project's first issue type's fields. `projects` is changed in place.
class ScreenMetaResponse
{
public:
    /// No list when the answer has none.
    std::optional<QList<ProjectsPtr>> projects;

    static std::shared_ptr<ScreenMetaResponse> fromJson(const boost::json::value &json);
    /// Takes the field metadata objects over without copying them.
    static std::shared_ptr<ScreenMetaResponse> fromJson(boost::json::value &&json);
    /// Writes "projects" only when there is a list.
    boost::json::object toJson() const;
    /// " | " + each project's text.
    QString toString() const;
};

using ScreenMetaResponsePtr = std::shared_ptr<ScreenMetaResponse>;

} // namespace model::field_meta
