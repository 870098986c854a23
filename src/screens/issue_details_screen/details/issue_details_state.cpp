#include "screens/issue_details_screen/details/issue_details_state.h"

namespace issue_details {

bool IssueDetailsLoaded::operator==(const IssueDetailsLoaded &other) const
{
    // The loading field is compared with its value: the same field before and after it changed
    // is a different progress state.
    const auto sameLoading = [](const std::optional<model::InstanceField> &a,
                                const std::optional<model::InstanceField> &b) {
        return a.has_value() == b.has_value() && (!a || (*a == *b && a->value == b->value));
    };
    return fieldViews == other.fieldViews && commentsCount == other.commentsCount
        && sameLoading(fieldLoading, other.fieldLoading) && issue == other.issue
        && issueDetailResponse == other.issueDetailResponse && updateIssueList == other.updateIssueList
        && errorMessage == other.errorMessage && isLoading == other.isLoading && showAiTip == other.showAiTip
        && isServiceDesk == other.isServiceDesk && cloudId == other.cloudId
        && attachedFormDetails == other.attachedFormDetails;
}

} // namespace issue_details
