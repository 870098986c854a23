/*
 * Holds a project's issue list with its fields, filters and optional grouping, and builds each
 * loaded state afresh from those members. Loading is the long path: it reads the stored choices,
 * asks the site for tenant, filters and fields, builds the query and gathers the rows page by
 * page. Between its waits it checks whether a newer load has begun or the component has closed.
 * Field, grouping, search and filter events work on the held data alone. Creating and editing
 * write to the site and, on success, queue a refresh instead of changing the held rows.
 */
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_bloc.h"

#include "core/bloc/overloaded.h"
#include "local_data/preferences/preference_error.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/jql.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include <QSet>

using namespace cloud_list;

using namespace model;

namespace {

// The columns asked for when neither the event nor the preferences name any.
const QStringList fallbackFieldIds{QStringLiteral("summary"), QStringLiteral("issuetype"), QStringLiteral("created"),
                                   QStringLiteral("duedate"),  QStringLiteral("updated"),   QStringLiteral("assignee")};

// A missing project, id or key becomes empty text, so the preference calls can be made before a
// project is known.
stored::Project storedProject(const std::optional<Project> &project)
{
    return project ? stored::Project{project->id.value_or(QString()), project->key.value_or(QString())}
                   : stored::Project{};
}

// The rows are asked in rank order unless the query names an order of its own.
QString rankOrdered(const QString &jql)
{
    // For example, "project = ABC" gains " ORDER BY Rank ASC", while "project = ABC ORDER BY
    // created" goes out unchanged.
    return Jql::orderByPosition(jql) < 0 ? jql + QStringLiteral(" ORDER BY Rank ASC") : jql;
}

} // namespace

// m_calls is built from m_services.api, so m_services has to be declared before it in the class.
CloudIssueListProjectViewModeBloc::CloudIssueListProjectViewModeBloc(Services services)
    : Bloc(CloudIssueListProjectViewModeInitial{})
    , m_services(std::move(services))
    , m_calls(m_services.api)
{
}

QCoro::Task<> CloudIssueListProjectViewModeBloc::onEvent(CloudIssueListProjectViewModeEvent event)
{
    // The four events that talk to the site are coroutines and are awaited here; the rest finish
    // at once inside the visit.
    if (auto *load = std::get_if<GetIssueList>(&event))
        co_await getIssueList(std::move(*load));
    else if (auto *create = std::get_if<CreateIssue>(&event))
        co_await createIssue(std::move(*create));
    else if (auto *edit = std::get_if<EditIssue>(&event))
        co_await editIssue(std::move(*edit));
    else if (auto *assignee = std::get_if<EditAssignee>(&event))
        co_await editAssignee(std::move(*assignee));
    else
        std::visit(Overloaded{[this](const ToggleFieldSelection &e) { toggleFieldSelection(e); },
                              [this](const ReorderFields &e) { reorderFields(e); },
                              [this](const SelectGroupByField &e) { selectGroupByField(e); },
                              [this](const GroupIssues &) { groupIssues(); },
                              [this](const SearchIssues &e) { searchIssues(e); },
                              [this](const UpdateFilterData &e) { updateFilterData(e); },
                              [](const auto &) {}},
                   event);
}

// Takes a snapshot of the members, with empty values for issues or filters not loaded yet.
// Message, failure and the marks of a running edit are left for the caller to set.
CloudIssueListProjectViewModeLoaded CloudIssueListProjectViewModeBloc::current(bool isLoading) const
{
    CloudIssueListProjectViewModeLoaded state;
    state.isLoading = isLoading;
    state.issues = m_issues.value_or(JiraIssueList{});
    state.filterData = m_filterData ? m_filterData->copyWith() : FilterData{};
    state.fields = m_fields;
    state.groupByField = m_groupByField;
    state.groupedIssues = m_groupedIssues;
    return state;
}

void CloudIssueListProjectViewModeBloc::emitLoaded(CloudIssueListProjectViewModeLoaded state)
{
    // Every loaded state gets its own number, so two states in a row differ even when their
    // content is the same.
    state.revision = ++m_revision;
    emit(std::move(state));
}

// Without a grouping field the old groups are left alone; whoever drops the field must reset them
// too.
void CloudIssueListProjectViewModeBloc::regroup()
{
    if (m_groupByField)
        m_groupedIssues = list_view_rules::groupIssuesByField(m_issues ? m_issues->edges : QList<JiraIssue>{},
                                                              *m_groupByField);
}

