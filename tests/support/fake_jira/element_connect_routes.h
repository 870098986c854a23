#pragma once

#include <QString>

#include <boost/json/object.hpp>

namespace fake_jira {

class FakeJira;

/// The Elements Connect add-on of a fake site: the edit configurations of
/// its fields (only those asked for, as the add-on answers) and their
/// options, searched by the typed text in any column.
///
/// Two fields are configured: "Office" (customfield_10200), an autocomplete
/// of one column, and "Place" (customfield_10210), whose options carry a
/// continent, a country and a city in three single-choice columns. The
/// Operations project's create forms hold "Place", on both metadata styles.
class ElementConnectRoutes
{
public:
    static void install(FakeJira &jira);

    static constexpr const char *placeFieldId = "customfield_10210";
    /// The key and the id of the project whose create forms hold "Place".
    static constexpr const char *placeProjectKey = "OPS";
    static constexpr const char *placeProjectId = "10001";

    /// The create-metadata entry of "Place" in the paged style (with its "fieldId").
    static boost::json::object placeField();
    /// Whether a create form of this project (key or id) holds "Place".
    static bool holdsPlace(const QString &project);
};

} // namespace fake_jira
