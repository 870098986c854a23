#pragma once

#include "model/tempo_responses/tempo_plan_allocation.h"
#include "model/tempo_responses/tempo_work_log.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

/// One day of the shown Tempo week: its labels, its required and logged time,
/// its worklogs and its plans.
struct TempoTimesheetData
{
    /// The abbreviated weekday name ("Mon") in the stored language.
    QString day;
    /// Seconds logged: the sum of the day's worklogs.
    qint64 timeSpent = 0;
    QList<model::TempoWorkLog> issues;
    QList<model::TempoPlanAllocation> plans;
    /// The label "dd.MM".
    QString date;
    /// "yyyy-MM-dd'T'HH:mm:ss.SSS" of the day's midnight.
    QString actualDate;
    qint64 requiredSeconds = 0;
    /// The schedule's day type ("HOLIDAY", "WORKING_DAY", ...).
    std::optional<QString> type;
    /// The calendar day itself, by which worklogs and plans find it.
    QDate calendarDate;

    bool isHoliday() const { return type == QLatin1String("HOLIDAY"); }
    bool operator==(const TempoTimesheetData &) const = default;
};
