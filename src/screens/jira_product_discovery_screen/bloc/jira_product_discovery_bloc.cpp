/*
 * Loads the ideas, fields and views of one Cloud project and turns them into the cards and
 * swimlanes of the selected view. Events enter through onEvent; a load runs getConfiguration, then
 * getMainData, then applyFilteringSortingAndGroupingBy, and ends in a loaded state. Ideas pass
 * from fetchedIdeas to ideas, allCards, searchedCards and cards, so a view change, a search or a
 * new filter works on data already held. Field objects in projectFields are shared with the view,
 * sort and filter lists and carry the flags of the current view. Since loads suspend, m_load
 * numbers them and an outdated one must stop after its await.
 */
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/jira_product_discovery/polaris_delivery_data.h"
#include "model/model_log.h"
#include "network/extensions/graphql/graphql_request.h"
#include "core/clock/clock.h"
#include "core/navigation/toasts.h"
#include "screens/jira_product_discovery_screen/bloc/filter_bloc/filter_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"
#include "screens/jira_product_discovery_screen/bloc/view_filters.h"

#include <boost/json.hpp>

#include <QDateTime>

using namespace jpd;
using namespace model;
using model::jpd_fields::FieldPtr;
using model::jpd_fields::JiraProductDiscoveryField;
using model::jpd_views::ViewPtr;

namespace {

const QString singleIssueSet = QStringLiteral("Single Issue");
const QString ideaViewName = QStringLiteral("Idea View");

// Fields the cards and sheets never offer.
bool isLeftOut(const QString &type)
{
    // Compared whole and case-sensitively. The people and datetime custom types are in the list,
    // so readProjectFields has to note the archive keys of such fields before it removes them.
    static const QStringList types{QStringLiteral("jira.polaris:external-reference"),
                                   QStringLiteral("description"),
                                   QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:people"),
                                   QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:datetime"),
                                   QStringLiteral("comment"),
                                   QStringLiteral("priority"),
                                   QStringLiteral("issuelinks"),
                                   QStringLiteral("com.atlassian.jira.plugins.jira-development-integration-plugin:devsummarycf"),
                                   QStringLiteral("com.pyxis.greenhopper.jira:gh-lexo-rank")};
    return types.contains(type);
}

// Name and type must both match, so a set that merely shares the name stays among the ordinary
// sets.
bool isSingleIssueSet(const jpd_views::Viewsets &set)
{
    return set.name == singleIssueSet && set.type == u"SINGLE";
}

// A reference without an id becomes an empty key, which the callers look up like any other key and
// skip when no field is found.
QString keyOf(const jpd_views::PolarisField &field)
{
    return field.id.value_or(QString());
}

// The kind of one idea field: pseudo-fields by the clause names of their project field.
jpd_fields::JiraProductDiscoveryFieldFactoryType kindOf(const FieldPtr &field)
{
    using Kind = jpd_fields::JiraProductDiscoveryFieldFactoryType;
    if (!field)
        return Kind::nullField;
    // The table is searched in order, so a field with several of these clause names takes the kind
    // listed first. The names are tested before field->kind(), which decides just for the fields
    // none of them fits.
    static const std::pair<const char *, Kind> pseudo[] = {
        {"Linked issues", Kind::linkedIssues}, {"Insights", Kind::insights}, {"Comments", Kind::comments},
        {"Delivery progress", Kind::deliveryProgress}, {"Delivery status", Kind::deliveryStatus}};
    const QStringList clauses = field->clauseNames.value_or(QStringList());
    for (const auto &[clause, kind] : pseudo)
        if (clauses.contains(QLatin1String(clause)))
            return kind;
    return field->kind();
}

// Gives a card entry a non-null field when the project list has none for its key, as with the
// left-out types. Each call makes a new object, so it is never found in viewFields and sorts ahead
// of the view's fields.
FieldPtr placeholderField(const QString &key)
{
    auto field = std::make_shared<JiraProductDiscoveryField>();
    field->key = key;
    field->type = QStringLiteral("null");
    return field;
}

// A null pointer and a value that is not a string both give an empty text, so callers need one
// isEmpty() test.
QString textOf(const boost::json::value *value)
{
    return value && value->is_string() ? JsonReader::toQString(value->get_string()) : QString();
}

} // namespace

// The two card settings are defaults until getConfiguration replaces the whole object with the
// stored one; the keys are not merged.
JiraProductDiscoveryBloc::JiraProductDiscoveryBloc(Services services)
    : Bloc(JiraProductDiscoveryInitial{})
    , cardConfiguration{{"numberOfPinnedFields", 3}, {"showEmptyGroups", true}}
    , m_services(services)
    , m_calls(services.api)
    , m_users(services.api)
    , m_statuses(services.api)
{
}

// The pointer leads into projectConfiguration and must not be kept across a load, because
// readConfiguration replaces that tree.
QList<jpd_views::Viewsets> *JiraProductDiscoveryBloc::viewSets()
{
    jpd_project::PolarisProject *project = projectConfiguration ? projectConfiguration->project() : nullptr;
    return project && project->viewsets ? &*project->viewsets : nullptr;
}

