/*
 * Maps a recently opened item to a ten-value list and back, and derives its text, JSON and hash
 * from the same list. The reading and writing sides agree by position alone, so their order has to
 * stay in step with the table's columns.
 */
#include "local_data/records/recently_viewed.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

const TableDefinition &RecentlyViewed::table()
{
    return DatabaseSchema::recentlyViewedTable();
}

QVariantList RecentlyViewed::values() const
{
    return {
        row_values::of(currentClickTimesStamp),
        row_values::of(itemURL),
        row_values::of(itemIconURL),
        row_values::of(itemType),
        row_values::of(itemKeys),
        row_values::of(itemName),
        row_values::of(projectType),
        row_values::of(userID),
        row_values::of(projectID),
        row_values::of(sprintSupportEnabled),
    };
}

// Needs ten entries: integers at 0, 7 and 8, text at 1 to 6, and a boolean at 9.
RecentlyViewed RecentlyViewed::fromValues(const QVariantList &values)
{
    RecentlyViewed row;
    row.currentClickTimesStamp = row_values::integer(values[0]);
    row.itemURL = row_values::text(values[1]);
    row.itemIconURL = row_values::text(values[2]);
    row.itemType = row_values::text(values[3]);
    row.itemKeys = row_values::text(values[4]);
    row.itemName = row_values::text(values[5]);
    row.projectType = row_values::text(values[6]);
    row.userID = row_values::integer(values[7]);
    row.projectID = row_values::integer(values[8]);
    // The field is an optional bool, so a row can hold "not known" for sprint support as a state
    // apart from false.
    row.sprintSupportEnabled = row_values::boolean(values[9]);
    return row;
}

QString RecentlyViewed::toString() const
{
    return RowFormat::text(QStringLiteral("RecentlyViewed"), table(), values());
}

boost::json::object RecentlyViewed::toJson() const
{
    return RowFormat::json(table(), values());
}

size_t qHash(const RecentlyViewed &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}
