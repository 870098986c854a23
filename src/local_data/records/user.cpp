/*
 * Maps an account record to an eighteen-value list and back, with the text, JSON and hash
 * functions fed from that list. Most fields can be absent, but the cloud and logged-in flags are
 * plain values that get a default when their column is null.
 */
#include "local_data/records/user.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

const TableDefinition &User::table()
{
    return DatabaseSchema::userTable();
}

QVariantList User::values() const
{
    // The list includes the authentication and Tempo token fields, so it is not fit for printing
    // as it stands.
    return {
        row_values::of(userId),
        row_values::of(baseUrl),
        row_values::of(key),
        row_values::of(tempoCloudAuthenticationToken),
        row_values::of(username),
        row_values::of(authentication),
        row_values::of(authenticationType),
        row_values::of(emailAddress),
        row_values::of(accountId),
        row_values::of(displayName),
        row_values::of(timeZone),
        row_values::of(avatarURL),
        row_values::of(jiraVersion),
        row_values::of(timeDate),
        row_values::of(signature),
        isCloud,
        isLoggedIn,
        row_values::of(cloudCustomDomainUrl),
    };
}

// Needs eighteen entries in the order of values(); position 13 is the one read as a date and time.
User User::fromValues(const QVariantList &values)
{
    User row;
    row.userId = row_values::integer(values[0]);
    row.baseUrl = row_values::text(values[1]);
    row.key = row_values::text(values[2]);
    row.tempoCloudAuthenticationToken = row_values::text(values[3]);
    row.username = row_values::text(values[4]);
    row.authentication = row_values::text(values[5]);
    row.authenticationType = row_values::text(values[6]);
    row.emailAddress = row_values::text(values[7]);
    row.accountId = row_values::text(values[8]);
    row.displayName = row_values::text(values[9]);
    row.timeZone = row_values::text(values[10]);
    row.avatarURL = row_values::text(values[11]);
    row.jiraVersion = row_values::text(values[12]);
    row.timeDate = row_values::dateTime(values[13]);
    row.signature = row_values::text(values[14]);
    // The two flags have opposite defaults: a row with null at positions 15 and 16 reads as not
    // cloud and logged in. values() then returns false and true for it, so the nulls do not
    // survive a read and write.
    row.isCloud = values[15].isNull() ? false : values[15].toBool();
    row.isLoggedIn = values[16].isNull() ? true : values[16].toBool();
    row.cloudCustomDomainUrl = row_values::text(values[17]);
    return row;
}

QString User::toString() const
{
    return RowFormat::text(QStringLiteral("User"), table(), values());
}

boost::json::object User::toJson() const
{
    return RowFormat::json(table(), values());
}

// Rows with equal fields give equal lists and so the same hash for one seed; a change to any
// listed field of a stored key changes its hash.
size_t qHash(const User &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}
