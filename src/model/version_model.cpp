/*
 * Reads and writes a project version with its flags, issue counts and dates. Dates pass through as
 * calendar days: the day is cut from the text as written, and only that day is written back, so a
 * time or offset in the input is lost on purpose of keeping the day stable.
 */
#include "model/version_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

#include <QDateTime>

namespace model {

namespace {

// More lenient than the other fields: a date of another kind, such as a number, counts as no date
// and does not fail the read.
std::optional<QDate> dayAt(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return calendarDayOf(JsonReader::toQString(value->get_string()));
}

boost::json::value dayText(const std::optional<QDate> &day)
{
    if (!day)
        return nullptr;
    return JsonWriter::toValue(day->toString(Qt::ISODate));
}

} // namespace

// For "2024-05-01T23:30:00.000-0800" the result is 1 May, although it is already 2 May in UTC.
// "2024-02-30" gives none, as does "2024-05-01 10:00", whose eleventh character is not a T.
std::optional<QDate> calendarDayOf(const QString &text)
{
    const QString datePart = text.left(10);
    const QDate day = QDate::fromString(datePart, Qt::ISODate);
    // left(10) returns a shorter text whole, so the size check is what guarantees ten characters.
    // Past the next check the text is longer than that, which makes at(10) valid.
    if (!day.isValid() || datePart.size() != 10)
        return std::nullopt;
    if (text.size() == 10)
        return day;
    // A date-time counts when the whole of it reads; its day is the one written,
    // never moved into the local zone.
    if (text.at(10) != u'T' || !QDateTime::fromString(text, Qt::ISODateWithMs).isValid())
        return std::nullopt;
    return day;
}

VersionModel VersionModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "VersionModel");
    // Missing id, name and flags fall back to empty text and false, while the remaining fields
    // stay optional and keep "not sent" apart from a real value such as 0.
    VersionModel version;
    version.id = r.asText("id").value_or(QString());
    version.name = r.text("name").value_or(QString());
    version.released = r.flag("released").value_or(false);
    version.archived = r.flag("archived").value_or(false);
    version.description = r.text("description");
    version.startDate = dayAt(r, "startDate");
    version.releaseDate = dayAt(r, "releaseDate");
    version.releasedIssues = r.integer("releasedIssues");
    version.unresolvedIssues = r.integer("unresolvedIssues");
    version.totalIssues = r.integer("totalIssues");
    return version;
}

boost::json::object VersionModel::toJson() const
{
    JsonWriter w(10);
    w.add("id", id).add("name", name).add("released", released).add("archived", archived);
    w.add("description", description);
    w.add("startDate", dayText(startDate)).add("releaseDate", dayText(releaseDate));
    w.add("releasedIssues", releasedIssues).add("unresolvedIssues", unresolvedIssues).add("totalIssues", totalIssues);
    return w.take();
}

} // namespace model
