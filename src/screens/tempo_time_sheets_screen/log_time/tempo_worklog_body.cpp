/*
 * Turns the Log Time form into the JSON object that Tempo receives, and decides beforehand whether
 * the form may be sent. `body` picks one of four builders by account and mode; they share the
 * helpers for attributes, dates and absent texts. The builders neither validate nor trim: they
 * read the form as given, so `check` and `prepared` belong before them. A duration that cannot be
 * read becomes 0 in the body instead of failing. No state is kept between calls.
 */
#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"

#include "app_util/duration_text.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace json = boost::json;

namespace tempo_worklog_body {

namespace {

json::value textOrNull(const std::optional<QString> &text)
{
    return text ? json::value(text->toStdString()) : json::value(nullptr);
}

// An absent text gives null, while a text that is present but unreadable gives 0, because
// `seconds` maps a failed conversion to 0.
json::value secondsOrNull(const std::optional<QString> &text)
{
    const std::optional<qint64> value = seconds(text);
    return value ? json::value(*value) : json::value(nullptr);
}

// Strings and signed integers come back as text, so an id of 7 reads as "7". A missing name, null
// or another kind of value gives an empty string.
QString attributeText(const json::object &object, std::string_view name)
{
    const json::value *value = object.if_contains(name);
    if (value && value->is_string())
        return QString::fromUtf8(value->get_string().c_str());
    if (value && value->is_int64())
        return QString::number(value->get_int64());
    return QString();
}

// The attributes with a choice, in their order.
QList<const json::object *> chosen(const json::array &attributes)
{
    // The pointers refer into `attributes`, so the list must not outlive that array. Both callers
    // finish with it before they return.
    QList<const json::object *> found;
    for (const json::value &attribute : attributes) {
        // Elements that are not objects are skipped, and a "chosenValue" of null counts as no
        // choice.
        const json::value *value = attribute.is_object() ? attribute.as_object().if_contains("chosenValue") : nullptr;
        if (value && !value->is_null())
            found << &attribute.as_object();
    }
    return found;
}

// The Cloud form is an array of pairs: an attribute with key "K" and chosen value "x" becomes
// {"key": "K", "value": "x"}. `at` cannot throw here, since `chosen` lets through only objects
// that have "chosenValue".
json::array cloudAttributes(const json::array &attributes)
{
    json::array values;
    for (const json::object *attribute : chosen(attributes))
        values.push_back(json::object{{"key", attributeText(*attribute, "key").toStdString()},
                                      {"value", attribute->at("chosenValue")}});
    return values;
}

// The Server form is an object with the attribute's key as member name, and each member repeats
// the name and id. An attribute without an id is sent with a null "workAttributeId".
json::object serverAttributes(const json::array &attributes)
{
    json::object values;
    for (const json::object *attribute : chosen(attributes)) {
        json::object value{{"name", attributeText(*attribute, "name").toStdString()},
                           {"value", attribute->at("chosenValue")},
                           {"workAttributeId", attribute->if_contains("id") ? attribute->at("id") : json::value(nullptr)}};
        // Two attributes with the same key leave only the later one.
        values[attributeText(*attribute, "key").toStdString()] = std::move(value);
    }
    return values;
}

// The date is null when the text is absent, has another format or names no real day, such as
// "2024-02-30".
QDate dateOf(const std::optional<QString> &text)
{
    return text ? QDate::fromString(*text, QStringLiteral("yyyy-MM-dd")) : QDate();
}

// The fixed locale keeps digits and format independent of the user's language. An invalid moment
// gives an empty string.
QString formatted(const QDateTime &moment, const QString &pattern)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(moment, pattern);
}

// The date is parsed and written again, so "2024-03-05" comes out unchanged and an absent or
// unreadable date comes out empty.
std::string startDate(const TempoWorklogForm &form)
{
    return formatted(QDateTime(dateOf(form.date), QTime(0, 0)), QStringLiteral("yyyy-MM-dd")).toStdString();
}

// Only hour and minute are taken over, so the seconds are zero: 09:30:45 becomes "09:30:00".
std::string startTime(const TempoWorklogForm &form)
{
    const QTime time(form.startTime.hour(), form.startTime.minute());
    return time.toString(QStringLiteral("HH:mm:ss")).toStdString();
}

// A missing issue and an issue without an id both give an empty string.
std::string issueId(const TempoWorklogForm &form)
{
    return form.issue ? form.issue->id.value_or(QString()).toStdString() : std::string();
}

} // namespace

QString trimmed(const QString &text)
{
    return text.endsWith(QLatin1Char(' ')) ? text.chopped(1) : text;
}

TempoWorklogForm prepared(TempoWorklogForm form)
{
    // The pointers lead to the members of the by-value copy, so the loop edits that copy in place
    // and the caller's form stays as it was. Absent durations stay absent.
    for (std::optional<QString> *text : {&form.worked, &form.billable, &form.remainingEstimate}) {
        if (*text)
            **text = trimmed(**text);
    }
    return form;
}

// No value means only that the text was absent; a text that cannot be converted counts as 0
// seconds.
std::optional<qint64> seconds(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return DurationText::convertTimeStringToSeconds(*text).value_or(0);
}

