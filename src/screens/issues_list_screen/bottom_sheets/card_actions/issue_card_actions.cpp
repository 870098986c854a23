/*
 * Runs the actions a user can pick for an issue, from the action sheet to the change in the list
 * or the details. singleIssueCardActionsBottomSheet() offers the actions, hanldeIssueAction()
 * carries out the chosen one and waits for its screen where the result matters, and
 * applyIssueAction() turns the outcome into events. The outcome's done flag links the last two:
 * without it nothing is sent. Screens that return data do so as JSON text, which jsonOf() parses
 * for the callers.
 */
#include "screens/issues_list_screen/issue_card_actions.h"

#include "app_util/common_functions.h"
#include "app_util/issue_action.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "model/time_tracking.h"
#include "network/app_service/api_service.h"
#include "platform/share_service.h"
#include "screens/desktop_view/desktop_view_screens.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"

#include <QDebug>

#include <boost/json.hpp>

namespace issue_action_screens {

QStringList awaited()
{
    return {edit, create, logWork, logWorkHistory, logTempoTime, planTempoTime, IssueListScreenAdapter::qrScreen};
}

} // namespace issue_action_screens

namespace issue_card_actions {

namespace {

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// For the key AB-12 the link is the current base URL followed by /browse/AB-12.
QString linkOf(const IssueActionServices &services, const model::Issue &issue)
{
    return services.api.currentBaseUrl() + QStringLiteral("/browse/") + textOf(issue.key);
}

// Any gap on the way (no fields, no project, no key) gives an empty string, so callers need no
// checks of their own. The two helpers below follow the same rule.
QString projectKeyOf(const model::Issue &issue)
{
    return issue.fields && issue.fields->project ? textOf(issue.fields->project->key) : QString();
}

QString projectIdOf(const model::Issue &issue)
{
    return issue.fields && issue.fields->project ? textOf(issue.fields->project->id) : QString();
}

QString projectTypeKeyOf(const model::Issue &issue)
{
    return issue.fields && issue.fields->project ? textOf(issue.fields->project->projectTypeKey) : QString();
}

// An issue whose type is unknown counts as a normal issue, not a subtask.
bool isSubTask(const model::Issue &issue)
{
    return issue.fields && issue.fields->issuetype && issue.fields->issuetype->subtask.value_or(false);
}

QVariantMap tempoIssue(const model::Issue &issue)
{
    // The conditional yields a new optional, not a reference into the issue. Binding it to a const
    // reference keeps that copy alive until the function ends.
    const auto &type = issue.fields ? issue.fields->issuetype : std::nullopt;
    return {{QStringLiteral("issueKey"), textOf(issue.key)},
            {QStringLiteral("summary"), issue.fields ? textOf(issue.fields->summary) : QString()},
            {QStringLiteral("iconUrl"), type ? textOf(type->iconUrl) : QString()},
            {QStringLiteral("issueId"), textOf(issue.id)}};
}

QVariantMap createArguments(const model::Issue &issue, bool linked)
{
    const auto &type = issue.fields ? issue.fields->issuetype : std::nullopt;
    // The project goes in by its key and the type by its name, although both arguments are named
    // as ids. For a subtask the type's own name is replaced by "firstIssueType".
    QVariantMap arguments{{QStringLiteral("selectedProjectId"), projectKeyOf(issue)},
                          {QStringLiteral("selectedIssueTypeId"),
                           isSubTask(issue) ? QStringLiteral("firstIssueType") : (type ? textOf(type->name) : QString())}};
    if (linked)
        arguments.insert(QStringLiteral("linkedIssueKey"), textOf(issue.key));
    return arguments;
}

// Screens close with their records as JSON text; anything else gives none.
std::optional<boost::json::value> jsonOf(const QVariant &closed)
{
    // A screen closed without a result gives an invalid QVariant, which ends up here as an empty
    // string and so as nullopt.
    const QString json = closed.typeId() == QMetaType::QString ? closed.toString() : QString();
    if (json.isEmpty())
        return std::nullopt;
    boost::system::error_code error;
    // With an error code the parser reports malformed text instead of throwing, so bad text is
    // treated like no result.
    boost::json::value parsed = boost::json::parse(json.toStdString(), error);
    if (error)
        return std::nullopt;
    return parsed;
}

// Nullopt means that no user was picked, which the assign action reads as not done.
std::optional<model::JiraUser> userOf(const QVariant &closed)
{
    const std::optional<boost::json::value> json = jsonOf(closed);
    return json ? std::optional(model::JiraUser::fromJson(*json)) : std::nullopt;
}

QCoro::Task<bool> confirmDelete(IssueActionServices &services)
{
    const QString title = services.translate(QStringLiteral("deleteIssueTitle"), QStringLiteral("Delete this issue?"));
    const QString text = services.translate(QStringLiteral("deleteIssueContent"),
                                            QStringLiteral("Deleting permanently erases the issue, including all subtasks and attachments"));
    const DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("delete"), true};
    // Only Submitted counts as consent; any other answer leaves the issue alone.
    const Dialogs::Answer answer = co_await services.dialogs.alertDialog(title, text, buttons);
    co_return answer == Dialogs::Answer::Submitted;
}

QCoro::Task<IssueActionOutcome> openListOfReports(IssueActionServices &services, model::IssuePtr issue,
                                                  IssueActionOutcome outcome)
{
    const auto &reporter = issue->fields ? issue->fields->reporter : std::nullopt;
    const std::optional<User> me = services.currentUser();
    // The query depends on whether the current user is a cloud user; with nobody signed in it is
    // built as for a non-cloud one. No reporter means no query, and the error toast is shown
    // instead of a list.
    const std::optional<QString> jql = reporter ? reportedIssuesJql(*reporter, me && me->isCloud) : std::nullopt;
    if (!jql) {
        services.toasts.show(services.translate(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured")),
                             Toasts::Kind::Error);
        co_return outcome;
    }
    services.navigator.push(issue_list_screens::listScreenFor(services.navigator),
                            {{QStringLiteral("jql"), *jql},
                             {QStringLiteral("title"), reporter ? textOf(reporter->displayName) : QString()}});
    co_return outcome;
}

} // namespace

// The issue must not be null here, since it is dereferenced at once; hanldeIssueAction() accepts
// null and returns early.
QCoro::Task<QVariantMap> singleIssueCardActionsBottomSheet(IssueActionServices &services, model::IssuePtr issue)
{
    IssueActionFlags flags;
    flags.showQrGenerate = true;
    // A linked issue is offered just for service desk projects, and a subtask is not offered
    // subtasks of its own.
    flags.showCreateLinkedIssue = projectTypeKeyOf(*issue) == u"service_desk";
    flags.showCreateSubTask = !isSubTask(*issue);
    IssueActionViewer viewer;
    // The callback may be unset, so it is tested before it is called; unset counts as no tempo.
    viewer.tempo = services.tempo && services.tempo();
    // Without a current user the viewer keeps its default values.
    if (const std::optional<User> me = services.currentUser()) {
        viewer.cloud = me->isCloud;
        viewer.accountId = textOf(me->accountId);
        viewer.userName = textOf(me->username);
    }
    co_return co_await CommonFunctions::issueBottomSheetActions(services.navigator, *issue, flags, viewer,
                                                                services.translate);
}

// The keys are taken by value because the coroutine is suspended while the picker is open, and
// references to a caller's strings could dangle by then. The navigator is held by reference and
// must outlive the wait.
QCoro::Task<std::optional<model::JiraUser>> assigneeBottomSheet(Navigator &navigator, QString issueKey, QString projectKey)
{
    SheetOptions options;
    options.title = QStringLiteral("Assignee");
    options.showDialogOnTablet = true;
    options.padding = 0;
    const QVariantMap arguments{{QStringLiteral("issueKey"), issueKey}, {QStringLiteral("projectKey"), projectKey}};
    // The picker closes with the JSON written by AssigneeSheetAdapter::choose(); a picker closed
    // in another way gives nullopt.
    const QVariant closed = co_await navigator.showDialogOrBottomSheet(issue_action_screens::assigneePicker, arguments, options);
    co_return userOf(closed);
}

// The outcome records what happened, and this function does not touch the list or the details
// itself. Actions that merely show or copy something leave done as it was, so applyIssueAction()
// ignores them. The issue and details pointers are taken by value, which keeps both alive while a
// screen is open.
QCoro::Task<IssueActionOutcome> hanldeIssueAction(IssueActionServices &services, QVariantMap chosen, model::IssuePtr issue,
                                                  std::shared_ptr<const model::IssuesDetailsResponse> details)
{
    IssueActionOutcome outcome;
    outcome.action = chosen.value(QStringLiteral("result")).toString();
    // An empty action is what a map without "result" gives, for example when the sheet was closed
    // with no choice.
    if (outcome.action.isEmpty() || !issue)
        co_return outcome;
    qDebug().noquote() << "ISSUE ACTION RESULT: " + outcome.action;
    Navigator &navigator = services.navigator;
    const QString key = textOf(issue->key);
    // This refers to the string inside outcome. The listReportedIssues branch moves outcome away
    // and assigns it again, so action must not be read after that call.
    const QString &action = outcome.action;
    const QVariantMap byKey{{QStringLiteral("issueKey"), key}};
    if (action == u"edit") {
        const auto &type = issue->fields ? issue->fields->issuetype : std::nullopt;
        QVariantMap arguments{{QStringLiteral("issueKey"), key},
                              {QStringLiteral("issueTypeId"), type ? textOf(type->id) : QString()},
                              {QStringLiteral("projectId"), projectIdOf(*issue)}};
        // Details that are already loaded are passed along; without them the argument is left out.
        if (details)
            arguments.insert(QStringLiteral("issueDetails"), QVariant::fromValue(details));
        co_await navigator.openScreen(issue_action_screens::edit, arguments);
        outcome.done = true;
    } else if (action == u"attach") {
        // The card or the details read the issue again after an upload. Files shared into
        // the app come as "files".
        outcome.done = co_await services.uploadToIssue(key, chosen.value(QStringLiteral("files")).toStringList());
    } else if (action == u"assign") {
        outcome.user = co_await assigneeBottomSheet(navigator, key, projectKeyOf(*issue));
        outcome.done = outcome.user.has_value();
    } else if (action == u"share") {
        services.share.shareText(linkOf(services, *issue));
    } else if (action == u"qrCode") {
        navigator.push(IssueListScreenAdapter::qrScreen,
                       {{QStringLiteral("link"), linkOf(services, *issue)}, {QStringLiteral("name"), key}});
    } else if (action == u"logTimeTempo" || action == u"planTimeTempo") {
        // Pushed without waiting: nothing is read back from these screens, so the coroutine goes
        // on at once.
        navigator.push(action == u"logTimeTempo" ? issue_action_screens::logTempoTime : issue_action_screens::planTempoTime,
                       {{QStringLiteral("issue"), tempoIssue(*issue)}});
    } else if (action == u"logwork") {
        // The screen closes with the issue's new time tracking, or nothing when nothing was logged.
        const QVariant closed = co_await navigator.openScreen(issue_action_screens::logWork, byKey);
        const std::optional<boost::json::value> logged = jsonOf(closed);
        // Text that is valid JSON but not an object is ignored, and timeTracking then stays unset.
        // The action still counts as done, so the details get an UpdateLogwork with no value.
        if (logged && logged->is_object())
            outcome.timeTracking = model::TimeTracking::fromJson(*logged);
        outcome.done = true;
    } else if (action == u"logWorkHistory") {
        navigator.push(issue_action_screens::logWorkHistory, {{QStringLiteral("issueKey"), key}, {QStringLiteral("result"), true}});
    } else if (action == u"addRemoteLink") {
        // The form may have posted comments: once it closes, the issue's comments are counted again.
        const QVariantMap arguments{{QStringLiteral("issueKey"), key},
                                    {QStringLiteral("projectTypeKey"), projectTypeKeyOf(*issue)}};
        co_await navigator.openScreen(issue_action_screens::remoteLink, arguments);
        outcome.done = true;
    } else if (action == u"createSubtask") {
        // Waits for the screen but does not set done, so creating a subtask sends no event to the
        // list or the details.
        const QVariantMap arguments{{QStringLiteral("isSubTask"), true},
                                    {QStringLiteral("subTaskProjectId"), projectIdOf(*issue)},
                                    {QStringLiteral("subTaskIssueId"), textOf(issue->id)},
                                    {QStringLiteral("subTaskIssueKey"), key}};
        co_await navigator.openScreen(issue_action_screens::create, arguments);
    } else if (action == u"createLinkedIssue" || action == u"createNewIssue") {
        const QVariantMap arguments = createArguments(*issue, action == u"createLinkedIssue");
        co_await navigator.openScreen(issue_action_screens::create, arguments);
    } else if (action == u"watchIssue" || action == u"stopWatching" || action == u"addVote" || action == u"removeVote") {
        // No request is made here. Setting done lets applyIssueAction() send the event for the
        // watch or vote.
        outcome.done = true;
    } else if (action == u"addWatchers") {
        const QVariant closed = co_await navigator.openScreen(issue_action_screens::watchers, byKey);
        const std::optional<boost::json::value> watchers = jsonOf(closed);
        // The watchers screen returns "[]" when the last list had no watchers, which sets an empty
        // list here; no result at all leaves watchers unset. The array check must come first, as
        // get_array() requires an array.
        if (watchers && watchers->is_array()) {
            QList<model::Watcher> list;
            for (const boost::json::value &entry : watchers->get_array())
                list.append(model::Watcher::fromJson(entry));
            outcome.watchers = std::move(list);
        }
        outcome.done = true;
    } else if (action == u"listReportedIssues") {
        outcome = co_await openListOfReports(services, issue, std::move(outcome));
    } else if (action == u"linkIssue") {
        const QVariantMap arguments{{QStringLiteral("issueKey"), key},
                                    {QStringLiteral("projectTypeKey"), projectTypeKeyOf(*issue)}};
        co_await navigator.openScreen(issue_action_screens::issueLink, arguments);
        outcome.done = true;
    } else if (action == u"copyKey") {
        services.copyText(key);
        services.toasts.show(services.translate(QStringLiteral("issueKeyCopiedClipboard"), QStringLiteral("Issue key copied to clipboard")));
    } else if (action == u"desktopView") {
        desktop_view_screens::navigateToDesktopView(navigator, key, linkOf(services, *issue));
    } else if (action == u"history") {
        navigator.push(issue_action_screens::history, {{QStringLiteral("issueKey"), key}, {QStringLiteral("title"), key}});
    } else if (action == u"deleteIssue") {
        // This only asks. After a yes, applyIssueAction() sends the DeleteIssue event to the list.
        outcome.done = co_await confirmDelete(services);
    }
    co_return outcome;
}

// The target says where the action was started. In details mode toDetails has to be set, because
// it is called directly, while toList and closeDetails are optional and tested first.
void applyIssueAction(const IssueActionOutcome &outcome, const model::IssuePtr &issue, const IssueActionTarget &target)
{
    if (!outcome.done || !issue)
        return;
    namespace details = issue_details;
    const QString &action = outcome.action;
    const bool inDetails = target.detailsMode();
    // Lets the branches below send list events without checking whether a list is present.
    const auto toList = [&](IssuesEvent event) {
        if (target.toList)
            target.toList(std::move(event));
    };
    // Handled before the split between list and details because it concerns both. The list is told
    // first, then the details close, and the return keeps the event from being followed by others.
    if (action == u"deleteIssue") {
        // Deleted from the details too: the list drops it and the details close.
        toList(DeleteIssue{issue});
        if (inDetails && target.closeDetails)
            target.closeDetails();
        return;
    }
    // From the list, edit, attach, addWatchers and addRemoteLink all lead to the same EditIssue
    // event. A finished logwork or linkIssue matches no branch here and sends nothing.
    if (!inDetails) {
        if (action == u"edit" || action == u"attach" || action == u"addWatchers" || action == u"addRemoteLink")
            toList(EditIssue{issue});
        else if (action == u"assign" && outcome.user)
            toList(UpdateAssignee{issue, *outcome.user});
        else if (action == u"watchIssue" || action == u"stopWatching")
            toList(WatchIssue{issue});
        else if (action == u"addVote" || action == u"removeVote")
            toList(VoteForAnIssue{issue});
        return;
    }
    // The details have their own event types, some with the same names as the list's, such as
    // UpdateAssignee; the details:: prefix selects the right one. An edit or a new link loads the
    // details again, while the other actions send an event for the part they changed.
    if (action == u"edit" || action == u"linkIssue")
        target.toDetails(details::LoadDetails{issue, true});
    else if (action == u"attach")
        target.toDetails(details::UpdateAttachment{});
    else if (action == u"assign" && outcome.user)
        target.toDetails(details::UpdateAssignee{*outcome.user});
    else if (action == u"logwork")
        target.toDetails(details::UpdateLogwork{outcome.timeTracking});
    else if (action == u"watchIssue" || action == u"stopWatching")
        target.toDetails(details::UpdateWatch{});
    else if (action == u"addWatchers")
        target.toDetails(details::UpdateWatchers{outcome.watchers.value_or(QList<model::Watcher>{})});
    else if (action == u"addVote" || action == u"removeVote")
        target.toDetails(details::VoteFieldRequest{});
    else if (action == u"addRemoteLink")
        target.toDetails(details::RecountComments{});
}

} // namespace issue_card_actions
