/*
 * Decides whether a sprint form may be saved and derives its duration, end date and links, keeping
 * no state between calls. A check returns a Refusal, which refusalMessage turns into text for the
 * user. The duration choices form a chain: durationItems builds the texts, weeksOf reads the
 * number back out of the chosen one, and lockedEnd adds those weeks to the start. Dates travel as
 * strings and are parsed by the SprintDateFormat and environment passed in.
 */
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"

#include "network/extensions/sprints/sprint_date_format.h"

#include <stdexcept>

namespace sprint_form {

namespace {

// Whether the end lies before the start; none when either cannot be read.
std::optional<bool> endIsBeforeStart(const QString &start, const QString &end, const SprintDateFormat &dates,
                                     EnvironmentType environment)
{
    try {
        // Either parse may throw, so both stand inside the try. The comparison is strict: equal
        // moments give false, not a refusal.
        return dates.parseDateTime(end, environment) < dates.parseDateTime(start, environment);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace

Refusal checkCreate(const QString &name, const QString &start, const QString &end, const SprintDateFormat &dates,
                    EnvironmentType environment)
{
    if (name.isEmpty())
        return Refusal::nameRequired;
    if (SprintDateFormat::isNoDate(start) || SprintDateFormat::isNoDate(end))
        return Refusal::none;
    // An unreadable date comes back as no value and counts as "not before", so the form is not
    // refused here.
    return endIsBeforeStart(start, end, dates, environment).value_or(false) ? Refusal::endBeforeStart : Refusal::none;
}

Refusal checkEdit(bool isStartSprint, const QString &start, const QString &end, const SprintDateFormat &dates,
                  EnvironmentType environment)
{
    // Outside start mode the dates are not even looked at, so an end before the start passes too.
    if (!isStartSprint)
        return Refusal::none;
    if (SprintDateFormat::isNoDate(start) || SprintDateFormat::isNoDate(end))
        return Refusal::datesRequired;
    return endIsBeforeStart(start, end, dates, environment).value_or(false) ? Refusal::endBeforeStart : Refusal::none;
}

QString refusalMessage(Refusal refusal, const Translate &translate)
{
    switch (refusal) {
    case Refusal::none:
        return QString();
    case Refusal::nameRequired:
        return QStringLiteral("Sprint name is required");
    case Refusal::datesRequired:
        return QStringLiteral("Start Date and End Date are required");
    case Refusal::endBeforeStart:
        return translate(QStringLiteral("createSprintDateError"),
                         QStringLiteral("The start date of a sprint must be before the end date."));
    }
    return QString();
}

std::optional<int> weeksOf(const QString &duration)
{
    bool isNumber = false;
    // "2 weeks" is cut at the first blank to "2" and gives 2. A text such as "Custom" fails toInt,
    // and "0 weeks" is turned down by the range check below.
    const int weeks = duration.section(QLatin1Char(' '), 0, 0).toInt(&isNumber);
    if (!isNumber || weeks <= 0)
        return std::nullopt;
    return weeks;
}

std::optional<QString> lockedEnd(const QString &start, int weeks, const SprintDateFormat &dates,
                                 EnvironmentType environment)
{
    if (SprintDateFormat::isNoDate(start))
        return std::nullopt;
    try {
        // A start of 1 March with 2 weeks gives 15 March, written in the environment's form. Only
        // std::invalid_argument is turned into no value; other exceptions reach the caller.
        return dates.dateToString(dates.plusWeeks(dates.parseDateTime(start, environment), weeks), environment);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

QStringList durationItems(const Translate &translate)
{
    // The number and a blank must come first in each week item, whatever the translation, because
    // weeksOf parses the text up to that blank.
    QStringList items{translate(QStringLiteral("custom"), QStringLiteral("Custom")),
                      QStringLiteral("1 ") + translate(QStringLiteral("week"), QStringLiteral("week"))};
    for (int weeks = 2; weeks <= 4; ++weeks)
        items << QString::number(weeks) + QLatin1Char(' ') + translate(QStringLiteral("week"), QStringLiteral("weeks"));
    return items;
}

QString sprintJql(qint64 sprintId)
{
    return QStringLiteral("sprint = ") + QString::number(sprintId);
}

QString sprintIssuesLink(const QString &baseUrl, qint64 sprintId)
{
    // The query is the one sprintJql builds, already percent-encoded: %20 is a blank and %3D the
    // equals sign. Id 42 ends the link in "sprint%20%3D%2042".
    return baseUrl + QStringLiteral("/issues/?jql=sprint%20%3D%20") + QString::number(sprintId);
}

QString backlogLink(const QString &baseUrl, qint64 boardId)
{
    return baseUrl + QStringLiteral("/jira/secure/RapidBoard.jspa?rapidView=") + QString::number(boardId)
           + QStringLiteral("&view=planning");
}

} // namespace sprint_form
