/*
 * Stands between the list's bloc and its QML view: bloc states become table models, maps and
 * signals, and taps become bloc events. Each state enters through react(), which fills the models,
 * renews the cached maps in updateViews() and then shows any message the state carries. A tapped
 * cell starts an edit or a date pick, held here as copies of issue and field until it is sent or
 * dropped. Lists go to the view in the order of the state or of the held edit, so a tapped row
 * comes back as a plain index into the same list. Services must be set before start(), which makes
 * the bloc that the event-sending methods need.
 */
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_list_adapter.h"

#include "app_util/status_colors.h"
#include "app_util/transition_picker.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/common/site_helpers.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_bloc.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/bottom_sheets/sheet_rows.h"
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_services.h"
#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/project_mode_view_screen/project_screens.h"

#include <QDateTime>
#include <QQmlEngine>

#include <algorithm>

using namespace cloud_list;

using namespace model;

namespace {

// The pause between a tap on an avatar and the reload it asks for; the toggle itself is sent at
// once.
constexpr qint64 avatarReloadMs = 300;
// The days a date cell's picker offers.
const QDate firstPickableDay(2000, 1, 1);
// The last day of both pickers, the one for cells and the one for filters.
const QDate lastPickableDay(2030, 1, 1);
// Filters reach further back than cells. The range binds days chosen in the picker; a date typed
// into a filter field goes straight to setFilterDate, which asks only that it reads as a date.
const QDate firstFilterDay(1993, 1, 1);

// Months count from 1, as QDate counts them and as pickDate expects them back: 5 March 2024
// becomes [2024, 3, 5]. JavaScript's own Date counts months from 0.
QVariantList dayParts(QDate day)
{
    return {day.year(), day.month(), day.day()};
}

// One row per option, none left out, so that a row's position is the index toggleFilterOption
// expects. A list that is absent gives no rows, like an empty one, and an empty `icon` function
// leaves the icon text empty.
template<typename Option>
QVariantList optionRows(const std::optional<QList<Option>> &options, const std::function<QString(const Option &)> &icon)
{
    QVariantList rows;
    for (const Option &option : options.value_or(QList<Option>{}))
        rows << QVariantMap{{QStringLiteral("name"), option.displayName.value_or(QString())},
                            {QStringLiteral("icon"), icon ? icon(option) : QString()},
                            {QStringLiteral("selected"), option.isSelected}};
    return rows;
}

QVariantList fieldRows(const QList<JiraProjectField> &fields)
{
    QVariantList rows;
    for (const JiraProjectField &field : fields)
        rows << QVariantMap{{QStringLiteral("fieldId"), field.fieldId.value_or(QString())},
                            {QStringLiteral("name"), field.name.value_or(QString())},
                            {QStringLiteral("selected"), field.isSelected}};
    return rows;
}

// Gives nothing for text that is no real day, such as an empty string or 2024-02-30, so callers
// can tell a bad date from a good one.
std::optional<QDateTime> dayOf(const QString &day)
{
    const QDate date = QDate::fromString(day, Qt::ISODate);
    // The picked day as a local midnight: stored and written as that day.
    return date.isValid() ? std::optional(date.startOfDay()) : std::nullopt;
}

// openFilterDatePicker reads this text back through dayOf, so it has to stay an ISO day; in
// another format the filter's picker would open on today instead of the held date.
QString dayText(const std::optional<QDateTime> &date)
{
    return date ? filter_jql::formatDate(*date) : QString();
}

} // namespace

// What an open edit sheet works on. Issue and field are copies taken at the tap, because a reload
// may replace the model's rows while the sheet is still open. Of the offers, only the one that
// `sheet` names is filled.
struct CloudIssueListAdapter::Edit
{
    // One of summary, assignee, priority, select, checkbox or labels, as the cell's tap names it.
    // It decides which members below are filled in tapCell, listed in showEditSheet and sent in
    // editDone.
    QString sheet;
    JiraIssue issue;
    JiraField field;
    // The summary as the sheet opens with it. What the person types is not kept here; it arrives
    // as the argument of editDone.
    QString text;
    sheet_rows::Offer<FilterUser> users;
    sheet_rows::Offer<FilterPriority> priorities;
    // Shared by two sheets: a select marks its one option through `chosen`, a checkbox sheet marks
    // each option through its own isSelected.
    sheet_rows::Offer<FieldOption> options;
    sheet_rows::Offer<FilterLabel> labels;
    // The labels the field held at the tap, kept beside the offer because labelsToSet needs both
    // the old names and the ticks.
    QStringList issueLabels;
};

// Made this way, the adapter has no services yet; componentComplete fetches them from the scope of
// the QML engine. Until then the getters that look at the services or the bloc have to cope with
// null.
CloudIssueListAdapter::CloudIssueListAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_rows(new CloudIssueTableModel(this))
{
}

// Only the address is kept, so `services` must outlive the adapter. componentComplete leaves these
// services in place when the object has no QML engine, and replaces them with the scope's when it
// has one.
CloudIssueListAdapter::CloudIssueListAdapter(CloudIssueListServices &services, QObject *parent)
    : CloudIssueListAdapter(parent)
{
    m_services = &services;
}

// Defined here, where Edit is a complete type, because the held edit is deleted through its unique
// pointer.
CloudIssueListAdapter::~CloudIssueListAdapter() = default;

void CloudIssueListAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<CloudIssueListServices>().get();
    start();
}

// Uses m_services without a test, so one of the two ways of setting it must have come first. The
// bloc takes its own services from there.
void CloudIssueListAdapter::start()
{
    m_bloc = makeBloc<CloudIssueListProjectViewModeBloc>(CloudIssueListProjectViewModeBloc::Services{
        m_services->api, m_services->preferences, m_services->showErrorToast});
    // The rows and groups follow each state before the view hears of it.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &CloudIssueListAdapter::react);
    follow(*m_bloc, [](const CloudIssueListProjectViewModeState &state) {
        if (const auto *failed = std::get_if<CloudIssueListProjectViewModeFailed>(&state))
            return StateView{QStringLiteral("Failed"), {{QStringLiteral("message"), failed->message}}};
        // Every loaded state is a new view: the rows, the toolbar and the sheets read it again.
        if (const auto *loaded = std::get_if<CloudIssueListProjectViewModeLoaded>(&state))
            return StateView{QStringLiteral("Loaded"), {{QStringLiteral("revision"), loaded->revision},
                                                        {QStringLiteral("isLoading"), loaded->isLoading}}};
        // Any state that is neither failed nor loaded reaches the view under this name, with no
        // values.
        return StateView{QStringLiteral("Initial"), {}};
    });
    // tablet() asks the navigator on each call and keeps nothing, so the view has to be told when
    // the window's size may have changed the answer.
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &CloudIssueListAdapter::layoutChanged);
    // Sent last, once react and the view both listen, so that no state of the first load is
    // missed.
    m_bloc->add(GetIssueList{.project = project()});
}

Project CloudIssueListAdapter::project() const
{
    return project_screens::tabProject(m_projectArgument);
}

// Null before start() and in every state other than loaded, which is why callers test it first.
// The pointer reaches into the bloc's current state: read it again after anything that can change
// that state, and copy what has to live longer.
const CloudIssueListProjectViewModeLoaded *CloudIssueListAdapter::loaded() const
{
    return m_bloc ? std::get_if<CloudIssueListProjectViewModeLoaded>(&m_bloc->state()) : nullptr;
}

bool CloudIssueListAdapter::tablet() const
{
    return m_services && m_services->navigator.isDesktopOrTablet();
}

// Runs for each bloc state. The order matters: models first, then the cached maps that list those
// models, then the dialogs, so that a message never appears over rows of the state before.
void CloudIssueListAdapter::react()
{
    const auto *state = loaded();
    if (!state) {
        // Empties the table. The group models are kept but no longer listed, since buildGroups
        // gives no groups without a loaded state.
        m_rows->show({}, {}, std::nullopt);
        updateViews();
        return;
    }
    // The selected fields, in the order the state holds them, are the columns of the table and of
    // every group alike.
    QList<JiraProjectField> columns;
    for (const JiraProjectField &field : state->fields)
        if (field.isSelected)
            columns << field;
    m_rows->show(state->issues.edges, columns, state->updatingIssue);
    // Group sections keep their models while the groups stay the same.
    const qsizetype groupCount = state->groupedIssues ? state->groupedIssues->size() : 0;
    // Models belong to groups by position, not by title. Going from 5 groups to 3 drops the last
    // two models, and going from 2 to 4 appends two. deleteLater is needed because the view may
    // still hold a dropped model until groupsChanged reaches it.
    while (m_groupModels.size() > groupCount)
        m_groupModels.takeLast()->deleteLater();
    while (m_groupModels.size() < groupCount)
        m_groupModels << new CloudIssueTableModel(this);
    for (qsizetype i = 0; i < groupCount; ++i)
        m_groupModels.at(i)->show(state->groupedIssues->at(i).second, columns, std::nullopt);
    // Lowered before updateViews, which reads it for canCreate; the other way round the create
    // button would stay off until the next change. A state that is still loading leaves it raised.
    if (m_createSent && !state->isLoading)
        m_createSent = false;
    updateViews();

    // Each state that carries a message shows it once; the reload that ends an
    // edit made in a sheet closes that sheet instead.
    if ((!state->message && !state->failure) || state->revision == m_seenRevision)
        return;
    // Noted before any dialog opens, so the same revision coming by again shows nothing a second
    // time.
    m_seenRevision = state->revision;
    // Worked out once and kept, because m_edit is dropped just below while the answer is needed
    // again further down.
    const bool editEnded = m_edit && !state->isLoading;
    // The message can be read without a test here: the early return leaves at least one of message
    // and failure set, and failure is asked first. Any other message, such as one about a refused
    // write, keeps the sheet open with its choices.
    if (editEnded && (state->failure || *state->message == CloudIssueListProjectViewModeBloc::refreshedMessage)) {
        // Dropped first, so that showEditSheet publishes an empty sheet and whoever hears
        // editFinished already finds it empty.
        m_edit.reset();
        showEditSheet();
        Q_EMIT editFinished();
    }
    if (state->failure) {
        // The rows are those held before the reload: say so, and offer it again.
        const QString text = state->message ? *state->message + QLatin1Char('\n') + *state->failure : *state->failure;
        run(m_services->dialogs.alertDialog(QStringLiteral("The list could not be loaded"), text,
                                            DialogButtons{QStringLiteral("cancel"), QStringLiteral("retry")}),
            [this](Dialogs::Answer answer) {
                if (answer == Dialogs::Answer::Submitted)
                    refresh();
            });
        // The text above already holds the state's message together with the failure, so the plain
        // alert below would only repeat it.
        return;
    }
    // The closing sheet is the answer to the person's edit. The same message with no edit open, as
    // after a return from an issue, does get its alert.
    if (editEnded && *state->message == CloudIssueListProjectViewModeBloc::refreshedMessage)
        return;
    const QString title = *state->message == CloudIssueListProjectViewModeBloc::createdMessage ? QStringLiteral("Success")
                                                                                                 : QString();
    run(m_services->dialogs.alertDialog(title, *state->message, DialogButtons{QString(), QStringLiteral("Okay")}),
        [](Dialogs::Answer) {});
}

