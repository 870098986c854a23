#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <functional>
#include <optional>

class SprintDateFormat;

/// The rules of the sprint forms and sheets: the checks before a save, the weeks of a duration,
/// the locked end date, and the sprint's and backlog's links.
namespace sprint_form {

using Translate = std::function<QString(const QString &key, const QString &fallback)>;

/// Which check stopped a save.
enum class Refusal { none, nameRequired, datesRequired, endBeforeStart };

/// The create form: a name first; then, with both dates given, an end not before the start
/// (equal dates pass; an end alone passes). A date that cannot be read passes here: the save
/// reports it.
Refusal checkCreate(const QString &name, const QString &start, const QString &end, const SprintDateFormat &dates,
                    EnvironmentType environment);
/// The edit form checks nothing; in start mode both dates are needed, the end not before the start.
Refusal checkEdit(bool isStartSprint, const QString &start, const QString &end, const SprintDateFormat &dates,
                  EnvironmentType environment);
/// The alert's message for a refusal; empty for none.
QString refusalMessage(Refusal refusal, const Translate &translate);

/// The weeks a duration item stands for: the integer before its first blank; none for the
/// custom item (or any text without one).
std::optional<int> weeksOf(const QString &duration);
/// The end a locked duration gives: the stored start plus the weeks, in the site's form; none
/// without a start, or with one that cannot be read.
std::optional<QString> lockedEnd(const QString &start, int weeks, const SprintDateFormat &dates,
                                 EnvironmentType environment);

/// The duration items in their order: the custom item, then one to four weeks.
QStringList durationItems(const Translate &translate);

/// The issue search of a sprint: "sprint = " and its id.
QString sprintJql(qint64 sprintId);
/// The site's issue list of a sprint, for its QR code.
QString sprintIssuesLink(const QString &baseUrl, qint64 sprintId);
/// The site's backlog of a board, for its QR code.
QString backlogLink(const QString &baseUrl, qint64 boardId);

} // namespace sprint_form
