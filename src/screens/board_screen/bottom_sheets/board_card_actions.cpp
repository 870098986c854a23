#include "screens/board_screen/bottom_sheets/board_card_actions.h"

#include "app_util/common_functions.h"
#include "app_util/issue_action.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/issues_list_screen/issue_card_actions.h"

namespace board_card_actions {

namespace {

QString keyOf(const model::Issue &issue)
{
    return issue.key.value_or(QString());
}

bool isFlagged(const model::Issue &issue)
{
    return issue.fields && issue.fields->flagged.value_or(false);
}

// The follow-up event of the card's component: the backlog's for a backlog card.
void send(BoardCardActionServices &services, bool isBacklog, BoardScreenEvent toBoard, BacklogBoardEvent toBacklog)
{
    if (isBacklog)
        services.toBacklog(std::move(toBacklog));
    else
        services.toBoard(std::move(toBoard));
}

// The card read again after a screen that may have changed its issue.
void refresh(BoardCardActionServices &services, bool isBacklog, const model::IssuePtr &issue)
{
    send(services, isBacklog, board::EditIssue{issue}, EditBacklogIssue{issue});
}

// The whole board or backlog read again after an issue was created on it.
void reload(BoardCardActionServices &services, bool isBacklog, const model::Board &board)
{
    send(services, isBacklog, board::GetBoardData{board}, GetBacklogBoardData{board});
}

void rank(BoardCardActionServices &services, bool isBacklog, const model::IssuePtr &issue, bool toTop)
{
    send(services, isBacklog, board::ApplyRanking{nullptr, issue, toTop, !toTop},
         ApplyBacklogRanking{issue, nullptr, toTop, !toTop});
}

QCoro::Task<> assign(BoardCardActionServices &services, bool isBacklog, model::IssuePtr issue,
                     std::optional<model::JiraUser> user)
{
    if (!user)
        co_return;
    UsersApiCalls users(services.actions.api);
    const Result<Nothing> assigned = co_await users.setIssueAssignee(*user, keyOf(*issue));
    // A refused assignment leaves the card as it was.
    if (assigned.hasValue())
        refresh(services, isBacklog, issue);
}

} // namespace

QCoro::Task<QVariantMap> boardCardActionsSheet(IssueActionServices &services, model::IssuePtr issue)
{
    IssueActionFlags flags;
    flags.isFlagged = isFlagged(*issue);
    flags.isBoardCard = true;
    flags.isIssueDetail = false;
    flags.showQrGenerate = true;
    flags.showCreateLinkedIssue = false;
    flags.showCreateSubTask = true;
    IssueActionViewer viewer;
    viewer.tempo = services.tempo && services.tempo();
    if (const std::optional<User> me = services.currentUser()) {
        viewer.cloud = me->isCloud;
        viewer.accountId = me->accountId.value_or(QString());
        viewer.userName = me->username.value_or(QString());
    }
    co_return co_await CommonFunctions::issueBottomSheetActions(services.navigator, *issue, flags, viewer,
                                                                services.translate);
}

QCoro::Task<> carryOutAction(BoardCardActionServices &services, QVariantMap chosen, model::Board board, bool isBacklog,
                             model::IssuePtr issue)
{
    const QString action = chosen.value(QStringLiteral("result")).toString();
    if (action.isEmpty() || !issue)
        co_return;
    if (action == u"topOfColumn" || action == u"bottomOfColumn") {
        rank(services, isBacklog, issue, action == u"topOfColumn");
        co_return;
    }
    if (action == u"addFlag" || action == u"removeFlag") {
        // The component tells from the issue's flag which of the two it does.
        send(services, isBacklog, board::AddOrRemoveFlag{issue}, AddOrRemoveFlagBacklog{issue});
        co_return;
    }
    // Every other entry opens its screen, sheet or dialog as on an issue list.
    const IssueActionOutcome outcome = co_await issue_card_actions::hanldeIssueAction(services.actions, chosen, issue);
    if (action == u"edit" || action == u"addWatchers") {
        refresh(services, isBacklog, issue);
    } else if (action == u"assign") {
        co_await assign(services, isBacklog, issue, outcome.user);
    } else if (action == u"createSubtask" || action == u"createNewIssue") {
        reload(services, isBacklog, board);
    } else if (action == u"deleteIssue" && outcome.done) {
        // Deleted only once the person confirmed it.
        send(services, isBacklog, board::DeleteIssue{issue}, DeleteIssueBacklog{issue});
    }
}

QCoro::Task<> showActions(BoardCardActionServices &services, model::Board board, bool isBacklog, model::IssuePtr issue)
{
    if (!issue)
        co_return;
    const QVariantMap chosen = co_await boardCardActionsSheet(services.actions, issue);
    co_await carryOutAction(services, chosen, std::move(board), isBacklog, std::move(issue));
}

} // namespace board_card_actions