QCoro::Task<std::optional<FilterData>> CloudIssueListProjectViewModeBloc::storedFilter()
{
    try {
        co_return co_await m_services.preferences.getCloudIssueListFilterData(storedProject(m_project));
    } catch (const PreferenceError &) {
        // A filter that cannot be read narrows nothing; the next save replaces it.
        co_return std::nullopt;
    }
}

// The caller owns rows and ids, which grow over all pages of one load. Pages with ids 1, 2 and
// then 2, 3 give 1, 2, 3, the first copy of a row being kept. The whole list is sorted again each
// time, as a later page may hold rows that rank between earlier ones.
void CloudIssueListProjectViewModeBloc::takePage(QList<JiraIssue> &rows, QSet<QString> &ids,
                                                 const JiraIssueList &page) const
{
    // A cursor over a list that changed meanwhile may send a row again.
    for (const JiraIssue &issue : page.edges)
        if (!ids.contains(issue.id)) {
            ids.insert(issue.id);
            rows.append(issue);
        }
    if (rows.size() > 1)
        list_view_rules::sortByRank(rows);
}

QCoro::Task<> CloudIssueListProjectViewModeBloc::getIssueList(GetIssueList event)
{
    // Each load takes the next number. If load 5 is waiting when load 6 starts, 5 no longer
    // matches m_loads and gives up at its next check, leaving the view to 6.
    const quint64 load = ++m_loads;
    const auto superseded = [this, load] { return load != m_loads || isClosed(); };
    // A refresh, and a reload that shows the held rows meanwhile, keep the loaded view.
    if (!std::holds_alternative<CloudIssueListProjectViewModeInitial>(state()) && !event.isRefresh
        && !event.showCurrentData)
        emit(CloudIssueListProjectViewModeInitial{});
    if (event.showCurrentData) {
        auto busy = current(true);
        busy.updatingIssue = event.updatingIssue;
        emitLoaded(std::move(busy));
    }
    // An event without a project reloads the one already held.
    if (event.project)
        m_project = event.project;
    const stored::Project project = storedProject(m_project);

    // The stored grouping decides: when there is none, the groups of the earlier view go as well.
    m_groupByField = co_await m_services.preferences.getCloudIssueListGroupByField(project);
    if (!m_groupByField)
        m_groupedIssues.reset();
    // The choices must be saved before the site's filters replace m_filterData further down.
    // storedFilter() then reads them back and they are laid over the new filters; without this
    // step they would be lost.
    if (event.saveFilters && m_filterData)
        co_await m_services.preferences.saveCloudIssueListFilterData(m_filterData->copyWith(), project);
    // Fields named by the event win and are stored without waiting, since this load already has
    // them in m_visibleFieldIds.
    if (event.fieldIds) {
        m_visibleFieldIds = *event.fieldIds;
        [[maybe_unused]] auto stored = m_services.preferences.setCloudProjectFields(project, *event.fieldIds);
    } else {
        m_visibleFieldIds = co_await m_services.preferences.getCloudProjectFields(project);
    }
    if (m_visibleFieldIds.isEmpty())
        m_visibleFieldIds = fallbackFieldIds;
    if (superseded())
        co_return;

    // A failed lookup keeps the tenant of an earlier load. With none held, the cloud id is empty
    // and the load still goes on.
    if (auto tenant = co_await m_calls.getCloudId(); tenant.hasValue())
        m_tenant = tenant.value();
    if (superseded())
        co_return;
    const QString cloudId = m_tenant ? m_tenant->cloudId.value_or(QString()) : QString();
    const Project shown = m_project.value_or(Project{});

    // A failure here is not fatal either: the filters held before stay in use.
    if (auto filters = co_await m_calls.getCloudProjectListFilters(cloudId, shown); filters.hasValue())
        m_filterData = filters.value();
    if (superseded())
        co_return;
    // Only a stored filter produces a query. Without one m_jql is reset, so the query of an
    // earlier load is not used again.
    if (const std::optional<FilterData> stored = co_await storedFilter()) {
        if (m_filterData)
            m_filterData = list_view_rules::withStoredChoices(*m_filterData, *stored);
        m_jql = filter_jql::buildJqlFromFilterData(m_filterData.value_or(FilterData{}), shown);
    } else {
        m_jql.reset();
    }
    if (superseded())
        co_return;

    if (auto available = co_await m_calls.getAvailableFields(shown); available.hasValue()) {
        // The field list is taken from the site once; later loads only reorder and mark it.
        if (m_fields.isEmpty())
            m_fields = list_view_rules::getUniqueProjectFields(available.value());
        // Visible fields come first, in their stored order and selected, then the others
        // unselected: ids [b, a] over fields [a, b, c] give b, a, c with c unmarked. An id without
        // a known field is skipped. The contains() checks need field equality to ignore the
        // selection mark, or a field could be listed twice.
        QList<JiraProjectField> ordered;
        for (const QString &id : std::as_const(m_visibleFieldIds))
            for (const JiraProjectField &field : std::as_const(m_fields))
                if (field.fieldId == id && !ordered.contains(field)) {
                    ordered.append(field.copyWith(true));
                    break;
                }
        for (const JiraProjectField &field : std::as_const(m_fields))
            if (!ordered.contains(field))
                ordered.append(field.copyWith(false));
        m_fields = ordered;
    }
    // The stored grouping holds only its field's id: show it under the field's name.
    if (m_groupByField)
        for (const JiraProjectField &field : std::as_const(m_fields))
            if (field == *m_groupByField)
                m_groupByField = field;
    if (superseded())
        co_return;

    // A load that passed through the loading view shows each page as it comes;
    // a refresh keeps the held rows on screen until the whole list is in.
    const bool progressive = !event.isRefresh && !event.showCurrentData;
    // Copied before the pages arrive, because a progressive load overwrites m_issues with each
    // page and a failure must be able to bring the old list back.
    const std::optional<JiraIssueList> held = m_issues;
    QList<JiraIssue> rows;
    QSet<QString> ids;
    // The captures by reference stay valid because this coroutine keeps its locals while it awaits
    // the call below. The check comes first, so pages of a superseded load never reach m_issues.
    auto onPage = [&, this](const JiraIssueList &page) {
        if (superseded())
            return false;
        takePage(rows, ids, page);
        if (progressive) {
            m_issues = JiraIssueList{rows};
            regroup();
            emitLoaded(current(true));
        }
        return true;
    };
    const std::optional<QString> jql = m_jql ? std::optional(rankOrdered(*m_jql)) : std::nullopt;
    auto answer = co_await m_calls.getCloudIssueList(cloudId, m_visibleFieldIds, jql, shown, onPage);
    if (superseded())
        co_return;
    std::optional<QString> failure;
    if (answer.hasValue()) {
        // The rows gathered by onPage are the result, already sorted and without duplicates.
        m_issues = JiraIssueList{rows};
    } else {
        // The pages shown so far are not the list: the list held before stays,
        // and without one the load has failed.
        m_issues = held;
        if (!m_issues) {
            emit(CloudIssueListProjectViewModeFailed{answer.error().message});
            co_return;
        }
        failure = answer.error().message;
    }

    // The event's own message wins, such as the one after a create. An edit's refresh brings none
    // and so gets refreshedMessage, unless the load failed.
    std::optional<QString> message = event.message;
    if (!message && event.isRefresh && !failure)
        message = refreshedMessage;
    // Groups are worked out again after both outcomes: a failure may have put the held list back
    // while the groups still show the partial pages.
    if (m_groupByField) {
        emitLoaded(current(true));
        regroup();
    }
    auto loaded = current(false);
    loaded.message = message;
    loaded.failure = failure;
    emitLoaded(std::move(loaded));
}