// An empty name means nothing is loaded. Grouping is asked first, so a grouped list without any
// group is still "groups" and not "empty".
QString CloudIssueListAdapter::body() const
{
    const auto *state = loaded();
    if (!state)
        return {};
    if (state->groupedIssues)
        return QStringLiteral("groups");
    return state->issues.edges.isEmpty() ? QStringLiteral("empty") : QStringLiteral("rows");
}

// Builds every cached map afresh and signals only those that differ from the held one, so a state
// that changes one filter does not make the view rebuild its other lists. Anything besides the
// state that feeds a map, such as the field search or the chosen create type, must call this
// itself.
void CloudIssueListAdapter::updateViews()
{
    const auto renew = [this](auto &held, auto fresh, void (CloudIssueListAdapter::*told)()) {
        if (held == fresh)
            return;
        // Replaced before the signal, since whoever hears it reads the new value at once.
        held = std::move(fresh);
        Q_EMIT(this->*told)();
    };
    renew(m_views.groups, buildGroups(), &CloudIssueListAdapter::groupsChanged);
    renew(m_views.recentUsers, buildRecentUsers(), &CloudIssueListAdapter::recentUsersChanged);
    renew(m_views.fieldGroups, buildFieldGroups(), &CloudIssueListAdapter::fieldSheetChanged);
    renew(m_views.groupRows, buildGroupRows(), &CloudIssueListAdapter::groupRowsChanged);
    renew(m_views.filters, buildFilters(), &CloudIssueListAdapter::filtersChanged);
    renew(m_views.quickCreate, buildQuickCreate(), &CloudIssueListAdapter::quickCreateChanged);
}

// A group's map holds its title and a pointer to its model. New rows in the same groups therefore
// leave this list equal and send no groupsChanged; the models tell of their rows themselves. The
// second bound covers a call made before react has matched the models to the groups.
QVariantList CloudIssueListAdapter::buildGroups() const
{
    const auto *state = loaded();
    QVariantList groups;
    if (!state || !state->groupedIssues)
        return groups;
    for (qsizetype i = 0; i < state->groupedIssues->size() && i < m_groupModels.size(); ++i)
        groups << QVariantMap{{QStringLiteral("title"), state->groupedIssues->at(i).first},
                              {QStringLiteral("rows"), QVariant::fromValue(m_groupModels.at(i))}};
    return groups;
}

// Keeps the order of the recent users, because tapAvatar finds its user by position. The ring
// comes from comparing each user with the filter's assignees.
QVariantList CloudIssueListAdapter::buildRecentUsers() const
{
    const auto *state = loaded();
    QVariantList users;
    if (!state)
        return users;
    for (const FilterUser &user : state->filterData.recentlyUsedUsers.value_or(QList<FilterUser>{}))
        users << QVariantMap{{QStringLiteral("name"), user.displayName.value_or(QString())},
                             {QStringLiteral("picture"), SiteHelpers::getImageUrl(user.picture)},
                             {QStringLiteral("ringed"), sheet_rows::ringed(user, state->filterData.assignees)}};
    return users;
}

int CloudIssueListAdapter::shownFieldCount() const
{
    const auto *state = loaded();
    return state ? int(std::count_if(state->fields.begin(), state->fields.end(),
                                     [](const JiraProjectField &f) { return f.isSelected; }))
                 : 0;
}

bool CloudIssueListAdapter::filtersActive() const
{
    const auto *state = loaded();
    return state && CheckFilters::isFilterDataActive(state->filterData);
}

QString CloudIssueListAdapter::groupLabel() const
{
    const auto *state = loaded();
    return state && state->groupByField ? state->groupByField->name.value_or(QString()) : QStringLiteral("Group by");
}

// Tells whether a group field is chosen, whereas body() asks whether the grouped issues are there.
// The two are asked for by separate events, from selectGroup and groupSheetClosed, so they need
// not change together.
bool CloudIssueListAdapter::grouped() const
{
    const auto *state = loaded();
    return state && state->groupByField;
}

bool CloudIssueListAdapter::busy() const
{
    const auto *state = loaded();
    return state && state->isLoading;
}

// Depends on the search text as well as on the state. moveField must split the fields with the
// same text, or its positions would mean other rows.
QVariantMap CloudIssueListAdapter::buildFieldGroups() const
{
    const auto *state = loaded();
    if (!state)
        return {};
    const sheet_rows::FieldGroups groups = sheet_rows::fieldGroups(state->fields, m_fieldSearch);
    return {{QStringLiteral("shown"), fieldRows(groups.shown)},
            {QStringLiteral("available"), fieldRows(groups.available)},
            {QStringLiteral("shownCount"), int(groups.shownCount)},
            {QStringLiteral("availableCount"), int(groups.availableCount)}};
}

