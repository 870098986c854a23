/*
 * Loads one issue and hands incoming events to their handlers. A load settles the tenant id and
 * tip setting, requests the order, issue, watchers, voters and forms together, and lets takeIssue
 * turn the answers into response fields, the shared issue record and a sorted list of views.
 * Details of attached forms follow in a second round, since the list of forms must be known first.
 * Other handlers can run at any co_await, so a load checks its generation after waiting and before
 * writing members. The loaded states are built from the members by loaded(), so a member has to be
 * set before the emit that shows it.
 */
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"

#include "core/clock/clock.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/issue_type.h"
#include "model/project.h"
#include "screens/issue_details_screen/details/field_order.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/details/recently_viewed_row.h"

#include <algorithm>
#include <vector>

using namespace issue_details;

using namespace field_values;

// Members are built in the order the header declares them. m_services comes first there, so the
// call objects can take the API from it; the parameter itself has already been moved from.
// Declaring m_services below them would hand out references from an object not yet built.
IssueDetailsScreenBloc::IssueDetailsScreenBloc(IssueDetailsServices services)
    : Bloc(IssueDetailsScreenLoading{})
    , m_services(std::move(services))
    , m_details(m_services.api, m_services.servletPath, m_services.formsGateway)
    , m_tenant(m_services.api)
    , m_watches(m_services.api)
    , m_votes(m_services.api)
    , m_users(m_services.api)
    , m_attachments(m_services.api)
    , m_links(m_services.api)
    , m_requestTypes(m_services.api)
    , m_orderKeys(field_order::defaultKeys())
{
}

QCoro::Task<> IssueDetailsScreenBloc::onEvent(IssueDetailsScreenEvent event)
{
    // The event is a by-value parameter and so lives in this coroutine's frame: the pointers from
    // get_if stay valid across the awaits. Coroutine handlers get their payload moved in, while
    // the synchronous ones borrow it.
    if (auto *load = std::get_if<LoadDetails>(&event))
        co_await loadDetails(std::move(*load));
    else if (std::holds_alternative<VoteFieldRequest>(event))
        co_await vote();
    else if (std::holds_alternative<UpdateWatch>(event))
        co_await watch();
    else if (auto *watchers = std::get_if<UpdateWatchers>(&event))
        updateWatchers(watchers->watchers);
    else if (auto *assignee = std::get_if<UpdateAssignee>(&event))
        co_await updateAssignee(std::move(assignee->user));
    else if (auto *status = std::get_if<UpdateStatus>(&event))
        updateStatus(status->status);
    else if (auto *logwork = std::get_if<UpdateLogwork>(&event))
        updateLogwork(logwork->timeTracking);
    else if (std::holds_alternative<UpdateAttachment>(event))
        co_await updateAttachment();
    else if (auto *attachments = std::get_if<UpdateAttachments>(&event))
        updateAttachments(*attachments);
    else if (auto *deleted = std::get_if<DeleteAttachment>(&event))
        co_await deleteAttachment(std::move(*deleted));
    else if (auto *link = std::get_if<DeleteIssueLink>(&event))
        co_await deleteIssueLink(std::move(*link));
    else if (auto *linked = std::get_if<UpdateIssueLinkStatus>(&event))
        updateRelatedStatus(linked->field, [&](const boost::json::value &value) {
            // The change works on a copy, because the current value arrives as a const reference.
            // A value that is not an array is written back as an empty array.
            boost::json::array links = value.is_array() ? value.get_array() : boost::json::array{};
            for (auto &entry : links) {
                // The id compared is the link's own, not that of the issue at its other end.
                if (!hasId(entry, linked->linkId))
                    continue;
                // get_object does not check the kind, so a match from hasId has to mean that the
                // entry is an object.
                auto &object = entry.get_object();
                // A link carries the other issue on one side only. Without "inwardIssue" the
                // outward side is tried, and if_contains covers a link that has neither.
                const char *side = object.contains("inwardIssue") ? "inwardIssue" : "outwardIssue";
                if (auto *other = object.if_contains(side))
                    setIssueStatus(*other, linked->status);
            }
            return boost::json::value(std::move(links));
        });
    else if (auto *epic = std::get_if<UpdateEpicIssueLinkStatus>(&event))
        updateRelatedStatus(epic->field, [&](const boost::json::value &value) {
            // The entries here are the child issues themselves, so the status goes straight into
            // the entry, with no side to choose.
            boost::json::array issues = value.is_array() ? value.get_array() : boost::json::array{};
            for (auto &entry : issues) {
                if (hasId(entry, epic->issueId))
                    setIssueStatus(entry, epic->status);
            }
            return boost::json::value(std::move(issues));
        });
    else if (auto *parent = std::get_if<UpdateParentStatus>(&event))
        updateRelatedStatus(parent->field, [&](const boost::json::value &value) {
            // The parent is a single value, not a list, so no id is compared.
            boost::json::value changed = value;
            setIssueStatus(changed, parent->status);
            return changed;
        });
    else if (auto *subtask = std::get_if<UpdateSubtaskStatus>(&event))
        updateRelatedStatus(subtask->field, [&](const boost::json::value &value) {
            boost::json::array tasks = value.is_array() ? value.get_array() : boost::json::array{};
            // A missing sub-task and a sub-task without an id both give an empty string here.
            const QString id = subtask->subtask ? subtask->subtask->id.value_or(QString()) : QString();
            for (auto &entry : tasks) {
                if (hasId(entry, id))
                    setIssueStatus(entry, subtask->status);
            }
            return boost::json::value(std::move(tasks));
        });
    else if (auto *fresh = std::get_if<UpdateIssue>(&event))
        updateIssue(std::move(fresh->issue));
    else if (auto *comments = std::get_if<UpdateComments>(&event))
        updateComments(comments->count);
    else if (std::holds_alternative<RecountComments>(event))
        co_await recountComments();
    else if (auto *request = std::get_if<UpdateCustomerRequest>(&event))
        co_await updateCustomerRequest(std::move(request->requestType));
}

