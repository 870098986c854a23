/*
 * Chooses the colours, icon and texts of an SLA row for one cycle. Each overload first picks a
 * look from the cycle's flags, then fills in the remaining time and the goal line through shared
 * helpers, so the wording does not depend on the state. An absent flag counts as false.
 */
#include "screens/issue_details_screen/common_functions/sla_row_look.h"

namespace {

// A missing duration and a duration without wording both come out as an empty text.
QString friendlyOf(const std::optional<detail_values::GoalDuration> &duration)
{
    return duration ? duration->friendly.value_or(QString()) : QString();
}

QString goalLine(const std::optional<detail_values::GoalDuration> &goal)
{
    // "2h 30m" becomes "within 2h 30m"; an empty wording is treated like a missing goal.
    const QString text = friendlyOf(goal);
    return QStringLiteral("within ") + (text.isEmpty() ? QStringLiteral("No time added") : text);
}

} // namespace

SlaRowLook slaRowLook(const detail_values::OngoingCycle &cycle)
{
    SlaRowLook look;
    // The values are positional, in the order SlaRowLook declares them; the last two, time and
    // goal, stay empty until filled in below.
    if (cycle.paused.value_or(false))
        look = {QStringLiteral("PausedSla"), QStringLiteral("BreachedSla"), QStringLiteral("GrayText"),
                QStringLiteral("pause"), QStringLiteral("white"), {}, {}};
    else if (cycle.breached.value_or(false))
        look = {QStringLiteral("RedColor"), QStringLiteral("BreachedSla"), QStringLiteral("BreachedSlaText"),
                QStringLiteral("clock"), QStringLiteral("BreachedSla"), {}, {}};
    else
        look = {QStringLiteral("TextFieldBackground"), QStringLiteral("Background"), QStringLiteral("BreachedSlaText"),
                QStringLiteral("clock"), QStringLiteral("BreachedSlaText"), {}, {}};
    look.time = friendlyOf(cycle.remaining);
    look.goal = goalLine(cycle.goal);
    return look;
}

SlaRowLook slaRowLook(const detail_values::CompletedCycle &cycle)
{
    const bool breached = cycle.breached.value_or(false);
    // A breach changes only the icon and the two foreground colours; the fills equal those of a
    // running cycle that is neither paused nor breached.
    SlaRowLook look{QStringLiteral("TextFieldBackground"), QStringLiteral("Background"),
                    breached ? QStringLiteral("RedColor") : QStringLiteral("SlaAccepted"),
                    breached ? QStringLiteral("cross") : QStringLiteral("check"),
                    breached ? QStringLiteral("RedColor") : QStringLiteral("SlaAccepted"), {}, {}};
    look.time = friendlyOf(cycle.remaining);
    look.goal = goalLine(cycle.goal);
    return look;
}