// Counts a permission as refused when none were loaded, the key is unknown or the answer leaves
// havePermission out.
bool JiraProductDiscoveryBloc::hasPermission(const QString &key) const
{
    const auto permission = userPermissions ? userPermissions->permission(key) : std::nullopt;
    return permission && permission->havePermission.value_or(false);
}

// Returns the shared view of the configuration tree, so a change made through the pointer is a
// change to the tree. Gives null before a configuration is read and for an unknown id.
ViewPtr JiraProductDiscoveryBloc::findView(const QString &viewId)
{
    QList<jpd_views::Viewsets> *sets = viewSets();
    if (!sets)
        return nullptr;
    // The views directly in the sets are searched first, across all sets, and just then those one
    // level down in sections. An id present in both places resolves to the direct one.
    for (const auto &set : *sets)
        for (const ViewPtr &view : set.views.value_or(QList<ViewPtr>()))
            if (view && view->id == viewId)
                return view;
    for (const auto &set : *sets)
        for (const auto &section : set.viewsets.value_or(QList<jpd_views::ViewSetsViewsets>()))
            for (const ViewPtr &view : section.views.value_or(QList<ViewPtr>()))
                if (view && view->id == viewId)
                    return view;
    return nullptr;
}

// The event is taken by value so that its content outlives the suspensions below. The last branch
// uses std::get, which throws for any other alternative, so a new event type needs its own branch
// above it.
QCoro::Task<> JiraProductDiscoveryBloc::onEvent(JiraProductDiscoveryEvent event)
{
    if (auto *load = std::get_if<LoadJiraProductDiscovery>(&event))
        co_await this->load(std::move(*load));
    else if (auto *change = std::get_if<ChangeView>(&event))
        co_await changeView(std::move(*change));
    else if (std::holds_alternative<FilterFieldsJiraProductDiscovery>(event))
        co_await changeChoices();
    else if (std::holds_alternative<ToggleAutoEnableSave>(event))
        co_await toggleAutoSave();
    else if (auto *details = std::get_if<OpenIssueDetails>(&event))
        openIssueDetails(*details);
    else if (auto *created = std::get_if<CreateNewView>(&event))
        co_await createNewView(std::move(*created));
    else if (auto *edited = std::get_if<EditView>(&event))
        co_await editView(std::move(*edited));
    else if (std::holds_alternative<EditStatus>(event))
        logEvent(AnalyticsEventKey::jpdEditStatus);
    else if (std::holds_alternative<ShowCardOptions>(event))
        logEvent(AnalyticsEventKey::jpdCardOptions);
    else
        search(std::get<SearchForIdea>(event));
}

void JiraProductDiscoveryBloc::openIssueDetails(const OpenIssueDetails &event)
{
    // The open details of the idea turn to their insights, rather than opening again over themselves.
    if (detailsShown && event.openInsights)
        JPDIssueDetails::showInsightsOfOpen(context, event.ideaKey);
    if (detailsShown || !context)
        return;
    // Set before the coroutine starts and cleared after showIssueDetails has finished, so an event
    // arriving in between cannot open a second sheet. The lambda copies the event because the
    // reference belongs to the caller.
    detailsShown = true;
    run([this, event]() -> QCoro::Task<> {
        co_await JPDIssueDetails::showIssueDetails(*this, event.ideaKey, context, event.openInsights);
        detailsShown = false;
    });
}

QCoro::Task<> JiraProductDiscoveryBloc::load(LoadJiraProductDiscovery event)
{
    // Taking a new number outdates every load still waiting. The value is compared again after
    // awaits, so that an older load leaves without overwriting what a newer one has set.
    const quint64 load = ++m_load;
    // Product discovery lives on Cloud sites alone; a Data Center site is not asked.
    if (m_services.api.currentEnvironment() != EnvironmentType::cloud) {
        emit(JiraProductDiscoveryFailed{cloudOnlyMessage});
        co_return;
    }
    // Shows the present cards again, now with the idea marked as loading, instead of going back to
    // the initial state.
    if (event.loadingIdea) {
        loadingIdea = event.loadingIdea;
        emitLoaded();
    }
    // On a reload the content on screen stays until the new data is ready; otherwise the initial
    // state replaces it.
    if (!event.reload && !event.loadingIdea)
        emit(JiraProductDiscoveryInitial{});
    // An event without an id reuses the project of the previous load.
    if (event.projectId)
        projectId = *event.projectId;
    // Without a project there is nothing to ask for, and no home page to keep.
    if (projectId < 0) {
        fail();
        co_return;
    }
    // Without a title the heading falls back to the default while projectName stays empty.
    // configView later replaces viewName if the chosen view has a name of its own.
    viewName = event.title.value_or(defaultTitle);
    projectName = event.title.value_or(QString());
    searchedCards.clear();
    cards.clear();

    const std::optional<QString> storedView = co_await m_services.preferences.getJpdSelectedView(projectId);
    if (superseded(load))
        co_return;
    // The order matters: getMainData builds cards from the fields, the view, the insights and the
    // progress that getConfiguration has read, and the || skips it when that failed. Both also
    // return false when superseded, hence the second check before a failure is shown.
    if (!co_await getConfiguration(load, storedView) || !co_await getMainData(load)) {
        if (!superseded(load))
            fail();
        co_return;
    }
    isLoaded = true;
    // allCards was filled by getMainData; this step derives the visible cards and swimlanes, which
    // the state emitted at the end carries.
    applyFilteringSortingAndGroupingBy();
    HomePageSelectionValues home;
    home.title = event.title.value_or(QString());
    home.projectId = projectId;
    home.projectKey = QString();
    home.projectTypeKey = QStringLiteral("product_discovery");
    co_await m_services.preferences.setHomePageSelections(QStringLiteral("jpd"), home);
    if (superseded(load))
        co_return;
    // Cleared just before the final state, so that state no longer marks an idea as loading.
    loadingIdea.reset();
    emitLoaded(event.reload);
}

