#pragma once

#include <QDate>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>

namespace model {
struct TempoPlanAllocation;
}

/// The body of a plan's add or edit, in either back end's shape.
struct TempoPlanData
{
    std::optional<qint64> allocationId;
    /// The account id on Cloud, the user key on Server.
    QString assigneeKey;
    /// "yyyy-MM-dd", as `start`.
    QString day;
    std::optional<QString> description;
    QString end;
    std::optional<bool> includeNonWorkingDays;
    QString planItemId;
    /// "ISSUE" or "PROJECT".
    QString planItemType;
    qint64 secondsPerDay = 0;
    QString start;

    /// The plan as it is, on `day` alone: what a drag of its card to that day sends.
    static TempoPlanData onDay(const model::TempoPlanAllocation &plan, QDate day, const QString &assignee);

    /// Cloud always plans non-working days too; Server writes every key, unset ones as null.
    boost::json::object toJson(bool cloud) const;

    bool operator==(const TempoPlanData &) const = default;
};
