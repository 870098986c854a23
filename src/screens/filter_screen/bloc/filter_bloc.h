#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "screens/filter_screen/bloc/filter_event.h"
#include "screens/filter_screen/bloc/filter_state.h"

#include <QSet>

#include <functional>

/// The user's saved filters, app-wide: the favourites and the others, the
/// search over their names, and the star, edit and delete of one. Of two loads
/// that overlap, the later one sets the lists; a filter takes one star request
/// at a time.
class FilterBloc : public Bloc<FilterEvent, FilterState>
{
public:
    struct Services
    {
        ApiService &api;
        /// Shows a request's error or a success as a toast.
        std::function<void(const QString &text, bool error)> showToast;
    };

    static inline const QString deletedText = QStringLiteral("Filter has been deleted successfully");

    explicit FilterBloc(Services services);

protected:
    ~FilterBloc() override = default;

    QCoro::Task<> onEvent(FilterEvent event) override;

private:
    QCoro::Task<> load(QString searchText);
    void search(const QString &typed);
    QCoro::Task<> favorize(FavorizeFilter event);
    QCoro::Task<> edit(EditFilter event);
    QCoro::Task<> remove(QString filterId);
    /// The lists under the search, while a request for `filterId` runs.
    void showBusy(const QString &filterId);
    /// One list of a load, or an empty one with its error shown.
    QList<model::SingleFilter> listOf(const Result<QList<model::SingleFilter>> &answer, const char *name);

    Services m_services;
    FiltersApiCalls m_calls;
    QList<model::SingleFilter> m_filters;
    QList<model::SingleFilter> m_favFilters;
    QString m_searchText;
    quint64 m_loads = 0;
    QSet<QString> m_starring;
};
