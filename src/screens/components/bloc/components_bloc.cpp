/*
 * Keeps a project's components and their issue counts, and answers events by calling the API and
 * emitting new states. The list and the counts live in m_components and m_counts, and the emitted
 * states are copies of them. Other events may change both while a call is awaited, so after a wait
 * the code looks components up again by id instead of trusting an earlier index. Changes and
 * deletes show at once and are taken back if the server refuses them.
 */
#include "screens/components/bloc/components_bloc.h"

#include "network/app_service/api_service.h"

#include <algorithm>
#include <vector>

namespace {

// Leads are compared by account id and 48-pixel avatar only, so a lead differing in another field
// still counts as the same. Two components without a lead match on both.
bool sameComponent(const model::Component &a, const model::Component &b)
{
    const auto lead = [](const model::Component &c) { return c.lead ? c.lead->accountId : std::nullopt; };
    const auto avatar = [](const model::Component &c) {
        return c.lead && c.lead->avatarUrls ? c.lead->avatarUrls->x48 : std::nullopt;
    };
    return a.id == b.id && a.name == b.name && a.description == b.description && lead(a) == lead(b)
           && avatar(a) == avatar(b) && a.archived == b.archived && a.project == b.project;
}

// Gives -1 when nothing matches. An id without a value matches the first component that has none
// either.
qsizetype indexOf(const QList<model::Component> &list, const model::OptString &id)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const model::Component &c) { return c.id == id; });
    return found == list.end() ? -1 : found - list.begin();
}

} // namespace

bool sameComponents(const QList<model::Component> &a, const QList<model::Component> &b)
{
    // Order and length count: the same components in another order are not the same list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameComponent);
}

ComponentsBloc::ComponentsBloc(ApiService &api)
    : Bloc(ComponentsInitial{})
    , m_api(api)
    , m_calls(api)
{
}

QCoro::Task<> ComponentsBloc::onEvent(ComponentsEvent event)
{
    if (auto *load = std::get_if<LoadComponents>(&event)) {
        co_await this->load(load->projectKey);
    } else if (auto *refresh = std::get_if<RefreshComponents>(&event)) {
        // With the counts gone and the flag raised, the queued load takes the first-load path and
        // fetches every count anew. The old list stays visible in the loading state meanwhile.
        m_counts.clear();
        m_firstLoad = true;
        emit(ComponentsLoading{m_components, m_counts});
        add(LoadComponents{refresh->projectKey});
    } else if (auto *count = std::get_if<FetchComponentIssueCount>(&event)) {
        co_await fetchCount(count->componentId);
    } else if (auto *created = std::get_if<CreateComponent>(&event)) {
        co_await create(std::move(*created));
    } else if (auto *updated = std::get_if<UpdateComponent>(&event)) {
        co_await update(std::move(*updated));
    } else if (auto *deleted = std::get_if<DeleteComponent>(&event)) {
        co_await remove(std::move(*deleted));
    }
}

qint64 ComponentsBloc::countOf(const model::ComponentIssueCounts &counts)
{
    return counts.issueCount.value_or(0);
}

void ComponentsBloc::showLoaded()
{
    emit(ComponentsLoaded{m_components, m_counts});
}

QCoro::Task<> ComponentsBloc::load(QString projectKey)
{
    emit(ComponentsLoading{m_components, m_counts});
    Result<QList<model::Component>> answer = co_await m_calls.getProjectComponents(projectKey);
    if (answer.isError()) {
        // The stored list, the counts and the first-load flag are untouched, so the next load
        // takes the same path this one would have.
        emit(ComponentsError{answer.error().message});
        co_return;
    }
    m_components = answer.value();
    // Later loads show the list at once and let the counts follow one by one. fetchCount() skips
    // ids that already have a count, so with 5 components and 3 known counts only 2 calls are
    // made.
    if (!m_firstLoad) {
        showLoaded();
        for (const model::Component &component : m_components)
            add(FetchComponentIssueCount{component.id.value_or(QString())});
        co_return;
    }
    // Every count at once; the list shows when all have ended.
    const QString baseUrl = m_api.currentBaseUrl();
    std::vector<std::pair<QString, QCoro::Task<Result<model::ComponentIssueCounts>>>> asked;
    asked.reserve(std::size_t(m_components.size()));
    for (const model::Component &component : m_components) {
        const QString id = component.id.value_or(QString());
        asked.emplace_back(id, m_calls.getComponentRelatedIssueCounts(baseUrl, id));
    }
    // The tasks are already running, so awaiting them in list order takes about as long as the
    // slowest one. A failed count leaves its id without an entry and does not stop the others.
    for (auto &[id, task] : asked) {
        const Result<model::ComponentIssueCounts> counted = co_await std::move(task);
        if (counted.hasValue())
            m_counts.insert(id, countOf(counted.value()));
    }
    showLoaded();
    m_firstLoad = false;
}

