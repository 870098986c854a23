#pragma once

#include <QCoroTask>

#include <QtGlobal>

struct TempoServices;

/// The delete of a worklog or a plan from a timesheet card: the confirmation, one
/// request under the spinner, and the toast of its outcome.
namespace tempo_item_delete {
enum class Kind { Worklog, Plan };
/// True when Tempo deleted it; the view then removes the item with this id.
/// Reaches only the services, so it may end after the view has gone.
QCoro::Task<bool> confirmAndDelete(TempoServices &services, Kind kind, qint64 id);
} // namespace tempo_item_delete
