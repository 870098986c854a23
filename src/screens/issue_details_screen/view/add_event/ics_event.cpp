/*
 * Turns what the user typed for an event into iCalendar text through libical. fromForm sets the
 * end and parses the reminder; toIcs then builds a calendar holding one event, with an alarm
 * inside it when a reminder is set. Times go out in UTC, and free texts are cleaned on the way.
 * Each component is handed to its parent, so freeing the calendar frees the whole tree.
 */
#include "screens/issue_details_screen/view/add_event/ics_event.h"

#include <libical/ical.h>

#include <memory>

namespace {

icaltimetype icalUtc(const QDateTime &moment)
{
    // The 0 marks a date with a time of day, not a whole day. With UTC the file needs no time zone
    // definition.
    return icaltime_from_timet_with_zone(time_t(moment.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

struct IcalFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

// A text value for libical, which escapes line breaks, commas, semicolons and
// backslashes but passes other control characters through: line breaks of
// any kind become "\n", tabs stay, the rest go.
QByteArray icalText(const QString &text)
{
    QString value = text;
    // Pairs go first: if lone returns were replaced before them, one Windows line break would
    // become two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    value.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c.unicode() == 0x7f;
    });
    return value.toUtf8();
}

} // namespace

IcsEvent IcsEvent::fromForm(const QString &title, const QString &description, const QDateTime &start,
                                      const QString &reminderMinutes)
{
    IcsEvent event{title, description, start, start.addSecs(30 * 60), std::nullopt};
    bool whole = false;
    // An empty text or "1.5" leaves whole false, while " 15 " is trimmed and gives 900 seconds.
    const qint64 minutes = reminderMinutes.trimmed().toLongLong(&whole);
    // The range is checked on the minutes, before the multiplication could overflow.
    if (whole && minutes >= 0 && minutes <= kLongestReminderSeconds / 60)
        event.reminderSeconds = minutes * 60;
    return event;
}

QByteArray IcsEvent::toIcs(const QString &uid, const QDateTime &now) const
{
    std::unique_ptr<icalcomponent, IcalFree> calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Trelliq//Issue date//EN"));

    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(icalText(uid).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icalUtc(now)));
    icalcomponent_add_property(event, icalproperty_new_dtstart(icalUtc(start)));
    icalcomponent_add_property(event, icalproperty_new_dtend(icalUtc(end)));
    icalcomponent_add_property(event, icalproperty_new_summary(icalText(title).constData()));
    if (!description.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_description(icalText(description).constData()));
    // A reminder is always before the start, never after it.
    if (reminderSeconds && *reminderSeconds >= 0 && *reminderSeconds <= kLongestReminderSeconds) {
        // The member is public and may not come from fromForm, hence the second range check. It
        // also keeps the value, at most 31622400, within an int.
        icalcomponent *alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_description(icalText(title).constData()));
        icaltriggertype trigger = icaltriggertype_from_int(0);
        // A negative duration lies before the start: 900 seconds become -900, written as -PT15M.
        trigger.duration = icaldurationtype_from_int(int(-*reminderSeconds));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_component(event, alarm);
    }
    icalcomponent_add_component(calendar.get(), event);

    char *text = icalcomponent_as_ical_string_r(calendar.get());
    // QByteArray copies the text, so the buffer, which the caller of the _r function must free,
    // can go right after.
    const QByteArray ics(text);
    icalmemory_free_buffer(text);
    return ics;
}
