/*
 * Builds the maps that the date, date-time and add-on text views draw. date() and dateTime()
 * differ in the flags they pass to dateChip(), which asks the viewer's formatDate for the shown
 * text. formatterOf() makes such a function from a DateTimeManager. An empty optional means there
 * is nothing to draw.
 */
#include "screens/issue_details_screen/view/issue_fields/date_field_views.h"

#include "app/date_time_manager/date_time_manager.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

namespace date_field_views {

namespace {

std::optional<QVariantMap> dateChip(const IssueFieldsWidget &entry, const FieldViewer &viewer, bool dateAndTime,
                                    bool relative, bool offersEvent)
{
    if (!entry.field.value.is_string() || entry.field.value.get_string().empty())
        return std::nullopt;
    const QString value = field_json::text(entry.field.value);
    // Without a formatter the raw text is shown. "value" keeps the raw text either way, so an
    // event is made from the field's own date and not from a localised phrase.
    return QVariantMap{{QStringLiteral("text"), viewer.formatDate ? viewer.formatDate(value, dateAndTime, relative) : value},
                       {QStringLiteral("value"), value},
                       {QStringLiteral("dateAndTime"), dateAndTime},
                       {QStringLiteral("offersEvent"), offersEvent},
                       {QStringLiteral("eventTitle"), entry.issue && entry.issue->fields ? entry.issue->fields->summary.value_or(QString()) : QString()}};
}

} // namespace

std::optional<QVariantMap> date(const IssueFieldsWidget &entry, const FieldViewer &viewer)
{
    return dateChip(entry, viewer, false, false, true);
}

std::optional<QVariantMap> dateTime(const IssueFieldsWidget &entry, const FieldViewer &viewer)
{
    // The comparison minds case: a schema type "datetime" still offers an event.
    const bool assetAttribute = entry.field.schema && entry.field.schema->type == u"DateTime";
    return dateChip(entry, viewer, true, viewer.humanDates, !assetAttribute);
}

std::optional<QVariantMap> customString(const model::InstanceField &field)
{
    if (!field.value.is_string())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("text"), field_json::text(field.value)}};
}

std::function<QString(const QString &, bool, bool)> formatterOf(const DateTimeManager &dates, bool use24HourTime)
{
    // The manager is captured by reference and must outlive the returned function. The clock
    // setting is copied, so a change of it needs a new function.
    return [&dates, use24HourTime](const QString &text, bool dateAndTime, bool relative) {
        if (!dateAndTime)
            return dates.formatCalendarDay(text);
        return dates.formatCommonDate(use24HourTime, true, relative, text);
    };
}

} // namespace date_field_views