// Only the mark changes. m_visibleFieldIds stays as it is, and a later load that gets the fields
// sets the marks from it again.
void CloudIssueListProjectViewModeBloc::toggleFieldSelection(const ToggleFieldSelection &event)
{
    emitLoaded(current(true));
    for (JiraProjectField &field : m_fields)
        if (field.fieldId == event.field.fieldId) {
            field = field.copyWith(!field.isSelected);
            break;
        }
    emitLoaded(current(false));
}

// The event's fields become the visible ones, and held fields it leaves out follow behind so that
// none is lost: [c, a] over [a, b, c] gives the order c, a, b with c and a visible.
void CloudIssueListProjectViewModeBloc::reorderFields(const ReorderFields &event)
{
    emitLoaded(current(true));
    QList<JiraProjectField> fields = event.fields;
    for (const JiraProjectField &field : std::as_const(m_fields))
        if (!fields.contains(field))
            fields.append(field);
    m_fields = fields;
    m_visibleFieldIds.clear();
    for (const JiraProjectField &field : event.fields)
        m_visibleFieldIds << field.fieldId.value_or(QString());
    [[maybe_unused]] auto stored = m_services.preferences.setCloudProjectFields(storedProject(m_project),
                                                                                m_visibleFieldIds);
    emitLoaded(current(false));
}

