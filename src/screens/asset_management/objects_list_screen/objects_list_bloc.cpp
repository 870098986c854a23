/*
 * Loads an objects list page by page, by type and filters or by AQL, and searches it. Loaded
 * objects gather in `m_objects`; `show` sends out the part matching the search text together with
 * chips and section. Requests overlap, so two counters mark the newest: a load raises both
 * `m_loads` and `m_searches`, a search only the latter. After each wait a method compares its
 * number and leaves quietly if it is outdated. So a new load cancels a running search, while a
 * search lets a running page finish.
 */
#include "screens/asset_management/objects_list_screen/objects_list_bloc.h"

#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/common_widgets/found_list.h"

using model::assets::AssetObject;
using model::assets::ObjectSchema;

ObjectsListBloc::ObjectsListBloc(ApiService &api)
    : Bloc(objects_list::ObjectsListInitial{})
    , m_calls(api)
{
}

QCoro::Task<> ObjectsListBloc::onEvent(objects_list::ObjectsListEvent event)
{
    if (auto *initialEvent = std::get_if<objects_list::GetInitialObjects>(&event))
        co_await initial(std::move(*initialEvent));
    else if (std::holds_alternative<objects_list::GetObjectsByNavlist>(event))
        co_await byNavlist();
    else if (const auto *aql = std::get_if<objects_list::GetObjectsByAql>(&event))
        co_await byAql(aql->aql);
    else if (std::holds_alternative<objects_list::ObjectsListPagination>(event))
        co_await nextPage();
    else if (const auto *typed = std::get_if<objects_list::SearchText>(&event))
        co_await search(typed->text);
    else if (std::holds_alternative<objects_list::ClearSearchText>(event))
        clearSearch();
    else if (const auto *filter = std::get_if<objects_list::ApplyFilter>(&event)) {
        // The table must change before the reload, which builds both its request and the new chips
        // from it.
        m_filters = object_filters::applied(m_filters, filter->attributeId, filter->values, filter->displayValues);
        co_await byNavlist();
    }
}

QString ObjectsListBloc::typeId() const
{
    return m_objectType ? m_objectType->id.value_or(QString()) : QString();
}

// Filters what is already loaded, ignoring case. The label counts only when there is no name at
// all; an empty name is still used, and matches nothing.
QList<AssetObject> ObjectsListBloc::visible() const
{
    if (m_searchText.isEmpty())
        return m_objects;
    QList<AssetObject> shown;
    for (const AssetObject &object : m_objects)
        if (object.name.value_or(object.label.value_or(QString())).contains(m_searchText, Qt::CaseInsensitive))
            shown.append(object);
    return shown;
}

void ObjectsListBloc::show(bool isLoadingMore)
{
    emit(objects_list::ObjectsListLoaded{visible(), isLoadingMore, m_searchText, m_section, m_attributesLoaded, m_chips});
}

// Appends, so a first page relies on its caller having emptied `m_objects`.
void ObjectsListBloc::took(const NavlistPage &page, bool rebuildChips)
{
    m_objects.append(page.objects);
    m_attributes = page.attributes;
    m_attributesLoaded = true;
    if (rebuildChips)
        m_chips = object_filters::buildFiltersChips(page.attributes, m_filters);
    // A page shorter than `kPageSize` is the last one. A full last page does not set this, and
    // then the total stops the paging.
    if (page.objects.size() < kPageSize)
        m_ended = true;
}

void ObjectsListBloc::showFirstPage(const Result<NavlistPage> &answer, bool rebuildChips)
{
    if (answer.isError()) {
        emit(objects_list::ObjectsListLoadingError{answer.error().message});
        return;
    }
    // The total is taken from the first page only; `nextPage` does not run without it.
    m_total = answer.value().totalFilterCount;
    took(answer.value(), rebuildChips);
    show(false);
}

// Clears what belongs to the previous list and then picks the way to load. `m_filters` is left
// alone, so a refresh keeps the applied filters.
QCoro::Task<> ObjectsListBloc::initial(objects_list::GetInitialObjects event)
{
    m_attributes.reset();
    m_objectType = std::move(event.objectType);
    m_chips.clear();
    m_attributesLoaded = false;
    m_workspaceId = std::move(event.workspaceId);
    m_schema = std::move(event.schema);
    m_page = 1;
    m_objects.clear();
    m_total.reset();
    if (event.aql && !event.aql->isEmpty())
        co_await byAql(*event.aql);
    else
        co_await byNavlist();
}

QCoro::Task<> ObjectsListBloc::byNavlist()
{
    // Raised before the first wait, so answers to earlier loads are already outdated when they
    // arrive.
    const quint64 serial = ++m_loads;
    ++m_searches;
    m_section.reset();
    m_aqlMode = false;
    emit(objects_list::ObjectsListLoading{});
    m_page = 1;
    m_objects.clear();
    m_ended = false;
    // Ends in an empty loaded state without asking the server, and `m_ended` keeps `nextPage` from
    // asking either.
    if (!m_objectType) {
        // Neither a type nor a query: nothing to list.
        m_ended = true;
        show(false);
        co_return;
    }
    const std::optional<QString> schemaId = m_schema ? m_schema->id : std::nullopt;
    const Result<NavlistPage> answer = co_await m_calls.getObjectsByNavlist(
        object_filters::firstPageFilters(m_filters), typeId(), 1, m_workspaceId.value_or(QString()), schemaId);
    if (serial == m_loads)
        showFirstPage(answer, true);
}