// Works in two phases because the insights, plays and configuration requests need cloudAri, which
// the first phase may have to fetch. Returns false when superseded, when no cloud id is found or
// when the configuration cannot be used; other failed answers leave their part empty and the load
// goes on.
QCoro::Task<bool> JiraProductDiscoveryBloc::getConfiguration(quint64 load, std::optional<QString> storedViewId)
{
    const QString projectText = QString::number(projectId);
    // Phase one: the requests start together and are read as they are awaited.
    auto categoriesTask = m_statuses.getStatusCategories();
    auto permissionsTask = m_users.getUserPermission(projectText);
    // The prefix is kept in cloudAri after the first successful lookup, so later loads skip this
    // request.
    std::optional<QCoro::Task<JpdApiCalls::Response>> tenantTask;
    if (cloudAri.isEmpty())
        tenantTask.emplace(m_calls.getJiraCloudInstanceTenantInfo());
    auto fieldsTask = m_calls.getProjectFields(projectId);
    auto configsTask = m_services.preferences.getJpdConfigs();

    const auto categories = co_await std::move(categoriesTask);
    const auto permissions = co_await std::move(permissionsTask);
    const auto tenant = tenantTask ? std::optional<JpdApiCalls::Response>(co_await std::move(*tenantTask)) : std::nullopt;
    const auto fields = co_await std::move(fieldsTask);
    boost::json::object configs = co_await std::move(configsTask);
    // None of the answers has been stored yet, so an outdated load leaves the state of the newer
    // one untouched.
    if (superseded(load))
        co_return false;

    // One unreadable category empties the whole list rather than leaving part of it; the load
    // continues either way.
    statusCategories.clear();
    if (const auto *list = std::get_if<boost::json::value>(&categories); list && list->is_array()) {
        try {
            for (const boost::json::value &category : list->get_array())
                statusCategories.append(StatusCategory::fromJson(category));
        } catch (const std::exception &) {
            statusCategories.clear();
        }
    }
    userPermissions = permissions;
    if (tenant) {
        // Only a site that names its cloud id has one; without it nothing can be asked.
        const auto *cloudId = *tenant && (*tenant)->statusCode == 200 ? (*tenant)->json ? &*(*tenant)->json : nullptr : nullptr;
        const QString id = cloudId ? textOf(cloudId->is_object() ? cloudId->get_object().if_contains("cloudId") : nullptr) : QString();
        if (id.isEmpty())
            co_return false;
        cloudAri = JpdApiCalls::sitePrefix(id);
    }
    // Must come before readConfiguration, whose configView finds the view's fields by key in
    // projectFields.
    readProjectFields(fields);
    cardConfiguration = configs;

    // Phase two.
    auto insightsTask = m_calls.getPolarisInsightData(cloudAri, projectId);
    auto deliveryTask = m_calls.getPolarisDeliveryData(projectId);
    auto playsTask = m_calls.getPolarisPlays(cloudAri, projectId);
    auto configurationTask = m_calls.getJiraPolarisProjectConfiguration(cloudAri, projectId);
    const auto insightsAnswer = co_await std::move(insightsTask);
    const auto deliveryAnswer = co_await std::move(deliveryTask);
    const auto playsAnswer = co_await std::move(playsTask);
    const auto configurationAnswer = co_await std::move(configurationTask);
    if (superseded(load))
        co_return false;

    insights.clear();
    try {
        if (insightsAnswer && insightsAnswer->statusCode == 200)
            insights = jpd_insights::PolarisInsightsData::fromJson(insightsAnswer->bodyValue())
                           .insights.value_or(QList<jpd_insights::PolarisInsight>());
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "e 11:" << error.what();
    }
    // Three outcomes are kept apart: a filled map; no map at all when a good answer lacks the
    // aggregation; an empty map when the request or the parsing failed. configIssues relies on
    // this: without a map it leaves the delivery values as fetched, with an empty one it sets them
    // to null.
    deliveryProgress = QMap<QString, QList<double>>();
    try {
        if (deliveryAnswer && deliveryAnswer->statusCode == 200) {
            const auto data = jpd_delivery::PolarisDeliveryData::fromJson(deliveryAnswer->bodyValue());
            if (data.ideaToProgressAggregation) {
                for (const auto &[id, progress] : *data.ideaToProgressAggregation)
                    deliveryProgress->insert(id, progress);
            } else {
                deliveryProgress.reset();
            }
        }
    } catch (const std::exception &) {
        deliveryProgress = QMap<QString, QList<double>>();
    }
    plays = playsAnswer && playsAnswer->statusCode == 200 ? playsAnswer->bodyValue() : boost::json::value();
    // The lookups are passed to sorting together with plays, statuses, users and ideas, so they
    // are emptied whenever one of these inputs is replaced.
    sortLookups = {};
    co_return readConfiguration(configurationAnswer, storedViewId);
}

