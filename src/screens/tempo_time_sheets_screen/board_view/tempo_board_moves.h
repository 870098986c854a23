#pragma once

#include "screens/tempo_time_sheets_screen/week/tempo_timesheet_data.h"

#include <boost/json/object.hpp>

#include <QString>

#include <functional>
#include <optional>

/// The requests that move a worklog or a plan to another day of the board, and how
/// their answers read. Pure: the board sends them and applies the answers.
namespace tempo_moves {

/// The body of editTempoLogTime for the worklog on `target`. Cloud keeps the worklog's
/// start time and re-dates it; Server starts it on the target day at its own time of day.
boost::json::object worklogBody(const model::TempoWorkLog &worklog, const TempoTimesheetData &target, bool cloud,
                                const QString &userKey);

using Translate = std::function<QString(const QString &key, const QString &english)>;
enum class Kind { Worklog, Plan };
/// The alert of a refused move; none for a 200 and a 401 (the HTTP service acts on that).
/// A worklog answer's "errors" wins over the message of its status.
std::optional<QString> refusalOf(Kind kind, int status, const boost::json::value &body, const Translate &translate);

/// What a worklog becomes from the answer to its move; on Cloud the answer lacks the
/// issue's details, which the board had fetched.
model::TempoWorkLog movedWorklog(boost::json::value answer, const model::TempoWorkLog &before,
                                 const model::TempoShape &shape);
/// What a plan becomes from the answer to its move (the plan, or a list of it).
model::TempoPlanAllocation movedPlan(const boost::json::value &answer, const model::TempoPlanAllocation &before,
                                     const model::TempoShape &shape);

/// How far the row of columns scrolls for a finger at `x` over a row beginning at
/// `left` and `width` wide: 7 points toward the nearer edge within 100 points of it.
double edgeScrollStep(double x, double left, double width);

} // namespace tempo_moves