QCoro::Task<> ComponentsBloc::fetchCount(QString componentId)
{
    // Asks only while a list is shown and once for each known id. The pointer into the state must
    // not be used after the wait below, as the state may have been replaced by then.
    const auto *loaded = std::get_if<ComponentsLoaded>(&state());
    if (!loaded || loaded->issueCounts.contains(componentId))
        co_return;
    const Result<model::ComponentIssueCounts> counted =
        co_await m_calls.getComponentRelatedIssueCounts(m_api.currentBaseUrl(), componentId);
    // No entry is stored on failure, so a later request for the same id tries again.
    if (counted.isError())
        co_return;
    // Into the counts of the moment, so that counts stored meanwhile stay.
    m_counts.insert(componentId, countOf(counted.value()));
    showLoaded();
}

QCoro::Task<> ComponentsBloc::create(CreateComponent event)
{
    emit(ComponentsLoading{m_components, m_counts});
    const Result<model::Component> created =
        co_await m_calls.createComponent(m_api.currentBaseUrl(), event.description, event.name, event.projectKey);
    if (created.isError()) {
        // The error is a passing state: the loaded list follows it immediately.
        emit(ComponentsError{created.error().message});
        // The list as it stands now: a change or delete made meanwhile stays.
        showLoaded();
        co_return;
    }
    // The server's list is preferred after a create. If it can't be had, the new component goes to
    // the end, unless a load made meanwhile has already brought it in.
    const Result<QList<model::Component>> reloaded = co_await m_calls.getProjectComponents(event.projectKey);
    if (reloaded.hasValue()) {
        m_components = reloaded.value();
    } else if (indexOf(m_components, created.value().id) < 0) {
        m_components.append(created.value());
    }
    showLoaded();
}

QCoro::Task<> ComponentsBloc::update(UpdateComponent event)
{
    const auto *loaded = std::get_if<ComponentsLoaded>(&state());
    if (!loaded)
        co_return;
    const model::OptString id = event.component.id;
    const qsizetype place = indexOf(loaded->components, id);
    // Copied out before the first emit, which replaces the state that the pointer looks into.
    const std::optional<model::Component> before =
        place >= 0 ? std::optional(loaded->components.at(place)) : std::nullopt;
    // The new text shows before the server has answered.
    for (model::Component &component : m_components)
        if (component.id == id)
            component = component.copyWith(event.description, event.name);
    showLoaded();
    const Result<model::Component> changed =
        co_await m_calls.updateComponentDetails(event.component, event.description, event.name);
    if (changed.isError()) {
        // Only this component goes back to what it was; others changed meanwhile stay.
        if (before)
            for (model::Component &component : m_components)
                if (component.id == id)
                    component = *before;
        showLoaded();
        co_return;
    }
    // Looked up afresh, as the list may have moved during the wait; -1 means the component was
    // removed meanwhile, and the answer is then not put back.
    const qsizetype now = indexOf(m_components, changed.value().id);
    if (now >= 0)
        m_components[now] = changed.value();
    showLoaded();
}

QCoro::Task<> ComponentsBloc::remove(DeleteComponent event)
{
    const auto *loaded = std::get_if<ComponentsLoaded>(&state());
    if (!loaded)
        co_return;
    const model::OptString id = event.component.id;
    const qsizetype place = indexOf(loaded->components, id);
    const std::optional<model::Component> before =
        place >= 0 ? std::optional(loaded->components.at(place)) : std::nullopt;
    // Kept for the way back, because the count is removed together with the component. No value
    // means there was no count to restore.
    const std::optional<qint64> count = id && loaded->issueCounts.contains(*id)
                                            ? std::optional(loaded->issueCounts.value(*id))
                                            : std::nullopt;
    // The entries before it, to find its place again in a list that changed meanwhile.
    const QList<model::Component> ahead = place >= 0 ? loaded->components.mid(0, place) : QList<model::Component>();
    m_components.removeIf([&](const model::Component &c) { return c.id == id; });
    if (id)
        m_counts.remove(*id);
    showLoaded();
    const Result<std::monostate> deleted = co_await m_calls.deleteComponent(event.component);
    // Nothing is restored when the delete succeeded, when the component was not in the shown list,
    // or when a load made meanwhile has listed it again; inserting it then would show it twice.
    if (deleted.hasValue() || !before || indexOf(m_components, id) >= 0)
        co_return;
    // Back after the nearest entry that was ahead of it and is still listed.
    qsizetype at = 0;
    // Searched from the nearest neighbour outwards. With A, B, C, D and C deleted, ahead holds A
    // and B; if B has gone meanwhile, A is found at 0 and C returns at 1, giving A, C, D. With
    // none of them left it goes to the front.
    for (qsizetype i = ahead.size() - 1; i >= 0; --i) {
        const qsizetype found = indexOf(m_components, ahead.at(i).id);
        if (found >= 0) {
            at = found + 1;
            break;
        }
    }
    m_components.insert(at, *before);
    if (count)
        m_counts.insert(*id, *count);
    showLoaded();
}
