#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/components/bloc/components_event.h"
#include "screens/components/bloc/components_state.h"

class ApiService;

/// The components of one project with their issue counts. The first load and
/// every refresh ask every count at once and show the list when all have
/// ended; later loads show the list at once and ask the missing counts.
///
/// Changes and deletes are shown before the site answers. A failed one puts
/// back only its own component (its place and count), so that what changed
/// meanwhile stays; a failed create shows the list as it stands by then.
class ComponentsBloc : public Bloc<ComponentsEvent, ComponentsState>
{
public:
    explicit ComponentsBloc(ApiService &api);

protected:
    ~ComponentsBloc() override = default;

    QCoro::Task<> onEvent(ComponentsEvent event) override;

private:
    QCoro::Task<> load(QString projectKey);
    QCoro::Task<> fetchCount(QString componentId);
    QCoro::Task<> create(CreateComponent event);
    QCoro::Task<> update(UpdateComponent event);
    QCoro::Task<> remove(DeleteComponent event);
    /// The count of an answer: its issueCount, 0 when it has none.
    static qint64 countOf(const model::ComponentIssueCounts &counts);
    void showLoaded();

    ApiService &m_api;
    ProjectsApiCalls m_calls;
    QList<model::Component> m_components;
    ComponentIssueCountMap m_counts;
    bool m_firstLoad = true;
};
