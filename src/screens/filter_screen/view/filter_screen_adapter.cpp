/*
 * Connects the QML page with the FilterBloc in both directions. start builds the default rows,
 * asks for the lists and follows the bloc; viewOf then turns each state into sections for QML and
 * keeps the same rows in the member lists. QML names a row by section and index, which rowAt looks
 * up in those lists, so what is shown and what is acted on come from the same rows. Stars, edits
 * and deletions are only sent as events, and their outcome comes back as a new state.
 */
#include "screens/filter_screen/view/filter_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "local_data/sqlite/app_database.h"
#include "screens/filter_screen/bloc/filter_bloc.h"
#include "screens/filter_screen/filter_screen_services.h"
#include "screens/filter_screen/filter_screens.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QQmlEngine>
#include <QVariantList>

namespace {

const QString defaultSection = QStringLiteral("default");
const QString favoritesSection = QStringLiteral("favorites");
const QString othersSection = QStringLiteral("others");

QVariantList mapsOf(const QList<FilterRow> &rows)
{
    QVariantList maps;
    for (const FilterRow &row : rows)
        maps << row.toMap();
    return maps;
}

// The edit screen's values as the change request takes them: a value it left
// out (a description never given) is sent as null.
QMap<QString, QString> changesOf(const QVariantMap &values)
{
    QMap<QString, QString> changes;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A null value gets no key in the map. Name "Bugs", a query and a null description
        // therefore give two entries, "name" and "jql".
        if (!it.value().isNull())
            changes.insert(it.key(), it.value().toString());
    }
    return changes;
}

// The favourite-filters row of a tap; it only replaces a row of that key.
QCoro::Task<> recordTap(AppDatabase &database, FavoriteFilters row)
{
    // A failed write is dropped on purpose: the record is a side effect of the tap, and opening
    // the issues must not depend on it. The row is taken by value because the coroutine may
    // outlive the caller's variable.
    try {
        co_await database.updateFavoriteFilter(std::move(row));
    } catch (const std::exception &) {
    }
}

} // namespace

FilterScreenAdapter::FilterScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

FilterScreenAdapter::FilterScreenAdapter(FilterScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void FilterScreenAdapter::componentComplete()
{
    // Without an engine, m_services keeps what the constructor received. It must be set before
    // start, which uses it at once.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<FilterScreenServices>().get();
    start();
}

void FilterScreenAdapter::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::filterListPage);
    // Built once, since these rows don't depend on the bloc's state. The English text is passed
    // empty because the table holds only keys.
    m_defaults = filter_rows::defaults([this](const QString &key) { return m_services->translate(key, QString()); });
    m_services->bloc.add(RequestFilter{});
    follow(m_services->bloc, [this](const FilterState &state) { return viewOf(state); });
}

StateView FilterScreenAdapter::viewOf(const FilterState &state)
{
    const auto *loaded = std::get_if<FilterLoaded>(&state);
    const auto *busy = std::get_if<AddRemoveFavorite>(&state);
    // Past this check exactly one of the two pointers is set, which is why the choices below may
    // use busy whenever loaded is null.
    if (!loaded && !busy)
        return {QStringLiteral("FilterLoading"), {}};
    const std::optional<QString> busyId = busy ? std::optional(busy->filterId) : std::nullopt;
    // Both lists are replaced on each loaded or busy state, so a FilterRow pointer from rowAt must
    // not be kept beyond that. A loading state leaves the former rows in place.
    m_favourites = filter_rows::favourites(loaded ? loaded->favFilters : busy->favFilters, busyId);
    m_others = filter_rows::others(loaded ? loaded->filters : busy->filters, busyId);
    const bool showDefaults = loaded ? loaded->showDefaults : busy->showDefaults;
    // The default rows don't count here: with no saved filters at all, the empty view is given
    // even if showDefaults is true. A busy state is never reported as empty.
    if (loaded && m_favourites.isEmpty() && m_others.isEmpty())
        return {QStringLiteral("FilterEmpty"), {}};
    QVariantList sections;
    const auto section = [&](const QString &name, const QString &english, const QList<FilterRow> &rows) {
        // A section without rows is left out, title included, so the index of a section in the
        // list isn't fixed and rows are looked up by section name.
        if (!rows.isEmpty())
            sections << QVariantMap{{QStringLiteral("name"), name},
                                    {QStringLiteral("title"), m_services->translate(name, english)},
                                    {QStringLiteral("rows"), mapsOf(rows)}};
    };
    if (showDefaults)
        section(defaultSection, QStringLiteral("Default"), m_defaults);
    section(favoritesSection, QStringLiteral("Favorites"), m_favourites);
    section(othersSection, QStringLiteral("Others"), m_others);
    return {busy ? QStringLiteral("AddRemoveFavorite") : QStringLiteral("FilterLoaded"),
            {{QStringLiteral("sections"), sections}}};
}

