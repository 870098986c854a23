/*
 * Turns a table field's loosely shaped JSON into a title, column headings and rows of cells. view
 * drives the steps: coerceRows brings the value to a flat list of rows, headerTitles takes titles
 * from the rendered HTML, inferColumns works out the columns and their kinds, and cellOf builds
 * each cell. A column's entry may have companions in the same row, under its key plus "-name",
 * "-obj" or "-html", which hold richer data than the entry itself. Kinds are settled over the
 * whole column before a cell is built.
 */
#include "screens/issue_details_screen/view/issue_fields/stagil_table.h"

#include "model/instance_field.h"
#include "network/common/site_helpers.h"

#include <boost/json.hpp>

#include <QRegularExpression>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace stagil_table {

namespace {

// A string_view need not end in a zero byte, so the length is passed along.
QString qs(boost::json::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string keyOf(const QString &key)
{
    return key.toStdString();
}

/// The companion entry of a column in a row; null when missing.
const boost::json::value &companion(const Row &row, const QString &key, const char *suffix)
{
    // The static null outlives the call, so a reference can be returned for a missing key and
    // callers test the value's type instead of a pointer.
    static const boost::json::value none;
    const boost::json::value *found = row.if_contains(keyOf(key) + suffix);
    return found ? *found : none;
}

// Same as companion but for the column's own entry; a missing key and an explicit null look the
// same to callers.
const boost::json::value &entry(const Row &row, const QString &key)
{
    static const boost::json::value none;
    const boost::json::value *found = row.if_contains(keyOf(key));
    return found ? *found : none;
}

// Writes the shortest digits that read back as the same number and keeps a whole double
// recognisable as one: 3 becomes "3.0", 0.5 stays "0.5", and a number in exponent form is left
// alone.
QString realText(double number)
{
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    QString text = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    if (std::isfinite(number) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

/// A grid cell's shown value: a label, a value, an issue's key and summary, or its text form.
boost::json::value flattened(const boost::json::value &value)
{
    // The order decides when an object has several of these members: "label" wins over "value",
    // and both win over the "key" and "summary" pair.
    if (const auto *object = value.if_object()) {
        if (const auto *label = object->if_contains("label"))
            return *label;
        if (const auto *shown = object->if_contains("value"))
            return *shown;
        if (object->contains("key") && object->contains("summary")) {
            QStringList parts;
            for (const char *part : {"key", "summary"}) {
                const QString text = textForm(object->at(part));
                // An empty or non-string part is left out, so no loose separator remains: "AB-1"
                // and "Fix" give "AB-1 - Fix", and "AB-1" with an empty summary gives "AB-1".
                if (object->at(part).is_string() && !text.isEmpty())
                    parts << text;
            }
            return boost::json::string(parts.join(QStringLiteral(" - ")).toStdString());
        }
        return boost::json::string(textForm(value).toStdString());
    }
    if (const auto *list = value.if_array()) {
        boost::json::array items;
        for (const auto &item : *list) {
            const auto *object = item.if_object();
            // Within a list just labelled or valued objects are unpacked; other items become text,
            // so the number 3 turns into "3".
            if (object && (object->contains("label") || object->contains("value")))
                items.push_back(flattened(item));
            else
                items.push_back(boost::json::string(textForm(item).toStdString()));
        }
        return items;
    }
    return value;
}

bool isMetaKey(const QString &key)
{
    for (const char *suffix : {"-name", "-obj", "-html"}) {
        const QLatin1String meta(suffix);
        // The size test means a suffix needs a column name before it: "owner-name" is a companion,
        // while a key that is just "-name" counts as a column.
        if (key.size() > meta.size() && key.endsWith(meta))
            return true;
    }
    return false;
}

// Guesses the kind from one row, and the first match wins. Booleans and arrays are settled by the
// value itself; the "-obj" companion is then asked before the value's own number or date form,
// because an issue or user column may hold a plain string beside it.
ColumnKind rowKind(const Row &row, const QString &key, const boost::json::value &value)
{
    // Left open at the end, so any time may follow the T; the date pattern below is closed, so a
    // string can't match both.
    static const QRegularExpression dateTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T"));
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (value.is_bool())
        return ColumnKind::checkbox;
    if (value.is_array())
        return ColumnKind::multiselect;
    const boost::json::value &object = companion(row, key, "-obj");
    if (const auto *issue = object.if_object(); issue && issue->contains("key") && issue->contains("summary"))
        return ColumnKind::issue;
    if (const auto *users = object.if_array(); users && !users->empty()) {
        const auto *first = users->front().if_object();
        if (first && (first->contains("displayName") || first->contains("avatarUrl")))
            return ColumnKind::users;
    }
    if (value.is_number())
        return ColumnKind::number;
    if (value.is_string()) {
        const QString text = qs(value.get_string());
        if (dateTime.match(text).hasMatch())
            return ColumnKind::datetime;
        if (date.match(text).hasMatch())
            return ColumnKind::date;
    }
    // An HTML companion without a tag character adds nothing over the value, so the column stays
    // text.
    if (const auto *html = companion(row, key, "-html").if_string(); html && qs(*html).contains(QLatin1Char('<')))
        return ColumnKind::richtext;
    return ColumnKind::text;
}

QString kindName(ColumnKind kind)
{
    // The names must stand in the numeric order of ColumnKind, which the lookup takes to start at
    // 1. A kind added to one has to be added to the other at the same place.
    static const std::array names{"text", "richtext", "checkbox", "number", "date", "datetime", "multiselect", "users", "issue"};
    return QString::fromLatin1(names[std::size_t(kind) - 1]);
}

// The first item is shown by itself, so the count leaves it out: 3 gives "+2", while 1 and 0 give
// an empty string.
QString moreText(qsizetype count)
{
    return count > 1 ? QStringLiteral("+") + QString::number(count - 1) : QString();
}

// Prefers the "-name" companion and falls back to the entry's own values. One name that isn't a
// string discards the whole companion list, so names and raw values are never mixed. An empty
// companion array passes as all texts and returns no names without a fallback.
QStringList namesOf(const Row &row, const QString &key)
{
    QStringList names;
    if (const auto *given = companion(row, key, "-name").if_array()) {
        bool allTexts = true;
        for (const auto &name : *given) {
            allTexts = allTexts && name.is_string();
            if (name.is_string())
                names << qs(name.get_string());
        }
        if (allTexts)
            return names;
        names.clear();
    }
    if (const auto *values = entry(row, key).if_array()) {
        for (const auto &value : *values)
            names << textForm(value);
    }
    return names;
}

// A value that isn't an object, a missing member and a non-string member all read as empty, so
// callers need a single isEmpty test.
QString textOf(const boost::json::value &value, const char *key)
{
    const auto *object = value.if_object();
    const auto *found = object ? object->if_contains(key) : nullptr;
    return found && found->is_string() ? qs(found->get_string()) : QString();
}

} // namespace

// Writes any JSON value as readable text, recursing into lists and objects. Strings get no quotes,
// so the result isn't JSON: {"a": 1, "b": [true, null]} gives "{a: 1, b: [true, null]}". A null
// gives the word "null", so callers that want a blank must test for it first.
QString textForm(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::string:
        return qs(value.get_string());
    case boost::json::kind::int64:
        return QString::number(value.get_int64());
    case boost::json::kind::uint64:
        return QString::number(value.get_uint64());
    case boost::json::kind::double_:
        return realText(value.get_double());
    case boost::json::kind::bool_:
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::array: {
        QStringList items;
        for (const auto &item : value.get_array())
            items << textForm(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case boost::json::kind::object: {
        QStringList entries;
        for (const auto &member : value.get_object())
            entries << qs(member.key()) + QStringLiteral(": ") + textForm(member.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case boost::json::kind::null:
        break;
    }
    return QStringLiteral("null");
}

// Accepts three shapes: a string holding JSON, an array of row objects, or an object whose "rows"
// array has elements with a "columns" object. Any other value gives no rows.
QList<Row> coerceRows(const boost::json::value &value)
{
    if (const auto *text = value.if_string()) {
        boost::system::error_code error;
        const boost::json::value parsed = boost::json::parse(*text, error);
        // The parsed value goes through the same function again, so a string may hold either of
        // the other shapes. Text that doesn't parse gives no rows.
        return error ? QList<Row>{} : coerceRows(parsed);
    }
    QList<Row> rows;
    if (const auto *list = value.if_array()) {
        for (const auto &item : *list) {
            // Items that aren't objects are skipped, and the rows are taken as they are,
            // companions included.
            if (const auto *row = item.if_object())
                rows << *row;
        }
        return rows;
    }
    const auto *object = value.if_object();
    const auto *grid = object ? object->if_contains("rows") : nullptr;
    if (!grid || !grid->is_array())
        return {};
    for (const auto &item : grid->get_array()) {
        const auto *element = item.if_object();
        const auto *columns = element ? element->if_contains("columns") : nullptr;
        if (!columns || !columns->is_object())
            continue;
        Row row;
        // Grid cells are wrapped objects, so they are reduced to their shown value here: a column
        // "a" holding {"label": "X"} becomes "a" with "X". The later steps can then treat both
        // layouts alike.
        for (const auto &member : columns->get_object())
            row[member.key()] = flattened(member.value());
        rows << row;
    }
    return rows;
}

// Removes tags but leaves entities as written, which is why headerTitles handles the non-breaking
// space itself.
QString stripHtml(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    return QString(html).remove(tag).trimmed();
}

QStringList headerTitles(const QString &renderedHtml)
{
    // The lazy capture stops at the first closing tag, and the option lets it run across line
    // breaks.
    static const QRegularExpression head(QStringLiteral("<thead[^>]*>(.*?)</thead>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<th[^>]*>(.*?)</th>"), QRegularExpression::DotMatchesEverythingOption);
    if (renderedHtml.isEmpty())
        return {};
    const QRegularExpressionMatch heading = head.match(renderedHtml);
    if (!heading.hasMatch())
        return {};
    QStringList titles;
    // Searching inside the captured heading matters: the cell pattern would also match the opening
    // thead tag, which starts with the same letters.
    auto cells = cell.globalMatch(heading.captured(1));
    while (cells.hasNext()) {
        // The second trim follows the replacement, so a heading cell holding just a non-breaking
        // space comes out empty and is dropped from the titles.
        const QString title = stripHtml(cells.next().captured(1)).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
        if (!title.isEmpty())
            titles << title;
    }
    return titles;
}

// The highest kind found in the rows wins, so ColumnKind's numeric order is also its precedence:
// date in one row and datetime in another give datetime. Null entries don't vote, and a column
// with nothing else stays text.
ColumnKind kindOf(const QString &key, const QList<Row> &rows)
{
    ColumnKind kind = ColumnKind::text;
    for (const Row &row : rows) {
        const boost::json::value &value = entry(row, key);
        if (value.is_null())
            continue;
        kind = std::max(kind, rowKind(row, key, value));
    }
    return kind;
}

QList<Column> inferColumns(const QList<Row> &rows, const QStringList &titles)
{
    static const QRegularExpression numbered(QStringLiteral("^field-\\d+$"));
    // One numbered key in any row switches the whole table to numbered columns. With "id",
    // "field-1" and "field-1-name" just "field-1" becomes a column; without numbered keys, each
    // key lacking a companion suffix does.
    bool anyNumbered = false;
    for (const Row &row : rows) {
        for (const auto &member : row)
            anyNumbered = anyNumbered || numbered.match(qs(member.key())).hasMatch();
    }
    QStringList keys;
    for (const Row &row : rows) {
        for (const auto &member : row) {
            const QString key = qs(member.key());
            const bool column = anyNumbered ? numbered.match(key).hasMatch() : !isMetaKey(key);
            // Keys keep the order in which they first appear across the rows, so a key missing
            // from the first row can still become a column.
            if (column && !keys.contains(key))
                keys << key;
        }
    }
    QList<Column> columns;
    for (qsizetype i = 0; i < keys.size(); ++i)
        columns << Column{keys[i], titles.size() == keys.size() ? titles[i] : keys[i], kindOf(keys[i], rows)};
    return columns;
}

// The kind comes from the whole column, so this row's value may be null or of another type; the
// cases check types before reading.
QVariantMap cellOf(const Row &row, const Column &column)
{
    const boost::json::value &value = entry(row, column.key);
    QVariantMap cell{{QStringLiteral("kind"), kindName(column.kind)}};
    switch (column.kind) {
    case ColumnKind::checkbox:
        cell.insert(QStringLiteral("checked"), value.is_bool() && value.get_bool());
        break;
    case ColumnKind::richtext: {
        const auto *html = companion(row, column.key, "-html").if_string();
        cell.insert(QStringLiteral("text"), html ? stripHtml(qs(*html)) : QString());
        break;
    }
    case ColumnKind::multiselect: {
        const QStringList names = namesOf(row, column.key);
        // value(0) gives an empty string for an empty list, where indexing would fail.
        cell.insert(QStringLiteral("chip"), names.value(0));
        cell.insert(QStringLiteral("more"), moreText(names.size()));
        break;
    }
    case ColumnKind::users: {
        QVariantList users;
        if (const auto *list = companion(row, column.key, "-obj").if_array()) {
            for (const auto &user : *list) {
                // Entries that aren't objects are left out of the count as well, so "more" speaks
                // of users that could be shown.
                if (!user.is_object())
                    continue;
                QString name = textOf(user, "displayName");
                if (name.isEmpty())
                    name = textOf(user, "name");
                users << QVariantMap{{QStringLiteral("name"), name},
                                     {QStringLiteral("avatar"), SiteHelpers::getImageUrl(textOf(user, "avatarUrl"))}};
            }
        }
        cell.insert(QStringLiteral("users"), users.mid(0, 1));
        cell.insert(QStringLiteral("more"), moreText(users.size()));
        break;
    }
    case ColumnKind::issue: {
        const boost::json::value &object = companion(row, column.key, "-obj");
        // An empty object stands in when the companion is missing, and the key then falls back to
        // the row's own value.
        const boost::json::value issue = object.is_object() ? object : boost::json::value(boost::json::object{});
        QString key = textOf(issue, "key");
        if (key.isEmpty() && !value.is_null())
            key = textForm(value);
        cell.insert(QStringLiteral("text"), key + QStringLiteral(" - ") + textOf(issue, "summary"));
        cell.insert(QStringLiteral("avatar"), textOf(issue, "avatarUrl"));
        break;
    }
    case ColumnKind::number:
    case ColumnKind::text:
    case ColumnKind::date:
    case ColumnKind::datetime:
        // A null is shown as a blank cell; textForm would print the word "null".
        cell.insert(QStringLiteral("text"), value.is_null() ? QString() : textForm(value));
        break;
    }
    return cell;
}

std::optional<QVariantMap> view(const model::InstanceField &field)
{
    const QList<Row> rows = coerceRows(field.value);
    if (rows.isEmpty())
        return std::nullopt;
    const QString rendered = field.renderedValue.is_string() ? qs(field.renderedValue.get_string()) : QString();
    const QList<Column> columns = inferColumns(rows, headerTitles(rendered));
    // Rows can exist without columns, for example when they are all empty objects; the field then
    // takes no room.
    if (columns.isEmpty())
        return std::nullopt;
    QVariantList heading;
    for (const Column &column : columns)
        heading << QVariantMap{{QStringLiteral("title"), column.title}, {QStringLiteral("kind"), kindName(column.kind)}};
    QVariantList cells;
    for (const Row &row : rows) {
        QVariantList line;
        // Every row gets a cell for every column, in heading order, so cells line up with headings
        // even where a row lacks the key.
        for (const Column &column : columns)
            line << cellOf(row, column);
        // The QVariant wrapper keeps the row as one nested item. Appending the list directly would
        // join its elements on, so two rows of three cells would become six loose cells.
        cells << QVariant(line);
    }
    return QVariantMap{{QStringLiteral("title"), field.name.value_or(QString())},
                       {QStringLiteral("columns"), heading},
                       {QStringLiteral("rows"), cells}};
}

} // namespace stagil_table