// Rebuilds projectFields and notes the roadmap and archive fields on the way. An answer that
// failed or cannot be read leaves an empty list, and the load goes on without fields.
void JiraProductDiscoveryBloc::readProjectFields(const std::optional<ApiResponse> &answer)
{
    projectFields.clear();
    if (answer && answer->statusCode == 200) {
        try {
            const boost::json::value body = answer->bodyValue();
            const boost::json::object *object = body.if_object();
            // The first key of the answer holds the list.
            const boost::json::array *list = object && !object->empty() ? object->begin()->value().if_array() : nullptr;
            for (const boost::json::value &field : list ? *list : boost::json::array())
                projectFields.append(std::make_shared<JiraProductDiscoveryField>(JiraProductDiscoveryField::fromJson(field)));
        } catch (const std::exception &error) {
            qCWarning(lcModel) << "error in fetching jpd project fields :" << error.what();
            // Unlike readIdeas, one unreadable field discards the whole list, including the fields
            // already appended.
            projectFields.clear();
        }
        for (const FieldPtr &field : projectFields) {
            const QStringList clauses = field->clauseNames.value_or(QStringList());
            const QString type = field->type.value_or(QString());
            if (clauses.contains(QStringLiteral("Roadmap")))
                roadmapField = field;
            // The clause name alone is not enough; the type must agree too. Later matches replace
            // earlier ones.
            if (clauses.contains(QStringLiteral("Idea archived"))
                && type == u"com.atlassian.jira.plugin.system.customfieldtypes:select") {
                archivedFieldKey = field->key.value_or(QString());
                archivedField = field;
                continue;
            }
            if (clauses.contains(QStringLiteral("Idea archived on"))
                && type == u"com.atlassian.jira.plugin.system.customfieldtypes:datetime") {
                archivedOnFieldKey = field->key.value_or(QString());
                continue;
            }
            if (clauses.contains(QStringLiteral("Idea archived by"))
                && type == u"com.atlassian.jira.plugin.system.customfieldtypes:people")
                archivedByFieldKey = field->key.value_or(QString());
        }
    }
    // Has to come last, since the loop above still needs the datetime and people fields removed
    // here. A field without a type is kept.
    projectFields.removeIf([](const FieldPtr &field) { return isLeftOut(field->type.value_or(QString())); });
}

// Takes over the new view tree, picks the view to show and sets up its fields. False means the
// answer was unusable, and the previous configuration is then still in place.
bool JiraProductDiscoveryBloc::readConfiguration(const std::optional<ApiResponse> &answer,
                                                 const std::optional<QString> &storedViewId)
{
    if (!answer || answer->statusCode != 200)
        return false;
    try {
        const boost::json::value body = answer->bodyValue();
        // GraphQL can report errors inside an answer with status 200, so the body is checked as
        // well as the status.
        if (GraphQl::reportedError(body))
            return false;
        // Parsed into a local first: an exception or a missing project leaves the old tree as it
        // was.
        auto configuration = jpd_project::JiraPolarisProjectConfiguration::fromJson(body);
        if (!configuration.project())
            return false;
        // The tree is replaced whole; the shown view is found again in it by its id.
        projectConfiguration = std::move(configuration);
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "E in configuration :" << error.what();
        return false;
    }
    jpd_project::PolarisProject &project = *projectConfiguration->project();
    // An absent list becomes an empty one, so the reference below can be bound and the rest needs
    // no further check.
    if (!project.viewsets)
        project.viewsets.emplace();
    QList<jpd_views::Viewsets> &sets = *project.viewsets;

    // Looks at the first set alone; if that has no views the result is null, even when a later set
    // has some.
    const auto firstView = [&]() -> ViewPtr {
        if (sets.isEmpty() || !sets.first().views || sets.first().views->isEmpty())
            return nullptr;
        return sets.first().views->first();
    };
    // currentView still points to a view of the replaced tree; its shared pointer keeps it alive
    // long enough to read the id.
    const QString previous = currentView ? currentView->id.value_or(QString()) : QString();
    // A stored id takes precedence over the view shown before. With stored "7" missing from the
    // tree and "3" shown before, the first view is chosen, not "3"; "3" is looked up just when
    // nothing is stored.
    ViewPtr chosen = storedViewId ? findView(*storedViewId) : (previous.isEmpty() ? nullptr : findView(previous));
    // A stored view that is gone, and a first visit, show the first view.
    currentView = chosen ? chosen : firstView();

    // Stays null when there is no such set or it has no list of views. A list without the named
    // view gives an empty view instead; ideaViewFields ends up empty in both cases.
    ideaView.reset();
    for (const auto &set : sets) {
        if (!isSingleIssueSet(set))
            continue;
        if (set.views) {
            ideaView = std::make_shared<jpd_views::Views>();
            for (const ViewPtr &view : *set.views)
                if (view && view->name == ideaViewName) {
                    ideaView = view;
                    break;
                }
        }
        break;
    }
    // Done after the search above, which needs the set. The shared pointer keeps ideaView alive
    // although its set leaves the tree.
    sets.removeIf(isSingleIssueSet);
    rankField = project.rankField.value_or(QString());
    // Reads currentView and ideaView, so both must be settled before it runs.
    configView();
    return true;
}

