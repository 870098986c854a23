/*
 * Connects the app-wide schemas component to the list's view: each state becomes a kind name with
 * a map of data, and what the user does becomes an event for the component or a call of the asset
 * actions. The handlers that need a workspace get it through loaded(), so they do nothing in
 * another state or while the data belongs to another account. `start` has to run first, because it
 * creates the actions and the subscription the other methods rely on.
 */
#include "screens/asset_management/object_schemas_list_screen/object_schema_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/object_schemas_list_screen/schema_search.h"

#include <QVariantList>


ObjectSchemaListAdapter::ObjectSchemaListAdapter(QObject *parent)
    : AssetListAdapter(AnalyticsEventKey::objectSchemasSearchButton, nullptr, parent)
{
}

ObjectSchemaListAdapter::ObjectSchemaListAdapter(AssetBrowseServices &services, QObject *parent)
    : AssetListAdapter(AnalyticsEventKey::objectSchemasSearchButton, &services, parent)
{
}

ObjectSchemaListAdapter::~ObjectSchemaListAdapter() = default;

void ObjectSchemaListAdapter::start()
{
    m_actions = std::make_unique<AssetActions>(*m_services);
    // loadedSection() reads the same state the view is built from, so each change of the view is
    // also announced as a change of the actions.
    connect(this, &BlocAdapter::changed, this, &AssetListAdapter::actionsChanged);
    follow(m_services->schemas, [this](const object_schemas_list::ObjectSchemasListState &state) { return viewOf(state); });
    // The app-wide component shows what it holds at once and loads afresh.
    refresh();
}

const object_schemas_list::ObjectSchemasListLoaded *ObjectSchemaListAdapter::loaded() const
{
    // The services are null until they are given, so they are tested before the component is asked
    // about its account.
    if (!m_services || !m_services->schemas.isForActiveAccount())
        return nullptr;
    // The pointer leads into the component's current state and must not be kept past its next
    // change.
    return std::get_if<object_schemas_list::ObjectSchemasListLoaded>(&m_services->schemas.state());
}

StateView ObjectSchemaListAdapter::viewOf(const object_schemas_list::ObjectSchemasListState &state) const
{
    // The names stand in the order of the state variant's alternatives, because state.index()
    // picks from them: index 2 gives "ObjectSchemasListLoaded". A new state has to be added at the
    // same place in both.
    static const char *const kinds[] = {"ObjectSchemasListInitial", "ObjectSchemasListLoading",
                                        "ObjectSchemasListLoaded", "ObjectSchemasListLoadingError",
                                        "AssetsConfigurationRequired"};
    // Another account's schemas are never shown: the reload after the first frame replaces them.
    if (!m_services->schemas.isForActiveAccount())
        return {QString::fromLatin1(kinds[0]), {}};
    QVariantMap data;
    if (const auto *list = std::get_if<object_schemas_list::ObjectSchemasListLoaded>(&state)) {
        QVariantList rows;
        for (int position = 0; position < list->schemas.size(); ++position)
            rows << QVariantMap{{QStringLiteral("label"), schema_search::label(list->schemas.at(position), position)},
                                {QStringLiteral("count"), schema_search::count(list->schemas.at(position))}};
        data.insert(QStringLiteral("rows"), rows);
        // Without rows exactly one of these two flags is true: "empty" when there is no section
        // either, "sectionOnly" when there is one. With rows both are false.
        data.insert(QStringLiteral("empty"), rows.isEmpty() && !list->section);
        data.insert(QStringLiteral("sectionOnly"), rows.isEmpty() && list->section.has_value());
        if (list->section)
            data.insert(QStringLiteral("section"), CommonAssetsWidgets::viewOf(*list->section, m_services->translate));
    } else if (const auto *error = std::get_if<object_schemas_list::ObjectSchemasListLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), error->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void ObjectSchemaListAdapter::refresh()
{
    m_services->schemas.add(object_schemas_list::GetWorkspace{});
}

void ObjectSchemaListAdapter::searchChanged(const QString &text)
{
    m_services->schemas.add(object_schemas_list::SearchText{text});
}

void ObjectSchemaListAdapter::sendClearSearch()
{
    m_services->schemas.add(object_schemas_list::ClearSearchText{});
}

const std::optional<OthersSection> *ObjectSchemaListAdapter::loadedSection() const
{
    // Null means that no list is loaded; a pointer to an empty optional means that a list is
    // loaded without a section.
    const object_schemas_list::ObjectSchemasListLoaded *list = loaded();
    return list ? &list->section : nullptr;
}

void ObjectSchemaListAdapter::openAql()
{
    if (const object_schemas_list::ObjectSchemasListLoaded *list = loaded())
        m_actions->openAqlOverHome(list->workspaceId, std::nullopt);
}

void ObjectSchemaListAdapter::openSchema(int row)
{
    // The row counts within the list shown, which a search may have shortened, and not within all
    // schemas. With two matches rows 0 and 1 open, and row 2 is ignored.
    const object_schemas_list::ObjectSchemasListLoaded *list = loaded();
    if (!list || row < 0 || row >= list->schemas.size())
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::objectSchemaItemClick);
    m_services->setHomeScreen(asset_pages::typesPage(list->workspaceId, list->schemas.at(row)));
}

void ObjectSchemaListAdapter::create()
{
    if (const object_schemas_list::ObjectSchemasListLoaded *list = loaded())
        m_actions->openCreate(list->workspaceId);
}

void ObjectSchemaListAdapter::scan()
{
    const object_schemas_list::ObjectSchemasListLoaded *list = loaded();
    if (!list)
        return;
    // The callback captures the component and not this adapter or the list pointer, as the state
    // may have changed by the time it runs. It looks the id up among all schemas of the last load,
    // so a search does not narrow what a scan can find.
    ObjectSchemasListBloc &schemas = m_services->schemas;
    m_actions->scan(list->workspaceId,
                    [&schemas](const std::optional<QString> &id) { return asset_pages::schemaWithId(schemas.schemas(), id); });
}

void ObjectSchemaListAdapter::learnMore()
{
    m_actions->openGuide();
}

