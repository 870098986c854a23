/*
 * Turns a certificate row into a list of column values and back, and keeps its linked base URLs as
 * JSON text in one of those columns. The text form, JSON form and hash are all built from
 * values(), the first two together with table(). encodeBaseUrls() writes the text that baseUrls()
 * later decodes, so the two must change together.
 */
#include "local_data/records/client_certificate.h"

#include "model/json_reader.h"

#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_format.h"
#include "local_data/sqlite/row_values.h"

#include <boost/json.hpp>

#include <stdexcept>

const TableDefinition &ClientCertificate::table()
{
    return DatabaseSchema::certificatesTable();
}

QVariantList ClientCertificate::values() const
{
    return {
        row_values::of(id),
        row_values::of(tag),
        row_values::of(path),
        row_values::of(password),
        row_values::of(baseUrlsEncoded),
    };
}

// Positions mirror values(): the list must hold at least five entries, since the indexes are not
// checked here.
ClientCertificate ClientCertificate::fromValues(const QVariantList &values)
{
    ClientCertificate row;
    row.id = row_values::integer(values[0]);
    row.tag = row_values::text(values[1]);
    row.path = row_values::text(values[2]);
    row.password = row_values::text(values[3]);
    row.baseUrlsEncoded = row_values::text(values[4]);
    return row;
}

QString ClientCertificate::toString() const
{
    return RowFormat::text(QStringLiteral("ClientCertificate"), table(), values());
}

boost::json::object ClientCertificate::toJson() const
{
    return RowFormat::json(table(), values());
}

size_t qHash(const ClientCertificate &row, size_t seed)
{
    return RowFormat::hash(row.values(), seed);
}

QStringList ClientCertificate::baseUrls() const
{
    // Returning early matters because empty text is not valid JSON and parse() would throw on it.
    if (!baseUrlsEncoded || baseUrlsEncoded->isEmpty())
        return {};
    // Malformed text makes parse() throw its own boost::system::system_error, which also derives
    // from std::runtime_error.
    const boost::json::value decoded = boost::json::parse(baseUrlsEncoded->toStdString());
    if (!decoded.is_array())
        throw std::runtime_error("the linked base URLs are not a JSON array");
    QStringList urls;
    // Each element as text: an element written as a number or null by another client reads as its text form.
    for (const boost::json::value &url : decoded.as_array())
        urls << model::JsonReader::textForm(url);
    return urls;
}

// An empty list becomes "[]", not empty text, and baseUrls() reads it back as no URLs.
QString ClientCertificate::encodeBaseUrls(const QStringList &urls)
{
    boost::json::array array;
    for (const QString &url : urls)
        array.emplace_back(url.toStdString());
    return QString::fromStdString(boost::json::serialize(array));
}