// The order of the tests decides which alert the user sees when several things are wrong. Trimming
// happens on a local copy, so a form that passes still holds its trailing blanks.
std::optional<TempoFormAlert> check(const TempoWorklogForm &form)
{
    if (!form.issue)
        return TempoFormAlert{QStringLiteral("pleaseChooseATicket"), QStringLiteral("Please choose a ticket.")};
    const TempoWorklogForm trimmedForm = prepared(form);
    // An absent duration is tested as "0h". A text that is present but empty goes to
    // `isDurationText` as it is.
    for (const std::optional<QString> &text : {trimmedForm.worked, trimmedForm.billable, trimmedForm.remainingEstimate}) {
        if (!DurationText::isDurationText(text.value_or(QStringLiteral("0h"))))
            return TempoFormAlert{QStringLiteral("invalidTimeSpentLogWorkWarning"), QStringLiteral("Invalid time spent")};
    }
    // The worked time alone must be more than nothing: absent, empty and zero texts share this
    // alert, while billable time and estimate are not tested for zero.
    if (!trimmedForm.worked || trimmedForm.worked->isEmpty() || seconds(trimmedForm.worked).value_or(0) == 0)
        return TempoFormAlert{QStringLiteral("chooseAValidTimeWorked"), QStringLiteral("Please add a valid time worked.")};
    if (!form.date || dateOf(form.date).isNull())
        return TempoFormAlert{QStringLiteral("pleaseSelectADate"), QStringLiteral("Please select a date.")};
    return std::nullopt;
}

json::object cloudNew(const TempoWorklogForm &form)
{
    // For a new Cloud worklog an estimate of "0h" counts as not given and is sent as null. The
    // comparison is exact, so it relies on `prepared` having removed the trailing blank: "0h "
    // would not match.
    const bool noEstimate = !form.remainingEstimate || *form.remainingEstimate == QLatin1String("0h");
    return json::object{{"attributes", cloudAttributes(form.workAttributes)},
                        {"authorAccountId", form.worker.toStdString()},
                        {"description", textOrNull(form.description)},
                        {"issueId", issueId(form)},
                        {"remainingEstimateSeconds", noEstimate ? json::value(nullptr) : secondsOrNull(form.remainingEstimate)},
                        {"startDate", startDate(form)},
                        {"startTime", startTime(form)},
                        {"timeSpentSeconds", seconds(form.worked).value_or(0)}};
}

// Unlike `cloudNew`, this sends no "issueId", and an estimate of "0h" is not turned into null.
json::object cloudEdit(const TempoWorklogForm &form)
{
    return json::object{{"attributes", cloudAttributes(form.workAttributes)},
                        {"description", textOrNull(form.description)},
                        {"authorAccountId", form.worker.toStdString()},
                        {"remainingEstimateSeconds", secondsOrNull(form.remainingEstimate)},
                        {"startDate", startDate(form)},
                        {"timeSpentSeconds", seconds(form.worked).value_or(0)},
                        {"startTime", startTime(form)}};
}

json::object serverNew(const TempoWorklogForm &form)
{
    // Date and start time merge into one moment: 2024-03-05 and 09:30 are sent as
    // "2024-03-05T09:30:00.000".
    const QDateTime started(dateOf(form.date), QTime(form.startTime.hour(), form.startTime.minute()));
    // An absent and an empty end date both become null; a given one is sent as midnight of that
    // day.
    const bool ends = form.endDate && !form.endDate->isEmpty();
    const QString pattern = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");
    return json::object{{"attributes", serverAttributes(form.workAttributes)},
                        {"originId", -1},
                        {"originTaskId", issueId(form)},
                        {"worker", form.worker.toStdString()},
                        {"comment", textOrNull(form.description)},
                        {"started", formatted(started, pattern).toStdString()},
                        {"timeSpentSeconds", seconds(form.worked).value_or(0)},
                        {"remainingEstimate", secondsOrNull(form.remainingEstimate)},
                        {"endDate", ends ? json::value(formatted(QDateTime(dateOf(form.endDate), QTime(0, 0)), pattern)
                                                           .toStdString())
                                         : json::value(nullptr)}};
}

// The names and formats differ from `serverNew`: the worker goes under "workerId", "started" holds
// the date without the time, and the end date is passed on as the form's own text.
json::object serverEdit(const TempoWorklogForm &form)
{
    return json::object{{"attributes", serverAttributes(form.workAttributes)},
                        {"workerId", form.worker.toStdString()},
                        {"comment", textOrNull(form.description)},
                        {"started", startDate(form)},
                        {"timeSpentSeconds", seconds(form.worked).value_or(0)},
                        {"remainingEstimate", secondsOrNull(form.remainingEstimate)},
                        {"endDate", textOrNull(form.endDate)}};
}

json::object body(const TempoWorklogForm &form, bool cloud, bool edit)
{
    json::object made = cloud ? (edit ? cloudEdit(form) : cloudNew(form)) : (edit ? serverEdit(form) : serverNew(form));
    // Without the permission the member is left out altogether, not sent as null. With it, an
    // absent billable text is read as "0h".
    if (form.billableAllowed)
        made["billableSeconds"] = seconds(form.billable.value_or(QStringLiteral("0h"))).value_or(0);
    return made;
}

} // namespace tempo_worklog_body
