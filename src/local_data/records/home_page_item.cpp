/*
 * Maps an account's home-page row to an ordered value list and back, with the text, JSON and hash
 * functions reading that same list.
 */
#include "local_data/records/home_page_item.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

const TableDefinition &HomePageItem::table()
{
    return DatabaseSchema::homePageTable();
}

QVariantList HomePageItem::values() const
{
    return {
        row_values::of(userId),
        row_values::of(homePageId),
        row_values::of(homePageKey),
        row_values::of(homePageTitle),
    };
}

// Needs four entries, in the order values() writes them. Position 0 is read as an integer, while
// homePageId at position 1 is text, as are the key and title after it.
HomePageItem HomePageItem::fromValues(const QVariantList &values)
{
    HomePageItem row;
    row.userId = row_values::integer(values[0]);
    row.homePageId = row_values::text(values[1]);
    row.homePageKey = row_values::text(values[2]);
    row.homePageTitle = row_values::text(values[3]);
    return row;
}

QString HomePageItem::toString() const
{
    return RowFormat::text(QStringLiteral("HomePageItem"), table(), values());
}

boost::json::object HomePageItem::toJson() const
{
    return RowFormat::json(table(), values());
}

size_t qHash(const HomePageItem &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}
