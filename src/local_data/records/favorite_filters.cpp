/*
 * Maps a favourite filter to an ordered value list and back. The order is shared by values(),
 * fromValues() and table(), and the text, JSON and hash functions work from that same list.
 */
#include "local_data/records/favorite_filters.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

const TableDefinition &FavoriteFilters::table()
{
    return DatabaseSchema::favoriteFiltersTable();
}

QVariantList FavoriteFilters::values() const
{
    return {
        row_values::of(currentClickTimesStamp),
        row_values::of(filterURL),
        row_values::of(filterName),
        row_values::of(userID),
    };
}

// Needs four entries: integers at positions 0 and 3, text at 1 and 2. Swapping the two integers
// would still compile but put the click stamp in userID.
FavoriteFilters FavoriteFilters::fromValues(const QVariantList &values)
{
    FavoriteFilters row;
    row.currentClickTimesStamp = row_values::integer(values[0]);
    row.filterURL = row_values::text(values[1]);
    row.filterName = row_values::text(values[2]);
    row.userID = row_values::integer(values[3]);
    return row;
}

QString FavoriteFilters::toString() const
{
    return RowFormat::text(QStringLiteral("FavoriteFilters"), table(), values());
}

boost::json::object FavoriteFilters::toJson() const
{
    return RowFormat::json(table(), values());
}

size_t qHash(const FavoriteFilters &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}
