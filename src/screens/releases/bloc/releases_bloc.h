#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/releases/bloc/releases_event.h"
#include "screens/releases/bloc/releases_state.h"

#include <optional>

class ApiService;

/// The versions of one project, narrowed by the search text and the chosen
/// statuses, with the four version requests. One per releases screen.
///
/// Handlers are not serialised. Of two loads the later one sets the list (an
/// overtaken load emits nothing); a create, change or delete that ends while a
/// load runs is applied to that load's answer too, so that it is not lost.
class ReleasesBloc : public Bloc<ReleasesEvent, ReleasesState>
{
public:
    explicit ReleasesBloc(ApiService &api);

    /// The message key of a successful change: archive or unarchive first,
    /// then release or unrelease, then any other given field; none otherwise.
    static std::optional<QString> updateMessageKey(const UpdateVersion &event);

protected:
    ~ReleasesBloc() override = default;

    QCoro::Task<> onEvent(ReleasesEvent event) override;

private:
    /// What a finished change did to the list, kept while a load runs.
    struct Change
    {
        enum class Kind { Created, Updated, Deleted };
        Kind kind;
        model::VersionModel version;
    };

    QCoro::Task<> load(LoadReleases event);
    QCoro::Task<> create(CreateVersion event);
    QCoro::Task<> update(UpdateVersion event);
    QCoro::Task<> remove(DeleteVersion event);
    /// Applies the change to the held versions, and remembers it for the running load.
    void apply(Change change);
    static void applyTo(QList<model::VersionModel> &versions, const Change &change);
    /// After a search or a status choice.
    void showNarrowed();
    ReleasesLoaded freshLoaded() const;
    QString baseUrl() const;

    ApiService &m_api;
    ProjectsApiCalls m_calls;
    QList<model::VersionModel> m_versions;
    QString m_query;
    ReleasesStatusSet m_statuses;
    quint64 m_loads = 0;
    /// The changes that ended since the newest load was sent; none when no load runs.
    std::optional<QList<Change>> m_duringLoad;
};
