/*
 * Turns the states of a ComponentsBloc into card maps for QML and turns taps, searches and sheet
 * answers into bloc events or navigation. Each bloc change first settles the selection and then
 * rebuilds the cards through showCards, which the search and the window width also use. That
 * rebuild fills m_shown and m_cards in the same order, so a row number from the view finds its
 * component in m_shown. The services must be set before start, and start must have made the bloc
 * before any user action is handled.
 */
#include "screens/components/view/components_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/common/site_helpers.h"
#include "screens/components/bloc/components_bloc.h"
#include "screens/components/components_screens.h"
#include "screens/components/components_services.h"
#include "screens/components/view/component_editor.h"
#include "screens/components/view/component_rules.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QQmlEngine>
#include <QVariantList>

namespace {

// The width from which the panes stand side by side: 900 is already wide, 899 is not.
constexpr qreal kWideWidth = 900;

} // namespace

ComponentsScreenAdapter::ComponentsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ComponentsScreenAdapter::ComponentsScreenAdapter(ComponentsServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

// Defined here because the header only forward-declares ComponentsBloc, while this file knows the
// full type that m_bloc holds.
ComponentsScreenAdapter::~ComponentsScreenAdapter() = default;

void ComponentsScreenAdapter::componentComplete()
{
    // Without a QML engine the services passed to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ComponentsServices>().get();
    start();
}

void ComponentsScreenAdapter::start()
{
    m_bloc = makeBloc<ComponentsBloc>(m_services->api);
    follow(*m_bloc, [](const ComponentsState &state) {
        // Indexed by the variant's position, so the names must keep the order of the alternatives
        // in ComponentsState: a loaded state has index 2 and gives "ComponentsLoaded". A new
        // alternative needs its name at the same place.
        static const char *const kinds[] = {"ComponentsInitial", "ComponentsLoading", "ComponentsLoaded",
                                            "ComponentsError"};
        return StateView{QString::fromLatin1(kinds[state.index()]), {}};
    });
    // The selection comes first, so that the cards built after it already carry the mark of the
    // chosen component.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] {
        selectFirst();
        showCards();
    });
    showCards();
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("isCloud"), m_services->isCloud());
    m_services->analytics.logEvent(properties, AnalyticsEventKey::componentsScreenViewed);
    // Added last, when the state connection stands and the first cards are out, so that no change
    // caused by the load is missed.
    m_bloc->add(LoadComponents{projectKey()});
}

QString ComponentsScreenAdapter::projectKey() const
{
    return m_project.value(QStringLiteral("key")).toString();
}

QVariantMap ComponentsScreenAdapter::analyticsBase() const
{
    return {{QStringLiteral("projectKey"), projectKey()}};
}

void ComponentsScreenAdapter::setWindowWidth(qreal width)
{
    // The stored width starts at 0, and qFuzzyCompare matches 0 only with an exact 0, so the first
    // real width always gets through.
    if (qFuzzyCompare(width, m_windowWidth))
        return;
    m_windowWidth = width;
    Q_EMIT layoutChanged();
    // Before the start there is nothing to choose or show.
    if (!m_bloc)
        return;
    // Crossing 900 changes both the selection and its mark. Growing from 800 to 1000 over a loaded
    // list chooses its first component; shrinking back keeps m_selected, but the cards lose the
    // mark.
    selectFirst();
    showCards();
}

bool ComponentsScreenAdapter::wide() const
{
    return m_windowWidth >= kWideWidth;
}

QString ComponentsScreenAdapter::selectedComponentId() const
{
    return m_selected ? m_selected->id.value_or(QString()) : QString();
}

