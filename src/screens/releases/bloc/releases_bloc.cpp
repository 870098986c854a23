/*
 * Turns version events into requests to the site and emits the states of the list. The handlers
 * share m_versions, the whole list, and m_query and m_statuses, from which the shown part is
 * worked out anew whenever one of them changes. A create, change or delete that succeeds goes
 * through apply(), which alters m_versions and, while a load runs, also queues the change for
 * load() to replay on its answer. Another event may run during each co_await, so a state read
 * before the wait can be out of date after it.
 */
#include "screens/releases/bloc/releases_bloc.h"

#include "network/app_service/api_service.h"

#include <algorithm>

ReleasesBloc::ReleasesBloc(ApiService &api)
    : Bloc(ReleasesInitial{})
    , m_api(api)
    , m_calls(api)
{
}

std::optional<QString> ReleasesBloc::updateMessageKey(const UpdateVersion &event)
{
    // A flag counts only when it differs from the version as shown: archived = true with a new
    // name on an already archived version gives the plain update message.
    if (event.archived && *event.archived != event.version.archived)
        return *event.archived ? QStringLiteral("release_archived_success")
                               : QStringLiteral("release_unarchived_success");
    // Checked before the other fields because a release brings its date along: released = true
    // with a releaseDate must give the release message.
    if (event.released && *event.released != event.version.released)
        return *event.released ? QStringLiteral("release_marked_released_success")
                               : QStringLiteral("release_marked_unreleased_success");
    if (event.name || event.description || event.releaseDate)
        return QStringLiteral("release_updated_success");
    return std::nullopt;
}

QCoro::Task<> ReleasesBloc::onEvent(ReleasesEvent event)
{
    if (auto *load = std::get_if<LoadReleases>(&event)) {
        // The local pointer named load hides the method of that name, hence the this->.
        co_await this->load(std::move(*load));
    } else if (auto *search = std::get_if<SearchReleases>(&event)) {
        // Stored before anything is emitted, since the states made later, by a running request
        // too, read the search text from here.
        m_query = search->query;
        showNarrowed();
    } else if (auto *filters = std::get_if<UpdateReleasesFilters>(&event)) {
        m_statuses = filters->statusFilters;
        showNarrowed();
    } else if (auto *created = std::get_if<CreateVersion>(&event)) {
        co_await create(std::move(*created));
    } else if (auto *updated = std::get_if<UpdateVersion>(&event)) {
        co_await update(std::move(*updated));
    } else if (auto *deleted = std::get_if<DeleteVersion>(&event)) {
        co_await remove(std::move(*deleted));
    }
}

QString ReleasesBloc::baseUrl() const
{
    // Asked again for every request, so no address is held here that could go stale.
    return m_api.currentBaseUrl();
}

ReleasesLoaded ReleasesBloc::freshLoaded() const
{
    // Starts from the defaults, so the updating mark, the action message and the create error of
    // an earlier state are all gone.
    ReleasesLoaded loaded;
    loaded.searchQuery = m_query;
    loaded.versions = m_versions;
    loaded.filteredVersions = releases_filter::shownVersions(m_versions, m_query, m_statuses);
    return loaded;
}

void ReleasesBloc::showNarrowed()
{
    if (const auto *loaded = std::get_if<ReleasesLoaded>(&state())) {
        // The copy keeps isUpdating and the version's id, so typing a search during a change does
        // not hide its progress. The action message is dropped by copyWith, so it is not told a
        // second time.
        emit(loaded->copyWith({.searchQuery = m_query,
                               .filteredVersions = releases_filter::shownVersions(m_versions, m_query, m_statuses)}));
        return;
    }
    emit(freshLoaded());
}

void ReleasesBloc::applyTo(QList<model::VersionModel> &versions, const Change &change)
{
    const QString &id = change.version.id;
    const auto same = [&id](const model::VersionModel &v) { return v.id == id; };
    switch (change.kind) {
    case Change::Kind::Created:
        // A load sent after the create may hold the new version already.
        if (const auto found = std::find_if(versions.begin(), versions.end(), same); found != versions.end())
            *found = change.version;
        else
            versions.append(change.version);
        break;
    case Change::Kind::Updated:
        // A version that is not in the list is left out rather than added, so a change replayed on
        // a newer answer cannot bring back one that is gone.
        if (const auto found = std::find_if(versions.begin(), versions.end(), same); found != versions.end())
            *found = change.version;
        break;
    case Change::Kind::Deleted:
        versions.removeIf(same);
        break;
    }
}

void ReleasesBloc::apply(Change change)
{
    applyTo(m_versions, change);
    if (m_duringLoad)
        m_duringLoad->append(std::move(change));
}

