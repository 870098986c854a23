/*
 * Holds the schemas of one account and turns load, search and clear events into states. A load
 * asks for the workspace id first and then for that workspace's schemas; a search filters the
 * stored list, shows the matches at once and adds the wider search's section when it arrives.
 * Loads and searches suspend while they wait, so each takes a serial number and drops its answer
 * when the number is outdated or the account has changed.
 */
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"

#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/common_widgets/others_search.h"
#include "screens/asset_management/object_schemas_list_screen/schema_search.h"

using model::assets::ObjectSchema;

namespace {

constexpr int kForbidden = 403;

// Without a first entry there is no workspace, which load() reports as an error. An entry without
// a text id gives an empty string instead, and the load goes on with it: {"values": [{}]} yields
// "".
std::optional<QString> workspaceOf(const boost::json::object &answer)
{
    const boost::json::value *values = answer.if_contains("values");
    if (!values || !values->is_array() || values->get_array().empty())
        return std::nullopt;
    const boost::json::object *first = values->get_array().front().if_object();
    const boost::json::value *id = first ? first->if_contains("workspaceId") : nullptr;
    return id && id->is_string() ? QString::fromStdString(std::string(id->get_string())) : QString();
}

object_schemas_list::ObjectSchemasListState failed(const ErrorDataModel &error)
{
    if (error.statusCode == kForbidden)
        return object_schemas_list::AssetsConfigurationRequired{};
    return object_schemas_list::ObjectSchemasListLoadingError{error.message};
}

} // namespace

// The generation is read through the member because the parameter has been moved from by then;
// this needs m_accountGeneration to stay declared before m_generation.
ObjectSchemasListBloc::ObjectSchemasListBloc(ApiService &api, std::function<quint64()> accountGeneration)
    : Bloc(object_schemas_list::ObjectSchemasListInitial{})
    , m_calls(api)
    , m_accountGeneration(std::move(accountGeneration))
    , m_generation(m_accountGeneration())
{
}

QCoro::Task<> ObjectSchemasListBloc::onEvent(object_schemas_list::ObjectSchemasListEvent event)
{
    // Runs before any event is handled, so a search or a clear cannot show the former account's
    // schemas.
    followAccount();
    if (std::holds_alternative<object_schemas_list::GetWorkspace>(event))
        co_await load();
    else if (const auto *typed = std::get_if<object_schemas_list::SearchText>(&event))
        co_await search(typed->text);
    else
        clearSearch();
}

void ObjectSchemasListBloc::followAccount()
{
    if (isForActiveAccount())
        return;
    m_generation = m_accountGeneration();
    m_workspaceId.clear();
    m_searchText.clear();
    m_schemas.clear();
    // Once m_generation is updated, isForActiveAccount() is true again, so it no longer stops
    // requests begun for the former account. Raising both counters makes their serial checks fail.
    ++m_loads;
    ++m_searches;
    emit(object_schemas_list::ObjectSchemasListInitial{});
}

object_schemas_list::ObjectSchemasListLoaded ObjectSchemasListBloc::loaded(QList<ObjectSchema> shown, std::optional<OthersSection> section) const
{
    return object_schemas_list::ObjectSchemasListLoaded{std::move(shown), m_workspaceId, m_searchText, std::move(section)};
}

QCoro::Task<> ObjectSchemasListBloc::load()
{
    const quint64 serial = ++m_loads;
    // A load outdates running searches too, so a late section cannot replace the loading state.
    ++m_searches;
    emit(object_schemas_list::ObjectSchemasListLoading{});
    const auto current = [this, serial] { return serial == m_loads && isForActiveAccount(); };

    const Result<boost::json::object> workspace = co_await m_calls.getAssetsWorkspace();
    // Checked after each wait and before anything is stored or emitted, errors included.
    if (!current())
        co_return;
    if (workspace.isError()) {
        emit(failed(workspace.error()));
        co_return;
    }
    const std::optional<QString> id = workspaceOf(workspace.value());
    if (!id) {
        emit(object_schemas_list::ObjectSchemasListLoadingError{QStringLiteral("The site has no Assets workspace")});
        co_return;
    }
    m_workspaceId = *id;

    const Result<QList<ObjectSchema>> schemas =
        co_await m_calls.getListOfObjectSchemas(QStringLiteral("ObjectSchemasListBloc"), m_workspaceId);
    if (!current())
        co_return;
    if (schemas.isError()) {
        emit(failed(schemas.error()));
        co_return;
    }
    // Replaced only on success: after a failed load for the same account the earlier list is still
    // there.
    m_schemas = schemas.value();
    emit(loaded(m_schemas, std::nullopt));
}

QCoro::Task<> ObjectSchemasListBloc::search(QString text)
{
    const quint64 serial = ++m_searches;
    m_searchText = text;
    const QList<ObjectSchema> shown = schema_search::matching(m_schemas, text);
    // Shows the local matches with a provisional section before the wider search is awaited.
    emit(loaded(shown, CommonAssetsWidgets::getOthersSection(true)));

    std::optional<OthersSection> section =
        co_await CommonAssetsWidgets::searchOthers(m_calls, text, m_workspaceId, m_schemas, !shown.isEmpty());
    // If a second search starts while the first waits, the counter goes from 1 to 2, and the first
    // finds 1 != 2 and ends silently.
    if (serial != m_searches || !isForActiveAccount())
        co_return;
    emit(loaded(shown, std::move(section)));
}

void ObjectSchemasListBloc::clearSearch()
{
    // Keeps a search that is still waiting from bringing its section back after the clear.
    ++m_searches;
    m_searchText.clear();
    emit(loaded(m_schemas, std::nullopt));
}