// Returns the shared object itself, not a copy: flags set through viewFields or sortFields are
// seen in projectFields too. Null for an unknown or left-out key.
FieldPtr JiraProductDiscoveryBloc::projectField(const QString &key) const
{
    for (const FieldPtr &field : projectFields)
        if (field->key == key)
            return field;
    return nullptr;
}

// Translates the saved settings of currentView into the field lists the rest of the class works
// with. It does not build cards; the callers run configIssues afterwards.
void JiraProductDiscoveryBloc::configView()
{
    viewFields.clear();
    sortFields.clear();
    filterFields.clear();
    groupByField.reset();
    ideaViewFields.clear();
    viewFilters.clear();
    // The field objects outlive a change of view, so their flags are reset first. Otherwise a
    // column sorted in the previous view would still look sorted in the next.
    for (const FieldPtr &field : projectFields) {
        field->isInView = false;
        field->isAscending.reset();
    }
    if (ideaView)
        for (const auto &reference : ideaView->fields.value_or(QList<jpd_views::PolarisField>()))
            if (FieldPtr field = projectField(keyOf(reference)))
                ideaViewFields.append(field);
    if (!currentView)
        return;
    viewName = currentView->name.value_or(viewName);
    viewEmoji = currentView->emoji.value_or(QString());
    // Keys without a project field are skipped, so the list can be shorter than the saved one, but
    // it keeps the saved order, which the cards follow.
    for (const auto &reference : currentView->fields.value_or(QList<jpd_views::PolarisField>()))
        if (FieldPtr field = projectField(keyOf(reference))) {
            field->isInView = true;
            viewFields.append(field);
        }
    for (const auto &sort : currentView->sort.value_or(QList<jpd_views::PolarisSortingField>()))
        if (FieldPtr field = sort.field ? projectField(keyOf(*sort.field)) : nullptr) {
            // Anything other than exactly "ASC", a missing order included, counts as descending.
            field->isAscending = sort.order == u"ASC";
            sortFields.append(field);
        }
    viewFilters = currentView->filter.value_or(QList<jpd_views::PolarisFilteringField>());
    readViewFilters();
    if (currentView->verticalGroupBy)
        groupByField = projectField(keyOf(*currentView->verticalGroupBy));
}

// Resets the choices before reading, so a repeated call does not build on the last one. A load
// calls it twice: from configView, and again once users and statuses have arrived.
void JiraProductDiscoveryBloc::readViewFilters()
{
    for (const FieldPtr &field : projectFields)
        view_filters::resetFilterChoices(*field);
    filterFields = view_filters::read(viewFilters, projectFields, users, statuses);
}

