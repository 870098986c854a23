/*
 * Connects the QML screen of an objects list to its bloc. `start` parses the inputs, stores the
 * home page, creates the bloc and asks for the first load; from then on user actions become bloc
 * events, and each new state comes back as table rows plus a map for the view. Search mode and the
 * typed text are also kept here, because the buttons and the field's icon depend on them. Sheets
 * run as owned tasks whose answers are turned into further events.
 */
#include "screens/asset_management/objects_list_screen/objects_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/objects_list_screen/aql_sheet.h"
#include "screens/asset_management/objects_list_screen/object_value_sheet.h"
#include "screens/asset_management/objects_list_screen/objects_list_bloc.h"

#include <QQmlEngine>
#include <QVariantList>


ObjectsListAdapter::ObjectsListAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ObjectsListAdapter::ObjectsListAdapter(AssetBrowseServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

ObjectsListAdapter::~ObjectsListAdapter() = default;

// QML has set the properties by now, so `start` can read them. Without an engine the services
// given to the constructor stay in place.
void ObjectsListAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<AssetBrowseServices>().get();
    start();
}

void ObjectsListAdapter::start()
{
    // The texts are parsed before `inputsChanged`, since `title` and `hasSchema` read the parsed
    // values and are re-read on that signal.
    m_schema = asset_pages::schemaFrom(m_schemaText);
    m_objectType = asset_pages::objectTypeFrom(m_objectTypeText);
    Q_EMIT inputsChanged();
    m_actions = std::make_unique<AssetActions>(*m_services);
    run(m_services->storeHomePage(QStringLiteral("ObjectsList"),
                                  asset_pages::objectsSelection(m_workspaceId, m_schema, m_objectType, m_aql,
                                                                m_showBackButton)),
        [] {});
    m_bloc = makeBloc<ObjectsListBloc>(m_services->api);
    // `showActions` depends on whether the list is loaded, so every state change must also make
    // the view read the actions again.
    connect(this, &BlocAdapter::changed, this, &ObjectsListAdapter::actionsChanged);
    // The rows are updated before the state's view is returned. Any state other than loaded
    // empties them, so a reload shows no old objects.
    follow(*m_bloc, [this](const objects_list::ObjectsListState &state) {
        const auto *list = std::get_if<objects_list::ObjectsListLoaded>(&state);
        m_rows.show(list ? list->objects : QList<model::assets::AssetObject>());
        return viewOf(state);
    });
    refresh();
}

// A missing schema decides first, even when a type is set; with a schema, the type's name goes
// before the schema's.
QString ObjectsListAdapter::title() const
{
    if (!m_schema)
        return QStringLiteral("Object Search");
    if (m_objectType)
        return m_objectType->name.value_or(QString());
    return m_schema->name.value_or(QString());
}

const objects_list::ObjectsListLoaded *ObjectsListAdapter::loaded() const
{
    return m_bloc ? std::get_if<objects_list::ObjectsListLoaded>(&m_bloc->state()) : nullptr;
}

bool ObjectsListAdapter::showActions() const
{
    return m_schema && loaded() && !m_searching;
}

// `suffixTapped` acts on this very string, so the icon shown and what a tap does cannot differ.
QString ObjectsListAdapter::suffixIcon() const
{
    return m_schema && m_searchText.isEmpty() ? QStringLiteral("filter") : QStringLiteral("close");
}

