/*
 * Turns taps on a card into sheets, pages and transitions, and their results into events for the
 * list's bloc. Each open method first resolves the row to an issue and does nothing without a
 * list, an issue or the services. The work then runs as a task in m_tasks, and its callback asks
 * the list for the bloc only once the task has ended. Menu and attachment actions share carryOut,
 * while comments and transitions bring callbacks of their own.
 */
#include "screens/issues_list_screen/view/issue_card_actions_adapter.h"

#include "app_util/common_functions.h"
#include "app_util/transition_picker.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "model/status.h"
#include "screens/comments_screen/comments_screens.h"
#include "screens/issues_list_screen/issue_card_actions.h"
#include "screens/issues_list_screen/issues/issues_bloc.h"
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"

#include <QJsonDocument>
#include <QQmlEngine>

#include <boost/json.hpp>

IssueCardActionsAdapter::IssueCardActionsAdapter(QObject *parent)
    : QObject(parent)
{
}

IssueCardActionsAdapter::IssueCardActionsAdapter(IssueActionServices &services, IssueListScreenAdapter &list,
                                                 QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_list(&list)
{
}

void IssueCardActionsAdapter::componentComplete()
{
    // Services passed to the constructor stay in place when the object has no QML engine, as when
    // it was made from C++.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueActionServices>().get();
}

void IssueCardActionsAdapter::openActions(int row)
{
    // The issue is taken now and carried through the task: the row number may mean another card by
    // the time the sheet closes.
    const model::IssuePtr issue = m_list ? m_list->issueAt(row) : nullptr;
    if (!issue || !m_services)
        return;
    // The lambda captures nothing and takes the issue by value. Its parameters are copied into the
    // coroutine frame, whereas captures would be gone with the lambda when openActions returns.
    const auto chooseAndAct = [](IssueActionServices &services, model::IssuePtr issue) -> QCoro::Task<IssueActionOutcome> {
        const QVariantMap chosen = co_await issue_card_actions::singleIssueCardActionsBottomSheet(services, issue);
        co_return co_await issue_card_actions::hanldeIssueAction(services, chosen, issue);
    };
    carryOut(issue, chooseAndAct(*m_services, issue));
}

void IssueCardActionsAdapter::openAttachments(int row)
{
    const model::IssuePtr issue = m_list ? m_list->issueAt(row) : nullptr;
    if (!issue || !m_services)
        return;
    // The action sheet's own attachment entry: the sheet, then the card reloaded on a change.
    carryOut(issue, issue_card_actions::hanldeIssueAction(*m_services, {{QStringLiteral("result"), QStringLiteral("attach")}}, issue));
}

void IssueCardActionsAdapter::openComments(int row)
{
    const model::IssuePtr issue = m_list ? m_list->issueAt(row) : nullptr;
    if (!issue || !m_services)
        return;
    const QString projectTypeKey = issue->fields && issue->fields->project
        ? issue->fields->project->projectTypeKey.value_or(QString())
        : QString();
    const QVariantMap arguments{{QStringLiteral("issueKey"), issue->key.value_or(QString())},
                                {QStringLiteral("projectTypeKey"), projectTypeKey}};
    // The page's result is ignored, so the card is reloaded after each close, whether or not a
    // comment was changed.
    m_tasks.run(m_services->navigator.pushForResult(commentsListScreen, arguments), [this, issue](const QVariant &) {
        if (IssuesBloc *bloc = m_list ? m_list->bloc() : nullptr)
            bloc->add(EditIssue{issue});
    });
}

void IssueCardActionsAdapter::carryOut(model::IssuePtr issue, QCoro::Task<IssueActionOutcome> action)
{
    m_tasks.run(std::move(action), [this, issue](const IssueActionOutcome &outcome) {
        // Without a bloc the outcome has nowhere to go and is dropped.
        IssuesBloc *bloc = m_list ? m_list->bloc() : nullptr;
        if (!bloc)
            return;
        issue_card_actions::applyIssueAction(outcome, issue, {[bloc](IssuesEvent event) { bloc->add(std::move(event)); }, {}, {}});
    });
}

void IssueCardActionsAdapter::openTransitions(int row)
{
    const model::IssuePtr issue = m_list ? m_list->issueAt(row) : nullptr;
    if (!issue || !m_services)
        return;
    TransitionTarget target;
    bool numeric = false;
    // An id of "10042" sets issueId to 10042. A missing or non-numeric id leaves that member at
    // its default, and the key is passed in either case.
    const qint64 id = issue->id.value_or(QString()).toLongLong(&numeric);
    if (numeric)
        target.issueId = id;
    target.issueKey = issue->key.value_or(QString());
    if (issue->fields && issue->fields->project)
        target.projectTypeKey = issue->fields->project->projectTypeKey.value_or(QString());
    m_tasks.run(CommonFunctions::issueTransition(m_services->transitions(), target),
                [this, issue](const std::optional<QVariantMap> &result) {
                    IssuesBloc *bloc = m_list ? m_list->bloc() : nullptr;
                    // No result at all counts as status 0 and so fails the range check below,
                    // while 200 and 204 both pass.
                    const int status = result ? result->value(QStringLiteral("result")).toInt() : 0;
                    // Only a transition Jira made moves the card.
                    if (!bloc || status < 200 || status >= 300)
                        return;
                    // The result map also carries the new status. It goes through JSON text
                    // because Status reads a Boost value, not a Qt variant.
                    const QByteArray json = QJsonDocument::fromVariant(*result).toJson(QJsonDocument::Compact);
                    bloc->add(UpdateStatus{issue, model::Status::fromJson(boost::json::parse(json.toStdString()))});
                });
}