namespace {

// The issue key field is named "issuekey" among the project fields but sent as "key". A null field
// or a missing key gives an empty text.
QString inputKey(const FieldPtr &field)
{
    const QString key = field ? field->key.value_or(QString()) : QString();
    return key == u"issuekey" ? QStringLiteral("key") : key;
}

// "2024-05-01T09:30:05.123Z".
QString utcTimestamp(qint64 ms)
{
    // The Z is a literal in the pattern, so the time has to be converted in UTC to be true. For
    // example, 1714555805123 gives the text above.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

} // namespace

// Builds the update input from the live field lists, so changes not yet saved are included.
// Callers that do not rename the view leave name and emoji out. Gives nothing when no view is
// selected.
std::optional<boost::json::object> JiraProductDiscoveryBloc::getGraphQLData(std::optional<QString> name,
                                                                            std::optional<QString> emoji) const
{
    if (!currentView)
        return std::nullopt;
    jpd_views::ViewInputChoices choices;
    if (groupByField)
        choices.verticalGroupBy = groupByField->key;
    for (const FieldPtr &field : viewFields)
        choices.fields.append(inputKey(field));
    // A filter field for which filterInput returns nothing is left out of the input.
    for (const FieldPtr &field : filterFields)
        if (auto input = view_filters::filterInput(*field, viewFilters))
            choices.filter.push_back(std::move(*input));
    // An unset direction is sent as DESC, the same reading writeChoicesIntoView uses.
    for (const FieldPtr &field : sortFields)
        choices.sort.push_back(boost::json::object{{"order", field->isAscending == true ? "ASC" : "DESC"},
                                                   {"field", JsonWriter::toValue(inputKey(field))}});
    choices.enabledAutoSave = currentView->enabledAutoSave.value_or(false);
    choices.name = std::move(name);
    choices.emoji = std::move(emoji);
    choices.lastViewedTimestamp = utcTimestamp(m_services.clock.nowMs());
    return currentView->toGraphQLJson(choices);
}

// Sends at most one update per view at a time. A key in m_pendingUpdates means a request is in
// flight; its value is the input waiting to follow. If A is being sent while B and then C arrive,
// C replaces B and goes out after A.
QCoro::Task<> JiraProductDiscoveryBloc::updateView(boost::json::object input, ViewPtr view)
{
    // The view and its id are settled before the first await, because the user may select another
    // view while the request runs.
    if (!view)
        view = currentView;
    const QString viewId = view ? view->id.value_or(QString()) : QString();
    if (auto waiting = m_pendingUpdates.find(viewId); waiting != m_pendingUpdates.end()) {
        // The update in flight sends this one when it is done; an older waiting one is dropped.
        *waiting = std::move(input);
        co_return;
    }
    // The entry must exist before the first suspension, or a second call would start a parallel
    // request for the same view.
    m_pendingUpdates.insert(viewId, std::nullopt);
    std::optional<boost::json::object> sending = std::move(input);
    while (sending) {
        const auto answer = co_await m_calls.updateJPDView(std::move(*sending), viewId);
        // Status 200 alone does not mean the view was saved; the named mutation must report
        // success as well.
        const bool saved = answer && answer->statusCode == 200
                           && GraphQl::mutationSucceeded(answer->bodyValue(), "updatePolarisView");
        // A failed update is reported but not sent again; an input that was waiting is still sent.
        if (!saved)
            m_services.toasts.show(viewNotSavedMessage, Toasts::Kind::Error);
        // The entry is looked up anew after the await, since updates of other views may have
        // changed the map meanwhile. Taking the input leaves the entry empty but present, so the
        // view still counts as busy.
        sending = std::exchange(m_pendingUpdates[viewId], std::nullopt);
    }
    // There is no suspension between finding nothing waiting and this removal, so no input can
    // slip in and be lost.
    m_pendingUpdates.remove(viewId);
}

// Copies the live choices into the view of the configuration tree, so that leaving the view and
// coming back restores them through configView. Requires a current view, which changeChoices
// checks.
void JiraProductDiscoveryBloc::writeChoicesIntoView()
{
    auto reference = [](const FieldPtr &field) {
        jpd_views::PolarisField ref;
        ref.id = field->key;
        ref.typeName = QStringLiteral("PolarisIdeaField");
        return ref;
    };
    // Collected in a separate list because filterInput still reads the old viewFilters during the
    // loop.
    QList<jpd_views::PolarisFilteringField> filters;
    for (const FieldPtr &field : filterFields) {
        const auto input = view_filters::filterInput(*field, viewFilters);
        if (!input)
            continue;
        jpd_views::PolarisFilteringField filter;
        // at() and as_object() throw on a mismatch, so filterInput has to return an object with
        // "kind" and "values".
        filter.type = JsonReader::textForm(input->as_object().at("kind"));
        filter.field = reference(field);
        QList<jpd_views::Values> values;
        for (const boost::json::value &given : input->as_object().at("values").as_array()) {
            const boost::json::object &v = given.as_object();
            jpd_views::Values value;
            // A missing or null text leaves stringValue unset, while a missing value or operator
            // is stored as JSON null.
            if (const auto *text = v.if_contains("text"); text && !text->is_null())
                value.stringValue = JsonReader::textForm(*text);
            value.numericValue = v.contains("value") ? v.at("value") : boost::json::value(nullptr);
            value.op = v.contains("operator") ? v.at("operator") : boost::json::value(nullptr);
            values.append(value);
        }
        filter.values = values;
        filters.append(filter);
    }
    QList<jpd_views::PolarisSortingField> sorts;
    for (const FieldPtr &field : sortFields)
        sorts.append({field->isAscending == true ? QStringLiteral("ASC") : QStringLiteral("DESC"), reference(field), {}});
    currentView->filter = filters;
    currentView->sort = sorts;
    currentView->verticalGroupBy = groupByField ? std::optional(reference(groupByField)) : std::nullopt;
    // Kept equal to the view's filters, because getGraphQLData passes viewFilters to filterInput
    // when the update is built next.
    viewFilters = filters;
}

// The choices are already on the shared field objects when this runs. The screen is updated before
// the request, so it does not wait for the network.
QCoro::Task<> JiraProductDiscoveryBloc::changeChoices()
{
    if (!currentView)
        co_return;
    writeChoicesIntoView();
    applyFilteringSortingAndGroupingBy();
    emitLoaded();
    // Without auto-save the choices live in the loaded tree alone and are gone once the next load
    // replaces it.
    if (!currentView->enabledAutoSave.value_or(false))
        co_return;
    qCDebug(lcModel) << "we are syncing data with web";
    if (auto input = getGraphQLData())
        co_await updateView(std::move(*input));
}

// The switch is sent in both directions, whether it turns on or off. The input also holds the
// current filters, sorting and grouping, so choices made while auto-save was off are sent along.
QCoro::Task<> JiraProductDiscoveryBloc::toggleAutoSave()
{
    if (!currentView)
        co_return;
    currentView->enabledAutoSave = !currentView->enabledAutoSave.value_or(false);
    if (auto input = getGraphQLData())
        co_await updateView(std::move(*input));
}

QCoro::Task<bool> JiraProductDiscoveryBloc::getMainData(quint64 load)
{
    const auto answer = co_await m_calls.getJiraProductDiscoveryIssues(projectId);
    if (superseded(load))
        co_return false;
    if (!readIdeas(answer))
        co_return false;
    // People and statuses of saved filters are known only now.
    readViewFilters();
    // Needs the ideas just read as well as the fields, insights, progress and rank key from
    // getConfiguration.
    configIssues();
    co_return true;
}

// Reads the lookup lists first and the ideas last. False means the load has failed; an empty list
// of issues is a success and simply gives no cards.
bool JiraProductDiscoveryBloc::readIdeas(const std::optional<ApiResponse> &answer)
{
    sortLookups = {};
    if (!answer || answer->statusCode != 200) {
        ideas.clear();
        statuses.clear();
        users.clear();
        issueTypes.clear();
        return false;
    }
    const boost::json::value body = answer->bodyValue();
    try {
        // If reading throws, the assignment does not happen and the statuses of the previous load
        // remain; the issue types below behave the same way.
        statuses = jpd_search::readMapValues<jpd_search::JPDStatus>(body, "statuses");
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "error in _statuses :" << error.what();
    }
    try {
        issueTypes = jpd_search::readMapValues<jpd_search::JPDIssueType>(body, "issueTypes");
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "error in issueTypes :" << error.what();
    }
    // The list starts with an entry that holds no user, so three users give four entries and the
    // first person is at index 1.
    users = {std::nullopt};
    try {
        for (const auto &user : jpd_search::readMapValues<jpd_search::JPDUsers>(body, "users"))
            users.append(user);
    } catch (const std::exception &) {
        users = {std::nullopt};
    }
    const boost::json::value *issues = body.is_object() ? body.get_object().if_contains("issues") : nullptr;
    if (!issues || !issues->is_array())
        return false;
    // Cleared just after the list of issues was found, so an answer without one keeps the ideas
    // fetched before.
    fetchedIdeas.clear();
    for (const boost::json::value &idea : issues->get_array()) {
        try {
            fetchedIdeas.append(jpd_search::JiraProductDiscoveryIssues::fromJson(idea));
        } catch (const std::exception &error) {
            // One unreadable idea leaves the others.
            qCWarning(lcModel) << "error in _issues :" << error.what();
        }
    }
    return true;
}

// Builds allCards for the current view from fetchedIdeas without a request, which lets changeView
// reuse it. Search, filters and sorting are not applied here; the callers do that next.
void JiraProductDiscoveryBloc::configIssues()
{
    const bool archivedView = currentView && currentView->containsArchived.value_or(false);
    const std::string archivedKey = archivedFieldKey.toStdString();
    ideas.clear();
    sortLookups = {};
    for (const auto &idea : fetchedIdeas) {
        // An idea is archived when its archive field holds anything but null. If that field's key
        // is unknown, no idea counts as archived, and a view of archived ideas stays empty.
        const boost::json::value *archived = idea.fields && !archivedKey.empty() ? idea.fields->if_contains(archivedKey) : nullptr;
        const bool isArchived = archived && !archived->is_null();
        // A view shows either the archived ideas or the others, never both.
        if (isArchived == archivedView)
            ideas.append(idea);
    }
    const std::string rank = rankField.toStdString();
    searchedCards.clear();
    for (const auto &idea : ideas) {
        const QString key = idea.key.value_or(QString());
        // The numeric id as text is the key under which insights and delivery progress refer to
        // the idea.
        const QString id = idea.id ? QString::number(*idea.id) : QString();
        JiraProductDiscoveryCard card;
        card.key = key;
        if (idea.fields && !rank.empty())
            if (const boost::json::value *value = idea.fields->if_contains(rank))
                card.rank = JsonReader::textForm(*value);
        for (const auto &entry : idea.fields.value_or(boost::json::object())) {
            const QString fieldKey = JsonReader::toQString(entry.key());
            FieldPtr field = projectField(fieldKey);
            // The kind is taken from the looked-up field, before the placeholder steps in, so an
            // unknown key is marked as nullField.
            JPDFieldWidget widget{key, kindOf(field), entry.value(), field ? field : placeholderField(fieldKey), std::nullopt};
            using Kind = jpd_fields::JiraProductDiscoveryFieldFactoryType;
            switch (widget.kind) {
            case Kind::issuetype: {
                // The fetched value is replaced by the icon address of the type with this id, or
                // by null when no type matches.
                const QString typeId = JsonReader::textForm(entry.value());
                widget.value = nullptr;
                for (const auto &type : issueTypes)
                    if (type.id == typeId)
                        widget.value = boost::json::value(type.iconUrl.value_or(QString()).toStdString());
                break;
            }
            case Kind::issuekey:
                widget.value = boost::json::value(key.toStdString());
                break;
            // The number comes from the idea's metadata, not from the field's own value. Null
            // stands for an unknown count, as opposed to 0.
            case Kind::linkedIssues:
                widget.value = idea.meta && idea.meta->issueLinks && idea.meta->issueLinks->count
                                   ? boost::json::value(*idea.meta->issueLinks->count)
                                   : boost::json::value();
                break;
            case Kind::comments:
                widget.value = idea.meta && idea.meta->comments && idea.meta->comments->count
                                   ? boost::json::value(*idea.meta->comments->count)
                                   : boost::json::value();
                break;
            case Kind::insights: {
                qint64 count = 0;
                // The id is the part between the first and second slash: a container "a/10042/b"
                // belongs to idea 10042.
                for (const auto &insight : insights)
                    if (insight.container.value_or(QString()).section(QLatin1Char('/'), 1, 1) == id)
                        ++count;
                widget.value = count;
                break;
            }
            case Kind::deliveryProgress:
            case Kind::deliveryStatus:
                if (deliveryProgress) {
                    boost::json::array numbers;
                    for (double number : deliveryProgress->value(id))
                        numbers.push_back(number);
                    // contains() separates an idea without an entry, which gets null, from one
                    // whose list of numbers is empty.
                    widget.value = deliveryProgress->contains(id) ? boost::json::value(std::move(numbers)) : boost::json::value();
                }
                break;
            default:
                break;
            }
            card.fields.append(std::move(widget));
        }
        // Fields the view does not show come first, then the view's in its order.
        std::stable_sort(card.fields.begin(), card.fields.end(), [this](const JPDFieldWidget &a, const JPDFieldWidget &b) {
            // indexOf gives -1 for a field outside the view. With a view of summary and status,
            // the fetched order status, votes, summary becomes votes (-1), summary (0), status
            // (1).
            return viewFields.indexOf(a.field) < viewFields.indexOf(b.field);
        });
        searchedCards.append(std::move(card));
    }
    // allCards stays as the full set for this view; the other two lists are narrowed from it
    // later.
    allCards = searchedCards;
    cards = searchedCards;
}

// Derives the visible lists in a fixed order: search, filter, sort, group. It starts from allCards
// each time, so clearing a search or a filter brings the cards back.
void JiraProductDiscoveryBloc::applyFilteringSortingAndGroupingBy()
{
    QList<JiraProductDiscoveryCard> shown;
    const QString text = searchText.trimmed();
    for (const JiraProductDiscoveryCard &card : allCards)
        if (text.isEmpty() || card.key.contains(text, Qt::CaseInsensitive) || card.summary().contains(text, Qt::CaseInsensitive))
            shown.append(card);
    searchedCards = shown;
    // The current day comes from the injected clock and is the date in local time, unlike the UTC
    // timestamp sent with an update.
    if (!filterFields.isEmpty())
        shown = FilterFunctionality::filterFieldsFunc(shown, filterFields, QDateTime::fromMSecsSinceEpoch(m_services.clock.nowMs()).date());
    // Explicit sort fields win. Rank order is applied just when the view has no sorting, no filter
    // and no grouping.
    if (!sortFields.isEmpty())
        SortFunctionality::sortCardsFunc(shown, sortFields, {plays, statuses, users, ideas, &sortLookups});
    else if (filterFields.isEmpty() && !groupByField)
        SortFunctionality::sortByRank(shown);
    cards = shown;
    // Lanes are built from the filtered and sorted cards. Without grouping the list is emptied, so
    // no lanes of an earlier view remain.
    swimlanes = groupByField ? GroupByFunctionality::groupByFunc(cards, *groupByField,
                                                                 {statuses, users, insights, ideas, laneColor})
                             : QList<GroupByContainer>();
}

QCoro::Task<> JiraProductDiscoveryBloc::changeView(ChangeView event)
{
    // An unknown id changes nothing, and a load under way is left to finish.
    ViewPtr view = findView(event.viewId);
    if (!view)
        co_return;
    // A load still under way would put back its own view.
    ++m_load;
    currentView = view;
    // Must run before configIssues, which orders the card fields by the viewFields set here.
    configView();
    configIssues();
    applyFilteringSortingAndGroupingBy();
    emitLoaded();
    // Stored after the screen has changed; the next load of this project reads the id back to
    // reopen the view.
    co_await m_services.preferences.setJpdSelectedView(projectId, event.viewId);
}

void JiraProductDiscoveryBloc::search(const SearchForIdea &event)
{
    // The text is kept and applied again by later view changes and loads until another search
    // replaces it.
    searchText = event.text;
    applyFilteringSortingAndGroupingBy();
    emitLoaded();
}

void JiraProductDiscoveryBloc::emitLoaded(bool refreshing)
{
    // The revision rises with each call, so two loaded states differ even when their cards are the
    // same.
    emit(JiraProductDiscoveryLoadedState{cards, swimlanes, viewName, viewEmoji, loadingIdea, refreshing, ++m_revision});
}

void JiraProductDiscoveryBloc::fail()
{
    // Clears the loading mark, so the next loaded state does not show an idea as still loading.
    loadingIdea.reset();
    emit(JiraProductDiscoveryFailed{loadFailedMessage});
}
