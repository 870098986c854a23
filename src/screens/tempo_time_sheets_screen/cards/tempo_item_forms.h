#pragma once

#include "local_data/records/user.h"
#include "model/tempo_responses/tempo_plan_allocation.h"
#include "model/tempo_responses/tempo_work_log.h"

#include <QVariantMap>

#include <functional>
#include <optional>

/// What the timesheet views hand the Tempo forms they open from a card, and the
/// page that installs Tempo.
namespace tempo_item_forms {
/// The Log Time form editing the worklog: {"worklog": its JSON text}.
QVariantMap editWorklogArguments(const model::TempoWorkLog &worklog);
/// The worklog's JSON form as a map, for a page that lists worklogs it was handed.
QVariant worklogMap(const model::TempoWorkLog &worklog);
/// The Log Time form logging the plan: {"plan": its JSON text} for an issue's plan,
/// nothing for a project's.
QVariantMap logPlanArguments(const model::TempoPlanAllocation &plan);
/// The Plan Time form editing the plan: {"plan": its JSON text}.
QVariantMap editPlanArguments(const model::TempoPlanAllocation &plan);
/// The Move Worklog form: the Tempo worklog id, the language and the key.
QVariantMap moveWorklogArguments(const model::TempoWorkLog &worklog, const QString &language);
/// The marketplace page of Tempo on the account's site.
QString installPageUrl(const std::optional<User> &user);
/// The in-app web page ("webView") of that page, titled "Install Tempo".
QVariantMap installPageArguments(const std::optional<User> &user,
                                 const std::function<QString(const QString &, const QString &)> &translate);
} // namespace tempo_item_forms
