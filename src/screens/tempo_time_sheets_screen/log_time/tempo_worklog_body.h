#pragma once

#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QString>
#include <QTime>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <optional>

/// What the Log Time form sends, as it holds it.
struct TempoWorklogForm
{
    std::optional<TempoLogTimeIssue> issue;
    std::optional<QString> description;
    std::optional<QString> worked;
    std::optional<QString> billable;
    std::optional<QString> remainingEstimate;
    /// "yyyy-MM-dd".
    std::optional<QString> date;
    std::optional<QString> endDate;
    QTime startTime;
    /// The worker's account id (Cloud) or user key (Server); the account's own when none was picked.
    QString worker;
    /// The attribute objects, each with the user's "chosenValue" when one was made.
    boost::json::array workAttributes;
    /// "userCanChangeBilledHours": billable seconds are sent.
    bool billableAllowed = false;
};

/// A message of the form's alert: its translation key and English text.
struct TempoFormAlert
{
    QString key;
    QString english;
    bool operator==(const TempoFormAlert &) const = default;
};

/// The rules of the Log Time form's submission: the checks in their order, the
/// durations and the four request bodies.
namespace tempo_worklog_body {

/// One trailing blank removed (the display form of whole hours ends in one).
QString trimmed(const QString &text);
/// The form's durations with their trailing blank removed.
TempoWorklogForm prepared(TempoWorklogForm form);
/// The first failing check, or none when the worklog can be sent.
std::optional<TempoFormAlert> check(const TempoWorklogForm &form);
/// The seconds of a duration text; an absent text gives none.
std::optional<qint64> seconds(const std::optional<QString> &text);

boost::json::object cloudNew(const TempoWorklogForm &form);
boost::json::object cloudEdit(const TempoWorklogForm &form);
boost::json::object serverNew(const TempoWorklogForm &form);
boost::json::object serverEdit(const TempoWorklogForm &form);
/// The body for the account and the mode, "billableSeconds" last when allowed.
boost::json::object body(const TempoWorklogForm &form, bool cloud, bool edit);

} // namespace tempo_worklog_body
