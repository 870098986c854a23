#pragma once

#include "model/issue.h"

#include <QList>

#include <optional>

namespace model {

/// An agile sprint; sprints compare by id. The id -1 stands for the backlog (and, on a board, for
/// all sprints).
struct Sprint
{
    static constexpr qint64 kBacklogId = -1;

    OptInt id{};
    OptString self{};
    OptString state{};
    OptString name{};
    OptString startDate{};
    OptString endDate{};
    OptString completeDate{};
    OptString goal{};
    OptInt originBoardId{};
    bool isSelected = false;
    /// The sprint's issues and the server's total of them, as a backlog shows them.
    std::optional<QList<IssuePtr>> issues{};
    OptInt totalIssueCount{};

    static Sprint fromJson(const boost::json::value &json);
    /// The same sprint with the given values; the issues are copied from the given list, else the
    /// old one, else empty.
    Sprint copyWith(std::optional<bool> isSelected = std::nullopt,
                    const std::optional<QList<IssuePtr>> &issues = std::nullopt,
                    OptInt totalIssueCount = std::nullopt) const;

    bool operator==(const Sprint &other) const { return id == other.id; }
};

} // namespace model
