#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_event.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_state.h"

#include <functional>

/// The schemas of the active account's Assets workspace, app-wide: the workspace id found once
/// per load, the search over the schema names with the workspace-wide search beside it. Only
/// the newest load or search sets what is shown; on another account everything is forgotten.
class ObjectSchemasListBloc
    : public Bloc<object_schemas_list::ObjectSchemasListEvent, object_schemas_list::ObjectSchemasListState>
{
public:
    /// `accountGeneration` changes whenever another account becomes active.
    ObjectSchemasListBloc(ApiService &api, std::function<quint64()> accountGeneration);

    /// Every schema of the last load; empty after an account switch.
    const QList<model::assets::ObjectSchema> &schemas() const { return m_schemas; }
    /// Whether what the component holds was loaded for the active account.
    bool isForActiveAccount() const { return m_generation == m_accountGeneration(); }

protected:
    ~ObjectSchemasListBloc() override = default;

    QCoro::Task<> onEvent(object_schemas_list::ObjectSchemasListEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> search(QString text);
    void clearSearch();
    /// Forgets another account's data.
    void followAccount();
    object_schemas_list::ObjectSchemasListLoaded loaded(QList<model::assets::ObjectSchema> shown,
                                                        std::optional<OthersSection> section) const;

    AssetApiCalls m_calls;
    std::function<quint64()> m_accountGeneration;
    quint64 m_generation = 0;
    QString m_workspaceId;
    QString m_searchText;
    QList<model::assets::ObjectSchema> m_schemas;
    /// Count the loads and the searches: an answer of an older one is dropped.
    quint64 m_loads = 0;
    quint64 m_searches = 0;
};