const FilterRow *FilterScreenAdapter::rowAt(const QString &section, int row) const
{
    const QList<FilterRow> *rows = section == defaultSection     ? &m_defaults
                                   : section == favoritesSection ? &m_favourites
                                   : section == othersSection    ? &m_others
                                                                 : nullptr;
    // An unknown section, a negative index or one past the end gives null, which callers treat as
    // nothing to do. This matters when QML still holds an index from a longer list.
    return rows && row >= 0 && row < rows->size() ? &rows->at(row) : nullptr;
}

void FilterScreenAdapter::refresh(const QString &fieldText)
{
    m_services->bloc.add(RequestFilter{fieldText});
}

void FilterScreenAdapter::searchOpened()
{
    m_services->analytics.logEvent(AnalyticsEventKey::topNavigationSearchButton);
}

void FilterScreenAdapter::searchChanged(const QString &text)
{
    m_services->bloc.add(SearchFilterList{text});
}

void FilterScreenAdapter::searchClosed()
{
    // The empty search text makes this a full reload, unlike searchChanged, which sends a search
    // event.
    m_services->bloc.add(RequestFilter{});
}

void FilterScreenAdapter::tapRow(const QString &section, int row)
{
    const FilterRow *tapped = rowAt(section, row);
    if (!tapped)
        return;
    FavoriteFilters record;
    record.userID = m_services->userId();
    record.filterName = tapped->title;
    record.filterURL = tapped->title;
    // The time comes from the injected clock, in milliseconds, so that a test can set it.
    record.currentClickTimesStamp = m_services->clock.nowMs();
    // The write reaches only the database: it ends also after the page.
    run(recordTap(m_services->database, std::move(record)), [] {});
    m_services->navigator.push(issue_list_screens::listScreenFor(m_services->navigator),
                               {{QStringLiteral("title"), tapped->title}, {QStringLiteral("jql"), tapped->jql}});
}

void FilterScreenAdapter::tapStar(const QString &section, int row)
{
    const FilterRow *tapped = rowAt(section, row);
    // The event carries the wanted state, not a toggle: a starred row sends false, an unstarred
    // one true. Default rows have the star disabled and send nothing.
    if (tapped && tapped->isFavEnabled)
        m_services->bloc.add(FavorizeFilter{tapped->filterId, !tapped->isFav});
}

void FilterScreenAdapter::swipeToEdit(const QString &section, int row)
{
    const FilterRow *swiped = rowAt(section, row);
    if (!swiped || !swiped->swipeable())
        return;
    // The id is copied because the lists may be rebuilt while the edit screen is open, which would
    // leave the row pointer dangling.
    const QString id = swiped->filterId;
    run(m_services->navigator.pushForResult(filter_screens::editFilterScreenName, {{QStringLiteral("filterId"), id}}),
        [this, id](const QVariant &result) {
            // Only a map, as the edit screen gives on saving, leads to a change. Any other result
            // sends nothing.
            if (result.typeId() == QMetaType::QVariantMap)
                m_services->bloc.add(EditFilter{id, changesOf(result.toMap())});
        });
}

void FilterScreenAdapter::swipeToDelete(const QString &section, int row)
{
    const FilterRow *swiped = rowAt(section, row);
    if (!swiped || !swiped->swipeable())
        return;
    // A filter that came without an id has an empty one in its row, and the event then carries
    // "-1" instead.
    const QString id = swiped->filterId.isEmpty() ? QStringLiteral("-1") : swiped->filterId;
    const QString title = m_services->translate(QStringLiteral("delete"), QStringLiteral("Delete"));
    run(m_services->dialogs.alertDialog(title, deleteQuestion, {QStringLiteral("cancel"), QStringLiteral("yes")}),
        [this, id](Dialogs::Answer answer) {
            // Any answer but Submitted leaves the filter alone.
            if (answer == Dialogs::Answer::Submitted)
                m_services->bloc.add(DeleteFilter{id});
        });
}

void FilterScreenAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}
