/*
 * Turns worklogs and plans into the texts a timesheet card shows. Each cardOf fills a TempoCard
 * field by field, replacing missing values with empty text or zero, and cardsOf joins a day's
 * cards into one list. Clock times are worked out only for Server, through range, which gives no
 * text when either end is unknown.
 */
#include "screens/tempo_time_sheets_screen/cards/tempo_card.h"

#include "app_util/time_spent_text.h"
#include "network/common/site_helpers.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace tempo_cards {

namespace {

// A time of day as the language writes hours and minutes ("jm").
QString timeOfDay(const QDateTime &at, const QLocale &locale)
{
    return at.isValid() ? locale.toString(at.time(), QLocale::ShortFormat) : QString();
}

// Tries ISO text with milliseconds, then without. Missing or unreadable text gives an invalid
// time, which stays invalid through addSecs and ends as an empty range.
QDateTime startOf(const model::OptString &text)
{
    if (!text)
        return {};
    QDateTime at = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(*text, Qt::ISODate);
    return at;
}

// Shows clock times without dates: a start at 23:30 with 3600 seconds reads as 11:30 PM to 12:30
// AM in US English. The hours are those of the time's own offset, not converted to the device's
// zone.
QString range(const QDateTime &start, const QDateTime &end, const QLocale &locale)
{
    if (!start.isValid() || !end.isValid())
        return {};
    return timeOfDay(start, locale) + QStringLiteral(" - ") + timeOfDay(end, locale);
}

QString planStartTime(const model::TempoPlanAllocation &plan)
{
    // A plan without a start time counts from midnight, so 5400 seconds give a range from 12:00 AM
    // to 1:30 AM.
    return plan.startTime.value_or(QStringLiteral("00:00"));
}

} // namespace

TempoCard cardOf(const model::TempoWorkLog &worklog, const QString &language, bool cloud)
{
    TempoCard card;
    card.kind = TempoCard::Kind::Worklog;
    card.itemId = worklog.tempoWorklogId.value_or(0);
    if (worklog.issue) {
        card.title = worklog.issue->summary.value_or(QString());
        card.key = worklog.issue->key.value_or(QString());
        const QString icon = worklog.issue->iconUrl();
        if (!icon.isEmpty())
            card.iconUrl = SiteHelpers::getImageUrl(icon);
    }
    card.listKey = card.key;
    card.description = worklog.comment.value_or(QString());
    card.time = TimeSpentText::calculateTimeSpent(worklog.timeSpentSeconds.value_or(0), language);
    if (!cloud) {
        // The first date present is used, in this order. A started text that is present but
        // unreadable does not fall back to the next one; the range is then empty.
        const QDateTime start = startOf(worklog.started ? worklog.started : worklog.dateCreated ? worklog.dateCreated
                                                                                                : worklog.dateUpdated);
        card.timeRange = range(start, start.addSecs(worklog.timeSpentSeconds.value_or(0)), QLocale(language));
    }
    return card;
}

TempoCard cardOf(const model::TempoPlanAllocation &plan, const QString &language, bool cloud)
{
    TempoCard card;
    card.kind = TempoCard::Kind::Plan;
    card.itemId = plan.allocationId.value_or(0);
    // Only a project plan takes its title from the name; any other type, or none, uses the
    // summary.
    const bool project = plan.planItemType == QLatin1String("PROJECT");
    card.issuePlan = plan.planItemType == QLatin1String("ISSUE");
    if (plan.planItemInfo) {
        card.title = (project ? plan.planItemInfo->name : plan.planItemInfo->summary).value_or(QString());
        card.key = plan.planItemInfo->key.value_or(QString());
        // An item named "Design" without a key gets an empty key but "Design" as its listKey.
        card.listKey = plan.planItemInfo->key.value_or(plan.planItemInfo->name.value_or(QString()));
    }
    card.description = plan.description.value_or(QString());
    // Fractions of a second are dropped: a plan shows its time per day.
    card.time = TimeSpentText::calculateTimeSpent(qint64(std::trunc(plan.plannedSecondsPerDay.value_or(0))), language);
    if (!cloud) {
        // Only the date part is read, so "2024-03-11T00:00:00" becomes 2024-03-11, and "09:00:00"
        // below becomes 09:00. Without a readable date there is no range, while an unreadable time
        // becomes midnight, as QDateTime does for a valid date.
        const QDate startDay = QDate::fromString(plan.start.value_or(QString()).left(10), Qt::ISODate);
        const QTime startTime = QTime::fromString(planStartTime(plan).left(5), QStringLiteral("HH:mm"));
        const QDateTime start(startDay, startTime);
        card.timeRange = range(start, start.addSecs(qint64(plan.plannedSecondsPerDay.value_or(0))), QLocale(language));
    }
    return card;
}

// The order is a contract with the board's refAt, which turns a row back into a worklog or a plan
// by the number of worklogs.
QList<TempoCard> cardsOf(const QList<model::TempoWorkLog> &worklogs, const QList<model::TempoPlanAllocation> &plans,
                         const QString &language, bool cloud)
{
    QList<TempoCard> cards;
    cards.reserve(worklogs.size() + plans.size());
    for (const model::TempoWorkLog &worklog : worklogs)
        cards.append(cardOf(worklog, language, cloud));
    for (const model::TempoPlanAllocation &plan : plans)
        cards.append(cardOf(plan, language, cloud));
    return cards;
}

} // namespace tempo_cards