// The choices are fixed, but selectGroup looks the id up among the state's fields, so tapping one
// the project does not have sends nothing.
QVariantList CloudIssueListAdapter::buildGroupRows() const
{
    const auto *state = loaded();
    QVariantList rows;
    if (!state)
        return rows;
    // Each with its leading mark: a glyph's name, or "priority" for the ringed chevron.
    struct Choice
    {
        const char *title;
        const char *id;
        const char *mark;
    };
    const Choice choices[] = {{"Status", "status", "arrowCircleRight"},
                              {"Assignee", "assignee", "alternateEmail"},
                              {"Priority", "priority", "priority"}};
    for (const auto &[title, id, mark] : choices)
        rows << QVariantMap{{QStringLiteral("title"), QString::fromLatin1(title)},
                            {QStringLiteral("fieldId"), QString::fromLatin1(id)},
                            {QStringLiteral("mark"), QString::fromLatin1(mark)},
                            {QStringLiteral("checked"), state->groupByField && state->groupByField->fieldId == id}};
    return rows;
}

// The keys double as arguments: toggleFilterOption, toggleFilterFlag, setFilterDate,
// clearFilterDate and openFilterDatePicker take these same names. Renaming a key here means
// renaming it there too. An unset flag reads as false and an unset date as empty text.
QVariantMap CloudIssueListAdapter::buildFilters() const
{
    const auto *state = loaded();
    if (!state)
        return {};
    const FilterData &f = state->filterData;
    const QString base = m_services->baseUrl();
    // Declared as std::function because optionRows deduces its option type from this argument too,
    // which a bare lambda would not allow.
    const std::function<QString(const FilterUser &)> picture = [](const FilterUser &u) {
        return SiteHelpers::getImageUrl(u.picture);
    };
    const std::function<QString(const FilterPriority &)> priorityIcon = [](const FilterPriority &p) {
        return SiteHelpers::getImageUrl(p.iconUrl);
    };
    // An avatar given as a path on the site gets the site's base in front: "/a.png" becomes the
    // base followed by "/a.png". One that does not begin with a slash is passed on as it is.
    const std::function<QString(const FilterIssueType &)> typeIcon = [base](const FilterIssueType &t) {
        const QString avatar = t.avatar.value_or(QString());
        return SiteHelpers::getImageUrl(avatar.startsWith(u'/') ? base + avatar : avatar);
    };
    return {{QStringLiteral("assignedToMe"), f.assignedToMe.value_or(false)},
            {QStringLiteral("dueThisWeek"), f.dueThisWeek.value_or(false)},
            {QStringLiteral("doneItems"), f.doneItems.value_or(false)},
            {QStringLiteral("dateRangeStart"), dayText(f.dateRangeStart)},
            {QStringLiteral("dateRangeEnd"), dayText(f.dateRangeEnd)},
            {QStringLiteral("createdFrom"), dayText(f.createdFrom)},
            {QStringLiteral("createdTo"), dayText(f.createdTo)},
            {QStringLiteral("updatedFrom"), dayText(f.updatedFrom)},
            {QStringLiteral("updatedTo"), dayText(f.updatedTo)},
            {QStringLiteral("assignees"), optionRows(f.assignees, picture)},
            {QStringLiteral("reporters"), optionRows(f.reporters, picture)},
            {QStringLiteral("labels"), optionRows<FilterLabel>(f.labels, {})},
            {QStringLiteral("priorities"), optionRows(f.priorities, priorityIcon)},
            {QStringLiteral("statuses"), optionRows<FilterStatus>(f.statuses, {})},
            // Status chips in the colours of a status without a category, whatever their own.
            {QStringLiteral("statusBackground"), colorKeyName(StatusColors::backgroundKey(-1))},
            {QStringLiteral("statusForeground"), colorKeyName(StatusColors::foregroundKey(-1))},
            {QStringLiteral("issueTypes"), optionRows(f.issueTypes, typeIcon)}};
}

// The chosen type is clamped to the list: with 3 types and m_createType 4 it is 2, and with no
// types it is -1. createIssue clamps in the same way, so the type sent is the one shown.
QVariantMap CloudIssueListAdapter::buildQuickCreate() const
{
    const auto *state = loaded();
    QVariantList types;
    if (state) {
        const QString base = m_services->baseUrl();
        for (const FilterIssueType &type : state->filterData.issueTypes.value_or(QList<FilterIssueType>{})) {
            const QString avatar = type.avatar.value_or(QString());
            types << QVariantMap{{QStringLiteral("name"), type.displayName.value_or(QString())},
                                 {QStringLiteral("icon"),
                                  SiteHelpers::getImageUrl(avatar.startsWith(u'/') ? base + avatar : avatar)}};
        }
    }
    return {{QStringLiteral("types"), types},
            {QStringLiteral("chosen"), types.isEmpty() ? -1 : std::min(m_createType, int(types.size()) - 1)},
            {QStringLiteral("canCreate"), state && !state->isLoading && !m_createSent}};
}

