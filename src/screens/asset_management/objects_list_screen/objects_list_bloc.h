#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/objects_list_screen/objects_list_event.h"
#include "screens/asset_management/objects_list_screen/objects_list_state.h"

/// The objects of one list screen: a type's objects through the navigation list (narrowed by
/// the stored attribute filters) in pages of 25, or the objects an AQL query finds; the name
/// search over the loaded objects with the workspace-wide lookups beside it. A newer load drops
/// the pages and searches of an older one; a short page ends the paging.
class ObjectsListBloc : public Bloc<objects_list::ObjectsListEvent, objects_list::ObjectsListState>
{
public:
    static constexpr int kPageSize = 25;

    explicit ObjectsListBloc(ApiService &api);

    const QList<FilterEntry> &filters() const { return m_filters; }

protected:
    ~ObjectsListBloc() override = default;

    QCoro::Task<> onEvent(objects_list::ObjectsListEvent event) override;

private:
    QCoro::Task<> initial(objects_list::GetInitialObjects event);
    QCoro::Task<> byNavlist();
    QCoro::Task<> byAql(QString aql);
    QCoro::Task<> nextPage();
    QCoro::Task<> search(QString text);
    void clearSearch();
    /// The loaded objects the search text matches by name (or label), all without one.
    QList<model::assets::AssetObject> visible() const;
    void show(bool isLoadingMore);
    void took(const NavlistPage &page, bool rebuildChips);
    /// A first page's answer shown, or its failure.
    void showFirstPage(const Result<NavlistPage> &answer, bool rebuildChips);
    QString typeId() const;

    AssetApiCalls m_calls;
    std::optional<QString> m_workspaceId;
    std::optional<model::assets::ObjectSchema> m_schema;
    std::optional<model::assets::SchemaObjecttype> m_objectType;
    qint64 m_page = 1;
    QString m_aql;
    bool m_aqlMode = false;
    QList<model::assets::AssetObject> m_objects;
    std::optional<qint64> m_total;
    /// Set by a page shorter than a full one: there is nothing more to ask for.
    bool m_ended = false;
    std::optional<QList<model::assets::ObjectSchemaAttribute>> m_attributes;
    bool m_attributesLoaded = false;
    QList<ObjectFilterChip> m_chips;
    QList<FilterEntry> m_filters;
    QString m_searchText;
    std::optional<OthersSection> m_section;
    quint64 m_loads = 0;
    quint64 m_searches = 0;
};
