/*
 * Decides when two loaded backlog states count as the same one, comparing their lists position by
 * position, so a reordered list or changed cards make a different state.
 */
#include "screens/board_screen/backlog_boards/bloc/backlog_board_state.h"

#include <algorithm>

namespace {

// Only these five fields count: a difference in another sprint field leaves the lists equal.
bool sameList(const model::Sprint &a, const model::Sprint &b)
{
    return a.id == b.id && a.isSelected == b.isSelected && a.totalIssueCount == b.totalIssueCount
           && a.name == b.name && a.issues == b.issues;
}

} // namespace

bool BacklogBoardLoaded::operator==(const BacklogBoardLoaded &other) const
{
    // The std::equal form with both ends returns false for lists of different lengths.
    return isDragging == other.isDragging && quickFilters == other.quickFilters && hasSecondPane == other.hasSecondPane
           && secondPaneIssueKey == other.secondPaneIssueKey && isLoading == other.isLoading
           && draggedIssue == other.draggedIssue && message == other.message
           && secondPaneIssue == other.secondPaneIssue && isLoadingSprints == other.isLoadingSprints
           && boardId == other.boardId && failedLists == other.failedLists
           && std::equal(sprints.begin(), sprints.end(), other.sprints.begin(), other.sprints.end(), sameList);
}