QCoro::Task<> ObjectsListBloc::byAql(QString aql)
{
    const quint64 serial = ++m_loads;
    ++m_searches;
    m_section.reset();
    m_aqlMode = true;
    m_aql = aql;
    emit(objects_list::ObjectsListLoading{});
    m_objects.clear();
    m_ended = false;
    const QString workspace = m_workspaceId.value_or(QString());
    // Only a query with both a schema and a type comes in pages; any other query takes the
    // single-answer path below.
    if (m_schema && m_objectType) {
        m_page = 1;
        const Result<NavlistPage> answer =
            co_await m_calls.getObjectsByAqlNavlist(aql, m_schema->id, typeId(), 1, workspace);
        // The chips are not rebuilt for a query: those already there stay.
        if (serial == m_loads)
            showFirstPage(answer, false);
        co_return;
    }
    const auto answer = co_await m_calls.getObjectsByAql(aql, m_schema ? m_schema->id : std::nullopt, workspace);
    if (serial != m_loads)
        co_return;
    if (answer.isError()) {
        emit(objects_list::ObjectsListLoadingError{answer.error().message});
        co_return;
    }
    // One answer holds the whole result.
    m_objects = answer.value().value_or(QList<AssetObject>());
    m_ended = true;
    show(false);
}

QCoro::Task<> ObjectsListBloc::nextPage()
{
    const auto *loaded = std::get_if<objects_list::ObjectsListLoaded>(&state());
    // `m_objects` is compared with the total, not the visible rows, as a search text may hide
    // some. With a total of 60 and 50 loaded, another page is asked for; at 60 none is.
    if (!loaded || loaded->isLoadingMore || !m_total || m_objects.size() >= *m_total || m_ended)
        co_return;
    if (m_aqlMode && !(m_schema && m_objectType))
        co_return;
    // Only read, not raised: a page belongs to the current load, and a reload meanwhile makes its
    // answer outdated.
    const quint64 serial = m_loads;
    ++m_page;
    show(true);
    const QString workspace = m_workspaceId.value_or(QString());
    // The guard above ensures that `m_schema` is set whenever the AQL branch reads it.
    const Result<NavlistPage> answer =
        m_aqlMode ? co_await m_calls.getObjectsByAqlNavlist(m_aql, m_schema->id, typeId(), m_page, workspace)
                  : co_await m_calls.getObjectsByNavlist(object_filters::laterPageFilters(m_filters), typeId(), m_page,
                                                         workspace);
    // A newer load has reset the page number and the objects, so nothing may be undone or shown
    // here.
    if (serial != m_loads)
        co_return;
    if (answer.isError()) {
        // The page number steps back so that the next scroll asks for the same page again instead
        // of skipping it.
        --m_page;
        show(false);
        co_return;
    }
    took(answer.value(), !m_aqlMode);
    show(false);
}

// Filters the loaded rows at once, then adds matches from the whole workspace as a section. An
// empty text counts as clearing.
QCoro::Task<> ObjectsListBloc::search(QString text)
{
    if (text.isEmpty()) {
        clearSearch();
        co_return;
    }
    const quint64 serial = ++m_searches;
    m_searchText = text;
    m_section = CommonAssetsWidgets::getOthersSection(true);
    // The loading flag also holds back `nextPage` while this state stands.
    show(true);

    const QString workspace = m_workspaceId.value_or(QString());
    // A QCoro task starts when it is created, so the three requests run side by side and the waits
    // below only collect them.
    auto schemasTask = m_calls.getListOfObjectSchemas(QStringLiteral("ObjectsListBloc"), workspace);
    auto objectsTask = m_calls.rapidSearchObjects(text, workspace);
    auto typesTask = m_calls.rapidSearchObjecttypes(text, workspace);
    const auto schemas = co_await std::move(schemasTask);
    const auto objects = co_await std::move(objectsTask);
    const auto types = co_await std::move(typesTask);
    if (serial != m_searches)
        co_return;
    const QList<ObjectSchema> workspaceSchemas = schemas.isError() ? QList<ObjectSchema>() : schemas.value();
    const QList<AssetObject> foundObjects = foundList(objects);
    const QList<model::assets::SchemaObjecttype> foundTypes = foundList(types);
    // The section goes away only if the loaded rows have no match either. A failed schema request
    // does not matter here.
    if (visible().isEmpty() && foundObjects.isEmpty() && foundTypes.isEmpty()) {
        m_section.reset();
        show(false);
        co_return;
    }
    // The section needs schemas for its rows: the workspace's if any came, else this list's own
    // outside AQL mode, else none.
    std::optional<QList<ObjectSchema>> sectionSchemas;
    if (!workspaceSchemas.isEmpty())
        sectionSchemas = workspaceSchemas;
    else if (!m_aqlMode && m_schema)
        sectionSchemas = QList<ObjectSchema>{*m_schema};
    m_section = CommonAssetsWidgets::getOthersSection(false, foundObjects,
                                                      m_aqlMode ? QList<model::assets::SchemaObjecttype>() : foundTypes,
                                                      sectionSchemas, workspace);
    show(false);
}

void ObjectsListBloc::clearSearch()
{
    // Outdates a running search, whose answer would otherwise bring the section back after it was
    // cleared.
    ++m_searches;
    m_searchText.clear();
    m_section.reset();
    show(false);
}
