#pragma once

#include "model/project_picker/issuetypes.h"
#include "model/project_picker/project_meta_data.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// The create screen's choices that follow from its lists alone.
namespace CreateChoices {

/// The preset that picks the first offered issue type.
inline const QString firstIssueType = QStringLiteral("firstIssueType");

/// The issue types whose sub-task flag matches the mode (an absent flag is no sub-task).
QList<model::project_picker::Issuetypes> offered(const QList<model::project_picker::Issuetypes> &types, bool subTask);

/// The preset issue type among those offered: the first for "firstIssueType"
/// or when no name or id matches; none when nothing is offered.
std::optional<model::project_picker::Issuetypes> preset(const QList<model::project_picker::Issuetypes> &offered,
                                                        const QString &presetIssueType);

/// The offered type that stands for one chosen in another project: the same
/// id, else the same name; none without an earlier choice or a match.
std::optional<model::project_picker::Issuetypes> sameType(const QList<model::project_picker::Issuetypes> &offered,
                                                          const std::optional<model::project_picker::Issuetypes> &before);

/// The request-type selector's value: "serviceDeskId", "requestTypeId",
/// "issueTypeId", "icon" (the largest icon URL) and "description" as texts;
/// an entry the request type lacks is left out.
boost::json::object requestTypeValue(const boost::json::object &requestType);

/// The icon a request type is shown with: its "icon" text, else the 48x48 URL.
QString requestTypeIcon(const boost::json::object &requestType);

/// A project or issue type as a picker row: "id", "key", "name" and its icon.
boost::json::object pickerItem(const model::project_picker::ProjectMetaData &project);
boost::json::object pickerItem(const model::project_picker::Issuetypes &type);

/// A text or whole number of an answer as text; the empty text for anything else or nothing.
QString textOf(const boost::json::value *value);
/// The entry `key` of a map value as text (see `textOf`); empty when the value is no map.
QString entryOf(const std::optional<boost::json::value> &value, const char *key);

} // namespace CreateChoices