// Every later load goes through here, so that callers name only what is special about theirs and
// none can forget the project.
void CloudIssueListAdapter::reload(GetIssueList event)
{
    event.project = project();
    m_bloc->add(std::move(event));
}

void CloudIssueListAdapter::refresh()
{
    reload({});
}

// An index outside the current list is ignored, as the list may have changed since it was drawn.
void CloudIssueListAdapter::tapAvatar(int index)
{
    const auto *state = loaded();
    const QList<FilterUser> recent = state ? state->filterData.recentlyUsedUsers.value_or(QList<FilterUser>{})
                                           : QList<FilterUser>{};
    if (index < 0 || index >= recent.size())
        return;
    UpdateFilterData toggle;
    toggle.assignee = recent.at(index);
    toggle.recentUser = recent.at(index);
    m_bloc->add(toggle);
    // Each tap reloads on its own, on the screen's clock.
    m_avatarReloads.remove_if([](const ScheduledCall &call) { return !call.isPending(); });
    // Three quick taps give three toggles and three pending reloads. Calls that are no longer
    // pending are dropped just above, so the list does not grow with every tap.
    m_avatarReloads.push_back(m_services->clock.schedule(avatarReloadMs, this, [this] {
        reload({.saveFilters = true});
    }));
}

void CloudIssueListAdapter::search(const QString &text)
{
    m_bloc->add(SearchIssues{text});
}

// Narrows only the sheet's rows and sends no event. As no state follows, the maps have to be
// renewed here.
void CloudIssueListAdapter::fieldSearch(const QString &text)
{
    m_fieldSearch = text;
    updateViews();
}

// Changes the selection alone; the issues are asked for again when the sheet closes. An id the
// state does not know is ignored.
void CloudIssueListAdapter::toggleField(const QString &fieldId)
{
    const auto *state = loaded();
    if (const auto field = state ? sheet_rows::projectField(state->fields, fieldId) : std::nullopt)
        m_bloc->add(ToggleFieldSelection{*field});
}

// Both positions count within the shown fields under the current search, which is the list the
// person drags in.
void CloudIssueListAdapter::moveField(int from, int to)
{
    const auto *state = loaded();
    if (!state || from == to)
        return;
    const sheet_rows::FieldGroups groups = sheet_rows::fieldGroups(state->fields, m_fieldSearch);
    m_bloc->add(ReorderFields{sheet_rows::moved(groups.shown, from, to)});
}

// Clears the search, then reloads with the ids of all selected fields in their order, whether or
// not anything was changed in the sheet.
void CloudIssueListAdapter::fieldsSheetClosed()
{
    m_fieldSearch.clear();
    const auto *state = loaded();
    QStringList ids;
    if (state)
        for (const JiraProjectField &field : state->fields)
            if (field.isSelected)
                ids << field.fieldId.value_or(QString());
    reload({.fieldIds = ids});
}

void CloudIssueListAdapter::selectGroup(const QString &fieldId)
{
    const auto *state = loaded();
    if (const auto field = state ? sheet_rows::projectField(state->fields, fieldId) : std::nullopt)
        m_bloc->add(SelectGroupByField{*field});
}

// Choosing a row only marks the field; grouping is asked for once, here, however many rows were
// tapped before.
void CloudIssueListAdapter::groupSheetClosed()
{
    m_bloc->add(GroupIssues{});
}

// `list` is a key of buildFilters and `index` a row of that list. The event carries just the
// tapped option; its new tick comes back with the next state.
void CloudIssueListAdapter::toggleFilterOption(const QString &list, int index)
{
    const auto *state = loaded();
    if (!state || index < 0)
        return;
    const FilterData &f = state->filterData;
    UpdateFilterData change;
    // Generic because each list has its own option type. It also guards against a list that is
    // absent or shorter than the index.
    const auto pick = [index](const auto &options, auto &into) {
        if (options && index < options->size())
            into = options->at(index);
    };
    if (list == u"assignees")
        pick(f.assignees, change.assignee);
    else if (list == u"reporters")
        pick(f.reporters, change.reporter);
    else if (list == u"labels")
        pick(f.labels, change.label);
    else if (list == u"priorities")
        pick(f.priorities, change.priority);
    else if (list == u"statuses")
        pick(f.statuses, change.status);
    else if (list == u"issueTypes")
        pick(f.issueTypes, change.issueType);
    else
        return;
    m_bloc->add(change);
}

// Sends the opposite of what the state holds. An unset flag counts as false, so the first tap
// sends true.
void CloudIssueListAdapter::toggleFilterFlag(const QString &flag)
{
    const auto *state = loaded();
    if (!state)
        return;
    const FilterData &f = state->filterData;
    UpdateFilterData change;
    if (flag == u"assignedToMe")
        change.changes.assignedToMe = !f.assignedToMe.value_or(false);
    else if (flag == u"dueThisWeek")
        change.changes.dueThisWeek = !f.dueThisWeek.value_or(false);
    else if (flag == u"doneItems")
        change.changes.doneItems = !f.doneItems.value_or(false);
    else
        return;
    m_bloc->add(change);
}