// Rebuilds everything from the current state instead of patching single cards. The initial and
// error states have no list, so they leave m_shown and m_cards empty.
void ComponentsScreenAdapter::showCards()
{
    const ComponentsState &state = m_bloc->state();
    const auto *loaded = std::get_if<ComponentsLoaded>(&state);
    const auto *loading = std::get_if<ComponentsLoading>(&state);
    const QList<model::Component> source =
        loaded ? loaded->components : (loading ? loading->components : QList<model::Component>());
    // Counts are taken from a loaded state only; the cards of a loading one all show -1.
    const ComponentIssueCountMap counts = loaded ? loaded->issueCounts : ComponentIssueCountMap();
    m_shown = component_rules::searched(source, m_search);
    m_busy = loading != nullptr;
    m_cards.clear();
    for (const model::Component &component : m_shown) {
        const QString id = component.id.value_or(QString());
        const bool archived = component.archived.value_or(false);
        const QString avatar = component_rules::leadAvatar(component);
        // A count of 0 is a real answer, so a missing one needs its own value: with counts holding
        // only "10" at 3, card "10" shows 3 and card "11" shows -1.
        m_cards << QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), component.name.value_or(QString())},
            {QStringLiteral("description"), component.description.value_or(QString()).trimmed()},
            {QStringLiteral("archived"), archived},
            {QStringLiteral("statusLabel"),
             archived ? m_services->translate(QStringLiteral("archived"), QStringLiteral("Archived"))
                      : m_services->translate(QStringLiteral("activeLowercase"), QStringLiteral("Active"))},
            {QStringLiteral("avatar"), avatar.isEmpty() ? QString() : SiteHelpers::getImageUrl(avatar)},
            {QStringLiteral("count"), counts.contains(id) ? counts.value(id) : qint64(-1)},
            {QStringLiteral("selected"), wide() && m_selected && m_selected->id == component.id}};
    }
    Q_EMIT cardsChanged();
}

void ComponentsScreenAdapter::selectFirst()
{
    // On a wide window the list's first component is chosen until one is tapped.
    const auto *loaded = std::get_if<ComponentsLoaded>(&m_bloc->state());
    // Looks at the full loaded list, not at m_shown, so a running search does not affect which
    // component is chosen. An existing selection is never replaced here.
    if (!wide() || m_selected || !loaded || loaded->components.isEmpty())
        return;
    m_selected = loaded->components.first();
    Q_EMIT selectionChanged();
}

QUrl ComponentsScreenAdapter::paneSource() const
{
    return m_selected ? m_services->navigator.screenSource(issue_list_screens::listAndDetailsScreenName) : QUrl();
}

// Uses the same JQL rule as the narrow page, so a component lists the same issues in both layouts.
// The placeholder text is for the details side while no issue is chosen.
QVariantMap ComponentsScreenAdapter::paneProperties() const
{
    if (!m_selected)
        return {};
    const QString name = m_selected->name.value_or(QString());
    return m_services->navigator.screenProperties(
        issue_list_screens::listAndDetailsScreenName,
        {{QStringLiteral("jql"), component_rules::issuesJql(projectKey(), name)},
         {QStringLiteral("title"), name},
         {QStringLiteral("projectId"), m_project.value(QStringLiteral("id")).toString()},
         {QStringLiteral("isEmbedded"), true},
         {QStringLiteral("placeholder"), m_services->translate(QStringLiteral("selectAnIssue"), QStringLiteral("Select an issue"))}});
}

void ComponentsScreenAdapter::search(const QString &text)
{
    // Brought to the trimmed, lower-case form that component_rules::searched expects. Typing "
    // Log" after "log" therefore changes nothing and rebuilds no cards.
    const QString search = text.trimmed().toLower();
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    showCards();
}

void ComponentsScreenAdapter::clearSearch()
{
    search(QString());
}

void ComponentsScreenAdapter::refresh()
{
    // Judged by the cards shown, after the search: a search without hits also counts as empty and
    // sends LoadComponents, while a list with at least one card sends RefreshComponents, which
    // asks every count again.
    const bool empty = m_shown.isEmpty();
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("source"), empty ? QStringLiteral("no_results") : QStringLiteral("list"));
    m_services->analytics.logEvent(properties, AnalyticsEventKey::componentsListRefreshed);
    if (empty)
        m_bloc->add(LoadComponents{projectKey()});
    else
        m_bloc->add(RefreshComponents{projectKey()});
}

void ComponentsScreenAdapter::tapComponent(int row)
{
    // The row comes from the view and may be older than the last rebuild, so it is checked against
    // the present list.
    if (row < 0 || row >= m_shown.size())
        return;
    // A copy, because showCards replaces m_shown and a reference into it would not outlive that.
    const model::Component component = m_shown.at(row);
    // Read once, so that the logged isTablet value and the branch below agree.
    const bool onWide = wide();
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("componentId"), component.id.value_or(QString()));
    properties.insert(QStringLiteral("componentName"), component.name.value_or(QString()));
    properties.insert(QStringLiteral("archived"), component.archived.value_or(false));
    properties.insert(QStringLiteral("isTablet"), onWide);
    m_services->analytics.logEvent(properties, AnalyticsEventKey::componentsItemSelected);
    // A wide window changes the pane in place and rebuilds the cards to move the mark. A narrow
    // one pushes a page and leaves m_selected as it was.
    if (onWide) {
        m_selected = component;
        Q_EMIT selectionChanged();
        showCards();
        return;
    }
    m_services->navigator.push(components_screens::issuesScreenName,
                               {{QStringLiteral("componentName"), component.name.value_or(QString())},
                                {QStringLiteral("projectKey"), projectKey()},
                                {QStringLiteral("projectId"), m_project.value(QStringLiteral("id")).toString()}});
}

