/*
 * Maps a recently opened project to a ten-value list and back. That list is the common source for
 * storage order, text, JSON and hashing, so a new field has to be added to values(), fromValues()
 * and the table definition at the same position.
 */
#include "local_data/records/recent_projects.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

const TableDefinition &RecentProjects::table()
{
    return DatabaseSchema::recentProjectsTable();
}

QVariantList RecentProjects::values() const
{
    return {
        row_values::of(currentClickTimesStamp),
        row_values::of(projectURL),
        row_values::of(projectName),
        row_values::of(iconPath),
        row_values::of(projectImageUrl),
        row_values::of(priorityKey),
        row_values::of(leaderName),
        row_values::of(projectKey),
        row_values::of(userID),
        row_values::of(projectID),
    };
}

// Positions 1 to 7 are all text, so two of them exchanged here but not in values() would compile
// and silently swap fields, such as projectName and iconPath. The integers sit at 0, 8 and 9.
RecentProjects RecentProjects::fromValues(const QVariantList &values)
{
    RecentProjects row;
    row.currentClickTimesStamp = row_values::integer(values[0]);
    row.projectURL = row_values::text(values[1]);
    row.projectName = row_values::text(values[2]);
    row.iconPath = row_values::text(values[3]);
    row.projectImageUrl = row_values::text(values[4]);
    row.priorityKey = row_values::text(values[5]);
    row.leaderName = row_values::text(values[6]);
    row.projectKey = row_values::text(values[7]);
    row.userID = row_values::integer(values[8]);
    row.projectID = row_values::integer(values[9]);
    return row;
}

QString RecentProjects::toString() const
{
    return RowFormat::text(QStringLiteral("RecentProjects"), table(), values());
}

boost::json::object RecentProjects::toJson() const
{
    return RowFormat::json(table(), values());
}

size_t qHash(const RecentProjects &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}
