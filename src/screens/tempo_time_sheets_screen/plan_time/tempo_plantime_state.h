/*
 * Holds the form's data as one of two comparable states, still loading or loaded with whatever
 * lists could be had.
 */
#pragma once

#include "model/project.h"
#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QList>
#include <QStringList>

#include <variant>

struct TempoPlantimeLoading
{
    bool operator==(const TempoPlantimeLoading &) const = default;
};

/// What the Plan Time form's pickers offer; every failure leaves a list short or empty.
struct TempoPlantimeLoaded
{
    QList<TempoLogTimeFilter> filters;
    QStringList favoriteIssues;
    QList<model::Project> projects;
    // Projects compare by id and order alone, so the same ids with a changed name count as equal.
    bool operator==(const TempoPlantimeLoaded &other) const
    {
        return filters == other.filters && favoriteIssues == other.favoriteIssues && keys(projects) == keys(other.projects);
    }

private:
    static QStringList keys(const QList<model::Project> &projects)
    {
        QStringList found;
        // A project without an id adds an empty string, so lists of different length stay unequal.
        for (const model::Project &project : projects)
            found << project.id.value_or(QString());
        return found;
    }
};

using TempoPlantimeState = std::variant<TempoPlantimeLoading, TempoPlantimeLoaded>;