// Takes both typed text and the text pickDate makes from a chosen day, so the two end as the same
// local midnight.
void CloudIssueListAdapter::setFilterDate(const QString &date, const QString &day)
{
    if (day.trimmed().isEmpty()) {
        // An emptied field holds no date.
        clearFilterDate(date);
        return;
    }
    const auto picked = dayOf(day.trimmed());
    if (!picked) {
        // The field shows the date the filter holds again, and the person hears why.
        m_services->showErrorToast(QStringLiteral("\"%1\" is not a date: type it as yyyy-MM-dd").arg(day));
        // Sent directly because the filter itself did not change: updateViews would find equal
        // maps and stay silent, and the field would keep the bad text.
        Q_EMIT filtersChanged();
        return;
    }
    UpdateFilterData change;
    auto &c = change.changes;
    if (date == u"dateRangeStart")
        c.dateRangeStart = picked;
    else if (date == u"dateRangeEnd")
        c.dateRangeEnd = picked;
    else if (date == u"createdFrom")
        c.createdFrom = picked;
    else if (date == u"createdTo")
        c.createdTo = picked;
    else if (date == u"updatedFrom")
        c.updatedFrom = picked;
    else if (date == u"updatedTo")
        c.updatedTo = picked;
    else
        return;
    m_bloc->add(change);
}

// Clearing needs flags of its own. setFilterDate sends one date and leaves the other five unset,
// so an unset date has to mean "leave as it is" and cannot also mean "clear".
void CloudIssueListAdapter::clearFilterDate(const QString &date)
{
    UpdateFilterData change;
    auto &c = change.changes;
    c.clearDateRangeStart = date == u"dateRangeStart";
    c.clearDateRangeEnd = date == u"dateRangeEnd";
    c.clearCreatedFrom = date == u"createdFrom";
    c.clearCreatedTo = date == u"createdTo";
    c.clearUpdatedFrom = date == u"updatedFrom";
    c.clearUpdatedTo = date == u"updatedTo";
    m_bloc->add(change);
}

void CloudIssueListAdapter::clearFilters()
{
    UpdateFilterData change;
    change.changes.clearFilters = true;
    m_bloc->add(change);
}

// The changes made in the sheet ask for no reload themselves; this one covers them all.
void CloudIssueListAdapter::filtersSheetClosed()
{
    reload({.saveFilters = true});
}

// The shared way back to the list after the details screen, the card actions or a transition. The
// issue goes along so that the load knows which one may have changed.
void CloudIssueListAdapter::afterReturn(const JiraIssue &issue)
{
    reload({.showCurrentData = true, .updatingIssue = issue});
}

void CloudIssueListAdapter::openIssue(CloudIssueTableModel *model, int row)
{
    const JiraIssue *issue = model ? model->issueAt(row) : nullptr;
    if (!issue)
        return;
    // A copy, since the pointer leads into the model and a reload may replace its rows before the
    // screen returns. What the screen returns is not looked at: the list reloads either way.
    const JiraIssue opened = *issue;
    run(m_services->navigator.pushForResult(issueDetailsScreen,
                                            {{QStringLiteral("issueKey"), list_view_rules::issueKey(opened)}}),
        [this, opened](const QVariant &) { afterReturn(opened); });
}

// Does nothing where the service offers no card actions, or while the row is marked as updating.
// An issue is found only through a model, so the model can be used in the same test.
void CloudIssueListAdapter::cardActions(CloudIssueTableModel *model, int row)
{
    const JiraIssue *issue = model ? model->issueAt(row) : nullptr;
    if (!issue || !m_services->cardActions || model->data(model->index(row, 0), CloudIssueTableModel::UpdatingRole).toBool())
        return;
    const JiraIssue acted = *issue;
    run(m_services->cardActions(list_view_rules::issueKey(acted)), [this, acted] { afterReturn(acted); });
}

// The cell's own tap name decides what opens. A transition and a date go their own ways and return
// early; the other kinds fill an Edit and open the sheet. A name not listed here does nothing.
void CloudIssueListAdapter::tapCell(CloudIssueTableModel *model, int row, const QString &fieldId)
{
    const auto *state = loaded();
    const JiraIssue *issue = model ? model->issueAt(row) : nullptr;
    const JiraField *field = model ? model->fieldAt(row, fieldId) : nullptr;
    if (!state || !issue || !field)
        return;
    const QString tap = cell_view::cellFor(*field).tap;
    if (tap == u"transition") {
        const JiraIssue moved = *issue;
        TransitionTarget target{.issueId = moved.issueId,
                                .issueKey = list_view_rules::issueKey(moved),
                                .projectTypeKey = project().projectTypeKey.value_or(QString())};
        // Without a result there was no move, so the list is left alone.
        run(m_services->transition(target), [this, moved](const std::optional<QVariantMap> &result) {
            if (result)
                afterReturn(moved);
        });
        return;
    }
    // Filled completely before it replaces m_edit, so a tap that leads nowhere leaves the held
    // edit untouched.
    auto edit = std::make_unique<Edit>();
    edit->sheet = tap;
    edit->issue = *issue;
    edit->field = *field;
    if (tap == u"summary") {
        // The value can be of several kinds; one that is not text opens the sheet empty.
        const QString *text = std::get_if<QString>(&field->value);
        edit->text = text ? *text : QString();
    } else if (tap == u"assignee") {
        edit->users = sheet_rows::assigneeOffer(state->filterData.assignees, *issue);
    } else if (tap == u"priority") {
        edit->priorities = sheet_rows::priorityOffer(state->filterData.priorities, *issue);
    } else if (tap == u"select") {
        edit->options = sheet_rows::selectOffer(state->fields, *field);
    } else if (tap == u"checkbox") {
        edit->options = sheet_rows::checkboxOffer(state->fields, *field);
    } else if (tap == u"labels") {
        edit->labels = sheet_rows::labelsOffer(state->filterData.labels, *issue);
        if (const auto *names = std::get_if<QStringList>(&field->value))
            edit->issueLabels = *names;
    } else if (tap == u"date") {
        // The picker opens on the field's day, or on today when it holds none that reads.
        const QDate held = cell_view::dayOf(*field);
        // Today comes from the services' clock, like the timed reloads, and is the day in the
        // local zone.
        const QDate today = QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).date();
        // The empty filter name marks this pick as a cell's; pickDate tells the two kinds apart by
        // it.
        m_datePick = DatePick{*issue, *field, QString(), held.isValid() ? held : today, firstPickableDay, lastPickableDay};
        Q_EMIT datePickerChanged();
        return;
    } else {
        return;
    }
    m_edit = std::move(edit);
    showEditSheet();
}