void CloudIssueListProjectViewModeBloc::selectGroupByField(const SelectGroupByField &event)
{
    emitLoaded(current(true));
    // Choosing the current grouping field again turns grouping off, and an empty field is stored
    // in its place.
    if (m_groupByField && m_groupByField->fieldId == event.field.fieldId) {
        m_groupByField.reset();
        m_groupedIssues.reset();
        [[maybe_unused]] auto stored = m_services.preferences.saveCloudIssueListGroupByField(
            JiraProjectField{}, storedProject(m_project));
    } else {
        // The rows are not grouped here; that happens in groupIssues() or the next load.
        m_groupByField = event.field;
        [[maybe_unused]] auto stored = m_services.preferences.saveCloudIssueListGroupByField(
            event.field, storedProject(m_project));
    }
    emitLoaded(current(false));
}

void CloudIssueListProjectViewModeBloc::groupIssues()
{
    if (!m_groupByField)
        return;
    emitLoaded(current(true));
    regroup();
    emitLoaded(current(false));
}

void CloudIssueListProjectViewModeBloc::searchIssues(const SearchIssues &event)
{
    emitLoaded(current(true));
    // The search narrows this snapshot only. m_issues keeps all rows, so the next query starts
    // from the full list and any later state built by current() shows it again.
    auto found = current(false);
    found.issues = JiraIssueList{list_view_rules::search(found.issues.edges, event.query)};
    emitLoaded(std::move(found));
}

// Changes the held choices only. They are stored, and shape the query, when a load comes with
// saveFilters.
void CloudIssueListProjectViewModeBloc::updateFilterData(const UpdateFilterData &event)
{
    emitLoaded(current(true));
    if (m_filterData)
        m_filterData = list_view_rules::updated(*m_filterData, event);
    emitLoaded(current(false));
}

// On success the queued refresh ends the busy state and brings the new values. On failure there is
// only the toast, so the caller has to emit a state that is no longer loading.
void CloudIssueListProjectViewModeBloc::afterWrite(const Result<Nothing> &written, std::optional<QString> message)
{
    if (written.hasValue()) {
        add(GetIssueList{.project = m_project, .isRefresh = true, .message = std::move(message)});
        return;
    }
    m_services.showErrorToast(QStringLiteral("Error, ") + written.error().message);
}

QCoro::Task<> CloudIssueListProjectViewModeBloc::createIssue(CreateIssue event)
{
    // One create at a time: a second tap before the answer makes no second issue.
    if (m_creating)
        co_return;
    m_creating = true;
    // The create row stays visible while the request runs, and again after a failure, so the user
    // can try once more.
    auto busy = current(true);
    busy.isCreateIssueVisible = true;
    emitLoaded(std::move(busy));
    // The type is named in the body as the site names it, not as a JQL literal.
    FilterIssueType type = event.issueType;
    if (type.jqlTerm)
        type.jqlTerm = filter_jql::unquoted(*type.jqlTerm);
    const auto created = co_await m_calls.createIssue(m_project.value_or(Project{}), event.summary, std::nullopt, type);
    // Released as soon as the answer is in, whatever it is, or no further issue could be created.
    m_creating = false;
    if (isClosed())
        co_return;
    afterWrite(created, createdMessage);
    if (!created.hasValue()) {
        auto open = current(false);
        open.isCreateIssueVisible = true;
        emitLoaded(std::move(open));
    }
}

// The held row keeps its old value during the write. The new one comes with the refresh, and a
// failure shows the old one again without the busy mark.
QCoro::Task<> CloudIssueListProjectViewModeBloc::editIssue(EditIssue event)
{
    auto busy = current(true);
    busy.updatingIssue = event.issue;
    emitLoaded(std::move(busy));
    const auto written = co_await m_calls.editCloudIssue(event.field.fieldId.value_or(QString()),
                                                         list_view_rules::issueKey(event.issue),
                                                         list_view_rules::editValue(event));
    // The component may have closed during the request; then there is neither toast nor refresh.
    if (isClosed())
        co_return;
    afterWrite(written, std::nullopt);
    if (!written.hasValue())
        emitLoaded(current(false));
}

// Follows the same steps as editIssue(), through the site's separate assignee call and without
// marking the row being updated.
QCoro::Task<> CloudIssueListProjectViewModeBloc::editAssignee(EditAssignee event)
{
    emitLoaded(current(true));
    const auto written = co_await m_calls.editCloudIssueAssignee(event.accountId, list_view_rules::issueKey(event.issue));
    if (isClosed())
        co_return;
    afterWrite(written, std::nullopt);
    if (!written.hasValue())
        emitLoaded(current(false));
}