QCoro::Task<> IssueDetailsScreenBloc::loadDetails(LoadDetails event)
{
    // If this load takes 4 and another starts while it waits, m_generation becomes 5. When the
    // first one resumes, 4 == 5 is false and it ends.
    const quint64 generation = ++m_generation;
    // A closed component (its screen has gone) touches nothing more once its answers come.
    const auto current = [this, generation] { return generation == m_generation && !isClosed(); };
    // Cleared before the first await: until the loading state goes out, a state emitted by another
    // handler still has the old views but no old form details.
    m_attachedForms.clear();
    m_attachedFormDetails.clear();
    // Tenant info and forms belong to Cloud sites only, and only to this site's own id.
    if (cloud()) {
        const auto tenant = co_await m_tenant.getCloudId();
        if (!current())
            co_return;
        // An id kept from an earlier load may be another site's: without an answer, no forms.
        m_tenantInfo = tenant.hasValue() ? std::optional(tenant.value()) : std::nullopt;
    } else {
        // loaded() copies the cloud id into its states, so an id from an earlier Cloud user must
        // not linger.
        m_tenantInfo.reset();
    }
    // Kept in a local until the check has passed, so an overtaken load does not overwrite what its
    // successor has read.
    const bool showTip = co_await m_services.preferences.getShowLumeqOnboardingTips();
    if (!current())
        co_return;
    m_showAiTip = showTip;
    emit(IssueDetailsScreenLoading{});
    m_fieldViews.clear();
    // Updates still waiting for an answer hold the old response pointer and compare it with
    // m_response. Dropping it here tells them that the field index they found no longer counts.
    m_response.reset();
    // The event's record is shared, not copied. Its fields must exist from here on, because
    // takeIssue and the update handlers dereference them without a check.
    m_issue = event.issue ? event.issue : std::make_shared<model::Issue>();
    if (!m_issue->fields)
        m_issue->fields = std::make_shared<model::Fields>();

    const QString key = m_issue->key.value_or(QString());
    const std::optional<QString> cloudId = m_tenantInfo ? m_tenantInfo->cloudId : std::nullopt;
    // A QCoro task starts when it is called, so these requests run side by side and the wait is
    // about that of the slowest, not the sum.
    auto sorting = m_details.getIssueSorting(key);
    auto details = m_details.getIssueDetails(key);
    auto watchers = m_watches.fetchWatchers(key);
    auto voters = m_votes.getIssueVoters(key);
    const bool askForms = cloud() && cloudId && !cloudId->isEmpty();
    // Both arms need the same task type. Where forms do not apply, a small coroutine answers 404
    // at once, and the code below treats it like any other failed request.
    auto forms = askForms ? m_details.getIssueJiraAttacedForms(*cloudId, key)
                          : []() -> QCoro::Task<Result<QList<model::JiraAttachedForm>>> {
                                ErrorDataModel none;
                                none.statusCode = 404;
                                co_return none;
                            }();
    const auto sortingResult = co_await std::move(sorting);
    auto detailsResult = co_await std::move(details);
    const auto watchersResult = co_await std::move(watchers);
    const auto votersResult = co_await std::move(voters);
    const auto formsResult = co_await std::move(forms);
    if (!current())
        co_return;

    // Of the five answers, only a failed issue ends the load. A missing order is passed on as
    // nullopt, failed forms leave the list empty, and failed voters or watchers leave their member
    // unset, so that takeIssue falls back on the values inside the issue.
    m_orderKeys = field_order::orderKeys(sortingResult.hasValue() ? std::optional(sortingResult.value()) : std::nullopt);
    if (formsResult.hasValue())
        m_attachedForms = formsResult.value();
    m_voters = votersResult.hasValue() ? std::optional(votersResult.value()) : std::nullopt;
    m_watchers = watchersResult.hasValue() ? std::optional(watchersResult.value()) : std::nullopt;
    if (detailsResult.isError()) {
        // A failed issue ends the load: the screen offers to try again.
        emit(IssueDetailsFailed{m_issue, detailsResult.error().message, detailsResult.error().statusCode});
        // m_response stays null after a failure, so responseIndexOf answers -1 until a later load
        // succeeds.
        co_return;
    }
    // Has to come after the order keys, voters and watchers are set, because it reads all three.
    takeIssue(std::move(detailsResult.value()));
    emit(loaded());
    // The fields are already on show while the forms are fetched. False means that this load was
    // overtaken or the bloc closed, and then no recent row is written either.
    if (!m_attachedForms.isEmpty() && !co_await loadForms(generation))
        co_return;
    if (!event.refresh)
        writeRecentItem();
}