void ComponentsScreenAdapter::openActions(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    const model::Component component = m_shown.at(row);
    SheetOptions options;
    options.showTitleBar = false;
    // The component is captured by value: the list may be rebuilt while the sheet is open, and the
    // same row could then mean another component.
    run(m_services->navigator.showDialogOrBottomSheet(components_screens::actionsSheetName, {}, options),
        [this, component](const QVariant &answer) { runAction(component, answer.toString()); });
}

void ComponentsScreenAdapter::runAction(const model::Component &component, const QString &action)
{
    const auto &text = m_services->translate;
    if (action == u"edit") {
        openEditor(text(QStringLiteral("editComponent"), QStringLiteral("Edit component")),
                   text(QStringLiteral("saveChanges"), QStringLiteral("Save changes")), component);
        return;
    }
    // A sheet closed without a choice gives an empty string, which ends here like any other
    // unknown answer.
    if (action != u"delete")
        return;
    const QString message = text(QStringLiteral("deleteComponentQuestion"), QStringLiteral("Delete this component?"))
                            + QStringLiteral("\n\n")
                            + text(QStringLiteral("deleteComponentDescription"),
                                   QStringLiteral("Are you sure you want to delete this component? This cannot be undone."));
    // Nothing is deleted until the dialog answers Submitted; every other answer leaves the
    // component alone.
    run(m_services->dialogs.alertDialog(text(QStringLiteral("alert"), QStringLiteral("Alert")), message,
                                        {QStringLiteral("cancel"), QStringLiteral("deleteComponent"), true}),
        [this, component](Dialogs::Answer answer) {
            if (answer == Dialogs::Answer::Submitted)
                m_bloc->add(DeleteComponent{component});
        });
}

// Logs the press with the project key alone and then the opening with isCloud added. The editor
// gets the same text as title and submit label, and no component, which makes its submit a create.
void ComponentsScreenAdapter::openCreate()
{
    QVariantMap pressed = analyticsBase();
    m_services->analytics.logEvent(pressed, AnalyticsEventKey::componentsCreatePressed);
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("isCloud"), m_services->isCloud());
    m_services->analytics.logEvent(properties, AnalyticsEventKey::componentsCreateOpened);
    const QString title = m_services->translate(QStringLiteral("addComponent"), QStringLiteral("Add component"));
    openEditor(title, title, std::nullopt);
}

void ComponentsScreenAdapter::openEditor(const QString &title, const QString &submitLabel,
                                         const std::optional<model::Component> &editing)
{
    Navigator &navigator = m_services->navigator;
    // Fixed at the opening, so a create goes to the project the sheet was opened for even if the
    // project property changes meanwhile.
    const QString key = projectKey();
    // The adapter is the parent, so the editor is destroyed with the tab if the sheet has not
    // ended by then. Its submit callback holds its own copy of the edited component.
    auto *editor = new ComponentEditor(
        {title, submitLabel, editing ? editing->name.value_or(QString()) : QString(),
         editing ? editing->description.value_or(QString()) : QString(),
         [this, editing, key](const QString &name, const QString &description) {
             if (editing)
                 m_bloc->add(UpdateComponent{*editing, name, description});
             else
                 m_bloc->add(CreateComponent{key, name, description});
         },
         [&navigator] { navigator.pop(); }},
        this);
    SheetOptions options;
    options.showTitleBar = false;
    options.isScrollable = true;
    // The editor must live as long as the sheet that shows it, so it is released when the sheet
    // ends. deleteLater waits for the event loop, as the editor's own submit or cancel may still
    // be running when its pop ends the sheet.
    run(navigator.showDialogOrBottomSheet(components_screens::editorSheetName,
                                          {{QStringLiteral("editor"), QVariant::fromValue(editor)}}, options),
        [editor](const QVariant &) { editor->deleteLater(); });
}