StateView ObjectsListAdapter::viewOf(const objects_list::ObjectsListState &state) const
{
    // Indexed by the state variant's `index()`, so the order must match the order of its
    // alternatives; adding or moving a state means changing this table as well.
    static const char *const kinds[] = {"ObjectsListInitial", "ObjectsListLoading", "ObjectsListLoaded",
                                        "ObjectsListLoadingError"};
    QVariantMap data;
    if (const auto *list = std::get_if<objects_list::ObjectsListLoaded>(&state)) {
        const bool none = list->objects.isEmpty();
        QVariantList chips;
        for (const ObjectFilterChip &chip : list->chips)
            chips << QVariantMap{{QStringLiteral("label"), chip.label}, {QStringLiteral("selected"), chip.selected}};
        // With no rows, `loadingMore` stays false even while a load or search runs. "empty" and
        // "sectionOnly" then tell apart a blank list and one with only the section of other
        // results, and are never both true.
        data.insert(QStringLiteral("loadingMore"), list->isLoadingMore && !none);
        data.insert(QStringLiteral("empty"), none && !list->othersSection);
        data.insert(QStringLiteral("sectionOnly"), none && list->othersSection.has_value());
        data.insert(QStringLiteral("chips"), chips);
        data.insert(QStringLiteral("showChips"), list->attributesLoaded);
        if (list->othersSection)
            data.insert(QStringLiteral("section"),
                        CommonAssetsWidgets::viewOf(*list->othersSection, m_services->translate));
    } else if (const auto *error = std::get_if<objects_list::ObjectsListLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), error->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

objects_list::GetInitialObjects ObjectsListAdapter::initialEvent() const
{
    // An empty query is passed as none, which makes the bloc list by type instead of by AQL.
    return objects_list::GetInitialObjects{m_workspaceId, m_schema, m_aql.isEmpty() ? std::nullopt : std::optional(m_aql),
                             m_objectType};
}

void ObjectsListAdapter::refresh()
{
    m_bloc->add(initialEvent());
}

void ObjectsListAdapter::scrolled(qreal position, qreal extent)
{
    // With an extent of 2000, positions from 1000 on ask for a page. This fires on every further
    // scroll step too; the bloc ignores requests while a page is loading or none is left. A zero
    // extent asks for nothing.
    if (extent > 0 && position >= extent * kPagingAt)
        m_bloc->add(objects_list::ObjectsListPagination{});
}

void ObjectsListAdapter::setSearching(bool searching)
{
    m_searching = searching;
    Q_EMIT actionsChanged();
}

void ObjectsListAdapter::searchOpened()
{
    setSearching(true);
}

void ObjectsListAdapter::searchChanged(const QString &text)
{
    m_searchText = text;
    Q_EMIT actionsChanged();
    // The text goes out on each change without a delay; the bloc sorts out answers that arrive
    // late.
    m_bloc->add(objects_list::SearchText{text});
}

void ObjectsListAdapter::clearSearch()
{
    // The text is emptied before `actionsChanged`, so the icon is worked out from the cleared
    // field. `searchCleared` lets the view empty its own field.
    m_searchText.clear();
    Q_EMIT searchCleared();
    Q_EMIT actionsChanged();
    m_bloc->add(objects_list::ClearSearchText{});
}

void ObjectsListAdapter::searchClosed()
{
    setSearching(false);
    clearSearch();
}

void ObjectsListAdapter::suffixTapped()
{
    if (suffixIcon() == QLatin1String("filter"))
        openAql();
    else
        clearSearch();
}

void ObjectsListAdapter::openAql()
{
    m_services->analytics.logEvent(AnalyticsEventKey::assetsAdvancedAqlBottomSheet);
    const QString title = m_services->translate(QStringLiteral("advancedAql"), QStringLiteral("Advanced AQL"));
    run(aql_sheet::open(m_services->navigator, title, m_aql), [this](const aql_sheet::Answer &answer) {
        // A dismissed sheet leaves the list, the typed text and search mode as they were; both
        // other outcomes end search mode and collapse the field.
        if (answer.outcome == aql_sheet::Outcome::Dismissed)
            return;
        if (answer.outcome == aql_sheet::Outcome::Searched)
            m_bloc->add(objects_list::GetObjectsByAql{answer.query});
        else {
            Q_EMIT searchCleared();
            // Neither dismissed nor searched: the list goes back to what the screen was opened
            // with, including its own `aql` input.
            m_bloc->add(initialEvent());
        }
        setSearching(false);
        Q_EMIT searchCollapsed();
    });
}

void ObjectsListAdapter::openObject(int row)
{
    const objects_list::ObjectsListLoaded *list = loaded();
    // The row comes from the view, and the state may have changed since it was drawn, so it is
    // checked against the current list.
    if (!list || row < 0 || row >= list->objects.size())
        return;
    const model::assets::AssetObject &object = list->objects.at(row);
    // A workspace-wide search has no schema of its own, so the object's schema is looked up among
    // the loaded ones.
    const model::assets::ObjectSchema schema =
        m_schema ? *m_schema : CommonAssetsWidgets::schemaOfObject(object, m_services->schemas.schemas());
    m_actions->openObject(object, schema, m_workspaceId);
}

void ObjectsListAdapter::create()
{
    if (showActions())
        m_actions->openCreate(m_workspaceId, m_schema, m_objectType);
}

void ObjectsListAdapter::scan()
{
    if (!showActions())
        return;
    ObjectSchemasListBloc &schemas = m_services->schemas;
    // The lookup reads the schemas when a scan asks for one, not when scanning starts, so schemas
    // loaded in between are found too.
    m_actions->scan(m_workspaceId,
                    [&schemas](const std::optional<QString> &id) { return asset_pages::schemaWithId(schemas.schemas(), id); });
}

// A list opened as a page is popped off the navigator; otherwise it is the home screen itself, and
// going back means setting another home screen.
void ObjectsListAdapter::back()
{
    if (m_openedAsPage) {
        m_services->navigator.pop();
        return;
    }
    // A back flag without a schema has no tree to return to: the schemas are shown.
    if (m_schema)
        m_services->setHomeScreen(asset_pages::typesPage(m_workspaceId, *m_schema));
    else
        m_services->setHomeScreen(asset_pages::schemasPage());
}

void ObjectsListAdapter::tapChip(int index)
{
    const objects_list::ObjectsListLoaded *list = loaded();
    // The sheet asks for an attribute's values within a type, so without an object type a chip tap
    // does nothing.
    if (!list || index < 0 || index >= list->chips.size() || !m_objectType)
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::assetsObjectsListFilterClick);
    // Copied because the sheet stays open across state changes, which replace the list this chip
    // lives in.
    const ObjectFilterChip chip = list->chips.at(index);
    run(object_value_sheet::pick(*m_services, chip, m_objectType->id.value_or(QString()), m_workspaceId),
        [this](const std::optional<objects_list::ApplyFilter> &applied) {
            // No value means the sheet was dismissed or never opened, so the list is not reloaded.
            // A filter with nothing ticked is still sent, as that is how one gets removed.
            if (applied)
                m_bloc->add(*applied);
        });
}

void ObjectsListAdapter::openSectionRow(bool objectRow, int index)
{
    if (const objects_list::ObjectsListLoaded *list = loaded(); list && list->othersSection)
        m_actions->openSectionRow(*list->othersSection, objectRow, index);
}

void ObjectsListAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}
