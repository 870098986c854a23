#pragma once

#include <QString>

#include <optional>

/// The reports of one board.
enum class ReportsEndpoints {
    getReportsOfABoardInAProject,
};

QString getStringPresentation(ReportsEndpoints endpoint, const QString &baseUrl, std::optional<qint64> boardId);