// Builds the three copies in one pass. Issue type and project are read ahead of the loop, because
// they decide which extra fields join the list that the loop walks.
void IssueDetailsScreenBloc::takeIssue(model::IssuesDetailsResponse response)
{
    m_response = std::make_shared<model::IssuesDetailsResponse>(std::move(response));
    auto &fields = m_response->instanceFields;
    model::Fields &issueFields = *m_issue->fields;
    m_issue->id = m_response->id;
    // Answers a copy of the first match, so the value does not depend on the list growing below. A
    // missing field gives an empty object, not null.
    const auto valueOf = [&fields](const QString &system) {
        const auto at = std::find_if(fields.cbegin(), fields.cend(),
                                     [&](const model::InstanceField &f) { return systemOf(f) == system; });
        return at == fields.cend() ? boost::json::value(boost::json::object{}) : at->value;
    };
    issueFields.issuetype = readValue<model::IssueType>(valueOf(QStringLiteral("issuetype")));
    // The name is compared in lower case, so "Epic" and "EPIC" both count. Cloud and Data Center
    // differ in the label alone; the id is the same.
    if (issueFields.issuetype && issueFields.issuetype->name.value_or(QString()).toLower() == u"epic") {
        fields << pseudoField(QStringLiteral("issues_in_epic"),
                              cloud() ? text(QStringLiteral("childIssues"), QStringLiteral("Child issues"))
                                      : text(QStringLiteral("issuesInEpic"), QStringLiteral("Issues in Epic")));
    }
    issueFields.project = readValue<model::Project>(valueOf(QStringLiteral("project")));
    if (issueFields.project && issueFields.project->projectTypeKey == u"service_desk") {
        // The second prepend lands in front of the first: [summary] becomes [related_articles,
        // summary], then [slas, related_articles, summary].
        fields.prepend(pseudoField(QStringLiteral("related_articles"),
                                   text(QStringLiteral("relatedArticles"), QStringLiteral("Related Articles"))));
        fields.prepend(pseudoField(QStringLiteral("slas"), text(QStringLiteral("slas"), QStringLiteral("SLAs"))));
    }
    const std::shared_ptr<const model::IssuesDetailsResponse> details = m_response;
    for (const model::InstanceField &field : std::as_const(fields)) {
        const auto &schema = field.schema;
        // The key must be added before the position lookup further down, so that this very field
        // can be found: a customId of 10010 gives "customfield_10010". The load rebuilds
        // m_orderKeys each time, so keys do not pile up.
        if (schema && schema->type == u"sd-customerrequesttype")
            m_orderKeys << QStringLiteral("customfield_") + QString::number(schema->customId.value_or(0));
        // A copy for the view: replacing its value or setting its order leaves the response's
        // field as it came.
        model::InstanceField shown = field;
        const QString system = systemOf(field);
        if (system == u"assignee") {
            const auto user = readValue<model::Assignee>(field.value);
            issueFields.assignee = user ? *user : assigneeOf(model::JiraUser::empty());
        } else if (system == u"summary") {
            issueFields.summary = textOf(field.value);
        } else if (system == u"comment") {
            // Counts the entries in the page: three comments give 3, a page without an array gives
            // 0.
            const auto *page = field.value.is_object() ? field.value.get_object().if_contains("comments") : nullptr;
            m_commentsCount = page && page->is_array() ? int(page->get_array().size()) : 0;
        } else if (system == u"votes") {
            // Voters fetched on their own take precedence over the value inside the issue. View
            // and record both read shown.value and so agree; watches work the same way.
            if (m_voters)
                shown.value = m_voters->toJson();
            issueFields.votes = readValue<model::Votes>(shown.value);
        } else if (system == u"reporter") {
            issueFields.reporter = readValue<model::Reporter>(field.value);
        } else if (system == u"watches") {
            if (m_watchers)
                shown.value = m_watchers->toJson();
            issueFields.watches = readValue<model::Watches>(shown.value);
        }
        // A field without a position gets no view, but by now its value is already in the issue
        // record.
        const auto position = field_order::position(m_orderKeys, field.id.value_or(QString()), cloud());
        if (!position)
            continue;
        shown.order = *position;
        m_fieldViews << IssueFieldsWidget{getIssueFieldType(shown), shown, m_issue, details};
    }
    // Stable, so views with equal positions keep the order of the response.
    std::stable_sort(m_fieldViews.begin(), m_fieldViews.end(), [](const IssueFieldsWidget &a, const IssueFieldsWidget &b) {
        return a.field.order.value_or(0) < b.field.order.value_or(0);
    });
}

