#pragma once

#include <QString>

/// The sprint resources of the older board REST and the agile REST.
enum class SprintsEndpoints {
    removeSprint,
    setSprintValue,
    deleteSprint,
    updateSprint,
    setSprint,
    partialUpdate,
    /// The sprint field's picker; the typed text goes after "query=".
    getSprintPicker,
};

/// The member's URL. `boardId` carries the board's id for setSprint and the
/// sprint's id for updateSprint and deleteSprint; `sprintId` that of partialUpdate.
QString getStringPresentation(SprintsEndpoints endpoint, const QString &baseUrl, const QString &boardId = {},
                              qint64 sprintId = 0);
