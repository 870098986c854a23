/*
 * Loads a schema's types, keeps them flat and as a tree, and answers name searches from the flat
 * list while a workspace-wide lookup runs. Each event first passes followAccount, which clears
 * what another account left. Two counters guard the waits: a coroutine notes its number before it
 * suspends and drops its answer if the counter has moved on or the account has changed.
 */
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_bloc.h"

#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/common_widgets/others_search.h"
#include "screens/asset_management/objecttypes_list_screen/build_tree.h"

#include <QDebug>

#include <stdexcept>

using model::assets::SchemaObjecttype;

QString objecttypes_list::schemaOf(const objecttypes_list::ObjecttypesListState &state)
{
    return std::visit(
        [](const auto &kind) -> QString {
            // Decided at compile time for each state type, so a new state that belongs to a schema
            // needs a member named schemaId to be recognised.
            if constexpr (requires { kind.schemaId; })
                return kind.schemaId;
            else
                return {};
        },
        state);
}

// The parameter has been moved from when m_generation is set, so the stored function is called;
// m_accountGeneration must be declared before m_generation.
ObjecttypesListBloc::ObjecttypesListBloc(ApiService &api, std::function<quint64()> accountGeneration)
    : Bloc(objecttypes_list::ObjecttypesListInitial{})
    , m_calls(api)
    , m_accountGeneration(std::move(accountGeneration))
    , m_generation(m_accountGeneration())
{
}

QCoro::Task<> ObjecttypesListBloc::onEvent(objecttypes_list::ObjecttypesListEvent event)
{
    followAccount();
    if (auto *get = std::get_if<objecttypes_list::GetSchemaObjectTypes>(&event))
        co_await load(std::move(*get));
    else if (const auto *typed = std::get_if<objecttypes_list::SearchText>(&event))
        co_await search(typed->text);
    else {
        // Drops a lookup still under way, which would otherwise put its section back over the
        // tree.
        ++m_searches;
        m_searchText.clear();
        showTree();
    }
}

void ObjecttypesListBloc::followAccount()
{
    if (isForActiveAccount())
        return;
    m_generation = m_accountGeneration();
    m_workspaceId.clear();
    m_schemaId.clear();
    m_schemas.clear();
    m_flat.clear();
    m_tree.clear();
    m_searchText.clear();
    // Coroutines still waiting for the earlier account no longer match the counters and end
    // without a state.
    ++m_loads;
    ++m_searches;
    emit(objecttypes_list::ObjecttypesListInitial{});
}

void ObjecttypesListBloc::showTree()
{
    emit(objecttypes_list::ObjecttypesListLoaded{m_schemaId, m_tree, m_searchText, std::nullopt});
}

QCoro::Task<> ObjecttypesListBloc::load(objecttypes_list::GetSchemaObjectTypes event)
{
    const quint64 serial = ++m_loads;
    ++m_searches;
    m_workspaceId = event.workspaceId;
    m_schemaId = event.schemaId;
    m_schemas = event.schemas;
    m_flat.clear();
    m_tree.clear();
    m_searchText.clear();
    emit(objecttypes_list::ObjecttypesListLoading{m_schemaId});

    const auto answer = co_await m_calls.getListOfObjecttypes(m_schemaId, m_workspaceId);
    // After two quick refreshes the first holds serial 1 while m_loads is 2, so its late answer is
    // dropped.
    if (serial != m_loads || !isForActiveAccount())
        co_return;
    if (answer.isError()) {
        emit(objecttypes_list::ObjecttypesListLoadingError{m_schemaId, answer.error().message});
        co_return;
    }
    if (!answer.value()) {
        emit(objecttypes_list::ObjecttypesListLoadingError{m_schemaId, QStringLiteral("Error loading object types")});
        co_return;
    }
    try {
        // A type without an id makes this throw; uncaught, the list would stay in its loading
        // state.
        m_tree = buildTree(*answer.value());
    } catch (const std::exception &failure) {
        qWarning().noquote() << "ERROR " << failure.what();
        emit(objecttypes_list::ObjecttypesListLoadingError{m_schemaId, QString::fromUtf8(failure.what())});
        co_return;
    }
    // Stored once the tree is built, so a search does not give withChildren a list that groupsOf
    // rejects.
    m_flat = *answer.value();
    showTree();
}

QCoro::Task<> ObjecttypesListBloc::search(QString text)
{
    if (text.isEmpty()) {
        ++m_searches;
        m_searchText.clear();
        showTree();
        co_return;
    }
    const quint64 serial = ++m_searches;
    m_searchText = text;
    QList<SchemaObjecttype> matching;
    // Parents and children match separately: with "Server rack" below "Server", the text "server"
    // lists both, and the rack shows again under its parent.
    for (const SchemaObjecttype &type : std::as_const(m_flat))
        if (type.name && type.name->contains(text, Qt::CaseInsensitive))
            matching.append(type);
    matching = withChildren(matching, m_flat);
    // The local matches show at once; the same matches are emitted again when the lookup has its
    // section.
    emit(objecttypes_list::ObjecttypesListLoaded{m_schemaId, matching, text, CommonAssetsWidgets::getOthersSection(true)});

    std::optional<OthersSection> section =
        co_await CommonAssetsWidgets::searchOthers(m_calls, text, m_workspaceId, m_schemas, !matching.isEmpty());
    if (serial != m_searches || !isForActiveAccount())
        co_return;
    emit(objecttypes_list::ObjecttypesListLoaded{m_schemaId, matching, text, std::move(section)});
}