// Runs after the first loaded state, sends a busy one, and adds the forms as a single extra view.
// The answer tells the caller whether the load is still the current one.
QCoro::Task<bool> IssueDetailsScreenBloc::loadForms(quint64 generation)
{
    IssueDetailsLoaded busy = loaded();
    busy.isLoading = true;
    emit(busy);
    const QString cloudId = m_tenantInfo ? m_tenantInfo->cloudId.value_or(QString()) : QString();
    const QString key = m_issue->key.value_or(QString());
    // A task can be moved but not copied, which std::vector accepts. Filling it first starts all
    // requests before the first await.
    std::vector<QCoro::Task<Result<model::JiraAttachedFormDetails>>> requests;
    for (const model::JiraAttachedForm &form : std::as_const(m_attachedForms))
        requests.push_back(m_details.getIssueJiraAttacedFormDetails(cloudId, form, key));
    QList<model::JiraAttachedFormDetails> found;
    // Awaited in the order of the forms, whichever answer comes first. A failed one is left out:
    // if the second of three fails, the first and third remain.
    for (auto &request : requests) {
        const auto answer = co_await std::move(request);
        if (answer.hasValue())
            found << answer.value();
    }
    if (generation != m_generation || isClosed())
        co_return false;
    m_attachedFormDetails = found;
    model::InstanceField forms;
    forms.schema = model::InstanceFieldSchema{};
    forms.schema->custom = QString::fromLatin1(attachedFormsCustomKey);
    forms.chosen = false;
    forms.asc = false;
    // Added after the sort and without an order, so it stands last. It has no counterpart among
    // the response's fields.
    m_fieldViews << IssueFieldsWidget{IssueFieldType::jira_attaced_forms, forms, m_issue, nullptr};
    emit(loaded());
    co_return true;
}

void IssueDetailsScreenBloc::writeRecentItem()
{
    const auto user = me();
    if (!m_services.addRecentItem || !user)
        return;
    m_services.addRecentItem(recentlyViewedRow(*m_issue, user->userId, user->baseUrl.value_or(QString()),
                                               m_services.clock.nowMs()));
}

// Makes a field that the server does not send. The id doubles as the schema type, and the field
// has no order until takeIssue gives its view one.
model::InstanceField IssueDetailsScreenBloc::pseudoField(const QString &id, const QString &name) const
{
    model::InstanceField field;
    field.id = id;
    field.name = name;
    field.schema = model::InstanceFieldSchema{};
    field.schema->type = id;
    field.chosen = false;
    field.asc = false;
    return field;
}

// Takes a snapshot of the members. Busy flag, loading field, error and list flag keep their
// defaults, and callers set them on the result. Issue and response are shared pointers, so later
// changes made in place also show through states already emitted.
IssueDetailsLoaded IssueDetailsScreenBloc::loaded() const
{
    IssueDetailsLoaded state;
    state.fieldViews = m_fieldViews;
    state.commentsCount = m_commentsCount;
    state.issue = m_issue;
    state.issueDetailResponse = m_response;
    state.showAiTip = m_showAiTip;
    const model::Fields *fields = m_issue ? m_issue->fields.get() : nullptr;
    state.isServiceDesk = fields && fields->project && fields->project->projectTypeKey == u"service_desk";
    state.cloudId = m_tenantInfo ? m_tenantInfo->cloudId : std::nullopt;
    state.attachedFormDetails = m_attachedFormDetails;
    return state;
}

// The user is asked for anew on each call, so the answer may change across an await. Without a
// user the site counts as not Cloud.
bool IssueDetailsScreenBloc::cloud() const
{
    const auto user = me();
    return user && user->isCloud;
}

std::optional<User> IssueDetailsScreenBloc::me() const
{
    return m_services.currentUser ? m_services.currentUser() : std::nullopt;
}

QString IssueDetailsScreenBloc::text(const QString &key, const QString &english) const
{
    return m_services.text ? m_services.text(key, english) : english;
}
