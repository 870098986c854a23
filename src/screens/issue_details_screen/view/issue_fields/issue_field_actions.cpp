#include "screens/issue_details_screen/view/issue_fields/issue_field_actions.h"

#include "app_util/common_functions.h"
#include "app_util/transition_picker.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"
#include "screens/issues_list_screen/issue_card_actions.h"

#include <boost/json.hpp>

#include <QJsonDocument>
#include <QPointer>
#include <QQmlEngine>

namespace details_events = issue_details;

namespace {

const IssueFieldsWidget *entryOf(const details_events::IssueDetailsLoaded &state, const QString &fieldId)
{
    for (const IssueFieldsWidget &entry : state.fieldViews) {
        if (entry.field.id == fieldId)
            return &entry;
    }
    return nullptr;
}

const boost::json::value *elementAt(const boost::json::value &list, int index)
{
    const auto *array = list.if_array();
    return array && index >= 0 && std::size_t(index) < array->size() ? &(*array)[std::size_t(index)] : nullptr;
}

// The transition result's status in Jira's shape; the picker gives it as a map.
model::Status statusOf(const QVariantMap &result)
{
    const QByteArray json = QJsonDocument::fromVariant(result).toJson(QJsonDocument::Compact);
    return model::Status::fromJson(boost::json::parse(std::string_view(json.constData(), std::size_t(json.size()))));
}

// The signed-in account as the user "Assign to me" sends.
model::JiraUser userOf(const User &me)
{
    model::JiraUser user;
    user.key = me.key;
    user.accountId = me.accountId;
    user.name = me.username;
    user.emailAddress = me.emailAddress;
    user.displayName = me.displayName;
    model::AvatarUrls avatars;
    avatars.x48 = me.avatarURL;
    user.avatarUrls = avatars;
    return user;
}

} // namespace

IssueFieldActions::IssueFieldActions(QObject *parent)
    : QObject(parent)
{
}

IssueFieldActions::IssueFieldActions(IssueActionServices &services, IssueDetailsAdapter &details, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_details(&details)
{
}

void IssueFieldActions::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueActionServices>().get();
}

void IssueFieldActions::tap(const QString &fieldId, const QString &action, int index)
{
    IssueDetailsScreenBloc *bloc = m_details ? m_details->bloc() : nullptr;
    const auto *loaded = bloc ? std::get_if<details_events::IssueDetailsLoaded>(&bloc->state()) : nullptr;
    const IssueFieldsWidget *entry = loaded ? entryOf(*loaded, fieldId) : nullptr;
    if (!entry || !loaded->issue || !m_services)
        return;
    const model::InstanceField field = entry->field;
    const boost::json::value issueJson = loaded->issue->toJson();
    const QString projectTypeKey = hierarchy_views::projectTypeKeyOf(issueJson);
    if (action == u"assign") {
        carryOut(QStringLiteral("assign"));
    } else if (action == u"assignToMe") {
        if (const std::optional<User> me = m_services->currentUser())
            bloc->add(details_events::UpdateAssignee{userOf(*me)});
    } else if (action == u"reporter") {
        carryOut(QStringLiteral("listReportedIssues"));
    } else if (action == u"addWatchers") {
        carryOut(QStringLiteral("addWatchers"));
    } else if (action == u"vote") {
        bloc->add(details_events::VoteFieldRequest{});
    } else if (action == u"status") {
        transition(issueJson, projectTypeKey, [bloc = QPointer(m_details)](const model::Status &status) {
            if (bloc)
                bloc->bloc()->add(details_events::UpdateStatus{status});
        });
    } else if (action == u"openParent" && field.value.is_object()) {
        m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issue"), QVariant::fromValue(model::Issue::fromJson(field.value))}});
    } else if (action == u"parentStatus" && field.value.is_object()) {
        transition(field.value, hierarchy_views::projectTypeKeyOf(field.value),
                   [details = QPointer(m_details), field](const model::Status &status) {
                       if (details)
                           details->bloc()->add(details_events::UpdateParentStatus{field, status});
                   });
    } else if (const boost::json::value *subtask = elementAt(field.value, index)) {
        if (action == u"openSubtask") {
            m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issueKey"), field_json::text(*subtask, {"key"})}});
        } else if (action == u"subtaskStatus") {
            // A sub-task belongs to the open issue's project.
            const model::IssuePtr record = model::Issue::fromJson(*subtask);
            transition(*subtask, projectTypeKey, [details = QPointer(m_details), field, record](const model::Status &status) {
                if (details)
                    details->bloc()->add(details_events::UpdateSubtaskStatus{field, status, record});
            });
        }
    }
}

void IssueFieldActions::carryOut(const QString &issueAction)
{
    const model::IssuePtr issue = m_details->bloc()->issue();
    const auto run = [](IssueActionServices &services, QString action, model::IssuePtr issue) -> QCoro::Task<IssueActionOutcome> {
        QVariantMap chosen{{QStringLiteral("result"), action}};
        co_return co_await issue_card_actions::hanldeIssueAction(services, chosen, issue);
    };
    m_tasks.run(run(*m_services, issueAction, issue), [this, issue](const IssueActionOutcome &outcome) {
        IssueDetailsScreenBloc *details = m_details ? m_details->bloc() : nullptr;
        // A watchers screen closed without a list leaves the watchers as they are.
        if (!details || (outcome.action == u"addWatchers" && !outcome.watchers))
            return;
        IssueActionTarget target;
        target.toDetails = [details](details_events::IssueDetailsScreenEvent event) { details->add(std::move(event)); };
        issue_card_actions::applyIssueAction(outcome, issue, target);
    });
}

void IssueFieldActions::transition(const boost::json::value &issue, const QString &projectTypeKey,
                                   std::function<void(const model::Status &)> then)
{
    TransitionTarget target = hierarchy_views::transitionTarget(issue, projectTypeKey);
    m_tasks.run(CommonFunctions::issueTransition(m_services->transitions(), target),
                [then = std::move(then)](const std::optional<QVariantMap> &result) {
                    const int code = result ? result->value(QStringLiteral("result")).toInt() : 0;
                    // Only a transition Jira made changes the status shown.
                    if (code < 200 || code >= 300)
                        return;
                    QVariantMap status = *result;
                    status.remove(QStringLiteral("result"));
                    then(statusOf(status));
                });
}
