/*
 * Connects the page of one schema's types to a bloc that other pages share. Loads and searches go
 * out as events; states come back through viewOf, which makes the view's data, and through the
 * changed signal, which rebuilds the rows. The bloc's state may belong to another schema or
 * account, so loaded() checks both, and row taps, the AQL sheet, create and scan do nothing while
 * it returns null. start has to run first, as it parses the schema and creates the actions.
 */
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_bloc.h"
#include "screens/asset_management/objecttypes_list_screen/type_rows.h"


ObjecttypesListAdapter::ObjecttypesListAdapter(QObject *parent)
    : AssetListAdapter(AnalyticsEventKey::objectTypesSearchButton, nullptr, parent)
{
}

ObjecttypesListAdapter::ObjecttypesListAdapter(AssetBrowseServices &services, QObject *parent)
    : AssetListAdapter(AnalyticsEventKey::objectTypesSearchButton, &services, parent)
{
}

ObjecttypesListAdapter::~ObjecttypesListAdapter() = default;

void ObjecttypesListAdapter::start()
{
    // Text that yields no schema leaves an empty one, and the other methods put defaults in place
    // of its missing id and name.
    m_schema = asset_pages::schemaFrom(m_schemaText).value_or(model::assets::ObjectSchema());
    // title reads m_schema, so its binding has to hear that the parsed name is there.
    Q_EMIT inputsChanged();
    m_actions = std::make_unique<AssetActions>(*m_services);
    run(m_services->storeHomePage(QStringLiteral("SingleSchema"), asset_pages::typesSelection(m_workspaceId, m_schema)),
        [] {});
    // The handlers are connected before follow and refresh, so a change that either of them causes
    // already reaches them.
    connect(this, &BlocAdapter::changed, this, &AssetListAdapter::actionsChanged);
    // A new list (a load, a search) starts from its nodes' first expansion.
    connect(this, &BlocAdapter::changed, this, [this] {
        // Cleared before the rebuild, which reads it; a path kept from the old list could lead to
        // a different type in the new one.
        m_flipped.clear();
        rebuildRows();
    });
    follow(m_services->types, [this](const objecttypes_list::ObjecttypesListState &state) { return viewOf(state); });
    refresh();
}

QString ObjecttypesListAdapter::title() const
{
    // value_or has its argument built even when the schema has a name, so the fallback must also
    // work while m_services is null.
    return m_schema.name.value_or(m_services ? m_services->translate(QStringLiteral("objectTypes"),
                                                                     QStringLiteral("Object types"))
                                             : QStringLiteral("Object types"));
}

// The pointer is borrowed from the bloc's state and holds until the bloc shows another one, so
// callers fetch it anew and do not keep it.
const objecttypes_list::ObjecttypesListLoaded *ObjecttypesListAdapter::loaded() const
{
    if (!m_services || !m_services->types.isForActiveAccount())
        return nullptr;
    const auto *list = std::get_if<objecttypes_list::ObjecttypesListLoaded>(&m_services->types.state());
    return list && list->schemaId == m_schema.id.value_or(QString()) ? list : nullptr;
}

StateView ObjecttypesListAdapter::viewOf(const objecttypes_list::ObjecttypesListState &state) const
{
    // Picked by the variant's index at the end, so the names must keep the order of its
    // alternatives.
    static const char *const kinds[] = {"ObjecttypesListInitial", "ObjecttypesListLoading", "ObjecttypesListLoaded",
                                        "ObjecttypesListLoadingError"};
    if (!m_services->types.isForActiveAccount() || objecttypes_list::schemaOf(state) != m_schema.id.value_or(QString()))
        return {QString::fromLatin1(kinds[0]), {}};
    QVariantMap data;
    if (const auto *list = std::get_if<objecttypes_list::ObjecttypesListLoaded>(&state)) {
        // No types but a section gives tree false, empty false and sectionOnly true; no types and
        // no section gives tree true, empty true and sectionOnly false.
        data.insert(QStringLiteral("tree"), !list->section.has_value());
        data.insert(QStringLiteral("empty"), list->types.isEmpty() && !list->section);
        data.insert(QStringLiteral("sectionOnly"), list->types.isEmpty() && list->section.has_value());
        if (list->section)
            data.insert(QStringLiteral("section"), CommonAssetsWidgets::viewOf(*list->section, m_services->translate));
    } else if (const auto *error = std::get_if<objecttypes_list::ObjecttypesListLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), error->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void ObjecttypesListAdapter::rebuildRows()
{
    const objecttypes_list::ObjecttypesListLoaded *list = loaded();
    // Without a matching list the rows become empty, so those of an earlier state do not stay on
    // screen.
    m_rows = list ? type_rows::viewOf(type_rows::visibleRows(list->types, !list->section, m_flipped)) : QVariantList();
    Q_EMIT rowsChanged();
}

void ObjecttypesListAdapter::refresh()
{
    // The schema goes along because the bloc keeps it for the workspace-wide lookup of a later
    // search.
    m_services->types.add(objecttypes_list::GetSchemaObjectTypes{m_workspaceId, m_schema.id.value_or(QString()), {m_schema}});
}

void ObjecttypesListAdapter::searchChanged(const QString &text)
{
    if (text.isEmpty())
        m_services->types.add(objecttypes_list::ClearSearchText{});
    else
        m_services->types.add(objecttypes_list::SearchText{text});
}

void ObjecttypesListAdapter::sendClearSearch()
{
    m_services->types.add(objecttypes_list::ClearSearchText{});
}

// Null means that no list is loaded; a pointer to an empty optional means a list without a
// section.
const std::optional<OthersSection> *ObjecttypesListAdapter::loadedSection() const
{
    const objecttypes_list::ObjecttypesListLoaded *list = loaded();
    return list ? &list->section : nullptr;
}

void ObjecttypesListAdapter::openAql()
{
    if (loaded())
        m_actions->openAqlOverHome(m_workspaceId, m_schema);
}

void ObjecttypesListAdapter::toggle(const QString &path)
{
    const objecttypes_list::ObjecttypesListLoaded *list = loaded();
    const model::assets::SchemaObjecttype *node = list ? type_rows::nodeAt(list->types, path) : nullptr;
    if (!node || !node->hasChildren)
        return;
    // Records a departure from the node's first expansion, not whether it is open: in a tree that
    // starts expanded, one tap stores true and folds the node, the next stores false and opens it
    // again.
    m_flipped[path] = !m_flipped.value(path, false);
    rebuildRows();
}

void ObjecttypesListAdapter::openType(const QString &path)
{
    const objecttypes_list::ObjecttypesListLoaded *list = loaded();
    const model::assets::SchemaObjecttype *node = list ? type_rows::nodeAt(list->types, path) : nullptr;
    if (!node)
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::assetsObjectTypeClick);
    m_services->setHomeScreen(asset_pages::objectsPage(m_workspaceId, m_schema, *node, QString(), true));
}

void ObjecttypesListAdapter::back()
{
    m_services->setHomeScreen(asset_pages::schemasPage());
}

void ObjecttypesListAdapter::create()
{
    if (loaded())
        m_actions->openCreate(m_workspaceId, m_schema);
}

void ObjecttypesListAdapter::scan()
{
    if (!loaded())
        return;
    // The callback holds the bloc and not this adapter, and reads the schemas when it is called,
    // so the bloc must still be alive then.
    ObjectSchemasListBloc &schemas = m_services->schemas;
    m_actions->scan(m_workspaceId,
                    [&schemas](const std::optional<QString> &id) { return asset_pages::schemaWithId(schemas.schemas(), id); });
}

