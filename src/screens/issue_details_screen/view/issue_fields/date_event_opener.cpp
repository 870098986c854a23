/*
 * Turns a date text into the start of a calendar event and hands it to the date actions. Those
 * come from the constructor or, for an object made in QML, from the engine's scope in
 * componentComplete(); without them open() does nothing.
 */
#include "screens/issue_details_screen/view/issue_fields/date_event_opener.h"

#include "app/date_time_manager/date_text_reader.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app_util/views/date_actions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QQmlEngine>

DateEventOpener::DateEventOpener(QObject *parent)
    : QObject(parent)
{
}

DateEventOpener::DateEventOpener(DateActions &actions, QObject *parent)
    : QObject(parent)
    , m_actions(&actions)
{
}

void DateEventOpener::componentComplete()
{
    // An object made outside QML has no engine, so actions given to the constructor stay.
    if (QQmlEngine *engine = qmlEngine(this))
        m_actions = scopeOf(engine).get<DateActions>().get();
}

std::optional<QDateTime> DateEventOpener::eventStart(const QString &value)
{
    // The offset is normalised before the reader sees the text.
    const auto reading = DateTextReader::readIso8601(DateTimeManager::normalizeIso8601Offset(value));
    if (!reading)
        return std::nullopt;
    return reading->toDateTime();
}

void DateEventOpener::open(const QString &value, const QString &title)
{
    const std::optional<QDateTime> start = eventStart(value);
    if (!m_actions || !start)
        return;
    // The sheet stays with the actions object; its end needs nothing of this chip.
    m_tasks.run(m_actions->createEventFromDate(*start, title), [] {});
}