// Publishes the held edit as one map and must be called after each change to it. With no edit the
// map is empty. Rows keep the offer's order, so chooseEditRow can take a row's position as its
// index.
void CloudIssueListAdapter::showEditSheet()
{
    if (!m_edit) {
        m_editSheet.clear();
        Q_EMIT editSheetChanged();
        return;
    }
    const Edit &e = *m_edit;
    QVariantList rows;
    // `marked` serves both kinds of sheet. With one choice it compares positions, so a chosen
    // index of 1 among three gives false, true, false and -1 marks none; with ticks it is the
    // option's own.
    const auto add = [&rows](const QString &label, const QString &icon, bool marked) {
        rows << QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("icon"), icon},
                            {QStringLiteral("marked"), marked}};
    };
    if (e.sheet == u"assignee")
        for (qsizetype i = 0; i < e.users.options.size(); ++i)
            add(e.users.options.at(i).displayName.value_or(QString()),
                SiteHelpers::getImageUrl(e.users.options.at(i).picture), i == e.users.chosen);
    else if (e.sheet == u"priority")
        for (qsizetype i = 0; i < e.priorities.options.size(); ++i)
            add(e.priorities.options.at(i).displayName.value_or(QString()),
                SiteHelpers::getImageUrl(e.priorities.options.at(i).iconUrl), i == e.priorities.chosen);
    else if (e.sheet == u"select")
        for (qsizetype i = 0; i < e.options.options.size(); ++i)
            add(e.options.options.at(i).value, QString(), i == e.options.chosen);
    else if (e.sheet == u"checkbox")
        for (const FieldOption &option : e.options.options)
            add(option.value, QString(), option.isSelected);
    else if (e.sheet == u"labels")
        for (const FilterLabel &label : e.labels.options)
            add(label.displayName.value_or(QString()), QString(), label.isSelected);
    m_editSheet = {{QStringLiteral("sheet"), e.sheet},
                   {QStringLiteral("title"), e.field.name.value_or(QString())},
                   {QStringLiteral("text"), e.text},
                   {QStringLiteral("rows"), rows}};
    Q_EMIT editSheetChanged();
}

// True stands for Options and false for Labels, so QML can ask without knowing the enum.
ChipFit CloudIssueListAdapter::cardChips(bool options, int count, qreal width, bool inGroup, bool firstField) const
{
    return chip_fit::phone(options ? chip_fit::Values::Options : chip_fit::Values::Labels, count, width, inGroup, firstField);
}

// An assignee is written as soon as it is tapped. The other sheets only change the held edit, and
// nothing is sent until editDone.
void CloudIssueListAdapter::chooseEditRow(int index)
{
    if (!m_edit || index < 0)
        return;
    Edit &e = *m_edit;
    if (e.sheet == u"assignee") {
        // The choice is sent at once; while a write runs, taps are ignored.
        if (busy() || index >= e.users.options.size() || index == e.users.chosen)
            return;
        // Marked before the answer comes, so the sheet shows the choice while the write runs and a
        // second tap on the same row is ignored.
        e.users.chosen = index;
        const OptString term = e.users.options.at(index).jqlTerm;
        // The "unassigned" row is an ordinary option in the sheet, but the event says it as no
        // assignee at all.
        m_bloc->add(EditAssignee{e.issue, term == u"unassigned" ? std::nullopt : term});
    } else if (e.sheet == u"priority" && index < e.priorities.options.size()) {
        e.priorities.chosen = index;
    } else if (e.sheet == u"select" && index < e.options.options.size()) {
        e.options.chosen = index;
    } else if (e.sheet == u"checkbox" && index < e.options.options.size()) {
        // The option is replaced in its place by a copy with the opposite tick, so the positions
        // of the other rows stay valid.
        e.options.options[index] = e.options.options.at(index).copyWith(!e.options.options.at(index).isSelected);
    } else if (e.sheet == u"labels" && index < e.labels.options.size()) {
        e.labels.options[index] = e.labels.options.at(index).copyWith(!e.labels.options.at(index).isSelected);
    }
    showEditSheet();
}

