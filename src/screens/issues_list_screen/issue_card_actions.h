#pragma once

#include "local_data/records/user.h"
#include "model/issue.h"
#include "model/issues_details_response.h"
#include "model/jira_user.h"
#include "model/time_tracking.h"
#include "model/watcher.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_history_screen/issue_history_screens.h"
#include "screens/issue_watchers_screen/issue_watchers_screens.h"
#include "screens/issues_list_screen/issues/issues_event.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ApiService;
class AssigneesBloc;
class Clock;
class Dialogs;
class Navigator;
class ShareService;
class Toasts;
struct QuickTransitionServices;

/// What the issue actions reach: the account's HTTP service, the screens,
/// messages, share sheet and clipboard, the signed-in user, the brand's Tempo
/// switch and the app-wide assignee component.
struct IssueActionServices
{
    ApiService &api;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    ShareService &share;
    Clock &clock;
    std::function<QString(const QString &key, const QString &english)> translate;
    std::function<std::optional<User>()> currentUser;
    std::function<bool()> tempo;
    std::function<AssigneesBloc &()> assignees;
    std::function<void(const QString &)> copyText;
    std::function<QuickTransitionServices &()> transitions;
    /// The attachment sheet of an issue, which uploads to it (starting with `files`): true once it did.
    std::function<QCoro::Task<bool>(QString issueKey, QStringList files)> uploadToIssue;
};

/// Where an action's follow-up goes. List mode: `toList` only. Details mode:
/// `toDetails` set; `toList` is the list the details were opened from (a
/// deleted issue leaves it), and `closeDetails` closes them after a delete.
struct IssueActionTarget
{
    std::function<void(IssuesEvent)> toList;
    std::function<void(issue_details::IssueDetailsScreenEvent)> toDetails;
    std::function<void()> closeDetails;
    bool detailsMode() const { return bool(toDetails); }
};

/// What a carried-out action has to report: `done` once the screen, sheet or
/// dialog it waited for ended with something to report, with what it gave.
struct IssueActionOutcome
{
    QString action;
    bool done = false;
    std::optional<model::JiraUser> user;
    std::optional<QList<model::Watcher>> watchers;
    std::optional<model::TimeTracking> timeTracking;
};

/// The screens the actions open by name.
namespace issue_action_screens {
inline const QString edit = QStringLiteral("editScreen");
inline const QString create = QStringLiteral("createScreen");
inline const QString logWork = QStringLiteral("logWorkScreen");
inline const QString logWorkHistory = QStringLiteral("logWorkHistoryScreen");
inline const QString logTempoTime = QStringLiteral("logTempoTimeScreen");
inline const QString planTempoTime = QStringLiteral("planTempoTimeScreen");
inline const QString watchers = issue_watchers_screens::screenName;
inline const QString issueLink = QStringLiteral("issueLinkScreen");
inline const QString history = issue_history_screens::screenName;
inline const QString remoteLink = remoteLinkScreen;
inline const QString assigneePicker = QStringLiteral("assigneePicker");
/// The screens that open by name before their features register them.
QStringList awaited();
} // namespace issue_action_screens

/// The action sheet of one issue and what its entries do.
namespace issue_card_actions {

/// The sheet for an issue of a list or of the details: QR code on, a linked
/// issue for service desks, a sub-task unless the issue is one. Completes
/// with {"result": key}, or empty when dismissed.
QCoro::Task<QVariantMap> singleIssueCardActionsBottomSheet(IssueActionServices &services, model::IssuePtr issue);

/// Carries the chosen entry out as far as the screens go: opens what it
/// opens and waits for it where its follow-up needs the answer. Touches no
/// component: `applyIssueAction` sends the follow-up. An opener that has read
/// the whole issue (the details) hands it on, so that the edit need not read it again.
QCoro::Task<IssueActionOutcome> hanldeIssueAction(IssueActionServices &services, QVariantMap chosen,
                                                  model::IssuePtr issue,
                                                  std::shared_ptr<const model::IssuesDetailsResponse> details = nullptr);

/// Sends the outcome's follow-up event in the target's mode.
void applyIssueAction(const IssueActionOutcome &outcome, const model::IssuePtr &issue, const IssueActionTarget &target);

/// The JQL of the reporter's issues: on Cloud by the account id at the end of
/// the decoded self link, on Data Center by the user name, as a quoted string.
/// None when the reporter has neither.
std::optional<QString> reportedIssuesJql(const model::JiraUser &reporter, bool cloud);

/// The assignee picker for the issue; completes with the chosen user, none when closed without one.
QCoro::Task<std::optional<model::JiraUser>> assigneeBottomSheet(Navigator &navigator, QString issueKey, QString projectKey);

} // namespace issue_card_actions
