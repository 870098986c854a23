#pragma once

#include "screens/updates/models/type_version.h"

/// Server add-on version bounds per Jira major version; jira9 also stands for
/// every tag other than j7 and j8.
struct AddonVersion
{
    TypeVersion jira7;
    TypeVersion jira8;
    TypeVersion jira9;

    static AddonVersion fromMap(const boost::json::value &value);
    boost::json::object toMap() const;
    QString toJson() const;
    /// The bounds of an installed add-on's tag ("j7", "j8", anything else), any case.
    const TypeVersion &forTag(const QString &tag) const;
};