// `text` matters for the summary alone; the other sheets send what the held edit contains. The
// edit is not dropped here: react does that once the reload has ended, so after a failed write the
// choices are still there. An assignee sheet sends nothing, having written on the tap.
void CloudIssueListAdapter::editDone(const QString &text)
{
    if (!m_edit || busy() || !loaded())
        return;
    const Edit &e = *m_edit;
    EditIssue edit{e.issue, e.field, QString(), std::nullopt};
    if (e.sheet == u"summary") {
        edit.value = text;
    } else if (e.sheet == u"priority") {
        if (e.priorities.chosen < 0)
            return;
        const FilterPriority chosen = e.priorities.options.at(e.priorities.chosen);
        edit.value = chosen;
        // The choice travels twice, as the field's new value and as a Priority with only its id
        // set, taken from the option's jqlTerm.
        Priority priority;
        priority.id = chosen.jqlTerm;
        edit.priority = priority;
    } else if (e.sheet == u"select") {
        // Nothing chosen: nothing to set.
        if (e.options.chosen < 0)
            return;
        edit.value = e.options.options.at(e.options.chosen);
    } else if (e.sheet == u"checkbox") {
        QList<FieldOption> ticked;
        for (const FieldOption &option : e.options.options)
            if (option.isSelected)
                ticked << option;
        // Sent even when empty, since unticking every box is an edit too.
        edit.value = ticked;
    } else if (e.sheet == u"labels") {
        edit.value = list_view_rules::labelsToSet(e.issueLabels, e.labels.options);
    } else {
        return;
    }
    m_bloc->add(std::move(edit));
}

// Unsent choices are lost. After react has ended an edit this merely publishes the empty sheet
// again. If a write is still running, react no longer finds an edit when it ends and shows the
// refreshed message in an alert.
void CloudIssueListAdapter::editSheetClosed()
{
    m_edit.reset();
    showEditSheet();
}

// An empty map means no picker is open. In a cell's picker a held 1 June 1995 opens on 1 January
// 2000; in a filter's picker, which starts in 1993, it stays as it is.
QVariantMap CloudIssueListAdapter::datePicker() const
{
    if (!m_datePick)
        return {};
    // A day outside the offered years opens on the nearest end.
    const QDate initial = std::clamp(m_datePick->initial, m_datePick->first, m_datePick->last);
    return {{QStringLiteral("initial"), dayParts(initial)},
            {QStringLiteral("first"), dayParts(m_datePick->first)},
            {QStringLiteral("last"), dayParts(m_datePick->last)}};
}

// `date` is a key of the filters map, and the held day is read back from the text shown there. A
// date that is not set opens the picker on today.
void CloudIssueListAdapter::openFilterDatePicker(const QString &date)
{
    const std::optional<QDateTime> held = dayOf(filters().value(date).toString());
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).date();
    m_datePick = DatePick{std::nullopt, std::nullopt, date, held ? held->date() : today, firstFilterDay, lastPickableDay};
    Q_EMIT datePickerChanged();
}

// Checks the day again, whatever the picker offered. One that does not exist, such as 31 February,
// or lies outside the range is ignored and the pick stays open.
void CloudIssueListAdapter::pickDate(int year, int month, int day)
{
    const QDate picked(year, month, day);
    if (!m_datePick || !picked.isValid() || picked < m_datePick->first || picked > m_datePick->last)
        return;
    // Taken out before the signal and the event, so that datePicker() is already empty when the
    // view reads it and a second call finds nothing to do.
    const DatePick pick = *std::exchange(m_datePick, std::nullopt);
    Q_EMIT datePickerChanged();
    // The day as picked, never moved through another zone.
    const QString text = picked.toString(QStringLiteral("yyyy-MM-dd"));
    // A pick for a filter carries the date's name and no issue, a pick for a cell the reverse. The
    // cell's day is sent as plain text.
    if (!pick.filterDate.isEmpty())
        setFilterDate(pick.filterDate, text);
    else if (pick.issue && pick.field)
        m_bloc->add(EditIssue{*pick.issue, *pick.field, text, std::nullopt});
}

// Signals only if a pick was open, so calling it after pickDate has closed the picker does
// nothing.
void CloudIssueListAdapter::dismissDatePicker()
{
    if (!std::exchange(m_datePick, std::nullopt))
        return;
    Q_EMIT datePickerChanged();
}

// Each opening starts at the first type, not at the one chosen last time.
void CloudIssueListAdapter::quickCreateOpened()
{
    chooseCreateType(0);
}

// Only the lower end is held here. An index past the end is clamped where it is read, because the
// number of types can change with any state.
void CloudIssueListAdapter::chooseCreateType(int index)
{
    m_createType = std::max(0, index);
    updateViews();
}

// Ignores the tap while a load runs, while an earlier create has no answer yet, or when the
// summary is not one to send.
void CloudIssueListAdapter::createIssue(const QString &summary)
{
    const auto *state = loaded();
    if (!state || state->isLoading || m_createSent || !sheet_rows::sendable(summary))
        return;
    const QList<FilterIssueType> types = state->filterData.issueTypes.value_or(QList<FilterIssueType>{});
    FilterIssueType type;
    if (!types.isEmpty())
        type = types.at(std::min(m_createType, int(types.size()) - 1));
    // Off from the tap until the component answers: a second quick tap makes no second issue.
    m_createSent = true;
    // Turns canCreate off for the view before the bloc hears of the event.
    updateViews();
    m_bloc->add(CreateIssue{summary, type});
}
