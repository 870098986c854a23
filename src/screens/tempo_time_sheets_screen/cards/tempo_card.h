#pragma once

#include "model/tempo_responses/tempo_plan_allocation.h"
#include "model/tempo_responses/tempo_work_log.h"

#include <QString>

/// What one timesheet card shows of a worklog or a plan, in the view's language.
struct TempoCard
{
    enum class Kind { Worklog, Plan };

    Kind kind = Kind::Worklog;
    /// The Tempo worklog id or the plan's allocation id.
    qint64 itemId = 0;
    QString title;
    QString key;
    /// The list card's fallback: a plan without a key shows its item's name.
    QString listKey;
    QString description;
    QString time;
    /// The issue type's icon; empty for plans and worklogs without one (the square mark).
    QString iconUrl;
    /// Server only: "9:00 AM - 10:30 AM"; empty on Cloud.
    QString timeRange;
    /// A plan of an issue: a tap logs time on that issue.
    bool issuePlan = false;

    bool operator==(const TempoCard &) const = default;
};

namespace tempo_cards {
TempoCard cardOf(const model::TempoWorkLog &worklog, const QString &language, bool cloud);
TempoCard cardOf(const model::TempoPlanAllocation &plan, const QString &language, bool cloud);
/// The day's worklog cards, then its plan cards.
QList<TempoCard> cardsOf(const QList<model::TempoWorkLog> &worklogs, const QList<model::TempoPlanAllocation> &plans,
                         const QString &language, bool cloud);
} // namespace tempo_cards