QCoro::Task<> ReleasesBloc::load(LoadReleases event)
{
    // Numbers the loads: if load 2 starts while load 1 waits, m_loads is 2 when the first answer
    // comes, and load 1 ends without touching m_duringLoad, which by then belongs to load 2.
    const quint64 load = ++m_loads;
    // The answer of this load holds every change that ended before it was sent.
    m_duringLoad.emplace();
    emit(ReleasesLoading{m_query});
    Result<QList<model::VersionModel>> answer = co_await m_calls.getProjectVersions(baseUrl(), event.projectKey);
    if (load != m_loads)
        co_return;
    // Taken out before the error check, so that a failed load stops the collecting as well.
    // m_versions has these changes already and stays as it was on failure.
    const QList<Change> changes = m_duringLoad.value_or(QList<Change>());
    m_duringLoad.reset();
    if (answer.isError()) {
        emit(ReleasesError{m_query, answer.error().message});
        co_return;
    }
    m_versions = answer.value();
    // Replayed in the order they ended: a version created and then deleted during the load must
    // end up absent.
    for (const Change &change : changes)
        applyTo(m_versions, change);
    emit(freshLoaded());
}

QCoro::Task<> ReleasesBloc::create(CreateVersion event)
{
    // Read before the next emit, which replaces the state and would make this false every time.
    const bool listShown = std::holds_alternative<ReleasesLoaded>(state());
    emit(ReleasesCreating{m_query});
    Result<model::VersionModel> answer = co_await m_calls.createVersion(
        baseUrl(), event.description, event.name, event.projectId, event.releaseDate, event.startDate);
    if (answer.isError()) {
        if (!listShown) {
            // No list to keep: the tab still says why it has none.
            emit(ReleasesError{m_query, answer.error().message});
            co_return;
        }
        // The list stays; the form says what the site refused.
        ReleasesLoaded kept = freshLoaded();
        kept.createError = answer.error().message;
        emit(std::move(kept));
        co_return;
    }
    const model::VersionModel created = answer.value();
    // Must come before freshLoaded(), which copies m_versions.
    apply({Change::Kind::Created, created});
    ReleasesLoaded loaded = freshLoaded();
    loaded.actionMessageKey = QStringLiteral("release_created_success");
    loaded.actionVersionName = created.name;
    emit(std::move(loaded));
}

QCoro::Task<> ReleasesBloc::update(UpdateVersion event)
{
    // A change is taken only while the list is shown; in any other state no request is sent.
    const auto *shown = std::get_if<ReleasesLoaded>(&state());
    if (!shown)
        co_return;
    // A copy, because the pointer leads into the current state, which the emit below replaces.
    const ReleasesLoaded before = *shown;
    emit(before.copyWith({.isUpdating = true, .updatingVersionId = std::optional(event.version.id)}));
    Result<model::VersionModel> answer = co_await m_calls.updateVersion(
        baseUrl(), event.version.id,
        {event.archived, event.description, event.name, event.releaseDate, event.released});
    // What the screen shows by now (a search typed meanwhile) is kept; before it the state of the tap.
    const auto *now = std::get_if<ReleasesLoaded>(&state());
    const ReleasesLoaded base = now ? *now : before;
    if (answer.isError()) {
        // The id is an optional within an optional: an empty inner one clears it, while leaving
        // the field out would keep the old id.
        emit(base.copyWith({.isUpdating = false, .updatingVersionId = std::optional<QString>()}));
        co_return;
    }
    const model::VersionModel changed = answer.value();
    apply({Change::Kind::Updated, changed});
    // The versions come from m_versions and not from base, as other requests may have altered the
    // list during the wait. The message is judged by event.version, the record from before the
    // change.
    emit(base.copyWith({.searchQuery = m_query,
                        .versions = m_versions,
                        .filteredVersions = releases_filter::shownVersions(m_versions, m_query, m_statuses),
                        .isUpdating = false,
                        .updatingVersionId = std::optional<QString>(),
                        .actionMessageKey = updateMessageKey(event),
                        .actionVersionName = changed.name}));
}

QCoro::Task<> ReleasesBloc::remove(DeleteVersion event)
{
    emit(ReleasesUpdating{m_query});
    Result<std::monostate> answer = co_await m_calls.deleteVersion(baseUrl(), event.version.id);
    if (answer.isError()) {
        // m_versions still holds the version, so a later search shows the list again with it.
        emit(ReleasesError{m_query, answer.error().message});
        co_return;
    }
    // The answer carries no version, so the event's own record gives the id to remove and the name
    // for the message.
    apply({Change::Kind::Deleted, event.version});
    ReleasesLoaded loaded = freshLoaded();
    loaded.actionMessageKey = QStringLiteral("release_deleted_success");
    loaded.actionVersionName = event.version.name;
    emit(std::move(loaded));
}
