#pragma once

#include "model/jira_user.h"

namespace model {

/// A project component. It is only read, never written.
struct Component
{
    /// Read as text; the empty text when absent.
    OptString id;
    /// The empty text when absent.
    OptString name;
    OptString description;
    std::optional<JiraUser> lead;
    OptBool archived;
    /// The project key.
    OptString project;
    /// Read as text.
    OptString projectId;

    static Component fromJson(const boost::json::value &json);
    /// The component after an edit: new description and name, every other field carried over.
    Component copyWith(const OptString &description, const OptString &name) const;
};

} // namespace model
