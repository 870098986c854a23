#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_event.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_state.h"

#include <functional>

/// The object types of the schema a tree screen shows, app-wide: the flat list the site sends,
/// arranged by parent, and the search over the type names with the workspace-wide search
/// beside it. Only the newest load or search sets what is shown; on another account
/// everything is forgotten.
class ObjecttypesListBloc : public Bloc<objecttypes_list::ObjecttypesListEvent, objecttypes_list::ObjecttypesListState>
{
public:
    ObjecttypesListBloc(ApiService &api, std::function<quint64()> accountGeneration);

    bool isForActiveAccount() const { return m_generation == m_accountGeneration(); }

protected:
    ~ObjecttypesListBloc() override = default;

    QCoro::Task<> onEvent(objecttypes_list::ObjecttypesListEvent event) override;

private:
    QCoro::Task<> load(objecttypes_list::GetSchemaObjectTypes event);
    QCoro::Task<> search(QString text);
    void showTree();
    void followAccount();

    AssetApiCalls m_calls;
    std::function<quint64()> m_accountGeneration;
    quint64 m_generation = 0;
    QString m_workspaceId;
    QString m_schemaId;
    QList<model::assets::ObjectSchema> m_schemas;
    QList<model::assets::SchemaObjecttype> m_flat;
    QList<model::assets::SchemaObjecttype> m_tree;
    QString m_searchText;
    quint64 m_loads = 0;
    quint64 m_searches = 0;
};
