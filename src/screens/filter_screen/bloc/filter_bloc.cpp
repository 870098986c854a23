/*
 * Keeps two full lists, the favourites and the other filters, and emits views of them narrowed by
 * the stored search text. load() fills both from two requests. The star, edit and delete handlers
 * change the lists only after their request has succeeded; a failure shows a toast and leaves the
 * lists alone. Once its request has ended, each of the three adds SearchFilterList, so search()
 * draws the lists as they are by then.
 */
#include "screens/filter_screen/bloc/filter_bloc.h"

#include "screens/filter_screen/bloc/filter_lists.h"

#include <QDebug>

FilterBloc::FilterBloc(Services services)
    : Bloc(FilterLoading{})
    , m_services(std::move(services))
    , m_calls(m_services.api)
{
}

QCoro::Task<> FilterBloc::onEvent(FilterEvent event)
{
    if (auto *request = std::get_if<RequestFilter>(&event)) {
        co_await load(request->searchText);
    } else if (const auto *typed = std::get_if<SearchFilterList>(&event)) {
        search(typed->searchText);
    } else if (auto *star = std::get_if<FavorizeFilter>(&event)) {
        FavorizeFilter taken = std::move(*star);
        co_await favorize(std::move(taken));
    } else if (auto *removed = std::get_if<DeleteFilter>(&event)) {
        QString id = removed->filterId;
        co_await remove(std::move(id));
    } else if (auto *changed = std::get_if<EditFilter>(&event)) {
        EditFilter taken = std::move(*changed);
        co_await edit(std::move(taken));
    }
}

QList<model::SingleFilter> FilterBloc::listOf(const Result<QList<model::SingleFilter>> &answer, const char *name)
{
    if (answer.hasValue()) {
        qDebug().noquote() << QStringLiteral("[FilterBloc] %1 -> RIGHT count=%2").arg(QLatin1String(name)).arg(answer.value().size());
        return answer.value();
    }
    // A failed request counts as an empty list, so the other list of the same load is still shown.
    qDebug().noquote() << QStringLiteral("[FilterBloc] %1 -> LEFT: %2").arg(QLatin1String(name), answer.error().message);
    m_services.showToast(answer.error().message, true);
    return {};
}

QCoro::Task<> FilterBloc::load(QString searchText)
{
    // Each load takes a number. If load 2 starts while load 1 waits, m_loads is 2 when load 1
    // resumes, and load 1 returns without touching the lists or showing its errors.
    const quint64 load = ++m_loads;
    emit(FilterLoading{});
    // A QCoro task starts when it is called, so both requests are under way before the first is
    // awaited.
    QCoro::Task<Result<QList<model::SingleFilter>>> filters = m_calls.getFilters();
    QCoro::Task<Result<QList<model::SingleFilter>>> favourites = m_calls.getFavFilters();
    const Result<QList<model::SingleFilter>> filtersAnswer = co_await std::move(filters);
    const Result<QList<model::SingleFilter>> favouritesAnswer = co_await std::move(favourites);
    if (load != m_loads)
        co_return;
    m_filters = listOf(filtersAnswer, "getFilters");
    m_favFilters = listOf(favouritesAnswer, "getFavFilters");
    if (!m_favFilters.isEmpty())
        m_filters = filter_lists::withoutFavourites(std::move(m_filters), m_favFilters);
    qDebug().noquote() << QStringLiteral("filters=%1, fav=%2").arg(m_filters.size()).arg(m_favFilters.size());
    // A refresh while the field still shows a search keeps that search.
    search(searchText);
}

void FilterBloc::search(const QString &typed)
{
    // The normalised text is stored because showBusy() and the handlers below reuse it after their
    // requests.
    m_searchText = filter_lists::normalised(typed);
    FilterLoaded loaded;
    loaded.filters = filter_lists::view(m_filters, m_searchText);
    loaded.favFilters = filter_lists::view(m_favFilters, m_searchText);
    loaded.showDefaults = m_searchText.isEmpty();
    emit(std::move(loaded));
}

void FilterBloc::showBusy(const QString &filterId)
{
    AddRemoveFavorite busy;
    busy.filterId = filterId;
    busy.filters = filter_lists::view(m_filters, m_searchText);
    busy.favFilters = filter_lists::view(m_favFilters, m_searchText);
    busy.showDefaults = m_searchText.isEmpty();
    emit(std::move(busy));
}

QCoro::Task<> FilterBloc::favorize(FavorizeFilter event)
{
    const QString id = event.filterId.value_or(QString());
    // A second tap while the first star is on its way changes nothing.
    if (id.isEmpty() || m_starring.contains(id))
        co_return;
    // Marked before the request and cleared after it, on failure too; otherwise this filter could
    // not be starred again.
    m_starring.insert(id);
    showBusy(id);
    const Result<Nothing> answer = co_await m_calls.addRemoveFilterToFavFilter(event.favorite, id);
    m_starring.remove(id);
    if (answer.isError())
        m_services.showToast(answer.error().message, true);
    else if (event.favorite)
        filter_lists::moveToFront(m_filters, m_favFilters, id);
    else
        filter_lists::moveToFront(m_favFilters, m_filters, id);
    // Reads the search text now, after the wait, so what was typed meanwhile is kept. The new
    // state also replaces the busy one, even when the request failed.
    add(SearchFilterList{m_searchText});
}

QCoro::Task<> FilterBloc::edit(EditFilter event)
{
    const QString id = event.filterId.value_or(QString());
    // A missing id or an empty set of changes ends here, with no request and no new state.
    if (id.isEmpty() || event.changes.isEmpty())
        co_return;
    showBusy(id);
    const Result<model::SingleFilter> answer = co_await m_calls.editFilter(id, event.changes);
    if (answer.isError()) {
        m_services.showToast(answer.error().message, true);
    } else {
        // The lists are searched after the wait, so a reload in between is respected. The first
        // match is replaced in place and keeps its position; an id found in neither list changes
        // nothing.
        for (QList<model::SingleFilter> *list : {&m_favFilters, &m_filters}) {
            const auto found = std::find_if(list->begin(), list->end(),
                                            [&](const model::SingleFilter &filter) { return filter.id == id; });
            if (found != list->end()) {
                *found = answer.value();
                break;
            }
        }
    }
    add(SearchFilterList{m_searchText});
}

QCoro::Task<> FilterBloc::remove(QString filterId)
{
    if (filterId.isEmpty())
        co_return;
    // No busy state is emitted here: the row stays until the request has succeeded.
    const Result<Nothing> answer = co_await m_calls.deleteFilter(filterId);
    if (answer.isError()) {
        m_services.showToast(answer.error().message, true);
    } else {
        // The id alone does not tell which list holds the filter, so it is removed from both.
        const auto same = [&](const model::SingleFilter &filter) { return filter.id == filterId; };
        m_filters.removeIf(same);
        m_favFilters.removeIf(same);
        m_services.showToast(deletedText, false);
    }
    add(SearchFilterList{m_searchText});
}
